/*
 * Computes the isolated and partial correlation matrices between the enabled variables and formats
 * them for the grid and the two bar charts. The path overload reads the model's header and
 * records, then hands them to the in-memory overload. That overload gathers each enabled
 * variable's transformed values over the non-disabled records and forms centred cross products. It
 * divides these into correlations and inverts the correlation matrix to get the partials. Both
 * outputs are row-major with stride MAX_VARIAVEIS, and only their top-left k × k block is written.
 * LinhasCorrelacoes and GraficosCorrelacoes read these arrays back in hundredths.
 */
#include "results/correlacoes.h"

#include "model/matriz.h"
#include "model/transformacoes.h"
#include "results/formato.h"
#include "results/variaveis.h"

#include <cmath>
#include <memory>

namespace {

// A coefficient in hundredths, rounded up: ceil(100 x r), where a small negative r gives
// 0 and not -0.
double CentesimoAcima(double r) {
    // Adding 0.0 turns the −0 that ceil gives for r in (−0.01, 0) into +0. For example, r = 0.347
    // gives ceil(34.7) = 35, and r = −0.347 gives −34.
    return std::ceil(100 * r) + 0.0;
}

} // namespace

bool CalculaCorrelacoes(const std::filesystem::path& modelo, double* isoladas, double* parciais) {
    // The matrices are zeroed before the read, so a failed read returns matrices of zeros.
    std::fill(isoladas, isoladas + TAMANHO_CORRELACOES, 0.0);
    std::fill(parciais, parciais + TAMANHO_CORRELACOES, 0.0);
    auto cab = std::make_unique<CabecalhoModelo>();
    ListaDados dados;
    ListaAvaliandos avaliandos;
    if (!LeCabecalhoModelo(modelo, cab.get()) ||
        !LeRegistrosModelo(modelo, *cab, dados, avaliandos))
        return false;
    CalculaCorrelacoes(*cab, dados, isoladas, parciais);
    return true;
}

void CalculaCorrelacoes(const CabecalhoModelo& cab, const ListaDados& dados, double* isoladas,
                        double* parciais) {
    // The whole 40 × 40 area is cleared, so cells beyond k, and the early return when there are no
    // observations, leave zeros.
    std::fill(isoladas, isoladas + TAMANHO_CORRELACOES, 0.0);
    std::fill(parciais, parciais + TAMANHO_CORRELACOES, 0.0);
    const auto idx = IndicesHabilitadas(cab);
    const int k = static_cast<int>(idx.size());
    const int e = EquacaoEscolhida(cab);
    std::vector<std::vector<double>> col(k);
    // Only existing, non-disabled records below NumeroRegistros contribute. Each one appends one
    // value to every column, so all k columns end with the same length n.
    const int nReg = NumeroRegistros(cab, dados.size());
    for (int r = 0; r < nReg; ++r)
        if (dados[r] && !dados[r]->bDesabilitado)
            for (int j = 0; j < k; ++j)
                col[j].push_back(TransformaVariavel(&cab, dados[r]->dValores[idx[j]], idx[j], e));
    const int n = k > 0 ? static_cast<int>(col[0].size()) : 0;
    if (n == 0)
        return;
    std::vector<double> media(k, 0.0);
    for (int j = 0; j < k; ++j) {
        for (double v : col[j])
            media[j] += v;
        media[j] /= n;
    }
    // c holds the k × k centred sums of cross products (n times the covariances). Only the upper
    // triangle is summed, and each sum is mirrored.
    std::vector<double> c(k * k, 0.0);
    for (int a = 0; a < k; ++a)
        for (int b = a; b < k; ++b) {
            double s = 0.0;
            for (int r = 0; r < n; ++r)
                s += (col[a][r] - media[a]) * (col[b][r] - media[b]);
            c[a * k + b] = c[b * k + a] = s;
        }
    // A constant variable has a zero sum of squares, which gives 0/0 or x/0. defina turns such a
    // non-finite coefficient into 0, while the diagonal is still set to 1.
    auto defina = [](double x) { return std::isfinite(x) ? x : 0.0; };
    for (int a = 0; a < k; ++a)
        for (int b = 0; b < k; ++b)
            isoladas[a * MAX_VARIAVEIS + b] =
                a == b ? 1.0 : defina(c[a * k + b] / std::sqrt(c[a * k + a] * c[b * k + b]));
    // The partial correlation of a and b is −P_ab / sqrt(P_aa × P_bb), where P is the inverse of
    // the correlation matrix. MatrizSimetrica is indexed from 1, so element (a, b) sits at (a + 1,
    // b + 1).
    try {
        MatrizSimetrica m(k);
        for (int a = 0; a < k; ++a)
            for (int b = a; b < k; ++b)
                m(a + 1, b + 1) = isoladas[a * MAX_VARIAVEIS + b];
        const Matriz p = m.i();
        for (int a = 0; a < k; ++a)
            for (int b = 0; b < k; ++b)
                parciais[a * MAX_VARIAVEIS + b] =
                    a == b ? 1.0
                           : defina(-p(a + 1, b + 1) / std::sqrt(p(a + 1, a + 1) * p(b + 1, b + 1)));
    } catch (const ExcecaoMatriz&) {
        // When inversion throws, the partials keep the zeros from the fill and get only a diagonal
        // of 1s.
        for (int a = 0; a < k; ++a)
            parciais[a * MAX_VARIAVEIS + a] = 1.0;
    }
}

