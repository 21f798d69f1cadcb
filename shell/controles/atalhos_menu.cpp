/*
 * Hooks a frame's keys before any control sees them and, for a Ctrl or Alt key matching an enabled
 * item's accelerator, sends that item's command itself. Every menu of the bar and each submenu are
 * searched in order and the first match wins; the enabled state comes from the same update-UI
 * handlers the opened menu would use.
 */
#include "shell/controles/atalhos_menu.h"

#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/spinctrl.h>
#include <wx/textentry.h>

namespace {

// Letters arrive upper case in these key codes, so 'C' stands for Ctrl+C whatever the shift state.
bool TeclaDeEdicao(int tecla) {
    switch (tecla) {
    case 'C':
    case 'V':
    case 'X':
    case 'Z':
    case 'Y':
    case 'A':
    case WXK_INSERT:
    case WXK_DELETE:
        return true;
    default:
        return false;
    }
}

// A control in which text is typed: its keys are its own.
bool EditaTexto(wxWindow* w) {
    // Walks from the focused window up to its top-level window, so a child of a text or spin
    // control counts too.
    for (; w && !w->IsTopLevel(); w = w->GetParent())
        if (dynamic_cast<wxTextEntryBase*>(w) || w->IsKindOf(wxCLASSINFO(wxSpinCtrl)) ||
            w->IsKindOf(wxCLASSINFO(wxSpinCtrlDouble)))
            return true;
    return false;
}

wxMenuItem* ItemDoAtalho(wxMenu& menu, int tecla, int modificadores) {
    for (wxMenuItem* item : menu.GetMenuItems()) {
        if (wxMenu* sub = item->GetSubMenu()) {
            if (wxMenuItem* achado = ItemDoAtalho(*sub, tecla, modificadores)) return achado;
            continue;
        }
        wxAcceleratorEntry* atalho = item->GetAccel();
        if (!atalho) continue;
        const bool bIgual = atalho->GetKeyCode() == tecla && atalho->GetFlags() == modificadores;
        // GetAccel hands back a new entry that the caller owns, so it is deleted on every path.
        delete atalho;
        if (bIgual) return item;
    }
    return nullptr;
}

// The item's state as the menu would show it when opened.
bool Habilitado(wxFrame& janela, wxMenuItem& item) {
    wxUpdateUIEvent e(item.GetId());
    e.SetEventObject(&janela);
    janela.ProcessWindowEvent(e);
    // When no handler sets the state, the item's own enabled flag stands.
    return e.GetSetEnabled() ? e.GetEnabled() : item.IsEnabled();
}

} // namespace

void RepassaAtalhosMenu(wxFrame& janela) {
    janela.Bind(wxEVT_CHAR_HOOK, [&janela](wxKeyEvent& e) {
        // Skipped by default so the key goes on to the focused control; only a matched, enabled
        // item consumes it below.
        e.Skip();
        // The accelerator flags have the values of the key modifiers.
        const int modificadores = e.GetModifiers();
        const int tecla = e.GetKeyCode();
        if (!(modificadores & (wxMOD_CONTROL | wxMOD_ALT)) || TeclaDeEdicao(tecla)) return;
        wxMenuBar* barra = janela.GetMenuBar();
        if (!barra || EditaTexto(wxWindow::FindFocus())) return;
        wxMenuItem* item = nullptr;
        for (size_t i = 0; i < barra->GetMenuCount() && !item; ++i)
            item = ItemDoAtalho(*barra->GetMenu(i), tecla, modificadores);
        if (!item || !Habilitado(janela, *item)) return;
        e.Skip(false);
        // -1 tells SendEvent the item is not checkable; a checkable item is toggled first so its
        // command carries the new state, 1 or 0.
        int marcado = -1;
        if (item->IsCheckable()) {
            item->Check(!item->IsChecked());
            marcado = item->IsChecked();
        }
        item->GetMenu()->SendEvent(item->GetId(), marcado);
    });
}
