#include "shell/data/dados_validar_dlg.h"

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
    long v = -1;
    if (!m_pPercentual->GetTextValue().ToLong(&v) || v < 1 || v > 50) {
        NotificadorJanela(this).Mensagem("Digite um número inteiro entre 1 e 50.",
                                         IconeMensagem::Exclamacao, {});
        m_pPercentual->SetFocus();
        return false;
    }
    m_nPercentual = static_cast<int>(v);
    return true;
}
