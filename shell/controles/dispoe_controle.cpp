#include "shell/controles/dispoe_controle.h"

#include "platform/simbolo_gtk.h"

#include <wx/window.h>

#include <algorithm>

#ifdef __WXGTK__
#include <dlfcn.h>

namespace {

// GTK is loaded by wx but its headers are not installed here: the few functions needed
// are looked up by name.
struct FuncoesGtk {
    unsigned long (*tipoRolagem)() = nullptr;
    unsigned long (*tipoNotebook)() = nullptr;
    int (*instanciaDe)(void*, unsigned long) = nullptr;
    void* (*barraH)(void*) = nullptr;
    void* (*barraV)(void*) = nullptr;
    void (*largura)(void*, int*, int*) = nullptr;
    void (*altura)(void*, int*, int*) = nullptr;
    bool bPronto = false;
};

const FuncoesGtk& Gtk() {
    static const FuncoesGtk g = [] {
        FuncoesGtk r;
        Resolve(r.tipoRolagem, "gtk_scrolled_window_get_type");
        Resolve(r.tipoNotebook, "gtk_notebook_get_type");
        Resolve(r.instanciaDe, "g_type_check_instance_is_a");
        Resolve(r.barraH, "gtk_scrolled_window_get_hscrollbar");
        Resolve(r.barraV, "gtk_scrolled_window_get_vscrollbar");
        Resolve(r.largura, "gtk_widget_get_preferred_width");
        Resolve(r.altura, "gtk_widget_get_preferred_height");
        r.bPronto = r.tipoRolagem && r.tipoNotebook && r.instanciaDe && r.barraH && r.barraV &&
                    r.largura && r.altura;
        return r;
    }();
    return g;
}

wxSize Minimo(const FuncoesGtk& g, void* widget) {
    int w = 0, h = 0, natural = 0;
    if (widget) {
        g.largura(widget, &w, &natural);
        g.altura(widget, &h, &natural);
    }
    return {w, h};
}

// The scrolled window's frame (a sunken border) around its bars.
constexpr int BORDA = 4;

} // namespace
#endif

wxSize TamanhoMinimoGtk(wxWindow* controle) {
#ifdef __WXGTK__
    const FuncoesGtk& g = Gtk();
    void* widget = controle ? controle->GetHandle() : nullptr;
    if (!g.bPronto || !widget) return {0, 0};
    if (g.instanciaDe(widget, g.tipoRolagem())) {
        // Each bar is laid out beside the other: the horizontal one takes its least length
        // beside the vertical one's thickness, and the other way round.
        const wxSize h = Minimo(g, g.barraH(widget)), v = Minimo(g, g.barraV(widget));
        return {h.x + v.x + BORDA, v.y + h.y + BORDA};
    }
    if (g.instanciaDe(widget, g.tipoNotebook())) return Minimo(g, widget);
    // A composite control (a property grid with its description box) keeps the room it
    // gives around each scrolled child: the child needs its least size inside that.
    wxSize minimo(0, 0);
    const wxSize externo = controle->GetSize();
    for (wxWindow* filho : controle->GetChildren()) {
        void* w = filho->GetHandle();
        if (!w || !filho->IsShown() || !g.instanciaDe(w, g.tipoRolagem())) continue;
        const wxSize m = TamanhoMinimoGtk(filho), interno = filho->GetSize();
        minimo.x = std::max(minimo.x, m.x + std::max(0, externo.x - interno.x));
        minimo.y = std::max(minimo.y, m.y + std::max(0, externo.y - interno.y));
    }
    return minimo;
#else
    (void)controle;
    return {0, 0};
#endif
}

void PoeControle(wxWindow* controle, int x, int y, int largura, int altura) {
    const wxSize minimo = TamanhoMinimoGtk(controle);
    controle->SetSize(x, y, std::max({largura, minimo.x, 1}), std::max({altura, minimo.y, 1}));
}

void AjustaTamanhosIniciais(wxWindow* janela) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (filho->IsTopLevel()) continue;
        const wxSize minimo = TamanhoMinimoGtk(filho), tamanho = filho->GetSize();
        if (tamanho.x < minimo.x || tamanho.y < minimo.y)
            filho->SetSize(std::max(tamanho.x, minimo.x), std::max(tamanho.y, minimo.y));
        AjustaTamanhosIniciais(filho);
    }
}
