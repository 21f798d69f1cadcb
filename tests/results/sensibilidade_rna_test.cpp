// The network page's figures where the network is replaced by a known function: no rows,
// a variable with three values two of which are its ends, a disabled row, and an estimate
// of 0 at the reference values, which is taken as it is.
#include "model/ambiente.h"
#include "results/sensibilidade.h"
#include "tests/comum/modelo_sintetico.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

ListaTrabalho Linhas(const std::vector<std::array<double, 3>>& valores, int excluida = -1) {
    ListaTrabalho t;
    for (std::size_t i = 0; i < valores.size(); ++i) {
        auto r = std::make_unique<RegistroTrabalho>();
        std::memset(r.get(), 0, sizeof *r);
        for (int k = 0; k < 3; ++k)
            r->dValores[k] = valores[i][static_cast<std::size_t>(k)];
        r->bExcluido = static_cast<int>(i) == excluida ? 1 : 0;
        t.push_back(std::move(r));
    }
    return t;
}

struct SensibilidadeRNA : ::testing::Test {
    ModeloSintetico m{3, 4};
    std::unique_ptr<CabecalhoModelo> compacto = std::make_unique<CabecalhoModelo>();
    void SetUp() override {
        DefineSeparadores({',', '.'});
        CompactaCabecalho(compacto.get(), *m.cab);
    }
};

// est = 10 + 2 x0 + x1
const AvaliadorRede kLinear = [](const double* v) { return 10.0 + 2.0 * v[0] + v[1]; };

TEST_F(SensibilidadeRNA, WithoutRowsEveryFigureIsErro) {
    const auto r = CalculaSensibilidadeRNA(*compacto, {}, kLinear);
    const auto linhas = LinhasSensibilidadeRNA(*compacto, r);
    ASSERT_EQ(linhas.size(), 3u);
    for (const auto& l : linhas)
        EXPECT_EQ(l.colunas[1], "Erro");
    EXPECT_EQ(linhas[0].colunas[2], "Erro");
    EXPECT_FALSE(linhas[0].bDestaque);
}

TEST_F(SensibilidadeRNA, ThreeValuesAreNotTwoValuedAndDisabledRowsDoNotCount) {
    // x0 takes 1, 2, 3 (ends included); x1 only 0 and 5; the last row is disabled.
    const auto r = CalculaSensibilidadeRNA(
        *compacto, Linhas({{1, 0, 7}, {2, 5, 7}, {3, 5, 7}, {100, 2, 7}}, 3), kLinear);
    EXPECT_EQ(r.doisValores[0], ' ');
    EXPECT_EQ(r.doisValores[1], '*');
    EXPECT_DOUBLE_EQ(r.referencia[0], 2.0);
    EXPECT_DOUBLE_EQ(r.maximo[0], 3.0);
    // by hand: e = 10 + 4 + 0 = 14; x0 + 0.2 gives 14.4 (+2.857142857 %); x1 -> 5 gives 19
    EXPECT_DOUBLE_EQ(r.estimativaReferencia, 14.0);
    EXPECT_NEAR(r.variacao[0], 0.4 / 14.0 * 100, 1e-12);
    EXPECT_NEAR(r.variacao[1], 5.0 / 14.0 * 100, 1e-12);
    const auto linhas = LinhasSensibilidadeRNA(*compacto, r);
    EXPECT_EQ(linhas[1].colunas[0], "X2 *");
    EXPECT_EQ(linhas[1].colunas[1], "  0,0000");
    EXPECT_EQ(linhas[0].colunas[2], "    2,86");
    EXPECT_EQ(linhas[2].colunas[1], " 14,0000");
}

TEST_F(SensibilidadeRNA, AZeroEstimateIsKeptAndItsChangesAreErro) {
    const AvaliadorRede zero = [](const double* v) { return v[0] - 2.0; };
    const auto r =
        CalculaSensibilidadeRNA(*compacto, Linhas({{1, 0, 7}, {2, 5, 7}, {3, 5, 7}}), zero);
    EXPECT_EQ(r.estimativaReferencia, 0.0);
    EXPECT_FALSE(std::isfinite(r.variacao[0]));
    EXPECT_EQ(LinhasSensibilidadeRNA(*compacto, r)[0].colunas[2], "Erro");
}

} // namespace
