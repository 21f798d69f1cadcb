// A program that owns the display's CLIPBOARD and offers RTF and plain text, as a word
// processor does after a copy. dono_area_rtf serve ARQUIVO: the RTF is the file's bytes;
// dono_area_rtf recusa: every RTF request is refused, as by an application that quit between
// the offer and the transfer; dono_area_rtf mudo: no request for the RTF or the text is ever
// answered, as by a frozen program; dono_area_rtf morre: it exits at the first of them
// without answering, as a program that dies during the transfer; dono_area_rtf surdo: not even
// the request of its formats (TARGETS) is answered, as by a program that hangs right after
// its copy; dono_area_rtf lento ARQUIVO: the text is the file's bytes, and each request for it
// is answered only when a line comes on the standard input, as by a busy program (a
// spreadsheet, a remote desktop) that answers late. It writes "pronto" once it owns the
// selection, "rtf" for each RTF request, (mudo, morre, surdo, lento) "texto" for each text
// request and (surdo) "alvos" for each request of its formats; it ends when it loses the
// selection or is ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

void Responde(Display* d, const XSelectionRequestEvent& r, Atom propriedade) {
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

// Waits until the display has an event for us, or a line came on the standard input (true).
bool EsperaLinha(Display* d) {
    static bool bEntradaFechada = false;
    while (XPending(d) == 0) {
        pollfd p[2] = {{ConnectionNumber(d), POLLIN, 0}, {bEntradaFechada ? -1 : 0, POLLIN, 0}};
        if (poll(p, 2, -1) < 0) continue;
        if (p[1].revents & (POLLIN | POLLHUP)) {
            char buf[256];
            if (read(0, buf, sizeof buf) > 0) return true;
            bEntradaFechada = true;
        }
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return 2;
    const bool recusa = std::strcmp(argv[1], "recusa") == 0;
    const bool mudo = std::strcmp(argv[1], "mudo") == 0;
    const bool morre = std::strcmp(argv[1], "morre") == 0;
    const bool lento = std::strcmp(argv[1], "lento") == 0;
    const bool surdo = std::strcmp(argv[1], "surdo") == 0;
    std::string rtf, lido;
    if (lento) {
        if (argc < 3)
            return 2;
        std::ifstream f(argv[2], std::ios::binary);
        lido.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    } else if (!recusa && !mudo && !morre && !surdo) {
        if (argc < 3)
            return 2;
        std::ifstream f(argv[2], std::ios::binary);
        rtf.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d)
        return 3;
    // A request answered late may name a window its requestor has closed since (a read the
    // program gave up, asked again by GTK 30 s later): the answer is lost, the owner lives.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    const Atom targets = XInternAtom(d, "TARGETS", False);
    const Atom atomoRtf = XInternAtom(d, "text/rtf", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom texto = XInternAtom(d, "TEXT", False);
    const char simples[] = "texto simples colado";
    XSetSelectionOwner(d, clipboard, w, CurrentTime);
    if (XGetSelectionOwner(d, clipboard) != w)
        return 4;
    std::printf("pronto\n");
    std::fflush(stdout);
    std::vector<XSelectionRequestEvent> pendentes; // lento: the text requests not answered
    for (;;) {
        if (lento && EsperaLinha(d)) {
            for (const XSelectionRequestEvent& r : pendentes) {
                const Atom p = r.property != None ? r.property : r.target;
                XChangeProperty(d, r.requestor, p, r.target, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(lido.data()),
                                static_cast<int>(lido.size()));
                Responde(d, r, p);
            }
            pendentes.clear();
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == SelectionClear)
            break;
        if (e.type != SelectionRequest)
            continue;
        const XSelectionRequestEvent& r = e.xselectionrequest;
        Atom propriedade = r.property != None ? r.property : r.target;
        if (surdo) {
            std::printf(r.target == targets ? "alvos\n" : r.target == atomoRtf ? "rtf\n" : "texto\n");
            std::fflush(stdout);
            continue;
        }
        if (r.target == targets) {
            const Atom lista[] = {targets, atomoRtf, utf8, XA_STRING, texto};
            XChangeProperty(d, r.requestor, propriedade, XA_ATOM, 32, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(lista), 5);
        } else if (lento && (r.target == utf8 || r.target == XA_STRING || r.target == texto)) {
            std::printf("texto\n");
            std::fflush(stdout);
            pendentes.push_back(r);
            continue;
        } else if (mudo || morre) {
            std::printf(r.target == atomoRtf ? "rtf\n" : "texto\n");
            std::fflush(stdout);
            if (morre)
                return 0;
            continue;
        } else if (r.target == atomoRtf) {
            std::printf("rtf\n");
            std::fflush(stdout);
            if (recusa)
                propriedade = None;
            else
                XChangeProperty(d, r.requestor, propriedade, atomoRtf, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char*>(rtf.data()),
                                static_cast<int>(rtf.size()));
        } else if (r.target == utf8 || r.target == XA_STRING || r.target == texto) {
            XChangeProperty(d, r.requestor, propriedade, r.target, 8, PropModeReplace,
                            reinterpret_cast<const unsigned char*>(simples),
                            static_cast<int>(std::strlen(simples)));
        } else {
            propriedade = None;
        }
        Responde(d, r, propriedade);
    }
    XCloseDisplay(d);
    return 0;
}
