/*
 * Asks how many rows to add. A text box limited to five characters and linked to a vertical spin
 * button holds the count. ShowModal resets both to 1, sets the spin range to 1..m_nQuantidade (at
 * least 1), and shows or hides Cancelar according to m_bSemCancelar. Adicionar runs Confirma,
 * which reads the whole text and either refuses it with a message or stores the number in
 * m_nQuantidade and ends the dialog with wxID_OK. Cancelar and Esc end it with wxID_CANCEL.
 */
#include "shell/data/dados_adicionar_dlg.h"

#include "model/numeros.h"
#include "resources/textos.h"
#include "shell/controles/botao_plano.h"
#include "shell/controles/campo_giro.h"
#include "shell/controles/limite_texto.h"
#include "shell/data/notificador_janela.h"
#include "shell/dialogos/enter_padrao.h"

#include <wx/artprov.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CDadosAdicionar::CDadosAdicionar(wxWindow* pai) : wxDialog(pai, wxID_ANY, "Incluir Dados") {
    // Any key goes in: the number is read whole on "Adicionar".
    m_pNumero = new wxTextCtrl(this, 1068, "1");
    // Five characters is enough for counts up to 99999.
    LimitaTexto(*m_pNumero, 5);
    // The box is sized for six digits, which leaves a little room past the five-character limit.
    m_pNumero->SetInitialSize(m_pNumero->GetSizeFromTextSize(m_pNumero->GetTextExtent("999999")));
    m_pGiro = new wxSpinButton(this, 1134, wxDefaultPosition, wxDefaultSize,
                               wxSP_VERTICAL | wxSP_ARROW_KEYS);
    // A placeholder range; ShowModal sets the real one each time the dialog opens.
    m_pGiro->SetRange(1, 1);
    LigaCampoGiro(m_pNumero, m_pGiro);
    m_pAdicionar = new CBotaoPlano(this, wxID_OK, "Adicionar");
    m_pCancelar = new CBotaoPlano(this, wxID_CANCEL, "Cancelar");
    m_pAdicionar->DefineIcone(wxArtProvider::GetBitmap(wxART_PLUS, wxART_BUTTON, wxSize(16, 16)));
    m_pCancelar->DefineIcone(
        wxArtProvider::GetBitmap(wxART_CROSS_MARK, wxART_BUTTON, wxSize(16, 16)));
    m_pAdicionar->DefinePadrao(true);
    // Adicionar goes through Confirma, the only place that ends the dialog with wxID_OK after
    // checking the number.
    m_pAdicionar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Confirma(); });
    m_pCancelar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });

    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    linha->Add(new wxStaticText(this, wxID_ANY, "Dados a Incluir"), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    linha->Add(m_pNumero, 0, wxALIGN_CENTER_VERTICAL);
    linha->Add(m_pGiro, 0, wxEXPAND);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->AddStretchSpacer();
    botoes->Add(m_pAdicionar, 0, wxRIGHT, 8);
    botoes->Add(m_pCancelar);
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(linha, 0, wxALL, 14);
    raiz->Add(botoes, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 14);
    SetSizerAndFit(raiz);
    SetEscapeId(wxID_CANCEL);
    EnterPressionaPadrao(this);
    // Esc cancels even while "Cancelar" is hidden (the framework looks for a shown button).
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE && !m_pCancelar->IsShown() && IsModal()) {
            EndModal(wxID_CANCEL);
            return;
        }
        e.Skip();
    });
}

int CDadosAdicionar::ShowModal() {
    // A maximum of 0 or less still gives the range 1..1.
    m_pGiro->SetRange(1, std::max(1, m_nQuantidade));
    m_pGiro->SetValue(1);
    m_pNumero->ChangeValue("1");
    m_pNumero->SelectAll(); // typing replaces it
    m_pCancelar->Show(!m_bSemCancelar);
    Layout();
    CentreOnParent();
    return wxDialog::ShowModal();
}

void CDadosAdicionar::Confirma() {
    // 0 and below are taken as typed: the caller adds nothing.
    int n = 0;
    // With a maximum of 40, "50" is refused and "12" is accepted; "0" and negative numbers pass
    // this test.
    if (!LeInteiroDigitado(m_pNumero->GetValue().utf8_string(), n) || n > m_nQuantidade) {
        NotificadorJanela(this).Mensagem(Texto(304), IconeMensagem::Pare, {});
        m_pNumero->SetFocus();
        m_pNumero->SelectAll();
        return;
    }
    // The maximum is overwritten by the answer, so the caller sets m_nQuantidade again before each
    // ShowModal.
    m_nQuantidade = n;
    EndModal(wxID_OK);
}
