// The principal-component table of a model: the transformed columns of the enabled
// variables, their correlations, eigen-solution and the grid texts.
#include "tools/tabela_pca.h"

#include "model/ambiente.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/tools/pca_exemplo_r.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Four variables, the second disabled; six observations, the third excluded. Equation 1 is
// chosen: ln of the first, square root (as the power 0.5) of the third, 1/y of the dependent.
ModeloSintetico Amostra() {
    ModeloSintetico m(4, 6);
    const double valores[6][4] = {{12, 5, 3.1, 410}, {15, 7, 4.7, 380}, {9, 1, 2.0, 520},
                                  {22, 3, 5.5, 300}, {18, 8, 2.9, 350}, {30, 2, 6.8, 260}};
    for (int r = 0; r < 6; ++r)
        for (int v = 0; v < 4; ++v)
            m.dados[r]->dValores[v] = valores[r][v];
    m.Exclui(2);
    CabecalhoModelo& c = *m.cab;
    c.bHabilitada[1] = 0;
    c.nCalculado = 1;
    c.nEquacoes = 2;
    c.nEquacaoEscolhida = 1;
    for (int v = 0; v < 4; ++v)
        c.nTransformacao[v][0] = TRANSF_X;
    c.nTransformacao[0][1] = TRANSF_LN;
    c.nTransformacao[1][1] = TRANSF_QUADRADO;
    c.nTransformacao[2][1] = TRANSF_POTENCIA;
    c.dExpoente[2][1] = 0.5;
    c.nTransformacao[3][1] = TRANSF_INVERSO;
    return m;
}

// Each computed eigenpair must be one of R's, the vector up to its sign.
void ComparaAutoSolucao(const TabelaPCA& t, const std::vector<double>& valoresR,
                        const std::vector<std::vector<double>>& vetoresR /* [j][i] */) {
    for (int j = 0; j < t.m; ++j) {
        const auto it = std::min_element(valoresR.begin(), valoresR.end(), [&](double a, double b) {
            return std::fabs(a - t.autovalores[j]) < std::fabs(b - t.autovalores[j]);
        });
        const std::size_t k = static_cast<std::size_t>(it - valoresR.begin());
        EXPECT_NEAR(t.autovalores[j], *it, 1e-10) << j;
        // The sign by the largest component, which no rounding can flip.
        const auto maior = std::max_element(vetoresR[k].begin(), vetoresR[k].end(),
                                            [](double a, double b) { return std::fabs(a) < std::fabs(b); });
        const std::size_t c = static_cast<std::size_t>(maior - vetoresR[k].begin());
        const double sinal = t.autovetores[c][j] * vetoresR[k][c] < 0 ? -1 : 1;
        for (int i = 0; i < t.m; ++i)
            EXPECT_NEAR(t.autovetores[i][j], sinal * vetoresR[k][i], 1e-9) << i << "," << j;
    }
}

