/*
 * Builds the frequency-distribution page: a read-only grid of the included observations, a
 * five-column class table, a two-series histogram chart, and two vertical spins, one for the
 * variable and one for the class count. Recalcula rereads the work records, fills the grid and
 * then calls CalculaClasses. CalculaClasses recomputes the distribution of the current variable
 * and brings the spins, the table and the chart in line with it. Both spins also end in
 * CalculaClasses. The variable index and the class count are kept in range by clamping, and only a
 * class count that actually changes marks the document modified. Printing puts the chart on one
 * page, and Termina recomputes the screen view afterwards.
 */
#include "results/ui/pagina_dist_frequencia.h"

#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "results/formato.h"
#include "results/ui/grafico_resultado.h"
#include "results/variaveis.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/grade/grid_modelo.h"
#include "shell/nucleo/comandos_modelo.h"
#include "shell/controles/colunas_lista.h"

#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>

#include <algorithm>

namespace {

// Builds the wxString from the pointer and the length, decoding the bytes as UTF-8 so accented
// headings and tool tips show correctly.
wxString U(const std::string& s) {
    return wxString::FromUTF8(s.data(), s.size());
}

constexpr int ID_TABELA = 1089;
constexpr int ID_GRADE = 1096;
constexpr int ID_GIRO_VARIAVEL = 1134;
constexpr int ID_GIRO_CLASSES = 1135;
constexpr int ID_GRAFICO = 1144;
constexpr int MARGEM = 4;

// Heading, alignment and starting width of each table column, in the same order as the five cells
// of each row of m_dist.linhas.
constexpr ColunaLista kColunas[5] = {{"Classe", wxLIST_FORMAT_LEFT, 55},
                                {"Intervalo de Classe", wxLIST_FORMAT_RIGHT, 130},
                                {"Freq. Absoluta", wxLIST_FORMAT_RIGHT, 80},
                                {"Freq. Relativa", wxLIST_FORMAT_RIGHT, 80},
                                {"Freq. Acumulada", wxLIST_FORMAT_RIGHT, 80}};

} // namespace

CDistFrequencia::CDistFrequencia(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaResultado(pai, doc, ModoAtualizacao::PulaUmaVez) {
    // The grid is display only: editing is off, its headers sort numerically through
    // ComparaNumerico and wrap, and PreencheGrade resizes the 1x1 text table later.
    m_pGrade = new CGridModelo(this, ID_GRADE);
    m_pGrade->m_pDocumento = &doc;
    m_pGrade->EnableEditing(false);
    m_pGrade->DefineTabela(new CTabelaGradeTexto(1, 1), 1, 1);
    m_pGrade->DefineClassificacaoCabecalho(true);
    m_pGrade->DefineComparacao(ComparaNumerico);
    m_pGrade->DefineCabecalhoQuebrado(true);
    m_pTabela = new wxListCtrl(this, ID_TABELA, wxDefaultPosition, wxDefaultSize,
                               wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    m_pTabela->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    // A column is never narrower than its heading (the list's headings do not wrap).
    AcrescentaColunas(m_pTabela, kColunas);
    // The extra 16 pixels pad the measured heading, so a 55-pixel column whose heading measures 60
    // pixels becomes 76 wide.
    for (int c = 0; c < m_pTabela->GetColumnCount(); ++c)
        m_pTabela->SetColumnWidth(
            c, std::max(m_pTabela->GetColumnWidth(c),
                        m_pTabela->GetTextExtent(U(kColunas[c].titulo)).x + 16));
    m_pGrafico = new CTChart(this, ID_GRAFICO);
    m_pGiroVariavel =
        new wxSpinButton(this, ID_GIRO_VARIAVEL, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_pGiroVariavel->SetToolTip(U("Altera a Variável"));
    m_pGiroClasses =
        new wxSpinButton(this, ID_GIRO_CLASSES, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL);
    m_pGiroClasses->SetToolTip(U("Quant. de Classes"));
    // The spin's range uses the same bounds that MudaClasses and CalculaClasses clamp to.
    m_pGiroClasses->SetRange(MIN_CLASSES_FREQUENCIA, MAX_CLASSES_FREQUENCIA);
    // PreparaGrafico reads m_bNumeros, which starts false, so the bar numbers start hidden.
    PreparaGrafico();

    // Lays the controls out again on every resize; Skip lets the default size handling run as
    // well.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Dispoe();
        e.Skip();
    });
    // The up arrow is the positive delta.
    m_pGiroVariavel->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { MudaVariavel(1); });
    m_pGiroVariavel->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { MudaVariavel(-1); });
    m_pGiroClasses->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent&) { MudaClasses(1); });
    m_pGiroClasses->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent&) { MudaClasses(-1); });
}

