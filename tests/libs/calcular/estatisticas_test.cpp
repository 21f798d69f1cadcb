// Statistics of one equation checked against R on real data sets: R's trees (all ln,
// least squares, Durbin-Watson ordered by the fitted values) and the NIST StRD Longley
// regression, whose certified coefficients measure the elimination's accuracy; and the
// order the statistic takes the observations in.
#include "libs/calcular/calcula_modelo.h"
#include "libs/calcular/estatisticas_equacao.h"
#include "tests/libs/calcular/modelo_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

void ExpectRelativo(double obtido, double esperado, double tol, const char* nome) {
    EXPECT_LE(std::fabs(obtido - esperado), tol * std::fabs(esperado))
        << nome << ": " << obtido << " vs " << esperado;
}

class Trees : public ::testing::Test {
protected:
    PastaTemporaria pasta;
    std::filesystem::path arquivo = pasta / "trees.qlt";
    InterfaceRoteirizada ui;
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();

    void SetUp() override {
        GravaTabelaF(pasta.Caminho(), {1.5, 2.5, 3.3, 4.5, 5.4});
        ModeloColunas m(LeColunasCsv(QLT_FIXTURES_DIR "/trees.csv"));
        m.Codigos({TRANSF_LN, TRANSF_LN, TRANSF_LN});
        m.cab->opcoes.nCalculoCoeficientes = COEF_MINIMOS_QUADRADOS;
        m.cab->opcoes.bDurbinWatson = 1;
        m.cab->nVariavelOrdenacaoDW = 2; // Volume, the dependent: ordered by the fitted values
        m.cab->nEquacoes = 7;
        m.cab->nEquacaoEscolhida = 4;
        m.cab->nTransformacaoVariavel[0] = 5;
        ASSERT_TRUE(m.Grava(arquivo));
        ASSERT_TRUE(CalculaDirigido(arquivo, ui, pasta.Caminho()));
        ASSERT_TRUE(LeCabecalhoModelo(arquivo, cab.get()));
    }
};

// lm(log(Volume) ~ log(Girth) + log(Height), trees) in R 4.2.2.
TEST_F(Trees, DirectedEquationAgreesWithRsLm) {
    const CabecalhoModelo& c = *cab;
    const double tol = 1e-9;
    ExpectRelativo(c.dCoeficiente[2][0], -6.6316171258698091, tol, "intercept");
    ExpectRelativo(c.dCoeficiente[0][0], 1.9826499102842861, tol, "b Girth");
    ExpectRelativo(c.dCoeficiente[1][0], 1.1171233331333752, tol, "b Height");
    ExpectRelativo(c.dCorrelacao[0], 0.98877620547534639, tol, "R");
    ExpectRelativo(c.dFisher[0], 613.19474801998945, tol, "F");
    ExpectRelativo(c.dDesvioPadrao[0], 0.081386066894961209, tol, "s");
    ExpectRelativo(c.dT[0][0], 26.431592047266175, tol, "t Girth");
    ExpectRelativo(c.dT[1][0], 5.4643875719631625, tol, "t Height");
    // Rows 12/13 and 29/30 share Girth and Height, so their fitted values tie: the figure
    // is R's for file order among the ties (its stable order()), the order the keys
    // ln(y) - e give here. The other tie orders give 2.3899, 2.3745 and 2.3998.
    ExpectRelativo(c.dDurbinWatson[2][0], 2.3646264239511257, tol, "Durbin-Watson");
    // Direct scale: exp of the fitted values against Volume.
    ExpectRelativo(c.dCorrelacaoBruta[0], 0.98878337045128162, tol, "r direct");
    ExpectRelativo(c.dDesvioPadraoEstimativa[0], 2.541273800457394, tol, "s estimate");
    // 1 - 2 pt(-|t|, 28) reaches the 0.9999 cap for both.
    EXPECT_DOUBLE_EQ(c.dSignificancia[0][0], 99.99);
    EXPECT_DOUBLE_EQ(c.dSignificancia[1][0], 99.99);
    // Estimate at the means, and with one variable moved by a tenth of its range.
    ExpectRelativo(c.dEfeitoPercentual[0][0], 19.246428124334312, tol, "effect Girth");
    ExpectRelativo(c.dEfeitoPercentual[1][0], 3.5342220878182395, tol, "effect Height");
    // |e/s| within 1, 1.64, 1.96 (percent, truncated) and above 2.
    EXPECT_EQ(c.nResiduos1[0], 67);
    EXPECT_EQ(c.nResiduos164[0], 90);
    EXPECT_EQ(c.nResiduos196[0], 93);
    EXPECT_EQ(c.nOutliers[0], 2);
    EXPECT_EQ(c.dSignificanciaModelo[0], double(0.99f));
}

