/* Counts, from outside, how often a program repaints a window: the X DAMAGE extension reports
 * every rectangle drawn into the window. A paint is a rectangle that covers at least 90 % of
 * the window (GTK copies each frame it draws in one piece); smaller ones (a caret, a button,
 * what a closing menu uncovers) are not counted. Frames that follow each other count each:
 * the theme's fades after an opening drew the window again from the bars down at every frame. Runs until the file FIM exists, then prints "pronto" when it listens and the
 * number of paints on its last line (with -v, every rectangle on stderr).
 *   conta_pinturas [-v] WINDOW FIM
 * WINDOW is an X window id in decimal or 0x hex (xdotool's). The DAMAGE client library is
 * loaded by name (its development files are not needed; GTK's own dependencies bring it). */
#include <X11/Xlib.h>

#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <unistd.h>

typedef XID Damage;
typedef struct {
    int type;
    unsigned long serial;
    Bool send_event;
    Display* display;
    Drawable drawable;
    Damage damage;
    int level;
    Bool more;
    Time timestamp;
    XRectangle area;
    XRectangle geometry;
} AvisoDano; /* XDamageNotifyEvent */

enum { NIVEL_RETANGULOS = 0 /* XDamageReportRawRectangles */ };

int main(int argc, char** argv) {
    int detalhe = argc > 1 && strcmp(argv[1], "-v") == 0;
    if (argc != 3 + detalhe) {
        fprintf(stderr, "uso: conta_pinturas [-v] JANELA FIM\n");
        return 2;
    }
    const Window janela = (Window)strtoul(argv[1 + detalhe], NULL, 0);
    const char* fim = argv[2 + detalhe];
    void* biblioteca = dlopen("libXdamage.so.1", RTLD_NOW);
    if (!biblioteca) {
        fprintf(stderr, "sem libXdamage.so.1\n");
        return 77;
    }
    Bool (*consulta)(Display*, int*, int*) =
        (Bool (*)(Display*, int*, int*))dlsym(biblioteca, "XDamageQueryExtension");
    Damage (*cria)(Display*, Drawable, int) = (Damage (*)(Display*, Drawable, int))dlsym(biblioteca, "XDamageCreate");
    Display* tela = XOpenDisplay(NULL);
    int base = 0, erro = 0;
    if (!tela || !consulta || !cria || !consulta(tela, &base, &erro)) {
        fprintf(stderr, "sem a extensão DAMAGE\n");
        return 77;
    }
    cria(tela, janela, NIVEL_RETANGULOS);
    XSync(tela, False);
    /* The server reports the whole visible window as damaged when the report is created: that
     * is no paint of the program's. */
    while (XPending(tela)) {
        XEvent e;
        XNextEvent(tela, &e);
    }
    /* The caller waits for this line before it acts. */
    printf("pronto\n");
    fflush(stdout);
    int pinturas = 0;
    const int fd = ConnectionNumber(tela);
    for (;;) {
        while (XPending(tela)) {
            XEvent e;
            XNextEvent(tela, &e);
            if (e.type != base)
                continue;
            const AvisoDano* d = (const AvisoDano*)&e;
            const double area = (double)d->area.width * d->area.height;
            const int grande = 10 * area >= 9.0 * d->geometry.width * d->geometry.height;
            if (grande)
                ++pinturas;
            if (detalhe)
                fprintf(stderr, "%lu %d,%d %ux%u de %ux%u%s\n", (unsigned long)d->timestamp, d->area.x,
                        d->area.y, d->area.width, d->area.height, d->geometry.width, d->geometry.height,
                        grande ? " grande" : "");
        }
        if (access(fim, F_OK) == 0)
            break;
        fd_set leitura;
        FD_ZERO(&leitura);
        FD_SET(fd, &leitura);
        struct timeval espera = {0, 50000};
        select(fd + 1, &leitura, NULL, NULL, &espera);
    }
    printf("%d\n", pinturas);
    XCloseDisplay(tela);
    return 0;
}
