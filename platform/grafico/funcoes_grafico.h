// Numbers the chart derives from its points: the least-squares line of a calculated
// series and the class edges of a histogram series.
#pragma once

#include "platform/grafico/modelo_grafico.h"

#include <optional>
#include <vector>

struct RetaMinimosQuadrados {
    double a = 0; // intercept
    double b = 0; // slope
    double xMinimo = 0, xMaximo = 0;
};

// The line y = a + b x that minimises the squared vertical distances to the points, with
// the x range of the points; none for fewer than two points, a non-finite value or all
// points on one x.
std::optional<RetaMinimosQuadrados> CalculaMinimosQuadrados(const std::vector<PontoGrafico>& pontos);

// Fills a series with the two ends of the least-squares line of the source points, across
// their x range; leaves it empty when there is no line.
void CalculaFuncaoTendencia(const std::vector<PontoGrafico>& fonte, SerieGrafico& destino);

struct ClasseHistograma {
    double inicio, fim;
};

// The bar of each histogram point: points are class centres; each bar reaches halfway to
// its neighbours (the ends mirror the nearest half-width). In the order of the points
// sorted by x; a single point gets a width of 1.
std::vector<ClasseHistograma> ClassesHistograma(const std::vector<PontoGrafico>& pontos);
