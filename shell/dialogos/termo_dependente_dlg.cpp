/*
 * Lists the header's variables and shows the selected one's description under the list. Aplicar
 * passes the selection to AplicaTermoDependente and keeps the answer in m_resultado. The modal
 * loop then ends with wxID_CANCEL when the answer is Inalterado and with wxID_OK otherwise. Fechar
 * ends with Cancel and leaves m_resultado empty.
 */
#include "shell/dialogos/termo_dependente_dlg.h"

#include "shell/dialogos/texto_wx.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CTermoDependenteDlg::CTermoDependenteDlg(wxWindow* parent, AcessoModelo& doc)
    : wxDialog(parent, 223, TextoWx("Definir Termo Dependente")), m_doc(doc) {
    m_pLista =
        new wxListBox(this, ID_LISTA, wxDefaultPosition, wxSize(300, 220), 0, nullptr, wxLB_SINGLE);
    for (const std::string& nome : NomesVariaveis(doc.Cabecalho()))
        m_pLista->Append(TextoWx(nome));
    m_pDescricao = new wxStaticText(this, 1148, wxEmptyString, wxDefaultPosition, wxSize(300, -1),
                                    wxST_NO_AUTORESIZE);
    // Room for three lines of text plus 4 pixels is reserved, so the layout does not jump as
    // descriptions of different lengths appear.
    m_pDescricao->SetMinSize(wxSize(300, 3 * GetCharHeight() + 4));

    auto* aplicar = new wxButton(this, wxID_OK, TextoWx("&Aplicar"));
    auto* fechar = new wxButton(this, wxID_CANCEL, TextoWx("&Fechar"));
    aplicar->SetDefault();
    auto* botoes = new wxStdDialogButtonSizer();
    botoes->AddButton(aplicar);
    botoes->AddButton(fechar);
    botoes->Realize();

    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(new wxStaticText(this, wxID_ANY, TextoWx("Selecione uma das Variáveis :")), 0,
              wxLEFT | wxRIGHT | wxTOP, 12);
    raiz->Add(m_pLista, 1, wxEXPAND | wxALL, 12);
    raiz->Add(m_pDescricao, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    raiz->Add(botoes, 0, wxEXPAND | wxALL, 12);
    SetSizerAndFit(raiz);

    // The last row is selected first, the place the dependent variable takes; with an empty list
    // nothing is selected and DescricaoVariavel receives wxNOT_FOUND.
    if (const unsigned n = m_pLista->GetCount()) m_pLista->SetSelection(int(n) - 1);
    MostraDescricao();
    m_pLista->SetFocus();
    m_pLista->Bind(wxEVT_LISTBOX, &CTermoDependenteDlg::OnSelecao, this);
    aplicar->Bind(wxEVT_BUTTON, &CTermoDependenteDlg::OnAplicar, this);
    CentreOnParent();
}

void CTermoDependenteDlg::MostraDescricao() {
    const std::string texto = DescricaoVariavel(m_doc.Cabecalho(), m_pLista->GetSelection());
    m_pDescricao->SetLabelText(TextoWx(texto));
    // wxST_NO_AUTORESIZE keeps the control at its width, so each new text is wrapped again to the
    // same 300 pixels.
    m_pDescricao->Wrap(300);
}

void CTermoDependenteDlg::OnSelecao(wxCommandEvent&) {
    MostraDescricao();
}

// The handler does not call Skip, so the event does not reach wxDialog's own OK handling and the
// dialog ends only through the EndModal below.
void CTermoDependenteDlg::OnAplicar(wxCommandEvent&) {
    m_resultado = AplicaTermoDependente(m_doc, m_pLista->GetSelection());
    EndModal(*m_resultado == ResultadoTermoDependente::Inalterado ? wxID_CANCEL : wxID_OK);
}
