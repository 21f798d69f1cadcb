/*
 * Builds the residuals-per-variable window and its single page. Prepara runs once: it takes the
 * count of enabled variables and the starting selection, then builds the pane, both charts and the
 * six-column grid. Recalcula reads the file through CalculaResiduosVariavel for the variable and
 * mode held in m_s, fills the grid texts and sort figures from one formatter, redraws the charts,
 * lays the controls out and selects the first observation. The spin arrows and the push button
 * change m_s and call Recalcula again, and selecting a row shows that observation in the pane.
 */
#include "results/ui/pagina_residuos_variavel.h"

#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "platform/grade/nucleo/texto_grade.h"
#include "resources/textos.h"
#include "results/ui/residuos_property_grid.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/grade/grid_modelo.h"

#include <wx/spinbutt.h>
#include <wx/tglbtn.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int ID_PAINEL = 1111;
constexpr int ID_SPIN = 1134;
constexpr int ID_CAIXA = 1033;

} // namespace

// The header test handed to the window holds here when no regression is calculated.
wxWindow* AbreJanelaResiduosVariaveis(CQueltoDoc& doc, wxWindow* principal) {
    auto* janela = new CJanelaResultado(
        doc, dynamic_cast<wxMDIParentFrame*>(principal), SlotJanela::ResiduosVariaveis,
        [](const CabecalhoModelo& cab) { return cab.nCalculado == 0; }, false, true);
    janela->AdicionaPagina(new CResiduosVarView(janela->PaiPaginas(), doc), wxString());
    janela->Inicia();
    return janela;
}

CResiduosVarView::CResiduosVarView(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaGradeResiduos(pai, doc, ModoAtualizacao::PreparaUmaVez, 2) {
    m_pPainel = new CResiduosPropertyGrid(this, ID_PAINEL, false);
    m_pSpin = new wxSpinButton(this, ID_SPIN, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_pSpin->SetToolTip(wxString::FromUTF8(Texto(32910)));
    m_pSpin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { MoveVariavel(1); });
    m_pSpin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { MoveVariavel(-1); });
    // Every notification puts the value back to 0, so it never reaches either end of the range set
    // in Prepara and both arrows keep firing.
    m_pSpin->Bind(wxEVT_SPIN, [this](wxSpinEvent&) { m_pSpin->SetValue(0); });
    m_pCaixa = new wxToggleButton(this, ID_CAIXA, "Modelo");
    m_pCaixa->SetToolTip(wxString::FromUTF8(Texto(32885)));
    m_pCaixa->Bind(wxEVT_TOGGLEBUTTON,
                   [this](wxCommandEvent& e) { DefineResiduoModelo(e.IsChecked()); });
    // Bound after the base's handler, so called first; the base's layout is not wanted.
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { Dispoe(); });
}

void CResiduosVarView::Prepara() {
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    // m_k is the count that the initial selection and every later step are taken within.
    m_k = VariaveisHabilitadas(cab);
    m_s = SelecaoInicialResiduos(m_k);
    m_pPainel->Monta(cab, false);
    // Its position plays no part: a wide range keeps both arrows live.
    m_pSpin->SetRange(-1000, 1000);
    m_pSpin->SetValue(0);
    m_pCaixa->SetValue(m_s.bResiduoModelo);
    m_pCaixa->Show(m_s.bCaixaVisivel);
    PreparaGrafico(0);
    PreparaGrafico(1);
    MontaGrade({{COLUNAS_RESIDUOS_VARIAVEL[0]},
                {COLUNAS_RESIDUOS_VARIAVEL[1]},
                {COLUNAS_RESIDUOS_VARIAVEL[2]},
                {COLUNAS_RESIDUOS_VARIAVEL[3]},
                {COLUNAS_RESIDUOS_VARIAVEL[4]},
                {COLUNAS_RESIDUOS_VARIAVEL[5]}},
               1);
}

