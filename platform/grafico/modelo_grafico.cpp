/*
 * Implements the chart model: series creation with unique names and palette colours, point storage
 * and colour choice, removal that keeps source indices consistent, and recomputing trend series
 * from their sources.
 */
#include "platform/grafico/modelo_grafico.h"
#include "platform/grafico/funcoes_grafico.h"

#include <algorithm>
#include <cmath>

CorGrafico TonalidadeCor(CorGrafico c, double fator) {
    auto canal = [fator](int v) {
        // A factor at or below 1 scales a channel toward 0. Above 1 it blends toward 255. For
        // v=100 and factor 1.5 the result is 100 + 155 * 0.5 = 177.5, which rounds to 178.
        const double r = fator <= 1 ? v * fator : v + (255 - v) * (fator - 1);
        return std::clamp(static_cast<int>(std::lround(r)), 0, 255);
    };
    return RGBGrafico(canal(VermelhoDe(c)), canal(VerdeDe(c)), canal(AzulDe(c)));
}

CorGrafico CorPaleta(int indice) {
    static const CorGrafico paleta[] = {
        RGBGrafico(31, 119, 180), RGBGrafico(214, 39, 40),  RGBGrafico(44, 160, 44),
        RGBGrafico(255, 127, 14), RGBGrafico(148, 103, 189), RGBGrafico(140, 86, 75),
        RGBGrafico(227, 119, 194), RGBGrafico(127, 127, 127), RGBGrafico(188, 189, 34),
        RGBGrafico(23, 190, 207),
    };
    const int n = static_cast<int>(std::size(paleta));
    // The double modulo wraps negative indices too. With 10 entries, -1 gives entry 9.
    return paleta[((indice % n) + n) % n];
}

SerieGrafico::SerieGrafico(int tipo, std::string nome, CorGrafico cor)
    : m_nTipo(tipo), m_szNome(std::move(nome)), m_crCor(cor),
      m_bCorPorPonto(tipo == SERIE_BARRAS) {
    if (tipo == SERIE_LINHA_RAPIDA) m_linha.largura = 2;
    if (tipo == SERIE_PONTOS || tipo == SERIE_PONTOS_3D) m_linha.visivel = false;
}

int SerieGrafico::AdicionaPonto(double x, double y, std::string rotulo, CorGrafico cor) {
    return AdicionaPonto3D(x, y, 0, std::move(rotulo), cor);
}

int SerieGrafico::AdicionaPonto3D(double x, double y, double z, std::string rotulo, CorGrafico cor) {
    m_pontos.push_back({x, y, z, std::move(rotulo), cor});
    return NumeroPontos() - 1;
}

void SerieGrafico::PreencheAmostras(int n) {
    m_pontos.clear();
    double y = 50;
    for (int i = 0; i < n; ++i) {
        // A fixed walk: the sample looks like data and is the same on every run.
        y += 18 * std::sin(i * 1.7 + 0.4) + 6 * std::cos(i * 0.9);
        AdicionaPonto(i, std::round(y * 10) / 10);
    }
}

CorGrafico SerieGrafico::CorDoPonto(int i) const {
    const CorGrafico c = m_pontos.at(static_cast<std::size_t>(i)).cor;
    // An explicit colour keeps only its low 24 bits. at() throws for an index out of range.
    if (c != COR_DA_SERIE) return c & 0x00FFFFFF;
    if (m_bCorPorPonto) return CorPaleta(i);
    return m_crCor;
}

int ModeloGrafico::AdicionaSerie(int tipo) {
    const int indice = NumeroSeries();
    // Names stay unique when series were removed before.
    int numero = indice;
    while (IndiceSerie("Series" + std::to_string(numero)) >= 0) ++numero;
    // The colour comes from the index, not from the name number.
    m_series.emplace_back(tipo, "Series" + std::to_string(numero), CorPaleta(indice));
    return indice;
}

int ModeloGrafico::IndiceSerie(const std::string& nome) const {
    for (int i = 0; i < NumeroSeries(); ++i)
        if (m_series[static_cast<std::size_t>(i)].Nome() == nome) return i;
    return -1;
}

void ModeloGrafico::RemoveSerie(int i) {
    if (i < 0 || i >= NumeroSeries()) return;
    m_series.erase(m_series.begin() + i);
    for (auto& s : m_series) {
        // A series whose source was the removed one loses it. Later sources shift down by one to
        // follow the erase.
        if (s.Fonte() == i) s.DefineFonte(-1);
        else if (s.Fonte() > i) s.DefineFonte(s.Fonte() - 1);
    }
}

void ModeloGrafico::RecalculaFuncoes() {
    for (int i = 0; i < NumeroSeries(); ++i) {
        auto& s = Serie(i);
        if (s.Funcao() != FUNCAO_TENDENCIA) continue;
        const int f = s.Fonte();
        // A missing, out-of-range or self source empties the series.
        if (f < 0 || f >= NumeroSeries() || f == i) {
            s.LimpaPontos();
            continue;
        }
        // Series are processed in index order. A trend whose source is a trend with a higher index
        // uses that source's points from before this call.
        CalculaFuncaoTendencia(Serie(f).Pontos(), s);
    }
}
