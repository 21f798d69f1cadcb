// The statistics of one calculated combination, stored as equation e of the library's
// header, and the residual of equation e in each observation record.
#pragma once

#include "libs/calcular/contexto_calculo.h"

struct TrabalhoCalculo;

// After the combination's last evaluation: F, intercept, residuals, direct-scale figures,
// s, t and significance, Durbin-Watson, percentage effects, the copy into cabBiblioteca,
// ExpandeResultados, residual counts and the F level.
void CalculaEstatisticas(ContextoCalculo& ctx, TrabalhoCalculo& w);

// Variable p's entries of equation e's per-variable columns (code, t, coefficient,
// significance, Durbin-Watson, percentage effect) copied to variable v's.
void CopiaColunasEquacao(CabecalhoModelo& d, int v, const CabecalhoModelo& o, int p, int e);

// Writes equation e's per-variable columns, held in compact order in the working
// header, into cabBiblioteca in model order.
void ExpandeResultados(ContextoCalculo& ctx, const CabecalhoModelo& trabalho, int e);

// The Durbin-Watson statistic of the included observations taken in the given order.
double EstatisticaDW(const std::vector<double>& residuosOrdenados);

// The indices 0..n-1 in ascending order of their keys for the Durbin-Watson ordering:
// a key that is not a number after every number, -0 equal to 0, equal keys in index order.
// r holds the sort's buffers.
void OrdenaPorChave(const std::vector<double>& chave, std::vector<int>& ordem, RascunhoOrdem& r);
