/*
 * Builds and runs the dialog that lists a calculated model's candidate equations and shows, for
 * the selected one, six figures, its variables and the values it gives each property to appraise.
 * The constructor lays out the controls, fills the combo through PreencheEquacoes and shows the
 * header's chosen equation. After that, the combo, the order button and the linearise button
 * refill or reshow the dialog through Preenche and MostraEquacao. While the dialog is open, the
 * header's nEquacaoEscolhida is written directly by Aplicar and Linearizar. EndModal puts the
 * opening value back on any other close unless a linearisation was confirmed. EscolheEquacaoModelo
 * wraps the dialog and saves and updates the document only when Alterada reports a change.
 */
#include "results/ui/escolha_equacao.h"

#include "model/tabelas_estatisticas.h"
#include "model/ui/quelto_doc.h"
#include "results/formato.h"
#include "results/ui/resultados_linear.h"
#include "results/variaveis.h"
#include "shell/controles/botao_plano.h"
#include "shell/controles/colunas_lista.h"
#include "shell/data/notificador_janela.h"
#include "shell/dialogos/enter_padrao.h"
#include "shell/dialogos/imagens.h"
#include "shell/dialogos/texto_wx.h"
#include "shell/nucleo/comandos_modelo.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

// These labels are in the same order as kIdsEdicoes and m_edicoes. The layout loop takes three per
// sizer row, so indices 0–2 form the first row of labels and edits and 3–5 the second.
constexpr const char* kRotulosEdicoes[] = {"Determinação",  "F. Calculado", "Durbin Watson",
                                           "Desvio Padrão", "Outliers (%)", "Dist. Resíduos"};
// These ids are indexed in step with kRotulosEdicoes and with the textos array in MostraEquacao,
// so the three lists must keep one order.
constexpr int kIdsEdicoes[] = {
    COpcoesEquacoes::ID_DETERMINACAO,  COpcoesEquacoes::ID_FISHER,
    COpcoesEquacoes::ID_DURBIN_WATSON, COpcoesEquacoes::ID_DESVIO_PADRAO,
    COpcoesEquacoes::ID_OUTLIERS,      COpcoesEquacoes::ID_DIST_RESIDUOS};

// A figure's lines as a multi-line edit shows them.
wxString TextoEdicao(const std::string& texto) {
    wxString t = TextoWx(texto);
    // Each CRLF pair is collapsed to LF so a two-line figure shows as two lines in the edit.
    t.Replace("\r\n", "\n");
    return t;
}

// Gives the number of property rows listed: nAvaliandos is clamped to 0..MAX_AVALIANDOS, then to
// the records loaded. A header saying 12 with 10 records loaded gives 10.
int NumeroAvaliandos(CQueltoDoc& doc) {
    const int n = std::clamp(doc.Cabecalho()->nAvaliandos, 0, MAX_AVALIANDOS);
    return std::min(n, static_cast<int>(doc.Avaliandos().size()));
}

} // namespace

