/*
 * Implements the correlations window's single page. It holds two grids in bottom tabs, one for
 * isolated correlations and one for correlations with influence, and two bar charts for one
 * variable at a time, chosen with a spin button. Its printout has one page per variable. The
 * variable count is taken from the header when the page is built, and it sizes the grids, the spin
 * range and the page count. Recalcula reads both matrices from the saved model into fixed-size
 * arrays, and the grids and charts are filled from them. PreencheGraficos copies each isolated
 * bar's colour to the matching influence bar and grid row number.
 */
#include "results/ui/pagina_correlacoes.h"

#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "results/ui/grafico_resultado.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/data/notificador_janela.h"
#include "shell/grade/grid_modelo.h"
#include "shell/nucleo/comandos_modelo.h"

#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>

#include <algorithm>

namespace {

constexpr int ID_ABAS = 1077;
constexpr int ID_ISOLADAS = 1110;
constexpr int ID_PARCIAIS = 1111;
constexpr int ID_GIRO = 1134;
constexpr int ID_GRAFICO_ISOLADAS = 1144;
constexpr int ID_GRAFICO_PARCIAIS = 1145;
constexpr int MARGEM = 4;
constexpr const char* TITULO = "Correlações Isoladas e com Influência";

// Each grid starts as a read-only 1 by 3 text table; Prepara sizes it once the variable count is
// known.
CGridModelo* NovaGrade(wxWindow* pai, int id, CQueltoDoc& doc) {
    auto* g =
        new CGridModelo(pai, id, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS | wxBORDER_NONE);
    g->m_pDocumento = &doc;
    g->EnableEditing(false);
    g->DefineTabela(new CTabelaGradeTexto(1, 3), 1, 3);
    g->DefineCabecalhoQuebrado(true);
    return g;
}

} // namespace

CCorrelacoesView::CCorrelacoesView(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaResultado(pai, doc, ModoAtualizacao::PreparaUmaVez),
      m_dCorrelacoesIsoladas(TAMANHO_CORRELACOES, 0.0),
      m_dCorrelacoesParciais(TAMANHO_CORRELACOES, 0.0) {
    // The screen resolution is read once, to turn the column widths given in millimetres into
    // pixels in Prepara.
    m_ppi = wxClientDC(this).GetPPI();
    m_pAbas = new wxNotebook(this, ID_ABAS, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
    m_nVariaveis = VariaveisHabilitadas(*doc.Cabecalho());
    m_pIsoladas = NovaGrade(m_pAbas, ID_ISOLADAS, doc);
    m_pParciais = NovaGrade(m_pAbas, ID_PARCIAIS, doc);
    m_pAbas->AddPage(m_pIsoladas, "Isoladas", true);
    m_pAbas->AddPage(m_pParciais, wxString::FromUTF8("Influência"));
    m_pGraficoIsoladas = new CTChart(this, ID_GRAFICO_ISOLADAS);
    m_pGraficoParciais = new CTChart(this, ID_GRAFICO_PARCIAIS);
    m_pGiro = new wxSpinButton(this, ID_GIRO, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_pGiro->SetToolTip(wxString::FromUTF8("Variável a exibir"));

    // The event is skipped after laying out, so any other size handler also runs.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Dispoe();
        e.Skip();
    });
    m_pGiro->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { MudaVariavel(1); });
    m_pGiro->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { MudaVariavel(-1); });
}

const std::vector<int>& CCorrelacoesView::Repassados() const {
    static const std::vector<int> ids = {
        cmd::CALCULAR,        cmd::EQUACAO,           cmd::OUTLIERS,
        cmd::PROJETAR,        cmd::RESIDUOS,          cmd::RESULTADOS,
        cmd::EDITAR_DADOS,    cmd::OPERAR_DADOS,      cmd::RECONSIDERAR_DADOS,
        cmd::ALTERAR_NOME,    cmd::EXCLUIR_VARIAVEL,  cmd::INCLUIR_VARIAVEL,
        cmd::OPERAR_VARIAVEL, cmd::TERMO_DEPENDENTE,  cmd::HABILITAR_VARIAVEIS,
        cmd::ADERENCIA,       cmd::GRAFICO_VARIAVEIS, cmd::EXIBIR_VARIAVEIS,
        cmd::PROPRIEDADES};
    return ids;
}

