// The linearisation search on R's cars (speed, Incremento 1,00, Passo 0,10). R's R² of
// lm(dist ~ I(speed^p)) rises from 0.6511 (p = 1) to 0.66672 at p = 1.8 and falls at
// 1.9, so the search tries 1.1 ... 1.9 and keeps 1.8, whose statistics are R's:
// coefficients 5.70537 + 0.250533 speed^1.8, sigma 15.0310, t 9.79905, F 96.0214, and
// 40, 44, 47 of 50 standardised residuals within 1, 1.64, 1.96 and 3 outliers.
#include "oraculo_r.h"
#include "model/tabelas_estatisticas.h"
#include "results/linearizacao.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with ',' as the decimal and '.' as the thousands separator, so increment and
// step texts such as "1,00" and "0,10" read as numbers and the result texts below compare with
// commas.
class Linearizacao : public ::testing::Test {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        DefineDiretorioPrograma(QLT_BIN_DIR);
    }
    // Temporary folder for the file that the apply test writes and reads back.
    PastaTemporaria pasta;
    NotificadorSilencioso silencioso;
};

TEST_F(Linearizacao, CarsSpeedFollowsTheStepsAndKeepsRsBestExponent) {
    auto m = ModeloCars();
    auto copia = std::make_unique<CabecalhoModelo>(*m.cab);
    std::vector<int> progresso;
    // The search runs on a copy of the header, so the document's own header keeps TRANSF_X, as
    // checked further down; the callback records one progress value per step tried.
    const auto r = BuscaPotencias(*copia, m.dados, 0, "1,00", "0,10", silencioso,
                                  [&](int s) { progresso.push_back(s); });
    // R's R² at the exponents 1.1 to 1.9 in order: it rises up to 1.8 (index 7) and falls at 1.9,
    // which ends the search.
    const double r2[] = {0.65518447142792247, 0.65857139892331773, 0.66129397945170232,
                         0.66340499065395786, 0.66495542017503495, 0.66599392616959086,
                         0.66656647768306942, 0.66671614296525672, 0.66648299575998415};
    ASSERT_EQ(r.passos.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(r.passos[i].expoente, 1.1 + 0.1 * i, 1e-12);
        EXPECT_NEAR(r.passos[i].criterio, r2[i], 1e-12) << i;
    }
    EXPECT_EQ(r.nPassos, 10);
    // One progress call for each of the nine steps tried.
    EXPECT_EQ(progresso.size(), 9u);
    ASSERT_TRUE(r.bAlterada);
    EXPECT_NEAR(r.expoente, 1.8, 1e-12);

    const auto& c = *copia;
    EXPECT_EQ(c.nTransformacao[0][0], TRANSF_POTENCIA);
    EXPECT_NEAR(c.dExpoente[0][0], 1.8, 1e-12);
    // For this two-variable model the intercept sits in the dependent's slot (index 1) and the
    // slope of speed^1.8 in index 0.
    EXPECT_NEAR(c.dCoeficiente[1][0], 5.70536739357725864, 1e-8);
    EXPECT_NEAR(c.dCoeficiente[0][0], 0.25053302822133072, 1e-11);
    EXPECT_NEAR(c.dDesvioPadrao[0], 15.031021227210113, 1e-9);
    EXPECT_NEAR(c.dDesvioPadraoEstimativa[0], 15.031021227210113, 1e-9);
    EXPECT_NEAR(c.dCorrelacao[0] * c.dCorrelacao[0], 0.66671614296525672, 1e-12);
    EXPECT_NEAR(c.dCorrelacaoBruta[0], c.dCorrelacao[0], 1e-12);
    EXPECT_NEAR(c.dT[0][0], 9.7990497975031019, 1e-8);
    EXPECT_NEAR(c.dFisher[0], 96.021376933945618, 1e-8);
    EXPECT_NEAR(c.dSignificancia[0][0], 99.99, 1e-9); // capped at 0.9999
    EXPECT_NEAR(c.dSignificanciaModelo[0], 0.99, 1e-6);
    // The counts are shown as percentages of the 50 observations: 40, 44 and 47 become 80, 88 and
    // 94.
    EXPECT_EQ(c.nResiduos1[0], 80);
    EXPECT_EQ(c.nResiduos164[0], 88);
    EXPECT_EQ(c.nResiduos196[0], 94);
    EXPECT_EQ(c.nOutliers[0], 3);
    EXPECT_NEAR(m.dados[0]->dResiduos[0], -6.7432638842420092, 1e-9);
    EXPECT_NEAR(m.dados[2]->dResiduos[0], -10.0237991839894427, 1e-9);
    EXPECT_EQ(m.cab->nTransformacao[0][0], TRANSF_X); // the document's header is untouched

    // r is the square root of 0.66672, about 0.8165269; the 3 outliers among 50 observations give
    // the 6,00%.
    const auto t = MostraResultados(c, 0);
    EXPECT_EQ(t[0], "0,8165269");
    EXPECT_EQ(t[4], "96,02    ");
    EXPECT_EQ(t[5], "0,01");
    EXPECT_EQ(t[6], "");
    EXPECT_EQ(t[8], "15,031   ");
    EXPECT_EQ(t[10], "3   (6,00%)");
    EXPECT_EQ(t[11], "080 - 088 - 094");
}

