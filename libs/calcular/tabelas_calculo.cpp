/*
 * Answers the two table tests: a closed-form Student-t confidence, and an F level found by reading
 * one cell of five doubles from sndc.dat at the offset of the degrees of freedom.
 * CalculaConfiancaF chains LeCriticosF, which reads that cell, and NivelConfiancaF, which maps F
 * onto it.
 */
#include "libs/calcular/tabelas_calculo.h"

#include "model/arquivo_modelo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <numbers>

namespace calcular {

double CalculaSignificanciaT(double nu, double t) {
    t = std::fabs(t);
    nu = std::min(nu, 250.0);
    if (t > 6.0 && nu > 6.0) return 0.9999;
    const int v = static_cast<int>(nu);
    if (v < 1 || std::isnan(t)) return 0.0;
    const double theta = std::atan(t / std::sqrt(static_cast<double>(v)));
    const double c = std::cos(theta);
    const double c2 = c * c;
    const double s = std::sin(theta);
    double a;
    if (v % 2 == 1) {
        double soma = 0.0;
        if (v > 1) {
            double termo = 1.0;
            soma = 1.0;
            for (int j = 3; j <= v - 2; j += 2) {
                termo *= (j - 1.0) / j * c2;
                soma += termo;
            }
        }
        // Odd v: with v = 1, soma stays 0, so t = 1 gives theta = pi/4 and a = 0.5.
        a = 2.0 / std::numbers::pi * (theta + s * c * soma);
    } else {
        double termo = 1.0, soma = 1.0;
        for (int j = 2; j <= v - 2; j += 2) {
            termo *= (j - 1.0) / j * c2;
            soma += termo;
        }
        // Even v: v = 2 runs no terms, so t = 1 gives a = sin(atan(1/sqrt 2)) = 1/sqrt 3, about
        // 0.577.
        a = s * soma;
    }
    return std::min(a, 0.9999);
}

int LinhaTabelaF(int nu2) {
    // Rows 1..29 are exact; wider bands share a row, e.g. nu2 = 45 gives row 31.
    if (nu2 < 30) return nu2;
    if (nu2 < 40) return 30;
    if (nu2 < 60) return 31;
    if (nu2 < 120) return 32;
    return nu2 == 120 ? 33 : 34;
}

int ColunaTabelaF(int nu1) {
    if (nu1 <= 10) return nu1;
    if (nu1 == 11) return 10;
    if (nu1 < 15) return 11;
    if (nu1 < 20) return 12;
    if (nu1 < 24) return 13;
    if (nu1 < 30) return 14;
    if (nu1 < 40) return 15;
    if (nu1 < 60) return 16;
    if (nu1 < 120) return 17;
    return nu1 == 120 ? 18 : 19;
}

CriticosF LeCriticosF(const CabecalhoModelo& cab, const std::filesystem::path& pasta) {
    CriticosF c;
    const int nVar = NumeroVariaveis(cab);
    int k = 0;
    for (int v = 0; v < nVar; ++v)
        k += cab.bHabilitada[v] == 1;
    const int nu1 = k - 1, nu2 = cab.nDadosHabilitados - k;
    if (nu1 < 1 || nu2 < 1) return c;
    // From here on, a failed open or seek leaves 0 values read, which NivelConfiancaF turns into
    // -1.
    c.nLidos = 0;
    // A cell is five 8-byte doubles (40 bytes) and a row is 19 cells (760 bytes), after 8 leading
    // bytes: nu2 = 10 and nu1 = 2 give 8 + 6840 + 40 = 6888.
    const long offset = 8 + 760L * (LinhaTabelaF(nu2) - 1) + 40L * (ColunaTabelaF(nu1) - 1);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(
        std::fopen((pasta / "sndc.dat").c_str(), "rb"), &std::fclose);
    if (!f || std::fseek(f.get(), offset, SEEK_SET) != 0) return c;
    for (double& critico : c.valores) {
        unsigned char bytes[8];
        if (std::fread(bytes, 1, sizeof bytes, f.get()) != sizeof bytes) break;
        std::memcpy(&critico, bytes, sizeof critico);
        ++c.nLidos;
    }
    return c;
}

double NivelConfiancaF(double F, const CriticosF& c) {
    static constexpr float kNiveis[5] = {0.80f, 0.90f, 0.95f, 0.98f, 0.99f};
    double nivel = 0.0;
    // F takes the level of each critical value it reaches and stops at the first it does not
    // exceed: with values 2, 3, 4, 5, 6 and F = 3.5 the level is 0.9; above all five it is 0.99.
    for (int i = 0; i < 5; ++i) {
        // A value the table did not hold: as a failed read.
        if (i >= c.nLidos) return -1.0;
        if (F >= c.valores[i]) nivel = kNiveis[i];
        if (F <= c.valores[i]) break;
    }
    return nivel;
}

double CalculaConfiancaF(const CabecalhoModelo& cab, int e, const std::filesystem::path& pasta) {
    if (e < 0 || e >= MAX_EQUACOES) return -1.0;
    return NivelConfiancaF(cab.dFisher[e], LeCriticosF(cab, pasta));
}

} // namespace calcular
