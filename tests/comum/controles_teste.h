// Helpers of the window tests: pressing a control as the user would and running the
// events that are waiting.
#pragma once

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>

#include <functional>

// Runs what is waiting in the event queues, a few rounds.
inline void ProcessaPendentes() {
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        wxTheApp->Yield(true);
    }
}

inline void Clica(wxButton* botao) {
    wxCommandEvent e(wxEVT_BUTTON, botao->GetId());
    e.SetEventObject(botao);
    botao->ProcessWindowEvent(e);
}

// The same for a control that is not a native button (a flat button).
inline void Clica(wxControl* botao) {
    wxCommandEvent e(wxEVT_BUTTON, botao->GetId());
    e.SetEventObject(botao);
    botao->ProcessWindowEvent(e);
}

inline void Marca(wxCheckBox* caixa, bool bMarcada) {
    caixa->SetValue(bMarcada);
    wxCommandEvent e(wxEVT_CHECKBOX, caixa->GetId());
    e.SetEventObject(caixa);
    e.SetInt(bMarcada ? 1 : 0);
    caixa->ProcessWindowEvent(e);
}

inline void Seleciona(wxListBox* lista, int i) {
    lista->SetSelection(i);
    wxCommandEvent e(wxEVT_LISTBOX, lista->GetId());
    e.SetEventObject(lista);
    e.SetInt(i);
    lista->ProcessWindowEvent(e);
}

// A key as the window's top-level handler sees it first; modificadores as wxMOD_ALT.
inline void PressionaTecla(wxWindow* janela, int codigo, int modificadores = wxMOD_NONE) {
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = codigo;
    e.SetAltDown((modificadores & wxMOD_ALT) != 0);
    e.SetControlDown((modificadores & wxMOD_CONTROL) != 0);
    e.SetShiftDown((modificadores & wxMOD_SHIFT) != 0);
    e.SetEventObject(janela);
    janela->ProcessWindowEvent(e);
}

// A key as the toolkit delivers it: the top-level window's hook first and, when that lets
// it pass, the focused control.
inline void DigitaTecla(wxWindow* janela, int codigo) {
    wxKeyEvent gancho(wxEVT_CHAR_HOOK);
    gancho.m_keyCode = codigo;
    gancho.SetEventObject(janela);
    if (janela->ProcessWindowEvent(gancho)) return;
    if (wxWindow* foco = wxWindow::FindFocus()) {
        wxKeyEvent tecla(wxEVT_KEY_DOWN);
        tecla.m_keyCode = codigo;
        tecla.SetEventObject(foco);
        foco->ProcessWindowEvent(tecla);
    }
}

// Shows a dialog modally and runs acao once its loop is running; the result of
// ShowModal. acao must end the dialog.
template <typename Dialogo> int ExecutaModal(Dialogo& dlg, std::function<void()> acao) {
    dlg.CallAfter([acao] { acao(); });
    return dlg.ShowModal();
}
