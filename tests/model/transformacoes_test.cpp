// Transformations of values and the fill of the regression matrices.
#include "model/transformacoes.h"
#include "model/matriz.h"
#include "tests/comum/modelo_sintetico.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// TRANSF_POTENCIA uses p as the exponent (4^0.5 = 2, 2^3 = 8), and the other codes ignore it.
// Codes outside the table, 8 and -1, return x unchanged.
TEST(TransformaValor, EveryCodeAtAKnownPoint) {
    struct Caso {
        int codigo;
        double x, p, esperado;
    };
    const Caso casos[] = {
        {TRANSF_POTENCIA, 4, 0.5, 2},  {TRANSF_POTENCIA, 2, 3, 8},   {TRANSF_X, 7, 0, 7},
        {TRANSF_INVERSO, 4, 0, 0.25},  {TRANSF_LN, std::exp(2.0), 0, 2},
        {TRANSF_QUADRADO, -3, 0, 9},   {TRANSF_RAIZ, 16, 0, 4},
        {TRANSF_INVERSO_QUADRADO, 2, 0, 0.25}, {TRANSF_INVERSO_RAIZ, 4, 0, 0.5},
        {8, 5, 0, 5},                  {-1, 5, 0, 5},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(TransformaValor(c.x, c.codigo, c.p), c.esperado) << c.codigo;
}

TEST(InverteTransformacao, UndoesTheForwardAndKeepsTheSign) {
    struct Caso {
        double y;
        int codigo;
        double p, esperado;
    };
    // The inverse keeps y's sign: QUADRADO of -4 gives -2 and RAIZ of -3 gives -9. QUADRADO
    // ignores p = 9. An unknown code (9) returns 0, unlike the forward transform, which returns x.
    const Caso casos[] = {
        {-4, TRANSF_QUADRADO, 9, -2}, {4, TRANSF_POTENCIA, 1, 4},  {8, TRANSF_POTENCIA, 3, 2},
        {-3, TRANSF_RAIZ, 0, -9},     {0.25, TRANSF_INVERSO_QUADRADO, 0, 2},
        {-0.25, TRANSF_INVERSO_QUADRADO, 0, -2}, {-0.5, TRANSF_INVERSO_RAIZ, 0, -4},
        {2, TRANSF_LN, 0, std::exp(2.0)}, {0.5, TRANSF_INVERSO, 0, 2}, {5, 9, 0, 0},
    };
    for (const auto& c : casos)
        EXPECT_NEAR(InverteTransformacao(c.y, c.codigo, c.p), c.esperado, 1e-12)
            << c.y << " code " << c.codigo;
    // Round trip over every code on positive values.
    for (int k = 0; k < NUM_TRANSFORMACOES; ++k)
        for (double x : {0.3, 1.7, 250.0})
            EXPECT_NEAR(InverteTransformacao(TransformaValor(x, k, 0.37), k, 0.37), x, 1e-9 * x)
                << k;
}

TEST(TransformaVariavel, UncalculatedModelReturnsItsInput) {
    ModeloSintetico mod(3, 2);
    // With nCalculado 0, all eight codes in every equation slot are ignored and the input comes
    // back.
    for (int e = 0; e < 3; ++e)
        for (int k = 0; k < 8; ++k) {
            mod.cab->nTransformacao[0][e] = k;
            EXPECT_EQ(TransformaVariavel(mod.cab.get(), 3.5, 0, e), 3.5);
        }
    // A null header gives 0.0 rather than the input.
    EXPECT_EQ(TransformaVariavel(nullptr, 3.5, 0, 0), 0.0);
}

TEST(TransformaDadoEquacao, DomainGuards) {
    ModeloSintetico mod(3, 1);
    mod.cab->nCalculado = 1;
    mod.cab->nEquacoes = 1;
    auto com = [&](int codigo, double x) {
        mod.cab->nTransformacao[0][0] = codigo;
        mod.dados[0]->dValores[0] = x;
        return TransformaDadoEquacao(mod.cab.get(), &mod.dados, 0, 0, 0);
    };
    // The equation-aware version guards its domain: ln of 0 or a negative value, and any inverse
    // of 0, give minus infinity. Only the square root of a negative value is left to produce NaN.
    // A negative value under TRANSF_INVERSO is valid and gives -0.25.
    const double menosInf = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(com(TRANSF_LN, 0), menosInf);
    EXPECT_EQ(com(TRANSF_LN, -1), menosInf);
    EXPECT_EQ(com(TRANSF_INVERSO, 0), menosInf);
    EXPECT_EQ(com(TRANSF_INVERSO_QUADRADO, 0), menosInf);
    EXPECT_EQ(com(TRANSF_INVERSO_RAIZ, 0), menosInf);
    EXPECT_TRUE(std::isnan(com(TRANSF_RAIZ, -4)));
    EXPECT_DOUBLE_EQ(com(TRANSF_INVERSO, -4), -0.25);
    // TransformaDado has no guard.
    mod.cab->nTransformacao[0][0] = TRANSF_INVERSO;
    mod.dados[0]->dValores[0] = 0;
    // Without the guard, 1/0 becomes plus infinity.
    EXPECT_EQ(TransformaDado(mod.cab.get(), &mod.dados, 0, 0),
              std::numeric_limits<double>::infinity());
    // Null records, or an index past the model, give 0.0.
    EXPECT_EQ(TransformaDado(mod.cab.get(), nullptr, 0, 0), 0.0);
    EXPECT_EQ(TransformaDado(mod.cab.get(), &mod.dados, 0, 5), 0.0);
}

TEST(TransformaDado, ChosenEquationAndDisregardedVariables) {
    ModeloSintetico mod(3, 2);
    auto& c = *mod.cab;
    c.nCalculado = 1;
    c.nEquacoes = 2;
    c.nEquacaoEscolhida = 1;
    c.nTransformacao[1][0] = TRANSF_LN;
    c.nTransformacao[1][1] = TRANSF_QUADRADO;
    // Equation 1 is chosen, so QUADRADO applies rather than equation 0's LN: 102 squared.
    EXPECT_EQ(TransformaDado(&c, &mod.dados, 1, 1), 102.0 * 102.0);
    c.nEquacaoEscolhida = 55; // out of range: clamped to the last equation
    EXPECT_EQ(TransformaDado(&c, &mod.dados, 1, 1), 102.0 * 102.0);
    // A disabled variable comes back raw, whatever the transformation is.
    c.bHabilitada[1] = 0;
    EXPECT_EQ(TransformaDado(&c, &mod.dados, 1, 1), 102.0);
}

TEST(PreencheMatrizX, IncludedRowsAndEnabledColumns) {
    // K = 4, variable 1 disabled, 10 observations of which 2 excluded: 8 x 2 from 0 and 2.
    ModeloSintetico mod(4, 10);
    mod.cab->bHabilitada[1] = 0;
    mod.Exclui(2);
    mod.Exclui(7);
    // Only variables 0 and 2 count as independents: variable 1 is disabled, and variable 3 feeds y
    // (y(3) reads variable 3).
    ASSERT_EQ(ContaIndependentesHabilitadas(*mod.cab), 2);
    Matriz x(8, 2);
    x = 0.0;
    PreencheMatrizX(x, *mod.cab, mod.dados, -1);
    const int linhas[8] = {0, 1, 3, 4, 5, 6, 8, 9};
    for (int i = 0; i < 8; ++i) {
        // Matrix indices start at 1, so row i + 1 holds included record linhas[i].
        EXPECT_EQ(x(i + 1, 1), ModeloSintetico::Valor(linhas[i], 0));
        EXPECT_EQ(x(i + 1, 2), ModeloSintetico::Valor(linhas[i], 2));
    }
    VetorColuna y(8);
    EXPECT_EQ(PreencheVetorY(y, *mod.cab, mod.dados, true), 10);
    EXPECT_EQ(y(3), ModeloSintetico::Valor(3, 3));
    VetorColuna res(8);
    PreencheVetorResiduos(res, *mod.cab, mod.dados);
    EXPECT_EQ(res(8), 9.0);
}

TEST(PreencheMatrizX, TransformedExceptTheRawVariable) {
    ModeloSintetico mod(3, 3);
    auto& c = *mod.cab;
    c.nCalculado = 1;
    c.nEquacoes = 2;
    c.nEquacaoEscolhida = 0;
    c.nTransformacao[0][0] = TRANSF_LN;
    c.nTransformacao[1][0] = TRANSF_INVERSO;
    c.nTransformacao[2][0] = TRANSF_RAIZ;
    c.nTransformacao[0][1] = TRANSF_QUADRADO;
    Matriz x(3, 2);
    // The last argument names a variable kept raw: variable 1 stays 102 despite TRANSF_INVERSO,
    // while variable 0 takes equation 0's LN. -1 keeps none raw.
    PreencheMatrizX(x, c, mod.dados, 1);
    EXPECT_DOUBLE_EQ(x(2, 1), std::log(101.0));
    EXPECT_EQ(x(2, 2), 102.0);
    // The equation-specific fill uses equation 1's QUADRADO instead of the chosen equation 0.
    PreencheMatrizXEquacao(x, c, mod.dados, -1, 1);
    EXPECT_EQ(x(2, 1), 101.0 * 101.0);
    PreencheMatrizXOriginal(x, c, mod.dados);
    EXPECT_EQ(x(3, 2), 202.0);
    VetorColuna y(3);
    PreencheVetorY(y, c, mod.dados, false);
    // Here y takes the dependent's RAIZ from equation 0: the square root of 3.
    EXPECT_DOUBLE_EQ(y(1), std::sqrt(3.0));
}

TEST(PreencheMatrizX, ValidationRowsAndAppraisalRows) {
    // The third argument adds the appraisal rows that PreencheMatrizAvaliandos reads below.
    ModeloSintetico mod(3, 5, 2);
    auto& c = *mod.cab;
    c.nCalculado = 1;
    c.nEquacoes = 1;
    c.nTransformacao[0][0] = TRANSF_LN;
    c.nTransformacao[1][0] = TRANSF_X;
    c.nTransformacao[2][0] = TRANSF_X;
    mod.Exclui(4);
    mod.dados[1]->bValidacao = 1;
    mod.dados[4]->bValidacao = 1; // excluded, still a validation row
    mod.dados[1]->dValores[0] = 0; // ln 0 guarded
    Matriz xv(2, 2);
    // Validation rows are picked by bValidacao alone, so excluded record 4 is still row 2, and
    // record 1's ln 0 hits the guard.
    PreencheMatrizXValidacao(xv, c, mod.dados, -1, 0);
    EXPECT_EQ(xv(1, 1), -std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(xv(2, 1), std::log(401.0));
    PreencheMatrizXValidacaoOriginal(xv, c, mod.dados);
    EXPECT_EQ(xv(2, 2), 402.0);
    VetorColuna yv(2);
    EXPECT_EQ(PreencheVetorYValidacao(yv, c, mod.dados, true, 0), 5);
    EXPECT_EQ(yv(2), 403.0);
    Matriz xa(2, 2);
    PreencheMatrizAvaliandos(xa, c, mod.avaliandos, 0);
    EXPECT_DOUBLE_EQ(xa(2, 1), std::log(101.5));
    EXPECT_EQ(xa(2, 2), 102.5);
}

TEST(PreencheMatrizX, NeverWritesPastAnUndersizedMatrix) {
    ModeloSintetico mod(5, 6);
    Matriz x(2, 1);
    x = -7;
    // A 2 x 1 matrix for 5 variables and 6 records is filled only where it fits, with no throw,
    // and the first column still receives 101.
    EXPECT_NO_THROW(PreencheMatrizX(x, *mod.cab, mod.dados, -1));
    EXPECT_EQ(x(2, 1), 101.0);
}

} // namespace