wxString CCorrelacoesView::TituloImpressao() const {
    return Documento().GetUserReadableName() + " - " + wxString::FromUTF8("Correlações");
}

// The grids in the upper half, the charts side by side below, the spin at the top right
// of the charts' area.
void CCorrelacoesView::Dispoe() {
    const wxSize t = GetClientSize();
    // For 800 by 600, the tabs take 800 by 300. Each chart is 392 by 292 inside 4-pixel margins,
    // the left one at x 4 and the right one at x 404, both at y 304.
    const int meiaAltura = t.y / 2, meiaLargura = t.x / 2;
    PoeControle(m_pAbas, 0, 0, t.x, meiaAltura);
    m_pGraficoIsoladas->SetSize(MARGEM, meiaAltura + MARGEM, meiaLargura - 2 * MARGEM,
                                t.y - meiaAltura - 2 * MARGEM);
    m_pGraficoParciais->SetSize(meiaLargura + MARGEM, meiaAltura + MARGEM,
                                t.x - meiaLargura - 2 * MARGEM, t.y - meiaAltura - 2 * MARGEM);
    const wxSize g = m_pGiro->GetBestSize();
    m_pGiro->SetSize(t.x - MARGEM - g.x, meiaAltura + MARGEM, g.x, g.y);
    // Raised so the spin stays above the right chart it overlaps.
    m_pGiro->Raise();
}

void CCorrelacoesView::Prepara() {
    // The spin value is the chart's variable index plus one, so the range runs from 1 to the
    // variable count, or 1 to 1 with none.
    m_pGiro->SetRange(1, std::max(1, m_nVariaveis));
    const int mm[3] = {7, 10, 30};
    for (CGridModelo* g : {m_pIsoladas, m_pParciais}) {
        auto* t = static_cast<CTabelaGradeTexto*>(g->Tabela());
        // One header row plus a row per variable, and three leading columns (number, Forma,
        // Variável) plus a column per variable: 4 variables give 5 rows by 7 columns.
        t->DefineTamanho(m_nVariaveis + 1, m_nVariaveis + 3);
        g->SincronizaTamanho();
        g->SetGridLineColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVEBORDER));
        g->DefineTextoCelula(0, 1, "Forma");
        g->DefineTextoCelula(0, 2, "Variável");
        for (int c = 0; c < 3; ++c)
            g->SetColSize(c, static_cast<int>(mm[c] * m_ppi.x / 25.4));
        for (int i = 1; i <= m_nVariaveis; ++i)
            g->DefineTextoCelula(i, 0, std::to_string(i));
        g->DefineModificada(false);
        g->CongelaFixas();
    }
    struct {
        CTChart* grafico;
        int tipo;
        int estiloBarra;
    } graficos[2] = {{m_pGraficoIsoladas, GRAF_CORRELACOES_ISOLADAS, 0},
                     {m_pGraficoParciais, GRAF_CORRELACOES_INFLUENCIA, 3}};
    // Each chart gets one bar series coloured per point; only the influence chart sets a bar
    // style.
    for (auto& g : graficos) {
        g.grafico->DefineRepintura(false);
        g.grafico->RemoveTodasSeries();
        g.grafico->AdicionaSerie(SERIE_BARRAS);
        g.grafico->Serie(0).DefineCorPorPonto(true);
        if (g.estiloBarra) g.grafico->Serie(0).DefineEstiloBarra(g.estiloBarra);
        AplicaEstiloGrafico(*g.grafico, g.tipo);
        g.grafico->DefineRepintura(true);
    }
    Dispoe();
    for (CGridModelo* g : {m_pIsoladas, m_pParciais})
        if (m_nVariaveis >= 1) g->SetGridCursor(1, 3 < g->GetNumberCols() ? 3 : 0);
}

