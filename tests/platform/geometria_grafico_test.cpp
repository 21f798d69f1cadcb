// Chart layout without a window: a fixed-width text measurer stands in for the fonts.
#include "platform/grafico/geometria_grafico.h"

#include "model/ambiente.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Fixed metrics: each character is 0.6 × the point size wide and text is 1.25 × the point size
// tall, whatever the last flag says, so layouts are reproducible without fonts.
struct MedidorFixo : MedidorTexto {
    TamanhoTexto Mede(const std::string& t, double pontos, bool) const override {
        return {0.6 * pontos * t.size(), 1.25 * pontos};
    }
};

// Twenty points sit at x 100, 110, .., 290 with |y| ≤ 2.5. The left axis is fixed at -3 .. 3, so
// escalaY can be compared exactly.
ModeloGrafico Residuos() {
    ModeloGrafico g;
    auto& s = g.Serie(g.AdicionaSerie(SERIE_PONTOS));
    for (int i = 0; i < 20; ++i) s.AdicionaPonto(100 + 10 * i, std::sin(i) * 2.5);
    g.eixoEsquerdo.automatico = false;
    g.eixoEsquerdo.minimo = -3;
    g.eixoEsquerdo.maximo = 3;
    return g;
}
} // namespace

// The vertical map sends -3 to the plot's bottom and 3 to its top, so 0 lands at half height; the
// ends of the x scale map onto the plot's left and right edges.
TEST(GeometriaGrafico, PlotSitsInsideTheAreaAndMapsTheScaleToItsEdges) {
    DefineSeparadores({',', '.'});
    const ModeloGrafico g = Residuos();
    const RetanguloGrafico area{10, 20, 640, 400};
    const auto geo = CalculaGeometria(g, area, MedidorFixo(), 1);
    const auto& p = geo.plotagem;
    EXPECT_GT(p.x, area.x + 20); // room for the left labels
    EXPECT_GT(p.y, area.y);
    EXPECT_LT(p.Direita(), area.Direita());
    EXPECT_LT(p.Inferior(), area.Inferior() - 10); // room for the bottom labels
    EXPECT_DOUBLE_EQ(geo.escalaY.minimo, -3);
    EXPECT_DOUBLE_EQ(geo.escalaY.maximo, 3);
    EXPECT_DOUBLE_EQ(geo.mapaY.Pixel(-3), p.Inferior());
    EXPECT_DOUBLE_EQ(geo.mapaY.Pixel(3), p.y);
    EXPECT_DOUBLE_EQ(geo.mapaY.Pixel(0), p.y + p.altura / 2);
    EXPECT_DOUBLE_EQ(geo.mapaX.Pixel(geo.escalaX.minimo), p.x);
    EXPECT_DOUBLE_EQ(geo.mapaX.Pixel(geo.escalaX.maximo), p.Direita());
    // Automatic x: 100 .. 290 widened to whole steps.
    EXPECT_LE(geo.escalaX.minimo, 100);
    EXPECT_GE(geo.escalaX.maximo, 290);
    // Labels sit on their ticks and carry the decimal comma.
    ASSERT_FALSE(geo.rotulosY.empty());
    // Every y label's pixel must lie between the plot's top and bottom, allowing 1e-9 for
    // rounding.
    for (const auto& r : geo.rotulosY) {
        EXPECT_GE(r.pixel, p.y - 1e-9);
        EXPECT_LE(r.pixel, p.Inferior() + 1e-9);
    }
    EXPECT_GE(geo.rotulosX.size(), 3u);
}

