/*
 * Dialogs for the data library's four operations on a model file, built on a shared base class.
 * The base reads the model header once at construction; each dialog lists variable names from that
 * header and runs its checks against it. It then asks for confirmation and passes a lambda to
 * Reescreve, which rereads the whole file, applies the lambda and rewrites the file. On success,
 * Conclui ends the dialog with wxID_OK. Numeric edits share one scheme: LigaEdicaoNumerica stores
 * the last accepted text on the control, and ConfereEdicaoNumerica checks it when focus leaves and
 * before applying.
 */
#include "libs/dados/ui/dialogos_dados.h"

#include "model/ambiente.h"
#include "model/cp1252.h"
#include "model/numeros.h"
#include "shell/controles/botao_plano.h"
#include "shell/controles/caixa_grupo.h"
#include "shell/controles/limite_texto.h"
#include "shell/dialogos/enter_padrao.h"

#include <cstring>

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/clntdata.h>
#include <wx/spinbutt.h>
#include <wx/stdpaths.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// Margin in pixels used around and between most controls in these layouts.
constexpr int ESPACO = 8;

// Every literal in this file is UTF-8, so it must be converted explicitly before it becomes a
// wxString.
wxString Wx(const char* s) { return wxString::FromUTF8(s); }

wxStaticText* Rotulo(wxWindow* pai, const char* texto, int id = wxID_ANY) {
    return new wxStaticText(pai, id, Wx(texto));
}

} // namespace