// The starting R² is set to 1, so 1.1 is worse and the search turns down to 0.9, which is worse
// too. It stops after two steps, and memcmp shows that the copy is byte for byte the original.
TEST_F(Linearizacao, FirstWorseStepUpTurnsTheSearchDown) {
    auto m = ModeloCars();
    m.cab->dCorrelacao[0] = 1.0; // nothing reaches R² = 1
    auto copia = std::make_unique<CabecalhoModelo>(*m.cab);
    const auto r = BuscaPotencias(*copia, m.dados, 0, "1,00", "0,10", silencioso);
    ASSERT_EQ(r.passos.size(), 2u);
    EXPECT_NEAR(r.passos[0].expoente, 1.1, 1e-12);
    EXPECT_NEAR(r.passos[1].expoente, 0.9, 1e-12);
    EXPECT_FALSE(r.bAlterada);
    EXPECT_EQ(copia->nTransformacao[0][0], TRANSF_X);
    EXPECT_EQ(std::memcmp(copia.get(), m.cab.get(), sizeof(CabecalhoModelo)), 0);
}

// With the ln form and increment 0,50, the first step tried is 0.1. Going down, 0.0 is skipped, so
// -0.1 is next; its lower R² ends the search, which keeps 0.1.
TEST_F(Linearizacao, LogStartsAtTwoTenthsGoesDownAndSkipsZero) {
    auto m = ModeloCars();
    m.cab->nTransformacao[0][0] = TRANSF_LN;
    m.cab->dCorrelacao[0] = 0.0; // the first step improves on any fit
    auto copia = std::make_unique<CabecalhoModelo>(*m.cab);
    const auto r = BuscaPotencias(*copia, m.dados, 0, "0,50", "0,10", silencioso);
    // R² falls from speed^0.1 to speed^-0.1 (0.0 is skipped): the search keeps 0.1
    ASSERT_EQ(r.passos.size(), 2u);
    EXPECT_NEAR(r.passos[0].expoente, 0.1, 1e-12);
    EXPECT_NEAR(r.passos[1].expoente, -0.1, 1e-12);
    EXPECT_LT(r.passos[1].criterio, r.passos[0].criterio);
    EXPECT_TRUE(r.bAlterada);
    EXPECT_NEAR(copia->dExpoente[0][0], 0.1, 1e-12);
}

