// The network's estimate for a row of a projection or Monte Carlo grid, whose cells are
// typed numbers in the user's separators.
#include "network/rede_neural.h"

#include "model/numeros.h"

double AvaliaGradeRNA(const CabecalhoModelo& cab, const GradeTextos& grade, int linha) {
    GeometriaRede geo;
    if (!RedeUtilizavel(cab) || !LeGeometriaRede(cab, geo)) return 0.0;
    double valores[MAX_VARIAVEIS];
    for (int k = 0; k < geo.nEntradas; ++k) {
        valores[k] = 0.0;
        LeNumero(grade.TextoCelula(linha + 1, COLUNA_PRIMEIRA_VARIAVEL + geo.nVariavelEntrada[k]),
                 valores[k]);
    }
    return AvaliaRNA(cab, std::span<const double>(valores, geo.nEntradas));
}
