/*
 * Generates the standard normal table, both as a 41 × 11 grid with headings and as file bytes.
 * Each cell is the central probability at its row's tenth plus its column's hundredth.
 */
#include "tools/tabela_normal.h"

#include "tools/tabela_texto.h"

#include <cmath>
#include <cstdio>

namespace {

std::string ComVirgula(double x, const char* formato) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, formato, x);
    std::string s = buffer;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

} // namespace

double ProbabilidadeNormalCentral(double z) {
    // P(0 ≤ Z ≤ z) = Φ(z) − 0.5 = ½ erf(z/√2); z 1.96 gives about 0.4750.
    return 0.5 * std::erf(z / std::sqrt(2.0));
}

TabelaTexto MontaTabelaNormal() {
    TabelaTexto t;
    t.DefineTamanho(41, 11);
    t.DefineCelula(0, 0, "z");
    for (int c = 0; c < 10; ++c)
        t.DefineCelula(0, c + 1, ComVirgula(c / 100.0, "%.2f"));
    for (int l = 0; l < 40; ++l) {
        t.DefineCelula(l + 1, 0, ComVirgula(l / 10.0, "%.1f"));
        for (int c = 0; c < 10; ++c)
            t.DefineCelula(l + 1, c + 1,
                           ComVirgula(ProbabilidadeNormalCentral((10 * l + c) / 100.0), "%.4f"));
    }
    return t;
}

std::string ConteudoTabelaNormal() {
    return ConteudoTabelaTexto(MontaTabelaNormal(), '\t');
}
