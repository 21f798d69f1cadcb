/*
 * Prepares the equation choice dialog. It lists each equation's correlation and raw correlation,
 * optionally sorted by either one, and gathers the texts of the chosen equation's statistics and
 * per-variable figures. It also computes each avaliando's estimated price and bounds.
 * ValoresAvaliandos fills the transformed avaliando and data matrices and inverts the centred
 * cross products through InversaCentrada. It uses Fator as each avaliando's leverage for a
 * half-width of sqrt(h) × s × t on the regression scale, then transforms the estimate and both
 * bounds back to prices.
 */
#include "results/escolha_equacao.h"

#include "model/inversa_centrada.h"
#include "model/matriz.h"
#include "model/numeros.h"
#include "model/preco.h"
#include "model/tabelas_estatisticas.h"
#include "model/transformacoes.h"
#include "results/formato.h"
#include "results/linearizacao.h"
#include "results/variaveis.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <memory>

namespace {

// A stored count outside 0..MAX_EQUACOES is clamped, so the loops stay inside the header's arrays.
int NumeroEquacoes(const CabecalhoModelo& cab) { return std::clamp(cab.nEquacoes, 0, MAX_EQUACOES); }

} // namespace

ListaEquacoes PreencheEquacoes(const CabecalhoModelo& cab) {
    ListaEquacoes l;
    for (int b = 0; b < NumeroEquacoes(cab); ++b) {
        // nEquacao keeps the original index, so sorting can reorder the items without losing each
        // equation's number.
        l.itens.push_back({cab.dCorrelacao[b], cab.dCorrelacaoBruta[b], b});
        l.textos.push_back(FormataC("%i - %8.7f  /  %8.7f", b + 1, cab.dCorrelacao[b],
                                    cab.dCorrelacaoBruta[b]));
    }
    return l;
}

ListaEquacoes OrdenaEquacoes(const CabecalhoModelo& cab, bool bOrdemBruta) {
    ListaEquacoes l = PreencheEquacoes(cab);
    // Sorts descending by the chosen correlation; stable_sort keeps equal correlations in equation
    // order.
    std::stable_sort(l.itens.begin(), l.itens.end(), [&](const ItemEquacao& a, const ItemEquacao& b) {
        return bOrdemBruta ? a.dCorrelacaoBruta > b.dCorrelacaoBruta : a.dCorrelacao > b.dCorrelacao;
    });
    // The texts are rebuilt in sorted order with "%G", so they differ from the "%f" texts of
    // PreencheEquacoes.
    l.textos.clear();
    for (const auto& i : l.itens)
        l.textos.push_back(FormataC("%i -  %8.7G  /  %8.7G", i.nEquacao + 1, i.dCorrelacao,
                                    i.dCorrelacaoBruta));
    return l;
}

FigurasEquacao MostraEquacao(const CabecalhoModelo& cab, int e) {
    FigurasEquacao f;
    if (e < 0 || e >= MAX_EQUACOES)
        return f;
    // The dialog's fields take fixed positions of MostraResultados' texts. The pair from positions
    // 6 and 7 is filled only when position 7 is non-empty.
    const auto r = MostraResultados(cab, e);
    // Determination is the square of each correlation; for example, 0.9 shows as 0.81.
    f.determinacao = FormataC("%i -  %8.7G  /  %8.7G", e + 1, cab.dCorrelacao[e] * cab.dCorrelacao[e],
                              cab.dCorrelacaoBruta[e] * cab.dCorrelacaoBruta[e]);
    if (!r[7].empty())
        f.durbinWatson = r[7] + "\r\n" + r[6];
    f.fisher = r[4] + "\r\n" + r[5];
    f.desvioPadrao = r[8] + "\r\n" + r[9];
    f.outliers = r[10];
    f.distribuicao = r[11];
    const auto idx = IndicesHabilitadas(cab);
    for (std::size_t j = 0; j < idx.size(); ++j) {
        const int v = idx[j];
        // The last enabled variable is the dependent, so its effect, t and significance cells are
        // blank.
        const bool ultima = j + 1 == idx.size();
        f.variaveis.push_back(
            {NomeVariavel(cab, v), TextoTransformacao(cab.nTransformacao[v][e], cab.dExpoente[v][e]),
             ultima ? "" : FormataValor("%5.2f", cab.dEfeitoPercentual[v][e]),
             ultima ? "" : FormataValor("%8.2f", cab.dT[v][e]),
             ultima ? "" : FormataValor("%5.2f", 100 - cab.dSignificancia[v][e])});
    }
    return f;
}