void CResiduosVarView::Recalcula() {
    // Every computation starts from the file's values, read one record at a time: only the
    // few figures the residuals need are kept of each.
    m_r = CalculaResiduosVariavel(*CabecalhoCompacto(), std::max(Documento().Cabecalho()->nDados, 0),
                                  PercorreArquivo(), m_s.nVariavel, m_s.bResiduoModelo);
    // The row count comes from the result; the same formatter yields the cell texts here and,
    // given no cell array, the sort figures below, so the two stay in step row for row.
    PreencheGradePorLinha(static_cast<int>(m_r.valor.size()), [this](int h, std::string* celulas) {
        FormataLinhaResiduosVariavel(m_r, h, celulas);
    });
    DefineValores([this](int h, double* valores) {
        FormataLinhaResiduosVariavel(m_r, h, nullptr, valores);
    });
    AjustaColunas();
    Grade()->CongelaFixas();
    Redesenha();
    Dispoe();
    // The spin button and the push button sit on the charts' top edge, so they are raised after
    // the layout to stay visible.
    m_pSpin->Raise();
    m_pCaixa->Raise();
    // Row 0 is never an observation (AoSelecionarLinha ignores it), so the first one is selected
    // only when the grid has more than one row.
    if (Grade()->GetNumberRows() > 1) {
        Grade()->SetGridCursor(1, 1);
        Grade()->SelectRow(1);
        AoSelecionarLinha(1);
    }
    // This is set after the automatic selection above, which had switched to signed comparison, so
    // sorting by magnitude holds until the user picks a row.
    Grade()->DefineComparacao(ComparaModulo, ComparaValorModulo);
    Grade()->SetFocus();
}

void CResiduosVarView::Redesenha() {
    if (!m_r.bCalculado) return;
    const auto g = PreencheGraficosResiduosVariavel(m_r);
    for (int i = 0; i < 2; ++i)
        MostraGrafico(i, g[static_cast<std::size_t>(i)]);
}

void CResiduosVarView::MoveVariavel(int delta) {
    const SelecaoResiduosVariavel s = MoveVariavelResiduos(m_s, delta, m_k);
    // At either end of the enabled variables the step returns the same variable, and nothing is
    // recalculated.
    if (s.nVariavel == m_s.nVariavel) return;
    m_s = s;
    m_pCaixa->SetValue(m_s.bResiduoModelo);
    m_pCaixa->Show(m_s.bCaixaVisivel);
    Recalcula();
}

void CResiduosVarView::DefineResiduoModelo(bool b) {
    m_s.bResiduoModelo = b;
    // The button is set here too, so it stays in step when a caller other than its own handler
    // makes the change.
    m_pCaixa->SetValue(b);
    Recalcula();
}

void CResiduosVarView::AoSelecionarLinha(int linha) {
    CGridModelo& g = *Grade();
    if (linha < 1 || linha >= g.GetNumberRows()) return;
    // From the first selection on, heading clicks compare signed values.
    g.DefineComparacao(ComparaNumerico, ComparaValor);
    CQueltoDoc& doc = Documento();
    // Column 0 holds the 1-based observation number, so "12" gives record 11.
    const int d = std::atoi(g.TextoCelula(linha, 0).c_str()) - 1;
    if (doc.DadosCarregados()) {
        m_pPainel->MostraDadoSelecionado(*doc.Cabecalho(), doc.Dados(), d);
        return;
    }
    // The pane shows one observation: read alone, the others stay on disk.
    auto r = std::make_unique<RegistroDado>();
    // When the read fails, the pane keeps what it showed.
    if (LeRegistroDado(doc.Modelo().Caminho(), *doc.Cabecalho(), d, *r))
        m_pPainel->MostraDado(*doc.Cabecalho(), *r, d);
}

void CResiduosVarView::Dispoe() {
    const wxSize t = GetClientSize();
    const int w = t.x, h = t.y;
    if (w <= 0 || h <= 0) return;
    // For a 900 by 600 client area: the grid is 600 wide at x 0 and the pane 299 wide at x 601,
    // both 297 high; the charts start at y 298, are 298 high, and are 450 wide at x 0 and 449 wide
    // at x 451.
    const int g = w * 2 / 3;
    PoeControle(Grade(), 0, 0, std::max(1, g), std::max(1, h / 2 - 3));
    PoeControle(m_pPainel, g + 1, 0, std::max(1, w - g - 1), std::max(1, h / 2 - 3));
    Grafico(0)->SetSize(0, h / 2 - 2, std::max(1, w / 2), std::max(1, h - 2 - h / 2));
    Grafico(1)->SetSize(w / 2 + 1, h / 2 - 2, std::max(1, w - w / 2 - 1),
                        std::max(1, h - 2 - h / 2));
    const wxSize s = m_pSpin->GetBestSize();
    m_pSpin->SetSize(w - s.x, h / 2 - 2, s.x, s.y);
    m_pCaixa->SetPosition(wxPoint(0, h / 2 - 2));
}