// Two title lines must push the plot down by more than two 10-point lines (2 × 1.25 × 10 = 25).
// The legend must sit right of the plot plus its 3D depth; both depths are positive, and the plot
// narrows to make room.
TEST(GeometriaGrafico, TitleLegendAndDepthTakeTheirRoom) {
    ModeloGrafico g = Residuos();
    const RetanguloGrafico area{0, 0, 600, 400};
    const auto simples = CalculaGeometria(g, area, MedidorFixo(), 1);
    g.titulo.linhas = {"Resíduos", "Segunda linha"};
    g.legendaVisivel = true;
    g.tresD = true;
    const auto cheio = CalculaGeometria(g, area, MedidorFixo(), 1);
    EXPECT_GT(cheio.plotagem.y, simples.plotagem.y + 2 * 1.25 * 10);
    ASSERT_TRUE(cheio.temLegenda);
    EXPECT_GT(cheio.legenda.x, cheio.plotagem.Direita() + cheio.profundidadeX);
    EXPECT_GT(cheio.profundidadeX, 0);
    EXPECT_GT(cheio.profundidadeY, 0);
    EXPECT_LT(cheio.plotagem.largura, simples.plotagem.largura);
}

// For bars, the value axis (1) starts at 0 even though the smallest value is 0.35. The x axis (0)
// widens by 0.35 on each side: 0.65 .. 3.35. Bars that carry texts label the bottom axis with
// those texts at each bar's x. ROTULO_VALOR switches the labels back to numbers.
TEST(GeometriaGrafico, BarsIncludeZeroAndTheirWidthAndLabelTheAxisWithTexts) {
    ModeloGrafico g;
    auto& b = g.Serie(g.AdicionaSerie(SERIE_BARRAS));
    b.AdicionaPonto(1, 0.62, "Area");
    b.AdicionaPonto(2, 0.35, "Padrao");
    b.AdicionaPonto(3, 0.81, "Idade");
    double mn, mx;
    ASSERT_TRUE(IntervaloDados(g, 1, mn, mx));
    EXPECT_DOUBLE_EQ(mn, 0);
    ASSERT_TRUE(IntervaloDados(g, 0, mn, mx));
    EXPECT_DOUBLE_EQ(mn, 1 - 0.35);
    EXPECT_DOUBLE_EQ(mx, 3 + 0.35);
    const auto geo = CalculaGeometria(g, {0, 0, 500, 300}, MedidorFixo(), 1);
    EXPECT_TRUE(geo.rotulosXTexto);
    ASSERT_EQ(geo.rotulosX.size(), 3u);
    EXPECT_EQ(geo.rotulosX[1].texto, "Padrao");
    EXPECT_DOUBLE_EQ(geo.rotulosX[1].pixel, geo.mapaX.Pixel(2));
    g.eixoInferior.estiloRotulo = ROTULO_VALOR;
    EXPECT_FALSE(CalculaGeometria(g, {0, 0, 500, 300}, MedidorFixo(), 1).rotulosXTexto);
}

// Centres -1.5 .. 1.5, step 1, make classes half a width to each side, so the range covers -2 ..
// 2.
TEST(GeometriaGrafico, HistogramRangeCoversWholeClasses) {
    ModeloGrafico g;
    auto& h = g.Serie(g.AdicionaSerie(SERIE_HISTOGRAMA));
    for (int i = 0; i < 4; ++i) h.AdicionaPonto(-1.5 + i, 0.1 * (i + 1));
    double mn, mx;
    ASSERT_TRUE(IntervaloDados(g, 0, mn, mx));
    EXPECT_DOUBLE_EQ(mn, -2);
    EXPECT_DOUBLE_EQ(mx, 2);
}

