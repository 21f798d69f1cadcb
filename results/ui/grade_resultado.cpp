/*
 * Implements the result grids' table and the helpers that fill and sort it. CTabelaGradeResultado
 * lays a per-column data format under each cell's own format. It can also hold a callback that
 * gives each row's numeric figures, tracked through sorts by m_origem, so a column sorts by
 * numbers instead of texts. Each fill runs grade_resultado::Inicia first, which resizes the rows,
 * sets column formats and drops the figures, and Termina afterwards, which syncs the size, ends
 * the batch and refreshes. DefineValoresResultado must come after a fill, because Inicia clears
 * the callback and DefineValores sizes m_origem from the present row count.
 */
#include "results/ui/grade_resultado.h"

#include "model/em_partes.h"
#include "shell/grade/grid_modelo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Kept as a cell's own format where the cell's format is the plain one although its column
// has another (the base table keeps no plain format).
constexpr uint32_t kCorPropriaPadrao = 0xFE000000;

bool EhPropriaPadrao(const FormatoGrade& f) {
    return f.crTexto == kCorPropriaPadrao;
}

} // namespace

// Every data cell's own format is reset to plain, so each one shows its column format until
// DefineFormato gives it another. Row 0, the headings, is untouched.
void CTabelaGradeResultado::DefineFormatosDados(const std::vector<FormatoGrade>& formatos) {
    m_formatosDados = formatos;
    const int linhas = GetNumberRows();
    for (int r = 1; r < linhas; ++r)
        for (int c = 0; c < GetNumberCols(); ++c)
            CTabelaGradeTexto::DefineFormato(r, c, FormatoGrade{});
}

// Returns null for the heading row, a negative column or a column beyond the stored formats,
// including when none are stored. Such cells use only their own format.
const FormatoGrade* CTabelaGradeResultado::FormatoColuna(int linha, int coluna) const {
    if (linha < 1 || coluna < 0 || coluna >= static_cast<int>(m_formatosDados.size()))
        return nullptr;
    return &m_formatosDados[static_cast<std::size_t>(coluna)];
}

// Own format wins, except two cases. A plain own format yields the column format, and the marker
// yields plain. For example, with a bold column, an untouched cell reads bold, and one set to
// FormatoGrade{} stores the marker and reads plain.
FormatoGrade CTabelaGradeResultado::Formato(int linha, int coluna) const {
    const FormatoGrade proprio = CTabelaGradeTexto::Formato(linha, coluna);
    const FormatoGrade* f = FormatoColuna(linha, coluna);
    if (!f || linha >= const_cast<CTabelaGradeResultado*>(this)->GetNumberRows()) return proprio;
    if (EhPropriaPadrao(proprio)) return FormatoGrade{};
    return proprio == FormatoGrade{} ? *f : proprio;
}

// Inverse of Formato. A format equal to the column's is stored as plain so the cell follows the
// column. Plain is stored as the marker. Any other format is stored as given.
void CTabelaGradeResultado::DefineFormato(int linha, int coluna, const FormatoGrade& formato) {
    const FormatoGrade* f = FormatoColuna(linha, coluna);
    if (!f) {
        CTabelaGradeTexto::DefineFormato(linha, coluna, formato);
    } else if (formato == *f) {
        CTabelaGradeTexto::DefineFormato(linha, coluna, FormatoGrade{});
    } else if (formato == FormatoGrade{}) {
        FormatoGrade padrao;
        padrao.crTexto = kCorPropriaPadrao;
        CTabelaGradeTexto::DefineFormato(linha, coluna, padrao);
    } else {
        CTabelaGradeTexto::DefineFormato(linha, coluna, formato);
    }
}

// origem[k] takes m_origem[ordem[k]], so each row keeps its fill index as it moves. For example,
// {0,1,2} with ordem {2,0,1} gives {2,0,1}. A reorder that does not start at row 1 or cover every
// data row drops the figures, and the columns sort by text afterwards.
void CTabelaGradeResultado::Reordena(int primeira, const std::vector<int>& ordem) {
    if (m_valor) {
        if (primeira != 1 || ordem.size() != m_origem.size()) {
            DefineValores({});
        } else {
            std::vector<int> origem(ordem.size());
            for (std::size_t k = 0; k < ordem.size(); ++k)
                origem[k] = m_origem[static_cast<std::size_t>(ordem[k])];
            m_origem = std::move(origem);
        }
    }
    CTabelaGradeTexto::Reordena(primeira, ordem);
}

// The fill index of data row r starts as r, with one entry per data row and none when only the
// heading exists. An empty function clears both the callback and the indices.
void CTabelaGradeResultado::DefineValores(std::function<void(int i, double* valores)> valor) {
    m_valor = std::move(valor);
    m_origem.clear();
    if (!m_valor) return;
    m_origem.resize(static_cast<std::size_t>(std::max(GetNumberRows() - 1, 0)));
    std::iota(m_origem.begin(), m_origem.end(), 0);
}

