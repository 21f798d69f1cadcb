// A program that owns the display's CLIPBOARD and offers text but never delivers it, as a
// busy or frozen program does, or one that dies during the transfer.
// dono_area_mudo mudo: answers TARGETS and leaves every request for the text unanswered;
// dono_area_mudo morre: answers TARGETS and exits at the first request for the text.
// It writes "pronto" once it owns the selection and "pedido" at each request for the text;
// it ends when it loses the selection or is ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const bool morre = std::strcmp(argv[1], "morre") == 0;
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 3;
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    const Atom targets = XInternAtom(d, "TARGETS", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom texto = XInternAtom(d, "TEXT", False);
    XSetSelectionOwner(d, clipboard, w, CurrentTime);
    if (XGetSelectionOwner(d, clipboard) != w) return 4;
    std::printf("pronto\n");
    std::fflush(stdout);
    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == SelectionClear) break;
        if (e.type != SelectionRequest) continue;
        const XSelectionRequestEvent& r = e.xselectionrequest;
        if (r.target != targets) {
            std::printf("pedido\n");
            std::fflush(stdout);
            if (morre) return 0;
            continue;
        }
        const Atom propriedade = r.property != None ? r.property : r.target;
        const Atom lista[] = {targets, utf8, XA_STRING, texto};
        XChangeProperty(d, r.requestor, propriedade, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(lista), 4);
        XEvent resposta{};
        resposta.xselection.type = SelectionNotify;
        resposta.xselection.requestor = r.requestor;
        resposta.xselection.selection = r.selection;
        resposta.xselection.target = r.target;
        resposta.xselection.property = propriedade;
        resposta.xselection.time = r.time;
        XSendEvent(d, r.requestor, False, 0, &resposta);
        XFlush(d);
    }
    XCloseDisplay(d);
    return 0;
}
