// The model view's rows: which cells are filled in each state, the images of the
// "Teste" column, the transformation texts and the stored column layout.
#include "model/ambiente.h"
#include "shell/nucleo/linhas_variaveis.h"
#include "tests/comum/modelo_sintetico.h"

#include "model/arquivo_modelo.h"

#include <gtest/gtest.h>

#include <memory>

TEST(LinhasVariaveis, NeverCalculatedModelLeavesTheEquationColumnsEmptyAndDisagrees) {
    ModeloSintetico m(3, 5);
    for (int v = 0; v < 2; ++v) {
        const LinhaVariavel l = MontaLinha(*m.cab, v);
        EXPECT_EQ(l.nTeste, IMG_DISCORDA); // a zero effect agrees with neither relation
        EXPECT_EQ(l.equacao, "");
        EXPECT_EQ(l.t, "");
    }
    const LinhaVariavel dep = MontaLinha(*m.cab, 2);
    EXPECT_TRUE(dep.bDependente);
    EXPECT_EQ(dep.nIcone, IMG_DEPENDENTE);
    EXPECT_EQ(dep.nTeste, IMG_NEUTRO);
}

TEST(LinhasVariaveis, CalculatedModelFillsByStateAndChosenEquation) {
    DefineSeparadores({',', '.'});
    ModeloSintetico m(3, 5);
    CabecalhoModelo& c = *m.cab;
    c.nCalculado = 1;
    c.nEquacoes = 2;
    c.nEquacaoEscolhida = 1;
    c.nTransformacao[0][1] = TRANSF_LN;
    c.dT[0][1] = 17.816084;
    c.dEfeitoPercentual[0][1] = -3.5;
    c.nRelacao[0] = RELACAO_NEGATIVA;
    c.nTransformacao[2][1] = TRANSF_POTENCIA;
    c.dExpoente[2][1] = 0.5;
    c.nTipo[1] = TIPO_DICOTOMICA;
    c.bHabilitada[1] = 0;
    c.nTransformacao[1][1] = TRANSF_LN;

    const LinhaVariavel l0 = MontaLinha(c, 0);
    EXPECT_EQ(l0.equacao, "ln(x)");
    EXPECT_EQ(l0.t, "17,81"); // the number mask cuts, it does not round
    EXPECT_EQ(l0.relacao, "-3,50");
    EXPECT_EQ(l0.nTeste, IMG_CONCORDA);
    const LinhaVariavel l1 = MontaLinha(c, 1);
    EXPECT_EQ(l1.nIcone, IMG_DICOTOMICA);
    EXPECT_EQ(l1.equacao, ""); // disabled
    EXPECT_EQ(l1.nTeste, IMG_NEUTRO);
    const LinhaVariavel l2 = MontaLinha(c, 2);
    EXPECT_EQ(l2.equacao, "x^0,50");
    EXPECT_EQ(l2.relacao, "");
    EXPECT_EQ(l2.t, "");
}

// The example model as the calculation library left it. "Significância" is 100 minus the
// stored confidence of each t. R, on the chosen equation's forms:
//   m <- lm(I(1/y) ~ I(1/a) + log(q) + v + p + d + i); summary(m)$coefficients
// t -3.7562, -2.0777, -4.7935, -13.0270, 15.2846, 7.8654 (the list cuts to 2 decimals);
// two-sided p-values in % 0.0628, 4.5137, 0.0030, 5.5e-13, 4.6e-15, 3.0e-07. The library
// keeps a confidence of at most 99.99, so the last four read 0,01.
TEST(LinhasVariaveis, SignificanceOfTheExampleModelIsOneHundredMinusTheConfidence) {
    DefineSeparadores({',', '.'});
    auto cab = std::make_unique<CabecalhoModelo>();
    ASSERT_EQ(LeCabecalhoModelo(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", cab.get()), 1);
    ASSERT_NE(cab->nCalculado, 0);
    const struct {
        const char* t;
        const char* significancia;
    } esperados[] = {{"-3,75", "0,06"},  {"-2,07", "4,51"}, {"-4,79", "0,01"},
                     {"-13,02", "0,01"}, {"15,28", "0,01"}, {"7,86", "0,01"}};
    for (int v = 0; v < 6; ++v) {
        const LinhaVariavel l = MontaLinha(*cab, v);
        EXPECT_EQ(l.t, esperados[v].t) << v;
        EXPECT_EQ(l.significancia, esperados[v].significancia) << v;
    }
    EXPECT_EQ(MontaLinha(*cab, 6).significancia, ""); // the dependent
}

TEST(LinhasVariaveis, TransformationTexts) {
    const char* esperados[] = {"x", "1/x", "ln(x)", "x²", "x½", "1/x²", "1/x½"};
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(TextoTransformacaoVista(c, 0), esperados[c - 1]);
    EXPECT_EQ(TextoTransformacaoVista(42, 0), "x");
    EXPECT_EQ(TextoTransformacaoVista(-1, 0.5), "x");
}

TEST(LinhasVariaveis, ColumnLayoutRoundTripsAndRejectsDamagedText) {
    int l[NUMERO_COLUNAS_VISTA] = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::string t = TextoLarguras(l);
    EXPECT_EQ(t, "1,2,3,4,5,6,7,8");
    int lidas[NUMERO_COLUNAS_VISTA] = {};
    ASSERT_TRUE(LeLarguras(t, lidas));
    EXPECT_EQ(lidas[7], 8);
    for (const char* ruim : {"", "1,2,3", "1,2,3,4,5,6,7,8,9", "a,2,3,4,5,6,7,8", "1,2,3,4,5,6,7,-8"})
        EXPECT_FALSE(LeLarguras(ruim, lidas)) << ruim;
}
