// The Cook's distance page: the influence of each included observation on the chosen
// equation, on the regression (transformed) scale. Only the diagonal of the hat matrix is
// formed, h = 1/n + d'(Xc'Xc)^-1 d from the centred cross products of the transformed
// independents (d the observation's deviations from their means), so the largest models
// (60,000 observations) fit in memory.
#pragma once

#include "model/arquivo_modelo.h"
#include "results/grafico.h"
#include "results/variaveis.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// A row whose 1 − h is at most this (h is 1 to rounding, or above it) has no distance: its
// cell shows "Indeterminado" and the Cook chart leaves it off.
inline constexpr double FOLGA_MINIMA_ALAVANCA = 1e-9;

struct ResultadoCook {
    bool bCalculado = false; // false when Xc'Xc could not be inverted
    int nParametros = 0;     // p, the enabled variables (the intercept's column included)
    int nDados = 0;          // N
    // Per record (N entries): z = r'/s, the observation number (0 when excluded).
    std::vector<double> residuoPadronizado;
    std::vector<int> numeroDado;
    // Per included record (n entries), in file order.
    std::vector<int> numero;
    std::vector<double> observadoTransf; // y'
    std::vector<double> residuoTransf;   // r'
    std::vector<double> alavanca;        // h
    std::vector<double> distancia;       // D; NaN where 1 − h ≤ FOLGA_MINIMA_ALAVANCA
    int nCasasDecimais = 8;              // of the first four value columns
};

// compacto: the document's header compacted to the enabled variables; registros: the
// work records of every observation (their values are not changed).
ResultadoCook CalculaDistanciaCook(const CabecalhoModelo& compacto, const ListaTrabalho& registros);
// The same from records handed one at a time (index from 0, file order) by percorre, so the
// caller need not hold them all; nRegistros: the records there are.
ResultadoCook CalculaDistanciaCook(const CabecalhoModelo& compacto, int nRegistros,
                                   const PercorreTrabalho& percorre);

// "Dado", "Preço Observado", "Valor Estimado", "Resíduo", "Resíduo Relativo",
// "Resíduo/DP", "Distância de Cook".
std::vector<std::array<std::string, 7>> PreencheTabelaCook(const ResultadoCook& r);
// Row k (0..distancia.size()-1) of the same into celulas[0..6] (unless null) and, when
// given, the figure each cell shows into valores[0..6]; it only reads r.
void FormataLinhaCook(const ResultadoCook& r, int k, std::string* celulas,
                      double* valores = nullptr);
// [0] standardised residual against estimate (series 0..2 lines, 3 points);
// [1] Cook's distance by observation number (series 0 the line at 1.0, 1 the points).
std::array<DadosGrafico, 2> PreencheGraficosCook(const ResultadoCook& r);
