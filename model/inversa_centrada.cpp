#include "model/inversa_centrada.h"

#include "model/matriz.h"
#include "model/sistema_linear.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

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
    std::vector<double> inversa(std::size_t(m) * m);
    if (m > 0) {
        using Quadrada = std::array<std::array<double, MAX_VARIAVEIS>, MAX_VARIAVEIS>;
        auto somas = std::make_unique<Quadrada>(), bloco = std::make_unique<Quadrada>();
        SomasCentradas(x, std::size_t(m), n, m, medias.data(), *somas, *bloco);
        try {
            MatrizSimetrica s(m);
            for (int i = 0; i < m; ++i)
                for (int j = 0; j <= i; ++j)
                    s(i + 1, j + 1) = (*somas)[i][j];
            const Matriz inv = s.i();
            for (int i = 0; i < m; ++i)
                for (int j = 0; j < m; ++j)
                    inversa[std::size_t(i) * m + j] = inv(i + 1, j + 1);
        } catch (const ExcecaoMatriz&) {
            return false;
        }
        if (!std::all_of(inversa.begin(), inversa.end(), [](double v) { return std::isfinite(v); }))
            return false;
    }
    m_n = n;
    m_m = m;
    m_medias = std::move(medias);
    m_inversa = std::move(inversa);
    return true;
}

double InversaCentrada::Fator(const double* valores) const {
    std::array<double, MAX_VARIAVEIS> d;
    for (int i = 0; i < m_m; ++i)
        d[std::size_t(i)] = valores[i] - m_medias[std::size_t(i)];
    double f = 0.0;
    for (int i = 0; i < m_m; ++i) {
        double soma = 0.0;
        for (int j = 0; j < m_m; ++j)
            soma += Inversa(i, j) * d[std::size_t(j)];
        f += d[std::size_t(i)] * soma;
    }
    return 1.0 / m_n + f;
}
