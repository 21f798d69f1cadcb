// Monte Carlo generation of properties to appraise: each enabled variable's empirical
// distribution over the included observations, as a class table, and draws of new values
// through its inverse (linear inside a class).
#pragma once

#include "model/arquivo_modelo.h"

#include <vector>

// The class table of one enabled variable.
struct DistribuicaoVariavel {
    double dMinimo = 0;
    double dMaximo = 0;
    double dAmplitude = 0; // class width
    int nClasses = 0;
    bool bDoisValores = false; // every value is the minimum or the maximum
    // Per class: lower bound, count, relative and cumulative frequency.
    std::vector<double> dLimite, dContagem, dFrequencia, dAcumulada;
};

inline constexpr int MAX_LINHAS_MONTE_CARLO = MAX_AVALIANDOS;

// Class count of a variable: the stored count when it lies in 2..64, else the whole part
// of the larger of √n and 2.
int NumeroClassesMonteCarlo(int nClassesGuardado, int n);
// The class tables of every enabled variable (enabled order), from the work records that
// are not excluded. n is the number of included observations.
std::vector<DistribuicaoVariavel> MontaDistribuicoes(const CabecalhoModelo& cab,
                                                     const ListaTrabalho& trabalho);
// The value a draw u in 0..1 gives, always within the variable's minimum .. maximum.
double SorteiaValor(const DistribuicaoVariavel& dist, double u);
// nLinhas rows (0..1,000) of K values in model order: 0 for a disabled variable, a draw
// for every enabled one (the dependent last). Draws u = Sorteia() × 0.01 of a CAleatorio
// over 0..100, seeded from the clock once. Nothing when no observation is included.
std::vector<std::vector<double>> SimulaMonteCarlo(const CabecalhoModelo& cab,
                                                  const ListaTrabalho& trabalho, int nLinhas);