CDialogoDados::CDialogoDados(wxWindow* pai, const wxString& titulo, std::filesystem::path arquivo,
                             Notificador& notificador)
    : wxDialog(pai, wxID_ANY, titulo, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_arquivo(std::move(arquivo)), m_cab(std::make_unique<CabecalhoModelo>()),
      m_notificador(notificador) {
    // The header read here serves only to fill the lists and make early checks. The operation
    // itself rereads header and records from the file inside ReescreveModelo.
    m_bCabecalhoLido = LeCabecalhoModelo(m_arquivo, m_cab.get()) == 1;
    // On a failed read the header is zeroed rather than left partly filled, and m_bCabecalhoLido
    // records which case holds.
    if (!m_bCabecalhoLido)
        std::memset(m_cab.get(), 0, sizeof(CabecalhoModelo));
}

bool CDialogoDados::Reescreve(
    const std::function<bool(CabecalhoModelo&, ListaDados&, ListaAvaliandos&)>& op,
    const char* textoRecusa) {
    // Maps each outcome to the dialog's reply. Only Ok returns true, so callers close the dialog
    // only after the file was actually rewritten.
    switch (ReescreveModelo(m_arquivo, op)) {
    case ResultadoReescrita::Ok:
        return true;
    case ResultadoReescrita::FalhaLeitura:
        Diz(TextosDados::FalhaLeitura, IconeMensagem::Pare);
        return false;
    case ResultadoReescrita::FalhaGravacao:
        Diz(TextosDados::FalhaGravacao, IconeMensagem::Pare);
        return false;
    // A refusal is silent when no text is given, as with operations whose lambda always returns
    // true.
    case ResultadoReescrita::Recusada:
        if (textoRecusa)
            Diz(textoRecusa);
        return false;
    }
    // Reached only for a value outside the four enumerators.
    return false;
}

// A modal dialog ends with the code. A modeless one keeps it as its return code and is only
// hidden, not destroyed, so the owner can still read GetReturnCode.
void CDialogoDados::Conclui(int codigo) {
    if (IsModal())
        EndModal(codigo);
    else {
        SetReturnCode(codigo);
        Hide();
    }
}

// Counts as yes only when the answer is Sim; any other answer, including a dismissed question, is
// no.
bool CDialogoDados::Pergunta(const char* texto) {
    return m_notificador.Pergunta(texto, BotoesPergunta::SimNao) == RespostaPergunta::Sim;
}

void CDialogoDados::Diz(const char* texto, IconeMensagem icone) {
    m_notificador.Mensagem(texto, icone);
}

// Names are stored as fixed-size text in the header; LeTextoFixo yields UTF-8 for wxString. The
// caller must keep v below the header's variable count.
wxString CDialogoDados::NomeVariavel(int v) const {
    return wxString::FromUTF8(LeTextoFixo(m_cab->szNomes[v]));
}

// Both kinds of button use wxID_OK and wxID_CANCEL, so each dialog binds its handlers by id
// without knowing which kind was built.
void CDialogoDados::MontaBotoes(wxSizer* raiz, const wxString& ok, const wxString& cancelar,
                                bool bPlanos) {
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    wxWindow *bOk, *bCancelar;
    if (bPlanos) {
        auto* plano = CriaBotaoUsual(this, wxID_OK, ok,
                                     wxArtProvider::GetBitmap(wxART_TICK_MARK, wxART_BUTTON));
        plano->DefinePadrao(true);
        bOk = plano;
        bCancelar = CriaBotaoUsual(this, wxID_CANCEL, cancelar,
                                   wxArtProvider::GetBitmap(wxART_CROSS_MARK, wxART_BUTTON));
    } else {
        auto* botao = new wxButton(this, wxID_OK, ok);
        botao->SetDefault();
        bOk = botao;
        bCancelar = new wxButton(this, wxID_CANCEL, cancelar);
    }
    // Registered as the dialog's default item for both kinds, not only on the native button.
    SetDefaultItem(bOk);
    botoes->AddStretchSpacer();
    botoes->Add(bOk, 0, wxRIGHT, ESPACO);
    botoes->Add(bCancelar);
    raiz->Add(botoes, 0, wxEXPAND | wxALL, ESPACO);
    // Escape presses the cancel button, so it asks what that button asks; flat buttons
    // need the keys taught (Enter, Esc, Alt+letter), native ones have them.
    if (bPlanos) EnterPressionaPadrao(this);
}

// ---- Dialog 130 ----

CExcluirVariaveis::CExcluirVariaveis(wxWindow* pai, std::filesystem::path arquivo, Notificador& n)
    : CDialogoDados(pai, Wx("Excluir variáveis"), std::move(arquivo), n) {
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(Rotulo(this, "Selecione as variáveis a excluir:"), 0, wxALL, ESPACO);
    m_lista = new wxListBox(this, IDC_DADOS_LISTA, wxDefaultPosition, wxSize(280, 220), 0, nullptr,
                            wxLB_EXTENDED);
    // Stops one short of the count, so the dependent variable (kept last) is never offered. A list
    // index therefore equals the model index that ExcluiVariaveisModelo expects.
    for (int v = 0; v < NumeroVariaveis(*m_cab) - 1; ++v)
        m_lista->Append(NomeVariavel(v));
    raiz->Add(m_lista, 1, wxEXPAND | wxLEFT | wxRIGHT, ESPACO);
    MontaBotoes(raiz, Wx("&Excluir"), Wx("&Fechar"), true);
    SetSizerAndFit(raiz);
    Bind(wxEVT_BUTTON, &CExcluirVariaveis::OnExcluir, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CExcluirVariaveis::OnFechar, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &CExcluirVariaveis::OnClose, this);
}

void CExcluirVariaveis::OnExcluir(wxCommandEvent&) {
    wxArrayInt marcadas;
    // wxLB_EXTENDED allows several rows, so all selected indexes are collected, in the list's
    // order.
    m_lista->GetSelections(marcadas);
    std::vector<int> selecionadas(marcadas.begin(), marcadas.end());
    // Checked against the header read at construction, before any question is asked, so a refused
    // selection never reaches the confirmation.
    if (const char* recusa = VerificaExclusaoVariaveis(*m_cab, selecionadas)) {
        Diz(recusa);
        return;
    }
    if (!Pergunta(TextosDados::ConfirmaExcluir))
        return;
    // The lambda captures selecionadas by reference, and ExcluiVariaveisModelo takes its own copy
    // by value. Returning true means this operation is never refused, so no refusal text is
    // passed.
    if (Reescreve([&](CabecalhoModelo& c, ListaDados& d, ListaAvaliandos& a) {
            ExcluiVariaveisModelo(c, d, a, selecionadas);
            return true;
        }))
        Conclui(wxID_OK);
}

void CExcluirVariaveis::OnFechar(wxCommandEvent&) {
    if (Pergunta(TextosDados::DesejaCancelar))
        Conclui(wxID_CANCEL);
}

void CExcluirVariaveis::OnClose(wxCloseEvent& ev) {
    // A close that cannot be vetoed skips the question and ends the dialog directly.
    if (ev.CanVeto() && !Pergunta(TextosDados::DesejaCancelar)) {
        ev.Veto();
        return;
    }
    Conclui(wxID_CANCEL);
}

// ---- Dialog 131 ----

ListaDefinicoes BibliotecaVariaveisDados() {
    ListaDefinicoes lista;
    // Combines the library found in the user's data directory with the one in the program's
    // directory into a single list.
    LeBibliotecaVariaveis(wxStandardPaths::Get().GetUserDataDir().utf8_string(),
                          DiretorioPrograma(), lista);
    return lista;
}

CIncluirVariaveis::CIncluirVariaveis(wxWindow* pai, std::filesystem::path arquivo, Notificador& n,
                                     ListaDefinicoes biblioteca)
    : CDialogoDados(pai, Wx("Incluir variáveis"), std::move(arquivo), n),
      m_biblioteca(std::move(biblioteca)) {
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    auto* corpo = new wxBoxSizer(wxHORIZONTAL);

    auto* esquerda = new wxBoxSizer(wxVERTICAL);
    esquerda->Add(Rotulo(this, "Nome da variável"), 0, wxBOTTOM, 4);
    m_nome = new wxTextCtrl(this, IDC_DADOS_NOME, wxEmptyString, wxDefaultPosition,
                            wxDefaultSize, wxTE_PROCESS_ENTER);
    // Caps the name at 25 characters in the edit.
    LimitaTexto(*m_nome, 25);
    esquerda->Add(m_nome, 0, wxEXPAND | wxBOTTOM, ESPACO);
    auto* linhaTipologia = new wxBoxSizer(wxHORIZONTAL);
    m_rotuloTipologia = new wxStaticText(this, IDC_DADOS_ROTULO_TIPOLOGIA, wxEmptyString);
    auto* spin = new wxSpinButton(this, IDC_DADOS_SPIN, wxDefaultPosition, wxDefaultSize,
                                  wxSP_HORIZONTAL);
    // Seven tipologias, indexes 0 to 6, the same range MostraTipologia clamps to.
    spin->SetRange(0, 6);
    linhaTipologia->Add(m_rotuloTipologia, 1, wxALIGN_CENTER_VERTICAL);
    linhaTipologia->Add(spin, 0);
    esquerda->Add(linhaTipologia, 0, wxEXPAND | wxBOTTOM, 4);
    m_comuns = new wxListBox(this, IDC_DADOS_LISTA2, wxDefaultPosition, wxSize(240, 220), 0,
                             nullptr, wxLB_SINGLE | wxWANTS_CHARS);
    esquerda->Add(m_comuns, 1, wxEXPAND);
    corpo->Add(esquerda, 1, wxEXPAND | wxALL, ESPACO);

    auto* meio = new wxBoxSizer(wxVERTICAL);
    auto* incluir = new wxButton(this, IDC_DADOS_INCLUIR, Wx("&Incluir"));
    auto* remover = new wxButton(this, IDC_DADOS_REMOVER, Wx("&Remover"));
    m_remover = remover;
    meio->AddStretchSpacer();
    meio->Add(incluir, 0, wxEXPAND | wxBOTTOM, ESPACO);
    meio->Add(remover, 0, wxEXPAND);
    meio->AddStretchSpacer();
    corpo->Add(meio, 0, wxEXPAND | wxTOP | wxBOTTOM, ESPACO);

    auto* direita = new wxBoxSizer(wxVERTICAL);
    direita->Add(Rotulo(this, "Variáveis do modelo"), 0, wxBOTTOM, 4);
    m_listaFila = new wxListBox(this, IDC_DADOS_LISTA, wxDefaultPosition, wxSize(240, 220));
    direita->Add(m_listaFila, 1, wxEXPAND | wxBOTTOM, 4);
    auto* linhaContador = new wxBoxSizer(wxHORIZONTAL);
    linhaContador->Add(Rotulo(this, "Total de variáveis a incluir:"), 0, wxRIGHT, 4);
    m_contador = new wxStaticText(this, IDC_DADOS_CONTADOR, "0");
    linhaContador->Add(m_contador);
    direita->Add(linhaContador);
    corpo->Add(direita, 1, wxEXPAND | wxALL, ESPACO);
    raiz->Add(corpo, 1, wxEXPAND);
    MontaBotoes(raiz, Wx("Conclui&r"), Wx("&Cancelar"));
    SetSizerAndFit(raiz);

    m_remover->Disable();
    // The header stores the tipologia from 1, the list from 0. For example, a header value of 3
    // shows index 2, and a zeroed header (0) clamps to index 0.
    MostraTipologia(std::clamp(m_cab->nTipologia - 1, 0, 6));
    spin->SetValue(m_nTipologia);
    // Each spin step reloads the common-variable list for the new tipologia.
    spin->Bind(wxEVT_SPIN, [this, spin](wxSpinEvent&) { MostraTipologia(spin->GetValue()); });
    incluir->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Inclui(); });
    remover->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Remove(); });
    // Enter in the name edit adds the typed name, as if the name edit were the last control
    // focused.
    m_nome->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        m_ultimoFoco = m_nome;
        Inclui();
    });
    // Leaving either source control records it as m_ultimoFoco. Clicking Incluir moves the focus
    // to the button, so Inclui still knows whether the name edit or the library list was meant.
    m_nome->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& ev) {
        m_ultimoFoco = m_nome;
        ev.Skip();
    });
    m_comuns->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& ev) {
        m_ultimoFoco = m_comuns;
        ev.Skip();
    });
    // Entering the library list copies its selected name into the edit. ChangeValue does this
    // without raising a text event.
    m_comuns->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& ev) {
        if (const int i = m_comuns->GetSelection(); i != wxNOT_FOUND)
            m_nome->ChangeValue(m_comuns->GetString(i));
        ev.Skip();
    });
    m_comuns->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) {
        m_ultimoFoco = m_comuns;
        Inclui();
    });
    // The list was created with wxWANTS_CHARS so Enter arrives here and adds the selected entry
    // instead of pressing the default button.
    m_comuns->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& ev) {
        if (ev.GetKeyCode() == WXK_RETURN || ev.GetKeyCode() == WXK_NUMPAD_ENTER) {
            m_ultimoFoco = m_comuns;
            Inclui();
        } else {
            ev.Skip();
        }
    });
    // Remover is enabled once a queued row is selected or the queue list gains focus; Remove still
    // returns when nothing is selected.
    m_listaFila->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { m_remover->Enable(); });
    m_listaFila->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& ev) {
        m_remover->Enable();
        ev.Skip();
    });
    Bind(wxEVT_BUTTON, &CIncluirVariaveis::OnConcluir, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CIncluirVariaveis::OnCancelar, this, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& ev) {
        if (ev.CanVeto() && !Pergunta(TextosDados::DesejaCancelar)) {
            ev.Veto();
            return;
        }
        Conclui(wxID_CANCEL);
    });
    m_nome->SetFocus();
}

