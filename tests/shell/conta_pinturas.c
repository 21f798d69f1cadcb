/* Counts, from outside, how often a program repaints a window: the X DAMAGE extension reports
 * every rectangle drawn into the window. A paint is a rectangle that covers at least 90 % of
 * the window (GTK copies each frame it draws in one piece); smaller ones (a caret, a button,
 * what a closing menu uncovers) are not counted. Frames that follow each other count each:
 * the theme's fades after an opening drew the window again from the bars down at every frame.
 * Runs until the file FIM exists, then prints "pronto" when it listens and the number of paints
 * on its last line (with -v, every rectangle on stderr). With -m W H, the window's top left
 * corner of W x H pixels (the menu bar's first menu) is read when it starts and again after
 * each paint; the line before the last says how many paints left it changed ("sem_menu N").
 *   conta_pinturas [-v] [-m W H] WINDOW FIM
 * WINDOW is an X window id in decimal or 0x hex (xdotool's). The DAMAGE client library is
 * loaded by name (its development files are not needed; GTK's own dependencies bring it). */
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

/* Whether the window's corner holds the same pixels as the image read before. */
static int CantoIgual(Display* tela, Window janela, XImage* antes) {
    XImage* agora = XGetImage(tela, janela, 0, 0, (unsigned)antes->width, (unsigned)antes->height,
                              AllPlanes, ZPixmap);
    if (!agora)
        return 0;
    int igual = 1;
    for (int y = 0; y < antes->height && igual; ++y)
        for (int x = 0; x < antes->width && igual; ++x)
            igual = XGetPixel(antes, x, y) == XGetPixel(agora, x, y);
    XDestroyImage(agora);
    return igual;
}

int main(int argc, char** argv) {
    int detalhe = 0, i = 1;
    unsigned canto_l = 0, canto_a = 0;
    for (; i < argc && argv[i][0] == '-'; ++i) {
        if (strcmp(argv[i], "-v") == 0) {
            detalhe = 1;
        } else if (strcmp(argv[i], "-m") == 0 && i + 2 < argc) {
            canto_l = (unsigned)atoi(argv[i + 1]);
            canto_a = (unsigned)atoi(argv[i + 2]);
            i += 2;
        } else {
            break;
        }
    }
    if (argc != i + 2) {
        fprintf(stderr, "uso: conta_pinturas [-v] [-m L A] JANELA FIM\n");
        return 2;
    }
    const Window janela = (Window)strtoul(argv[i], NULL, 0);
    const char* fim = argv[i + 1];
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
    XImage* canto = canto_l ? XGetImage(tela, janela, 0, 0, canto_l, canto_a, AllPlanes, ZPixmap) : NULL;
    if (canto_l && !canto) {
        fprintf(stderr, "o canto da janela não pôde ser lido\n");
        return 2;
    }
    int sem_menu = 0;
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
            if (grande) {
                ++pinturas;
                if (canto && !CantoIgual(tela, janela, canto)) {
                    ++sem_menu;
                    if (detalhe)
                        fprintf(stderr, "%lu: o canto mudou\n", (unsigned long)d->timestamp);
                }
            }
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
    if (canto)
        printf("sem_menu %d\n", sem_menu);
    printf("%d\n", pinturas);
    XCloseDisplay(tela);
    return 0;
}
