/*
 * Turns the points of an area sweep into the page's list texts and its two charts.
 * MontaPontosMaxMin first scans the points from the start, giving up on an infinite estimate met
 * before the first nonzero area. It then writes six texts per point and feeds each of the five
 * values into both charts, tracking the vertical extremes that FechaEixos turns into axes. The
 * right chart takes the values as they are, while the left one converts them through the area.
 */
#include "tools/pontos_maxmin.h"

#include "model/numeros.h"
#include "model/preco.h"

#include <algorithm>
#include <cmath>

namespace {

// The order matches SeriePontos (min IC, estimate, max IC, min IP, max IP), so index s is also the
// series index in both charts.
std::array<double, 5> Valores(const PontoProjecao& p) {
    return {p.dMinimoIC, p.dEstimativa, p.dMaximoIC, p.dMinimoIP, p.dMaximoIP};
}

// The vertical range 1.1 × min .. 1.1 × max over 0 and the values drawn.
void FechaEixos(DadosGrafico& g, double m, double M, const PontosProjecao& pontos) {
    // The caller starts both extremes at 0, so the range always spans 0; for example, values from
    // 80 to 120 give 0 .. 132.
    g.eixoY = {true, 1.1 * m, 1.1 * M};
    // The caller returns before this whenever no point has a nonzero area, so pontos is not empty
    // here.
    g.eixoX = {true, pontos.front().dArea, pontos.back().dArea};
}

// "% Max." or "% Min.": the distance of a bound from the estimate, when both are prices.
std::string Distancia(double estimativa, double limite, double diferenca) {
    if (!EhPreco(estimativa) || !EhPreco(limite)) return TEXTO_INDETERMINADO;
    // For example, an estimate of 100 with a max IC of 112 gives a difference of 12, which reads
    // as 12 %.
    return FormataNumeroPercentual(diferenca / estimativa * 100, 2, true);
}

} // namespace

std::optional<PaginaPontosMaxMin> MontaPontosMaxMin(const PontosProjecao& pontos,
                                                    bool bValorUnitario) {
    bool bAlgum = false;
    for (const PontoProjecao& p : pontos) {
        // Only the points before the first nonzero area are checked for an infinite estimate.
        if (std::isinf(p.dEstimativa)) return std::nullopt;
        if (p.dArea != 0) {
            bAlgum = true;
            break;
        }
    }
    if (!bAlgum) return std::nullopt;

    PaginaPontosMaxMin pag;
    for (std::size_t j = 0; j < pontos.size(); ++j) {
        const PontoProjecao& p = pontos[j];
        auto& t = pag.textos[j];
        t[0] = FormataNumero(p.dArea, 2);
        t[1] = FormataPreco(p.dEstimativa, 2);
        t[2] = FormataPreco(p.dMaximoIC, 2);
        t[3] = FormataPreco(p.dMinimoIC, 2);
        t[4] = Distancia(p.dEstimativa, p.dMaximoIC, p.dMaximoIC - p.dEstimativa);
        t[5] = Distancia(p.dEstimativa, p.dMinimoIC, p.dEstimativa - p.dMinimoIC);
    }

    pag.direito.titulo = bValorUnitario ? "Valor unitário" : "Valor total";
    pag.esquerdo.titulo = bValorUnitario ? "Valor total" : "Valor unitário";
    pag.esquerdo.series.resize(5);
    pag.direito.series.resize(5);
    double me = 0, Me = 0, md = 0, Md = 0;
    for (const PontoProjecao& p : pontos) {
        const auto v = Valores(p);
        // A unit-value model multiplies, so area 0 still converts (to 0); a total-value model
        // divides, so a point of area 0 is skipped.
        const bool bConverte = bValorUnitario || p.dArea != 0;
        for (std::size_t s = 0; s < 5; ++s) {
            // A value that is no price is left out of its line.
            if (!EhPreco(v[s])) continue;
            pag.direito.series[s].pontos.push_back({p.dArea, v[s], {}, CorPonto::Serie});
            md = std::min(md, v[s]);
            Md = std::max(Md, v[s]);
            if (!bConverte) continue;
            // For example, a unit value of 2 000 at area 50 gives 100 000 in the left chart, and a
            // total of 100 000 at area 50 gives 2 000.
            const double c = bValorUnitario ? v[s] * p.dArea : v[s] / p.dArea;
            pag.esquerdo.series[s].pontos.push_back({p.dArea, c, {}, CorPonto::Serie});
            me = std::min(me, c);
            Me = std::max(Me, c);
        }
    }
    FechaEixos(pag.esquerdo, me, Me, pontos);
    FechaEixos(pag.direito, md, Md, pontos);
    return pag;
}
