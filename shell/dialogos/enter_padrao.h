// Enter presses the dialog's default flat button wherever the focus is (a list box
// included), as a native default button would; a focused flat button, or a multi-line
// edit, takes Enter itself.
// Esc presses the flat button of the dialog's escape id (wxID_CANCEL unless set), which the
// toolkit looks for among native buttons only; with the escape id wxID_NONE Esc does
// nothing. Alt+letter presses the enabled, shown flat button whose caption marks that
// letter ("&Calcular": Alt+C), as the toolkit does for its own buttons; other mnemonics of
// the dialog are left to the toolkit.
#pragma once

#include "shell/controles/botao_plano.h"

#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/time.h>
#include <wx/utils.h>

#include <memory>

inline CBotaoPlano* BotaoPadrao(wxWindow* janela) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (auto* botao = dynamic_cast<CBotaoPlano*>(filho))
            if (botao->Padrao()) return botao;
        if (CBotaoPlano* botao = BotaoPadrao(filho)) return botao;
    }
    return nullptr;
}

// The enabled, shown flat button under janela whose caption marks the letter of tecla.
inline CBotaoPlano* BotaoDoMnemonico(wxWindow* janela, int tecla) {
    if (tecla <= 0 || tecla > 0xFFFF) return nullptr;
    for (wxWindow* filho : janela->GetChildren()) {
        if (!filho->IsShown()) continue;
        if (auto* botao = dynamic_cast<CBotaoPlano*>(filho)) {
            wxString rotulo;
            const int i = wxControl::FindAccelIndex(botao->GetLabel(), &rotulo);
            if (i >= 0 && botao->IsEnabled() &&
                wxToupper(rotulo[static_cast<size_t>(i)]) == wxToupper(tecla))
                return botao;
        }
        if (CBotaoPlano* botao = BotaoDoMnemonico(filho, tecla)) return botao;
    }
    return nullptr;
}

// Notes when the mouse last pressed a list box under janela (the toolkit reports the
// double click at the second press, before any double-click event of the mouse).
inline void LigaCliqueListas(wxWindow* janela, const std::shared_ptr<wxLongLong>& quando) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (dynamic_cast<wxListBox*>(filho))
            filho->Bind(wxEVT_LEFT_DOWN, [quando](wxMouseEvent& e) {
                *quando = wxGetLocalTimeMillis();
                e.Skip();
            });
        LigaCliqueListas(filho, quando);
    }
}

inline void RepintaBotoesPlanos(wxWindow* janela) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (dynamic_cast<CBotaoPlano*>(filho)) filho->Refresh();
        RepintaBotoesPlanos(filho);
    }
}

// The flat buttons underline their letters while Alt is held; its release reaches no handler
// of the dialog, so a short poll notices it and repaints them plain.
class CEsperaAlt : public wxTimer {
public:
    explicit CEsperaAlt(wxWindow* janela) : m_janela(janela) {}
    void Notify() override {
        if (wxGetKeyState(WXK_ALT)) return;
        Stop();
        RepintaBotoesPlanos(m_janela);
    }

private:
    wxWindow* m_janela;
};

inline void EnterPressionaPadrao(wxDialog* dlg) {
    // Owned by the handler below, which goes with the dialog.
    auto espera = std::make_shared<CEsperaAlt>(dlg);
    dlg->Bind(wxEVT_CHAR_HOOK, [dlg, espera](wxKeyEvent& e) {
        const int tecla = e.GetKeyCode();
        if (tecla == WXK_ALT) {
            RepintaBotoesPlanos(dlg);
            if (!espera->IsRunning()) espera->Start(100);
            e.Skip();
            return;
        }
        if (e.GetModifiers() == wxMOD_ALT) {
            if (CBotaoPlano* botao = BotaoDoMnemonico(dlg, tecla))
                botao->Clica();
            else
                e.Skip();
            return;
        }
        if (tecla == WXK_ESCAPE && !e.HasAnyModifiers()) {
            if (dlg->GetEscapeId() == wxID_NONE) return; // Esc does nothing here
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
    // Enter on a list box with a selected row never reaches the hook: the toolkit turns it
    // into the list's double click. Unless the mouse made it, it presses the default button.
    auto clique = std::make_shared<wxLongLong>(0);
    LigaCliqueListas(dlg, clique);
    dlg->Bind(wxEVT_LISTBOX_DCLICK, [dlg, clique](wxCommandEvent& e) {
        CBotaoPlano* padrao = BotaoPadrao(dlg);
        const bool mouse = wxGetLocalTimeMillis() - *clique < 600;
        if (mouse || !padrao || !padrao->IsEnabled() || !padrao->IsShown()) {
            e.Skip();
            return;
        }
        padrao->Clica();
    });
}
