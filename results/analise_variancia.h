// The analysis of variance of the chosen equation and the three rows of its dialog.
#pragma once

#include "model/arquivo_modelo.h"

#include <array>
#include <string>
#include <vector>

struct AnaliseVariancia {
    double explicada = 0.0;
    double residual = 0.0;
    double total = 0.0;
    int nVariaveis = 0; // enabled variables, the dependent included
    int nIncluidos = 0;
    double F = 0.0;
};

// Over the included observations, on the transformed scale of the chosen equation, from
// the stored residuals. F is 0 when the residual sum is 0; a zero degree of freedom gives
// a non-finite F.
AnaliseVariancia CalculaAnaliseVariancia(const CabecalhoModelo& cab, const ListaDados& dados);

// The dialog's table: rows "Explicada", "Não Explicada", "Total", columns "Fonte
// Variação", "Soma Quadrados", "Graus Liberdade", "Quadrado Médio", "F Calculado". Each
// cell's text, and the figure it shows, by which its column sorts (0 for the row names,
// the empty cells and "Erro").
struct TabelaAnaliseVariancia {
    std::array<std::array<std::string, 5>, 3> textos;
    std::array<std::array<double, 5>, 3> valores{};
};

// A model that is not calculated shows zeros; a figure that divides by zero shows "Erro".
// A figure that is not zero but that its column's format would show as zero (sums of
// squares of a 1/y equation) is written "%.5G": "6,2712E-08".
TabelaAnaliseVariancia MontaTabelaAnaliseVariancia(const CabecalhoModelo& cab,
                                                   const ListaDados& dados);
// The texts of the table's three rows.
std::vector<std::array<std::string, 5>> LinhasAnaliseVariancia(const CabecalhoModelo& cab,
                                                               const ListaDados& dados);
// The order of the rows (indices into the table) that sorts column col: the row names by
// their text, the other columns by their figures; equal keys keep their order.
std::vector<int> OrdemAnaliseVariancia(const TabelaAnaliseVariancia& t, int col, bool bCrescente);
