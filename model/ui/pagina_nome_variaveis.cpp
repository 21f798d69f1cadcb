/*
 * Builds the wizard page where the model's variable names are gathered. Names are typed in a text
 * box, or taken by double click or the add button from a list of library definitions filtered by a
 * typology chosen with a spin button. Each name goes into the right-hand list with client data
 * holding either its library index or -1 for a typed name. Nothing reaches the model header until
 * Avanca, which copies each row's name, type, decimals and description into it. Ativa, run on
 * showing, keeps the common list in step with the typology.
 */
#include "model/ui/pagina_nome_variaveis.h"

#include "model/cp1252.h"
#include "model/ui/assistente_modelo.h"
#include "model/ui/pagina_novo_modelo.h"
#include "resources/textos.h"
#include "shell/controles/limite_texto.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cstring>

namespace {
wxString U(const char* s) { return wxString::FromUTF8(s); }
// Adiciona refuses any further name once the model list holds this many.
constexpr int MAXIMO_NOMES = MAX_VARIAVEIS - 1;
} // namespace

CNomeVariaveis::CNomeVariaveis(wxWizard* pai, CabecalhoModelo& cab, const ListaDefinicoes& biblioteca)
    : CPaginaAssistente(pai, cab, U("Variáveis do Modelo"), true), m_biblioteca(biblioteca) {
    auto* colunas = new wxBoxSizer(wxHORIZONTAL);
    auto* esquerda = new wxBoxSizer(wxVERTICAL);
    esquerda->Add(new wxStaticText(this, wxID_ANY, U("Nova variável:")), 0, wxBOTTOM, 3);
    // This style makes Enter fire wxEVT_TEXT_ENTER, which is bound below to Adiciona.
    m_pNome = new wxTextCtrl(this, ID_NOME, wxString(), wxDefaultPosition, wxDefaultSize,
                             wxTE_PROCESS_ENTER);
    LimitaTexto(*m_pNome, 25);
    esquerda->Add(m_pNome, 0, wxEXPAND | wxBOTTOM, MARGEM);
    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    linha->Add(new wxStaticText(this, wxID_ANY, U("Comuns:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_pNomeTipologia = new wxStaticText(this, ID_TIPOLOGIA, wxString());
    m_pNomeTipologia->SetFont(m_pNomeTipologia->GetFont().Bold());
    linha->Add(m_pNomeTipologia, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    m_pGiro = new wxSpinButton(this, ID_GIRO, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // Positions 0 to 6 index CNovoModelo::TIPOLOGIAS. The spin's own value is never read: the up
    // and down handlers step m_nTipologia, and MostraTipologia clamps it and writes it back.
    m_pGiro->SetRange(0, 6);
    linha->Add(m_pGiro, 0);
    esquerda->Add(linha, 0, wxEXPAND | wxBOTTOM, 3);
    m_pComuns = new wxListBox(this, ID_COMUNS, wxDefaultPosition, wxSize(200, 170));
    esquerda->Add(m_pComuns, 1, wxEXPAND);

    auto* meio = new wxBoxSizer(wxVERTICAL);
    meio->AddStretchSpacer();
    meio->Add(new wxButton(this, ID_ADICIONAR, U("A&dicionar >")), 0, wxEXPAND | wxBOTTOM, 6);
    m_pRemover = new wxButton(this, ID_REMOVER, U("< &Remover"));
    meio->Add(m_pRemover, 0, wxEXPAND);
    meio->AddStretchSpacer();

    auto* direita = new wxBoxSizer(wxVERTICAL);
    direita->Add(new wxStaticText(this, wxID_ANY, U("Variáveis do modelo:")), 0, wxBOTTOM, 3);
    m_pModelo = new wxListBox(this, ID_MODELO, wxDefaultPosition, wxSize(200, 220));
    direita->Add(m_pModelo, 1, wxEXPAND | wxBOTTOM, 4);
    m_pContador = new wxStaticText(this, ID_CONTADOR, wxString());
    direita->Add(m_pContador, 0);

    colunas->Add(esquerda, 1, wxEXPAND | wxRIGHT, MARGEM);
    colunas->Add(meio, 0, wxEXPAND | wxRIGHT, MARGEM);
    colunas->Add(direita, 1, wxEXPAND);
    m_pModelo->SetMinSize(wxSize(180, -1));
    m_pComuns->SetMinSize(wxSize(180, -1));
    Corpo()->Add(colunas, 1, wxEXPAND);

    // Nothing is selected in the model list yet, so the button waits for the first selection
    // event.
    m_pRemover->Disable();
    AtualizaContador();

    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Adiciona(); }, ID_ADICIONAR);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Remove(); }, ID_REMOVER);
    m_pNome->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        m_nUltimoFoco = ID_NOME;
        Adiciona();
    });
    m_pComuns->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
        m_nUltimoFoco = ID_COMUNS;
        Adiciona();
    });
    // Clicking Adicionar takes the focus from the text box or the common list. These kill-focus
    // handlers record which one the user came from, so Adiciona takes its name from there. Skip
    // lets wx finish the focus change.
    m_pNome->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        m_nUltimoFoco = ID_NOME;
        e.Skip();
    });
    m_pComuns->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        m_nUltimoFoco = ID_COMUNS;
        e.Skip();
    });
    m_pComuns->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { m_nUltimoFoco = ID_COMUNS; });
    m_pModelo->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { m_pRemover->Enable(); });
    m_pGiro->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { MostraTipologia(m_nTipologia + 1); });
    m_pGiro->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { MostraTipologia(m_nTipologia - 1); });
}