void CIncluirVariaveis::MostraTipologia(int indice) {
    // Clamped so an out-of-range index never reads past NOMES_TIPOLOGIA.
    m_nTipologia = std::clamp(indice, 0, 6);
    m_rotuloTipologia->SetLabel(Wx(NOMES_TIPOLOGIA[m_nTipologia]));
    // m_entradas maps each row of m_comuns to an index in m_biblioteca. It is rebuilt along with
    // the list, so the two always match row for row.
    m_entradas = EntradasTipologia(m_biblioteca, m_nTipologia);
    m_comuns->Clear();
    for (int i : m_entradas)
        m_comuns->Append(wxString::FromUTF8(LeTextoFixo(m_biblioteca[i]->szNome)));
    if (!m_entradas.empty())
        m_comuns->SetSelection(0);
}

void CIncluirVariaveis::Inclui() {
    // Variables already in the model plus those queued may not reach MAX_VARIAVEIS. A model of K
    // variables therefore takes at most MAX_VARIAVEIS - K - 1 more through this dialog.
    if (NumeroVariaveis(*m_cab) + Contador() >= MAX_VARIAVEIS) {
        Diz(TextosDados::LimiteEsgotado, IconeMensagem::Informacao);
        return;
    }
    if (m_ultimoFoco == m_nome) {
        const std::string nome = m_nome->GetValue().utf8_string();
        // An empty name is ignored without a message.
        if (nome.empty())
            return;
        // A name that has no Windows-1252 form cannot be stored in the model, so it is refused
        // here.
        if (!Utf8ParaCp1252(nome)) {
            Diz(TextosDados::NomeInvalido);
            return;
        }
        // An index of -1 marks a typed name, which later keeps NovaVariavel's defaults.
        m_fila.push_back({nome, -1});
        m_nome->Clear();
        m_nome->SetFocus();
    } else if (m_ultimoFoco == m_comuns) {
        const int i = m_comuns->GetSelection();
        if (i == wxNOT_FOUND)
            return;
        // The queue stores the library index, not the row, so the entry stays valid after the
        // tipologia (and with it the list) changes.
        const int indice = m_entradas[i];
        m_fila.push_back({LeTextoFixo(m_biblioteca[indice]->szNome), indice});
    } else {
        // Neither source was the last one focused, so nothing is added.
        return;
    }
    m_listaFila->Append(wxString::FromUTF8(m_fila.back().nome));
    AtualizaContador();
}

