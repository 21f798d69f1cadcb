/*
 * Renames the model's variables: the list starts with the header's names, and Aplicar replaces the
 * selected entry with the edit box's text once it is neither blank nor refused by
 * NomeVariavelValido. Choosing an entry copies its name into the edit box. Names reach the model
 * only at Fechar: if some name was applied, every entry is written back in list order, and a
 * successful write marks the document modified and refreshes its views.
 */
#include "shell/dialogos/alterar_nome_variaveis_dlg.h"

#include "shell/controles/limite_texto.h"
#include "shell/dialogos/escape_cancela.h"
#include "shell/dialogos/texto_wx.h"
#include "shell/nucleo/variaveis_modelo.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CAlterarNomeVariaveis::CAlterarNomeVariaveis(wxWindow* parent, AcessoModelo& doc,
                                             Notificador& notificador)
    : wxDialog(parent, 179, TextoWx("Alterar Nome das Variáveis")), m_doc(doc),
      m_notificador(notificador) {
    m_pLista =
        new wxListBox(this, ID_LISTA, wxDefaultPosition, wxSize(280, 220), 0, nullptr, wxLB_SINGLE);
    for (const std::string& nome : NomesVariaveis(doc.Cabecalho()))
        m_pLista->Append(TextoWx(nome));
    m_pNome = new wxTextCtrl(this, ID_NOME);
    LimitaTexto(*m_pNome, MAX_CARACTERES_NOME);
    m_pAplicar = new wxButton(this, ID_APLICAR, TextoWx("&Aplicar"));
    auto* fechar = new wxButton(this, wxID_OK, TextoWx("&Fechar"));
    fechar->SetDefault();

    auto* edicao = new wxBoxSizer(wxHORIZONTAL);
    edicao->Add(m_pNome, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    edicao->Add(m_pAplicar);
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(new wxStaticText(this, wxID_ANY, TextoWx("Variáveis do Modelo")), 0,
              wxLEFT | wxRIGHT | wxTOP, 12);
    raiz->Add(m_pLista, 1, wxEXPAND | wxALL, 12);
    raiz->Add(new wxStaticText(this, wxID_ANY, TextoWx("Novo Nome")), 0, wxLEFT | wxRIGHT, 12);
    raiz->Add(edicao, 0, wxEXPAND | wxALL, 12);
    raiz->Add(fechar, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(raiz);

    // With an empty list nothing is selected, so Aplicar returns at once.
    if (m_pLista->GetCount() > 0) {
        m_pLista->SetSelection(0);
        m_pNome->ChangeValue(m_pLista->GetString(0));
    }
    m_pLista->Bind(wxEVT_LISTBOX, &CAlterarNomeVariaveis::OnSelecao, this);
    m_pAplicar->Bind(wxEVT_BUTTON, &CAlterarNomeVariaveis::OnAplicar, this);
    fechar->Bind(wxEVT_BUTTON, &CAlterarNomeVariaveis::OnFechar, this);
    EscapeCancela(this);
    CentreOnParent();
}

void CAlterarNomeVariaveis::OnSelecao(wxCommandEvent&) {
    const int s = m_pLista->GetSelection();
    // ChangeValue sets the text without sending a text-change event.
    if (s != wxNOT_FOUND) m_pNome->ChangeValue(m_pLista->GetString(s));
}

void CAlterarNomeVariaveis::OnAplicar(wxCommandEvent&) {
    const int s = m_pLista->GetSelection();
    if (s == wxNOT_FOUND) return;
    const wxString nome = m_pNome->GetValue();
    // Strip returns a trimmed copy for this test only; the name put into the list keeps its outer
    // blanks.
    if (nome.Strip(wxString::both).empty()) {
        // A variable without a name cannot be told apart in any list of the model.
        m_notificador.Mensagem(NOME_VAZIO);
        // The box gets back the entry's current name so a blank is not applied again.
        m_pNome->ChangeValue(m_pLista->GetString(s));
        m_pNome->SetFocus();
        return;
    }
    if (!NomeVariavelValido(TextoUtf8(nome))) {
        m_notificador.Mensagem(NOME_INVALIDO);
        return;
    }
    // Deleting and inserting at the same index replaces the entry in place, so list positions
    // still match the model's variable order that Fechar relies on.
    m_pLista->Delete(s);
    m_pLista->Insert(nome, s);
    // Deleting the entry drops the selection, so it is set again.
    m_pLista->SetSelection(s);
    m_bAlterado = true;
}

void CAlterarNomeVariaveis::OnFechar(wxCommandEvent&) {
    if (m_bAlterado) {
        std::vector<std::string> nomes;
        for (unsigned i = 0; i < m_pLista->GetCount(); ++i)
            nomes.push_back(TextoUtf8(m_pLista->GetString(i)));
        // The whole list is written, in order, even for entries that were not renamed.
        if (GravaNomesVariaveis(m_doc.Cabecalho(), nomes)) {
            m_doc.MarcaModificado();
            m_doc.AtualizaVistas(0);
        }
    }
    // The dialog ends with wxID_OK whether or not anything was written.
    EndModal(wxID_OK);
}
