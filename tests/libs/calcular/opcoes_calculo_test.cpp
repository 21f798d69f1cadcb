// The rules of the options dialog and the text of the variable analysis.
#include "libs/calcular/opcoes_calculo.h"
#include "tests/libs/calcular/modelo_teste.h"

#include <gtest/gtest.h>

TEST(OpcoesCalculo, OpeningNormalisesTheWorkingHeader) {
    ModeloSintetico m(4, 6);
    CabecalhoModelo& c = *m.cab;
    // Disabling X2 removes it from both e.nomes and e.escolhas, so each entry of the state lines
    // up with an enabled variable, not with a header index.
    c.bHabilitada[1] = 0;
    c.nTransformacaoVariavel[0] = 9;
    c.nTransformacaoVariavel[2] = TRANSF_LN;
    // Method 7 is not a known method, so opening replaces it with METODO_GERAL in the header
    // itself, not only in the dialog state.
    c.opcoes.nMetodo = 7;
    c.opcoes.bReconsiderarDados = 1;
    c.opcoes.bTransformacaoPermitida[TRANSF_X] = 0;
    // Index 12 lies past the model's four variables; opening pulls it back to 2, the index of the
    // dependent among the three listed rows.
    c.opcoes.nVariavelDW = 12;
    EstadoOpcoes e = IniciaOpcoes(c);
    EXPECT_EQ(e.nomes, (std::vector<std::string>{"X1", "X3", "X4"}));
    EXPECT_EQ(e.escolhas, (std::vector<int>{0, TRANSF_LN, 0})); // 9 shows "Auto"
    EXPECT_EQ(c.opcoes.nMetodo, METODO_GERAL);
    EXPECT_FALSE(e.bReconsiderarHabilitado); // nothing excluded
    EXPECT_EQ(c.opcoes.bReconsiderarDados, 0);
    EXPECT_EQ(c.opcoes.bTransformacaoPermitida[TRANSF_X], 1);
    EXPECT_EQ(c.opcoes.nVariavelDW, 2); // the last row, the dependent
}

TEST(OpcoesCalculo, DirigidoForcesRegressao) {
    ModeloSintetico m(3, 6);
    m.cab->opcoes.nSelecaoModelo = SELECAO_ESTIMATIVA;
    EstadoOpcoes e = IniciaOpcoes(*m.cab);
    EXPECT_TRUE(e.bSelecaoHabilitada);
    // Choosing the directed method rewrites the stored selection and turns the selection control
    // off in the state, both within this one call.
    EscolheMetodo(*m.cab, e, METODO_DIRIGIDO);
    EXPECT_EQ(m.cab->opcoes.nSelecaoModelo, SELECAO_REGRESSAO);
    EXPECT_FALSE(e.bSelecaoHabilitada);
}

TEST(OpcoesCalculo, ConfirmStoresChoicesAsCompactFixedCodes) {
    ModeloSintetico m(4, 6);
    m.Exclui(2);
    EstadoOpcoes e = IniciaOpcoes(*m.cab);
    EXPECT_TRUE(e.bReconsiderarHabilitado);
    e.escolhas = {TRANSF_INVERSO, 0, TRANSF_LN, TRANSF_RAIZ};
    // The first flag sets bAnalisarVariaveis. With the second flag false, the Durbin-Watson
    // variable is stored as -1 whatever index is passed. The second call shows the index is kept
    // once that flag is true.
    ConfirmaOpcoes(*m.cab, e, true, false, 3, true);
    for (int p = 0; p < 4; ++p) {
        EXPECT_EQ(m.cab->nTransformacaoVariavel[p], e.escolhas[std::size_t(p)]);
        EXPECT_EQ(m.cab->nTransformacao[p][0], e.escolhas[std::size_t(p)]);
    }
    EXPECT_EQ(m.cab->opcoes.bAnalisarVariaveis, 1);
    EXPECT_EQ(m.cab->opcoes.bDurbinWatson, 0);
    EXPECT_EQ(m.cab->opcoes.nVariavelDW, -1); // switched off
    EXPECT_EQ(m.cab->opcoes.bReconsiderarDados, 1);
    ConfirmaOpcoes(*m.cab, e, false, true, 1, false);
    EXPECT_EQ(m.cab->opcoes.nVariavelDW, 1);
}

TEST(AnalisaVariaveis, ReportsConstantVariablesOverEveryRecord) {
    ModeloSintetico m(3, 4);
    std::strcpy(m.cab->szNomes[0], "\xC1rea"); // Windows-1252 "Área"
    for (auto& d : m.dados)
        d->dValores[1] = 5.0;
    // Record 3 now repeats record 0 in X1, yet X1 is still reported OK: one repeated value is not
    // enough, because the whole column must hold a single value.
    m.dados[3]->dValores[0] = m.dados[0]->dValores[0];
    m.Exclui(1); // excluded records count too
    std::string texto;
    EXPECT_TRUE(AnalisaVariaveis(*m.cab, m.dados, texto));
    EXPECT_EQ(texto, "Analisando a variável Área.  OK !\r\n"
                     "Analisando a variável X2.  Apresenta valores constantes !\r\n"
                     "Analisando a variável X3.  OK !\r\n");
    m.dados.resize(1);
    m.cab->nDados = 1;
    // With a single record each column holds one value, so the function again returns true.
    EXPECT_TRUE(AnalisaVariaveis(*m.cab, m.dados, texto)); // one record: all constant
    for (auto& d : m.dados)
        d->dValores[1] = 6.0;
    ModeloSintetico v(3, 4);
    // A fresh model has no constant column and gives false.
    EXPECT_FALSE(AnalisaVariaveis(*v.cab, v.dados, texto));
}
