/*
 * Builds a sort dialog with four key radios (ids 1113 to 1116) and two order radios (1117
 * ascending, 1118 descending). Two constructors differ only in where the labels come from. The
 * first takes them from the caller, with the address first. The second reads row 0 of grid columns
 * 1 to 4. Monta lays out the dialog, checks the third key and ascending, and binds every radio to
 * Atualiza. Atualiza writes the checked key's code from kChaves and the order (0 or 1) into the
 * caller's ints.
 */
#include "shell/data/classificar_grade_dlg.h"

#include "shell/grade/grid_modelo.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {
// Radio 1113..1116 and the key each gives.
constexpr int kIds[4] = {1113, 1114, 1115, 1116};
// The code for the radio at the same position: for example, the third radio (1115, checked at the
// start) writes key 1.
constexpr int kChaves[4] = {3, 4, 1, 2};

wxString Cabecalho(CGridModelo& g, int coluna) {
    // A column the grid does not have gives an empty label.
    const std::string s = coluna < g.GetNumberCols() ? g.TextoCelula(0, coluna) : std::string();
    return wxString::FromUTF8(s.data(), s.size());
}
} // namespace

CClassificarGrade::CClassificarGrade(int* pChave, int* pOrdem, const wxString& rotulo1,
                                     const wxString& rotulo2, wxWindow* pai,
                                     const wxString& rotulo4)
    : wxDialog(pai, wxID_ANY, "Classificar"), m_pChave(pChave), m_pOrdem(pOrdem) {
    // A label's position decides its key: the address gets 3, rotulo4 gets 4, rotulo1 gets 1 and
    // rotulo2 gets 2.
    const wxString rotulos[4] = {wxString::FromUTF8("&Endereço"), rotulo4, rotulo1, rotulo2};
    Monta(rotulos);
}

CClassificarGrade::CClassificarGrade(int* pChave, int* pOrdem, CGridModelo& grade, wxWindow* pai)
    : wxDialog(pai, wxID_ANY, "Classificar"), m_pChave(pChave), m_pOrdem(pOrdem) {
    const wxString rotulos[4] = {Cabecalho(grade, 1), Cabecalho(grade, 2), Cabecalho(grade, 3),
                                 Cabecalho(grade, 4)};
    Monta(rotulos);
}

wxRadioButton* CClassificarGrade::Opcao(int id) const {
    return static_cast<wxRadioButton*>(FindWindow(id));
}

void CClassificarGrade::Monta(const wxString rotulos[4]) {
    auto* opcoes = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Opções "));
    // Only the first radio has wxRB_GROUP, so the four radios form a single group.
    for (int i = 0; i < 4; ++i)
        opcoes->Add(new wxRadioButton(opcoes->GetStaticBox(), kIds[i], rotulos[i],
                                      wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0),
                    0, wxALL, 4);
    auto* ordem = new wxStaticBoxSizer(wxVERTICAL, this, "Ordem ");
    ordem->Add(new wxRadioButton(ordem->GetStaticBox(), 1117, "&Crescente", wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP),
               0, wxALL, 4);
    ordem->Add(new wxRadioButton(ordem->GetStaticBox(), 1118, "&Decrescente"), 0, wxALL, 4);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->AddStretchSpacer();
    auto* ok = new wxButton(this, wxID_OK, "&Classificar");
    ok->SetDefault();
    botoes->Add(ok, 0, wxRIGHT, 8);
    botoes->Add(new wxButton(this, wxID_CANCEL, "&Fechar"));
    auto* grupos = new wxBoxSizer(wxHORIZONTAL);
    grupos->Add(opcoes, 1, wxEXPAND | wxRIGHT, 10);
    grupos->Add(ordem, 0, wxEXPAND);
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(grupos, 0, wxEXPAND | wxALL, 12);
    raiz->Add(botoes, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
    SetSizerAndFit(raiz);
    CentreOnParent();
    Opcao(1115)->SetValue(true);
    Opcao(1117)->SetValue(true);
    for (int id : {1113, 1114, 1115, 1116, 1117, 1118})
        Opcao(id)->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Atualiza(); });
    Atualiza();
}

void CClassificarGrade::Atualiza() {
    for (int i = 0; i < 4; ++i)
        if (Opcao(kIds[i])->GetValue()) *m_pChave = kChaves[i];
    *m_pOrdem = Opcao(1118)->GetValue() ? 1 : 0;
}
