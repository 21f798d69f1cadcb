// The network residuals page: the trained network's estimate of every included
// observation against its observed value, in the dependent's own units.
#pragma once

#include "model/arquivo_modelo.h"
#include "results/avaliador_rede.h"
#include "results/grafico.h"

#include <array>
#include <string>
#include <vector>

struct ResultadoResiduosRNA {
    double desvioPadrao = 1.0; // s, "Erro" (NaN) when n <= p
    // "Dado", "Preço Observado", "Valor Estimado", "Resíduo", "Resíduo Relativo", "Resíduo/DP"
    std::vector<std::array<std::string, 6>> linhas;
};

// registros: the work records of every observation; nVariaveis p the enabled variables.
ResultadoResiduosRNA CalculaResiduosRNA(const CabecalhoModelo& cab, const ListaTrabalho& registros,
                                        const AvaliadorRede& avalia);
// Both charts from the table's texts: [0] against the estimate (column 2), [1] against the
// observed value (column 1); the ordinate is column 5.
std::array<DadosGrafico, 2> PreencheGraficosRNA(
    const std::vector<std::array<std::string, 6>>& linhas);
