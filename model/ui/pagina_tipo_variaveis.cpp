/*
 * Builds the wizard page where each model variable gets its type, relation, distribution, decimals
 * and description, and where one variable is marked dependent along with the unit-or-total flag
 * and the area variable. Selecting a name calls Mostra, which loads that variable from the header
 * into the controls and sets m_nAtual. Each handler then writes straight into the header at
 * m_nAtual and does nothing while it is -1. Decimals and description are typed text, so
 * GuardaEdicoes copies them on focus loss, before another row is shown and on Avanca.
 */
#include "model/ui/pagina_tipo_variaveis.h"

#include "model/ui/assistente_modelo.h"
#include "resources/textos.h"
#include "shell/controles/caixa_grupo.h"
#include "shell/controles/controle_data.h"
#include "shell/controles/limite_texto.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dateevt.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
wxString U(const char* s) { return wxString::FromUTF8(s); }
// Index t in these tables is the radio for type t+1. The handlers report t+1 to AoTipo and Mostra
// checks m_pTipos[type-1], so the order must follow the type values.
constexpr int IDS_TIPO[5] = {CTipoVariaveis::ID_DICOTOMICA, CTipoVariaveis::ID_DATA_EVENTO,
                             CTipoVariaveis::ID_QUALITATIVA, CTipoVariaveis::ID_PROXY,
                             CTipoVariaveis::ID_QUANTITATIVA};
constexpr const char* NOMES_TIPO[5] = {"Dicotômica", "Data Evento", "Qualitativa (cód. alocados)",
                                       "Proxy", "Quantitativa"};

// Accepts only a real day/month/year after 1600. Anything else yields 1 January 1997, the same day
// Mostra writes into an empty event date.
wxDateTime DataDeTexto(const char* texto) {
    int d = 0, m = 0, a = 0;
    if (std::sscanf(texto, "%d/%d/%d", &d, &m, &a) == 3 && m >= 1 && m <= 12 && a > 1600 && d >= 1 &&
        d <= wxDateTime::GetNumberOfDays(static_cast<wxDateTime::Month>(m - 1), a))
        return wxDateTime(static_cast<wxDateTime::wxDateTime_t>(d),
                          static_cast<wxDateTime::Month>(m - 1), a);
    return wxDateTime(1, wxDateTime::Jan, 1997);
}
} // namespace

