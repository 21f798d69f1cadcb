// The residuals per variable window: one enabled variable of the chosen equation at a
// time, either the model's equation solved for it (the value that would reproduce the
// observed price exactly) or a least-squares fit of it on every other enabled variable,
// the dependent included; its residuals on both scales, the grid, the two charts and the
// observation pane.
#pragma once

#include "model/arquivo_modelo.h"
#include "results/grafico.h"
#include "results/variaveis.h"

#include <array>
#include <string>
#include <vector>

struct ResultadoResiduosVariavel {
    bool bCalculado = false;     // false when there is no variable v to examine
    int nVariavel = -1;          // v, compact position (k-1 the dependent)
    bool bResiduoModelo = false; // the model's equation solved for v; else v regressed
    int nVariaveis = 0;          // k
    int nDados = 0;              // N
    std::string nomeVariavel;
    // Per observation position (N entries; 0 for an excluded one): v's estimate on the
    // transformed scale, its residual over s, the observation's 1-based number.
    std::vector<double> ajustado;
    std::vector<double> residuoPadronizado;
    std::vector<int> numeroDado;
    // Per included observation, in file order.
    std::vector<int> numero;
    std::vector<int> posicao;          // 0-based observation position
    std::vector<double> valor;         // v's value, untransformed
    std::vector<double> residuo;       // v's residual, untransformed
    std::vector<double> valorVariavel; // v's value, transformed
    std::vector<double> residuoModelo; // the stored residual of the equation over its s
    double desvioPadrao = 0.0;         // s of v's residuals ("Erro" when n <= k)
    // The fit of v on the others (empty in the model's way): one coefficient per other
    // variable in compact order, the dependent taking v's place, then the intercept.
    std::vector<double> coeficientes;
};

// compacto: the document's header compacted to the enabled variables; registros: the
// work records of every observation, read from the model file (not changed). v: compact
// position of the examined variable; the dependent (v = k-1) is always regressed. A fit
// that stays singular after its single row exchange, a coefficient of v of 0 or n <= k
// give "Erro" figures.
ResultadoResiduosVariavel CalculaResiduosVariavel(const CabecalhoModelo& compacto,
                                                  const ListaTrabalho& registros, int v,
                                                  bool bResiduoModelo);
// The same from records handed one at a time (index from 0, file order) by percorre, so the
// caller need not hold them all; nRegistros: the records there are.
ResultadoResiduosVariavel CalculaResiduosVariavel(const CabecalhoModelo& compacto, int nRegistros,
                                                  const PercorreTrabalho& percorre, int v,
                                                  bool bResiduoModelo);

inline constexpr std::array<const char*, 6> COLUNAS_RESIDUOS_VARIAVEL = {
    "Dado", "Preço Observado", "Valor Estimado", "Resíduo", "Resíduo Relativo", "Resíduo/DP"};
// One row per included observation: number, value, value - residual, residual, relative
// residual (divided by 1.0 when the value is 0) and standardised residual.
std::vector<std::array<std::string, 6>>
PreencheResiduosVariavel(const ResultadoResiduosVariavel& r);
// Row h of the same into celulas[0..5] (unless null) and, when given, the figure each cell
// shows into valores[0..5]; it only reads r.
void FormataLinhaResiduosVariavel(const ResultadoResiduosVariavel& r, int h, std::string* celulas,
                                  double* valores = nullptr);

// [0] v's standardised residuals against its estimate, [1] the model's standardised
// residuals against v's transformed value; in each, series 0..2 the lines at -2, 0 and
// +2 and series 3 the points, red from |z| = 2 on.
std::array<DadosGrafico, 2> PreencheGraficosResiduosVariavel(const ResultadoResiduosVariavel& r);

// The spin button and the check box: which variable is shown and how.
struct SelecaoResiduosVariavel {
    int nVariavel = 0;
    bool bResiduoModelo = true;
    bool bCaixaVisivel = true; // the check box is hidden on the dependent
};
// The window opens on the last enabled independent variable, solved from the model.
SelecaoResiduosVariavel SelecaoInicialResiduos(int k);
// A spin of delta (<= 0 down, > 0 up) within 0..k-1; a move sets the model's way on an
// independent variable and the regression on the dependent; no move changes nothing.
SelecaoResiduosVariavel MoveVariavelResiduos(const SelecaoResiduosVariavel& s, int delta, int k);

// The observation pane for observation number d (1-based): "Dado no." with "%4i", one
// item per model variable 0..K-2 with its decimals, the address and its complement.
struct DadoSelecionado {
    bool bValido = false; // false when d names no loaded observation
    std::string numero;
    std::vector<std::string> nomes; // the items' captions
    std::vector<std::string> valores;
    std::string endereco;
    std::string complemento;
};
DadoSelecionado MostraDadoSelecionado(const CabecalhoModelo& cab, const ListaDados& dados, int d);
