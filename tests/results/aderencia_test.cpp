// Fitted values and the validation sample on R's fits: exp of the fitted log mpg is
// 22.9636 for the first car of lm(log(mpg) ~ wt + hp); cars' fitted value at speed 10
// is predict() = 21.745.
#include "oraculo_r.h"
#include "results/valores_ajustados.h"

#include <gtest/gtest.h>

namespace {

class Aderencia : public ::testing::Test {
protected:
    void SetUp() override { DefineSeparadores({',', '.'}); }
    PastaTemporaria pasta;
};

TEST_F(Aderencia, FittedValuesGridAndCharts) {
    auto m = ModeloCars();
    const auto v = CalculaValoresAjustados(*m.cab, m.dados);
    ASSERT_EQ(v.numero.size(), 50u);
    const auto linhas = PreencheValoresAjustados(v);
    // "%5.2f" rounds 2.809, unlike FormataNumero
    EXPECT_EQ(linhas[48], (std::array<std::string, 6>{"49", "120,00", "76,79", "43,20", "36,00", " 2,81"}));
    const auto g = PreencheGraficosAderencia(v, ClassesAderencia(50));
    EXPECT_NEAR(g[0].series[2].pontos[0].x, -1.8494598540145528, 1e-12); // the smallest estimate
    EXPECT_NEAR(g[0].series[2].pontos[1].y, 120.0, 1e-12);
    // The diagonal black, the normal curve blue, the bars green (colours 0, FF0000, 00FF00).
    EXPECT_EQ(g[0].series[2].pontos[0].cor, CorPonto::Preto);
    EXPECT_EQ(g[1].series[1].pontos[0].cor, CorPonto::Azul);
    EXPECT_EQ(g[1].series[0].pontos[0].cor, CorPonto::Verde);
    ASSERT_EQ(g[1].series[1].pontos.size(), 61u);
    EXPECT_NEAR(g[1].series[1].pontos[0].x, -3.0, 1e-9);
    EXPECT_NEAR(g[1].series[1].pontos[60].x, 3.0, 1e-9);
    ASSERT_EQ(g[1].series[0].pontos.size(), 7u);
    // Densities: the bars' areas (height × class width) add up to 1.
    const auto& barras = g[1].series[0].pontos;
    const double largura = barras[1].x - barras[0].x;
    double area = 0;
    for (const auto& p : barras)
        area += p.y * largura;
    EXPECT_NEAR(area, 1.0, 1e-12);
}

// Hand computation: z = -2, -2, 0, 2, 2, 2 in 3 classes of width 2 centred on -2, 0 and 2
// hold 2, 1 and 3 of the 6 residuals: shares 1/3, 1/6, 1/2, densities 1/6, 1/12, 1/4.
TEST_F(Aderencia, HistogramBarsAreDensitiesAndEqualResidualsGiveZeroBars) {
    ValoresAjustados v;
    v.numero = {1, 2, 3, 4, 5, 6};
    v.observado = v.estimado = {1, 2, 3, 4, 5, 6};
    v.residuoPadronizado = {-2, -2, 0, 2, 2, 2};
    const auto barras = PreencheGraficosAderencia(v, 3)[1].series[0].pontos;
    ASSERT_EQ(barras.size(), 3u);
    const double x[] = {-2, 0, 2}, y[] = {1.0 / 6, 1.0 / 12, 1.0 / 4};
    for (int j = 0; j < 3; ++j) {
        EXPECT_DOUBLE_EQ(barras[j].x, x[j]);
        EXPECT_DOUBLE_EQ(barras[j].y, y[j]);
    }

    v.residuoPadronizado = {0.5, 0.5, 0.5, 0.5, 0.5, 0.5};
    const auto iguais = PreencheGraficosAderencia(v, 4)[1].series[0].pontos;
    ASSERT_EQ(iguais.size(), 4u);
    for (const auto& p : iguais) {
        EXPECT_DOUBLE_EQ(p.x, 0.5);
        EXPECT_EQ(p.y, 0.0);
    }
}

TEST_F(Aderencia, ClassCounts) {
    EXPECT_EQ(ClassesAderencia(15), 3);
    EXPECT_EQ(ClassesAderencia(16), 4);
    EXPECT_EQ(ClassesAderencia(1100), 32);
    EXPECT_EQ(ClassesAderencia(0), 3);
}

TEST_F(Aderencia, NetworkPageShowsFourDecimals) {
    auto m = ModeloCars();
    const auto l = PreencheValoresAjustadosRNA(*m.cab, m.Trabalho(pasta),
                                               [](const double* v) { return v[0] * 3; });
    EXPECT_EQ(l[0], (std::array<std::string, 5>{"1", "2,0000", "12,0000", "-10,0000", "-500,0000"}));
}

TEST_F(Aderencia, NetworkChartsLeaveExcludedObservationsOut) {
    // The network's estimate 3 x speed; cars' observation 2 (speed 4, dist 10) excluded.
    auto m = ModeloCars();
    m.dados[1]->bDesabilitado = 1;
    m.cab->nDadosHabilitados = 49;
    const auto g = PreencheGraficosAderenciaRNA(*m.cab, m.Trabalho(pasta),
                                                [](const double* v) { return v[0] * 3; });
    const auto& pontos = g[0].series[1].pontos;
    ASSERT_EQ(pontos.size(), 49u);
    EXPECT_DOUBLE_EQ(pontos[0].x, 2);
    EXPECT_DOUBLE_EQ(pontos[0].y, 12);
    EXPECT_EQ(pontos[1].rotulo, "3"); // a gap where 2 was
    // The diagonal from the smallest (dist 2) to the largest (speed 25 x 3 = 75 < dist 120).
    EXPECT_DOUBLE_EQ(g[0].series[2].pontos[0].x, 2);
    EXPECT_DOUBLE_EQ(g[0].series[2].pontos[1].y, 120);
    ASSERT_EQ(g[1].series[0].pontos.size(), 49u);
    EXPECT_DOUBLE_EQ(g[1].series[0].pontos[1].x, 3);
    EXPECT_DOUBLE_EQ(g[1].series[0].pontos[1].y, 4);
    EXPECT_DOUBLE_EQ(g[1].series[1].pontos[1].y, 21);
    EXPECT_EQ(g[1].titulo, "Valores Estimados x Preços Observados");
}

TEST_F(Aderencia, ValidationSampleByRegressionAndNetwork) {
    auto m = ModeloCars();
    m.dados[4]->bValidacao = 1;   // speed 8, dist 16
    m.dados[4]->bDesabilitado = 1; // excluded observations are validated too
    m.dados[9]->bValidacao = 1;   // speed 11, dist 17
    auto v = CalculaValidacao(*m.cab, m.dados, [](const double* x) { return x[0]; });
    ASSERT_EQ(v.numero.size(), 2u);
    EXPECT_EQ(v.numero[0], 5);
    EXPECT_NEAR(v.estimativaRL[0], -17.5790948905108948 + 3.9324087591240855 * 8, 1e-12);
    EXPECT_EQ(v.estimativaRNA[0], 0.0); // no trained network
    auto c = ColunasValidacao(*m.cab, v);
    EXPECT_EQ(c[1][0], "");
    EXPECT_EQ(c[1][1], "25,67");
    EXPECT_EQ(c[1][3], "-51,04%");
    m.cab->bRedeTreinada = 1;
    v = CalculaValidacao(*m.cab, m.dados, [](const double* x) { return x[0]; });
    c = ColunasValidacao(*m.cab, v);
    EXPECT_EQ(c[1][0], "11,00");
    EXPECT_EQ(c[1][2], "35,29%");
}

} // namespace
