// Function 13 (the least-squares line of a source series) and histogram classes.
#include "platform/grafico/funcoes_grafico.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
// Builds plot points from (x, y) pairs; every point gets the same third field 0, an empty fourth
// field and COR_DA_SERIE, so only x and y vary between tests.
std::vector<PontoGrafico> Pontos(std::initializer_list<std::pair<double, double>> xy) {
    std::vector<PontoGrafico> p;
    for (auto [x, y] : xy) p.push_back({x, y, 0, {}, COR_DA_SERIE});
    return p;
}
} // namespace

// Here a is the intercept and b the slope. xMinimo and xMaximo are the sample's x extent, 1 and 7,
// which the trend line later spans.
TEST(MinimosQuadrados, MatchesRsLmOnSmallSample) {
    // R: coef(lm(y ~ x)), x = 1 2 3 4 5 7, y = 2.1 3.9 6.2 7.8 10.1 14.2
    const auto p = Pontos({{1, 2.1}, {2, 3.9}, {3, 6.2}, {4, 7.8}, {5, 10.1}, {7, 14.2}});
    const auto r = CalculaMinimosQuadrados(p);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->a, -0.0285714285714302, 1e-12);
    EXPECT_NEAR(r->b, 2.0214285714285714, 1e-12);
    EXPECT_DOUBLE_EQ(r->xMinimo, 1);
    EXPECT_DOUBLE_EQ(r->xMaximo, 7);
}

// With x near 1e6, x² is about 1e12, so large sums can cancel and swamp a slope near 2. The test
// demands the slope to 1e-9, and demands that the fitted value at 1e6 + 4 equal the unshifted fit
// at 4, about 8.057.
TEST(MinimosQuadrados, LargeXKeepsTheSlope) {
    // Same sample shifted by 1e6 in x; R: slope 2.02142857157754, intercept -2021428.60014897.
    const auto p = Pontos({{1e6 + 1, 2.1}, {1e6 + 2, 3.9}, {1e6 + 3, 6.2}, {1e6 + 4, 7.8},
                           {1e6 + 5, 10.1}, {1e6 + 7, 14.2}});
    const auto r = CalculaMinimosQuadrados(p);
    ASSERT_TRUE(r);
    EXPECT_NEAR(r->b, 2.0214285714285714, 1e-9);
    EXPECT_NEAR(r->a + r->b * (1e6 + 4), -0.0285714285714302 + 2.0214285714285714 * 4, 1e-6);
}

// No line comes back for no points, one point, only equal x (zero spread), or a NaN y.
TEST(MinimosQuadrados, NoLineWithoutTwoDistinctXs) {
    EXPECT_FALSE(CalculaMinimosQuadrados({}));
    EXPECT_FALSE(CalculaMinimosQuadrados(Pontos({{1, 2}})));
    EXPECT_FALSE(CalculaMinimosQuadrados(Pontos({{3, 1}, {3, 5}, {3, 9}})));
    EXPECT_FALSE(CalculaMinimosQuadrados(Pontos({{1, 1}, {2, std::nan("")}})));
}

// The trend finds its source by the name "Series1", which the test checks is the points series,
// added second. The points go in out of x order, yet the line's two points sit at the least and
// largest x, 1 and 4, on y = 2x + 1, giving 3 and 9.
TEST(FuncaoTendencia, CalculatedSeriesSpansTheSourcesXRange) {
    ModeloGrafico g;
    const int linha = g.AdicionaSerie(SERIE_LINHA_RAPIDA);
    const int pontos = g.AdicionaSerie(SERIE_PONTOS);
    ASSERT_EQ(g.IndiceSerie("Series1"), pontos);
    g.Serie(linha).DefineFuncao(FUNCAO_TENDENCIA);
    g.Serie(linha).DefineFonte(g.IndiceSerie("Series1"));
    for (auto& p : Pontos({{4, 9}, {1, 3}, {2, 5}, {3, 7}}))
        g.Serie(pontos).AdicionaPonto(p.x, p.y);
    g.RecalculaFuncoes();
    const auto& r = g.Serie(linha).Pontos();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_DOUBLE_EQ(r[0].x, 1);
    EXPECT_NEAR(r[0].y, 3, 1e-12);
    EXPECT_DOUBLE_EQ(r[1].x, 4);
    EXPECT_NEAR(r[1].y, 9, 1e-12);

    // Emptied source: the line goes away; a removed source leaves the series without one.
    g.Serie(pontos).LimpaPontos();
    // Recalculating after LimpaPontos leaves the trend with no points. Removing its source series
    // then resets the trend's source index to -1 rather than leaving it pointing at a stale
    // position.
    g.RecalculaFuncoes();
    EXPECT_EQ(g.Serie(linha).NumeroPontos(), 0);
    g.Serie(pontos).AdicionaPonto(1, 1);
    g.RemoveSerie(pontos);
    EXPECT_EQ(g.Serie(linha).Fonte(), -1);
}

// Class bounds are the midpoints between the sorted centres, extended by half a width at each end.
// Centres 11..19, step 2, given unsorted, yield [10, 12] .. [18, 20]. A single centre gets a width
// of 1, and no points yield no classes.
TEST(ClassesHistograma, BarsMeetHalfwayBetweenClassCentres) {
    // Five classes of width 2 from 10: centres 11, 13, ..., 19 (as the frequency view adds them).
    const auto c = ClassesHistograma(Pontos({{15, 3}, {11, 1}, {13, 2}, {17, 4}, {19, 5}}));
    ASSERT_EQ(c.size(), 5u);
    for (std::size_t i = 0; i < c.size(); ++i) {
        EXPECT_DOUBLE_EQ(c[i].inicio, 10 + 2.0 * i);
        EXPECT_DOUBLE_EQ(c[i].fim, 12 + 2.0 * i);
    }
    const auto um = ClassesHistograma(Pontos({{7, 1}}));
    ASSERT_EQ(um.size(), 1u);
    EXPECT_DOUBLE_EQ(um[0].fim - um[0].inicio, 1);
    EXPECT_TRUE(ClassesHistograma({}).empty());
}
