// Writes the three statistical tables of the program folder: "stdt.dat" (Student-t
// critical values), "sndc.dat" (Snedecor F critical values) and "durbwat.dat" (Durbin-Watson
// bounds), raw little-endian doubles in the layouts the table tests read. Every value is
// computed here; the build runs this program with the program folder as its argument.
#include "resources/distribuicoes.h"
#include "resources/limites_durbin_watson.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <vector>

namespace fs = std::filesystem;
using namespace distribuicoes;

namespace {

// Degrees of freedom of the table rows and columns past the single values.
double GrausTabela(int indice, int ultimoSimples, std::initializer_list<double> seguintes) {
    if (indice <= ultimoSimples) return indice;
    return *(seguintes.begin() + (indice - ultimoSimples - 1));
}

// Rows r = 1..34 (nu = 1..30, 40, 60, 120, infinity), columns j = 0..9 the two-sided
// confidence levels 99 % .. 10 %; the value of (r, j) is double 10 r + j + 1.
std::vector<double> TabelaT() {
    static constexpr double confianca[10] = {0.99, 0.98, 0.95, 0.90, 0.80,
                                             0.60, 0.50, 0.40, 0.20, 0.10};
    std::vector<double> v(10 * 34 + 11, 0.0);
    for (int r = 1; r <= 34; ++r) {
        const double nu = GrausTabela(r, 30, {40, 60, 120, INFINITO});
        for (int j = 0; j < 10; ++j)
            v[10 * r + j + 1] = QuantilT(0.5 + 0.5 * confianca[j], nu);
    }
    return v;
}

// Row a = 1..34 (nu2 = 1..29, 30, 40, 60, 120, infinity), column b = 1..19 (nu1 = 1..10, 12,
// 15, 20, 24, 30, 40, 60, 120, infinity): five critical values at 0.80, 0.90, 0.95, 0.98 and
// 0.99 from double 1 + 95 (a - 1) + 5 (b - 1).
std::vector<double> TabelaF() {
    static constexpr double niveis[5] = {0.80, 0.90, 0.95, 0.98, 0.99};
    std::vector<double> v(1 + 95 * 34, 0.0);
    for (int a = 1; a <= 34; ++a) {
        const double nu2 = GrausTabela(a, 30, {40, 60, 120, INFINITO});
        for (int b = 1; b <= 19; ++b) {
            const double nu1 = GrausTabela(b, 10, {12, 15, 20, 24, 30, 40, 60, 120, INFINITO});
            for (int m = 0; m < 5; ++m)
                v[1 + 95 * (a - 1) + 5 * (b - 1) + m] = QuantilF(niveis[m], nu1, nu2);
        }
    }
    return v;
}

// Row r = 0..37 (n = 15..40, then 45, 50, .., 100), p = 1..5 regressors besides the
// intercept, level l = 1..3 (one-sided 5 %, 2.5 %, 1 %): dL at double 30 r + 6 (p - 1) + l,
// dU three doubles later.
std::vector<double> TabelaDurbinWatson() {
    static constexpr double alfas[3] = {0.05, 0.025, 0.01};
    std::vector<double> v(30 * 37 + 31, 0.0);
    for (int r = 0; r <= 37; ++r) {
        const int n = r <= 25 ? r + 15 : 5 * (r - 17);
        for (int p = 1; p <= 5; ++p)
            for (int l = 1; l <= 3; ++l) {
                const LimitesDurbinWatson lim = CalculaLimitesDurbinWatson(n, p, alfas[l - 1]);
                v[30 * r + 6 * (p - 1) + l] = lim.dL;
                v[30 * r + 6 * (p - 1) + l + 3] = lim.dU;
            }
    }
    return v;
}

void Grava(const fs::path& pasta, const char* nome, const std::vector<double>& valores) {
    std::vector<unsigned char> bytes(8 * valores.size());
    for (std::size_t i = 0; i < valores.size(); ++i) {
        std::uint64_t u;
        std::memcpy(&u, &valores[i], 8);
        for (int b = 0; b < 8; ++b)
            bytes[8 * i + b] = static_cast<unsigned char>(u >> (8 * b));
    }
    const fs::path destino = pasta / nome;
    const fs::path temporario = pasta / (std::string(nome) + ".tmp");
    {
        std::ofstream f(temporario, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(bytes.data()),
                static_cast<std::streamsize>(bytes.size()));
        f.flush();
        if (!f) throw std::runtime_error("não foi possível gravar " + temporario.string());
    }
    fs::rename(temporario, destino);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: gera_tabelas <pasta do programa>\n");
        return 2;
    }
    try {
        const fs::path pasta = argv[1];
        fs::create_directories(pasta);
        Grava(pasta, "stdt.dat", TabelaT());
        Grava(pasta, "sndc.dat", TabelaF());
        Grava(pasta, "durbwat.dat", TabelaDurbinWatson());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "gera_tabelas: %s\n", e.what());
        return 1;
    }
    return 0;
}
