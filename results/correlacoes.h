// Our correlation provider and the correlations window's grids and bar charts. The
// provider keeps the contract of the outside correlation library: the model's path in,
// two 40 x 40 row-major matrices out (isolated and partial correlations between the
// enabled variables in compact order, the dependent last). The variables are taken as
// the chosen equation transforms them, over the included observations; the partial
// correlation of two variables is taken with every other enabled variable held fixed.
// An undefined coefficient (a constant variable, a singular system) is 0.
#pragma once

#include "model/arquivo_modelo.h"
#include "results/grafico.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr int TAMANHO_CORRELACOES = MAX_VARIAVEIS * MAX_VARIAVEIS;

// Reads the saved model; false (matrices zeroed) when it cannot be read.
bool CalculaCorrelacoes(const std::filesystem::path& modelo, double* isoladas, double* parciais);
void CalculaCorrelacoes(const CabecalhoModelo& cab, const ListaDados& dados, double* isoladas,
                        double* parciais);

// Grid rows 1..k: "%i", the transformation, the name, then "%2.0f" of ceil(100 x r) for
// each enabled variable (the diagonal empty).
std::vector<std::vector<std::string>> LinhasCorrelacoes(const CabecalhoModelo& cab,
                                                        const double* matriz);
// [0] isolated and [1] partial correlations of variable a with each enabled variable.
std::array<DadosGrafico, 2> GraficosCorrelacoes(const CabecalhoModelo& cab, const double* isoladas,
                                                const double* parciais, int a);
