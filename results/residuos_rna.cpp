/*
 * Evaluates the trained network on every included work record and tabulates the observed value,
 * estimate, residual and relative residual as text. It then standardises the residuals by s over n
 * - p degrees of freedom. The two charts are drawn back from those table texts.
 */
#include "results/residuos_rna.h"

#include "model/numeros.h"
#include "results/formato.h"
#include "results/variaveis.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

double Numero(const std::string& texto) {
    // "Erro" becomes NaN, so the chart leaves it out of the axis ranges. Otherwise v starts at 0,
    // which is returned if LeNumero leaves it unchanged.
    if (texto == "Erro")
        return std::numeric_limits<double>::quiet_NaN();
    double v = 0.0;
    LeNumero(texto, v);
    return v;
}

DadosGrafico Grafico(const std::vector<std::array<std::string, 6>>& linhas, int colunaX,
                     const char* titulo) {
    DadosGrafico g;
    g.titulo = titulo;
    SerieDados pontos;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo, z = 2.0;
    for (const auto& l : linhas) {
        const double x = Numero(l[colunaX]), y = Numero(l[5]);
        if (std::isfinite(x)) {
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        if (std::isfinite(y))
            z = std::max(z, std::fabs(y));
        pontos.pontos.push_back(
            {x, y, l[0], std::fabs(y) >= 2.0 ? CorPonto::Vermelho : CorPonto::EstiloPonto});
    }
    // This holds only when some x is finite; otherwise three empty series keep the points as
    // series 3, and the vertical range is at least ±2.5.
    if (lo <= hi) {
        g.eixoX = Faixa(lo, hi);
        g.eixoY = Faixa(-z - 0.5, z + 0.5);
        AdicionaLinhasReferencia(g, g.eixoX.minimo, g.eixoX.maximo);
    } else {
        g.series.resize(3);
    }
    g.series.push_back(std::move(pontos));
    return g;
}

} // namespace

ResultadoResiduosRNA CalculaResiduosRNA(const CabecalhoModelo& cab, const ListaTrabalho& registros,
                                        const AvaliadorRede& avalia) {
    ResultadoResiduosRNA r;
    const int p = static_cast<int>(IndicesHabilitadas(cab).size());
    const int nReg = NumeroRegistros(cab, registros.size());
    if (p < 1)
        return r;
    double sse = 0.0;
    int n = 0;
    for (int i = 0; i < nReg; ++i) {
        const RegistroTrabalho* t = registros[i].get();
        if (!t || t->bExcluido)
            continue;
        // The dependent is the last enabled variable, at index p - 1. With no evaluator, every
        // estimate is 0.
        const double y = t->dValores[p - 1];
        const double est = avalia ? avalia(t->dValores) : 0.0;
        const double res = y - est;
        sse += res * res;
        ++n;
        r.linhas.push_back({FormataC("%d", t->nNumero), FormataNumero(y, 2),
                            FormataNumero(est, 2), FormataNumero(res, 2),
                            FormataNumero(y == 0.0 ? 0.0 : 100 * res / y, 2), ""});
    }
    // no residual degree of freedom: the standardised residuals are "Erro"
    double s = n > p ? std::sqrt(sse / (n - p)) : std::numeric_limits<double>::quiet_NaN();
    // Example: n = 10, p = 3 and SSE = 28 give s = √(28/7) = 2. An exactly zero s becomes 1.0.
    if (s == 0.0)
        s = 1.0;
    r.desvioPadrao = s;
    // The standardised residual is rebuilt from the two-decimal texts of columns 1 and 2, so it
    // uses the rounded values shown.
    for (auto& l : r.linhas)
        l[5] = FormataNumero((Numero(l[1]) - Numero(l[2])) / s, 2);
    return r;
}

std::array<DadosGrafico, 2> PreencheGraficosRNA(
    const std::vector<std::array<std::string, 6>>& linhas) {
    return {Grafico(linhas, 2, "Resíduos x Valores Ajustados"),
            Grafico(linhas, 1, "Resíduos x Valores Observados")};
}
