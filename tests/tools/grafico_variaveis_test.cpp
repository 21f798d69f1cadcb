// The variable chart's choice of variables and its texts, without windows.
#include "tools/grafico_variaveis.h"

#include "model/ambiente.h"
#include "tests/comum/modelo_sintetico.h"

#include <gtest/gtest.h>

namespace {

// Each case pins x to index 0, and from K = 2 on y is the last index, K − 1. With K = 1 all three
// axes fall on index 0.
TEST(GraficoVariaveis, InitialAxesAndSpinStepsStayInsideTheVariables) {
    // K: x, y, z at opening. With one variable there is no second one for z.
    const struct { int k, x, y, z; } iniciais[] = {{1, 0, 0, 0}, {2, 0, 1, 1}, {5, 0, 4, 1}};
    for (const auto& c : iniciais) {
        const EixosVariaveis e = EixosIniciais(c.k);
        EXPECT_EQ(e.x, c.x) << c.k;
        EXPECT_EQ(e.y, c.y) << c.k;
        EXPECT_EQ(e.z, c.z) << c.k;
    }
    // Index, change, K -> index: no move at either end.
    const struct {
        int atual, delta, k, esperado;
    } passos[] = {{0, 1, 3, 1}, {1, -1, 3, 0}, {0, -1, 3, 0}, {2, 1, 3, 2},
                  {2, 5, 3, 2}, {1, -7, 3, 0}, {0, 1, 1, 0},  {0, -1, 1, 0}};
    // PassoVariavel keeps the result inside 0 .. K − 1. For example, 2 + 5 with K = 3 stays at 2,
    // and 1 − 7 gives 0. With K = 1 every step returns 0.
    for (const auto& p : passos)
        EXPECT_EQ(PassoVariavel(p.atual, p.delta, p.k), p.esperado)
            << p.atual << " " << p.delta << " " << p.k;
}

class TextosGraficoVariaveis : public ::testing::Test {
protected:
    // Each test here formats with a decimal comma and a thousands point, which is why the expected
    // figures read "3,0" and "1,00".
    void SetUp() override { DefineSeparadores({',', '.'}); }
};

TEST_F(TextosGraficoVariaveis, DisabledVariablesAreStarredAndExcludedRowsLeftOut) {
    ModeloSintetico m(3, 4);
    // X2 is the one disabled variable, so its title and list name carry the "* " prefix.
    m.cab->bHabilitada[0] = m.cab->bHabilitada[2] = 1;
    m.cab->bHabilitada[1] = 0;
    // Each column shows its variable's own decimals: X1 with 2 ("1,00"), X2 with none ("2") and X3
    // with 1 ("3,0").
    m.cab->nCasasDecimais[0] = 2;
    m.cab->nCasasDecimais[1] = 0;
    m.cab->nCasasDecimais[2] = 1;
    // Only observation 4 gets a complement, so only its line has a non-empty last field.
    std::snprintf(m.dados[3]->szComplemento, sizeof m.dados[3]->szComplemento, "Apto 12");
    // Excluding row 1 drops observation 2, which leaves three lines numbered 1, 3 and 4.
    m.Exclui(1);
    // x takes X3 (index 2), y takes X1 and z takes X2, which gives the column order of each line
    // below.
    const EixosVariaveis e{2, 0, 1};
    const auto titulos = TitulosColunas(*m.cab, e);
    EXPECT_EQ(titulos[0], "x = X3");
    EXPECT_EQ(titulos[1], "y = X1");
    EXPECT_EQ(titulos[2], "z = * X2");
    // ModeloSintetico: value 100 r + v + 1.
    const auto linhas = LinhasPontosVariaveis(*m.cab, m.dados, e);
    ASSERT_EQ(linhas.size(), 3u);
    // Row 0: X3 = 0 + 2 + 1 = 3, X1 = 1, X2 = 2. The observation number is right-aligned in four
    // characters.
    EXPECT_EQ(linhas[0], (LinhaPontoVariaveis{"   1", "3,0", "1,00", "2", "Rua 1", ""}));
    EXPECT_EQ(linhas[1], (LinhaPontoVariaveis{"   3", "203,0", "201,00", "202", "Rua 3", ""}));
    EXPECT_EQ(linhas[2],
              (LinhaPontoVariaveis{"   4", "303,0", "301,00", "302", "Rua 4", "Apto 12"}));
}

TEST_F(TextosGraficoVariaveis, ListHasNoFiguresWhenNoObservationIsIncluded) {
    ModeloSintetico m(2, 3);
    m.cab->bHabilitada[0] = 1;
    m.cab->bHabilitada[1] = 0;
    for (int r = 0; r < 3; ++r)
        m.Exclui(r);
    const auto lista = LinhasListaVariaveis(
        *m.cab, CalculaEstatisticasVariaveis(*m.cab, m.dados, ValorEstatistica::Bruto));
    ASSERT_EQ(lista.size(), 2u);
    EXPECT_EQ(lista[0].nome, "X1");
    EXPECT_EQ(lista[1].nome, "* X2");
    for (const auto& l : lista) {
        EXPECT_EQ(l.media, "");
        EXPECT_EQ(l.minimo, "");
        EXPECT_EQ(l.maximo, "");
    }
    // With no included row there is no point to plot.
    EXPECT_TRUE(PontosVariaveis(*m.cab, m.dados, EixosIniciais(2)).empty());
}

} // namespace
