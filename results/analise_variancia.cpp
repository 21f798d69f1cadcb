/*
 * Builds the analysis-of-variance table for the chosen equation. CalculaAnaliseVariancia counts
 * the included observations and gets the explained, residual and total sums of squares from
 * SomasQuadradosEquacao, then forms F. MontaTabelaAnaliseVariancia turns that result into the
 * three rows' texts and the figures they sort by. OrdemAnaliseVariancia sorts row indices of that
 * table by one column, and LinhasAnaliseVariancia returns only the texts.
 */
#include "results/analise_variancia.h"

#include "model/transformacoes.h"
#include "results/formato.h"
#include "results/variaveis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Sums above 100 use "%.0f"; every other value, negatives and small sums included, uses "%f".
std::string SomaQuadrados(double x) {
    return FiguraValor(x > 100 ? "%.0f" : "%f", x);
}

// A zero divisor gives NaN rather than an infinity. Adding 0.0 turns a −0 quotient into +0, so a
// zero figure never prints as "-0".
double Divide(double a, int b) {
    return b == 0 ? std::numeric_limits<double>::quiet_NaN() : a / b + 0.0;
}

} // namespace

AnaliseVariancia CalculaAnaliseVariancia(const CabecalhoModelo& cab, const ListaDados& dados) {
    AnaliseVariancia a;
    // nVariaveis counts the dependent too, so nVariaveis − 1 is the explained degrees of freedom.
    a.nVariaveis = static_cast<int>(IndicesHabilitadas(cab).size());
    const int n = ContaIncluidos(cab, dados);
    a.nIncluidos = n;
    // The early returns leave the sums and F at 0.
    if (n == 0)
        return a;
    if (!SomasQuadradosEquacao(cab, dados, n, a.explicada, a.residual, a.total))
        return a;
    // For example, 4 enabled variables and 20 observations give u = 3 and a residual df of 20 − 3
    // − 1 = 16, so F = (explicada/3) / (residual/16).
    const int u = a.nVariaveis - 1;
    // An exact fit reports F = 0 instead of dividing by zero. A zero df elsewhere makes Divide
    // give NaN.
    if (a.residual == 0.0)
        a.F = 0.0;
    else
        a.F = Divide(a.explicada, u) / Divide(a.residual, n - u - 1);
    return a;
}

TabelaAnaliseVariancia MontaTabelaAnaliseVariancia(const CabecalhoModelo& cab,
                                                   const ListaDados& dados) {
    AnaliseVariancia a;
    // An uncalculated model keeps the zeroed result, so the sums, k and F stay 0. The observation
    // count then comes from nDadosHabilitados, clamped at 0.
    if (cab.nCalculado != 0)
        a = CalculaAnaliseVariancia(cab, dados);
    const int n = cab.nCalculado != 0 ? a.nIncluidos : std::max(cab.nDadosHabilitados, 0);
    const int k = a.nVariaveis;
    // The degrees of freedom k − 1, n − k and n − 1 are the same split that
    // CalculaAnaliseVariancia uses for F.
    const double quadradoExplicado = Divide(a.explicada, k - 1);
    const double quadradoResidual = Divide(a.residual, n - k);
    TabelaAnaliseVariancia t;
    t.textos = {{
        {"Explicada", SomaQuadrados(a.explicada), FormataC("%i", k - 1),
         FiguraValor("%.4f", quadradoExplicado), FiguraValor("%.2f", a.F)},
        {"Não Explicada", SomaQuadrados(a.residual), FormataC("%i", n - k),
         FiguraValor("%.4f", quadradoResidual), ""},
        {"Total", SomaQuadrados(a.total), FormataC("%i", n - 1), "", ""},
    }};
    // Column 0 holds 0 because the row names sort by their text; the blank cells hold 0 as well.
    t.valores = {{
        {0.0, a.explicada, double(k - 1), quadradoExplicado, a.F},
        {0.0, a.residual, double(n - k), quadradoResidual, 0.0},
        {0.0, a.total, double(n - 1), 0.0, 0.0},
    }};
    // NaN from a zero divisor becomes 0 here, so the < comparisons in OrdemAnaliseVariancia never
    // meet an unordered value.
    for (auto& linha : t.valores)
        for (double& v : linha)
            if (!std::isfinite(v)) v = 0.0;
    return t;
}

std::vector<std::array<std::string, 5>> LinhasAnaliseVariancia(const CabecalhoModelo& cab,
                                                               const ListaDados& dados) {
    const TabelaAnaliseVariancia t = MontaTabelaAnaliseVariancia(cab, dados);
    return {t.textos.begin(), t.textos.end()};
}

std::vector<int> OrdemAnaliseVariancia(const TabelaAnaliseVariancia& t, int col, bool bCrescente) {
    std::vector<int> ordem(t.textos.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    // An out-of-range column leaves the rows in table order 0, 1, 2.
    if (col < 0 || col >= 5) return ordem;
    const auto c = static_cast<std::size_t>(col);
    // Gives a three-way result. Column 0 compares the row names' text and every other column
    // compares the stored figures.
    const auto compara = [&](int x, int y) {
        const auto a = static_cast<std::size_t>(x), b = static_cast<std::size_t>(y);
        if (c == 0) return t.textos[a][0].compare(t.textos[b][0]);
        const double u = t.valores[a][c], v = t.valores[b][c];
        return u < v ? -1 : (v < u ? 1 : 0);
    };
    // Descending uses r > 0 rather than negating the ascending test. With stable_sort, equal keys
    // such as the two zero F figures keep table order in both directions.
    std::stable_sort(ordem.begin(), ordem.end(), [&](int x, int y) {
        const int r = compara(x, y);
        return bCrescente ? r < 0 : r > 0;
    });
    return ordem;
}