std::vector<std::vector<std::string>> LinhasCorrelacoes(const CabecalhoModelo& cab,
                                                        const double* matriz) {
    const auto idx = IndicesHabilitadas(cab);
    const int k = static_cast<int>(idx.size());
    const int e = EquacaoEscolhida(cab);
    std::vector<std::vector<std::string>> linhas;
    for (int i = 0; i < k; ++i) {
        const int v = idx[i];
        // Each row holds the position from 1, the variable's transformation under the chosen
        // equation and its name, then one cell per enabled variable.
        std::vector<std::string> l{FormataC("%i", i + 1),
                                   TextoTransformacao(cab.nTransformacao[v][e], cab.dExpoente[v][e]),
                                   NomeVariavel(cab, v)};
        for (int j = 0; j < k; ++j)
            l.push_back(
                j == i ? "" : FormataValor("%2.0f", CentesimoAcima(matriz[i * MAX_VARIAVEIS + j])));
        linhas.push_back(std::move(l));
    }
    return linhas;
}

std::array<DadosGrafico, 2> GraficosCorrelacoes(const CabecalhoModelo& cab, const double* isoladas,
                                                const double* parciais, int a) {
    std::array<DadosGrafico, 2> g;
    // Each chart gets one series before any check, so series[0] exists even when a is out of
    // range.
    g[0].series.resize(1);
    g[1].series.resize(1);
    const auto idx = IndicesHabilitadas(cab);
    const int k = static_cast<int>(idx.size());
    if (a < 0 || a >= k)
        return g;
    const std::string nome = NomeVariavel(cab, idx[a]);
    g[0].titulo = "Correlações Isoladas p/" + nome;
    g[1].titulo = "Correlações com Influência p/" + nome;
    // Bars sit at x = 1..k by position, with heights in hundredths. Variable a's own bar shows 100
    // because the diagonal holds 1.
    for (int i = 0; i < k; ++i) {
        g[0].series[0].pontos.push_back(
            {double(i + 1), CentesimoAcima(isoladas[a * MAX_VARIAVEIS + i]), {}, CorPonto::Serie});
        g[1].series[0].pontos.push_back(
            {double(i + 1), CentesimoAcima(parciais[a * MAX_VARIAVEIS + i]), {}, CorPonto::Serie});
    }
    return g;
}