// Series 0 is the histogram, whose marks carry the bar numbers while m_bNumeros is set; series 1
// is a 2-pixel line in the style's line colour. Repainting stays off while the series are set up.
void CDistFrequencia::PreparaGrafico() {
    m_pGrafico->DefineRepintura(false);
    m_pGrafico->RemoveTodasSeries();
    m_pGrafico->AdicionaSerie(SERIE_HISTOGRAMA);
    m_pGrafico->AdicionaSerie(SERIE_LINHA_RAPIDA);
    m_pGrafico->Serie(1).Linha().largura = 2;
    m_pGrafico->Serie(1).DefineCor(CorDoEstilo(EstiloDoTipo(GRAF_DISTFREQ_VARIAVEIS).crLinhas));
    m_pGrafico->Serie(0).Marcas().tamanhoFonte = 8;
    m_pGrafico->Serie(0).Marcas().visivel = m_bNumeros;
    AplicaEstiloGrafico(*m_pGrafico, GRAF_DISTFREQ_VARIAVEIS);
    m_pGrafico->DefineRepintura(true);
}

const std::vector<int>& CDistFrequencia::Repassados() const {
    // Built once as a function-local static, so the reference returned stays valid.
    static const std::vector<int> ids = {cmd::CALCULAR,          cmd::CORRELACOES,
                                         cmd::EQUACAO,           cmd::OUTLIERS,
                                         cmd::PROJETAR,          cmd::RESIDUOS,
                                         cmd::RESULTADOS,        cmd::EDITAR_DADOS,
                                         cmd::OPERAR_DADOS,      cmd::RECONSIDERAR_DADOS,
                                         cmd::ALTERAR_NOME,      cmd::EXCLUIR_VARIAVEL,
                                         cmd::INCLUIR_VARIAVEL,  cmd::OPERAR_VARIAVEL,
                                         cmd::TERMO_DEPENDENTE,  cmd::HABILITAR_VARIAVEIS,
                                         cmd::GRAFICO_VARIAVEIS, cmd::EXIBIR_VARIAVEIS,
                                         cmd::PROPRIEDADES};
    return ids;
}

wxString CDistFrequencia::TituloImpressao() const {
    return Documento().GetUserReadableName() + " - " + U(m_dist.histograma.titulo);
}

// The data grid on the left half, the class table in the upper-right quarter, the chart
// below it with the class spin at its bottom-left corner and the variable spin at its
// bottom-right corner, in a strip the chart leaves free under its axis labels: neither
// covers the title or the plot.
void CDistFrequencia::Dispoe() {
    // For an 800x600 client area, the grid goes at 4,4 sized 392x592, the table at 404,4 sized
    // 392x292, and the chart at 404,304 sized 392x292.
    const wxSize t = GetClientSize();
    const int meiaAltura = t.y / 2, meiaLargura = t.x / 2;
    PoeControle(m_pGrade, MARGEM, MARGEM, meiaLargura - 2 * MARGEM, t.y - 2 * MARGEM);
    PoeControle(m_pTabela, meiaLargura + MARGEM, MARGEM, t.x - meiaLargura - 2 * MARGEM,
                meiaAltura - 2 * MARGEM);
    m_pGrafico->SetSize(meiaLargura + MARGEM, meiaAltura + MARGEM, t.x - meiaLargura - 2 * MARGEM,
                        t.y - meiaAltura - 2 * MARGEM);
    m_pGrafico->PoeNosCantosInferiores(m_pGiroClasses, m_pGiroVariavel);
    // Raise keeps both spins painted above the chart they sit on.
    m_pGiroClasses->Raise();
    m_pGiroVariavel->Raise();
}

