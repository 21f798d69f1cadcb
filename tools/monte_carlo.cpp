/*
 * Builds a class table per enabled variable from the work records that are not excluded, then
 * draws simulated rows from those tables. MontaDistribuicoes fills the tables in enabled order and
 * reads each record's dValores and the compacted header by that enabled position j.
 * SimulaMonteCarlo walks the model's variables and consumes the tables with its own running j.
 * Both therefore skip exactly the variables whose bHabilitada is not 1. SorteiaValor inverts the
 * cumulative frequencies, interpolating linearly inside a class.
 */
#include "tools/monte_carlo.h"

#include "model/aleatorio.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

int ContaHabilitadas(const CabecalhoModelo& cab) {
    int c = 0;
    for (int v = 0; v < NumeroVariaveis(cab); ++v)
        if (cab.bHabilitada[v] == 1) ++c;
    return c;
}

std::vector<const RegistroTrabalho*> Incluidos(const ListaTrabalho& trabalho) {
    std::vector<const RegistroTrabalho*> r;
    for (const auto& t : trabalho)
        if (t && t->bExcluido == 0) r.push_back(t.get());
    return r;
}

// The class with dLimite[i] <= x < dLimite[i] + dAmplitude, -1 when none. The classes are
// contiguous, so only the neighbours of the estimated class need the exact test.
int ClasseDe(const DistribuicaoVariavel& d, double x) {
    // The negated test rejects zero, negative and NaN widths. When all values are equal the width
    // is 0, so no value is counted in any class.
    if (!(d.dAmplitude > 0.0)) return -1;
    const double estimada = std::floor((x - d.dLimite[0]) / d.dAmplitude);
    // Estimates far outside the table, or NaN, are rejected before the int cast so the cast stays
    // in range.
    if (!(estimada > -2.0 && estimada < d.nClasses + 1.0)) return -1;
    const int c = static_cast<int>(estimada);
    // Testing from c - 1 to c + 1 covers rounding that puts x just across a class boundary from
    // its estimated class.
    for (int i = std::max(0, c - 1); i <= std::min(d.nClasses - 1, c + 1); ++i)
        if (d.dLimite[static_cast<std::size_t>(i)] <= x &&
            x < d.dLimite[static_cast<std::size_t>(i)] + d.dAmplitude)
            return i;
    return -1;
}

} // namespace

// Example: a stored 0 with n 30 gives floor(√30) = 5, and n 3 gives 2 because √3 < 2. A stored 10
// is kept as it is.
int NumeroClassesMonteCarlo(int nClassesGuardado, int n) {
    if (nClassesGuardado >= 2 && nClassesGuardado <= 64) return nClassesGuardado;
    return static_cast<int>(std::max(std::sqrt(static_cast<double>(std::max(n, 0))), 2.0));
}

