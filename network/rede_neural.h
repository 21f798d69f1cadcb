// The one-hidden-layer network kept in the model header: its shape as the header
// describes it, the scaling of observations into the band 0.2 .. 0.8, the forward pass
// and the estimates that the result, projection and simulation windows ask for.
#pragma once

#include "model/arquivo_modelo.h"
#include "model/registros.h"

#include <span>
#include <string>

// The shape of the stored network, read from the header and checked against the
// header's fixed tables.
struct GeometriaRede {
    int nEntradas = 0; // n = K - 1, the enabled independent variables
    int nOcultos = 0;  // H
    int nSaidas = 0;   // output neurons
    int nFuncao = ATIV_LINEAR;
    bool bSaidaLinear = false;
    // Model indices of the inputs, in enabled order (the dependent is not among them).
    int nVariavelEntrada[MAX_VARIAVEIS] = {};
};

// Enabled variables of the model (dependent included) and the inputs' model indices.
// K is 0 when the dependent variable (the last one) is disabled or nVariaveis is out of
// range.
int VariaveisHabilitadasRede(const CabecalhoModelo& cab, int* nVariavelEntrada = nullptr);

// The shape the header describes; false when it cannot be a network: fewer than one
// input, hidden neurons outside 1..160, outputs outside 1..20 or an activation outside
// 1..3.
bool LeGeometriaRede(const CabecalhoModelo& cab, GeometriaRede& geo);
// True when the header holds a trained network that can be evaluated: bRedeTreinada is 1,
// the shape is valid and every bound used is finite with hi > lo.
bool RedeUtilizavel(const CabecalhoModelo& cab);

// Scale bounds of one variable (the scaling rule): lo = min - r/3, hi = max + r/3 with the
// running maximum starting at 0. A variable of zero range (all values equal and not
// negative) is centred on its value: lo = c - m, hi = c + m with m = |c|, or 1 when c is
// 0, so that the value scales to 0.5 and de-scales back exactly.
struct LimitesEscala {
    double lo = 0.0;
    double hi = 0.0;
};
LimitesEscala CalculaLimitesEscala(double minimo, double maximo);
inline double EscalaValor(double x, const LimitesEscala& l) {
    return (x - l.lo) / (l.hi - l.lo);
}
inline double DesescalaValor(double s, const LimitesEscala& l) {
    return l.lo + (l.hi - l.lo) * s;
}

// The activation f(s) of FuncaoAtivacao (1 identity, 2 logistic, 3 tanh).
double Ativacao(int nFuncao, double s);

// Forward pass on n scaled inputs. Fills the hidden activations (H of them) and the
// outputs (geo.nSaidas of them) when given; returns y0 on the scaled axis.
double PassoDiretoRNA(const CabecalhoModelo& cab, const GeometriaRede& geo, const double* x,
                      double* ativacoes = nullptr, double* saidas = nullptr);

// The trained network's estimate for the raw values of the enabled independent variables
// in enabled order, in the dependent variable's units; 0.0 without a usable network or
// with fewer than n values.
double AvaliaRNA(const CabecalhoModelo& cab, std::span<const double> valores);

// Cell texts of a projection or Monte Carlo grid: row 0 holds the headings, column 7 + v
// the model variable v.
class GradeTextos {
public:
    virtual ~GradeTextos() = default;
    virtual std::string TextoCelula(int linha, int coluna) const = 0;
};
inline constexpr int COLUNA_PRIMEIRA_VARIAVEL = 7;

// The estimate for data row r of the grid (grid row r + 1); 0.0 without a usable network.
double AvaliaGradeRNA(const CabecalhoModelo& cab, const GradeTextos& grade, int linha);

// The bounds NormalizaObservacoes scales enabled variable v with, from the included
// records; false when v is not enabled or no record is included (nothing is scaled).
bool LimitesObservacoes(const CabecalhoModelo& cab, const ListaDados& dados, int v,
                        LimitesEscala& l);
// Scales value v of every included record in place, for every enabled variable v, with the
// bounds of the included records; excluded records stay as they are. False without a
// header or a list.
bool NormalizaObservacoes(const CabecalhoModelo* cab, ListaDados* dados);

// Forward pass for the unscaled work row i (inputs scaled with the stored bounds); the
// result stays on the scaled axis. 0.0 for a row that does not exist or an invalid shape.
double PropagaRNA(const CabecalhoModelo& cab, const ListaTrabalho& linhas, std::size_t i);