// Our provider reads the saved model; when it cannot, grids and charts keep what they showed.
void CCorrelacoesView::Recalcula() {
    CQueltoDoc& doc = Documento();
    if (!CalculaCorrelacoes(doc.Modelo().Caminho(), m_dCorrelacoesIsoladas.data(),
                            m_dCorrelacoesParciais.data())) {
        const char* msg = "Não foi possível executar esta rotina !";
        if (Notificador* n = CQueltoDoc::Servicos().notificador)
            n->Mensagem(msg, IconeMensagem::Exclamacao, {});
        else
            NotificadorJanela(this).Mensagem(msg, IconeMensagem::Exclamacao, {});
        return;
    }
    PreencheGrade(*m_pIsoladas, m_dCorrelacoesIsoladas.data());
    PreencheGrade(*m_pParciais, m_dCorrelacoesParciais.data());
    // The chosen variable is kept across updates but held within 0 to the count less one, and is 0
    // when there are none.
    m_nVariavelGrafico = std::clamp(m_nVariavelGrafico, 0, std::max(0, m_nVariaveis - 1));
    m_pGiro->SetValue(m_nVariavelGrafico + 1);
    PreencheGraficos();
}

void CCorrelacoesView::PreencheGrade(CGridModelo& grade, const double* matriz) {
    const auto linhas = LinhasCorrelacoes(*Documento().Cabecalho(), matriz);
    // Rows beyond the grid's variable count are dropped, as are cells beyond its columns.
    const int n = std::min<int>(m_nVariaveis, static_cast<int>(linhas.size()));
    for (int i = 1; i <= n; ++i) {
        const auto& l = linhas[static_cast<std::size_t>(i - 1)];
        // Each row's variable name also heads a column: variable i labels column i + 2, so the
        // first variable heads column 3.
        grade.DefineTextoCelula(0, i + 2, l[2]);
        for (int c = 1; c < static_cast<int>(l.size()) && c < grade.GetNumberCols(); ++c)
            grade.DefineTextoCelula(i, c, l[static_cast<std::size_t>(c)]);
        // Only the correlation columns are right-aligned; the number, form and name keep their
        // format.
        for (int c = 3; c < grade.GetNumberCols(); ++c) {
            FormatoGrade f = grade.FormatoCelula(i, c);
            f.alinhamento = AlinhamentoGrade::Direita;
            grade.DefineFormatoCelula(i, c, f);
        }
    }
    grade.AlargaAosTextos();
    grade.DefineModificada(false);
    grade.ForceRefresh();
}

// The partial chart's bars and the grids' row numbers take the colour each bar of the
// isolated chart was given.
void CCorrelacoesView::PreencheGraficos() {
    // Before Prepara has built the series, there is nothing to fill.
    if (m_pGraficoIsoladas->NumeroSeries() == 0 || m_pGraficoParciais->NumeroSeries() == 0) return;
    const auto g = GraficosCorrelacoes(*Documento().Cabecalho(), m_dCorrelacoesIsoladas.data(),
                                       m_dCorrelacoesParciais.data(), m_nVariavelGrafico);
    PreencheGrafico(*m_pGraficoIsoladas, g[0], GRAF_CORRELACOES_ISOLADAS);
    PreencheGrafico(*m_pGraficoParciais, g[1], GRAF_CORRELACOES_INFLUENCIA);
    SerieGrafico& isoladas = m_pGraficoIsoladas->Serie(0);
    SerieGrafico& parciais = m_pGraficoParciais->Serie(0);
    // Bar i pairs with grid row i + 1, below the header row, in both grids.
    for (int i = 0; i < isoladas.NumeroPontos() && i < parciais.NumeroPontos(); ++i) {
        const CorGrafico cor = isoladas.CorDoPonto(i);
        parciais.Pontos()[static_cast<std::size_t>(i)].cor = cor;
        for (CGridModelo* grade : {m_pIsoladas, m_pParciais})
            if (i + 1 < grade->GetNumberRows()) {
                FormatoGrade f = grade->FormatoCelula(i + 1, 0);
                f.crFundo = cor;
                grade->DefineFormatoCelula(i + 1, 0, f);
            }
    }
    const std::pair<CTChart*, int> graficos[2] = {
        {m_pGraficoIsoladas, GRAF_CORRELACOES_ISOLADAS},
        {m_pGraficoParciais, GRAF_CORRELACOES_INFLUENCIA}};
    for (const auto& [grafico, tipo] : graficos) {
        grafico->Titulo().tamanhoFonte = 8;
        grafico->Titulo().cor = CorDoEstilo(EstiloDoTipo(tipo).crTitulo);
        grafico->Atualiza();
    }
    m_pIsoladas->ForceRefresh();
    m_pParciais->ForceRefresh();
}

