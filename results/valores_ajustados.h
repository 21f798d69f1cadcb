// The adherence window: fitted values of the chosen equation (or of the trained network)
// against the observed prices, and the histogram of the standardised residuals with the
// standard normal density; the validation sample's estimates by both.
#pragma once

#include "model/arquivo_modelo.h"
#include "results/avaliador_rede.h"
#include "results/grafico.h"

#include <array>
#include <string>
#include <vector>

struct ValoresAjustados {
    std::vector<int> numero; // 1-based file positions of the included observations
    std::vector<double> observado, estimado, residuoPadronizado;
};

ValoresAjustados CalculaValoresAjustados(const CabecalhoModelo& cab, const ListaDados& dados);
// "", "Preço Observado", "Valor Estimado", "Resíduo", "Resíduo Relativo", "Resíduo/DP".
std::vector<std::array<std::string, 6>> PreencheValoresAjustados(const ValoresAjustados& v);
// Row i of the same into celulas[0..5] (unless null) and, when given, the figure each cell
// shows into valores[0..5]; it only reads v.
void FormataLinhaValoresAjustados(const ValoresAjustados& v, int i, std::string* celulas,
                                  double* valores = nullptr);
// The histogram's class count at opening: trunc(max(3, sqrt(n))), at most 32.
int ClassesAderencia(int nIncluidos);
// [0] the adherence chart (series 1 the points, series 2 the diagonal; series 0, the
// chart's own calculated series, empty); [1] the histogram (series 0 the classes, sized
// anew on every call, each bar its class's share divided by the class width, so that bars
// and curve are densities on one scale; series 1 the normal curve).
// Estimates against observed prices: series 1 the points labelled with rotulos, series 2
// the diagonal from the smaller minimum to the larger maximum of both; series 0 empty.
DadosGrafico GraficoEstimadosObservados(const std::vector<double>& observado,
                                        const std::vector<double>& estimado,
                                        const std::vector<int>& rotulos);
std::array<DadosGrafico, 2> PreencheGraficosAderencia(const ValoresAjustados& v, int nClasses);

// The network page: rows "", "Preço Observado", "Valor Estimado", "Resíduo", "Resíduo
// Relativo" (4 decimals) from the work records; valores, when given, receives the figure
// each cell shows.
std::vector<std::array<std::string, 5>>
PreencheValoresAjustadosRNA(const CabecalhoModelo& cab, const ListaTrabalho& registros,
                            const AvaliadorRede& avalia,
                            std::vector<std::array<double, 5>>* valores = nullptr);

// The network page's charts: [0] the network's estimates against the observed prices as
// the adherence chart (labels the observation positions), [1] series 0 the observed and
// series 1 the estimated prices by observation number; both titled "Valores Estimados x
// Preços Observados". Excluded records are left out.
std::array<DadosGrafico, 2> PreencheGraficosAderenciaRNA(const CabecalhoModelo& cab,
                                                         const ListaTrabalho& registros,
                                                         const AvaliadorRede& avalia);

struct Validacao {
    std::vector<int> numero; // 1-based file positions of the marked observations
    std::vector<double> observado, estimativaRL, estimativaRNA, residuoRelativoRL,
        residuoRelativoRNA;
};
// Every observation marked for validation, excluded or not: the chosen equation's
// estimate from its stored coefficients and the network's estimate (0 without one).
Validacao CalculaValidacao(const CabecalhoModelo& cab, const ListaDados& dados,
                           const AvaliadorRede& avalia);
// The last four columns: "Vr. RNA", "Vr. Linear", "RNA - Res. Relativo", "RL - Res. Relativo"
// (the network's empty, their figures NaN, without a trained network); valores, when
// given, receives the figure each cell shows.
std::vector<std::array<std::string, 4>>
ColunasValidacao(const CabecalhoModelo& cab, const Validacao& v,
                 std::vector<std::array<double, 4>>* valores = nullptr);
