/*
 * Shows the model header's variable names in a list, with one check box that mirrors and sets the
 * enabled flag of the selected variable. Selecting a row reloads the box from bHabilitada.
 * Toggling the box writes through DefineVariavelHabilitada and marks the dialog as changed. Every
 * way of closing goes through the overridden EndModal, which runs the concluding step once, and
 * only if something changed.
 */
#include "shell/dialogos/reconsiderar_variaveis_dlg.h"

#include "shell/dialogos/escape_cancela.h"
#include "shell/dialogos/texto_wx.h"
#include "shell/nucleo/variaveis_modelo.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CReconsiderarVariaveis::CReconsiderarVariaveis(wxWindow* parent, AcessoModelo& doc)
    : wxDialog(parent, 232, TextoWx("Reconsiderar Variáveis")), m_doc(doc) {
    m_pLista =
        new wxListBox(this, ID_LISTA, wxDefaultPosition, wxSize(280, 220), 0, nullptr, wxLB_SINGLE);
    for (const std::string& nome : NomesVariaveis(doc.Cabecalho()))
        m_pLista->Append(TextoWx(nome));
    m_pCaixa = new wxCheckBox(this, ID_CAIXA, TextoWx("&Reconsiderar"));
    auto* fechar = new wxButton(this, wxID_OK, TextoWx("&Fechar"));
    fechar->SetDefault();

    auto* rodape = new wxBoxSizer(wxHORIZONTAL);
    rodape->Add(m_pCaixa, 0, wxALIGN_CENTER_VERTICAL);
    rodape->AddStretchSpacer();
    rodape->Add(fechar);
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(new wxStaticText(this, wxID_ANY, TextoWx("Lista das Variáveis")), 0,
              wxLEFT | wxRIGHT | wxTOP, 12);
    raiz->Add(m_pLista, 1, wxEXPAND | wxALL, 12);
    raiz->Add(rodape, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(raiz);

    // The first row is selected before MostraHabilitada so the box starts on that variable's
    // state; with no variables nothing is selected and the box stays disabled and unchecked.
    if (m_pLista->GetCount() > 0) m_pLista->SetSelection(0);
    MostraHabilitada();
    m_pLista->SetFocus();
    m_pLista->Bind(wxEVT_LISTBOX, &CReconsiderarVariaveis::OnSelecao, this);
    m_pCaixa->Bind(wxEVT_CHECKBOX, &CReconsiderarVariaveis::OnCaixa, this);
    EscapeCancela(this);
    CentreOnParent();
}

void CReconsiderarVariaveis::MostraHabilitada() {
    // With no selection, GetSelection returns wxNOT_FOUND (-1); the && on the next lines keeps
    // that value from indexing bHabilitada.
    const int s = m_pLista->GetSelection();
    m_pCaixa->Enable(s != wxNOT_FOUND);
    m_pCaixa->SetValue(s != wxNOT_FOUND && m_doc.Cabecalho().bHabilitada[s] != 0);
}

void CReconsiderarVariaveis::OnSelecao(wxCommandEvent&) {
    MostraHabilitada();
}

void CReconsiderarVariaveis::OnCaixa(wxCommandEvent&) {
    // m_bAlterado is set only when DefineVariavelHabilitada returns true and is never cleared, so
    // toggling back does not undo it.
    if (DefineVariavelHabilitada(m_doc.Cabecalho(), m_pLista->GetSelection(), m_pCaixa->GetValue()))
        m_bAlterado = true;
}

void CReconsiderarVariaveis::EndModal(int retCode) {
    // m_bConcluido limits ConcluiReconsiderarVariaveis to one call even if EndModal is reached
    // more than once.
    if (m_bAlterado && !m_bConcluido) {
        m_bConcluido = true;
        ConcluiReconsiderarVariaveis(m_doc);
    }
    wxDialog::EndModal(retCode);
}