void CNomeVariaveis::Ativa() {
    // The page opens when it is first shown: the typology chosen on the first page by then.
    if (!m_bAberta) {
        m_bAberta = true;
        // The header typology is 1-based (CNovoModelo::Armazena stores selection + 1) while the
        // spin is 0-based, so 3 becomes 2. Only the first activation copies it, so a typology
        // changed with the spin survives later activations.
        m_nTipologia = std::clamp(m_cab.nTipologia - 1, 0, 6);
        m_pGiro->SetValue(m_nTipologia);
    }
    ListaVariaveisComuns();
    // Each activation leaves no dependent variable chosen. CTipoVariaveis::Avanca then refuses to
    // go on until one is marked.
    m_cab.nDependente = -1;
}

void CNomeVariaveis::MostraTipologia(int t) {
    m_nTipologia = std::clamp(t, 0, 6);
    m_pGiro->SetValue(m_nTipologia);
    ListaVariaveisComuns();
}

void CNomeVariaveis::ListaVariaveisComuns() {
    m_pComuns->Clear();
    // Only definitions whose typology equals the shown one plus one are listed. Each row's client
    // data is its index in m_biblioteca (rows for entries 4 and 9 carry 4 and 9), which Avanca
    // reads back.
    for (std::size_t i = 0; i < m_biblioteca.size(); ++i) {
        const DefinicaoVariavel& d = *m_biblioteca[i];
        if (d.nTipologia != m_nTipologia + 1)
            continue;
        const int n = m_pComuns->Append(TextoCampo(d.szNome));
        m_pComuns->SetClientData(static_cast<unsigned>(n), reinterpret_cast<void*>(i));
    }
    // The label's length changes with the typology, so its best size is reset and the page is laid
    // out again.
    m_pNomeTipologia->SetLabel(U(CNovoModelo::TIPOLOGIAS[m_nTipologia]));
    m_pNomeTipologia->InvalidateBestSize();
    Layout();
}