// Fails when there are no figures, when the sort does not start at row 1, when the column is
// invalid, or when rows were added or removed since DefineValores. The callback computes a whole
// row for each row, NaN-filled first, and only the asked column is kept.
bool CTabelaGradeResultado::ValoresColuna(int coluna, int primeira, std::vector<double>& valores) const {
    auto* t = const_cast<CTabelaGradeResultado*>(this);
    const int colunas = t->GetNumberCols();
    if (!m_valor || primeira != 1 || coluna < 0 || coluna >= colunas ||
        m_origem.size() + 1 != static_cast<std::size_t>(t->GetNumberRows()))
        return false;
    valores.resize(m_origem.size());
    std::vector<double> linha(static_cast<std::size_t>(colunas));
    bool bAlgum = false;
    for (std::size_t r = 0; r < m_origem.size(); ++r) {
        std::fill(linha.begin(), linha.end(), std::numeric_limits<double>::quiet_NaN());
        m_valor(m_origem[r], linha.data());
        valores[r] = linha[static_cast<std::size_t>(coluna)];
        bAlgum = bAlgum || std::isfinite(valores[r]);
    }
    return bAlgum;
}

CTabelaGradeTexto* MontaGradeResultado(CGridModelo& g, const std::vector<std::string>& titulos,
                                       int colunasFixas) {
    // The table starts with only the heading row. The heading formats are the cells' own, because
    // FormatoColuna gives no column format for row 0.
    auto* t = new CTabelaGradeResultado(1, static_cast<int>(titulos.size()));
    g.DefineTabela(t, 1, colunasFixas);
    g.EnableEditing(false);
    g.SetSelectionMode(wxGrid::wxGridSelectRows);
    g.DefineImpressaoWysiwyg(true);
    g.DefineClassificacaoCabecalho(true);
    g.m_bGravaClassificacao = false;
    for (std::size_t c = 0; c < titulos.size(); ++c) {
        const int col = static_cast<int>(c);
        t->DefineTexto(0, col, titulos[c]);
        FormatoGrade f;
        f.bNegrito = true;
        f.alinhamento = AlinhamentoGrade::Centro;
        t->DefineFormato(0, col, f);
    }
    return t;
}

namespace grade_resultado {

// Trims rows from the end or appends rows to leave exactly n data rows. BeginBatch here is paired
// with EndBatch in Termina, so every Inicia needs a Termina. A result table gets one shared format
// per column; any other table gets a copy per cell.
void Inicia(CGridModelo& g, CTabelaGradeTexto& t, int n,
            const std::function<AlinhamentoGrade(int coluna)>& alinhamento) {
    g.BeginBatch();
    const int atuais = t.GetNumberRows() - 1;
    if (atuais > n)
        t.DeleteRows(static_cast<size_t>(n + 1), static_cast<size_t>(atuais - n));
    else if (atuais < n)
        t.AppendRows(static_cast<size_t>(n - atuais));
    const int fixas = t.ColunasFixas();
    std::vector<FormatoGrade> formatos;
    for (int c = 0; c < t.GetNumberCols(); ++c) {
        FormatoGrade f;
        f.bNegrito = c < fixas;
        f.alinhamento = alinhamento(c);
        f.bSomenteLeitura = true;
        formatos.push_back(f);
    }
    if (auto* compartilhada = dynamic_cast<CTabelaGradeResultado*>(&t)) {
        compartilhada->DefineFormatosDados(formatos);
        compartilhada->DefineValores({});
    } else {
        for (int r = 1; r <= n; ++r)
            for (int c = 0; c < t.GetNumberCols(); ++c)
                t.DefineFormato(r, c, formatos[static_cast<std::size_t>(c)]);
    }
}

void Termina(CGridModelo& g) {
    g.SincronizaTamanho();
    g.EndBatch();
    g.ForceRefresh();
}

} // namespace grade_resultado

void PreencheGradeResultadoPorLinha(CGridModelo& g, CTabelaGradeTexto& t, int n,
                                    const std::function<void(int i, std::string* celulas)>& formata,
                                    const std::function<AlinhamentoGrade(int coluna)>& alinhamento) {
    // A negative n is treated as 0. Row i is written straight into table row i + 1's texts through
    // TextosLinha.
    n = std::max(n, 0);
    grade_resultado::Inicia(g, t, n, alinhamento);
    // A few thousand rows a thread: below that, starting one costs more than it saves.
    EmPartes(static_cast<std::size_t>(n), 8192, 4, [&](std::size_t inicio, std::size_t fim) {
        for (std::size_t i = inicio; i < fim; ++i)
            formata(static_cast<int>(i), t.TextosLinha(static_cast<int>(i) + 1));
    });
    grade_resultado::Termina(g);
}

void DefineValoresResultado(CTabelaGradeTexto& t, std::function<void(int i, double* valores)> valor) {
    if (auto* r = dynamic_cast<CTabelaGradeResultado*>(&t)) r->DefineValores(std::move(valor));
}

void AjustaColunasResultado(CGridModelo& g, CTabelaGradeTexto&) {
    g.AlargaAosTextos(0, true);
}

// The cursor row is kept at 1 or more so the heading never becomes current, and its column moves
// left but not below 0. A cursor at (0,3) becomes (1,2). With only the heading row, 0 is returned
// and nothing moves.
int ClassificaGradeResultado(CGridModelo& g, int coluna, bool bCrescente) {
    g.ClassificaColuna(coluna, bCrescente);
    g.ForceRefresh();
    if (g.GetNumberRows() <= 1) return 0;
    const int linha = std::max(1, g.GetGridCursorRow());
    g.SetGridCursor(linha, std::max(0, g.GetGridCursorCol() - 1));
    g.SelectRow(linha);
    return linha;
}
