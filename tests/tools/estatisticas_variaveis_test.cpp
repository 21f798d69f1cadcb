// Per-variable sum, minimum and maximum over the included observations.
#include "tools/estatisticas_variaveis.h"

#include "tests/comum/modelo_sintetico.h"

#include <gtest/gtest.h>

namespace {

// Three variables, four observations, the second excluded; the first variable is all
// negative, so a maximum started at 0 would show 0 instead of -2.
ModeloSintetico Amostra() {
    ModeloSintetico m(3, 4);
    const double valores[4][3] = {{-3, 10, 1}, {-1.5, 20, 2}, {-7, 30, 3}, {-2, 40, 4}};
    for (int r = 0; r < 4; ++r)
        for (int v = 0; v < 3; ++v)
            m.dados[r]->dValores[v] = valores[r][v];
    m.Exclui(1);
    return m;
}

TEST(EstatisticasVariaveis, IncludedRowsOnlyAgainstR) {
    ModeloSintetico m = Amostra();
    const EstatisticasVariaveis e =
        CalculaEstatisticasVariaveis(*m.cab, m.dados, ValorEstatistica::Bruto);
    // R: x <- rbind(c(-3,10,1), c(-7,30,3), c(-2,40,4)); colMeans(x); apply(x, 2, range)
    const double media[3] = {-4, 26.666666666666668, 2.6666666666666665};
    const double minimo[3] = {-7, 10, 1};
    const double maximo[3] = {-2, 40, 4};
    ASSERT_EQ(e.nIncluidas, 3);
    for (int v = 0; v < 3; ++v) {
        EXPECT_DOUBLE_EQ(*e.Media(v), media[v]) << v;
        EXPECT_EQ(*e.Minimo(v), minimo[v]) << v;
        EXPECT_EQ(*e.Maximo(v), maximo[v]) << v;
    }
    EXPECT_FALSE(e.Media(3).has_value());
}

TEST(EstatisticasVariaveis, NoIncludedObservationGivesNoFigures) {
    ModeloSintetico m = Amostra();
    for (int r = 0; r < 4; ++r)
        m.Exclui(r);
    const EstatisticasVariaveis e =
        CalculaEstatisticasVariaveis(*m.cab, m.dados, ValorEstatistica::Bruto);
    EXPECT_EQ(e.nIncluidas, 0);
    EXPECT_FALSE(e.Media(0).has_value());
    EXPECT_FALSE(e.Minimo(0).has_value());
    EXPECT_FALSE(e.Maximo(0).has_value());
}

TEST(EstatisticasVariaveis, UncalculatedModelTransformsToRawValues) {
    ModeloSintetico m = Amostra();
    const EstatisticasVariaveis t =
        CalculaEstatisticasVariaveis(*m.cab, m.dados, ValorEstatistica::Transformado);
    EXPECT_EQ(*t.Maximo(0), -2);
    EXPECT_EQ(*t.Minimo(1), 10);
}

} // namespace
