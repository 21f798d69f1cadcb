/*
 * Holds back a window's painting until its opening settles, and turns off GTK's animations.
 * CongelaAteAcomodar creates a Degelo that owns itself: it freezes the window at once, counts idle
 * events, and on the third it thaws the window and deletes itself. If the window is destroyed
 * first, it unbinds and deletes itself without a thaw. On GTK the freeze goes through GDK
 * functions that Resolve looks up at run time, so a symbol it cannot find leaves the window
 * unfrozen; other platforms use wx's Freeze and Thaw. DesligaAnimacoes looks up and sets GTK's
 * animation setting in the same way.
 */
#include "shell/controles/pintura_unica.h"

#include "platform/simbolo_gtk.h"

#include <wx/window.h>

namespace {

// The native window's updates held or released. wx's Freeze of a top-level window holds
// nothing on GTK 3: GDK's own freeze of its native window does.
void Congela(wxWindow* janela, bool bCongela) {
#ifdef __WXGTK__
    using Janela = void* (*)(void*);
    using Acao = void (*)(void*);
    // The lookups are done on the first call; while janelaDe stays null, each later call tries
    // them again.
    static Janela janelaDe = nullptr;
    static Acao congela = nullptr, degela = nullptr;
    if (!janelaDe) {
        Resolve(janelaDe, "gtk_widget_get_window");
        Resolve(congela, "gdk_window_freeze_updates");
        Resolve(degela, "gdk_window_thaw_updates");
    }
    // A window that has no native handle yet is neither frozen nor thawed.
    void* w = janelaDe && janela->GetHandle() ? janelaDe(janela->GetHandle()) : nullptr;
    if (w && congela && degela) (bCongela ? congela : degela)(w);
#else
    if (bCongela) janela->Freeze(); else janela->Thaw();
#endif
}

// Thaws its window at the window's third idle event, then deletes itself.
class Degelo : public wxEvtHandler {
public:
    explicit Degelo(wxWindow* janela) : m_janela(janela) {
        Congela(m_janela, true);
        m_janela->Bind(wxEVT_IDLE, &Degelo::AoOcioso, this);
        m_janela->Bind(wxEVT_DESTROY, &Degelo::AoDestruir, this);
    }

private:
    static constexpr int kPassagens = 3;

    void AoOcioso(wxIdleEvent& e) {
        e.Skip();
        if (++m_nPassagens < kPassagens) {
            // RequestMore makes wx send another idle event even when no input arrives, so the
            // count reaches kPassagens without the user acting.
            e.RequestMore();
            return;
        }
        Solta();
        Congela(m_janela, false);
        // Solta runs before the delete, so no binding is left pointing at the freed handler.
        delete this;
    }
    void AoDestruir(wxWindowDestroyEvent& e) {
        e.Skip();
        // Only the watched window's own destruction ends the watch.
        if (e.GetWindow() != m_janela) return;
        Solta();
        delete this;
    }
    void Solta() {
        m_janela->Unbind(wxEVT_IDLE, &Degelo::AoOcioso, this);
        m_janela->Unbind(wxEVT_DESTROY, &Degelo::AoDestruir, this);
    }

    wxWindow* m_janela;
    int m_nPassagens = 0;
};

} // namespace

void DesligaAnimacoes() {
#ifdef __WXGTK__
    using Padrao = void* (*)();
    using Define = void (*)(void*, const char*, ...);
    Padrao padrao = nullptr;
    Define define = nullptr;
    Resolve(padrao, "gtk_settings_get_default");
    Resolve(define, "g_object_set");
    // g_object_set takes name/value pairs, and the list must end with a null pointer; 0 turns the
    // setting off.
    if (void* ajustes = padrao && define ? padrao() : nullptr)
        define(ajustes, "gtk-enable-animations", 0, static_cast<const char*>(nullptr));
#endif
}

void CongelaAteAcomodar(wxWindow* janela) {
    // Nobody keeps the Degelo: it deletes itself on the third idle event or when the window is
    // destroyed.
    if (janela) new Degelo(janela);
}
