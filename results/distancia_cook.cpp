/*
 * Computes Cook's distance for each included record on the transformed scale of the chosen
 * equation, and formats it for the page's table and two charts. The walker overload keeps only
 * each included record's transformed independents, transformed observed value, stored residual and
 * number. It inverts the centred cross products through InversaCentrada and takes each record's
 * leverage h from Fator. The list overload wraps a ListaTrabalho in PercorreLista.
 * FormataLinhaCook, PreencheTabelaCook and PreencheGraficosCook only read the result, and they
 * look up the standardised residual by observation number minus 1.
 */
#include "results/distancia_cook.h"

#include "model/inversa_centrada.h"
#include "model/numeros.h"
#include "model/preco.h"
#include "model/transformacoes.h"
#include "results/formato.h"
#include "results/variaveis.h"

#include <algorithm>
#include <cmath>
#include <limits>

ResultadoCook CalculaDistanciaCook(const CabecalhoModelo& compacto, int nRegistros,
                                   const PercorreTrabalho& percorre) {
    ResultadoCook r;
    const int p = static_cast<int>(IndicesHabilitadas(compacto).size());
    // A negative record count is treated as 0 before NumeroRegistros bounds it.
    const int nReg = NumeroRegistros(compacto, static_cast<std::size_t>(std::max(nRegistros, 0)));
    const int e = EquacaoEscolhida(compacto);
    r.nParametros = p;
    r.nDados = nReg;
    // The per-record arrays are sized before any early return, so they hold N zeros even when
    // nothing is calculated.
    r.residuoPadronizado.assign(nReg, 0.0);
    r.numeroDado.assign(nReg, 0);
    // The dependent is the last of the p compacted variables: index p − 1 is y, and 0..p − 2 are
    // the independents.
    if (p < 1)
        return r;
    // An untransformed dependent keeps its own decimals; any transformation shows 8.
    r.nCasasDecimais =
        compacto.nTransformacao[p - 1][e] == TRANSF_X ? compacto.nCasasDecimais[p - 1] : 8;

    // Only what the distances need is kept of each included record: its transformed
    // independents in one flat array, y', r', its number and its index.
    std::vector<double> x;
    std::vector<int> indice;
    // Records outside 0..nReg − 1, and excluded records, are skipped. Each kept record adds p − 1
    // values to x, so the k-th kept record starts at k × (p − 1).
    percorre([&](int i, const RegistroTrabalho& t) {
        if (i < 0 || i >= nReg || t.bExcluido)
            return;
        indice.push_back(i);
        for (int j = 0; j < p - 1; ++j)
            x.push_back(
                TransformaValor(t.dValores[j], compacto.nTransformacao[j][e], compacto.dExpoente[j][e]));
        r.observadoTransf.push_back(TransformaValor(t.dValores[p - 1], compacto.nTransformacao[p - 1][e],
                                                    compacto.dExpoente[p - 1][e]));
        // The residual stored for equation e is used as it is, already on the transformed scale.
        r.residuoTransf.push_back(t.dResiduos[e]);
        r.numero.push_back(t.nNumero);
    });
    const int n = static_cast<int>(indice.size());
    InversaCentrada inversa;
    // With no included record, or an Xc'Xc that cannot be inverted, the per-included arrays are
    // emptied. distancia.size() is then 0, the table and charts get no rows, and bCalculado stays
    // false.
    if (n == 0 || !inversa.Calcula(x.data(), n, p - 1)) {
        r.observadoTransf.clear();
        r.residuoTransf.clear();
        r.numero.clear();
        return r;
    }

    const double s = compacto.dDesvioPadrao[e];
    r.alavanca.reserve(n);
    r.distancia.reserve(n);
    for (int k = 0; k < n; ++k) {
        const double h = inversa.Fator(x.data() + static_cast<std::size_t>(k) * (p - 1));
        const double res = r.residuoTransf[k];
        r.alavanca.push_back(h);
        // At a leverage of 1 (to rounding) the distance is 0/0: the row has none.
        const double folga = 1 - h;
        // D = r'² / (p s²) × h / (1 − h)². For example, r' = 0.5, s = 0.25, p = 3 and h = 0.2 give
        // 0.25 / 0.1875 × 0.2 / 0.64 ≈ 1.333 × 0.3125 ≈ 0.417.
        r.distancia.push_back(folga > FOLGA_MINIMA_ALAVANCA
                                  ? res * res / (p * s * s) * h / (folga * folga)
                                  : std::numeric_limits<double>::quiet_NaN());
    }
    // The standardised residual and number go back to the record's file position; excluded records
    // keep 0.
    for (int k = 0; k < n; ++k) {
        const int i = indice[k];
        r.residuoPadronizado[i] = r.residuoTransf[k] / s;
        r.numeroDado[i] = r.numero[k];
    }
    r.bCalculado = true;
    return r;
}

