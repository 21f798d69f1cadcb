// A model whose regressors span twenty orders of magnitude: the 2,930 sales of modeldata's
// ames (tests/fixtures/ames_vendas.csv), the price on the living area and on the date sold
// (a day count near 40,000), its square and its cube. The centred sums' diagonals run from
// 6.6e8 to 1.5e28; inverted as they stand they lose the digits of an interval's width (the
// bounds a cent narrower, the ln candidate's bounds nine cents off). Calculated by each
// engine, the projection's 80 % bounds and the choice dialog's values at area 5642, date
// 40374 are R's to the cent (tests/libs/calcular/intervalos_ames.R: predict(se.fit = TRUE)
// with the program's t, the figures cut to two decimals as the program shows them).
#include "libs/calcular/calcula_modelo.h"
#include "model/ambiente.h"
#include "model/numeros.h"
#include "model/preco.h"
#include "model/tabelas_estatisticas.h"
#include "model/transformacoes.h"
#include "results/escolha_equacao.h"
#include "tests/libs/calcular/modelo_teste.h"
#include "tools/estatisticas_projecao.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

namespace {

constexpr double AREA = 5642, DATA = 40374;

// area, date, date², date³ (exact doubles), price.
std::vector<std::vector<double>> Vendas() {
    auto c = LeColunasCsv(QLT_FIXTURES_DIR "/ames_vendas.csv");
    std::vector<std::vector<double>> v = {c[0], c[1], c[1], c[1], c[2]};
    for (std::size_t r = 0; r < c[1].size(); ++r) {
        v[2][r] = c[1][r] * c[1][r];
        v[3][r] = v[2][r] * c[1][r];
    }
    return v;
}

struct Calculado {
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();
    ListaDados dados;
    ListaAvaliandos avaliandos;
};

// The sales calculated by the general method with only the given codes beyond x, the
// independents fixed at x when fixas, by the engine; read back from the file.
Calculado Calcula(const PastaTemporaria& pasta, std::initializer_list<int> permitidos, bool fixas,
                  bool bRapido) {
    ModeloColunas m(Vendas(), 1);
    for (int v = 0; v < 4; ++v)
        m.avaliandos[0]->dValores[v] = std::array{AREA, DATA, DATA * DATA, DATA * DATA * DATA}[v];
    const auto arquivo = pasta / "ames.qlt";
    EXPECT_TRUE(m.Grava(arquivo));
    InterfaceRoteirizada ui;
    ui.opcoes = [&](CabecalhoModelo& t) {
        DefineBusca(t, METODO_GERAL, permitidos);
        if (fixas)
            for (int v = 0; v < 4; ++v)
                t.nTransformacao[v][0] = TRANSF_X;
        return true;
    };
    OpcoesMotor motor;
    motor.bRapido = bRapido;
    Calculado c;
    EXPECT_TRUE(CalculaModelo(arquivo, ui, pasta.Caminho(), motor));
    EXPECT_EQ(LeCabecalhoModelo(arquivo, c.cab.get()), 1);
    EXPECT_EQ(LeRegistrosModelo(arquivo, *c.cab, c.dados, c.avaliandos), 1);
    return c;
}

class IntervalosAmes : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        GravaTabelaF(pasta.Caminho(), {1.5, 2.5, 3.3, 4.5, 5.4});
    }
    // The program's t for the model's sales and coefficients: R's qnorm(0.9).
    static double T(const CabecalhoModelo& cab) {
        const double t =
            LeValorTStudent(NIVEL_CONFIANCA_PADRAO, cab.nDadosHabilitados, 5, QLT_BIN_DIR);
        EXPECT_NEAR(t, 1.2815515655446008, 1e-15);
        return t;
    }
    PastaTemporaria pasta;
};

TEST_P(IntervalosAmes, TheProjectionsBoundsAreRsToTheCent) {
    const auto c = Calcula(pasta, {}, false, GetParam());
    ASSERT_EQ(c.cab->nEquacoes, 1);
    ASSERT_EQ(c.cab->nDadosHabilitados, 2930);
    CEstatisticasProjecao est;
    ASSERT_TRUE(est.PreparaEstatisticas(*c.cab, c.dados));
    const std::vector<double> x = {AREA, DATA, DATA * DATA, DATA * DATA * DATA};
    EXPECT_EQ(x[2], 1630059876.0);
    EXPECT_EQ(x[3], 65812037433624.0);
    const auto r = est.Projeta(x, T(*c.cab));
    ASSERT_TRUE(r);
    EXPECT_EQ(FormataPreco((*r)(6), 2), "637.917,69");
    EXPECT_EQ(FormataPreco((*r)(7), 2), "625.623,93");
    EXPECT_EQ(FormataPreco((*r)(8), 2), "650.211,45");
}

TEST_P(IntervalosAmes, TheChoiceDialogsCandidatesAreRsToTheCent) {
    const auto c = Calcula(pasta, {TRANSF_INVERSO, TRANSF_LN}, true, GetParam());
    ASSERT_EQ(c.cab->nEquacoes, 3);
    // Estimate, maximum and minimum of each price code. Under 1/x the sale lies beyond
    // the reciprocal's zero: no price.
    const std::vector<std::pair<int, std::array<const char*, 3>>> esperados = {
        {TRANSF_X, {"637.917,69", "650.211,45", "625.623,93"}},
        {TRANSF_LN, {"1.498.941,34", "1.597.450,99", "1.406.506,46"}},
        {TRANSF_INVERSO, {"Indeterminado", "Indeterminado", "Indeterminado"}},
    };
    const double t = T(*c.cab);
    for (const auto& [codigo, valores] : esperados) {
        int e = 0;
        while (e < 3 && c.cab->nTransformacao[4][e] != codigo)
            ++e;
        ASSERT_LT(e, 3) << codigo;
        const auto linhas = ValoresAvaliandos(*c.cab, c.dados, c.avaliandos, e, t);
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(linhas[0][std::size_t(j + 1)], valores[std::size_t(j)]) << codigo;
    }
}

INSTANTIATE_TEST_SUITE_P(Motores, IntervalosAmes, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "rapido" : "referencia"; });

} // namespace