CTipoVariaveis::CTipoVariaveis(wxWizard* pai, CabecalhoModelo& cab)
    : CPaginaAssistente(pai, cab, U("Análise preliminar das variáveis"), true) {
    auto* colunas = new wxBoxSizer(wxHORIZONTAL);
    m_pLista = new wxListBox(this, ID_LISTA, wxDefaultPosition, wxSize(170, -1));
    colunas->Add(m_pLista, 0, wxEXPAND | wxRIGHT, MARGEM);

    auto* direita = new wxBoxSizer(wxVERTICAL);
    auto* caixaTipo = new CCaixaGrupo(wxVERTICAL, this, U("Tipo"));
    for (int t = 0; t < 5; ++t) {
        m_pTipos[t] = new wxRadioButton(caixaTipo->GetStaticBox(), IDS_TIPO[t], U(NOMES_TIPO[t]),
                                        wxDefaultPosition, wxDefaultSize, t == 0 ? wxRB_GROUP : 0);
        // The event-date radio shares its row with the date picker, which AoTipo and HabilitaTipos
        // enable only for that type.
        if (t == 1) {
            auto* linha = new wxBoxSizer(wxHORIZONTAL);
            linha->Add(m_pTipos[t], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
            m_pData = new CControleData(caixaTipo->GetStaticBox(), ID_DATA);
            linha->Add(m_pData, 0);
            caixaTipo->Add(linha, 0, wxBOTTOM, 2);
        } else {
            caixaTipo->Add(m_pTipos[t], 0, wxBOTTOM, 2);
        }
    }
    auto* linhaMeio = new wxBoxSizer(wxHORIZONTAL);
    auto* caixaRelacao = new CCaixaGrupo(wxVERTICAL, this, U("Relação"));
    m_pPositivo = new wxRadioButton(caixaRelacao->GetStaticBox(), ID_POSITIVO, U("Positivo"),
                                    wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pNegativo = new wxRadioButton(caixaRelacao->GetStaticBox(), ID_NEGATIVO, U("Negativo"));
    caixaRelacao->Add(m_pPositivo);
    caixaRelacao->Add(m_pNegativo);
    auto* caixaDistrib = new CCaixaGrupo(wxVERTICAL, this, U("Distribuição"));
    m_pContinua = new wxRadioButton(caixaDistrib->GetStaticBox(), ID_CONTINUA, U("Contínua"),
                                    wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pDiscreta = new wxRadioButton(caixaDistrib->GetStaticBox(), ID_DISCRETA, U("Discreta"));
    caixaDistrib->Add(m_pContinua);
    caixaDistrib->Add(m_pDiscreta);
    auto* caixaCasas = new CCaixaGrupo(wxHORIZONTAL, this, U("Decimais"));
    m_pCasas = new wxTextCtrl(caixaCasas->GetStaticBox(), ID_CASAS, "2", wxDefaultPosition,
                              wxSize(36, -1));
    LimitaTexto(*m_pCasas, 1);
    m_pGiro = new wxSpinButton(caixaCasas->GetStaticBox(), ID_GIRO);
    m_pGiro->SetRange(0, 9);
    caixaCasas->Add(m_pCasas, 0, wxALIGN_CENTER_VERTICAL);
    caixaCasas->Add(m_pGiro, 0);
    linhaMeio->Add(caixaRelacao, 1, wxEXPAND | wxRIGHT, 6);
    linhaMeio->Add(caixaDistrib, 1, wxEXPAND | wxRIGHT, 6);
    linhaMeio->Add(caixaCasas, 0, wxEXPAND);

    auto* caixaDep = new CCaixaGrupo(wxVERTICAL, this, U("Variável Dependente"));
    m_pDependente = new wxCheckBox(caixaDep->GetStaticBox(), ID_DEPENDENTE, U("Variável Dependente"));
    auto* linhaDep = new wxBoxSizer(wxHORIZONTAL);
    m_pUnitario = new wxRadioButton(caixaDep->GetStaticBox(), ID_UNITARIO, U("Unitário"),
                                    wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_pTotal = new wxRadioButton(caixaDep->GetStaticBox(), ID_TOTAL, U("Total"));
    m_pArea = new wxChoice(caixaDep->GetStaticBox(), ID_AREA);
    linhaDep->Add(m_pUnitario, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    linhaDep->Add(m_pTotal, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    linhaDep->Add(new wxStaticText(caixaDep->GetStaticBox(), wxID_ANY, U("Área:")), 0,
                  wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    linhaDep->Add(m_pArea, 1);
    caixaDep->Add(m_pDependente, 0, wxBOTTOM, 4);
    caixaDep->Add(linhaDep, 0, wxEXPAND);

    direita->Add(caixaTipo, 0, wxEXPAND | wxBOTTOM, 6);
    direita->Add(linhaMeio, 0, wxEXPAND | wxBOTTOM, 6);
    direita->Add(caixaDep, 0, wxEXPAND | wxBOTTOM, 6);
    direita->Add(new wxStaticText(this, wxID_ANY, U("Descrição:")), 0, wxBOTTOM, 3);
    m_pDescricao = new wxTextCtrl(this, ID_DESCRICAO, wxString(), wxDefaultPosition,
                                  wxSize(-1, 50), wxTE_MULTILINE);
    LimitaMultilinha(m_pDescricao, 600);
    direita->Add(m_pDescricao, 1, wxEXPAND);
    colunas->Add(direita, 1, wxEXPAND);
    Corpo()->Add(colunas, 1, wxEXPAND);

    // In a three-page wizard the dependent-variable box can't be ticked.
    if (NumeroPaginas() == 3)
        m_pDependente->Disable();

    // Pending edits are saved to the row being left before Mostra moves m_nAtual to the new one.
    // In the reverse order they would land on the new variable.
    m_pLista->Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) {
        GuardaEdicoes();
        Mostra(e.GetInt());
    });
    for (int t = 0; t < 5; ++t)
        m_pTipos[t]->Bind(wxEVT_RADIOBUTTON, [this, t](wxCommandEvent&) { AoTipo(t + 1); });
    // A changed event date is written straight into the shown variable's field.
    m_pData->Bind(wxEVT_DATE_CHANGED, [this](wxDateEvent& e) {
        if (m_nAtual >= 0)
            GravaCampo(m_cab.szDataEvento[m_nAtual], e.GetDate().Format("%d/%m/%Y"));
    });
    // Wraps a radio so its action runs only while a variable is shown, and passes it that
    // variable's index.
    auto radio = [this](wxRadioButton* r, auto acao) {
        r->Bind(wxEVT_RADIOBUTTON, [this, acao](wxCommandEvent&) {
            if (m_nAtual >= 0)
                acao(m_nAtual);
        });
    };
    radio(m_pPositivo, [this](int a) { m_cab.nRelacao[a] = RELACAO_POSITIVA; });
    radio(m_pNegativo, [this](int a) { m_cab.nRelacao[a] = RELACAO_NEGATIVA; });
    radio(m_pContinua, [this](int a) { m_cab.nDistribuicao[a] = DISTRIB_CONTINUA; });
    radio(m_pDiscreta, [this](int a) { m_cab.nDistribuicao[a] = DISTRIB_DISCRETA; });
    // Unit/total and area belong to the header as a whole, so these ignore the index.
    radio(m_pUnitario, [this](int) { m_cab.bValorUnitario = 1; });
    radio(m_pTotal, [this](int) { m_cab.bValorUnitario = 0; });
    // Row 0 of the area choice is blank and means no area variable (-1). Row v+1 is variable v, so
    // picking row 3 stores 2.
    m_pArea->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { m_cab.nVariavelArea = e.GetInt() - 1; });
    // The spin shows its position in the text box with ChangeValue, which emits no text event, and
    // stores it at once.
    m_pGiro->Bind(wxEVT_SPIN, [this](wxSpinEvent& e) {
        m_pCasas->ChangeValue(wxString::Format("%d", e.GetPosition()));
        if (m_nAtual >= 0)
            m_cab.nCasasDecimais[m_nAtual] = e.GetPosition();
    });
    m_pCasas->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        GuardaEdicoes();
        e.Skip();
    });
    m_pDescricao->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        GuardaEdicoes();
        e.Skip();
    });
    m_pDependente->Bind(wxEVT_CHECKBOX,
                        [this](wxCommandEvent& e) { DefineDependente(e.IsChecked()); });
}