void CNomeVariaveis::Adiciona() {
    // At the cap, a message names the limit and nothing is added.
    if (static_cast<int>(m_pModelo->GetCount()) >= MAXIMO_NOMES) {
        if (auto* w = dynamic_cast<CWizard*>(GetParent()))
            w->Avisos().Mensagem(TextoFormatado(296, std::to_string(MAXIMO_NOMES)),
                                 IconeMensagem::Informacao);
        return;
    }
    // A typed name carries -1 as client data, which Avanca treats as a name outside the library.
    // Empty text adds nothing, and duplicates are accepted as they are.
    if (m_nUltimoFoco == ID_NOME) {
        const wxString nome = m_pNome->GetValue();
        if (nome.empty())
            return;
        const int n = m_pModelo->Append(nome);
        m_pModelo->SetClientData(static_cast<unsigned>(n), reinterpret_cast<void*>(-1));
        m_pNome->Clear();
        m_pNome->SetFocus();
    } else {
        const int s = m_pComuns->GetSelection();
        if (s == wxNOT_FOUND)
            return;
        // A library row passes its text and its library index. The row stays in the common list,
        // so the same definition can be added again.
        const int n = m_pModelo->Append(m_pComuns->GetString(static_cast<unsigned>(s)));
        m_pModelo->SetClientData(static_cast<unsigned>(n),
                                 m_pComuns->GetClientData(static_cast<unsigned>(s)));
    }
    AtualizaContador();
}

void CNomeVariaveis::Remove() {
    const int s = m_pModelo->GetSelection();
    if (s == wxNOT_FOUND)
        return;
    // The selection goes with the deleted row, so Remover stays disabled until the model list
    // reports a new selection.
    m_pModelo->Delete(static_cast<unsigned>(s));
    m_pRemover->Disable();
    AtualizaContador();
}

void CNomeVariaveis::AtualizaContador() {
    m_pContador->SetLabel(wxString::Format(U("Variáveis do modelo: %i"),
                                           static_cast<int>(m_pModelo->GetCount())));
}

bool CNomeVariaveis::Avanca() {
    const int n = static_cast<int>(m_pModelo->GetCount());
    // With fewer than two names, a message is shown and the wizard stays on this page.
    if (n < 2) {
        if (auto* w = dynamic_cast<CWizard*>(GetParent()))
            w->Avisos().Mensagem(Texto(346), IconeMensagem::Informacao);
        return false;
    }
    m_cab.nVariaveis = n;
    for (int i = 0; i < n; ++i) {
        const auto u = static_cast<unsigned>(i);
        // The client data becomes a signed integer again. -1, and any index outside the library,
        // take the typed-name path.
        const auto indice = reinterpret_cast<std::intptr_t>(m_pModelo->GetClientData(u));
        if (indice < 0 || static_cast<std::size_t>(indice) >= m_biblioteca.size()) {
            // Typed name: the text is stored through GravaCampo, the type is proxy, decimals are
            // two and the description is zeroed.
            GravaCampo(m_cab.szNomes[i], m_pModelo->GetString(u));
            m_cab.nTipo[i] = TIPO_PROXY;
            m_cab.nCasasDecimais[i] = 2;
            std::memset(m_cab.szDescricoes[i], 0, sizeof m_cab.szDescricoes[i]);
        } else {
            const DefinicaoVariavel& d = *m_biblioteca[static_cast<std::size_t>(indice)];
            // The copy is fixed-size, with the last byte forced to zero so the field stays
            // terminated even when the source fills it.
            std::memcpy(m_cab.szNomes[i], d.szNome, sizeof m_cab.szNomes[i]);
            m_cab.szNomes[i][sizeof m_cab.szNomes[i] - 1] = '\0';
            std::memcpy(m_cab.szDescricoes[i], d.szDescricao, sizeof m_cab.szDescricoes[i]);
            m_cab.szDescricoes[i][sizeof m_cab.szDescricoes[i] - 1] = '\0';
            // A type outside dichotomous..quantitative becomes proxy, and decimals are clamped to
            // 0..9, so 12 becomes 9.
            m_cab.nTipo[i] = d.nTipo >= TIPO_DICOTOMICA && d.nTipo <= TIPO_QUANTITATIVA ? d.nTipo
                                                                                     : TIPO_PROXY;
            m_cab.nCasasDecimais[i] = std::clamp(d.nCasasDecimais, 0, 9);
        }
        // Every variable starts with a positive relation and enabled, whatever its source.
        m_cab.nRelacao[i] = RELACAO_POSITIVA;
        m_cab.bHabilitada[i] = 1;
    }
    return true;
}
