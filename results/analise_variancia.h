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

// Rows "Explicada", "Não Explicada", "Total" with the texts of the columns "Fonte
// Variação", "Soma Quadrados", "Graus Liberdade", "Quadrado Médio", "F Calculado". A
// model that is not calculated shows zeros; a figure that divides by zero shows "Erro".
std::vector<std::array<std::string, 5>> LinhasAnaliseVariancia(const CabecalhoModelo& cab,
                                                               const ListaDados& dados);