std::vector<DistribuicaoVariavel> MontaDistribuicoes(const CabecalhoModelo& cab,
                                                     const ListaTrabalho& trabalho) {
    // Class counts are read from a compacted copy of the header, indexed by the same enabled
    // position j used for dValores.
    auto compacto = std::make_unique<CabecalhoModelo>();
    CompactaCabecalho(compacto.get(), cab);
    const auto dados = Incluidos(trabalho);
    const int n = static_cast<int>(dados.size());
    const int L = ContaHabilitadas(cab);
    std::vector<DistribuicaoVariavel> dist(static_cast<std::size_t>(L));
    // With no included record every table keeps its defaults. Its nClasses is 0, which
    // SorteiaValor answers with dMinimo, which is 0.
    if (n == 0) return dist;
    for (int j = 0; j < L; ++j) {
        auto& d = dist[static_cast<std::size_t>(j)];
        d.dMinimo = d.dMaximo = dados[0]->dValores[j];
        for (const auto* t : dados) {
            d.dMinimo = std::min(d.dMinimo, t->dValores[j]);
            d.dMaximo = std::max(d.dMaximo, t->dValores[j]);
        }
        d.bDoisValores = std::all_of(dados.begin(), dados.end(), [&](const RegistroTrabalho* t) {
            return t->dValores[j] == d.dMinimo || t->dValores[j] == d.dMaximo;
        });
        // A variable with only two distinct values, or only one, gets exactly two classes, centred
        // on its minimum and maximum.
        const int k =
            d.bDoisValores ? 2 : NumeroClassesMonteCarlo(compacto->nClassesFrequencia[j], n);
        d.nClasses = k;
        // The first class is centred on the minimum and the last on the maximum, hence the width
        // (max - min)/(k - 1). Example: min 0, max 10 and k 5 give width 2.5 and lower bounds
        // -1.25, 1.25, 3.75, 6.25, 8.75.
        d.dAmplitude = (d.dMaximo - d.dMinimo) / (k - 1);
        d.dLimite.assign(static_cast<std::size_t>(k), 0.0);
        d.dContagem.assign(static_cast<std::size_t>(k), 0.0);
        d.dFrequencia.assign(static_cast<std::size_t>(k), 0.0);
        d.dAcumulada.assign(static_cast<std::size_t>(k), 0.0);
        for (std::size_t i = 0; i < static_cast<std::size_t>(k); ++i)
            d.dLimite[i] = i == 0 ? d.dMinimo - d.dAmplitude / 2 : d.dLimite[i - 1] + d.dAmplitude;
        for (const auto* t : dados)
            if (const int i = ClasseDe(d, t->dValores[j]); i >= 0)
                d.dContagem[static_cast<std::size_t>(i)] += 1;
        for (std::size_t i = 0; i < static_cast<std::size_t>(k); ++i) {
            // Values ClasseDe places in no class are left uncounted, so the last cumulative
            // frequency can fall below 1.
            d.dFrequencia[i] = d.dContagem[i] / n;
            d.dAcumulada[i] = (i == 0 ? 0.0 : d.dAcumulada[i - 1]) + d.dFrequencia[i];
        }
    }
    return dist;
}

double SorteiaValor(const DistribuicaoVariavel& d, double u) {
    if (d.nClasses < 1) return d.dMinimo;
    // u up to the minimum's share gives the minimum, and anything above gives the maximum.
    if (d.bDoisValores) return u <= d.dAcumulada[0] ? d.dMinimo : d.dMaximo;
    std::size_t i = 0;
    // Stops at the first class whose cumulative frequency reaches u. A u above every cumulative
    // value ends in the last class.
    while (i + 1 < static_cast<std::size_t>(d.nClasses) && !(u <= d.dAcumulada[i]))
        ++i;
    // The outer classes reach half a width beyond the minimum and maximum, so the interpolation
    // range is cut back to min..max.
    const double lo = std::max(d.dLimite[i], d.dMinimo);
    const double hi = std::min(d.dLimite[i] + d.dAmplitude, d.dMaximo);
    const double antes = i == 0 ? 0.0 : d.dAcumulada[i - 1];
    const double largura = d.dAcumulada[i] - antes;
    const double valor =
        d.dFrequencia[i] == 0.0 || largura == 0.0 ? lo : lo + (u - antes) * (hi - lo) / largura;
    return std::clamp(valor, d.dMinimo, d.dMaximo);
}

std::vector<std::vector<double>> SimulaMonteCarlo(const CabecalhoModelo& cab,
                                                  const ListaTrabalho& trabalho, int nLinhas) {
    std::vector<std::vector<double>> linhas;
    const auto dist = MontaDistribuicoes(cab, trabalho);
    // With no included record the result is no rows, however many were asked for.
    if (Incluidos(trabalho).empty()) return linhas;
    CAleatorio aleatorio(0, 100);
    aleatorio.IniciaSemente();
    const int k = NumeroVariaveis(cab);
    nLinhas = std::clamp(nLinhas, 0, MAX_LINHAS_MONTE_CARLO);
    linhas.assign(static_cast<std::size_t>(nLinhas),
                  std::vector<double>(static_cast<std::size_t>(k), 0.0));
    for (auto& linha : linhas) {
        std::size_t j = 0;
        for (int v = 0; v < k; ++v) {
            // Disabled variables keep their 0 and do not advance j, which keeps j aligned with the
            // enabled-order tables.
            if (cab.bHabilitada[v] != 1) continue;
            // Scales a draw over 0..100 into u in 0..1.
            const double u = aleatorio.Sorteia() * 0.01;
            linha[static_cast<std::size_t>(v)] = SorteiaValor(dist[j++], u);
        }
    }
    return linhas;
}