void CIncluirVariaveis::Remove() {
    const int i = m_listaFila->GetSelection();
    if (i == wxNOT_FOUND)
        return;
    // Queue and list are erased at the same index, which keeps the two aligned row for row.
    m_fila.erase(m_fila.begin() + i);
    m_listaFila->Delete(i);
    AtualizaContador();
}

void CIncluirVariaveis::AtualizaContador() {
    m_contador->SetLabel(wxString::Format("%d", Contador()));
}

void CIncluirVariaveis::OnConcluir(wxCommandEvent&) {
    if (m_fila.empty()) {
        Diz(TextosDados::SelecioneIncluir);
        return;
    }
    std::vector<NovaVariavel> novas;
    for (const auto& item : m_fila) {
        NovaVariavel nova;
        nova.nome = item.nome;
        // Only library entries carry a description, type and decimals. Type is clamped to the
        // TIPO_DICOTOMICA to TIPO_QUANTITATIVA range and decimals to 0 to 9.
        if (item.indiceBiblioteca >= 0) {
            const DefinicaoVariavel& d = *m_biblioteca[item.indiceBiblioteca];
            nova.descricao = LeTextoFixo(d.szDescricao);
            nova.nTipo = std::clamp<int>(d.nTipo, TIPO_DICOTOMICA, TIPO_QUANTITATIVA);
            nova.nCasasDecimais = std::clamp<int>(d.nCasasDecimais, 0, 9);
        }
        novas.push_back(std::move(nova));
    }
    // The file is reread at this point and may hold more variables than the header read at
    // construction. IncluiVariaveisModelo then returns false and the limit message is shown, with
    // the file left unchanged.
    if (Reescreve(
            [&](CabecalhoModelo& c, ListaDados& d, ListaAvaliandos& a) {
                return IncluiVariaveisModelo(c, d, a, novas);
            },
            TextosDados::LimiteEsgotado))
        Conclui(wxID_OK);
}

