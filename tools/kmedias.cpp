/*
 * Implements the k-means clustering declared in the header. AgrupaKMedias standardises both
 * coordinates and takes its start centres from the given 0-based indexes, which
 * SorteiaCentrosIniciais can supply. It then alternates two steps: assignment, using
 * CalculaDistanciasCentro over CalculaMatrizDistancias, and update, using SelecionaMembrosGrupo
 * and CalculaMediaGrupo. Clusters are numbered 1..K, member positions are 1-based, and start
 * indexes are 0-based. saida is written only after the loop ends, with the centres converted back
 * to the original units.
 */
#include "tools/kmedias.h"

#include "model/aleatorio.h"

#include <algorithm>
#include <cmath>
#include <numeric>

// out is row-major with m rows of w columns. Example: a = (0,0),(3,4), b = (0,0), w 1, m 2 and d 2
// give out = {0, 5}.
void CalculaMatrizDistancias(const double* a, const double* b, int w, int m, int d, double* out) {
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < w; ++j) {
            double soma = 0.0;
            for (int c = 0; c < d; ++c) {
                const double dif = a[i * d + c] - b[j * d + c];
                soma += dif * dif;
            }
            out[i * w + j] = std::sqrt(soma);
        }
}

std::vector<double> CalculaDistanciasCentro(const std::vector<double>& x,
                                            const std::vector<double>& y,
                                            const std::array<double, 2>& centro) {
    // Elements beyond the shorter of the two vectors are ignored.
    const int n = static_cast<int>(std::min(x.size(), y.size()));
    // Interleaves the coordinates as x0, y0, x1, y1 …, the d = 2 layout CalculaMatrizDistancias
    // reads, with the centre as its single b point.
    std::vector<double> pontos(static_cast<std::size_t>(2 * n));
    for (int l = 0; l < n; ++l) {
        pontos[static_cast<std::size_t>(2 * l)] = x[static_cast<std::size_t>(l)];
        pontos[static_cast<std::size_t>(2 * l + 1)] = y[static_cast<std::size_t>(l)];
    }
    std::vector<double> dist(static_cast<std::size_t>(n));
    CalculaMatrizDistancias(pontos.data(), centro.data(), 1, n, 2, dist.data());
    return dist;
}

std::vector<int> SelecionaMembrosGrupo(const std::vector<int>& grupo, int k) {
    std::vector<int> membros;
    for (std::size_t l = 0; l < grupo.size(); ++l)
        if (grupo[l] == k) membros.push_back(static_cast<int>(l) + 1);
    return membros;
}

std::array<double, 2> CalculaMediaGrupo(const std::vector<double>& x, const std::vector<double>& y,
                                        const std::vector<int>& membros) {
    // A cluster left without members gets centre (0, 0). In AgrupaKMedias's standardised
    // coordinates this is the mean of all points.
    if (membros.empty()) return {0.0, 0.0};
    double sx = 0.0, sy = 0.0;
    for (int l : membros) {
        sx += x[static_cast<std::size_t>(l - 1)];
        sy += y[static_cast<std::size_t>(l - 1)];
    }
    const double n = static_cast<double>(membros.size());
    return {sx / n, sy / n};
}

std::vector<int> SorteiaCentrosIniciais(int n, int k) {
    // Draws in 1..10,000 scaled by 0.0001 give keys in (0, 1]. Ties are possible, and stable_sort
    // leaves tied points in index order.
    CAleatorio aleatorio(1, 10000);
    aleatorio.IniciaSemente();
    std::vector<double> chave(static_cast<std::size_t>(std::max(0, n)));
    for (auto& c : chave)
        c = aleatorio.Sorteia() * 0.0001;
    std::vector<int> ordem(chave.size());
    std::iota(ordem.begin(), ordem.end(), 0);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        return chave[static_cast<std::size_t>(a)] < chave[static_cast<std::size_t>(b)];
    });
    // k is clamped to 0..n, so asking for more centres than points returns all n indexes in
    // shuffled order.
    ordem.resize(static_cast<std::size_t>(std::clamp(k, 0, std::max(0, n))));
    return ordem;
}

