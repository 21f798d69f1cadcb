// Enter presses the dialog's default flat button wherever the focus is, as a native
// default button would; a focused flat button, or a multi-line edit, takes Enter itself.
// Esc presses the flat button of the dialog's escape id (wxID_CANCEL unless set), which the
// toolkit looks for among native buttons only.
#pragma once

#include "shell/controles/botao_plano.h"

#include <wx/dialog.h>
#include <wx/textctrl.h>

inline CBotaoPlano* BotaoPadrao(wxWindow* janela) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (auto* botao = dynamic_cast<CBotaoPlano*>(filho))
            if (botao->Padrao()) return botao;
        if (CBotaoPlano* botao = BotaoPadrao(filho)) return botao;
    }
    return nullptr;
}

inline void EnterPressionaPadrao(wxDialog* dlg) {
    dlg->Bind(wxEVT_CHAR_HOOK, [dlg](wxKeyEvent& e) {
        const int tecla = e.GetKeyCode();
        if (tecla == WXK_ESCAPE && !e.HasAnyModifiers()) {
            const int id = dlg->GetEscapeId() == wxID_ANY ? wxID_CANCEL : dlg->GetEscapeId();
            auto* cancelar = dynamic_cast<CBotaoPlano*>(dlg->FindWindow(id));
            if (cancelar && cancelar->IsEnabled() && cancelar->IsShown())
                cancelar->Clica();
            else
                e.Skip();
            return;
        }
        if ((tecla != WXK_RETURN && tecla != WXK_NUMPAD_ENTER) || e.HasAnyModifiers()) {
            e.Skip();
            return;
        }
        wxWindow* foco = wxWindow::FindFocus();
        auto* edicao = dynamic_cast<wxTextCtrl*>(foco);
        CBotaoPlano* padrao = BotaoPadrao(dlg);
        if (dynamic_cast<CBotaoPlano*>(foco) || (edicao && edicao->IsMultiLine()) || !padrao ||
            !padrao->IsEnabled() || !padrao->IsShown()) {
            e.Skip();
            return;
        }
        padrao->Clica();
    });
}
