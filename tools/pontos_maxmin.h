// What the page "Pontos Máx/Mín - RL" shows of the last area sweep: the 11 rows of its
// list and the two charts (left in the other unit, right in the dependent's own units).
#pragma once

#include "results/grafico.h"
#include "tools/estatisticas_projecao.h"

#include <array>
#include <optional>
#include <string>

struct PaginaPontosMaxMin {
    // Per point: área, estimate, max IC, min IC, "% Max.", "% Min.".
    std::array<std::array<std::string, 6>, NUM_PONTOS_PROJECAO> textos;
    DadosGrafico esquerdo; // converted: × area (unit-value model) or ÷ area
    DadosGrafico direito;  // own units
};

// Series order of both charts.
enum SeriePontos { SERIE_MIN_IC = 0, SERIE_ESTIMATIVA, SERIE_MAX_IC, SERIE_MIN_IP, SERIE_MAX_IP };

// Nothing when a point's estimate is infinite (scanning from point 0) or when no point has
// an area other than 0; otherwise every row and both charts. In a total-value model a
// point of area 0 is left out of the left chart. An estimate or bound that is no price
// reads "Indeterminado" in the list (and so does its distance) and is left out of its line
// in both charts and of their vertical ranges.
std::optional<PaginaPontosMaxMin> MontaPontosMaxMin(const PontosProjecao& pontos,
                                                    bool bValorUnitario);
