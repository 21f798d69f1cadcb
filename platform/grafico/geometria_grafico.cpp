/*
 * Lays out a chart inside a rectangle using a text measurer. It reserves room for the title and
 * then the legend, then takes one of two layouts. With a visible 3-D point series it fits a
 * projected cube and three scales, and returns with no axis mappings or labels. Otherwise it runs
 * two sizing passes, because label widths depend on the scales and the scales depend on the plot
 * size. It then maps scale values to pixels and builds the axis labels. The data range and bar
 * widths are also used by the axis scaling.
 */
#include "platform/grafico/geometria_grafico.h"
#include "platform/grafico/funcoes_grafico.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double PI = 3.14159265358979323846;

// A single visible 3-D point series switches the whole chart to the cube layout.
bool Tem3DPontos(const ModeloGrafico& m) {
    for (int i = 0; i < m.NumeroSeries(); ++i)
        if (m.Serie(i).Visivel() && m.Serie(i).Tipo() == SERIE_PONTOS_3D) return true;
    return false;
}

bool EhBarra(int tipo) { return tipo == SERIE_BARRAS || tipo == SERIE_HISTOGRAMA; }

EscalaEixo EscalaDoEixo(const ModeloGrafico& m, const EixoGrafico& eixo, int qual, int divisoes) {
    if (!eixo.automatico)
        return EscalaManual(eixo.minimo, eixo.maximo, divisoes, eixo.maximoNaMarca);
    double a, b;
    // An automatic axis with no finite data still gets the scale 0 to 1.
    if (!IntervaloDados(m, qual, a, b)) return EscalaAutomatica(0, 1, divisoes);
    return EscalaAutomatica(a, b, divisoes);
}

// The bar series whose point texts label the bottom axis, or -1.
int SerieDeTextos(const ModeloGrafico& m) {
    const int estilo = m.eixoInferior.estiloRotulo;
    if (estilo == ROTULO_VALOR) return -1;
    for (int i = 0; i < m.NumeroSeries(); ++i) {
        const auto& s = m.Serie(i);
        if (!s.Visivel() || s.NumeroPontos() == 0) continue;
        // In the automatic style only bar series qualify. In the text style any visible series
        // does. The first series with a non-empty label wins.
        if (estilo == ROTULO_AUTOMATICO && s.Tipo() != SERIE_BARRAS) continue;
        for (const auto& p : s.Pontos())
            if (!p.rotulo.empty()) return i;
    }
    return -1;
}
} // namespace

double MeiaLarguraBarra(const SerieGrafico& serie) {
    std::vector<double> x;
    for (const auto& p : serie.Pontos())
        if (std::isfinite(p.x)) x.push_back(p.x);
    std::sort(x.begin(), x.end());
    double menor = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < x.size(); ++i)
        if (x[i] > x[i - 1]) menor = std::min(menor, x[i] - x[i - 1]);
    return std::isfinite(menor) ? 0.35 * menor : 0.35;
}

bool IntervaloDados(const ModeloGrafico& m, int eixo, double& minimo, double& maximo) {
    minimo = std::numeric_limits<double>::infinity();
    maximo = -minimo;
    auto inclui = [&](double v) {
        if (!std::isfinite(v)) return;
        minimo = std::min(minimo, v);
        maximo = std::max(maximo, v);
    };
    for (int i = 0; i < m.NumeroSeries(); ++i) {
        const auto& s = m.Serie(i);
        if (!s.Visivel() || s.NumeroPontos() == 0) continue;
        // The depth axis takes values only from 3-D point series.
        if (eixo == 2 && s.Tipo() != SERIE_PONTOS_3D) continue;
        // On x, a histogram contributes its bar edges instead of its centres, so the outer bars
        // are not cut off.
        if (eixo == 0 && s.Tipo() == SERIE_HISTOGRAMA) {
            for (const auto& c : ClassesHistograma(s.Pontos())) inclui(c.inicio), inclui(c.fim);
            continue;
        }
        const double meia = eixo == 0 && s.Tipo() == SERIE_BARRAS ? MeiaLarguraBarra(s) : 0;
        for (const auto& p : s.Pontos()) {
            const double v = eixo == 0 ? p.x : eixo == 1 ? p.y : p.z;
            inclui(v - meia);
            inclui(v + meia);
        }
        // Bars rise from zero, so the y range always contains 0 for them.
        if (eixo == 1 && EhBarra(s.Tipo())) inclui(0);
    }
    // When no value was finite, minimo stays +inf and maximo -inf, so this is false.
    return minimo <= maximo;
}

