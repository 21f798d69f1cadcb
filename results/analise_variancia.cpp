#include "results/analise_variancia.h"

#include "model/transformacoes.h"
#include "results/formato.h"
#include "results/variaveis.h"

#include <cmath>
#include <limits>

namespace {

std::string SomaQuadrados(double x) { return FormataValor(x > 100 ? "%.0f" : "%f", x); }

double Divide(double a, int b) {
    return b == 0 ? std::numeric_limits<double>::quiet_NaN() : a / b + 0.0;
}

} // namespace

AnaliseVariancia CalculaAnaliseVariancia(const CabecalhoModelo& cab, const ListaDados& dados) {
    AnaliseVariancia a;
    a.nVariaveis = static_cast<int>(IndicesHabilitadas(cab).size());
    const int n = ContaIncluidos(cab, dados);
    a.nIncluidos = n;
    if (n == 0)
        return a;
    if (!SomasQuadradosEquacao(cab, dados, n, a.explicada, a.residual, a.total))
        return a;
    const int u = a.nVariaveis - 1;
    if (a.residual == 0.0)
        a.F = 0.0;
    else
        a.F = Divide(a.explicada, u) / Divide(a.residual, n - u - 1);
    return a;
}

std::vector<std::array<std::string, 5>> LinhasAnaliseVariancia(const CabecalhoModelo& cab,
                                                               const ListaDados& dados) {
    AnaliseVariancia a;
    if (cab.nCalculado != 0)
        a = CalculaAnaliseVariancia(cab, dados);
    const int n = cab.nCalculado != 0 ? a.nIncluidos : std::max(cab.nDadosHabilitados, 0);
    const int k = a.nVariaveis;
    return {{
        {"Explicada", SomaQuadrados(a.explicada), FormataC("%i", k - 1),
         FormataValor("%.4f", Divide(a.explicada, k - 1)), FormataValor("%.2f", a.F)},
        {"Não Explicada", SomaQuadrados(a.residual), FormataC("%i", n - k),
         FormataValor("%.4f", Divide(a.residual, n - k)), ""},
        {"Total", SomaQuadrados(a.total), FormataC("%i", n - 1), "", ""},
    }};
}
