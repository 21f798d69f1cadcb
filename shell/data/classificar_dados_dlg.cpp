/*
 * Builds the dialog that sorts the data grid. Four radios choose the key (number, address,
 * complement or a variable); the model's variable names fill a list, and two radios choose
 * ascending or descending. The constructor writes the default (a variable, ascending) into the
 * caller's *pChave and *pOrdem. After that, Atualiza rewrites both on every radio click or list
 * selection, so the caller only has to read them once ShowModal returns wxID_OK. The list and its
 * label are enabled only while the variable key is chosen.
 */
#include "shell/data/classificar_dados_dlg.h"

#include "model/cp1252.h"
#include "model/ui/quelto_doc.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

namespace {
// Key codes written to *pChave; a variable's code is CLASS_VARIAVEL plus its index in the list.
constexpr int CLASS_DADO = 1, CLASS_ENDERECO = 2, CLASS_COMPLEMENTO = 3, CLASS_VARIAVEL = 7;
}

CClassificarDados::CClassificarDados(CQueltoDoc* doc, int* pChave, int* pOrdem, wxWindow* pai)
    : wxDialog(pai, wxID_ANY, "Classificar"), m_pChave(pChave), m_pOrdem(pOrdem) {
    auto* opcoes = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Opções"));
    wxWindow* caixa = opcoes->GetStaticBox();
    auto* dado =
        new wxRadioButton(caixa, 1118, "No. do Dado", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* endereco = new wxRadioButton(caixa, 1113, wxString::FromUTF8("&Endereço"));
    auto* complemento = new wxRadioButton(caixa, 1114, "&Complemento");
    auto* variavel = new wxRadioButton(caixa, 1115, wxString::FromUTF8("&Variável"));
    m_pRotulo = new wxStaticText(caixa, 1161, wxString::FromUTF8("Variáveis"));
    m_pLista = new wxListBox(caixa, 1087, wxDefaultPosition, wxSize(220, 150));
    const CabecalhoModelo& cab = *doc->Cabecalho();
    // The header's count is clamped to 0..MAX_VARIAVEIS, so a negative count lists no names.
    for (int v = 0; v < std::clamp(cab.nVariaveis, 0, MAX_VARIAVEIS); ++v)
        m_pLista->Append(wxString::FromUTF8(LeTextoFixo(cab.szNomes[v])));
    // A model with no variables leaves the list with no selection.
    if (m_pLista->GetCount() > 0) m_pLista->SetSelection(0);
    for (wxRadioButton* r : {dado, endereco, complemento, variavel})
        opcoes->Add(r, 0, wxALL, 4);
    opcoes->Add(m_pRotulo, 0, wxLEFT | wxTOP, 4);
    opcoes->Add(m_pLista, 1, wxEXPAND | wxALL, 4);

    auto* ordem = new wxStaticBoxSizer(wxVERTICAL, this, "Ordem");
    auto* crescente = new wxRadioButton(ordem->GetStaticBox(), 1116, "Crescen&te",
                                        wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* decrescente = new wxRadioButton(ordem->GetStaticBox(), 1117, "&Decrescente");
    ordem->Add(crescente, 0, wxALL, 4);
    ordem->Add(decrescente, 0, wxALL, 4);

    auto* direita = new wxBoxSizer(wxVERTICAL);
    direita->Add(ordem, 0, wxEXPAND);
    direita->AddStretchSpacer();
    auto* classificar = new wxButton(this, wxID_OK, "&Classificar");
    classificar->SetDefault();
    direita->Add(classificar, 0, wxEXPAND | wxTOP, 8);
    direita->Add(new wxButton(this, wxID_CANCEL, "&Fechar"), 0, wxEXPAND | wxTOP, 6);
    auto* raiz = new wxBoxSizer(wxHORIZONTAL);
    raiz->Add(opcoes, 1, wxEXPAND | wxALL, 12);
    raiz->Add(direita, 0, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 12);
    SetSizerAndFit(raiz);
    CentreOnParent();

    // These defaults are set and written out before any handler is bound, and Atualiza below fixes
    // the key to the list's selection.
    variavel->SetValue(true);
    crescente->SetValue(true);
    *m_pChave = CLASS_VARIAVEL;
    *m_pOrdem = 0;
    for (wxRadioButton* r : {dado, endereco, complemento, variavel, crescente, decrescente})
        r->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Atualiza(); });
    m_pLista->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { Atualiza(); });
    Atualiza();
}

wxRadioButton* CClassificarDados::Opcao(int id) const {
    // FindWindow also searches grandchildren, which matters because the radios are children of the
    // static boxes, not of the dialog.
    return static_cast<wxRadioButton*>(FindWindow(id));
}

void CClassificarDados::Atualiza() {
    const bool bVariavel = Opcao(1115)->GetValue();
    m_pLista->Enable(bVariavel);
    m_pRotulo->Enable(bVariavel);
    if (bVariavel)
        *m_pChave = CLASS_VARIAVEL + std::max(m_pLista->GetSelection(), 0);
    else if (Opcao(1118)->GetValue())
        *m_pChave = CLASS_DADO;
    else if (Opcao(1113)->GetValue())
        *m_pChave = CLASS_ENDERECO;
    else
        *m_pChave = CLASS_COMPLEMENTO;
    *m_pOrdem = Opcao(1117)->GetValue() ? 1 : 0;
}
