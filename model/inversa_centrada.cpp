#include "model/inversa_centrada.h"

#include "model/sistema_linear.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

using Quadrada = std::array<std::array<long double, MAX_VARIAVEIS>, MAX_VARIAVEIS>;

// The inverse of the symmetric c (m x m, its lower triangle read) into inv, through
// c = L·Δ·Lᵀ with L unit lower triangular; false on a zero pivot.
bool InverteSimetrica(const Quadrada& c, int m, Quadrada& inv) {
    auto l = std::make_unique<Quadrada>();
    std::array<long double, MAX_VARIAVEIS> delta{};
    for (int j = 0; j < m; ++j) {
        long double dj = c[j][j];
        for (int k = 0; k < j; ++k)
            dj -= (*l)[j][k] * (*l)[j][k] * delta[k];
        if (dj == 0 || !std::isfinite(dj)) return false;
        delta[j] = dj;
        (*l)[j][j] = 1;
        for (int i = j + 1; i < m; ++i) {
            long double v = c[i][j];
            for (int k = 0; k < j; ++k)
                v -= (*l)[i][k] * (*l)[j][k] * delta[k];
            (*l)[i][j] = v / dj;
        }
    }
    std::array<long double, MAX_VARIAVEIS> y;
    for (int col = 0; col < m; ++col) {
        for (int i = 0; i < m; ++i) {
            long double v = i == col ? 1 : 0;
            for (int k = 0; k < i; ++k)
                v -= (*l)[i][k] * y[k];
            y[i] = v;
        }
        for (int i = 0; i < m; ++i)
            y[i] /= delta[i];
        for (int i = m - 1; i >= 0; --i) {
            long double v = y[i];
            for (int k = i + 1; k < m; ++k)
                v -= (*l)[k][i] * inv[k][col];
            inv[i][col] = v;
        }
    }
    return true;
}

} // namespace

bool InversaCentrada::Calcula(const double* x, int n, int m) {
    m_n = m_m = 0;
    m_medias.clear();
    m_inversa.clear();
    if (n < 1 || m < 0 || m > MAX_VARIAVEIS) return false;
    std::vector<double> medias(std::size_t(m), 0.0);
    for (int r = 0; r < n; ++r)
        for (int i = 0; i < m; ++i)
            medias[std::size_t(i)] += x[std::size_t(r) * m + i];
    for (double& v : medias)
        v /= n;
    std::vector<long double> inversa(std::size_t(m) * m);
    if (m > 0) {
        // In extended precision, scaled to a unit diagonal: S = D·C·D with D = diag(√sᵢᵢ),
        // so S⁻¹ = D⁻¹·C⁻¹·D⁻¹. A date beside its square and cube spans diagonals twenty
        // orders of magnitude apart and C is nearly singular: the factor of an estimate
        // moves by C's condition times the rounding of its entries, some 5e-8 in double.
        auto somas = std::make_unique<Quadrada>(), bloco = std::make_unique<Quadrada>();
        SomasCentradas(x, std::size_t(m), n, m, medias.data(), *somas, *bloco);
        std::array<long double, MAX_VARIAVEIS> escala;
        for (int i = 0; i < m; ++i) {
            const long double d = (*somas)[i][i];
            if (!(d > 0) || !std::isfinite(d)) return false;
            escala[std::size_t(i)] = std::sqrt(d);
        }
        for (int i = 0; i < m; ++i)
            for (int j = 0; j <= i; ++j)
                (*somas)[i][j] /= escala[std::size_t(i)] * escala[std::size_t(j)];
        auto inv = std::make_unique<Quadrada>();
        if (!InverteSimetrica(*somas, m, *inv)) return false;
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j)
                inversa[std::size_t(i) * m + j] =
                    (*inv)[i][j] / escala[std::size_t(i)] / escala[std::size_t(j)];
        if (!std::all_of(inversa.begin(), inversa.end(),
                         [](long double v) { return std::isfinite(v); }))
            return false;
    }
    m_n = n;
    m_m = m;
    m_medias = std::move(medias);
    m_inversa = std::move(inversa);
    return true;
}

double InversaCentrada::Fator(const double* valores) const {
    std::array<long double, MAX_VARIAVEIS> d;
    for (int i = 0; i < m_m; ++i)
        d[std::size_t(i)] = static_cast<long double>(valores[i]) - m_medias[std::size_t(i)];
    long double f = 0;
    for (int i = 0; i < m_m; ++i) {
        long double soma = 0;
        for (int j = 0; j < m_m; ++j)
            soma += m_inversa[std::size_t(i) * m_m + j] * d[std::size_t(j)];
        f += d[std::size_t(i)] * soma;
    }
    return static_cast<double>(1.0L / m_n + f);
}