Projecao3D::Projecao3D(double rotacaoGraus, double elevacaoGraus, const RetanguloGrafico& d) {
    // The angle is 90 minus the rotation, so a rotation of 90 gives cos 1 and sin 0, and u, w pass
    // through unturned.
    const double a = (90 - rotacaoGraus) * PI / 180, e = elevacaoGraus * PI / 180;
    m_cosA = std::cos(a), m_sinA = std::sin(a), m_cosE = std::cos(e), m_sinE = std::sin(e);
    double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
    // Each bit of c picks one coordinate of one of the eight cube corners. Their projected extents
    // give the drawing's bounding box.
    for (int c = 0; c < 8; ++c) {
        const auto p = Bruto(c & 1 ? 0.5 : -0.5, c & 2 ? 0.5 : -0.5, c & 4 ? 0.5 : -0.5);
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // The smaller ratio fits both directions. The 1e-9 floor avoids dividing by zero when the box
    // is flat in one direction. At rotation 90 and elevation 0 both extents are 1, so the scale is
    // the smaller side of the rectangle.
    m_escala = std::min(d.largura / std::max(1e-9, x1 - x0), d.altura / std::max(1e-9, y1 - y0));
    m_cx = d.x + d.largura / 2 - m_escala * (x0 + x1) / 2;
    // Added rather than subtracted because screen y grows downward and Projeta negates y.
    m_cy = d.y + d.altura / 2 + m_escala * (y0 + y1) / 2;
}

Projecao3D::Ponto Projecao3D::Bruto(double u, double v, double w) const {
    // The first step turns about the vertical axis in the u-w plane. The second tilts by the
    // elevation in the v-z plane, and its last component becomes the depth.
    const double x = u * m_cosA + w * m_sinA;
    const double z = -u * m_sinA + w * m_cosA;
    return {x, v * m_cosE + z * m_sinE, z * m_cosE - v * m_sinE};
}

Projecao3D::Ponto Projecao3D::Projeta(double u, double v, double w) const {
    const auto p = Bruto(u, v, w);
    return {m_cx + m_escala * p.x, m_cy - m_escala * p.y, p.profundidade};
}

GeometriaGrafico CalculaGeometria(const ModeloGrafico& m, const RetanguloGrafico& area,
                                  const MedidorTexto& medidor, double ppp) {
    GeometriaGrafico g;
    g.area = area;
    g.pixelsPorPonto = ppp;
    // The margin is 7 points converted to pixels.
    g.margem = std::round(7 * ppp);
    RetanguloGrafico livre{area.x + g.margem, area.y + g.margem, area.largura - 2 * g.margem,
                           area.altura - 2 * g.margem};

    // Title.
    g.topoTitulo = livre.y;
    if (m.titulo.visivel && !m.titulo.linhas.empty()) {
        g.alturaLinhaTitulo = medidor.Mede("Ag", m.titulo.tamanhoFonte, m.titulo.negrito).altura;
        // The title takes one measured line height per line plus 0.6 of a margin as a gap.
        const double altura = g.alturaLinhaTitulo * m.titulo.linhas.size() + g.margem * 0.6;
        livre.y += altura;
        livre.altura -= altura;
    }

    // Legend on the right, one entry per visible series.
    if (m.legendaVisivel) {
        double largura = 0;
        for (int i = 0; i < m.NumeroSeries(); ++i) {
            if (!m.Serie(i).Visivel()) continue;
            g.entradasLegenda.push_back(i);
            largura = std::max(largura, medidor.Mede(m.Serie(i).Titulo(), FONTE_LEGENDA, false).largura);
        }
        if (!g.entradasLegenda.empty()) {
            g.temLegenda = true;
            g.alturaEntradaLegenda = medidor.Mede("Ag", FONTE_LEGENDA, false).altura * 1.35;
            const double w = largura + 24 * ppp;
            const double h = g.alturaEntradaLegenda * g.entradasLegenda.size() + 8 * ppp;
            // The legend is right-aligned and vertically centred in the free area, and clipped to
            // its height when there are too many entries.
            g.legenda = {livre.Direita() - w, livre.y + std::max(0.0, (livre.altura - h) / 2), w,
                         std::min(h, livre.altura)};
            // The free area loses the legend width plus one margin, so the plot does not touch the
            // legend.
            livre.largura -= w + g.margem;
        }
    }

    const double alturaRotulo = medidor.Mede("0", FONTE_ROTULOS, false).altura;
    const double alturaTituloEixo = medidor.Mede("Ag", FONTE_TITULO_EIXO, true).altura;

    if (Tem3DPontos(m)) {
        g.pontos3D = true;
        // Room for the labels and titles around the projected cube.
        const double folga = alturaRotulo * 1.2 + alturaTituloEixo + 6 * ppp;
        // A sample label sets the side room so that y labels fit beside the cube.
        const double lateral = medidor.Mede("-000,00", FONTE_ROTULOS, false).largura + folga;
        RetanguloGrafico cubo{livre.x + lateral, livre.y + alturaRotulo, livre.largura - 2 * lateral,
                              livre.altura - alturaRotulo - 2 * folga};
        g.plotagem = cubo;
        g.projecao = Projecao3D(m.aspecto.rotacao, m.aspecto.elevacao, cubo);
        // There is about one division per three label heights, at least 2. The x and z axes are
        // capped at 6.
        const int divisoes = std::max(2, static_cast<int>(cubo.altura / (alturaRotulo * 3)));
        g.escalaX = EscalaDoEixo(m, m.eixoInferior, 0, std::min(divisoes, 6));
        g.escalaY = EscalaDoEixo(m, m.eixoEsquerdo, 1, divisoes);
        g.escalaZ = EscalaDoEixo(m, m.eixoProfundidade, 2, std::min(divisoes, 6));
        return g;
    }

    // Two passes: the label widths depend on the scale, the scale on the plot's size.
    const int textos = SerieDeTextos(m);
    g.rotulosXTexto = textos >= 0;
    // The first pass starts from guessed label widths. The second pass reuses the widths measured
    // at the end of the first.
    double larguraRotulosY = medidor.Mede("0000", FONTE_ROTULOS, false).largura;
    double alturaRotulosX = alturaRotulo;
    double direitaRotulos = medidor.Mede("000", FONTE_ROTULOS, false).largura / 2;
    for (int passo = 0; passo < 2; ++passo) {
        RetanguloGrafico p = livre;
        double esquerda = larguraRotulosY + 6 * ppp;
        if (!m.eixoEsquerdo.titulo.empty()) esquerda += alturaTituloEixo + 4 * ppp;
        double inferior = alturaRotulosX + 6 * ppp;
        if (!m.eixoInferior.titulo.empty()) inferior += alturaTituloEixo + 3 * ppp;
        p.x += esquerda;
        p.largura -= esquerda + direitaRotulos;
        p.y += alturaRotulo / 2;
        p.altura -= inferior + alturaRotulo / 2;
        if (m.tresD) {
            // The depth is a percentage of the width or 1.5 times the height, whichever is
            // smaller. With depth 12, width 400 and height 200, min(400, 300) = 300, so d = 36 and
            // the vertical shift is 25.2.
            const double d = m.aspecto.profundidade / 100.0 * std::min(p.largura, p.altura * 1.5);
            g.profundidadeX = d;
            g.profundidadeY = d * 0.7;
            p.largura -= g.profundidadeX;
            p.y += g.profundidadeY;
            p.altura -= g.profundidadeY;
        }
        // The plot keeps at least one pixel each way, so scales and mappings never get a zero
        // span.
        p.largura = std::max(p.largura, 1.0);
        p.altura = std::max(p.altura, 1.0);
        g.plotagem = p;

        const int divY = std::max(1, static_cast<int>(p.altura / (alturaRotulo * 3.2)));
        g.escalaY = EscalaDoEixo(m, m.eixoEsquerdo, 1, divY);
        const double larguraTipica =
            medidor.Mede(FormataRotuloEixo(g.escalaY.maximo, 2), FONTE_ROTULOS, false).largura;
        // The typical x label width is estimated from the y maximum with two decimals plus an
        // 18-point gap. The result is capped at 12 divisions.
        const int divX = std::max(1, static_cast<int>(p.largura / (larguraTipica + 18 * ppp)));
        g.escalaX = EscalaDoEixo(m, m.eixoInferior, 0, std::min(divX, 12));
        // Long x labels need more room: widen the step until they fit.
        for (int k = 0; k < 4; ++k) {
            double maior = 0;
            for (double v : g.escalaX.marcas)
                maior = std::max(maior, medidor.Mede(FormataRotuloEixo(v, g.escalaX.decimais),
                                                     FONTE_ROTULOS, false).largura);
            // espaco is the pixel width of one scale step. The step count is (maximo - minimo) /
            // passo, floored at 1.
            const double espaco = p.largura / std::max(1.0, (g.escalaX.maximo - g.escalaX.minimo) /
                                                               g.escalaX.passo);
            if (maior + 8 * ppp <= espaco || g.escalaX.marcas.size() <= 2) break;
            const int menos = std::max(1, static_cast<int>(g.escalaX.marcas.size()) / 2);
            g.escalaX = EscalaDoEixo(m, m.eixoInferior, 0, menos);
        }

        // The last bottom label is centred on the right edge: half of it must fit.
        if (!g.escalaX.marcas.empty() && textos < 0 &&
            g.escalaX.marcas.back() >= g.escalaX.maximo - g.escalaX.passo * 1e-6)
            direitaRotulos = std::max(
                direitaRotulos,
                medidor.Mede(FormataRotuloEixo(g.escalaX.marcas.back(), g.escalaX.decimais),
                             FONTE_ROTULOS, false).largura / 2 + 2 * ppp - g.profundidadeX);
        // The y label widths are remeasured from the final ticks, so the second pass reserves the
        // real left room.
        larguraRotulosY = 0;
        for (double v : g.escalaY.marcas)
            larguraRotulosY = std::max(
                larguraRotulosY,
                medidor.Mede(FormataRotuloEixo(v, g.escalaY.decimais), FONTE_ROTULOS, false).largura);
    }

    const auto& p = g.plotagem;
    g.mapaX = MapeamentoEixo(g.escalaX.minimo, g.escalaX.maximo, p.x, p.Direita());
    // The y mapping runs from the bottom edge for the minimum to the top edge for the maximum,
    // inverting screen y.
    g.mapaY = MapeamentoEixo(g.escalaY.minimo, g.escalaY.maximo, p.Inferior(), p.y);
    for (double v : g.escalaY.marcas)
        g.rotulosY.push_back({g.mapaY.Pixel(v), FormataRotuloEixo(v, g.escalaY.decimais)});
    // Only labelled points within the x scale get a label, so text labels can fall between ticks.
    if (textos >= 0) {
        for (const auto& ponto : m.Serie(textos).Pontos())
            if (!ponto.rotulo.empty() && ponto.x >= g.escalaX.minimo && ponto.x <= g.escalaX.maximo)
                g.rotulosX.push_back({g.mapaX.Pixel(ponto.x), ponto.rotulo});
    } else {
        for (double v : g.escalaX.marcas)
            g.rotulosX.push_back({g.mapaX.Pixel(v), FormataRotuloEixo(v, g.escalaX.decimais)});
    }
    return g;
}

double FolgaPonteiros(const ModeloGrafico& m, double px) {
    int maior = 0;
    for (int i = 0; i < m.NumeroSeries(); ++i) {
        const auto& s = m.Serie(i);
        if (!s.Visivel() || s.Tipo() != SERIE_PONTOS || !s.Ponteiro().visivel) continue;
        maior = std::max({maior, s.Ponteiro().largura, s.Ponteiro().altura});
    }
    // The result is the largest pointer half-size plus 2, times px. With no visible point series
    // showing pointers it is 2 px.
    return (maior + 2) * px;
}
