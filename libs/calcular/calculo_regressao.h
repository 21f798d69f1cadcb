// The calculation engine: the working copy of the header, the forced codes, the search
// over transformation combinations and, for one combination, its full statistics.
#pragma once

#include "libs/calcular/contexto_calculo.h"

// Interactive mode: the options dialog, the reconsider and analysis steps and either the
// search (methods 1 and 2, filling the candidate list) or the directed equation's
// statistics as equation 0. Returns the method used, 0 when cancelled or failed.
// Candidate mode: the statistics of candidate nIndice as equation nIndice; 3, or 0.
int CalculaRegressao(ContextoCalculo& ctx, ModoCalculo modo, int nIndice);