TEST(MontaTabelaPCA, TransformedEnabledColumnsAgainstR) {
    DefineSeparadores({',', '.'});
    ModeloSintetico m = Amostra();
    const TabelaPCA t = MontaTabelaPCA(*m.cab, m.dados);
    ASSERT_EQ(t.m, 3);
    ASSERT_EQ(t.n, 5);
    EXPECT_TRUE(t.bConvergiu);
    EXPECT_EQ(t.variaveis, (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(t.nomes, (std::vector<std::string>{"X1", "X3", "X4"}));
    EXPECT_EQ(t.formas, (std::vector<std::string>{"ln(x)", "x^0,50", "1/x"}));
    EXPECT_DOUBLE_EQ(t.colunas[0][2], std::log(22.0)); // the excluded row is skipped
    EXPECT_DOUBLE_EQ(t.colunas[2][4], 1.0 / 260);

    // R: x1 <- c(12,15,22,18,30); x3 <- c(3.1,4.7,5.5,2.9,6.8); y <- c(410,380,300,350,260)
    //    C <- cor(cbind(log(x1), x3^0.5, 1/y)); eigen(C)
    const double r[3][3] = {{1, 0.79549641059664233, 0.98705672632164543},
                            {0.79549641059664233, 1, 0.83398713649788325},
                            {0.98705672632164543, 0.83398713649788325, 1}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(t.correlacoes[i][j], r[i][j], 1e-12) << i << "," << j;
    EXPECT_EQ(t.textoCorrelacoes[0][2], "0,9871");
    EXPECT_EQ(t.textoCorrelacoes[1][1], "1,0000");
    ComparaAutoSolucao(t, {2.747077115793162605, 0.242311464532288912, 0.010611419674548709},
                       {{-0.58637796589804125, -0.55060982084050092, -0.59412936832247820},
                        {0.45744508768368142, -0.83039743666859089, 0.31809446541601882},
                        {0.668509441117583925, 0.085257975393656427, -0.738800517574554894}});

    // R: sprintf("%2.4f%%", 100 * e$values / sum(e$values)), in the order computed here.
    std::vector<std::string> partes = t.textoParticipacoes;
    std::sort(partes.begin(), partes.end());
    EXPECT_EQ(partes, (std::vector<std::string>{"0,3537%", "8,0770%", "91,5692%"}));
    EXPECT_NEAR(t.Participacao(0) + t.Participacao(1) + t.Participacao(2), 1.0, 1e-12);
    EXPECT_EQ(t.titulosComponentes, (std::vector<std::string>{"PCA1", "PCA2", "PCA3"}));
    // ceil(100 r): 0.7955 -> 80, 0.9871 -> 99, the diagonal 100.
    EXPECT_EQ(t.Barras(0), (std::vector<int>{100, 80, 99}));
    EXPECT_TRUE(t.Barras(3).empty());
}

TEST(MontaTabelaPCA, ConstantColumnAndEmptySample) {
    DefineSeparadores({',', '.'});
    // Dependent and one constant independent: no division by zero, correlation 0, both
    // eigenvalues 1 and each half of the total.
    ModeloSintetico m(2, 4);
    for (auto& d : m.dados)
        d->dValores[0] = 7;
    const TabelaPCA t = MontaTabelaPCA(*m.cab, m.dados);
    ASSERT_EQ(t.m, 2);
    EXPECT_EQ(t.textoCorrelacoes[0], (std::vector<std::string>{"1,0000", "0,0000"}));
    EXPECT_EQ(t.textoCorrelacoes[1], (std::vector<std::string>{"0,0000", "1,0000"}));
    EXPECT_EQ(t.textoAutovalores, (std::vector<std::string>{"1,0000", "1,0000"}));
    EXPECT_EQ(t.textoParticipacoes, (std::vector<std::string>{"50,0000%", "50,0000%"}));
    EXPECT_EQ(t.Barras(1), (std::vector<int>{0, 100}));

    // Every observation excluded: zero figures and no shares, nothing computed from rows.
    for (int r = 0; r < 4; ++r)
        m.Exclui(r);
    const TabelaPCA vazia = MontaTabelaPCA(*m.cab, m.dados);
    EXPECT_EQ(vazia.n, 0);
    ASSERT_EQ(vazia.m, 2);
    EXPECT_EQ(vazia.textoCorrelacoes[0][0], "0,0000");
    EXPECT_EQ(vazia.textoParticipacoes, (std::vector<std::string>{"", ""}));
}

TEST(MontaTabelaPCA, ExampleModelAgainstR) {
    DefineSeparadores({',', '.'});
    auto cab = std::make_unique<CabecalhoModelo>();
    const std::filesystem::path arquivo = QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt";
    ASSERT_EQ(LeCabecalhoModelo(arquivo, cab.get()), 1);
    ListaDados dados;
    ListaAvaliandos avaliandos;
    ASSERT_EQ(LeRegistrosModelo(arquivo, *cab, dados, avaliandos), 1);
    const TabelaPCA t = MontaTabelaPCA(*cab, dados);
    namespace r = pca_exemplo_r;
    ASSERT_EQ(t.m, r::M);
    EXPECT_EQ(t.n, r::N);
    for (int i = 0; i < r::M; ++i) {
        EXPECT_EQ(t.nomes[i], r::kNomes[i]);
        EXPECT_EQ(t.formas[i], r::kFormas[i]);
        for (int j = 0; j < r::M; ++j)
            EXPECT_EQ(t.textoCorrelacoes[i][j], r::kCorrelacoes[i][j]) << i << "," << j;
    }
    ComparaAutoSolucao(t, r::kAutovalores, r::kAutovetores);
    double soma = 0;
    for (int i = 0; i < r::M; ++i)
        soma += t.Participacao(i);
    EXPECT_NEAR(soma, 1.0, 1e-12);
}

} // namespace
