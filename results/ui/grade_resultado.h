// The read-only text grids of the result pages: a CGridModelo over a CTabelaGradeTexto with
// one heading row, whole rows selected, sorted on a heading click, printed as shown.
#pragma once

#include "platform/grade/grade.h"
#include "platform/grade/tabela_grade.h"

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class CGridModelo;

// The result grids' table: the data rows share one format per column (the grids reach
// 60,000 rows; a format per cell cost a map node each), and a cell given its own format
// keeps it through sorts. It may also know the figure each data cell shows (NaN: none), by
// which its column sorts: "4,1234E-06" does not read back as its figure. The figures are
// not stored: the host computes those of a row when a sort asks.
class CTabelaGradeResultado : public CTabelaGradeTexto {
public:
    using CTabelaGradeTexto::CTabelaGradeTexto;
    // The format of the data rows' cells (rows 1..) of every column, and no cell's own.
    void DefineFormatosDados(const std::vector<FormatoGrade>& formatos);
    FormatoGrade Formato(int linha, int coluna) const override;
    void DefineFormato(int linha, int coluna, const FormatoGrade& formato) override;
    void Reordena(int primeira, const std::vector<int>& ordem) override;

    // The figures of the data rows as filled: valor(i, valores) writes the GetNumberCols()
    // figures of the row filled i-th (0..), NaN where a cell has none; it must stay valid
    // while the rows stand. Empty: the columns sort by their texts.
    void DefineValores(std::function<void(int i, double* valores)> valor);
    // True for a column with at least one finite figure.
    bool ValoresColuna(int coluna, int primeira, std::vector<double>& valores) const override;

private:
    const FormatoGrade* FormatoColuna(int linha, int coluna) const;
    std::vector<FormatoGrade> m_formatosDados;
    std::function<void(int i, double* valores)> m_valor;
    std::vector<int> m_origem; // the fill index of each data row, through sorts
};

// Gives the grid a new table with these headings (bold, centred) and fixed columns; the
// comparison for sorting is the host's to set.
CTabelaGradeTexto* MontaGradeResultado(CGridModelo& g, const std::vector<std::string>& titulos,
                                       int colunasFixas);
// Rows 1..n from the texts (the headings stay), read-only, fixed columns bold, aligned by
// column. Rows given as a temporary list of vectors are freed as they are copied: 60,000
// rows of texts are held twice at most for a row.
template <class Linhas>
void PreencheGradeResultado(CGridModelo& g, CTabelaGradeTexto& t, Linhas&& linhas,
                            const std::function<AlinhamentoGrade(int coluna)>& alinhamento);

namespace grade_resultado {
void Inicia(CGridModelo& g, CTabelaGradeTexto& t, int nLinhas,
            const std::function<AlinhamentoGrade(int coluna)>& alinhamento);
void Termina(CGridModelo& g);
} // namespace grade_resultado

template <class Linhas>
void PreencheGradeResultado(CGridModelo& g, CTabelaGradeTexto& t, Linhas&& linhas,
                            const std::function<AlinhamentoGrade(int coluna)>& alinhamento) {
    using Lista = std::remove_cvref_t<Linhas>;
    constexpr bool bLibera = !std::is_lvalue_reference_v<Linhas> &&
                             std::is_same_v<Lista, std::vector<std::vector<std::string>>>;
    const int n = static_cast<int>(linhas.size());
    grade_resultado::Inicia(g, t, n, alinhamento);
    for (int r = 0; r < n; ++r) {
        auto& l = linhas[static_cast<std::size_t>(r)];
        for (std::size_t c = 0; c < l.size(); ++c)
            t.DefineTexto(r + 1, static_cast<int>(c), l[c]);
        if constexpr (bLibera) std::vector<std::string>().swap(l);
    }
    grade_resultado::Termina(g);
}
// Rows 1..n, row i + 1 written by formata(i, celulas) into its GetNumberCols() texts (every
// one of them). Large tables are written by a few threads at once: formata only reads what
// it shares.
void PreencheGradeResultadoPorLinha(CGridModelo& g, CTabelaGradeTexto& t, int n,
                                    const std::function<void(int i, std::string* celulas)>& formata,
                                    const std::function<AlinhamentoGrade(int coluna)>& alinhamento);
// Gives the data rows just filled the figures their cells show, by which their columns sort:
// valor(i, valores) writes those of the row filled i-th (valores start as NaN) when a sort
// asks. Nothing unless t is a CTabelaGradeResultado.
void DefineValoresResultado(CTabelaGradeTexto& t, std::function<void(int i, double* valores)> valor);
// Every column as wide as its heading and its longest text (measured once per column, not
// once per cell: the tables reach 60,000 rows).
void AjustaColunasResultado(CGridModelo& g, CTabelaGradeTexto& t);
// Sorts the data rows by a column, then moves the cursor one cell to the left as the
// left-arrow key would and selects its row; that row (1..), or 0 when there is no data row.
int ClassificaGradeResultado(CGridModelo& g, int coluna, bool bCrescente);

// Tells the host which data row became current: after a click, a key or a heading sort.
class OuvinteLinhaAtual : public OuvinteGrade {
public:
    OuvinteLinhaAtual(CGrade& grade, std::function<void(int linha)> aoSelecionar)
        : m_grade(grade), m_aoSelecionar(std::move(aoSelecionar)) {}
    void AoMudarCelulaAtual(int linha, int) override { m_aoSelecionar(linha); }
    void AoClassificarCabecalho(int, bool) override { m_aoSelecionar(m_grade.GetGridCursorRow()); }

private:
    CGrade& m_grade;
    std::function<void(int linha)> m_aoSelecionar;
};