// The work records come from the model's file; the header read with them is a copy. The
// class counts outside 2..64 take their default in the document's header.
void CDistFrequencia::Recalcula() {
    CQueltoDoc& doc = Documento();
    CabecalhoModelo& cab = *doc.Cabecalho();
    auto copia = std::make_unique<CabecalhoModelo>(cab);
    m_registros.clear();
    LeRegistrosTrabalho(doc.Modelo().Caminho(), *copia, m_registros);
    // The count is taken from the document's header, not from the copy given to
    // LeRegistrosTrabalho.
    m_nVariaveis = static_cast<int>(IndicesHabilitadas(cab).size());
    AjustaClassesFrequencia(cab, cab.nDadosHabilitados);
    // Keeps the chosen index valid after variables are disabled; when no variable is enabled it
    // becomes 0.
    m_nVariavelDistribuicao = std::clamp(m_nVariavelDistribuicao, 0, std::max(0, m_nVariaveis - 1));
    // The range is held at least 1..1, so it stays valid on a model with no enabled variables.
    m_pGiroVariavel->SetRange(1, std::max(1, m_nVariaveis));
    PreencheGrade();
    CalculaClasses();
    Dispoe();
    // The cursor goes to the first data cell only when the grid has a row and a column beyond its
    // headers.
    if (m_pGrade->GetNumberRows() > 1 && m_pGrade->GetNumberCols() > 1) {
        m_pGrade->SetGridCursor(1, 1);
        m_pGrade->SelectBlock(1, 1, 1, 1);
        m_pGrade->SetFocus();
    }
}

// Row 0 holds the bold names of the enabled variables and column 0 holds the bold first cell of
// each data line. Cells of a line beyond column m_nVariaveis are dropped.
void CDistFrequencia::PreencheGrade() {
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    const auto linhas = LinhasDadosFrequencia(cab, m_registros);
    const auto idx = IndicesHabilitadas(cab);
    auto* t = static_cast<CTabelaGradeTexto*>(m_pGrade->Tabela());
    t->DefineTamanho(static_cast<int>(linhas.size()) + 1, m_nVariaveis + 1);
    m_pGrade->SincronizaTamanho();
    FormatoGrade numero;
    numero.alinhamento = AlinhamentoGrade::Direita;
    FormatoGrade fixo = numero;
    fixo.bNegrito = true;
    for (int k = 1; k <= m_nVariaveis; ++k) {
        t->DefineTexto(0, k, NomeVariavel(cab, idx[static_cast<std::size_t>(k - 1)]));
        t->DefineFormato(0, k, fixo);
    }
    for (std::size_t j = 0; j < linhas.size(); ++j) {
        const int r = static_cast<int>(j) + 1;
        for (std::size_t c = 0; c < linhas[j].size() && static_cast<int>(c) <= m_nVariaveis; ++c) {
            t->DefineTexto(r, static_cast<int>(c), linhas[j][c]);
            t->DefineFormato(r, static_cast<int>(c), c == 0 ? fixo : numero);
        }
    }
    // The first three columns get fixed widths before AlargaAosTextos, and the loop stops early if
    // the grid has fewer columns.
    const int larguras[3] = {40, 80, 80};
    for (int c = 0; c < 3 && c < m_pGrade->GetNumberCols(); ++c)
        m_pGrade->SetColSize(c, larguras[c]);
    m_pGrade->AlargaAosTextos();
    m_pGrade->DefineModificada(false);
    m_pGrade->ForceRefresh();
}

void CDistFrequencia::CalculaClasses() {
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    // Computed from the cached m_registros, so changing the variable or the class count does not
    // reread the file.
    m_dist = CalculaDistFrequencia(cab, m_registros, m_nVariavelDistribuicao);
    // The down arrow goes to the next variable: the spin counts the variables backwards.
    m_pGiroVariavel->SetValue(std::max(1, m_nVariaveis - m_nVariavelDistribuicao));
    m_pGiroClasses->SetValue(
        std::clamp(m_dist.nClasses, MIN_CLASSES_FREQUENCIA, MAX_CLASSES_FREQUENCIA));
    // Freeze and Thaw wrap the refill so the list repaints once.
    m_pTabela->Freeze();
    m_pTabela->DeleteAllItems();
    for (std::size_t i = 0; i < m_dist.linhas.size(); ++i) {
        const long item = m_pTabela->InsertItem(static_cast<long>(i), U(m_dist.linhas[i][0]));
        // Each class row supplies five cells, one for each column of kColunas.
        for (int c = 1; c < 5; ++c)
            m_pTabela->SetItem(item, c, U(m_dist.linhas[i][static_cast<std::size_t>(c)]));
    }
    AlargaColunasAosTitulos(m_pTabela);
    m_pTabela->Thaw();
    PreencheGrafico(*m_pGrafico, m_dist.histograma, GRAF_DISTFREQ_VARIAVEIS);
    // The title size is set after PreencheGrafico, and Atualiza then redraws the chart with it.
    m_pGrafico->Titulo().tamanhoFonte = 8;
    m_pGrafico->Atualiza();
}

