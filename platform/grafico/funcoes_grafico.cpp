/*
 * Fits a least-squares line to chart points and turns it into a two-point trend series, and
 * computes histogram bar edges from point x values. The trend function calls the fit and writes
 * its two ends into the destination series.
 */
#include "platform/grafico/funcoes_grafico.h"

#include <algorithm>
#include <cmath>

std::optional<RetaMinimosQuadrados> CalculaMinimosQuadrados(const std::vector<PontoGrafico>& pontos) {
    // Centred sums give the same line as raw sums. For (1,2), (2,4), (3,6): mx=2, my=4, sxx=2,
    // sxy=4, so b=2 and a=0.
    if (pontos.size() < 2) return std::nullopt;
    // Centred sums keep the slope exact for large x (prices, areas).
    double mx = 0, my = 0;
    for (const auto& p : pontos) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
        mx += p.x;
        my += p.y;
    }
    const double n = static_cast<double>(pontos.size());
    mx /= n;
    my /= n;
    double sxx = 0, sxy = 0;
    RetaMinimosQuadrados r;
    r.xMinimo = r.xMaximo = pontos.front().x;
    for (const auto& p : pontos) {
        sxx += (p.x - mx) * (p.x - mx);
        sxy += (p.x - mx) * (p.y - my);
        r.xMinimo = std::min(r.xMinimo, p.x);
        r.xMaximo = std::max(r.xMaximo, p.x);
    }
    // Written as !(sxx > 0) so that a NaN sum from overflowing values also gives none.
    if (!(sxx > 0)) return std::nullopt;
    r.b = sxy / sxx;
    r.a = my - r.b * mx;
    return r;
}

void CalculaFuncaoTendencia(const std::vector<PontoGrafico>& fonte, SerieGrafico& destino) {
    // Cleared first, so a failed fit leaves the destination empty rather than stale.
    destino.LimpaPontos();
    const auto r = CalculaMinimosQuadrados(fonte);
    if (!r) return;
    destino.AdicionaPonto(r->xMinimo, r->a + r->b * r->xMinimo);
    destino.AdicionaPonto(r->xMaximo, r->a + r->b * r->xMaximo);
}

std::vector<ClasseHistograma> ClassesHistograma(const std::vector<PontoGrafico>& pontos) {
    std::vector<double> x;
    x.reserve(pontos.size());
    for (const auto& p : pontos)
        if (std::isfinite(p.x)) x.push_back(p.x);
    std::sort(x.begin(), x.end());
    std::vector<ClasseHistograma> classes;
    if (x.empty()) return classes;
    if (x.size() == 1) return {{x[0] - 0.5, x[0] + 0.5}};
    classes.reserve(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
        // For sorted x 1, 2, 4 the bars are [0.5,1.5], [1.5,3] and [3,5]. Equal x values give zero
        // half-widths on that side.
        const double esquerda = i > 0 ? (x[i] - x[i - 1]) / 2 : (x[1] - x[0]) / 2;
        const double direita = i + 1 < x.size() ? (x[i + 1] - x[i]) / 2 : (x[i] - x[i - 1]) / 2;
        classes.push_back({x[i] - esquerda, x[i] + direita});
    }
    return classes;
}
