/*
 * Builds and drives the calculation-options dialog over a working header that it edits in place.
 * The constructor seeds EstadoOpcoes from the header through IniciaOpcoes and creates the controls
 * from both. Most check boxes and radio buttons write straight into m_cab.opcoes on each click.
 * The per-variable transformation codes live only in m_estado.escolhas until AoOk passes them,
 * with the remaining check-box values, to ConfirmaOpcoes. Three list boxes are kept in step: names
 * and chosen codes share row indexes, and the code list shows the selected row's code. Because
 * fields are written as they change, the header is altered even when the dialog is closed with
 * Fechar.
 */
#include "libs/calcular/ui/dialogo_opcoes.h"

#include "shell/controles/botao_plano.h"
#include "shell/controles/caixa_grupo.h"
#include "shell/dialogos/enter_padrao.h"

#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

namespace {
wxString U(const char* s) {
    return wxString::FromUTF8(s);
}
wxString U(const std::string& s) {
    return wxString::FromUTF8(s.c_str());
}
} // namespace

// Indexed by transformation code, so ID_BOTOES[c] is the button that sets every variable to code
// c.
const int COpcoesCalculo::ID_BOTOES[NUM_TRANSFORMACOES] = {1005, 1002, 1003, 1004,
                                                           1015, 1020, 1023, 1024};
// Entry i belongs to code i + 2; codes 0 and 1 have no check box.
const int COpcoesCalculo::ID_PERMITIDAS[6] = {1016, 1017, 1018, 1019, 1021, 1022};

