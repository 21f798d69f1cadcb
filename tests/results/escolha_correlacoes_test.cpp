// The correlation provider against R's cor() and the partial correlations of
// solve(cor()) for mtcars (wt, hp, mpg); the equation choice's rows, figures and the 80 %
// interval of properties to appraise against R's predict(interval = "confidence",
// level = 0.8) for cars at speeds 10 and 21 (t = qt(0.9, 48) = 1.2994).
#include "oraculo_r.h"
#include "results/correlacoes.h"
#include "model/numeros.h"
#include "results/escolha_equacao.h"
#include "results/formato.h"

#include <gtest/gtest.h>

namespace {

// Besides the decimal comma, each test sets the program directory to the build's binary folder.
class Escolha : public ::testing::Test {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        DefineDiretorioPrograma(QLT_BIN_DIR);
    }
    PastaTemporaria pasta;
};

// The model is saved first and the correlations are read back from the file. Both matrices are
// stored row by row with a stride of 40, so entry (a, b) is at a × 40 + b.
TEST_F(Escolha, CorrelationsOfMtcarsFromTheSavedModel) {
    auto mt = ModeloMtcars();
    const auto arquivo = pasta / "mtcars.qlt";
    ASSERT_TRUE(GravaModelo(arquivo, *mt.cab, &mt.dados, nullptr));
    std::vector<double> iso(TAMANHO_CORRELACOES), parc(TAMANHO_CORRELACOES);
    ASSERT_TRUE(CalculaCorrelacoes(arquivo, iso.data(), parc.data()));
    const double cor[3][3] = {{1, 0.65874788734475909, -0.86765937651722780},
                              {0.65874788734475909, 1, -0.77616837182658649},
                              {-0.86765937651722780, -0.77616837182658649, 1}};
    const double pcor[3][3] = {{1, -0.046900190172572527, -0.751204904961864983},
                               {-0.046900190172572527, 1, -0.546992624170078656},
                               {-0.751204904961864983, -0.546992624170078656, 1}};
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b) {
            EXPECT_NEAR(iso[a * 40 + b], cor[a][b], 1e-12);
            EXPECT_NEAR(parc[a * 40 + b], pcor[a][b], 1e-12);
        }
    const auto linhas = LinhasCorrelacoes(*mt.cab, iso.data());
    ASSERT_EQ(linhas.size(), 3u);
    // Cells are the ceiling of 100 × r, with the diagonal left blank: 0.6587 shows "66" and
    // -0.8677 shows "-86".
    EXPECT_EQ(linhas[0], (std::vector<std::string>{"1", "x", "wt", "", "66", "-86"}));
    EXPECT_EQ(linhas[2], (std::vector<std::string>{"3", "x", "mpg", "-86", "-77", ""}));
    // The partial correlation -0.0469 becomes ceiling(-4.69) = -4.
    EXPECT_EQ(LinhasCorrelacoes(*mt.cab, parc.data())[0][4], "-4");
    const auto g = GraficosCorrelacoes(*mt.cab, iso.data(), parc.data(), 2);
    EXPECT_EQ(g[0].titulo, "Correlações Isoladas p/mpg");
    EXPECT_EQ(g[1].titulo, "Correlações com Influência p/mpg");
    ASSERT_EQ(g[1].series[0].pontos.size(), 3u);
    // The chart for variable 2 (mpg) uses the same ceiling, so -0.7512 plots as -75, and mpg
    // against itself plots as 100.
    EXPECT_EQ(g[1].series[0].pontos[0].y, -75.0);
    EXPECT_EQ(g[0].series[0].pontos[2].y, 100.0);

    // A missing model file makes the calculation return false.
    EXPECT_FALSE(CalculaCorrelacoes(pasta / "nenhum.qlt", iso.data(), parc.data()));
}