TEST_F(Trees, DirigidoStoresOneEquationWhateverTheHeaderHeld) {
    EXPECT_EQ(cab->nEquacoes, 1);
    EXPECT_EQ(cab->nEquacaoEscolhida, 0);
    EXPECT_EQ(cab->nCalculado, METODO_DIRIGIDO);
    for (int v = 0; v < 3; ++v) {
        EXPECT_EQ(cab->nTransformacao[v][0], TRANSF_LN);
        EXPECT_EQ(cab->nTransformacaoVariavel[v], 0);
    }
    EXPECT_EQ(cab->nVariavelOrdenacaoDW, 2);
    EXPECT_TRUE(ui.mensagens.empty());
}

// NIST StRD Longley: Employed on the six other columns, all at x.
TEST(Longley, CertifiedCoefficientsReachedToMeasuredDigits) {
    PastaTemporaria pasta;
    InterfaceRoteirizada ui;
    ModeloColunas m(LeColunasCsv(QLT_FIXTURES_DIR "/longley.csv"));
    m.Codigos({1, 1, 1, 1, 1, 1, 1});
    const auto arquivo = pasta / "longley.qlt";
    ASSERT_TRUE(m.Grava(arquivo));
    ASSERT_TRUE(CalculaDirigido(arquivo, ui, pasta.Caminho()));
    auto cab = std::make_unique<CabecalhoModelo>();
    ASSERT_TRUE(LeCabecalhoModelo(arquivo, cab.get()));
    const double certificados[7] = {15.0618722713733,  -0.358191792925910E-01, -2.02022980381683,
                                    -1.03322686717359, -0.511041056535807E-01, 1829.15146461355,
                                    -3482258.63459582};
    double minimo = 99;
    for (int v = 0; v < 7; ++v) {
        const double c = certificados[v];
        const double lre = -std::log10(std::fabs(cab->dCoeficiente[v][0] - c) / std::fabs(c));
        std::printf("Longley coefficient %d: %.15g, %.2f significant digits\n", v,
                    cab->dCoeficiente[v][0], lre);
        minimo = std::min(minimo, lre);
    }
    std::printf("Longley: fewest significant digits %.2f\n", minimo);
    EXPECT_GE(minimo, 8.0); // measured: 8.46 (GNP.deflator)
}

} // namespace

// The Durbin-Watson order: ascending keys, -0 equal to 0, keys that are not numbers after
// every number, equal keys in observation order. The oracle is a stable sort with that
// comparison, on a table of awkward keys and on many keys that share their high bytes.
TEST(OrdemDurbinWatson, MatchesAStableSortOfTheKeys) {
    const double nan = std::nan(""), inf = HUGE_VAL;
    std::vector<std::vector<double>> casos = {
        {},
        {5.0},
        {3.0, -1.0, 2.0, -1.0, 0.0, -0.0, 0.0, -0.0},
        {nan, 1.0, -nan, -inf, inf, 2.0, nan, -2.0, 1e-310, -1e-310, 0.0},
        {1.0, 1.0, 1.0, 1.0},
        {-3.5, -3.25, -3.5, -1e300, 1e300, -0.0},
    };
    std::vector<double> proximos;
    for (int i = 0; i < 5000; ++i)
        proximos.push_back(1000.0 + std::fmod(i * 7919.0, 613.0) * 1e-9 * ((i % 3) - 1));
    casos.push_back(proximos);

    auto menor = [](double a, double b) {
        if (std::isnan(a)) return false;
        if (std::isnan(b)) return true;
        return a < b;
    };
    RascunhoOrdem rascunho; // reused, as from one candidate to the next
    for (const auto& chave : casos) {
        std::vector<int> esperado(chave.size());
        for (std::size_t i = 0; i < chave.size(); ++i)
            esperado[i] = static_cast<int>(i);
        std::stable_sort(esperado.begin(), esperado.end(), [&](int a, int b) {
            return menor(chave[std::size_t(a)], chave[std::size_t(b)]);
        });
        std::vector<int> ordem{42};
        OrdenaPorChave(chave, ordem, rascunho);
        EXPECT_EQ(ordem, esperado) << chave.size() << " keys";
    }
}