// The name and area lists are rebuilt from the header, since the previous page may have changed
// the names. The area list keeps its blank first row.
void CTipoVariaveis::Ativa() {
    m_pLista->Clear();
    m_pArea->Clear();
    m_pArea->Append(wxString());
    // A count outside 0..MAX_VARIAVEIS is clamped, so at most MAX_VARIAVEIS names are read.
    const int k = std::clamp(m_cab.nVariaveis, 0, MAX_VARIAVEIS);
    for (int v = 0; v < k; ++v) {
        m_pLista->Append(TextoCampo(m_cab.szNomes[v]));
        m_pArea->Append(TextoCampo(m_cab.szNomes[v]));
    }
    // With no variables, m_nAtual stays -1 and every handler ignores input. Otherwise the first
    // row is shown.
    m_nAtual = -1;
    if (k > 0) {
        m_pLista->SetSelection(0);
        Mostra(0);
    }
}

// The dependent variable's type can't be changed, while unit, total and area apply only to it. The
// date picker also needs the event-date radio checked.
void CTipoVariaveis::HabilitaTipos(bool bHabilita) {
    for (auto* r : m_pTipos)
        r->Enable(bHabilita);
    m_pData->Enable(bHabilita && m_pTipos[1]->GetValue());
    m_pUnitario->Enable(!bHabilita);
    m_pTotal->Enable(!bHabilita);
    m_pArea->Enable(!bHabilita);
}

void CTipoVariaveis::Mostra(int a) {
    // Rows outside the variable count are ignored, and m_nAtual keeps its value.
    if (a < 0 || a >= std::clamp(m_cab.nVariaveis, 0, MAX_VARIAVEIS))
        return;
    m_nAtual = a;
    // Stored decimals show clamped to 0..9, so 15 shows as 9, and GuardaEdicoes writes that
    // clamped value back when the row is left.
    m_pCasas->ChangeValue(wxString::Format("%d", std::clamp(m_cab.nCasasDecimais[a], 0, 9)));
    m_pGiro->SetValue(std::clamp(m_cab.nCasasDecimais[a], 0, 9));
    m_pDescricao->ChangeValue(TextoCampo(m_cab.szDescricoes[a]));
    // Discarding edits makes IsModified report only the user's typing, so GuardaEdicoes leaves an
    // untouched description alone.
    m_pDescricao->DiscardEdits();
    // A stored type outside 1..5 shows as the nearest end (0 shows as Dicotômica), but the header
    // keeps it until a radio is clicked.
    const int tipo = std::clamp(m_cab.nTipo[a], 1, 5);
    m_pTipos[tipo - 1]->SetValue(true);
    // An event-date variable without a date gets the default written into the header, so the
    // header and the picker agree.
    if (tipo == TIPO_DATA_EVENTO && m_cab.szDataEvento[a][0] == '\0')
        GravaCampo(m_cab.szDataEvento[a], "01/01/1997");
    m_pData->SetValue(DataDeTexto(m_cab.szDataEvento[a]));
    (m_cab.nRelacao[a] == RELACAO_NEGATIVA ? m_pNegativo : m_pPositivo)->SetValue(true);
    (m_cab.nDistribuicao[a] == DISTRIB_DISCRETA ? m_pDiscreta : m_pContinua)->SetValue(true);
    const bool dependente = a == m_cab.nDependente;
    m_pDependente->SetValue(dependente);
    if (dependente) {
        (m_cab.bValorUnitario ? m_pUnitario : m_pTotal)->SetValue(true);
        // An area index of -1 selects the blank row, and a value past the end selects the last
        // row.
        m_pArea->SetSelection(std::clamp(m_cab.nVariavelArea + 1, 0,
                                         static_cast<int>(m_pArea->GetCount()) - 1));
    }
    HabilitaTipos(!dependente);
}

