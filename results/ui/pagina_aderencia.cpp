/*
 * Builds the adherence window and its two pages. Both pages share a grid on the left and two
 * charts on the right, laid out by their own size handler, plus a spin button that steps the
 * histogram's class count on the regression page and is hidden on the network page. Each page sets
 * up its grid and charts once in Prepara, then refills them in Recalcula on every document update.
 * Redesenha redraws only the charts, so class changes and point numbering leave the grid as it is.
 * The opening function adds the network page only when the header says the network is trained, and
 * defers filling pages until they are shown.
 */
#include "results/ui/pagina_aderencia.h"

#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "results/ui/grafico_resultado.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/grade/grid_modelo.h"

#include <wx/settings.h>
#include <wx/spinbutt.h>

#include <algorithm>

namespace {

constexpr int ID_SPIN = 1134;
constexpr int FONTE_MARCAS = 8;

} // namespace

// The window closes itself once the header reports the model uncalculated; it uses bottom tabs and
// puts the numbering and sort items in its menu.
wxWindow* AbreJanelaAderencia(CQueltoDoc& doc, wxWindow* principal) {
    auto* janela = new CJanelaResultado(
        doc, dynamic_cast<wxMDIParentFrame*>(principal), SlotJanela::Aderencia,
        [](const CabecalhoModelo& cab) { return cab.nCalculado == 0; }, true, true);
    janela->AdicionaPagina(new CValoresAjustados(janela->PaiPaginas(), doc),
                           wxString::FromUTF8("Regressão Linear"));
    // The network page exists only for a model whose network was trained when the window opens.
    if (doc.Cabecalho()->bRedeTreinada != 0)
        janela->AdicionaPagina(new CValoresAjustadosRNA(janela->PaiPaginas(), doc),
                               wxString::FromUTF8("Redes Neurais Artificiais"));
    // Must come before Inicia, which runs the initial updates.
    janela->PreencheAoMostrar();
    janela->Inicia();
    return janela;
}

CPaginaAderencia::CPaginaAderencia(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaGradeResiduos(pai, doc, ModoAtualizacao::PreparaUmaVez, 2) {
    m_pSpin = new wxSpinButton(this, ID_SPIN, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    // Its position plays no part: a wide range keeps both arrows live.
    m_pSpin->SetRange(-1000, 1000);
    m_pSpin->SetValue(0);
    // Each spin notification sets the value back to 0, so the control never reaches either end of
    // its range and every press still arrives as an up or down event.
    m_pSpin->Bind(wxEVT_SPIN, [this](wxSpinEvent&) { m_pSpin->SetValue(0); });
    // Bound after the base's handler, so called first; the base's layout is not wanted.
    Bind(wxEVT_SIZE, [this](wxSizeEvent&) { Dispoe(); });
}

CValoresAjustados::CValoresAjustados(wxWindow* pai, CQueltoDoc& doc) : CPaginaAderencia(pai, doc) {
    // Only the regression page binds the arrows; the network page hides the spin.
    m_pSpin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { MudaClasses(1); });
    m_pSpin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { MudaClasses(-1); });
}

int CPaginaAderencia::TipoGrafico(int i) const {
    return i == 0 ? GRAF_ESTIMADOS_OBSERVADOS : GRAF_DISTFREQ_RESIDUOS;
}

const std::vector<int>& CPaginaAderencia::Repassados() const {
    static const std::vector<int> ids = {
        cmd::CALCULAR,         cmd::CORRELACOES,        cmd::EQUACAO,           cmd::OUTLIERS,
        cmd::PROJETAR,         cmd::RESIDUOS,           cmd::RESULTADOS,        cmd::EDITAR_DADOS,
        cmd::OPERAR_DADOS,     cmd::RECONSIDERAR_DADOS, cmd::ALTERAR_NOME,      cmd::EXCLUIR_VARIAVEL,
        cmd::INCLUIR_VARIAVEL, cmd::OPERAR_VARIAVEL,    cmd::TERMO_DEPENDENTE,  cmd::HABILITAR_VARIAVEIS,
        32832,                 cmd::GRAFICO_VARIAVEIS,  cmd::EXIBIR_VARIAVEIS,  cmd::PROPRIEDADES};
    return ids;
}