// The example model as the calculation library left it, on its chosen equation's forms:
// "Quartos" and "Padrão" correlate at -0.00154, whose ceiling in hundredths is 0, never
// "-0". R: T <- cbind(1/a, log(q), v, p, d, i, 1/y); cor(T)[2, 4]; ceiling(100 * cor(T))
TEST_F(Escolha, IsolatedCorrelationsOfTheExampleModelShowNoMinusZero) {
    constexpr int kR[7][7] = {{100, -96, -77, -1, 7, 3, 8},   {-96, 100, 83, 0, -5, 1, -10},
                              {-77, 83, 100, 9, -4, 9, -22},  {-1, 0, 9, 100, -14, -18, -69},
                              {7, -5, -4, -14, 100, -3, 67},  {3, 1, 9, -18, -3, 100, 35},
                              {8, -10, -22, -69, 67, 35, 100}};
    const std::filesystem::path exemplo = QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt";
    auto cab = std::make_unique<CabecalhoModelo>();
    ASSERT_EQ(LeCabecalhoModelo(exemplo, cab.get()), 1);
    std::vector<double> iso(TAMANHO_CORRELACOES), parc(TAMANHO_CORRELACOES);
    ASSERT_TRUE(CalculaCorrelacoes(exemplo, iso.data(), parc.data()));
    // ceiling(100 × -0.00154) is -0.0, and "%2.0f" would print that as "-0", which the row must
    // not show.
    EXPECT_NEAR(iso[1 * 40 + 3], -0.00154122, 1e-8);
    const auto linhas = LinhasCorrelacoes(*cab, iso.data());
    ASSERT_EQ(linhas.size(), 7u);
    for (int i = 0; i < 7; ++i)
        for (int j = 0; j < 7; ++j)
            EXPECT_EQ(linhas[i][j + 3], i == j ? "" : FormataC("%2.0f", double(kR[i][j])))
                << i << "," << j;
    EXPECT_EQ(linhas[3][4], " 0");
}

// A variable with constant values has zero variance. Its correlation with the others is given as 0
// rather than a division by zero, while its own diagonal stays 1.
TEST_F(Escolha, ConstantVariableHasNoCorrelation) {
    auto mt = ModeloMtcars();
    for (auto& d : mt.dados)
        d->dValores[1] = 5.0;
    std::vector<double> iso(TAMANHO_CORRELACOES), parc(TAMANHO_CORRELACOES);
    CalculaCorrelacoes(*mt.cab, mt.dados, iso.data(), parc.data());
    EXPECT_EQ(iso[0 * 40 + 1], 0.0);
    EXPECT_EQ(iso[1 * 40 + 1], 1.0);
}

TEST_F(Escolha, CandidateRowsInEquationOrderAndSorted) {
    auto m = ModeloCars();
    m.cab->nEquacoes = 3;
    const double r[] = {0.81, 0.95, 0.90}, rb[] = {0.80, 0.85, 0.91};
    for (int e = 0; e < 3; ++e) {
        m.cab->dCorrelacao[e] = r[e];
        m.cab->dCorrelacaoBruta[e] = rb[e];
    }
    // PreencheEquacoes keeps equation order and writes the 1-based number with r and the raw r to
    // seven decimals.
    const auto l = PreencheEquacoes(*m.cab);
    EXPECT_EQ(l.textos[0], "1 - 0,8100000  /  0,8000000");
    // Sorting by the raw correlation in descending order puts equation index 2 (0.91) first. Its
    // text uses the number 3 and a shorter figure format.
    const auto porBruta = OrdenaEquacoes(*m.cab, true);
    EXPECT_EQ(porBruta.itens[0].nEquacao, 2);
    EXPECT_EQ(porBruta.textos[0], "3 -       0,9  /      0,91");
    // Sorting by correlation gives 0.95, 0.90 and 0.81, so the indices come out as 1, 2, 0.
    const auto porCorrelacao = OrdenaEquacoes(*m.cab, false);
    EXPECT_EQ(porCorrelacao.itens[0].nEquacao, 1);
    EXPECT_EQ(porCorrelacao.itens[2].nEquacao, 0);
}

TEST_F(Escolha, FiguresOfTheShownEquation) {
    auto m = ModeloCars();
    auto& c = *m.cab;
    c.dFisher[0] = 89.567106536467662;
    c.dSignificanciaModelo[0] = 0.99f;
    c.dT[0][0] = 9.46399;
    c.dSignificancia[0][0] = 99.99;
    c.dEfeitoPercentual[0][0] = 19.213723578782165;
    c.nOutliers[0] = 3;
    c.nResiduos1[0] = 78;
    c.nResiduos164[0] = 88;
    c.nResiduos196[0] = 94;
    // The significance is shown as its complement: 0.99 becomes "0,01", and 99.99 % becomes "
    // 0,01". Three outliers out of 50 give 6.00 %, and the residual counts are zero-padded to
    // three digits.
    const auto f = MostraEquacao(c, 0);
    EXPECT_EQ(f.determinacao, "1 -  0,6510794  /  0,6510794");
    EXPECT_EQ(f.fisher, "89,57    \r\n0,01");
    EXPECT_EQ(f.durbinWatson, ""); // statistic off
    EXPECT_EQ(f.desvioPadrao, "15,38    \r\n15,38    ");
    EXPECT_EQ(f.outliers, "3   (6,00%)");
    EXPECT_EQ(f.distribuicao, "078 - 088 - 094");
    ASSERT_EQ(f.variaveis.size(), 2u);
    EXPECT_EQ(f.variaveis[0], (std::array<std::string, 5>{"speed", "x", "19,21", "    9,46", " 0,01"}));
    EXPECT_EQ(f.variaveis[1], (std::array<std::string, 5>{"dist", "x", "", "", ""}));

    // A nonzero dDurbinWatson[1][0] makes the statistic appear.
    c.dDurbinWatson[1][0] = 1.68;
    EXPECT_EQ(MostraEquacao(c, 0).durbinWatson.substr(0, 11), "1,68     \r\n");
}

