/*
 * Builds the first page of the model wizard (reference name, author, date, typology and free
 * notes). Carrega fills its controls from the model header and Armazena writes them back. The
 * typology is 1-based in the header and 0-based in the list.
 */
#include "model/ui/pagina_novo_modelo.h"

#include "shell/controles/controle_data.h"
#include "shell/controles/limite_texto.h"

#include <wx/dateevt.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstdio>

// Row i here, header typology i+1 and CNomeVariaveis's spin position i all name the same entry, so
// the order matters.
const char* const CNovoModelo::TIPOLOGIAS[7] = {
    "Apartamentos", "Casas", "Lojas", "Escritórios / Andar Corrido", "Lotes", "Glebas",
    "Outras tipologias"};

namespace {
wxString U(const char* s) { return wxString::FromUTF8(s); }
} // namespace

CNovoModelo::CNovoModelo(wxWizard* pai, CabecalhoModelo& cab, const wxString& titulo)
    : CPaginaAssistente(pai, cab, titulo, false) {
    // Two columns: labels on the left, and only the control column grows with the page.
    auto* grade = new wxFlexGridSizer(2, MARGEM / 2, MARGEM);
    grade->AddGrowableCol(1);
    auto rotulo = [&](const char* t) {
        grade->Add(new wxStaticText(this, wxID_ANY, U(t)), 0, wxALIGN_CENTER_VERTICAL);
    };
    rotulo("Nome de referência:");
    m_pReferencia = new wxTextCtrl(this, ID_REFERENCIA);
    LimitaTexto(*m_pReferencia, 50);
    grade->Add(m_pReferencia, 1, wxEXPAND);
    rotulo("Autor:");
    m_pAutor = new wxTextCtrl(this, ID_AUTOR);
    LimitaTexto(*m_pAutor, 30);
    grade->Add(m_pAutor, 1, wxEXPAND);
    rotulo("Data de criação:");
    m_pData = new CControleData(this, ID_DATA);
    grade->Add(m_pData, 0);
    // Beside the tall list its label sits on the first line.
    grade->Add(new wxStaticText(this, wxID_ANY, U("Tipologia:")), 0, wxALIGN_TOP | wxTOP, 4);
    wxArrayString nomes;
    for (const char* t : TIPOLOGIAS)
        nomes.Add(U(t));
    // Tall enough for all seven typologies: the selected one is never scrolled away.
    m_pTipologia = new wxListBox(this, ID_TIPOLOGIA, wxDefaultPosition,
                                 wxSize(-1, 7 * (GetCharHeight() + 8) + 4), nomes);
    grade->Add(m_pTipologia, 1, wxEXPAND);
    Corpo()->Add(grade, 0, wxEXPAND);
    Corpo()->Add(new wxStaticText(this, wxID_ANY, U("Informações complementares:")), 0,
                 wxTOP | wxBOTTOM, MARGEM / 2);
    m_pInformacoes = new wxTextCtrl(this, ID_INFORMACOES, wxString(), wxDefaultPosition,
                                    wxSize(-1, 70), wxTE_MULTILINE);
    LimitaMultilinha(m_pInformacoes, 200);
    Corpo()->Add(m_pInformacoes, 1, wxEXPAND);
}

void CNovoModelo::Carrega() {
    // ChangeValue fills the boxes without emitting text events.
    m_pAutor->ChangeValue(TextoCampo(m_cab.szAutor));
    m_pReferencia->ChangeValue(TextoCampo(m_cab.szReferencia));
    m_pInformacoes->ChangeValue(TextoCampo(m_cab.szInformacoes));
    // An empty date gets today's, written into the header too, so the header holds a date from the
    // first showing.
    if (m_cab.szData[0] == '\0')
        GravaCampo(m_cab.szData, wxDateTime::Today().Format("%d/%m/%Y"));
    int d = 0, m = 0, a = 0;
    // Only day/month/year text that names a real day after 1600 reaches the picker. Anything else
    // shows today; for example 31/02/2020 fails the days-in-month check.
    if (std::sscanf(m_cab.szData, "%d/%d/%d", &d, &m, &a) == 3 && m >= 1 && m <= 12 && d >= 1 &&
        d <= wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(m - 1), a) && a > 1600)
        m_pData->SetValue(wxDateTime(static_cast<wxDateTime::wxDateTime_t>(d),
                                     static_cast<wxDateTime::Month>(m - 1), a));
    else
        m_pData->SetValue(wxDateTime::Today());
    // A typology out of range, such as 0 in a fresh header, selects the first row.
    m_pTipologia->SetSelection(m_cab.nTipologia >= 1 && m_cab.nTipologia <= 7 ? m_cab.nTipologia - 1
                                                                              : 0);
}

void CNovoModelo::Armazena() {
    GravaCampo(m_cab.szAutor, m_pAutor->GetValue());
    GravaCampo(m_cab.szReferencia, m_pReferencia->GetValue());
    GravaCampo(m_cab.szInformacoes, m_pInformacoes->GetValue());
    GravaCampo(m_cab.szData, m_pData->GetValue().Format("%d/%m/%Y"));
    // No selection (-1) is stored as typology 1, and row 4 is stored as 5.
    m_cab.nTipologia = std::max(m_pTipologia->GetSelection(), 0) + 1;
}
