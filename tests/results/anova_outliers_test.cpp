// Analysis of variance, outliers and frequency classes on R's cars and mtcars fits.
// ANOVA figures: R's anova(); outliers: which(abs(residuals/sigma) > 2) gives 23, 35, 49
// for cars and 17, 18, 20 for mtcars; speed classes: table(cut(speed, 2.25 + 3.5 * 0:7,
// right = FALSE)) gives 2 4 9 13 10 7 5.
#include "oraculo_r.h"
#include "results/analise_variancia.h"
#include "results/distribuicao_frequencia.h"
#include "results/outliers.h"

#include <gtest/gtest.h>

namespace {

// Each test sets the decimal comma that every expected string uses; pasta supplies the folder that
// Trabalho writes into.
class Tabelas : public ::testing::Test {
protected:
    void SetUp() override { DefineSeparadores({',', '.'}); }
    PastaTemporaria pasta;
};

using Linha5 = std::array<std::string, 5>;

// Degrees of freedom are 1, n − 2 = 48 and 49 for cars. The residual mean square is 11353.521 / 48
// = 236.5317, and F = 21185.4589 / 236.5317 = 89.57. Large sums of squares are shown as whole
// numbers, mean squares with four decimals and F with two.
TEST_F(Tabelas, AnalysisOfVarianceRowsOfCarsAndMtcars) {
    const auto cars = ModeloCars();
    const auto a = CalculaAnaliseVariancia(*cars.cab, cars.dados);
    EXPECT_NEAR(a.explicada, 21185.458948905092, 1e-7);
    EXPECT_NEAR(a.residual, 11353.521051094891, 1e-7);
    EXPECT_NEAR(a.total, 32538.98, 1e-7);
    EXPECT_NEAR(a.F, 89.567106536467662, 1e-9);
    auto l = LinhasAnaliseVariancia(*cars.cab, cars.dados);
    EXPECT_EQ(l[0], (Linha5{"Explicada", "21185", "1", "21185,4589", "89,57"}));
    EXPECT_EQ(l[1], (Linha5{"Não Explicada", "11354", "48", "236,5317", ""}));
    EXPECT_EQ(l[2], (Linha5{"Total", "32539", "49", "", ""}));

    // mtcars has two regressors, so the degrees of freedom become 2, 29 and 31; 930.9994 / 2 =
    // 465.4997.
    const auto mt = ModeloMtcars();
    l = LinhasAnaliseVariancia(*mt.cab, mt.dados);
    EXPECT_EQ(l[0], (Linha5{"Explicada", "931", "2", "465,4997", "69,21"}));
    EXPECT_EQ(l[1], (Linha5{"Não Explicada", "195", "29", "6,7258", ""}));
    EXPECT_EQ(l[2], (Linha5{"Total", "1126", "31", "", ""}));
}

// The example model as the calculation library left it: its chosen equation has 1/y as its
// dependent, so the sums of squares are of order 1e-8, which "%f" and "%.4f" show as zeros;
// they are written "%.5G". R, on the chosen equation's forms:
//   a <- anova(lm(I(1/y) ~ I(1/a) + log(q) + v + p + d + i))
//   sum(a$"Sum Sq"[1:6]) 6.269039919e-08, a$"Sum Sq"[7] 3.481802739e-09 (35 df), total
//   6.617220193e-08; mean squares 1.044839987e-08 and 9.948007826e-11; F 105.0300728.
TEST_F(Tabelas, TinySumsOfSquaresOfAOneOverYEquationShowTheirDigits) {
    // The example file is reached through QLT_FIXTURES_DIR, which the build defines.
    const std::filesystem::path exemplo = QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt";
    auto cab = std::make_unique<CabecalhoModelo>();
    ListaDados dados;
    ListaAvaliandos avaliandos;
    // Both readers signal success with 1.
    ASSERT_EQ(LeCabecalhoModelo(exemplo, cab.get()), 1);
    ASSERT_EQ(LeRegistrosModelo(exemplo, *cab, dados, avaliandos), 1);
    const auto a = CalculaAnaliseVariancia(*cab, dados);
    EXPECT_NEAR(a.explicada, 6.269039919e-08, 1e-16);
    EXPECT_NEAR(a.residual, 3.481802739e-09, 1e-17);
    EXPECT_NEAR(a.total, 6.617220193e-08, 1e-16);
    EXPECT_NEAR(a.F, 105.0300728, 1e-6);
    const auto l = LinhasAnaliseVariancia(*cab, dados);
    // "%.5G" keeps five significant digits and drops trailing zeros, so 6.269039919e-08 becomes
    // 6.2690E-08, shown as "6,269E-08", and 9.948007826e-11 becomes "9,948E-11".
    EXPECT_EQ(l[0], (Linha5{"Explicada", "6,269E-08", "6", "1,0448E-08", "105,03"}));
    EXPECT_EQ(l[1], (Linha5{"Não Explicada", "3,4818E-09", "35", "9,948E-11", ""}));
    EXPECT_EQ(l[2], (Linha5{"Total", "6,6172E-08", "41", "", ""}));
}

// A residual sum of squares of at most 100 keeps six decimals. A single residual of 10 gives
// exactly 100, shown as "100,000000". Adding 0.5² gives 100.25, which switches to the whole-number
// form "100".
TEST_F(Tabelas, SumOfSquaresUpToOneHundredKeepsSixDecimals) {
    auto m = ModeloCars();
    for (auto& d : m.dados)
        d->dResiduos[0] = 0.0;
    m.dados[0]->dResiduos[0] = 10.0;
    EXPECT_EQ(LinhasAnaliseVariancia(*m.cab, m.dados)[1][1], "100,000000");
    m.dados[1]->dResiduos[0] = 0.5; // 100.25 is above 100
    EXPECT_EQ(LinhasAnaliseVariancia(*m.cab, m.dados)[1][1], "100");
}

// Excluding 48 of the 50 observations leaves n = 2, equal to the two coefficients (intercept and
// speed).
TEST_F(Tabelas, ZeroDegreesOfFreedomShowErro) {
    auto m = ModeloCars();
    for (int r = 2; r < 50; ++r)
        m.dados[r]->bDesabilitado = 1;
    m.cab->nDadosHabilitados = 2; // n = k: no residual degree of freedom
    const auto l = LinhasAnaliseVariancia(*m.cab, m.dados);
    EXPECT_EQ(l[1][2], "0");
    EXPECT_EQ(l[1][3], "Erro");
    // With no residual degree of freedom, both the mean square and F would divide by zero, so they
    // show "Erro".
    EXPECT_EQ(l[0][4], "Erro");
}

// With nCalculado at 0, the rows show zeros instead of figures from the stored residuals.
TEST_F(Tabelas, NotCalculatedModelShowsZeros) {
    auto m = ModeloCars();
    m.cab->nCalculado = 0;
    const auto l = LinhasAnaliseVariancia(*m.cab, m.dados);
    EXPECT_EQ(l[0][1], "0,000000");
    EXPECT_EQ(l[0][4], "0,00");
}

// Each row has the observation number right-aligned in four places, its address, the residual with
// eight decimals, and the residual over the standard deviation with two decimals.
TEST_F(Tabelas, OutliersOfCarsAndMtcars) {
    auto cars = ModeloCars();
    cars.cab->nOutliers[0] = 3;
    const auto o = CalculaOutliers(*cars.cab, cars.dados);
    ASSERT_EQ(o.linhas.size(), 3u);
    // The last column is cut rather than rounded: 43.20128467 / 15.38 ≈ 2.809 shows "2,80", and
    // 42.525 / 15.38 ≈ 2.765 shows "2,76".
    EXPECT_EQ(o.linhas[0], (std::array<std::string, 4>{"  23", "Rua 23", "42,52537226", "2,76"}));
    EXPECT_EQ(o.linhas[1], (std::array<std::string, 4>{"  35", "Rua 35", "30,79573722", "2,00"}));
    EXPECT_EQ(o.linhas[2], (std::array<std::string, 4>{"  49", "Rua 49", "43,20128467", "2,80"}));
    EXPECT_EQ(o.total, "3");

    auto mt = ModeloMtcars();
    mt.cab->nOutliers[0] = 3;
    const auto o2 = CalculaOutliers(*mt.cab, mt.dados);
    EXPECT_EQ(o2.linhas[0][0], "  17");
    EXPECT_EQ(o2.linhas[1][0], "  18");
    EXPECT_EQ(o2.linhas[2][0], "  20");
}

// Excluding observation 23 leaves only 35 and 49 above the threshold. The stored count of 4 still
// decides the number of rows, so rows 3 and 4 are blank, and the total repeats the stored count
// rather than the number found.
TEST_F(Tabelas, OutliersSkipExcludedAndKeepTheStoredCount) {
    auto cars = ModeloCars();
    cars.dados[22]->bDesabilitado = 1;
    cars.cab->nOutliers[0] = 4; // more rows than observations that pass
    const auto o = CalculaOutliers(*cars.cab, cars.dados);
    ASSERT_EQ(o.linhas.size(), 4u);
    EXPECT_EQ(o.linhas[0][0], "  35");
    EXPECT_EQ(o.linhas[2][0], " ");
    EXPECT_EQ(o.linhas[3][0], " ");
    EXPECT_EQ(o.total, "4");
    // A negative stored count gives an empty list instead of a negative size.
    cars.cab->nOutliers[0] = -5; // damaged count: no rows
    EXPECT_TRUE(CalculaOutliers(*cars.cab, cars.dados).linhas.empty());
}

// With the standard deviation at 1, the test uses a strict comparison: -2.0 exactly stays in, and
// 2.0000001 is the only outlier, observation 5.
TEST_F(Tabelas, ExactlyTwoStandardDeviationsIsNotAnOutlier) {
    auto cars = ModeloCars();
    cars.cab->nOutliers[0] = 1;
    cars.cab->dDesvioPadrao[0] = 1.0;
    for (auto& d : cars.dados)
        d->dResiduos[0] = 0.0;
    cars.dados[3]->dResiduos[0] = -2.0;
    cars.dados[4]->dResiduos[0] = 2.0000001;
    EXPECT_EQ(CalculaOutliers(*cars.cab, cars.dados).linhas[0][0], "   5");
}

TEST_F(Tabelas, FrequencyClassesOfSpeed) {
    auto cars = ModeloCars();
    AjustaClassesFrequencia(*cars.cab, 50);
    EXPECT_EQ(cars.cab->nClassesFrequencia[0], 7);
    const auto d = CalculaDistFrequencia(*cars.cab, cars.Trabalho(pasta), 0);
    ASSERT_EQ(d.nClasses, 7);
    EXPECT_DOUBLE_EQ(d.largura, 3.5);
    const double contagens[] = {2, 4, 9, 13, 10, 7, 5};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(d.absoluta[i], contagens[i]) << i;
    EXPECT_EQ(d.linhas[0], (Linha5{"1", "2,2 - 5,7", "2", "4%", "4%"}));
    // Shares are count over 50, so 13 / 50 = 26 %. The cumulative share is (2 + 4 + 9 + 13) / 50 =
    // 56 %.
    EXPECT_EQ(d.linhas[3], (Linha5{"4", "12,7 - 16,2", "13", "26%", "56%"}));
    EXPECT_EQ(d.linhas[6], (Linha5{"7", "23,2 - 26,7", "5", "10%", "100%"}));
    EXPECT_EQ(d.histograma.titulo, "Dist. Freqüências - speed");
    ASSERT_EQ(d.histograma.series[0].pontos.size(), 7u);
    EXPECT_DOUBLE_EQ(d.histograma.series[0].pontos[0].x, 4.0); // centred on the minimum
    EXPECT_DOUBLE_EQ(d.histograma.series[0].pontos[6].x, 25.0);
    // The y axis tops out at the largest share, 13 / 50.
    EXPECT_DOUBLE_EQ(d.histograma.eixoY.maximo, 0.26);
}

// DefineClassesFrequencia bounds the count: 1 is raised to 2 and 99 is lowered to 64.
// CalculaDistFrequencia then sizes its counts from the stored value each time it is called.
TEST_F(Tabelas, ClassCountIsResizedOnEveryCallAndBounded) {
    auto cars = ModeloCars();
    const auto trabalho = cars.Trabalho(pasta);
    DefineClassesFrequencia(*cars.cab, 0, 1);
    EXPECT_EQ(cars.cab->nClassesFrequencia[0], 2);
    EXPECT_EQ(CalculaDistFrequencia(*cars.cab, trabalho, 0).absoluta.size(), 2u);
    DefineClassesFrequencia(*cars.cab, 0, 99);
    const auto d = CalculaDistFrequencia(*cars.cab, trabalho, 0);
    EXPECT_EQ(d.absoluta.size(), 64u);
    double soma = 0;
    for (double c : d.absoluta)
        soma += c;
    EXPECT_EQ(soma, 50); // the maximum always falls in the last class
}

// With a zero range, every value lands in the first class. The axis is still given a nonzero span
// so the chart can be drawn.
TEST_F(Tabelas, AllValuesEqualFallInOneClass) {
    auto cars = ModeloCars();
    for (auto& d : cars.dados)
        d->dValores[0] = 7.0;
    cars.cab->nClassesFrequencia[0] = 5;
    const auto d = CalculaDistFrequencia(*cars.cab, cars.Trabalho(pasta), 0);
    EXPECT_EQ(d.absoluta[0], 50);
    EXPECT_EQ(d.linhas[0][3], "100%");
    EXPECT_TRUE(d.histograma.eixoY.maximo > d.histograma.eixoY.minimo);
}

// With no included observation the shares would divide by zero, so they show "Erro" and the axis
// falls back to a maximum of 1.
TEST_F(Tabelas, NoIncludedObservationGivesErroShares) {
    auto cars = ModeloCars();
    for (auto& d : cars.dados)
        d->bDesabilitado = 1;
    cars.cab->nClassesFrequencia[0] = 3;
    const auto d = CalculaDistFrequencia(*cars.cab, cars.Trabalho(pasta), 0);
    EXPECT_EQ(d.linhas[0][3], "Erro");
    EXPECT_EQ(d.histograma.eixoY.maximo, 1.0);
}

} // namespace
