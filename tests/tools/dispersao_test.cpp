// The scatter views' figures: the highlight filter, the transformed view's decimals and
// labels, and the network-scaled copy the normalised view draws.
#include "model/ambiente.h"
#include "model/numeros.h"
#include "tests/comum/modelo_sintetico.h"
#include "tools/dispersao.h"

#include <gtest/gtest.h>

TEST(PassaFiltro, OnlyACompleteFilterHighlightsAndEqualityIsExact) {
    struct Caso {
        int variavel, operador;
        double valor, v;
        bool esperado;
    } casos[] = {
        {1, FILTRO_IGUAL, 2.62, 2.62, true},
        {1, FILTRO_IGUAL, 2.6200001, 2.62, false}, // more decimals than shown: not equal
        {1, FILTRO_IGUAL, 0.3, 0.1 + 0.2, false},
        {1, FILTRO_MENOR, 5, 4.999, true},
        {1, FILTRO_MENOR, 5, 5, false},
        {1, FILTRO_MAIOR, 5, 5.001, true},
        {1, FILTRO_MAIOR, 5, 5, false},
        {0, FILTRO_IGUAL, 5, 5, false},   // no variable
        {2, FILTRO_NENHUM, 5, 5, false},  // no operator
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PassaFiltro(c.variavel, c.operador, c.valor, c.v), c.esperado)
            << c.variavel << " " << c.operador << " " << c.valor << " " << c.v;
}

TEST(DecimaisTransformada, EightDecimalsOnlyForATransformedEnabledVariable) {
    DefineSeparadores({',', '.'});
    ModeloSintetico m(4, 5);
    CabecalhoModelo& cab = *m.cab;
    for (int v = 0; v < 4; ++v) {
        cab.bHabilitada[v] = 1;
        cab.nCasasDecimais[v] = v;
    }
    cab.nEquacaoEscolhida = 1;
    cab.nTransformacao[0][1] = TRANSF_X;
    cab.nTransformacao[1][1] = TRANSF_LN;
    cab.nTransformacao[2][1] = TRANSF_POTENCIA;
    cab.dExpoente[2][1] = 0.5;
    cab.nTransformacao[3][1] = TRANSF_INVERSO;
    cab.bHabilitada[3] = 0;

    cab.nCalculado = 0; // not calculated: raw values everywhere
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(DecimaisTransformada(cab, v), v);
        EXPECT_EQ(TransformacaoDispersao(cab, v), "x");
    }
    cab.nCalculado = 1;
    const struct {
        int decimais;
        const char* texto;
    } esperado[] = {{0, "x"}, {8, "ln(x)"}, {8, "x^0,50"}, {3, "x"}};
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(DecimaisTransformada(cab, v), esperado[v].decimais) << v;
        EXPECT_EQ(TransformacaoDispersao(cab, v), esperado[v].texto) << v;
    }
    EXPECT_EQ(TituloEixoDispersao(cab, 'y', 3), "y = * X4");
    EXPECT_EQ(TituloEixoDispersao(cab, 'x', 1), "x = X2");
}

TEST(CopiaNormalizada, ScalesTheIncludedRecordsOfEnabledVariablesOnACopy) {
    // Values 100 r + v + 1: variable 0 runs 1, 101, 201, 301, 401; row 4 is excluded.
    ModeloSintetico m(3, 5);
    for (int v = 0; v < 3; ++v)
        m.cab->bHabilitada[v] = 1;
    m.cab->bHabilitada[1] = 0;
    m.Exclui(4);
    const ListaDados copia = CopiaNormalizada(*m.cab, m.dados);
    ASSERT_EQ(copia.size(), 5u);
    // Included minimum 1 -> 0.2, maximum 301 -> 0.8, linear between.
    const double esperado[] = {0.2, 0.4, 0.6, 0.8};
    for (int r = 0; r < 4; ++r) {
        EXPECT_NEAR(copia[r]->dValores[0], esperado[r], 1e-12) << r;
        EXPECT_NEAR(copia[r]->dValores[2], esperado[r], 1e-12) << r;
        EXPECT_EQ(copia[r]->dValores[1], ModeloSintetico::Valor(r, 1)) << r; // disabled: raw
    }
    EXPECT_EQ(copia[4]->dValores[0], ModeloSintetico::Valor(4, 0)); // excluded: as it was
    for (int r = 0; r < 5; ++r)                                      // the model's own records
        EXPECT_EQ(m.dados[r]->dValores[0], ModeloSintetico::Valor(r, 0));
}

TEST(EscalaNormalizada, ScalesEachValueAsTheCopyHoldsIt) {
    // Negative, equal and excluded values and a disabled variable: every value, bit for bit.
    ModeloSintetico m(4, 6);
    for (int v = 0; v < 4; ++v)
        m.cab->bHabilitada[v] = 1;
    m.cab->bHabilitada[2] = 0;
    for (int r = 0; r < 6; ++r) {
        m.dados[r]->dValores[1] = -3.7 * (r + 1); // all negative: the maximum starts at 0
        m.dados[r]->dValores[3] = 2.5;            // zero range
    }
    m.Exclui(1);
    const ListaDados copia = CopiaNormalizada(*m.cab, m.dados);
    const EscalaNormalizada escala(*m.cab, m.dados);
    for (int r = 0; r < 6; ++r)
        for (int v = 0; v < MAX_VARIAVEIS; ++v)
            EXPECT_EQ(escala.Valor(*m.dados[r], v), copia[r]->dValores[v]) << r << ' ' << v;
    EXPECT_EQ(escala.Valor(*m.dados[0], 3), 0.5);
}