void CValoresAjustados::Prepara() {
    CQueltoDoc& doc = Documento();
    // When the observations cannot be loaded, nothing below runs, and Recalcula does nothing on
    // any later update.
    m_bCarregado = doc.DadosCarregados() || doc.CarregaDados();
    if (!m_bCarregado) return;
    // The current and the maximum class count both start at the count for the enabled
    // observations. With 3 or fewer there is nothing to step down to, so the maximum becomes -1
    // and the spin is hidden. With 7, the user can go down to 3 and back up to 7.
    m_nClasses = m_nClassesMaximo = ClassesAderencia(doc.Cabecalho()->nDadosHabilitados);
    if (m_nClasses <= 3) m_nClassesMaximo = -1;
    m_pSpin->Show(m_nClassesMaximo != -1);

    PreparaGraficoEstimados(*Grafico(0));

    // The histogram and the normal curve.
    CTChart& h = *Grafico(1);
    h.DefineRepintura(false);
    h.RemoveTodasSeries();
    h.AdicionaSerie(SERIE_HISTOGRAMA);
    h.Serie(0).Marcas().visivel = false;
    h.Serie(0).Marcas().tamanhoFonte = FONTE_MARCAS;
    h.AdicionaSerie(SERIE_LINHA_RAPIDA);
    h.Serie(1).Linha().largura = 2;
    h.Serie(1).DefineCor(CorDoEstilo(EstiloDoTipo(GRAF_DISTFREQ_RESIDUOS).crLinhas));
    AplicaEstiloGrafico(h, GRAF_DISTFREQ_RESIDUOS);
    h.DefineRepintura(true);

    MontaGrade({{""},
                {"Preço Observado"},
                {"Valor Estimado"},
                {"Resíduo"},
                {"Resíduo Relativo"},
                {"Resíduo/DP"}},
               1);
    Grade()->SetGridLineColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVEBORDER));
    Grade()->DefineClassificacaoCabecalho(false);
    m_bNumerarPontos = false;
}

void CValoresAjustados::Recalcula() {
    if (!m_bCarregado) return;
    CQueltoDoc& doc = Documento();
    // The observations are checked again on each update; a failed load leaves the grid and charts
    // as they were.
    if (!doc.DadosCarregados() && !doc.CarregaDados()) return;
    m_v = CalculaValoresAjustados(*doc.Cabecalho(), doc.Dados());
    // The same formatter fills the grid twice: first the text of each row, then, with no text
    // buffer, the numeric values behind it.
    PreencheGradePorLinha(static_cast<int>(m_v.numero.size()), [this](int i, std::string* celulas) {
        FormataLinhaValoresAjustados(m_v, i, celulas);
    });
    DefineValores([this](int i, double* valores) {
        FormataLinhaValoresAjustados(m_v, i, nullptr, valores);
    });
    AjustaColunas();
    Redesenha();
    Dispoe();
    // Raised after the layout so the spin stays above the lower chart it overlaps.
    m_pSpin->Raise();
    // Row 1, column 1 is selected only when there are fitted values.
    if (!m_v.numero.empty()) {
        Grade()->SetGridCursor(1, 1);
        Grade()->SelectRow(1);
    }
    Grade()->SetFocus();
}

void CValoresAjustados::Redesenha() {
    const auto g = PreencheGraficosAderencia(m_v, m_nClasses);
    MostraGraficoEstimados(*Grafico(0), g[0], m_bNumerarPontos);
    CTChart& h = *Grafico(1);
    PreencheGrafico(h, g[1], GRAF_DISTFREQ_RESIDUOS);
    h.Titulo().tamanhoFonte = FONTE_MARCAS;
    h.Atualiza();
}

void CValoresAjustados::MudaClasses(int delta) {
    if (m_nClassesMaximo == -1) return;
    const int antes = m_nClasses;
    // Down stops at 3 and up at the count at opening. With a maximum of 6, down from 6 gives 5,
    // while up from 6 changes nothing, so no redraw happens.
    if (delta <= 0 && m_nClasses >= 4)
        --m_nClasses;
    else if (delta > 0 && m_nClasses < m_nClassesMaximo)
        ++m_nClasses;
    if (m_nClasses != antes) Redesenha();
}

void CPaginaAderencia::Dispoe() {
    const wxSize t = GetClientSize();
    const int w = t.x, h = t.y;
    // A collapsed client area is ignored, and each size below is held at 1 or more.
    if (w <= 0 || h <= 0) return;
    // For 801 by 600, the grid takes 399 by 598 at the left. The charts start at x 400 with width
    // 401: the upper one 298 high at y 0, the lower one 298 high at y 300. The spin sits at y 302
    // against the right edge.
    PoeControle(Grade(), 0, 0, std::max(1, w / 2 - 1), std::max(1, h - 2));
    Grafico(0)->SetSize(w / 2, 0, std::max(1, w - w / 2), std::max(1, h / 2 - 2));
    Grafico(1)->SetSize(w / 2, h / 2, std::max(1, w - w / 2), std::max(1, h - 2 - h / 2));
    const wxSize s = m_pSpin->GetBestSize();
    m_pSpin->SetSize(w - 2 - s.x, h / 2 + 2, s.x, s.y);
}

