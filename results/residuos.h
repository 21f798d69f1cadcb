// The regression residuals page: observed values, estimates and residuals of the chosen
// equation on the regression scale (the dependent transformed) and on the estimate scale
// (its own units), the table, the residual chart, and the disabling of the observations
// the user marked.
#pragma once

#include "model/arquivo_modelo.h"
#include "model/notificador.h"
#include "results/grafico.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

struct ResultadoResiduos {
    int nIncluidos = 0;
    std::vector<int> numero;             // 1-based file position of each included observation
    std::vector<double> observado;       // y
    std::vector<double> observadoTransf; // y'
    std::vector<double> residuoTransf;   // r', as stored
    std::vector<double> residuo;         // r = y - ŷ
    std::vector<double> estimadoTransf;  // ŷ' = y' - r'
    std::vector<double> estimado;        // ŷ
    double desvioPadrao = 1.0;           // s' (1.0 when stored as exactly 0)
    double desvioPadraoEstimativa = 1.0; // s
    double media = 0.0, mediaTransf = 0.0;
    double sqTotal = 0.0, sqTotalTransf = 0.0;
    double sqResidual = 0.0, sqResidualTransf = 0.0;
    double sqExplicada = 0.0, sqExplicadaTransf = 0.0;
};

ResultadoResiduos CalculaResiduos(const CabecalhoModelo& cab, const ListaDados& dados);

// The 11 columns of each row (the mark " ", "Dado", "Preço Observado", "Valor Estimado",
// "Resíduo", "Resíduo Relativo", "Residuo/DP Estimativa", "Residuo/DP Regressão",
// "Variação Inicial", "Variação Residual", "Variação Explicada").
std::vector<std::array<std::string, 11>> PreencheResiduos(const ResultadoResiduos& r,
                                                          bool bEscalaRegressao);
// Row i (0..nIncluidos-1) of the same into celulas[0..10] (unless null) and, when given,
// the figure each cell shows into valores[0..10] (NaN for the mark); it only reads r, so
// rows may be written side by side.
void FormataLinhaResiduos(const ResultadoResiduos& r, bool bEscalaRegressao, int i,
                          std::string* celulas, double* valores = nullptr);
// Series 0..2 the lines at -2, 0 and +2, series 3 one point per observation.
DadosGrafico PreencheGraficoResiduos(const ResultadoResiduos& r, bool bEscalaRegressao);

// Asks "Deseja desativar os dados selecionados?" when numeros (1-based file positions of
// the rows marked "*") is not empty; on Yes disables them, marks the model not calculated
// and writes the whole model file. True when observations were disabled and written. A
// write failure says so, leaves header, records and file as they were and returns false.
bool DesativaDadosMarcados(const std::filesystem::path& arquivo, CabecalhoModelo& cab,
                           ListaDados& dados, const ListaAvaliandos* avaliandos,
                           const std::vector<int>& numeros, Notificador& notificador);