COpcoesCalculo::COpcoesCalculo(wxWindow* pai, CabecalhoModelo& trabalho)
    : wxDialog(pai, wxID_ANY, U("Opções de cálculo")), m_cab(trabalho),
      m_estado(IniciaOpcoes(trabalho)) {
    OpcoesCalculo& op = m_cab.opcoes;
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    auto* topo = new wxBoxSizer(wxHORIZONTAL);

    // Methods, transformations allowed.
    auto* esquerda = new wxBoxSizer(wxVERTICAL);
    auto* metodos = new CCaixaGrupo(wxVERTICAL, this, U("Métodos"));
    const char* nomesMetodo[3] = {"&Geral", "&Simplificado", "&Dirigido"};
    // Ids run consecutively from ID_GERAL and method numbers are one-based: button i stands for
    // method i + 1, so a stored nMetodo of 2 checks the second button.
    for (int i = 0; i < 3; ++i) {
        auto* r = new wxRadioButton(metodos->GetStaticBox(), ID_GERAL + i, U(nomesMetodo[i]),
                                    wxDefaultPosition, wxDefaultSize, i == 0 ? wxRB_GROUP : 0);
        r->SetValue(op.nMetodo == i + 1);
        r->Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) { AoMetodo(i + 1); });
        metodos->Add(r, 0, wxALL, 3);
    }
    esquerda->Add(metodos, 0, wxEXPAND | wxBOTTOM, 6);
    auto* transf = new CCaixaGrupo(wxVERTICAL, this, U("Transformações "));
    const char* nomesPermitidas[6] = {"1/x", "ln(x)", "x²", "x½", "1/x ²", "1/x½"};
    for (int i = 0; i < 6; ++i) {
        auto* c = new wxCheckBox(transf->GetStaticBox(), ID_PERMITIDAS[i], U(nomesPermitidas[i]));
        // The flag array is indexed by code, so check box i reads and writes entry i + 2; e.g. the
        // third box, x², is code 4.
        c->SetValue(op.bTransformacaoPermitida[i + 2] != 0);
        c->Bind(wxEVT_CHECKBOX, [this, i](wxCommandEvent& e) {
            m_cab.opcoes.bTransformacaoPermitida[i + 2] = e.IsChecked();
        });
        transf->Add(c, 0, wxALL, 2);
    }
    esquerda->Add(transf, 0, wxEXPAND);
    topo->Add(esquerda, 0, wxALL, 6);

    // Variables, their choices, the eight codes and their buttons.
    auto* listas = new wxBoxSizer(wxHORIZONTAL);
    // These names also fill the Durbin-Watson choice below, so its indexes are the same variable
    // rows.
    wxArrayString nomes;
    for (const auto& n : m_estado.nomes)
        nomes.Add(U(n));
    m_variaveis = new wxListBox(this, ID_VARIAVEIS, wxDefaultPosition, wxSize(150, 200), nomes);
    wxArrayString escolhas;
    // One code per variable row; each code indexes NOMES_TRANSFORMACAO for its caption.
    for (int c : m_estado.escolhas)
        escolhas.Add(U(NOMES_TRANSFORMACAO[c]));
    m_escolhas = new wxListBox(this, ID_ESCOLHAS, wxDefaultPosition, wxSize(70, 200), escolhas);
    wxArrayString codigos;
    // Row c of this list is code c, so a selection index can be stored directly as the code.
    for (const char* n : NOMES_TRANSFORMACAO)
        codigos.Add(U(n));
    m_codigos = new wxListBox(this, ID_TRANSFORMACOES, wxDefaultPosition, wxSize(70, 200), codigos);
    listas->Add(m_variaveis, 1, wxEXPAND | wxRIGHT, 2);
    listas->Add(m_escolhas, 0, wxEXPAND | wxRIGHT, 6);
    listas->Add(m_codigos, 0, wxEXPAND | wxRIGHT, 6);
    auto* botoes = new wxGridSizer(2, 3, 3);
    // The grid has two columns and code 0 goes last, giving the rows 1 2 / 3 4 / 5 6 / 7 0.
    const int ordem[NUM_TRANSFORMACOES] = {1, 2, 3, 4, 5, 6, 7, 0};
    for (int c : ordem) {
        auto* b = new CBotaoPlano(this, ID_BOTOES[c], U(NOMES_TRANSFORMACAO[c]));
        // 50 x 25, or what the caption needs with a larger desktop font.
        wxSize tamanho = b->TamanhoConteudo();
        tamanho.IncTo(wxSize(50, 25));
        b->SetMinSize(tamanho);
        b->SetSize(tamanho);
        b->DeslocaCor(COR_FUNDO_DENTRO, 30, false);
        b->Bind(wxEVT_BUTTON, [this, c](wxCommandEvent&) { AoBotaoCodigo(c); });
        botoes->Add(b, 0, wxEXPAND);
    }
    listas->Add(botoes, 0);
    topo->Add(listas, 1, wxEXPAND | wxALL, 6);
    raiz->Add(topo, 1, wxEXPAND);

    // A click in the names column or the codes column selects the same row in the other and shows
    // that row's code in the third list, through MostraEscolha.
    m_variaveis->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { AoSelecionarLinha(m_variaveis); });
    m_escolhas->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { AoSelecionarLinha(m_escolhas); });
    // Both double-click handlers read the row from the names list, relying on the two columns
    // holding the same selection.
    auto duplo = [this](wxCommandEvent&) { MostraEscolha(m_variaveis->GetSelection()); };
    m_variaveis->Bind(wxEVT_LISTBOX_DCLICK, duplo);
    m_escolhas->Bind(wxEVT_LISTBOX_DCLICK, duplo);
    // Picking a code assigns it to the selected row; nothing else changes.
    m_codigos->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { AoSelecionarCodigo(); });

    // Options, selection and coefficients.
    auto* baixo = new wxBoxSizer(wxHORIZONTAL);
    auto* opcoes = new CCaixaGrupo(wxVERTICAL, this, U("Opções"));
    wxWindow* caixa = opcoes->GetStaticBox();
    m_analisar = new wxCheckBox(caixa, ID_ANALISAR, U("Analisar variáveis"));
    m_analisar->SetValue(op.bAnalisarVariaveis != 0);
    m_reconsiderar = new wxCheckBox(caixa, ID_RECONSIDERAR, U("&Reconsiderar todos os dados"));
    m_reconsiderar->SetValue(op.bReconsiderarDados != 0);
    m_reconsiderar->Enable(m_estado.bReconsiderarHabilitado);
    m_durbin = new wxCheckBox(caixa, ID_DURBIN, U("Durbin Watson"));
    m_durbin->SetValue(op.bDurbinWatson != 0);
    m_variavelDW = new wxChoice(caixa, ID_VARIAVEL_DW, wxDefaultPosition, wxDefaultSize, nomes);
    // A negative stored index means no ordering variable and shows an empty choice; otherwise the
    // index is a row of the same name list.
    m_variavelDW->SetSelection(op.nVariavelDW >= 0 ? op.nVariavelDW : wxNOT_FOUND);
    // The ordering variable can be picked only while Durbin Watson is checked, and the handler
    // below keeps the two in step.
    m_variavelDW->Enable(op.bDurbinWatson != 0);
    m_durbin->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) {
        m_cab.opcoes.bDurbinWatson = e.IsChecked();
        m_variavelDW->Enable(e.IsChecked());
    });
    // Each pointer is cast to wxWindow* because the braced list needs a single element type.
    for (wxWindow* w : {static_cast<wxWindow*>(m_analisar), static_cast<wxWindow*>(m_reconsiderar),
                        static_cast<wxWindow*>(m_durbin), static_cast<wxWindow*>(m_variavelDW)})
        opcoes->Add(w, 0, wxALL | wxEXPAND, 2);
    baixo->Add(opcoes, 1, wxALL, 6);

    auto* selecao = new CCaixaGrupo(wxVERTICAL, this, U("Seleção do modelo"));
    m_regressao = new wxRadioButton(selecao->GetStaticBox(), ID_REGRESSAO, U("Regressão"),
                                    wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_estimativa = new wxRadioButton(selecao->GetStaticBox(), ID_ESTIMATIVA, U("Estimativa"));
    // Neither radio gets a value here: AoMetodo at the end of the constructor checks them from the
    // header after EscolheMetodo has run.
    m_regressao->Bind(wxEVT_RADIOBUTTON,
                      [this](wxCommandEvent&) { m_cab.opcoes.nSelecaoModelo = SELECAO_REGRESSAO; });
    m_estimativa->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_cab.opcoes.nSelecaoModelo = SELECAO_ESTIMATIVA;
    });
    selecao->Add(m_regressao, 0, wxALL, 2);
    selecao->Add(m_estimativa, 0, wxALL, 2);
    baixo->Add(selecao, 0, wxALL, 6);

    auto* coef = new CCaixaGrupo(wxVERTICAL, this, U("Cálculo dos coeficientes"));
    auto* minimos = new wxRadioButton(coef->GetStaticBox(), ID_MINIMOS, U("Mínimos Quadrados"),
                                      wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    auto* verossim =
        new wxRadioButton(coef->GetStaticBox(), ID_VEROSSIMILHANCA, U("Máxima Verossimilhança"));
    minimos->SetValue(op.nCalculoCoeficientes == COEF_MINIMOS_QUADRADOS);
    verossim->SetValue(op.nCalculoCoeficientes == COEF_MAXIMA_VEROSSIMILHANCA);
    minimos->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_cab.opcoes.nCalculoCoeficientes = COEF_MINIMOS_QUADRADOS;
    });
    verossim->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_cab.opcoes.nCalculoCoeficientes = COEF_MAXIMA_VEROSSIMILHANCA;
    });
    coef->Add(minimos, 0, wxALL, 2);
    coef->Add(verossim, 0, wxALL, 2);
    baixo->Add(coef, 0, wxALL, 6);
    raiz->Add(baixo, 0, wxEXPAND);

    auto* fim = new wxBoxSizer(wxHORIZONTAL);
    auto* calcular = CriaBotaoUsual(this, wxID_OK, U("&Calcular"),
                                    wxArtProvider::GetBitmap(wxART_TICK_MARK, wxART_BUTTON));
    // Marked as the default button. Its click goes through AoOk, so the per-variable codes reach
    // ConfirmaOpcoes before the dialog returns wxID_OK.
    calcular->DefinePadrao(true);
    calcular->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AoOk(); });
    auto* fechar = CriaBotaoUsual(this, wxID_CANCEL, U("&Fechar"),
                                  wxArtProvider::GetBitmap(wxART_CROSS_MARK, wxART_BUTTON));
    fechar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    fim->AddStretchSpacer();
    fim->Add(calcular, 0, wxALL, 4);
    fim->Add(fechar, 0, wxALL, 4);
    raiz->Add(fim, 0, wxEXPAND | wxALL, 4);
    SetEscapeId(wxID_CANCEL);
    SetSizerAndFit(raiz);
    EnterPressionaPadrao(this);

    // Runs the method handler once for the stored method, so the selection radios and list
    // selections match it before the dialog shows.
    AoMetodo(op.nMetodo);
    // The dialog opens on the chosen method, as its first control: left to the toolkit the
    // focus fell on the "x" button, and Enter then set every variable to x.
    for (int i = 0; i < 3; ++i)
        if (auto* r = dynamic_cast<wxRadioButton*>(FindWindow(ID_GERAL + i)); r && r->GetValue())
            r->SetFocus();
}