std::vector<std::array<std::string, 7>> ValoresAvaliandos(const CabecalhoModelo& cab,
                                                          const ListaDados& dados,
                                                          const ListaAvaliandos& avaliandos,
                                                          int e, double t) {
    std::vector<std::array<std::string, 7>> linhas;
    const auto idx = IndicesHabilitadas(cab);
    const int k = static_cast<int>(idx.size());
    // Avaliandos beyond the header's count or beyond the list's size are ignored.
    const int m = std::min<int>(std::clamp(cab.nAvaliandos, 0, MAX_AVALIANDOS),
                                static_cast<int>(avaliandos.size()));
    const int n = ContaIncluidos(cab, dados);
    if (k < 1 || m == 0 || n == 0 || e < 0 || e >= MAX_EQUACOES)
        return linhas;
    // The dependent's coefficient slot serves as the intercept of the estimate below.
    const int dep = idx.back();
    const double s = cab.dDesvioPadrao[e];
    try {
        const int q = k - 1;
        // a holds the m avaliandos' transformed independents and x the n included data rows, q
        // values each. With q = 0 nothing is filled, and the estimate is the intercept alone.
        Matriz a(m, q), x(n, q);
        a = 0.0;
        x = 0.0;
        if (q > 0) {
            PreencheMatrizAvaliandos(a, cab, avaliandos, e);
            PreencheMatrizXEquacao(x, cab, dados, -1, e);
        }
        InversaCentrada inversa;
        // An Xc'Xc that cannot be inverted yields no rows at all.
        if (!inversa.Calcula(x.Store(), n, q)) return linhas;
        for (int i = 1; i <= m; ++i) {
            // The i-th avaliando's q values start at (i − 1) × q in a's storage.
            const double* ta = q > 0 ? a.Store() + std::size_t(i - 1) * q : nullptr;
            double y = cab.dCoeficiente[dep][e];
            for (int j = 0; j < q; ++j)
                y += cab.dCoeficiente[idx[j]][e] * ta[j];
            // Under a ln dependent, the estimate is lowered by s² before it is transformed back.
            if (cab.nTransformacao[dep][e] == TRANSF_LN)
                y -= s * s;
            const double hi = inversa.Fator(ta);
            const int cod = cab.nTransformacao[dep][e];
            const double pe = cab.dExpoente[dep][e];
            const double valor = InverteTransformacao(y, cod, pe);
            // A decreasing transformation of the price (1/x, 1/x², 1/√x, a negative power)
            // turns the upper bound of the regression scale into the lower price.
            const bool bDecrescente = cod == TRANSF_INVERSO || cod == TRANSF_INVERSO_QUADRADO ||
                                      cod == TRANSF_INVERSO_RAIZ ||
                                      (cod == TRANSF_POTENCIA && pe < 0);
            // For example, h = 0.04, s = 0.1 and t = 2 give 0.2 × 0.1 × 2 = 0.04 on the regression
            // scale.
            const double h = std::sqrt(hi) * s * t;
            const double maximo = InverteTransformacao(bDecrescente ? y - h : y + h, cod, pe);
            const double minimo = InverteTransformacao(bDecrescente ? y + h : y - h, cod, pe);
            // A bound that is no price (the interval reached 0 under 1/x) has no distance.
            const bool bMax = EhPreco(valor) && EhPreco(maximo);
            const bool bMin = EhPreco(valor) && EhPreco(minimo);
            // The bounds are shown as percentages of the estimate. For example, an estimate of 100
            // with a maximum of 110 and a minimum of 92 gives 10 and 8, and 18 for the amplitude.
            const double pMax = std::fabs(maximo - valor) / valor * 100;
            const double pMin = std::fabs(minimo - valor) / valor * 100;
            const auto percentual = [](bool b, double pct) {
                return b ? FormataNumero(pct, 2) : std::string(TEXTO_INDETERMINADO);
            };
            linhas.push_back({FormataC("%i", i), FormataPreco(valor, 2), FormataPreco(maximo, 2),
                              FormataPreco(minimo, 2), percentual(bMax && bMin, pMin + pMax),
                              percentual(bMax, pMax), percentual(bMin, pMin)});
        }
    } catch (const ExcecaoMatriz&) {
        // A matrix error discards the rows already built, so the table is either complete or
        // empty.
        linhas.clear();
    }
    return linhas;
}
