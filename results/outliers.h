// The outliers dialog: the included observations whose stored residual in the chosen
// equation exceeds twice the equation's standard deviation.
#pragma once

#include "model/arquivo_modelo.h"

#include <array>
#include <string>
#include <vector>

struct ListaOutliers {
    // As many rows as the stored count nOutliers (at most N), "Dados", "Endereço",
    // "Resíduo", "Resíduo/DP"; rows that no observation fills keep " " and blanks.
    std::vector<std::array<std::string, 4>> linhas;
    std::string total; // the stored count, "%d"
};

ListaOutliers CalculaOutliers(const CabecalhoModelo& cab, const ListaDados& dados);
