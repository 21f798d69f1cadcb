#include "results/analise_variancia.h"

#include "model/matriz.h"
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
    try {
        VetorColuna y(n), r(n);
        y = 0.0;
        r = 0.0;
        PreencheVetorY(y, cab, dados, false);
        PreencheVetorResiduos(r, cab, dados);
        const double media = y.Sum() / n;
        for (int i = 1; i <= n; ++i) {
            const double ajustado = y(i) - r(i);
            a.total += (y(i) - media) * (y(i) - media);
            a.residual += r(i) * r(i);
            a.explicada += (ajustado - media) * (ajustado - media);
        }
    } catch (const ExcecaoMatriz&) {
        return a;
    }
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