bool CPaginaAderencia::ExecutaComando(int id) {
    if (id == NUMERAR_PONTOS) {
        m_bNumerarPontos = !m_bNumerarPontos;
        CTChart& a = *Grafico(0);
        // The numbers live in the adherence chart's second series. The flag toggles even when that
        // series is missing, and the command still counts as carried out.
        if (a.NumeroSeries() > 1) {
            a.Serie(1).Marcas().visivel = m_bNumerarPontos;
            a.Atualiza();
        }
        return true;
    }
    // Sort is swallowed here and reported disabled and unchecked by Estado, so the command never
    // reaches the base page.
    if (id == CLASSIFICAR) return true;
    return CPaginaGradeResiduos::ExecutaComando(id);
}

std::optional<CPaginaResultado::EstadoComando> CPaginaAderencia::Estado(int id) const {
    if (id == CLASSIFICAR) return EstadoComando{false, false};
    return CPaginaGradeResiduos::Estado(id);
}

int CPaginaAderencia::Prepara(ContextoImpressao& c) {
    c.FontesPadrao();
    // One printed page, whatever page number ImprimePagina receives.
    return 1;
}

void CPaginaAderencia::ImprimePagina(ContextoImpressao& c, int) {
    ImprimeGraficos(c, "Testes de Aderência");
}

// --- network page ---------------------------------------------------------------------

CValoresAjustadosRNA::CValoresAjustadosRNA(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaAderencia(pai, doc) {}

void CValoresAjustadosRNA::Prepara() {
    // The work records are read once.
    auto copia = std::make_unique<CabecalhoModelo>(*Documento().Cabecalho());
    LeRegistrosTrabalho(Documento().Modelo().Caminho(), *copia, m_registros);
    m_pSpin->Hide();
    PreparaGraficoEstimados(*Grafico(0));
    // Observed (circles) and estimated (crosses) prices by observation number.
    CTChart& o = *Grafico(1);
    const EstiloGrafico& estilo = EstiloDoTipo(GRAF_DISTFREQ_RESIDUOS);
    o.DefineRepintura(false);
    o.RemoveTodasSeries();
    // Series 0 is drawn with circles and series 1 with crosses, both 3 by 3 in the points colour
    // of the residual distribution style.
    for (int s = 0; s < 2; ++s) {
        SerieGrafico& p = o.Serie(o.AdicionaSerie(SERIE_PONTOS));
        p.DefineCor(CorDoEstilo(estilo.crPontos));
        p.Marcas().visivel = false;
        p.Marcas().tamanhoFonte = FONTE_MARCAS;
        p.Ponteiro().estilo = s == 0 ? PONTEIRO_CIRCULO : PONTEIRO_CRUZ;
        p.Ponteiro().largura = p.Ponteiro().altura = 3;
    }
    AplicaEstiloGrafico(o, GRAF_DISTFREQ_RESIDUOS);
    o.DefineRepintura(true);
    // Five columns, without Resíduo/DP, matching the five values per row that Recalcula passes to
    // the grid.
    MontaGrade({{""}, {"Preço Observado"}, {"Valor Estimado"}, {"Resíduo"}, {"Resíduo Relativo"}},
               1);
    Grade()->SetGridLineColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVEBORDER));
    Grade()->DefineClassificacaoCabecalho(false);
}

void CValoresAjustadosRNA::Recalcula() {
    std::vector<std::array<double, 5>> valores;
    const auto linhas = PreencheValoresAjustadosRNA(*Documento().Cabecalho(), m_registros,
                                                    AvaliadorDocumento(), &valores);
    PreencheGrade(linhas, std::move(valores));
    AjustaColunas();
    Redesenha();
    Dispoe();
    // Row 1 is selected only when the grid holds more than one row.
    if (Grade()->GetNumberRows() > 1) {
        Grade()->SetGridCursor(1, 1);
        Grade()->SelectRow(1);
    }
    Grade()->SetFocus();
}

void CValoresAjustadosRNA::Redesenha() {
    const auto g = PreencheGraficosAderenciaRNA(*Documento().Cabecalho(), m_registros, AvaliadorDocumento());
    MostraGraficoEstimados(*Grafico(0), g[0], m_bNumerarPontos);
    CTChart& o = *Grafico(1);
    // The points in the adherence chart's point colour.
    PreencheGrafico(o, g[1], GRAF_ESTIMADOS_OBSERVADOS);
    o.Titulo().tamanhoFonte = FONTE_MARCAS;
    o.Atualiza();
}