void CTipoVariaveis::AoTipo(int t) {
    if (m_nAtual < 0)
        return;
    // Choosing the event-date type stores the date the picker shows, since no date-changed event
    // fires for it.
    m_cab.nTipo[m_nAtual] = t;
    if (t == TIPO_DATA_EVENTO)
        GravaCampo(m_cab.szDataEvento[m_nAtual], m_pData->GetValue().Format("%d/%m/%Y"));
    m_pData->Enable(t == TIPO_DATA_EVENTO);
}

void CTipoVariaveis::GuardaEdicoes() {
    if (m_nAtual < 0)
        return;
    long casas = 0;
    // Only a whole number from 0 to 9 is stored. Other text leaves the header's value as it was.
    if (m_pCasas->GetValue().ToLong(&casas) && casas >= 0 && casas <= 9)
        m_cab.nCasasDecimais[m_nAtual] = static_cast<int32_t>(casas);
    if (m_pDescricao->IsModified()) {
        GravaCampo(m_cab.szDescricoes[m_nAtual], m_pDescricao->GetValue());
        m_pDescricao->DiscardEdits();
    }
}

void CTipoVariaveis::DefineDependente(bool bMarcado) {
    if (m_nAtual < 0)
        return;
    if (bMarcado) {
        // Marking takes the unit/total radio and the area choice as they stand. Marking another
        // variable later replaces this one, so at most one is dependent.
        m_cab.nDependente = m_nAtual;
        m_cab.bValorUnitario = m_pUnitario->GetValue() ? 1 : 0;
        m_cab.nVariavelArea = m_pArea->GetSelection() - 1;
    } else {
        m_cab.nDependente = -1;
    }
    HabilitaTipos(!bMarcado);
}

// Pending edits are saved first, so they are kept even when the page refuses to advance.
bool CTipoVariaveis::Avanca() {
    GuardaEdicoes();
    if (m_cab.nDependente == -1) {
        if (auto* w = dynamic_cast<CWizard*>(GetParent()))
            w->Avisos().Mensagem(Texto(345), IconeMensagem::Exclamacao);
        m_pLista->SetFocus();
        return false;
    }
    return true;
}

bool CTipoVariaveis::Volta() {
    // Only the four-page wizard asks and wipes on going back. Elsewhere going back is allowed with
    // nothing changed.
    if (NumeroPaginas() != 4)
        return true;
    auto* w = dynamic_cast<CWizard*>(GetParent());
    // Without the wizard, or without OK, the page stays.
    if (!w || w->Avisos().Pergunta(Texto(288), BotoesPergunta::OkCancelar,
                                   IconeMensagem::Pergunta) != RespostaPergunta::Ok)
        return false;
    // The per-variable definitions: names, descriptions, dates, relations, types, decimals,
    // every grid width, the area variable and the unit flag.
    auto* inicio = reinterpret_cast<char*>(&m_cab) + offsetof(CabecalhoModelo, szNomes);
    // Zeroes every byte from szNomes up to, but not including, reservado5, so this depends on the
    // declaration order in CabecalhoModelo.
    auto* fim = reinterpret_cast<char*>(&m_cab) + offsetof(CabecalhoModelo, reservado5);
    std::memset(inicio, 0, static_cast<std::size_t>(fim - inicio));
    // The count and dependent are set after the wipe; -1 is the no-dependent value that Avanca
    // checks.
    m_cab.nVariaveis = 0;
    m_cab.nDependente = -1;
    return true;
}
