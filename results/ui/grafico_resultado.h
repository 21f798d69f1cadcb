// The result windows' link to the chart control: a chart computed by the results core
// (DadosGrafico) poured into a CTChart's series, and the chart styled by its kind.
#pragma once

#include "results/grafico.h"

class CTChart;

// Styles the chart from the program's style table by its kind (legend, 3-D view, panel
// gradient and, where the surface shows them, the gradient's other colours).
void AplicaEstiloGrafico(CTChart& grafico, int tipoGrafico);

// Replaces the points of the chart's first dados.series.size() series (the chart must
// have them), turning each point's colour role into a colour of the kind's style; sets
// the title as one bold 10-point line, the axis titles and the fixed axis ranges.
void PreencheGrafico(CTChart& grafico, const DadosGrafico& dados, int tipoGrafico);
