// The equation window's figures and texts on R's cars fit (dist = -17.579 + 3.932 speed)
// and on mtcars' mpg ~ am (a two-valued variable); the expected figures are hand
// computations from R's coefficients: the estimate at the mean speed 15.4 is the mean
// distance 42.98, a step of a tenth of the range 4..25 adds 3.9324 x 2.1.
#include "oraculo_r.h"
#include "results/sensibilidade.h"

#include <gtest/gtest.h>

namespace {

// Sets the decimal comma that the expected texts use; pasta holds the working file that Trabalho
// builds.
class Equacao : public ::testing::Test {
protected:
    void SetUp() override { DefineSeparadores({',', '.'}); }
    PastaTemporaria pasta;
};

// dT is set so the t column has a figure to show. The sweep runs over 11 points from 4 to 25 in
// steps of 2.1. The change, 3.9324087591 × 2.1 = 8.25806, is 19.21 % of the 42.98 at the mean.
TEST_F(Equacao, EstimatingFunctionOfCarsAtTheMeanAndItsSweep) {
    auto m = ModeloCars();
    m.cab->dT[0][0] = 9.46399;
    const auto compacto = m.Compacto();
    const auto r = CalculaSensibilidade(*compacto, m.Trabalho(pasta));
    EXPECT_NEAR(r.referencia[0], 15.4, 1e-12);
    EXPECT_NEAR(r.estimativaReferencia, 42.98, 1e-9);
    EXPECT_NEAR(r.variacao[0], 19.213723578782165, 1e-9);
    EXPECT_EQ(r.doisValores[0], ' ');
    EXPECT_NEAR(r.valorVarredura[0][0], 4.0, 1e-12);
    EXPECT_NEAR(r.estimativaVarredura[0][0], -1.8494598540145528, 1e-9);
    EXPECT_NEAR(r.estimativaVarredura[0][10], 80.73112408759124, 1e-9);

    // The regressor row uses icon 1, and the dependent row uses icon 0 and carries the intercept
    // under "T-Indep".
    const auto linhas = LinhasFuncaoEstimativa(*compacto, r);
    ASSERT_EQ(linhas.size(), 2u);
    const std::array<std::string, 6> speed{"speed", " 15,4000", "    9,46", "  +3,93241", "x",
                                           "   19,21"};
    const std::array<std::string, 6> dist{"dist", " 42,9800", "T-Indep", "  -17,5791", "x", " "};
    EXPECT_EQ(linhas[0].colunas, speed);
    EXPECT_EQ(linhas[1].colunas, dist);
    EXPECT_EQ(linhas[0].icone, 1);
    EXPECT_EQ(linhas[1].icone, 0);
    EXPECT_FALSE(linhas[0].bDestaque);

    // The window text separates terms with tabs and CR LF; TextoEquacaoImpressao removes both to
    // give a single printable line.
    const auto texto = MontaTextoFuncaoEstimativa(*compacto);
    EXPECT_EQ(texto.titulo, "Função Estimativa:\n\n");
    EXPECT_EQ(texto.corpo, "dist = \t\r\n\t-17,57909489\r\n\t+3,932408759 * speed");
    EXPECT_EQ(TextoEquacaoImpressao(texto), "dist = -17,57909489+3,932408759 * speed");

    // A continuous variable has no two-value markers, so series 0 is empty. Point 5 of the sweep
    // is at 4 + 5 × 2.1 = 14.5.
    const auto g = GraficoEstimativa(r, 0, "speed");
    EXPECT_EQ(g.titulo, "Estimativa p/speed");
    EXPECT_TRUE(g.series[0].pontos.empty());
    ASSERT_EQ(g.series[1].pontos.size(), 11u);
    EXPECT_NEAR(g.series[1].pontos[5].x, 14.5, 1e-12);
}

// Declaring the relation negative while the speed coefficient is positive makes the row
// highlighted.
TEST_F(Equacao, NegativeChangeAgainstAPositiveRelationIsFlagged) {
    auto m = ModeloCars();
    m.cab->nRelacao[0] = RELACAO_NEGATIVA;
    const auto compacto = m.Compacto();
    const auto r = CalculaSensibilidade(*compacto, m.Trabalho(pasta));
    EXPECT_TRUE(LinhasFuncaoEstimativa(*compacto, r)[0].bDestaque);
}

// Each transformation of the dependent wraps the terms in its inverse in the estimating function
// and shows the direct form in the regression equation. Power 0.5 is inverted as ^2,00.
TEST_F(Equacao, TextsFollowTheDependentsTransformation) {
    auto m = ModeloCars();
    struct Caso {
        int codigo;
        double p;
        const char* funcao;
        const char* regressao;
    } casos[] = {
        {TRANSF_LN, 1, "dist = e^(\t%s)", "ln (dist) = \t%s"},
        {TRANSF_INVERSO, 1, "dist = 1/(\t%s)", "1/dist = \t%s"},
        {TRANSF_QUADRADO, 1, "dist = (\t%s)½", "dist² = \t%s"},
        {TRANSF_INVERSO_RAIZ, 1, "dist = 1/(\t%s)²", "1/dist½ = \t%s"},
        {TRANSF_POTENCIA, 0.5, "dist = (\t%s)^2,00", "dist ^0,50 = \t%s"},
    };
    const std::string termos = "\r\n\t-17,57909489\r\n\t+3,932408759 * speed";
    for (const auto& c : casos) {
        m.cab->nTransformacao[1][0] = c.codigo;
        m.cab->dExpoente[1][0] = c.p;
        char esperado[200];
        // termos is about 40 characters, so each formatted text fits in the 200-byte buffer.
        std::snprintf(esperado, sizeof esperado, c.funcao, termos.c_str());
        EXPECT_EQ(MontaTextoFuncaoEstimativa(*m.Compacto()).corpo, esperado) << c.codigo;
        std::snprintf(esperado, sizeof esperado, c.regressao, termos.c_str());
        EXPECT_EQ(MontaTextoEquacaoRegressao(*m.cab).corpo, esperado) << c.codigo;
    }
    // Returns the dependent to no transformation, then applies ln to the regressor, which shows
    // inside the term as "ln (speed)".
    m.cab->nTransformacao[1][0] = TRANSF_X;
    m.cab->nTransformacao[0][0] = TRANSF_LN;
    EXPECT_EQ(MontaTextoFuncaoEstimativa(*m.Compacto()).corpo,
              "dist = \t\r\n\t-17,57909489\r\n\t+3,932408759 * ln (speed)");
}

// am takes only 0 and 1, so it is flagged '*' and its reference is its minimum, where the estimate
// is the intercept. The change is 7.244939 / 17.147368 = 42.25 %. The maximum point, 17.147368 +
// 7.244939 = 24.392307, is drawn yellow.
TEST_F(Equacao, TwoValuedVariableStartsAtItsMinimumAndMovesToItsMaximum) {
    // lm(mpg ~ am, mtcars): 17.147368 + 7.244939 am
    AjusteR ajuste{{17.147368, 7.244939}, 4.902, 0.3598, std::vector<double>(32, 0.0)};
    ModeloRegressao m("mtcars.csv", {"am", "mpg"}, {0, 1}, ajuste);
    const auto compacto = m.Compacto();
    const auto r = CalculaSensibilidade(*compacto, m.Trabalho(pasta));
    EXPECT_EQ(r.doisValores[0], '*');
    EXPECT_EQ(r.referencia[0], 0.0);
    EXPECT_NEAR(r.estimativaReferencia, 17.147368, 1e-9);
    EXPECT_NEAR(r.variacao[0], 42.251026513223486, 1e-9);
    EXPECT_EQ(LinhasFuncaoEstimativa(*compacto, r)[0].icone, 2);
    const auto g = GraficoEstimativa(r, 0, "am");
    ASSERT_EQ(g.series[0].pontos.size(), 2u);
    EXPECT_EQ(g.series[0].pontos[1].cor, CorPonto::Amarelo);
    EXPECT_NEAR(g.series[0].pontos[1].y, 24.392307, 1e-9);

    const auto rt = CalculaSensibilidadeRegressao(*m.cab, m.dados);
    EXPECT_EQ(LinhasEquacaoRegressao(*m.cab, rt)[0].colunas[0], "am *");
}

// With ln on the dependent but the same coefficients, the regression page does not back-transform.
// Its estimate is the linear value at speed 15.4, and the dependent's reference slot holds that
// same value.
TEST_F(Equacao, RegressionPageWorksOnTheTransformedScale) {
    auto m = ModeloCars();
    m.cab->nTransformacao[1][0] = TRANSF_LN; // coefficients kept: only the scale matters
    const auto r = CalculaSensibilidadeRegressao(*m.cab, m.dados);
    // no inverse: the "estimate" is the transformed value at the mean speed
    EXPECT_NEAR(r.estimativaReferencia, -17.5790948905108948 + 3.9324087591240855 * 15.4, 1e-9);
    EXPECT_NEAR(r.referencia[1], r.estimativaReferencia, 0);
}

// Excluding every observation leaves the mean undefined, so the mean and change columns show
// "Erro".
TEST_F(Equacao, NoIncludedObservationGivesErroNotInfinity) {
    auto m = ModeloCars();
    for (auto& d : m.dados)
        d->bDesabilitado = 1;
    m.cab->nDadosHabilitados = 0;
    const auto compacto = m.Compacto();
    const auto r = CalculaSensibilidade(*compacto, m.Trabalho(pasta));
    const auto linhas = LinhasFuncaoEstimativa(*compacto, r);
    EXPECT_EQ(linhas[0].colunas[1], "Erro");
    EXPECT_EQ(linhas[0].colunas[5], "Erro");
}

} // namespace