ResultadoKMedias AgrupaKMedias(const std::vector<double>& xBruto, const std::vector<double>& yBruto,
                               int k, const std::vector<int>& inicio, AgrupamentoKMedias& saida,
                               int nMaxPassos) {
    const int n = static_cast<int>(std::min(xBruto.size(), yBruto.size()));
    // K must satisfy 1 < K < n. For example, n 5 allows K from 2 to 4, which also guarantees n ≥ 3
    // for the n - 1 divisor below.
    if (k <= 1 || k >= n) return ResultadoKMedias::NumeroInvalido;
    // Only the first k entries of inicio are checked and used. An index given twice passes this
    // check but is caught as coincident centres below.
    if (static_cast<int>(inicio.size()) < k ||
        std::any_of(inicio.begin(), inicio.begin() + k, [n](int i) { return i < 0 || i >= n; }))
        return ResultadoKMedias::NumeroInvalido;

    // Standardised copies: mean and standard deviation (divisor n - 1) of each coordinate.
    std::array<std::vector<double>, 2> P{std::vector<double>(xBruto.begin(), xBruto.begin() + n),
                                         std::vector<double>(yBruto.begin(), yBruto.begin() + n)};
    std::array<double, 2> media{}, desvio{};
    for (int i = 0; i < 2; ++i) {
        auto& linha = P[static_cast<std::size_t>(i)];
        double soma = 0.0;
        for (double v : linha)
            soma += v;
        media[i] = soma / n;
        double quadrados = 0.0;
        for (double v : linha)
            quadrados += (v - media[i]) * (v - media[i]);
        // A constant coordinate gives a deviation of 0. Replacing it with 1 leaves that coordinate
        // centred at 0 instead of dividing by zero.
        desvio[i] = std::sqrt(quadrados / (n - 1));
        if (desvio[i] == 0.0) desvio[i] = 1.0;
        for (double& v : linha)
            v = (v - media[i]) / desvio[i];
    }
    const auto& X = P[0];
    const auto& Y = P[1];

    std::vector<std::array<double, 2>> Q(static_cast<std::size_t>(k));
    for (int j = 0; j < k; ++j) {
        const auto l = static_cast<std::size_t>(inicio[static_cast<std::size_t>(j)]);
        Q[static_cast<std::size_t>(j)] = {X[l], Y[l]};
    }
    // Two start points with identical standardised coordinates, including an index repeated in
    // inicio, are refused before any pass runs.
    for (int a = 0; a < k; ++a)
        for (int b = a + 1; b < k; ++b)
            if (Q[static_cast<std::size_t>(a)] == Q[static_cast<std::size_t>(b)])
                return ResultadoKMedias::CentrosCoincidentes;

    std::vector<std::vector<double>> D(static_cast<std::size_t>(k));
    // Q0 keeps the centres the current distance rows were computed from, so rows of centres that
    // did not move are reused.
    std::vector<std::array<double, 2>> Q0 = Q;
    // grupo starts at 0, a cluster number no point can receive. The first pass therefore counts n
    // changes and cannot end the loop by itself.
    std::vector<int> grupo(static_cast<std::size_t>(n), 0), novo(static_cast<std::size_t>(n), 0);
    int nPassos = 0;
    bool bMudou = true;
    while (bMudou && nPassos < nMaxPassos) {
        // Only the distance rows of centres that moved are recomputed.
        for (int c = 0; c < k; ++c) {
            const auto ci = static_cast<std::size_t>(c);
            if (nPassos == 0 || Q[ci] != Q0[ci]) D[ci] = CalculaDistanciasCentro(X, Y, Q[ci]);
        }
        Q0 = Q;
        ++nPassos;
        int nMudancas = 0;
        for (std::size_t l = 0; l < static_cast<std::size_t>(n); ++l) {
            // With <=, the later cluster wins ties. Example: a point at distance 2 from both
            // centre 1 and centre 3 goes to cluster 3.
            int melhor = 1;
            for (int c = 2; c <= k; ++c)
                if (D[static_cast<std::size_t>(c - 1)][l] <=
                    D[static_cast<std::size_t>(melhor - 1)][l])
                    melhor = c;
            novo[l] = melhor;
            if (novo[l] != grupo[l]) ++nMudancas;
        }
        grupo = novo;
        // Centres are recomputed from the new assignment after every pass, so at exit they are the
        // means of the final clusters.
        for (int c = 1; c <= k; ++c)
            Q[static_cast<std::size_t>(c - 1)] =
                CalculaMediaGrupo(X, Y, SelecionaMembrosGrupo(grupo, c));
        // The loop stops after a pass with no change, or after nMaxPassos passes. In the second
        // case bMudou is still true and the result is SemConvergencia, with the last pass kept.
        bMudou = nMudancas > 0;
    }

    saida.grupo = grupo;
    saida.nPassos = nPassos;
    saida.centros.resize(static_cast<std::size_t>(k));
    for (int c = 0; c < k; ++c) {
        const auto& q = Q[static_cast<std::size_t>(c)];
        // Undoes the standardisation. Example: a standardised 0.5 with mean 10 and deviation 4
        // becomes 12.
        saida.centros[static_cast<std::size_t>(c)] = {q[0] * desvio[0] + media[0],
                                                      q[1] * desvio[1] + media[1]};
    }
    return bMudou ? ResultadoKMedias::SemConvergencia : ResultadoKMedias::Ok;
}