// The cases are an increment smaller than the step, a negative step and no variable (-1). None of
// them runs a step, and only the missing variable brings a message.
TEST_F(Linearizacao, NothingIsSearchedWithoutStepsOrAVariable) {
    struct Caso {
        int variavel;
        const char* incremento;
        const char* passo;
    } casos[] = {{0, "0,05", "0,10"}, {0, "1,00", "-0,10"}, {-1, "1,00", "0,10"}};
    for (const auto& c : casos) {
        auto m = ModeloCars();
        auto copia = std::make_unique<CabecalhoModelo>(*m.cab);
        // This notifier keeps the last message, so an empty text means nothing was said.
        struct : NotificadorSilencioso {
            std::string dito;
            void Mensagem(std::string_view t, IconeMensagem, std::string_view) override { dito = t; }
        } nt;
        const auto r = BuscaPotencias(*copia, m.dados, c.variavel, c.incremento, c.passo, nt);
        EXPECT_TRUE(r.passos.empty());
        EXPECT_FALSE(r.bAlterada);
        EXPECT_EQ(nt.dito, c.variavel < 0 ? "Selecione a variável a ser ajustada!" : "");
    }
}

// The inverse form starts at exponent -1 and goes down. A value of 0 makes the step's criterion
// non-finite, which counts as worse: neither the header copy nor any residual changes.
TEST_F(Linearizacao, NonFiniteCriterionCountsAsWorseAndChangesNothing) {
    auto m = ModeloCars();
    m.cab->nTransformacao[0][0] = TRANSF_INVERSO; // starts at -1 going down
    m.cab->dCorrelacao[0] = 0.0;
    m.dados[0]->dValores[0] = 0.0; // 0^-1.1 is infinite
    auto copia = std::make_unique<CabecalhoModelo>(*m.cab);
    const double residuo = m.dados[0]->dResiduos[0];
    const auto r = BuscaPotencias(*copia, m.dados, 0, "1,00", "0,10", silencioso);
    ASSERT_EQ(r.passos.size(), 1u);
    EXPECT_FALSE(r.bAlterada);
    EXPECT_EQ(std::memcmp(copia.get(), m.cab.get(), sizeof(CabecalhoModelo)), 0);
    EXPECT_EQ(m.dados[0]->dResiduos[0], residuo);
}

// Applying writes the working copy and the new residuals into the file. Reading it back gives the
// exponent 1.8, the power form and R's first residual.
TEST_F(Linearizacao, ApplyingWritesTheWorkingCopyIntoTheFile) {
    auto m = ModeloCars();
    auto copia = std::make_unique<CabecalhoModelo>(*m.cab);
    ASSERT_TRUE(BuscaPotencias(*copia, m.dados, 0, "1,00", "0,10", silencioso).bAlterada);
    const auto arquivo = pasta / "cars.qlt";
    ASSERT_TRUE(AplicaLinearizacao(arquivo, *m.cab, *copia, m.dados, nullptr));
    CabecalhoModelo lido;
    ListaDados dados;
    ListaAvaliandos aval;
    ASSERT_TRUE(LeCabecalhoModelo(arquivo, &lido));
    ASSERT_TRUE(LeRegistrosModelo(arquivo, lido, dados, aval));
    EXPECT_NEAR(lido.dExpoente[0][0], 1.8, 1e-12);
    EXPECT_EQ(lido.nTransformacao[0][0], TRANSF_POTENCIA);
    EXPECT_NEAR(dados[0]->dResiduos[0], -6.7432638842420092, 1e-9);

    // A copy that differs in correlation cannot be written into a folder that does not exist.
    // After the failure, the document's header still holds the correlation written by the
    // successful apply.
    auto outro = std::make_unique<CabecalhoModelo>(*copia);
    outro->dCorrelacao[0] = 0.5;
    EXPECT_FALSE(AplicaLinearizacao(pasta / "nao" / "existe.qlt", *m.cab, *outro, m.dados, nullptr));
    EXPECT_EQ(m.cab->dCorrelacao[0], copia->dCorrelacao[0]);
}

} // namespace
