#include "shell/data/dados_validar_dlg.h"

#include "model/numeros.h"
#include "resources/textos.h"
#include "shell/data/notificador_janela.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

CDadosValidar::CDadosValidar(wxWindow* pai)
    : wxDialog(pai, wxID_ANY, wxString::FromUTF8("Dados para Validação")) {
    m_pPercentual = new wxSpinCtrl(this, 1068, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                   wxSP_ARROW_KEYS, 0, 999, 25);
    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    linha->Add(new wxStaticText(this, wxID_ANY, "Percetual a selecionar (%):"), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    linha->Add(m_pPercentual);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->AddStretchSpacer();
    botoes->Add(new wxButton(this, wxID_OK, "Aplicar"), 0, wxRIGHT, 8);
    botoes->Add(new wxButton(this, wxID_CANCEL, "Cancelar"));
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(linha, 0, wxALL, 14);
    raiz->Add(botoes, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 14);
    SetSizerAndFit(raiz);
    CentreOnParent();
}

bool CDadosValidar::TransferDataToWindow() {
    m_pPercentual->SetValue(m_nPercentual);
    return true;
}

bool CDadosValidar::TransferDataFromWindow() {
    int v = 0;
    const bool bInteiro = LeInteiroDigitado(m_pPercentual->GetTextValue().utf8_string(), v);
    if (!bInteiro || v < 1 || v > 50) {
        if (bInteiro)
            NotificadorJanela(this).Mensagem("Digite um número inteiro entre 1 e 50.",
                                             IconeMensagem::Exclamacao, {});
        else
            NotificadorJanela(this).Mensagem(Texto(304), IconeMensagem::Pare, {});
        m_pPercentual->SetFocus();
        m_pPercentual->SetSelection(-1, -1);
        return false;
    }
    m_nPercentual = v;
    return true;
}
