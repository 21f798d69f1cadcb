/*
 * Fills chart data: axis ranges that never collapse to zero width, optionally padded 2 % outward
 * by each bound's magnitude (-10..50 gives -10.2..51), and the residual charts' reference lines.
 */
#include "results/grafico.h"

#include <cmath>

FaixaEixo Faixa(double minimo, double maximo) {
    FaixaEixo f{true, minimo, maximo};
    if (!(f.maximo > f.minimo)) {
        f.minimo -= 1.0;
        f.maximo += 1.0;
    }
    return f;
}

FaixaEixo FaixaComMargem(double minimo, double maximo) {
    return Faixa(minimo - 0.02 * std::fabs(minimo), maximo + 0.02 * std::fabs(maximo));
}

void AdicionaLinhasReferencia(DadosGrafico& g, double lo, double hi) {
    for (double v : {-2.0, 0.0, 2.0}) {
        SerieDados s;
        s.pontos.push_back({lo, v, {}, CorPonto::EstiloLinha});
        s.pontos.push_back({hi, v, {}, CorPonto::EstiloLinha});
        g.series.push_back(std::move(s));
    }
}