void CCorrelacoesView::MudaVariavel(int delta) {
    const int ultima = std::max(0, m_nVariaveis - 1);
    // At either end the index stays put, yet the charts are still refilled: with 5 variables, up
    // from index 4 stays at 4.
    m_nVariavelGrafico =
        delta > 0 ? std::min(m_nVariavelGrafico + 1, ultima) : std::max(m_nVariavelGrafico - 1, 0);
    m_pGiro->SetValue(m_nVariavelGrafico + 1);
    PreencheGraficos();
}

// The focused chart as a bitmap; nothing otherwise.
void CCorrelacoesView::Copia() {
    const wxWindow* foco = FindFocus();
    for (CTChart* g : {m_pGraficoIsoladas, m_pGraficoParciais})
        if (foco == g) {
            // A chart 10 pixels wide or less is copied at 600 by 400 instead of its on-screen
            // size.
            const wxSize t = g->GetClientSize().x > 10 ? g->GetClientSize() : wxSize(600, 400);
            wxClipboardLocker trava;
            // Nothing is copied when the clipboard cannot be opened.
            if (!!trava) wxTheClipboard->SetData(new wxBitmapDataObject(g->Imagem(t)));
        }
}

// --- printout: one page per variable with both charts -----------------------------------

int CCorrelacoesView::Prepara(ContextoImpressao& c) {
    c.FontesPadrao();
    // One page per variable, and one page even with none.
    return std::max(1, m_nVariaveis);
}

void CCorrelacoesView::ImprimePagina(ContextoImpressao& c, int pagina) {
    // The page is started before the range check, so an out-of-range page still gets its title.
    c.IniciaPagina(TITULO, c.fontes[5], c.fontes[1]);
    if (pagina < 1 || pagina > m_nVariaveis) return;
    // Printing moves the on-screen charts to the printed variable; Termina then brings the spin
    // into line.
    m_nVariavelGrafico = pagina - 1;
    PreencheGraficos();
    const int y = c.Y(12);
    c.Grafico(*m_pGraficoIsoladas, y, EstiloDoTipo(GRAF_CORRELACOES_ISOLADAS));
    const int altura = c.AlturaGrafico();
    // The second chart starts a third of a chart height below the first: for a chart 300 high at
    // y, it is placed at y + 400.
    c.Grafico(*m_pGraficoParciais, y + altura + altura / 3,
              EstiloDoTipo(GRAF_CORRELACOES_INFLUENCIA));
}

// The charts stay on the last printed variable.
void CCorrelacoesView::Termina() {
    m_pGiro->SetValue(m_nVariavelGrafico + 1);
    PreencheGraficos();
}

wxWindow* AbreJanelaCorrelacoes(CQueltoDoc& doc, wxWindow* principal) {
    auto* janela = new CJanelaResultado(
        doc, dynamic_cast<wxMDIParentFrame*>(principal), SlotJanela::Correlacoes,
        [](const CabecalhoModelo& cab) { return cab.nCalculado == 0; }, false);
    janela->AdicionaPagina(new CCorrelacoesView(janela->PaiPaginas(), doc), wxString());
    janela->Inicia();
    return janela;
}
