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

// A key as the window's top-level handler sees it first.
inline void PressionaTecla(wxWindow* janela, int codigo) {
    wxKeyEvent e(wxEVT_CHAR_HOOK);
    e.m_keyCode = codigo;
    e.SetEventObject(janela);
    janela->ProcessWindowEvent(e);
}

// Shows a dialog modally and runs acao once its loop is running; the result of
// ShowModal. acao must end the dialog.
template <typename Dialogo> int ExecutaModal(Dialogo& dlg, std::function<void()> acao) {
    dlg.CallAfter([acao] { acao(); });
    return dlg.ShowModal();
}
