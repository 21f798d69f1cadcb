// The estimating function and the regression equation of the chosen equation: reference
// values, the sweep of each independent variable over its observed range, the percentage
// change of the estimate per variable, the table rows, the equation texts and the sweep
// chart of the equation window's two pages.
#pragma once

#include "model/arquivo_modelo.h"
#include "results/avaliador_rede.h"
#include "results/grafico.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int PONTOS_VARREDURA = 11;

struct ResultadoSensibilidade {
    int nVariaveis = 0; // K, the enabled variables, the dependent last
    int nIncluidos = 0;
    std::vector<char> doisValores;          // '*' for a two-valued independent, ' ' otherwise
    std::vector<double> referencia;         // the dependent's entry holds the estimate
    std::vector<double> referenciaTransformada;
    std::vector<double> variacao;           // "Relac.", percent
    std::vector<double> maximo, minimo;
    double estimativaReferencia = 0.0;
    std::vector<std::array<double, PONTOS_VARREDURA>> valorVarredura, estimativaVarredura;
};

// One row of the equation window's table: six texts, the row icon (0 the dependent,
// 1 an independent, 2 a two-valued independent) and whether the row is drawn red and bold.
struct LinhaEquacao {
    std::array<std::string, 6> colunas;
    int icone = 1;
    bool bDestaque = false;
};

// The equation text: the heading (in the heading font) and the body.
struct TextoEquacao {
    std::string titulo;
    std::string corpo;
};

// "Função Estimativa": compacto is the document's header compacted to the enabled
// variables (CompactaCabecalho); registros the work records of every observation.
ResultadoSensibilidade CalculaSensibilidade(const CabecalhoModelo& compacto,
                                            const ListaTrabalho& registros);
std::vector<LinhaEquacao> LinhasFuncaoEstimativa(const CabecalhoModelo& compacto,
                                                 const ResultadoSensibilidade& r);
TextoEquacao MontaTextoFuncaoEstimativa(const CabecalhoModelo& compacto);

// "Equação Regressão": the document's header and records; everything on the transformed
// scale of the chosen equation.
ResultadoSensibilidade CalculaSensibilidadeRegressao(const CabecalhoModelo& cab,
                                                     const ListaDados& dados);
std::vector<LinhaEquacao> LinhasEquacaoRegressao(const CabecalhoModelo& cab,
                                                 const ResultadoSensibilidade& r);
TextoEquacao MontaTextoEquacaoRegressao(const CabecalhoModelo& cab);

// "Equação RNA": the same figures with the trained network's estimate (avalia, on the
// raw values of the independents in compact order) in place of the equation; the
// estimate at the reference values is taken as it is, 0 included. Without rows every
// figure is "Erro".
ResultadoSensibilidade CalculaSensibilidadeRNA(const CabecalhoModelo& compacto,
                                               const ListaTrabalho& registros,
                                               const AvaliadorRede& avalia);
// Its list: name (" *" after a two-valued one), mean "%8.4f", change "%8.2f" (blank for
// the dependent, whose mean is the estimate); red and bold where the change's sign
// contradicts the variable's expected relation.
std::vector<LinhaEquacao> LinhasSensibilidadeRNA(const CabecalhoModelo& compacto,
                                                 const ResultadoSensibilidade& r);
// The weights table: rows "1".."H" then "Bias"; after the row name one column per enabled
// variable: the hidden weights of each input, and under the dependent the output weight
// of the neuron (the output bias on the "Bias" row). 10 decimals.
std::vector<std::vector<std::string>> TabelaPesosRNA(const CabecalhoModelo& compacto);

// The function text as printed: every "\r\n" and "\t" removed.
std::string TextoEquacaoImpressao(const TextoEquacao& t);

// The sweep chart of independent variable v (compact index): series 0 the two points
// of a two-valued variable in yellow, series 1 the 11 sweep points; nome is v's name.
DadosGrafico GraficoEstimativa(const ResultadoSensibilidade& r, int v, const std::string& nome);