void CDistFrequencia::MudaVariavel(int delta) {
    // The result is clamped to 0..m_nVariaveis-1: with 3 variables, the down arrow at index 2
    // stays at 2 and the up arrow at index 0 stays at 0.
    const int ultima = std::max(0, m_nVariaveis - 1);
    m_nVariavelDistribuicao = delta < 0 ? std::min(m_nVariavelDistribuicao + 1, ultima)
                                        : std::max(m_nVariavelDistribuicao - 1, 0);
    CalculaClasses();
}

// The count is a display setting kept in the header (a locked model takes it too); it is
// saved with the model.
void CDistFrequencia::MudaClasses(int delta) {
    CabecalhoModelo& cab = *Documento().Cabecalho();
    // Returns before indexing nClassesFrequencia when no variable is enabled.
    if (m_nVariaveis <= 0) return;
    const int atual = cab.nClassesFrequencia[m_nVariavelDistribuicao];
    // For example, at 64 an up step clamps back to 64, so nothing is stored and the document stays
    // unmodified.
    const int nova = std::clamp(delta > 0 ? atual + 1 : atual - 1, MIN_CLASSES_FREQUENCIA,
                                MAX_CLASSES_FREQUENCIA);
    if (nova != atual) {
        DefineClassesFrequencia(cab, m_nVariavelDistribuicao, nova);
        Documento().Modify(true);
    }
    // Runs even when the count did not change, which also sets the spin back to the distribution's
    // own count.
    CalculaClasses();
}

// Returning std::nullopt leaves every other id to the base page's state.
std::optional<CPaginaResultado::EstadoComando> CDistFrequencia::Estado(int id) const {
    const CabecalhoModelo& cab = *Documento().Cabecalho();
    switch (id) {
    // Point numbering is enabled only on a calculated model, and it is checked while the bar
    // numbers show.
    case NUMERAR_PONTOS:
        return EstadoComando{cab.nCalculado != 0, m_bNumeros};
    case cmd::MODELOS: // does nothing here
        return EstadoComando{cab.nDados > 0, false};
    case CLASSIFICAR:
        return EstadoComando{false, false};
    default:
        return std::nullopt;
    }
}

// MODELOS and CLASSIFICAR are taken without doing anything; every other id returns false.
bool CDistFrequencia::ExecutaComando(int id) {
    switch (id) {
    case NUMERAR_PONTOS:
        m_bNumeros = !m_bNumeros;
        // Only the histogram's marks are toggled, and Atualiza redraws them at once.
        m_pGrafico->Serie(0).Marcas().visivel = m_bNumeros;
        m_pGrafico->Atualiza();
        return true;
    case cmd::MODELOS:
    case CLASSIFICAR:
        return true;
    default:
        return false;
    }
}

// The chart as a picture when it has the focus, else the grid's selection.
void CDistFrequencia::Copia() {
    if (FindFocus() == m_pGrafico)
        m_pGrafico->CopiaImagem();
    else
        m_pGrade->Copia();
}

// --- printout: one page with the chart --------------------------------------------------

int CDistFrequencia::Prepara(ContextoImpressao& c) {
    // Always one page, using the context's default fonts.
    c.FontesPadrao();
    return 1;
}

void CDistFrequencia::ImprimePagina(ContextoImpressao& c, int) {
    // The heading uses fontes[5] and fontes[1] as FontesPadrao set them; the chart is drawn from
    // c.Y(12) downward.
    c.IniciaPagina(m_dist.histograma.titulo, c.fontes[5], c.fontes[1]);
    c.Grafico(*m_pGrafico, c.Y(12), EstiloDoTipo(GRAF_DISTFREQ_VARIAVEIS));
}

void CDistFrequencia::Termina() {
    // Runs after printing, rebuilding the distribution, table and chart for the current variable.
    CalculaClasses();
}

wxWindow* AbreJanelaDistFrequencia(CQueltoDoc& doc, wxWindow* principal) {
    // The predicate is true for a header with no data rows (nDados <= 0).
    auto* janela = new CJanelaResultado(
        doc, dynamic_cast<wxMDIParentFrame*>(principal), SlotJanela::DistFrequencia,
        [](const CabecalhoModelo& cab) { return cab.nDados <= 0; }, false, true);
    // A single page with an empty tab title is added, and Inicia is called only after it.
    janela->AdicionaPagina(new CDistFrequencia(janela->PaiPaginas(), doc), wxString());
    janela->Inicia();
    return janela;
}
