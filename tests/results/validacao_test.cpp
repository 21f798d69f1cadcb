// The validation grid's texts, charts and stored sort keys.
#include "oraculo_r.h"
#include "model/numeros.h"
#include "results/validacao.h"

#include <gtest/gtest.h>

namespace {

// Each pair is a heading column and the key it stores: columns 1 to 3 keep their own number, a
// variable column c gives c + 3 (4 → 7, 6 → 9), and the blank column and the estimate columns 7
// and 10 give -1.
TEST(Validacao, HeadingClickStoresTheObservationEditorsKey) {
    // Columns: 0 blank, 1 "Dado", 2 "Endereço", 3 "Complemento", 4.. the K = 3 variables,
    // then the four estimate columns.
    const int casos[][2] = {{0, -1}, {1, 1}, {2, 2}, {3, 3}, {4, 7},
                            {5, 8},  {6, 9}, {7, -1}, {10, -1}};
    for (const auto& c : casos)
        EXPECT_EQ(ChaveClassificacaoValidacao(c[0], 3), c[1]) << c[0];
}

TEST(Validacao, RowsAndChartsOfTheMarkedObservations) {
    DefineSeparadores({',', '.'});
    ModeloRegressao m = ModeloCars();
    m.cab->bHabilitada[0] = 1;
    m.dados[2]->fmtFixas[0].crTexto = 0x0000FF;
    m.dados[2]->bNegrito[0] = 1;
    // Records 2 and 9 (zero-based) are the validation ones, matching the numbers 3 and 10 in
    // v.numero.
    for (int i : {2, 9})
        m.dados[i]->bValidacao = 1;
    Validacao v;
    v.numero = {3, 10};
    v.observado = {4, 17};
    v.estimativaRL = {9.9477664233577, 25.677401459854};
    v.estimativaRNA = {0, 0};
    const auto linhas = LinhasValidacao(*m.cab, m.dados, v);
    ASSERT_EQ(linhas.size(), 2u);
    ASSERT_EQ(linhas[0].size(), 6u); // blank, number, address, complement, 2 variables
    // The number is right-aligned in four characters, and the address column takes the colour of
    // record 2's fixed format.
    EXPECT_EQ(linhas[0][1].texto, "   3");
    EXPECT_EQ(linhas[0][2].formato.crTexto, 0x0000FF);
    EXPECT_EQ(linhas[0][4].texto, FormataNumero(7, m.cab->nCasasDecimais[0]));
    EXPECT_EQ(linhas[0][4].formato.bNegrito, 1);
    EXPECT_TRUE(linhas[0][4].bDireita);
    EXPECT_EQ(linhas[1][5].texto, FormataNumero(17, m.cab->nCasasDecimais[1]));

    // With speed disabled its heading is expected as "* speed", while the enabled dist stays
    // plain.
    m.cab->bHabilitada[0] = 0;
    const auto titulos = CabecalhosValidacao(*m.cab);
    EXPECT_EQ(titulos, (std::vector<std::string>{"", "Dado", "Endereço", "Complemento",
                                                 "* speed", "dist", "Vr. RNA", "Vr. Linear",
                                                 "RNA - Res. Relativo", "RL - Res. Relativo"}));

    // Without a trained network its chart is empty; the regression's is labelled 1..m.
    m.cab->bRedeTreinada = 0;
    const auto g = PreencheGraficosValidacao(*m.cab, v);
    EXPECT_TRUE(g[0].series[1].pontos.empty());
    EXPECT_EQ(g[0].titulo, "Redes Neurais Artificiais");
    ASSERT_EQ(g[1].series[1].pontos.size(), 2u);
    // A regression point is labelled by its position, 2, not by its observation number 10; series
    // 2 pairs the observed value (x) with the linear estimate (y).
    EXPECT_EQ(g[1].series[1].pontos[1].rotulo, "2");
    EXPECT_DOUBLE_EQ(g[1].series[2].pontos[0].x, 4);
    EXPECT_DOUBLE_EQ(g[1].series[2].pontos[1].y, 25.677401459854);
}

} // namespace