// At speed 10 the estimate is 21.745 and the half-width is 4.06. That gives 25.80 and 17.68, an
// amplitude of 8.12 / 21.745 = 37.34 %, and 18.67 % on each side.
TEST_F(Escolha, AppraisalValuesWithTheirEightyPercentInterval) {
    auto m = ModeloCars();
    m.cab->nAvaliandos = 2;
    ListaAvaliandos aval;
    for (double speed : {10.0, 21.0}) {
        auto a = std::make_unique<RegistroAvaliando>();
        // Zeroing the record leaves every value except speed at 0.
        std::memset(a.get(), 0, sizeof *a);
        a->dValores[0] = speed;
        aval.push_back(std::move(a));
    }
    const auto l = ValoresAvaliandos(*m.cab, m.dados, aval, 0, 1.2994388786713913);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0], (std::array<std::string, 7>{"1", "21,74", "25,80", "17,68", "37,34", "18,67", "18,67"}));
    EXPECT_EQ(l[1][1], "65,00");
    EXPECT_EQ(l[1][2], "69,14");
    EXPECT_EQ(l[1][3], "60,86");

    m.cab->nTransformacao[1][0] = TRANSF_LN; // the mode of the log-normal estimate
    const auto ln = ValoresAvaliandos(*m.cab, m.dados, aval, 0, 1.0);
    EXPECT_EQ(ln[0][1], FormataNumero(std::exp(21.744992700729959 - 15.379586748819907 * 15.379586748819907), 2));

    // 1/x of the price: back(ŷ + …) is the lower price, so it is shown as the minimum.
    m.cab->nTransformacao[1][0] = TRANSF_INVERSO;
    // A standard deviation of 1 makes the half-width √h × t, so t alone sets how far the interval
    // reaches.
    m.cab->dDesvioPadrao[0] = 1.0;
    const auto inv = ValoresAvaliandos(*m.cab, m.dados, aval, 0, 20.0);
    ASSERT_EQ(inv.size(), 2u);
    EXPECT_EQ(inv[0][1], FormataNumero(1 / 21.744992700729959, 2));
    EXPECT_EQ(inv[0][2], "0,05"); // 1 / (ŷ − √h·s·t)
    EXPECT_EQ(inv[0][3], "0,03"); // 1 / (ŷ + √h·s·t)

    // t = 200: at speed 10 the interval of ŷ reaches below 0 (√h = 0.20319, R's se.fit /
    // sigma), so it has no upper price; the lower one is 1 / (ŷ + √h·s·t) = 0.016030, 65.14 %
    // below 1/ŷ. At speed 21 (ŷ = 65.0015) both bounds stay prices: 175.65 % above and
    // 38.92 % below.
    const auto zero = ValoresAvaliandos(*m.cab, m.dados, aval, 0, 200.0);
    ASSERT_EQ(zero.size(), 2u);
    EXPECT_EQ(zero[0], (std::array<std::string, 7>{
                           "1", FormataNumero(1 / 21.744992700729959, 2), "Indeterminado",
                           FormataNumero(0.0160302003277806825, 2), "Indeterminado",
                           "Indeterminado", FormataNumero(65.142341088117007, 2)}));
    EXPECT_EQ(zero[1],
              (std::array<std::string, 7>{
                  "2", FormataNumero(0.01538426295, 2), FormataNumero(0.042406230789031885, 2),
                  FormataNumero(0.0093965941548910092, 2), FormataNumero(214.56755342547, 2),
                  FormataNumero(175.64681463315, 2), FormataNumero(38.92073879233, 2)}));
}

} // namespace