ResultadoCook CalculaDistanciaCook(const CabecalhoModelo& compacto,
                                   const ListaTrabalho& registros) {
    return CalculaDistanciaCook(compacto, static_cast<int>(registros.size()),
                                PercorreLista(registros));
}

void FormataLinhaCook(const ResultadoCook& r, int k, std::string* c, double* valores) {
    const int d = r.nCasasDecimais;
    const double y = r.observadoTransf[k], res = r.residuoTransf[k];
    // A zero observed value would divide by zero, so the relative residual then falls back to 100
    // × r'.
    const double relativo = y == 0.0 ? 100 * res : 100 * res / y;
    const int numero = r.numero[k];
    // The columns are the number, y', the estimate y' − r', r', the relative residual in percent,
    // z and D.
    const double v[7] = {double(numero), y, y - res, res, relativo,
                         r.residuoPadronizado[numero - 1], r.distancia[k]};
    // The number has no decimals and the three value columns use d. The relative residual and z
    // use 2, and the distance uses 4.
    const int casas[7] = {0, d, d, d, 2, 2, 4};
    if (valores) std::copy(v, v + 7, valores);
    if (!c) return;
    c[0] = std::to_string(numero);
    for (int j = 1; j < 6; ++j)
        c[j] = FiguraNumero(v[j], casas[j]);
    // A NaN distance, meaning a leverage of 1, shows TEXTO_INDETERMINADO instead of a number.
    c[6] = std::isnan(v[6]) ? std::string(TEXTO_INDETERMINADO) : FiguraNumero(v[6], casas[6]);
}

std::vector<std::array<std::string, 7>> PreencheTabelaCook(const ResultadoCook& r) {
    return LinhasDeTexto<7>(r.distancia.size(),
                            [&](int k, std::string* c) { FormataLinhaCook(r, k, c); });
}

std::array<DadosGrafico, 2> PreencheGraficosCook(const ResultadoCook& r) {
    std::array<DadosGrafico, 2> g;
    g[0].titulo = "Resíduo Padronizado x Valor Estimado";
    g[1].titulo = "Distância de Cook";
    // An uncalculated result draws no points, though the series layout below is still built.
    const std::size_t n = r.bCalculado ? r.distancia.size() : 0;
    SerieDados pontos0, pontos1;
    pontos0.pontos.reserve(n);
    pontos1.pontos.reserve(n);
    // lo and hi start at +∞ and −∞, so the first finite estimate sets both. zMax starts at 2 and
    // dMax at 1, so the axes cover at least |z| = 2 and D = 1, the limits at which points turn
    // red.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo, zMax = 2.0;
    double dMax = 1.0, dMin = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const int numero = r.numero[k];
        const double est = r.observadoTransf[k] - r.residuoTransf[k];
        const double z = r.residuoPadronizado[numero - 1];
        const double dist = r.distancia[k];
        if (std::isfinite(est)) {
            lo = std::min(lo, est);
            hi = std::max(hi, est);
        }
        if (std::isfinite(z))
            zMax = std::max(zMax, std::fabs(z));
        if (std::isfinite(dist)) {
            dMax = std::max(dMax, dist);
            dMin = std::min(dMin, dist);
        }
        const std::string rotulo = std::to_string(numero);
        pontos0.pontos.push_back(
            {est, z, rotulo, std::fabs(z) >= 2.0 ? CorPonto::Vermelho : CorPonto::EstiloPonto});
        // A NaN distance is left off the Cook chart, though its point still appears on the
        // residual chart.
        if (!std::isnan(dist))
            pontos1.pontos.push_back({double(numero), dist, rotulo,
                                      dist >= 1.0 ? CorPonto::Vermelho : CorPonto::EstiloPonto});
    }
    // lo <= hi only when some estimate was finite. Otherwise three empty series are added so the
    // points still land at index 3.
    if (lo <= hi) {
        g[0].eixoX = Faixa(lo, hi);
        g[0].eixoY = Faixa(-zMax - 0.5, zMax + 0.5);
        AdicionaLinhasReferencia(g[0], g[0].eixoX.minimo, g[0].eixoX.maximo);
    } else {
        g[0].series.resize(3);
    }
    g[0].series.push_back(std::move(pontos0));
    SerieDados linha;
    if (n > 0) {
        // The x axis runs from 0 to N + 1 so numbers 1..N sit inside it. The y axis runs from the
        // smallest distance (0 or below) to 10% above the largest (at least 1).
        const double fim = r.nDados + 1.0;
        g[1].eixoX = Faixa(0.0, fim);
        g[1].eixoY = Faixa(dMin, 1.1 * dMax);
        linha.pontos.push_back({0.0, 1.0, {}, CorPonto::EstiloLinha});
        linha.pontos.push_back({fim, 1.0, {}, CorPonto::EstiloLinha});
    }
    // The reference-line series is pushed even when it is empty, so the points are always series
    // 1.
    g[1].series.push_back(std::move(linha));
    g[1].series.push_back(std::move(pontos1));
    return g;
}