// EscolheMetodo updates header and state for the method, and the radios then mirror the result:
// they are enabled by bSelecaoHabilitada and checked from nSelecaoModelo. For the directed method,
// row 0 of all three lists is selected so a code can be picked at once. This is skipped when there
// are no variables, since row 0 would not exist.
void COpcoesCalculo::AoMetodo(int metodo) {
    EscolheMetodo(m_cab, m_estado, metodo);
    m_regressao->Enable(m_estado.bSelecaoHabilitada);
    m_estimativa->Enable(m_estado.bSelecaoHabilitada);
    m_regressao->SetValue(m_cab.opcoes.nSelecaoModelo == SELECAO_REGRESSAO);
    m_estimativa->SetValue(m_cab.opcoes.nSelecaoModelo == SELECAO_ESTIMATIVA);
    if (metodo == METODO_DIRIGIDO && !m_estado.nomes.empty()) {
        m_codigos->SetSelection(0);
        m_variaveis->SetSelection(0);
        m_escolhas->SetSelection(0);
    }
}

// Sets every variable to the same code and rewrites each caption, then selects that code and moves
// to the first row; with no variables, only the code list changes.
void COpcoesCalculo::AoBotaoCodigo(int codigo) {
    for (std::size_t p = 0; p < m_estado.escolhas.size(); ++p) {
        m_estado.escolhas[p] = codigo;
        m_escolhas->SetString(static_cast<unsigned>(p), U(NOMES_TRANSFORMACAO[codigo]));
    }
    m_codigos->SetSelection(codigo);
    if (!m_estado.escolhas.empty()) {
        m_variaveis->SetSelection(0);
        m_escolhas->SetSelection(0);
    }
}

