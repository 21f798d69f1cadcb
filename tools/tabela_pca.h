// The principal-component analysis of a calculated model as its window and its workbook
// export show it: the table of the enabled variables (model order, the dependent last, each
// value transformed as in the chosen equation, one row per included observation in file
// order), its correlation matrix, eigenvalues and eigenvectors, and the texts of the grids.
// Figures are plain vectors so that windows can include this header (newmat stays inside).
#pragma once

#include "model/arquivo_modelo.h"

#include <string>
#include <vector>

struct TabelaPCA {
    using Quadro = std::vector<std::vector<double>>;

    int n = 0; // included observations
    int m = 0; // enabled variables, the dependent included
    Quadro colunas;     // m columns of n values; column m - 1 the dependent
    Quadro correlacoes; // [i][j], m × m
    Quadro autovetores; // [i][j]: variable i's component in eigenvector j
    std::vector<double> autovalores; // m, in the order the iteration leaves them
    bool bConvergiu = false;

    std::vector<int> variaveis;      // model index of each enabled variable
    std::vector<std::string> nomes;  // their names (UTF-8)
    std::vector<std::string> formas; // their transformations in the chosen equation

    // Grid texts, [i][j] for variable i and column j (0-based): "%2.4f".
    std::vector<std::vector<std::string>> textoCorrelacoes;
    std::vector<std::vector<std::string>> textoAutovetores;
    std::vector<std::string> textoAutovalores;   // "%2.4f"
    std::vector<std::string> textoParticipacoes; // "%2.4f%%"; empty when the sum is 0
    std::vector<std::string> titulosComponentes; // "PCA1".."PCAm"

    double SomaAutovalores() const;
    // Eigenvalue i's share of the sum (0..1, i 0-based), 0 when the sum is 0.
    double Participacao(int i) const;
    // The bars of variable s (0-based): the ceiling of 100 times its correlation with each
    // variable; empty for s out of range.
    std::vector<int> Barras(int s) const;
};

// Builds the whole analysis (correlation mode). A model with no enabled variable gives
// m = 0 and empty lists; one with no included observation n = 0 and zero figures.
TabelaPCA MontaTabelaPCA(const CabecalhoModelo& cab, const ListaDados& dados);