void CIncluirVariaveis::OnCancelar(wxCommandEvent&) {
    if (Pergunta(TextosDados::DesejaCancelar))
        Conclui(wxID_CANCEL);
}

// ---- Number edits ----

void LigaEdicaoNumerica(wxTextCtrl* edicao, Notificador& notificador) {
    // The last text the edit held as a number: what a refused text gives way to.
    edicao->SetClientObject(new wxStringClientData(edicao->GetValue()));
    // Every time focus leaves the edit its text is checked and reformatted. The notificador is
    // captured by reference, so it must outlive the edit.
    edicao->Bind(wxEVT_KILL_FOCUS, [edicao, &notificador](wxFocusEvent& ev) {
        ConfereEdicaoNumerica(edicao, notificador);
        ev.Skip();
    });
}

bool ConfereEdicaoNumerica(wxTextCtrl* edicao, Notificador& notificador) {
    auto* anterior = dynamic_cast<wxStringClientData*>(edicao->GetClientObject());
    const wxString texto = edicao->GetValue();
    double valor = 0;
    // Text equal to the last accepted text is not checked strictly again, only reread and
    // reformatted.
    if (anterior && texto == anterior->GetData()) {
        valor = LeNumeroEdicao(texto.utf8_string());
    } else if (!LeNumeroDigitado(texto.utf8_string(), valor)) {
        // The old number comes back before the message takes the focus.
        edicao->ChangeValue(anterior ? anterior->GetData() : wxString());
        notificador.Mensagem(TextosDados::NumeroInvalido, IconeMensagem::Pare);
        return false;
    }
    // An accepted value is shown in the library's edit format and becomes the new text to fall
    // back to.
    const wxString novo = wxString::FromUTF8(FormataNumeroEdicao(valor));
    edicao->ChangeValue(novo);
    if (anterior) anterior->SetData(novo);
    return true;
}

