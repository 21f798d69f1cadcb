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

// Every series removed; then series 0 the least-squares line calculated from series 1 (fast
// line of width 2 in the kind's line colour) and series 1 the points (circles of 3 pixels,
// marks hidden, in 8 points).
void PreparaSeriesTendencia(CTChart& grafico, int tipoGrafico);

// The chart of estimates against observed prices (kind GRAF_ESTIMADOS_OBSERVADOS): series
// 0 the trend calculated from series 1, series 1 the points (marks hidden), series 2 the
// diagonal; no legend.
void PreparaGraficoEstimados(CTChart& grafico);
// Its fill: the points and the diagonal, the trend recalculated, the title (if any) in
// 8 points, the points' marks shown or hidden.
void MostraGraficoEstimados(CTChart& grafico, const DadosGrafico& dados, bool bMarcas);
