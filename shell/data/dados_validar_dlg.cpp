/*
 * Asks for the percentage of enabled observations to draw into the validation sample, with a text
 * field paired with a spin button and the buttons Aplicar and Cancelar. The value travels through
 * m_nPercentual: TransferDataToWindow writes it into the field, and TransferDataFromWindow reads
 * the typed text back. While the text is not a whole number in 1..50, TransferDataFromWindow shows
 * a message and keeps the dialog open.
 */
#include "shell/data/dados_validar_dlg.h"

#include "model/numeros.h"
#include "resources/textos.h"
#include "shell/controles/campo_giro.h"
#include "shell/data/notificador_janela.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CDadosValidar::CDadosValidar(wxWindow* pai)
    : wxDialog(pai, wxID_ANY, wxString::FromUTF8("Dados para Validação")) {
    // Any key goes in: the percentage is read whole on "Aplicar".
    m_pPercentual = new wxTextCtrl(this, 1068, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxTE_PROCESS_ENTER);
    m_pPercentual->SetInitialSize(
        m_pPercentual->GetSizeFromTextSize(m_pPercentual->GetTextExtent("999999")));
    m_pGiro = new wxSpinButton(this, 1134, wxDefaultPosition, wxDefaultSize,
                               wxSP_VERTICAL | wxSP_ARROW_KEYS);
    // The same 1..50 that TransferDataFromWindow accepts, so the arrows cannot step to a value the
    // dialog would then refuse.
    m_pGiro->SetRange(1, 50);
    LigaCampoGiro(m_pPercentual, m_pGiro);
    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    linha->Add(new wxStaticText(this, wxID_ANY, "Percetual a selecionar (%):"), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    linha->Add(m_pPercentual, 0, wxALIGN_CENTER_VERTICAL);
    linha->Add(m_pGiro, 0, wxEXPAND);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->AddStretchSpacer();
    auto* aplicar = new wxButton(this, wxID_OK, "Aplicar");
    aplicar->SetDefault();
    botoes->Add(aplicar, 0, wxRIGHT, 8);
    // Enter in the field presses "Aplicar".
    m_pPercentual->Bind(wxEVT_TEXT_ENTER, [aplicar](wxCommandEvent&) {
        // The field takes Enter itself (wxTE_PROCESS_ENTER), so the default button would not see
        // it. Sending the button event Aplicar's click would send runs the dialog's OK handling:
        // validation first, then closing.
        wxCommandEvent e(wxEVT_BUTTON, wxID_OK);
        e.SetEventObject(aplicar);
        aplicar->ProcessWindowEvent(e);
    });
    botoes->Add(new wxButton(this, wxID_CANCEL, "Cancelar"));
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(linha, 0, wxALL, 14);
    raiz->Add(botoes, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 14);
    SetSizerAndFit(raiz);
    CentreOnParent();
}

bool CDadosValidar::TransferDataToWindow() {
    m_pPercentual->SetValue(wxString::Format("%d", m_nPercentual));
    m_pPercentual->SelectAll(); // typing replaces it
    return true;
}

bool CDadosValidar::TransferDataFromWindow() {
    int v = 0;
    const bool bInteiro = LeInteiroDigitado(m_pPercentual->GetValue().utf8_string(), v);
    // A text that is not a number gets Texto(304) with the stop icon. A whole number out of range
    // gets the range message: "60" reads as 60 and fails v > 50.
    if (!bInteiro || v < 1 || v > 50) {
        if (bInteiro)
            NotificadorJanela(this).Mensagem("Digite um número inteiro entre 1 e 50.",
                                             IconeMensagem::Exclamacao, {});
        else
            NotificadorJanela(this).Mensagem(Texto(304), IconeMensagem::Pare, {});
        m_pPercentual->SetFocus();
        m_pPercentual->SelectAll();
        return false;
    }
    // m_nPercentual changes only here, so a refused entry leaves the previous value for the
    // caller.
    m_nPercentual = v;
    return true;
}
