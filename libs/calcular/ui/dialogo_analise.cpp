/*
 * Builds and runs the variable-analysis dialog. The constructor lays out a read-only report box, a
 * check box that starts checked and two buttons, and AoAnalisar does the work. The same button is
 * pressed twice: the first press runs AnalisaVariaveis over the header and data and shows its
 * report, and the second press closes with wxID_OK. The dialog keeps only references to the header
 * and data, so both must outlive the modal run.
 */
#include "libs/calcular/ui/dialogo_analise.h"

#include "libs/calcular/opcoes_calculo.h"
#include "shell/controles/botao_plano.h"
#include "shell/dialogos/enter_padrao.h"

#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

CAnalisarVariaveis::CAnalisarVariaveis(wxWindow* pai, const CabecalhoModelo& cab,
                                       const ListaDados& dados)
    : wxDialog(pai, wxID_ANY, wxString::FromUTF8("Analisar variáveis")), m_cab(cab),
      m_dados(dados) {
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Informações complementares")), 0,
              wxALL, 6);
    m_texto = new wxTextCtrl(this, ID_TEXTO, wxEmptyString, wxDefaultPosition, wxSize(420, 220),
                             wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
    raiz->Add(m_texto, 1, wxEXPAND | wxLEFT | wxRIGHT, 6);
    m_naoCalcular = new wxCheckBox(this, ID_NAO_CALCULAR,
                                   wxString::FromUTF8("Não calcular em caso de inconsistência"));
    // Checked by default, so a constant variable blocks the calculation unless the user clears the
    // box before analysing.
    m_naoCalcular->SetValue(true);
    raiz->Add(m_naoCalcular, 0, wxALL, 6);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    m_analisar = new CBotaoPlano(this, wxID_OK, "&Analisar");
    m_analisar->DeslocaCor(COR_FUNDO_DENTRO, 30, false);
    // Bound on the button itself, so the first press analyses instead of ending the dialog through
    // wxID_OK.
    m_analisar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AoAnalisar(); });
    auto* cancelar = new CBotaoPlano(this, wxID_CANCEL, "&Cancelar");
    cancelar->DeslocaCor(COR_FUNDO_DENTRO, 30, false);
    cancelar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    botoes->AddStretchSpacer();
    botoes->Add(m_analisar, 0, wxALL, 4);
    botoes->Add(cancelar, 0, wxALL, 4);
    raiz->Add(botoes, 0, wxEXPAND | wxALL, 4);
    SetEscapeId(wxID_CANCEL);
    SetSizerAndFit(raiz);
    EnterPressionaPadrao(this);
}

void CAnalisarVariaveis::AoAnalisar() {
    // Second press: the report is already shown and the button reads C&oncluir, so it accepts the
    // dialog.
    if (m_bAnalisado) {
        EndModal(wxID_OK);
        return;
    }
    std::string texto;
    bool constante;
    {
        // The busy cursor lives only in this block, so it is restored before the layout changes
        // below.
        wxBusyCursor espera;
        constante = AnalisaVariaveis(m_cab, m_dados, texto);
        m_texto->SetValue(wxString::FromUTF8(texto.c_str()));
    }
    m_bAnalisado = true;
    // A constant variable with the box checked leaves only Cancelar, so the dialog can end only
    // with wxID_CANCEL and the caller gets false. Otherwise the same button becomes the closing
    // one.
    if (constante && m_naoCalcular->GetValue())
        m_analisar->Hide();
    else
        m_analisar->SetLabel("C&oncluir");
    // The check box has served its purpose once the analysis has run, and Layout reflows the sizer
    // around the hidden controls.
    m_naoCalcular->Hide();
    Layout();
}