COpcoesEquacoes::COpcoesEquacoes(CQueltoDoc& doc, wxWindow* pai)
    : wxDialog(pai, 219, TextoWx("Opções - Equações de regressão")), m_doc(doc) {
    // Records are loaded first because NumeroAvaliandos and MostraEquacao read Avaliandos() and
    // Dados().
    if (!doc.DadosCarregados()) doc.CarregaDados();
    CabecalhoModelo& cab = *doc.Cabecalho();
    // Kept so Alterada can compare against it and EndModal can restore it.
    m_nEscolhidaAbertura = cab.nEquacaoEscolhida;
    const auto idx = IndicesHabilitadas(cab);
    // This t value feeds every ValoresAvaliandos call and is not recomputed, even after a
    // linearisation.
    m_dT = LeValorTStudent(4, cab.nDadosHabilitados, static_cast<int>(idx.size()));

    m_pEquacoes = new wxChoice(this, ID_EQUACOES, wxDefaultPosition, wxSize(330, -1));
    m_pOrdem = new wxButton(this, ID_ORDEM, ">>", wxDefaultPosition, wxSize(44, -1));
    auto* figuras = new wxFlexGridSizer(3, 2, 10);
    for (std::size_t i = 0; i < m_edicoes.size(); ++i) {
        auto* e = new wxTextCtrl(this, kIdsEdicoes[i], wxEmptyString, wxDefaultPosition,
                                 wxSize(FromDIP(190), 2 * GetCharHeight() + 14),
                                 wxTE_MULTILINE | wxTE_READONLY | wxTE_NO_VSCROLL);
        e->SetBackgroundColour(*wxWHITE);
        e->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
        m_edicoes[i] = e;
    }
    // Each sizer row gets three labels followed by their three edits, so each label sits above its
    // own edit.
    for (int linha = 0; linha < 2; ++linha) {
        for (int c = 0; c < 3; ++c)
            figuras->Add(new wxStaticText(this, wxID_ANY, TextoWx(kRotulosEdicoes[linha * 3 + c])));
        for (int c = 0; c < 3; ++c)
            figuras->Add(m_edicoes[linha * 3 + c], 1, wxEXPAND | wxBOTTOM, 6);
    }
    figuras->AddGrowableCol(0);
    figuras->AddGrowableCol(1);
    figuras->AddGrowableCol(2);

    m_pVariaveis = new wxListCtrl(this, ID_VARIAVEIS, wxDefaultPosition, wxSize(-1, 150),
                                  wxLC_REPORT | wxLC_SINGLE_SEL);
    CriaColunasVariaveis(m_pVariaveis, 58);
    // There is one row per enabled variable. Only the name column is filled here;
    // PreencheListaVariaveis fills the rest in MostraEquacao.
    for (std::size_t j = 0; j < idx.size(); ++j)
        m_pVariaveis->InsertItem(static_cast<long>(j), TextoWx(NomeVariavel(cab, idx[j])));

    m_pAvaliandos = new wxListCtrl(this, ID_AVALIANDOS, wxDefaultPosition, wxSize(-1, 120),
                                   wxLC_REPORT | wxLC_SINGLE_SEL);
    ColunaLista colunas[] = {
        {"Imovel", wxLIST_FORMAT_LEFT, 40}, {"Valor", wxLIST_FORMAT_RIGHT, 80},
        {"Max.", wxLIST_FORMAT_RIGHT, 80},  {"Min.", wxLIST_FORMAT_RIGHT, 80},
        {"%Amp.", wxLIST_FORMAT_RIGHT, 60}, {"%Max.", wxLIST_FORMAT_RIGHT, 60},
        {"%Min.", wxLIST_FORMAT_RIGHT, 60}};
    for (ColunaLista& c : colunas)
        c.largura = FromDIP(c.largura);
    AcrescentaColunas(m_pAvaliandos, colunas);
    AlargaColunasAosTitulos(m_pAvaliandos);
    // Each row is numbered from 1. Its value columns 1..6 are filled by MostraEquacao.
    for (int i = 0; i < NumeroAvaliandos(doc); ++i)
        m_pAvaliandos->InsertItem(i, wxString::Format("%i", i + 1));

    auto* linearizar = CriaBotaoUsual(this, ID_LINEARIZAR, TextoWx("&Linearizar"),
                                      IconeFigura(Figura::Linearizar, 16));
    auto* aplicar =
        CriaBotaoUsual(this, wxID_OK, TextoWx("&Aplicar"), IconeFigura(Figura::Confirmar, 16));
    auto* cancelar =
        CriaBotaoUsual(this, wxID_CANCEL, TextoWx("&Cancelar"), IconeFigura(Figura::Cancelar, 16));
    // Aplicar is the default button, and with EnterPressionaPadrao below, Enter runs OnAplicar.
    aplicar->DefinePadrao(true);

    auto* escolha = new wxBoxSizer(wxHORIZONTAL);
    escolha->Add(m_pEquacoes, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    escolha->Add(m_pOrdem, 0, wxALIGN_CENTER_VERTICAL);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->Add(linearizar);
    botoes->AddStretchSpacer();
    botoes->Add(aplicar, 0, wxRIGHT, 8);
    botoes->Add(cancelar);
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(new wxStaticText(this, 1027, TextoWx("Coeficientes da Regressão / Estimativa")), 0,
              wxLEFT | wxRIGHT | wxTOP, 12);
    raiz->Add(escolha, 0, wxEXPAND | wxALL, 12);
    raiz->Add(figuras, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    raiz->Add(m_pVariaveis, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    raiz->Add(m_pAvaliandos, 1, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 12);
    raiz->Add(botoes, 0, wxEXPAND | wxALL, 12);
    SetSizerAndFit(raiz);
    // The minimum is the fitted height and a width of at least 520 DIP, and the dialog opens at
    // that minimum.
    SetMinSize(wxSize(std::max(GetSize().x, FromDIP(520)), GetSize().y));
    SetSize(GetMinSize());

    // The combo is filled and the equation shown before the variables' columns are widened, so the
    // widths account for the names and figures.
    const int e = EquacaoEscolhida(cab);
    PreencheEquacoes(e);
    MostraEquacao(e);
    AlargaColunasAosTitulos(m_pVariaveis); // and to the names and figures just shown
    // The flag only sets the button label here. The combo was filled by ::PreencheEquacoes, and
    // OrdenaEquacoes is used only after a click on the button.
    m_bOrdemBruta = cab.opcoes.nSelecaoModelo != 0;
    m_pOrdem->SetLabel(m_bOrdemBruta ? "<<" : ">>");

    m_pEquacoes->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { MostraEquacao(EquacaoMostrada()); });
    m_pOrdem->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOrdem(); });
    linearizar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLinearizar(); });
    aplicar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAplicar(); });
    // Cancel, and Escape through SetEscapeId, go through the overridden EndModal, which restores
    // the opening choice.
    cancelar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_CANCEL); });
    EnterPressionaPadrao(this);
    SetEscapeId(wxID_CANCEL);
    m_pEquacoes->SetFocus();
    CentreOnParent();
}

