/*
 * Defers keyboard focus on GTK until the widget that should take it is mapped or realized, using
 * GTK and GLib functions resolved by name at run time. Each deferral connects AoRealizar to a
 * signal with a heap AlvoFoco holding a weak reference to the control; LiberaAlvo frees it when
 * GLib drops the handler. VisivelComoGtk keeps the wxWidgets shown flag in step with GTK's
 * visibility. Without GTK the functions focus at once or do nothing.
 */
#include "platform/foco_gtk.h"

#include "platform/simbolo_gtk.h"

#include <wx/toplevel.h>
#include <wx/weakref.h>
#include <wx/window.h>

#ifdef __WXGTK__
namespace {

// The control to focus once GTK realizes the widget that has its window's focus.
struct AlvoFoco {
    wxWeakRef<wxWindow> controle;
};

void AoRealizar(void*, void* dados) {
    auto* alvo = static_cast<AlvoFoco*>(dados);
    if (wxWindow* w = alvo->controle.get()) {
        wxWeakRef<wxWindow> ref(w);
        // The queued call re-checks its own weak reference, so a window destroyed before it runs
        // is skipped.
        w->CallAfter([ref] {
            if (ref)
                ref->SetFocus();
        });
    }
    // Emptied after the first emission, so a later map or realize of the same widget focuses
    // nothing; the struct lives on until GLib releases the handler.
    alvo->controle = nullptr; // once
}

void LiberaAlvo(void* dados, void*) {
    delete static_cast<AlvoFoco*>(dados);
}

} // namespace
#endif

void FocaQuandoRealizado(wxWindow* controle) {
    if (!controle)
        return;
#ifdef __WXGTK__
    using Consulta = int (*)(void*);
    using Conecta = unsigned long (*)(void*, const char*, void (*)(), void*,
                                      void (*)(void*, void*), int);
    static Consulta mapeado = nullptr;
    static Conecta conecta = nullptr;
    // Resolved on first use, and again on later calls while the query is still missing.
    if (!mapeado) {
        Resolve(mapeado, "gtk_widget_get_mapped");
        Resolve(conecta, "g_signal_connect_data");
    }
    void* widget = controle->GetHandle();
    // Only an unmapped widget is deferred; a mapped one, or any failed lookup, focuses at once.
    if (widget && mapeado && conecta && !mapeado(widget)) {
        // Mapped, the widget and the ones inside it are realized.
        conecta(widget, "map", reinterpret_cast<void (*)()>(&AoRealizar),
                new AlvoFoco{controle}, &LiberaAlvo, 0);
        return;
    }
#endif
    controle->SetFocus();
}

void FocoAoRealizar(wxWindow* janela, wxWindow* anterior) {
#ifdef __WXGTK__
    using Consulta = int (*)(void*);
    using FocoDe = void* (*)(void*);
    using DefineFoco = void (*)(void*, void*);
    using Conecta = unsigned long (*)(void*, const char*, void (*)(), void*,
                                      void (*)(void*, void*), int);
    struct Funcoes {
        Consulta realizado = nullptr;
        FocoDe focoDe = nullptr;
        DefineFoco define = nullptr;
        Conecta conecta = nullptr;
    };
    static const Funcoes f = [] {
        Funcoes r;
        Resolve(r.realizado, "gtk_widget_get_realized");
        Resolve(r.focoDe, "gtk_window_get_focus");
        Resolve(r.define, "gtk_window_set_focus");
        Resolve(r.conecta, "g_signal_connect_data");
        return r;
    }();
    const auto [realizado, focoDe, define, conecta] = f;
    wxWindow* topo = janela ? wxGetTopLevelParent(janela) : nullptr;
    wxWindow* foco = wxWindow::FindFocus();
    if (!topo || !foco || foco == anterior || !realizado || !focoDe || !define || !conecta)
        return;
    // Defers only when the focused window is janela itself or lies inside it.
    bool bDentro = false;
    for (wxWindow* w = foco; w && !bDentro; w = w->GetParent())
        bDentro = w == janela;
    // GTK's own focus widget, which may lie inside the control (a grid's cell area).
    void* widget = focoDe(topo->GetHandle());
    // An already realized focus widget needs no deferral.
    if (!bDentro || !widget || realizado(widget))
        return;
    conecta(widget, "realize", reinterpret_cast<void (*)()>(&AoRealizar), new AlvoFoco{foco},
            &LiberaAlvo, 0);
    // Until the realize, focus returns to anterior, or with none the GTK window holds no focus
    // widget.
    if (anterior)
        anterior->SetFocus();
    else
        define(topo->GetHandle(), nullptr); // the top-level window keeps the keys
#else
    (void)janela;
    (void)anterior;
#endif
}

void VisivelComoGtk(wxWindow* janela) {
    if (!janela)
        return;
#ifdef __WXGTK__
    using Consulta = int (*)(void*);
    static Consulta visivel = nullptr;
    if (!visivel)
        Resolve(visivel, "gtk_widget_get_visible");
    // Skip lets other show handlers run; the check repeats on every show.
    janela->Bind(wxEVT_SHOW, [janela](wxShowEvent& e) {
        e.Skip();
        if (e.IsShown() && visivel && janela->GetHandle() && !visivel(janela->GetHandle()))
            janela->wxWindowBase::Show(false); // the flag only: GTK has it hidden already
    });
#endif
}
