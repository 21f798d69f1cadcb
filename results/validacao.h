// The validation window's grid and charts: every observation marked for validation with
// its data, the regression's and the network's estimates and their relative residuals;
// estimated against observed prices for each.
#pragma once

#include "results/valores_ajustados.h"

#include <array>
#include <string>
#include <vector>

struct CelulaValidacao {
    std::string texto;
    FormatoCelula formato{}; // only its non-zero colours apply
    bool bDireita = false;
};

// K + 8 headings: "", "Dado", "Endereço", "Complemento", one per variable ("* %s" when it
// is disabled), "Vr. RNA", "Vr. Linear", "RNA - Res. Relativo", "RL - Res. Relativo".
std::vector<std::string> CabecalhosValidacao(const CabecalhoModelo& cab);
// Columns 0 to K + 3 of each row of v: a blank, the number ("%4d"), the address and the
// complement with the record's two fixed-cell formats, and each variable's value with its
// decimals and its cell format. The last four columns come from ColunasValidacao.
std::vector<std::vector<CelulaValidacao>> LinhasValidacao(const CabecalhoModelo& cab,
                                                          const ListaDados& dados,
                                                          const Validacao& v);
// [0] the network ("Redes Neurais Artificiais"; no points without a trained network),
// [1] the regression ("Regressão Linear"): series 1 the sample labelled 1..m, series 2 the
// diagonal, series 0 the chart's own calculated series (empty).
std::array<DadosGrafico, 2> PreencheGraficosValidacao(const CabecalhoModelo& cab,
                                                      const Validacao& v);
// The sort key a heading click on the validation grid stores in the model, as the
// observation editor reads it: "Dado" 1, "Endereço" 2, "Complemento" 3, variable g 7 + g;
// -1 (nothing stored) for column 0 and the four estimate columns.
int ChaveClassificacaoValidacao(int coluna, int nVariaveis);