// A lenient read: text that does not start with a number gives 0. It is meant for edits already
// checked by ConfereEdicaoNumerica.
double ValorEdicao(const wxTextCtrl* edicao) {
    return LeNumeroEdicao(edicao->GetValue().utf8_string());
}

// ---- Dialog 148 ----

COperarDado::COperarDado(wxWindow* pai, std::filesystem::path arquivo, Notificador& n)
    : CDialogoDados(pai, Wx("Modificar todos os dados da variável selecionada"),
                    std::move(arquivo), n) {
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    auto* corpo = new wxBoxSizer(wxHORIZONTAL);

    auto* esquerda = new wxBoxSizer(wxVERTICAL);
    esquerda->Add(Rotulo(this, "Selecione a variável do modelo"), 0, wxBOTTOM, 4);
    m_lista = new wxListBox(this, IDC_DADOS_LISTA, wxDefaultPosition, wxSize(240, 200));
    // All variables are listed, the dependent included, so the list index is the model index
    // passed as v.
    for (int v = 0; v < NumeroVariaveis(*m_cab); ++v)
        m_lista->Append(NomeVariavel(v));
    if (m_lista->GetCount() > 0)
        m_lista->SetSelection(0);
    esquerda->Add(m_lista, 1, wxEXPAND);
    corpo->Add(esquerda, 1, wxEXPAND | wxALL, ESPACO);

    auto* direita = new wxBoxSizer(wxVERTICAL);
    direita->Add(Rotulo(this, "Operação"), 0, wxBOTTOM, 4);
    m_comparacao = new wxChoice(this, IDC_DADOS_COMPARACAO);
    // Order matches ComparacaoDado (>=, <=, =), so the selection casts directly to the enum.
    for (const char* c : {">=", "<=", " ="})
        m_comparacao->Append(c);
    m_comparacao->SetSelection(0);
    direita->Add(m_comparacao, 0, wxEXPAND | wxBOTTOM, ESPACO);
    direita->Add(Rotulo(this, "Parâmetro de seleção"), 0, wxBOTTOM, 4);
    m_parametro = new wxTextCtrl(this, IDC_DADOS_NOME, Wx("0,00"));
    LimitaTexto(*m_parametro, 18);
    LigaEdicaoNumerica(m_parametro, m_notificador);
    direita->Add(m_parametro, 0, wxEXPAND | wxBOTTOM, ESPACO);

    auto* grupo = new CCaixaGrupo(wxVERTICAL, this, Wx(" Opções"));
    // Radio order matches AcaoDado, so index i is the action, and EscolheAcao indexes m_radios by
    // the action.
    const int ids[3] = {IDC_DADOS_EXCLUIR_DADOS, IDC_DADOS_DESCONSIDERAR, IDC_DADOS_ALTERAR};
    const char* textos[3] = {"Excluir os dados do modelo", "Apenas desconsiderar",
                             "Alterar os valores para:"};
    for (int i = 0; i < 3; ++i) {
        m_radios[i] = new wxRadioButton(grupo->GetStaticBox(), ids[i], Wx(textos[i]),
                                        wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        grupo->Add(m_radios[i], 0, wxALL, 3);
        m_radios[i]->Bind(wxEVT_RADIOBUTTON,
                          [this, i](wxCommandEvent&) { EscolheAcao(static_cast<AcaoDado>(i)); });
    }
    m_novoValor = new wxTextCtrl(grupo->GetStaticBox(), IDC_DADOS_EDICAO2, wxEmptyString);
    LimitaTexto(*m_novoValor, 18);
    LigaEdicaoNumerica(m_novoValor, m_notificador);
    grupo->Add(m_novoValor, 0, wxEXPAND | wxALL, 3);
    direita->Add(grupo, 0, wxEXPAND);
    corpo->Add(direita, 0, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, ESPACO);
    raiz->Add(corpo, 1, wxEXPAND);

    MontaBotoes(raiz, "Aplicar", "Fechar", true);
    // Escape and the Fechar button end the dialog through the standard cancel handling; no handler
    // is bound for wxID_CANCEL here.
    SetEscapeId(wxID_CANCEL); // closing asks nothing
    SetSizerAndFit(raiz);
    // Starts on disregarding, which also leaves the new-value edit disabled.
    EscolheAcao(ACAO_DESCONSIDERAR);
    Bind(wxEVT_BUTTON, &COperarDado::OnAplicar, this, wxID_OK);
    m_lista->SetFocus();
}

void COperarDado::EscolheAcao(AcaoDado acao) {
    m_acao = acao;
    m_radios[acao]->SetValue(true);
    // The new value is used only when changing observations, so the edit is enabled only for
    // ACAO_ALTERAR.
    m_novoValor->Enable(acao == ACAO_ALTERAR);
    if (acao == ACAO_ALTERAR)
        m_novoValor->SetFocus();
}

void COperarDado::OnAplicar(wxCommandEvent&) {
    // A disabled edit is skipped, so an invalid new value does not block excluding or
    // disregarding.
    for (wxTextCtrl* e : {m_parametro, m_novoValor})
        if (e->IsEnabled() && !ConfereEdicaoNumerica(e, m_notificador)) {
            e->SetFocus();
            return;
        }
    if (!Pergunta(TextosDados::ConfirmaOperacao))
        return;
    const int v = m_lista->GetSelection();
    // std::max turns wxNOT_FOUND (-1) into the first comparison rather than casting -1 to the
    // enum.
    const auto comparacao = static_cast<ComparacaoDado>(std::max(0, m_comparacao->GetSelection()));
    const double p = ValorEdicao(m_parametro);
    const double novo = ValorEdicao(m_novoValor);
    const AcaoDado acao = m_acao;
    if (v == wxNOT_FOUND)
        return;
    // The count of matched observations returned by OperaDadosModelo is not used. The lambda
    // always accepts, so only read or write failures keep the dialog open.
    if (Reescreve([&](CabecalhoModelo& c, ListaDados& d, ListaAvaliandos&) {
            OperaDadosModelo(c, d, v, comparacao, p, acao, novo);
            return true;
        }))
        Conclui(wxID_OK);
}

// ---- Dialog 146 ----

COperarVariaveis::COperarVariaveis(wxWindow* pai, std::filesystem::path arquivo, Notificador& n)
    : CDialogoDados(pai, Wx("Operação entre variáveis"), std::move(arquivo), n) {
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    auto* listas = new wxBoxSizer(wxHORIZONTAL);
    auto coluna = [&](wxWindow* rotulo, wxListBox* lista) {
        auto* s = new wxBoxSizer(wxVERTICAL);
        s->Add(rotulo, 0, wxBOTTOM, 4);
        s->Add(lista, 1, wxEXPAND);
        listas->Add(s, 1, wxEXPAND | wxALL, ESPACO);
    };
    m_listaA = new wxListBox(this, IDC_DADOS_LISTA, wxDefaultPosition, wxSize(200, 180));
    m_listaB = new wxListBox(this, IDC_DADOS_LISTA2, wxDefaultPosition, wxSize(200, 180));
    // Both lists hold every variable in model order, so each selection is the model index passed
    // as a or b.
    for (int v = 0; v < NumeroVariaveis(*m_cab); ++v) {
        m_listaA->Append(NomeVariavel(v));
        m_listaB->Append(NomeVariavel(v));
    }
    m_rotuloB = Rotulo(this, "Variável B", IDC_DADOS_ROTULO_B);
    coluna(Rotulo(this, "Variável A"), m_listaA);
    coluna(m_rotuloB, m_listaB);
    raiz->Add(listas, 1, wxEXPAND);

    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    auto* grupo = new CCaixaGrupo(wxHORIZONTAL, this, Wx(" Operação a ser efetuada "));
    m_operacao = new wxListBox(grupo->GetStaticBox(), IDC_DADOS_OPERACAO, wxDefaultPosition,
                               wxSize(70, 110));
    // Order matches OperacaoVariavel, so the selection casts to the enum.
    for (const char* o : {"+", "-", "*", "/", "Log", "^"})
        m_operacao->Append(o);
    m_fonte = new wxListBox(grupo->GetStaticBox(), IDC_DADOS_FONTE, wxDefaultPosition,
                            wxSize(120, 110));
    // Order matches FonteOperando: row 0 is variable B, row 1 is parameter X.
    m_fonte->Append("Variable B");
    m_fonte->Append("Parametro X");
    grupo->Add(m_operacao, 0, wxALL, 4);
    grupo->Add(m_fonte, 0, wxALL, 4);
    linha->Add(grupo, 0, wxALL, ESPACO);

    auto* campos = new wxBoxSizer(wxVERTICAL);
    m_rotuloX = Rotulo(this, "Parametro  X", IDC_DADOS_ROTULO_X);
    m_parametro = new wxTextCtrl(this, IDC_DADOS_NOME, Wx("0,00"));
    LimitaTexto(*m_parametro, 18);
    LigaEdicaoNumerica(m_parametro, m_notificador);
    m_nome = new wxTextCtrl(this, IDC_DADOS_EDICAO2, wxEmptyString);
    LimitaTexto(*m_nome, 25);
    campos->Add(m_rotuloX, 0, wxBOTTOM, 4);
    campos->Add(m_parametro, 0, wxEXPAND | wxBOTTOM, ESPACO);
    campos->Add(Rotulo(this, "Nome para a nova variável"), 0, wxBOTTOM, 4);
    campos->Add(m_nome, 0, wxEXPAND);
    linha->Add(campos, 1, wxEXPAND | wxALL, ESPACO);
    raiz->Add(linha, 0, wxEXPAND);

    MontaBotoes(raiz, "Aplicar", "Fechar");
    SetEscapeId(wxID_CANCEL);
    SetSizerAndFit(raiz);

    if (m_listaA->GetCount() > 0)
        m_listaA->SetSelection(0);
    // B starts on the second variable so that A and B differ by default; with a single variable B
    // stays unselected.
    if (m_listaB->GetCount() > 1)
        m_listaB->SetSelection(1);
    m_operacao->SetSelection(OPER_SOMA);
    m_fonte->SetSelection(FONTE_VARIAVEL_B);
    AtualizaOperandos();
    m_operacao->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { AtualizaOperandos(); });
    m_fonte->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) {
        AtualizaOperandos();
        if (m_fonte->GetSelection() == FONTE_PARAMETRO_X) {
            m_parametro->SelectAll();
            m_parametro->SetFocus();
        }
    });
    Bind(wxEVT_BUTTON, &COperarVariaveis::OnAplicar, this, wxID_OK);
    m_listaA->SetFocus();
}