// A copy of the list is kept so EquacaoMostrada can map a combo row to its equation. An
// out-of-range linha leaves no selection, and EquacaoMostrada then returns -1.
void COpcoesEquacoes::Preenche(const ListaEquacoes& lista, int linha) {
    m_equacoes = lista;
    m_pEquacoes->Clear();
    for (const auto& t : m_equacoes.textos)
        m_pEquacoes->Append(TextoWx(t));
    if (linha >= 0 && linha < static_cast<int>(m_pEquacoes->GetCount()))
        m_pEquacoes->SetSelection(linha);
}

void COpcoesEquacoes::PreencheEquacoes(int linha) {
    Preenche(::PreencheEquacoes(*m_doc.Cabecalho()), linha);
}

// Returns -1 when nothing is selected or the row is beyond m_equacoes.itens.
int COpcoesEquacoes::EquacaoMostrada() const {
    const int linha = m_pEquacoes->GetSelection();
    if (linha < 0 || linha >= static_cast<int>(m_equacoes.itens.size())) return -1;
    return m_equacoes.itens[static_cast<std::size_t>(linha)].nEquacao;
}

void COpcoesEquacoes::MostraEquacao(int e) {
    // A -1 from EquacaoMostrada leaves the previous figures on screen.
    if (e < 0) return;
    const CabecalhoModelo& cab = *m_doc.Cabecalho();
    const FigurasEquacao f = ::MostraEquacao(cab, e);
    const std::string* textos[] = {&f.determinacao, &f.fisher,   &f.durbinWatson,
                                   &f.desvioPadrao, &f.outliers, &f.distribuicao};
    for (std::size_t i = 0; i < m_edicoes.size(); ++i)
        m_edicoes[i]->ChangeValue(TextoEdicao(*textos[i]));
    PreencheListaVariaveis(m_pVariaveis, f);

    // Each listed row takes valores[i][1..6] into columns 1..6, while column 0 keeps its number.
    // Rows beyond valores.size() are blanked rather than left showing another equation's values.
    const auto valores = ValoresAvaliandos(cab, m_doc.Dados(), m_doc.Avaliandos(), e, m_dT);
    for (int i = 0; i < m_pAvaliandos->GetItemCount(); ++i)
        for (int c = 1; c < 7; ++c)
            m_pAvaliandos->SetItem(i, c,
                                   i < static_cast<int>(valores.size())
                                       ? TextoWx(valores[static_cast<std::size_t>(i)][c])
                                       : wxString());
    AlargaColunasAosTitulos(m_pAvaliandos);
}

bool COpcoesEquacoes::Alterada() const {
    return m_bLinearizada || m_doc.Cabecalho()->nEquacaoEscolhida != m_nEscolhidaAbertura;
}

// OnLinearizar wrote its index into the header before running CResultadosLinear. Once that
// returned OK, the index stays even on Cancel.
void COpcoesEquacoes::EndModal(int retorno) {
    if (retorno != wxID_OK && !m_bLinearizada)
        m_doc.Cabecalho()->nEquacaoEscolhida = m_nEscolhidaAbertura;
    wxDialog::EndModal(retorno);
}

// Toggles the order and refills the combo with row 0 selected. The equation shown before the click
// is therefore not kept.
void COpcoesEquacoes::OnOrdem() {
    m_bOrdemBruta = !m_bOrdemBruta;
    m_pOrdem->SetLabel(m_bOrdemBruta ? "<<" : ">>");
    Preenche(OrdenaEquacoes(*m_doc.Cabecalho(), m_bOrdemBruta), 0);
    MostraEquacao(EquacaoMostrada());
    m_pEquacoes->SetFocus();
}

// With no selection the header is left as it is, but the dialog still closes with OK.
void COpcoesEquacoes::OnAplicar() {
    const int e = EquacaoMostrada();
    if (e >= 0) m_doc.Cabecalho()->nEquacaoEscolhida = e;
    EndModal(wxID_OK);
}

void COpcoesEquacoes::OnLinearizar() {
    const int e = EquacaoMostrada();
    if (e < 0) return;
    // The index is written before CResultadosLinear opens. If that dialog is not confirmed, the
    // index stays written until EndModal restores it on a non-OK close.
    m_doc.Cabecalho()->nEquacaoEscolhida = e;
    CResultadosLinear linear(m_doc, this);
    if (linear.ShowModal() == wxID_OK) {
        m_bLinearizada = true;
        PreencheEquacoes(e);
        MostraEquacao(e);
    }
    m_pEquacoes->SetFocus();
}

// A document without a header, or a protected model, returns false without opening the dialog.
bool EscolheEquacaoModelo(CQueltoDoc& doc, wxWindow* pai) {
    CabecalhoModelo* cab = doc.Cabecalho();
    if (!cab) return false;
    if (const auto msg = GuardaProtecao(*cab)) {
        NotificadorJanela(pai).Mensagem(*msg, IconeMensagem::Exclamacao, {});
        return false;
    }
    COpcoesEquacoes dlg(doc, pai);
    dlg.ShowModal();
    if (!dlg.Alterada()) return false;
    // The document is saved and every view updated only when the index changed or a linearisation
    // was confirmed.
    doc.Modify(true);
    doc.Save();
    doc.Atualiza(DICA_RECALCULO);
    return true;
}