// Row indexes come from list selections, so they stay inside m_estado.escolhas as long as the
// lists and the state have the same length; wxNOT_FOUND, meaning no selection, is ignored.
void COpcoesCalculo::MostraEscolha(int linha) {
    if (linha == wxNOT_FOUND) return;
    m_variaveis->SetSelection(linha);
    m_escolhas->SetSelection(linha);
    m_codigos->SetSelection(m_estado.escolhas[std::size_t(linha)]);
}

void COpcoesCalculo::AoSelecionarLinha(wxListBox* origem) {
    MostraEscolha(origem->GetSelection());
}

// Writes the picked code into the selected row only, then selects the row again after SetString
// has replaced its caption.
void COpcoesCalculo::AoSelecionarCodigo() {
    const int linha = m_escolhas->GetSelection();
    const int codigo = m_codigos->GetSelection();
    // Nothing happens unless both a row and a code are selected; e.g. clicking a code with no row
    // selected changes nothing.
    if (linha == wxNOT_FOUND || codigo == wxNOT_FOUND) return;
    m_estado.escolhas[std::size_t(linha)] = codigo;
    m_escolhas->SetString(static_cast<unsigned>(linha), U(NOMES_TRANSFORMACAO[codigo]));
    m_escolhas->SetSelection(linha);
}

// Analisar, Reconsiderar and the Durbin-Watson index are read from the controls here, not from the
// header, and passed with the state before the dialog closes with wxID_OK.
void COpcoesCalculo::AoOk() {
    ConfirmaOpcoes(m_cab, m_estado, m_analisar->GetValue(), m_durbin->GetValue(),
                   m_variavelDW->GetSelection(), m_reconsiderar->GetValue());
    EndModal(wxID_OK);
}