// Log takes only A, so it disables the source choice and both second operands. Otherwise exactly
// one of B or X is enabled, as the source selects. For example, "^" with Parametro X enables the X
// edit and disables list B.
void COperarVariaveis::AtualizaOperandos() {
    const bool log = m_operacao->GetSelection() == OPER_LOG;
    const bool usaX = m_fonte->GetSelection() == FONTE_PARAMETRO_X;
    m_fonte->Enable(!log);
    m_rotuloB->Enable(!log && !usaX);
    m_listaB->Enable(!log && !usaX);
    m_rotuloX->Enable(!log && usaX);
    m_parametro->Enable(!log && usaX);
}

void COperarVariaveis::OnAplicar(wxCommandEvent&) {
    const std::string nome = m_nome->GetValue().utf8_string();
    // The new variable's name must be non-empty and have a Windows-1252 form.
    if (nome.empty() || !Utf8ParaCp1252(nome)) {
        Diz(TextosDados::NomeInvalido);
        m_nome->SetFocus();
        return;
    }
    // X is checked only when it is the operand in use.
    if (m_parametro->IsEnabled() && !ConfereEdicaoNumerica(m_parametro, m_notificador)) {
        m_parametro->SetFocus();
        return;
    }
    if (!Pergunta(TextosDados::ConfirmaOperacao))
        return;
    const int a = m_listaA->GetSelection(), b = m_listaB->GetSelection();
    const auto op = static_cast<OperacaoVariavel>(std::max(0, m_operacao->GetSelection()));
    const auto fonte = static_cast<FonteOperando>(std::max(0, m_fonte->GetSelection()));
    const double x = ValorEdicao(m_parametro);
    // Unlike the other dialogs, this one closes even when the operation is refused or the file
    // fails: with wxID_OK on success and wxID_CANCEL otherwise, after any message.
    if (Reescreve(
            [&](CabecalhoModelo& c, ListaDados& d, ListaAvaliandos& av) {
                return OperaVariaveisModelo(c, d, av, a, b, op, fonte, x, nome);
            },
            TextosDados::OperacaoIlegal))
        Conclui(wxID_OK);
    else
        Conclui(wxID_CANCEL);
}
