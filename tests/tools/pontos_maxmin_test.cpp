// The sweep page's refresh as data: when it shows nothing, the conversion of the left chart
// and the axis ranges (1.1 × the smallest and largest of 0 and the values drawn).
#include "model/ambiente.h"
#include "tools/pontos_maxmin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

PontosProjecao Varredura(double area0) {
    PontosProjecao p{};
    for (int j = 0; j < NUM_PONTOS_PROJECAO; ++j) {
        const double a = area0 + 10 * j;
        const double y = 1000 + 100 * j;
        p[static_cast<std::size_t>(j)] = {y, 0.9 * y, 1.2 * y, a, 0.8 * y, 1.3 * y};
    }
    return p;
}

} // namespace

TEST(PontosMaxMin, NothingToShow) {
    EXPECT_FALSE(MontaPontosMaxMin(PontosProjecao{}, false)); // no area variable
    auto p = Varredura(50);
    p[0].dEstimativa = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(MontaPontosMaxMin(p, true));
    // An infinite estimate after the first point with an area still fills the page.
    p = Varredura(50);
    p[3].dEstimativa = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(MontaPontosMaxMin(p, true));
}

TEST(PontosMaxMin, ListTextsChartsAndRanges) {
    DefineSeparadores({',', '.'});
    const auto pag = MontaPontosMaxMin(Varredura(50), true);
    ASSERT_TRUE(pag);
    // Row 2: area 70, estimate 1200, max IC 1440, min IC 1080, +20 %, +10 %.
    EXPECT_EQ(pag->textos[2][0], "70,00");
    EXPECT_EQ(pag->textos[2][1], "1.200,00");
    EXPECT_EQ(pag->textos[2][2], "1.440,00");
    EXPECT_EQ(pag->textos[2][3], "1.080,00");
    EXPECT_EQ(pag->textos[2][4], "20,00%");
    EXPECT_EQ(pag->textos[2][5], "10,00%");
    // A unit-value model: the right chart in own units, the left one × area.
    EXPECT_EQ(pag->direito.titulo, "Valor unitário");
    EXPECT_EQ(pag->esquerdo.titulo, "Valor total");
    ASSERT_EQ(pag->esquerdo.series.size(), 5u);
    for (const auto& s : pag->direito.series)
        EXPECT_EQ(s.pontos.size(), 11u);
    EXPECT_DOUBLE_EQ(pag->esquerdo.series[SERIE_ESTIMATIVA].pontos[2].y, 1200.0 * 70);
    EXPECT_DOUBLE_EQ(pag->direito.eixoY.minimo, 0.0);
    EXPECT_DOUBLE_EQ(pag->direito.eixoY.maximo, 1.1 * 1.3 * 2000);
    EXPECT_DOUBLE_EQ(pag->esquerdo.eixoY.maximo, 1.1 * 1.3 * 2000 * 150);
    EXPECT_DOUBLE_EQ(pag->direito.eixoX.minimo, 50.0);
    EXPECT_DOUBLE_EQ(pag->direito.eixoX.maximo, 150.0);
}

TEST(PontosMaxMin, TotalValuePointOfAreaZeroIsLeftOutOfTheLeftChart) {
    auto p = Varredura(0); // point 0 has area 0
    const auto pag = MontaPontosMaxMin(p, false);
    ASSERT_TRUE(pag);
    EXPECT_EQ(pag->esquerdo.series[SERIE_ESTIMATIVA].pontos.size(), 10u);
    EXPECT_EQ(pag->direito.series[SERIE_ESTIMATIVA].pontos.size(), 11u);
    // Left: the largest quotient is point 1's (1.3 × 1100 / 10), not a division by 0.
    EXPECT_DOUBLE_EQ(pag->esquerdo.eixoY.maximo, 1.1 * 1.3 * 1100 / 10);
    EXPECT_DOUBLE_EQ(pag->esquerdo.eixoY.minimo, 0.0);
}

// Under 1/y the smallest areas' intervals reach 0: their upper bounds come back negative
// (or not a number). Such a bound reads "Indeterminado" with its distance, and each line
// of both charts leaves it out, so the axes span the prices alone.
TEST(PontosMaxMin, ABoundThatIsNoPriceIsIndeterminateAndLeftOutOfTheCharts) {
    DefineSeparadores({',', '.'});
    auto p = Varredura(50);
    p[0].dMaximoIC = -167729.17;
    p[0].dMaximoIP = -115794.65;
    p[1].dMaximoIP = std::nan("");
    p[2].dEstimativa = -5000; // and its bounds are prices
    const auto pag = MontaPontosMaxMin(p, true);
    ASSERT_TRUE(pag);
    EXPECT_EQ(pag->textos[0][1], "1.000,00");
    EXPECT_EQ(pag->textos[0][2], "Indeterminado");
    EXPECT_EQ(pag->textos[0][4], "Indeterminado");
    EXPECT_EQ(pag->textos[0][5], "10,00%");
    EXPECT_EQ(pag->textos[2][1], "Indeterminado");
    EXPECT_EQ(pag->textos[2][2], "1.440,00");
    EXPECT_EQ(pag->textos[2][4], "Indeterminado");
    EXPECT_EQ(pag->textos[2][5], "Indeterminado");
    for (const DadosGrafico* g : {&pag->direito, &pag->esquerdo}) {
        EXPECT_EQ(g->series[SERIE_MAX_IC].pontos.size(), 10u);
        EXPECT_EQ(g->series[SERIE_MAX_IP].pontos.size(), 9u);
        EXPECT_EQ(g->series[SERIE_ESTIMATIVA].pontos.size(), 10u);
        EXPECT_EQ(g->series[SERIE_MIN_IC].pontos.size(), 11u);
        EXPECT_EQ(g->series[SERIE_MAX_IC].pontos.front().x, 60.0);
        EXPECT_DOUBLE_EQ(g->eixoY.minimo, 0.0);
    }
    EXPECT_DOUBLE_EQ(pag->esquerdo.series[SERIE_ESTIMATIVA].pontos[1].y, 1100.0 * 60);
}