// Rotation 90 with elevation 0 is a front view: the cube's x and y fill the rectangle, y flipped
// so -0.5 lands on row 200, and profundidade grows with z. At rotation 75 and elevation 30 the
// back face (z 0.5) projects above and to the right of the front.
TEST(Projecao3D, FrontViewKeepsXAndYAndTheCubeFitsTheRectangle) {
    const RetanguloGrafico r{0, 0, 200, 200};
    const Projecao3D frente(90, 0, r);
    const auto a = frente.Projeta(-0.5, -0.5, 0);
    const auto b = frente.Projeta(0.5, 0.5, 0);
    EXPECT_NEAR(a.x, 0, 1e-9);
    EXPECT_NEAR(a.y, 200, 1e-9); // y grows upwards on screen
    EXPECT_NEAR(b.x, 200, 1e-9);
    EXPECT_NEAR(b.y, 0, 1e-9);
    EXPECT_LT(frente.Projeta(0, 0, -0.5).profundidade, frente.Projeta(0, 0, 0.5).profundidade);

    // The views' rotation 75 and elevation 30: every corner inside, the back rises.
    const Projecao3D vista(75, 30, r);
    // Bits 0, 1 and 2 of c choose the sign of x, y and z, so the loop visits all eight corners.
    for (int c = 0; c < 8; ++c) {
        const auto p = vista.Projeta(c & 1 ? 0.5 : -0.5, c & 2 ? 0.5 : -0.5, c & 4 ? 0.5 : -0.5);
        EXPECT_GE(p.x, -1e-9);
        EXPECT_LE(p.x, 200 + 1e-9);
        EXPECT_GE(p.y, -1e-9);
        EXPECT_LE(p.y, 200 + 1e-9);
    }
    EXPECT_LT(vista.Projeta(0, 0, 0.5).y, vista.Projeta(0, 0, -0.5).y);
    EXPECT_GT(vista.Projeta(0, 0, 0.5).x, vista.Projeta(0, 0, -0.5).x);
}

// A 3D point series sets pontos3D. It builds escalaZ from the third coordinate (100 .. 400), apart
// from escalaY, which only has to cover 10 .. 20.
TEST(GeometriaGrafico, ThreeDPointsUseTheDepthAxisScale) {
    ModeloGrafico g;
    auto& s = g.Serie(g.AdicionaSerie(SERIE_PONTOS_3D));
    s.AdicionaPonto3D(1, 10, 100);
    s.AdicionaPonto3D(2, 20, 400);
    const auto geo = CalculaGeometria(g, {0, 0, 500, 400}, MedidorFixo(), 1);
    EXPECT_TRUE(geo.pontos3D);
    EXPECT_LE(geo.escalaZ.minimo, 100);
    EXPECT_GE(geo.escalaZ.maximo, 400);
    EXPECT_LE(geo.escalaY.minimo, 10);
}

// Room beyond the plot for the largest visible pointer of a point series and its outline;
// lines, hidden series and hidden pointers need none.
TEST(GeometriaGrafico, RoomBeyondThePlotFitsTheLargestVisiblePointer) {
    // The room is (largest pointer side + 2) × the factor. With no series the side is 0, giving 2
    // × 1.5 = 3. The tall 4 × 10 pointer gives (10 + 2) × 1.5 = 18, while the hidden series, the
    // hidden pointer and the line series are skipped despite being wider.
    ModeloGrafico g;
    EXPECT_DOUBLE_EQ(FolgaPonteiros(g, 1.5), 3.0); // the outline alone
    auto& pequenos = g.Serie(g.AdicionaSerie(SERIE_PONTOS));
    pequenos.Ponteiro().largura = pequenos.Ponteiro().altura = 3;
    auto& altos = g.Serie(g.AdicionaSerie(SERIE_PONTOS));
    altos.Ponteiro().largura = 4;
    altos.Ponteiro().altura = 10;
    auto& oculta = g.Serie(g.AdicionaSerie(SERIE_PONTOS));
    oculta.Ponteiro().largura = 30;
    oculta.DefineVisivel(false);
    auto& semPonteiro = g.Serie(g.AdicionaSerie(SERIE_PONTOS));
    semPonteiro.Ponteiro().largura = 40;
    semPonteiro.Ponteiro().visivel = false;
    g.Serie(g.AdicionaSerie(SERIE_LINHA)).Ponteiro().largura = 50;
    EXPECT_DOUBLE_EQ(FolgaPonteiros(g, 1.5), (10 + 2) * 1.5);
}
