// Residuals per variable against R (tests/results/oraculo.R, the "rv." figures): the
// model's equation solved for one variable, e.g. (dist - a)/b for speed in cars, and each
// variable regressed on all the others, e.g. lm(speed ~ dist, cars) and lm(wt ~ mpg + hp,
// mtcars); the dependent refits the model itself.
#include "oraculo_r.h"
#include "results/residuos_variavel.h"

#include <gtest/gtest.h>

namespace {

class ResiduosVariavel : public ::testing::Test {
protected:
    void SetUp() override { DefineSeparadores({',', '.'}); }
    ResultadoResiduosVariavel Calcula(const ModeloRegressao& m, int v, bool bModelo) {
        return CalculaResiduosVariavel(*m.Compacto(), m.Trabalho(pasta), v, bModelo);
    }
    PastaTemporaria pasta;
};

// cars with dist ~ speed^1.8: lm(dist ~ I(speed^1.8), cars)
ModeloRegressao ModeloCars18() {
    auto m = ModeloCars();
    m.cab->nTransformacao[0][0] = TRANSF_POTENCIA;
    m.cab->dExpoente[0][0] = 1.8;
    m.cab->dCoeficiente[1][0] = 5.70536739357725864;
    m.cab->dCoeficiente[0][0] = 0.25053302822133072;
    return m;
}

struct CasoR {
    const char* nome;
    bool bMtcars;
    int v;
    bool bModelo;
    double s;
    std::vector<int> posicoes;        // 0-based observation positions checked
    std::vector<double> ajustado, z;  // v's estimate (transformed) and residual / s there
    std::vector<double> coeficientes; // the fit's, intercept last (empty in the model's way)
};

TEST_F(ResiduosVariavel, BothWaysAgreeWithR) {
    const CasoR casos[] = {
        {"cars: (dist - a) / b for speed",
         false,
         0,
         true,
         3.9109837483541758,
         {0, 22, 48},
         {4.9789063370085644, 24.8140772914578491, 34.9859598322010683},
         {-0.25029670282330085, -2.76505298596769666, -2.80900165765817622},
         {}},
        {"cars: lm(speed ~ dist)",
         false,
         0,
         false,
         3.1557528432253581,
         {0, 22, 48},
         {8.6150407910758489, 21.5293116133326876, 28.1520145991054456},
         {-1.4624214950746954, -2.3859002866768568, -1.3156970160127783},
         {0.1655675746443189, 8.2839056417871682}},
        {"mtcars: hp solved from the model",
         true,
         1,
         true,
         81.623268332101603,
         {0, 30},
         {190.95973611618285, 263.85384933822399},
         {-0.99187079579784743, 0.87164055196004631},
         {}},
        {"mtcars: lm(wt ~ mpg + hp)",
         true,
         0,
         false,
         0.50239006729581426,
         {0, 30},
         {3.1042776061677460, 3.8586667002272304},
         {-0.96394741395752204, -0.57458679822437586},
         {-0.1455217740856918351, -0.0005277402242429151, 6.2182862866339840835}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto m = c.bMtcars ? ModeloMtcars() : ModeloCars();
        const auto r = Calcula(m, c.v, c.bModelo);
        ASSERT_TRUE(r.bCalculado);
        EXPECT_EQ(r.bResiduoModelo, c.bModelo);
        EXPECT_NEAR(r.desvioPadrao, c.s, 1e-9 * c.s);
        for (std::size_t j = 0; j < c.posicoes.size(); ++j) {
            const int i = c.posicoes[j];
            EXPECT_NEAR(r.ajustado[i], c.ajustado[j], 1e-9 * std::fabs(c.ajustado[j]));
            EXPECT_NEAR(r.residuoPadronizado[i], c.z[j], 1e-9);
            EXPECT_EQ(r.numeroDado[i], i + 1);
        }
        ASSERT_EQ(r.coeficientes.size(), c.coeficientes.size());
        for (std::size_t j = 0; j < c.coeficientes.size(); ++j)
            EXPECT_NEAR(r.coeficientes[j], c.coeficientes[j], 1e-9 * std::fabs(c.coeficientes[j]));
        // untransformed variables: the estimate is the value minus the residual
        for (std::size_t h = 0; h < r.valor.size(); ++h)
            EXPECT_NEAR(r.valor[h] - r.residuo[h], r.ajustado[r.posicao[h]], 1e-9);
    }
}

TEST_F(ResiduosVariavel, SolvingTheModelGivesItsResidualOverTheCoefficient) {
    // x - (y - a - ...)/b = -(y - ŷ)/b for every observation
    const auto m = ModeloMtcars();
    const auto r = Calcula(m, 1, true);
    const auto aj = AjusteMtcars();
    ASSERT_EQ(r.residuo.size(), 32u);
    for (int h = 0; h < 32; ++h)
        EXPECT_NEAR(r.residuo[h], -aj.residuos[h] / aj.coeficientes[2], 1e-8);
}

TEST_F(ResiduosVariavel, TheDependentIsRefitAsTheModelAndNeverSolved) {
    const auto m = ModeloCars();
    const auto r = Calcula(m, 1, true);
    EXPECT_FALSE(r.bResiduoModelo);
    const auto aj = AjusteCars();
    EXPECT_NEAR(r.coeficientes[0], aj.coeficientes[1], 1e-10);
    EXPECT_NEAR(r.coeficientes[1], aj.coeficientes[0], 1e-10);
    EXPECT_NEAR(r.desvioPadrao, aj.sigma, 1e-10);
    for (int h = 0; h < 50; ++h)
        EXPECT_NEAR(r.residuo[h], aj.residuos[h], 1e-9);
    EXPECT_EQ(PreencheGraficosResiduosVariavel(r)[0].titulo, "Resíduos da variável dist");
}

TEST_F(ResiduosVariavel, GridShowsTheVariableOnItsOwnScale) {
    struct Caso {
        const char* nome;
        ModeloRegressao (*modelo)();
        int v;
        bool bModelo;
        std::size_t linha;
        std::array<std::string, 6> esperado;
    };
    // Numbers are cut, not rounded, at 2 decimals. mtcars log model: exp of R's fitted
    // value 22.9636 for the first car; cars solved for speed^1.8: (dist - a)/b = -14.79 for the
    // first car has no real root ("Erro"), 17.14^(1/1.8) = 4.848 for the second and 316.5^(1/1.8)
    // = 24.496 for the last.
    const Caso casos[] = {
        {"cars speed solved, first",
         ModeloCars,
         0,
         true,
         0,
         {"1", "4,00", "4,97", "-0,97", "-24,47", "-0,25"}},
        {"cars speed solved, 23rd",
         ModeloCars,
         0,
         true,
         22,
         {"23", "14,00", "24,81", "-10,81", "-77,24", "-2,76"}},
        {"mtcars log mpg refit",
         ModeloMtcarsLog,
         2,
         false,
         0,
         {"1", "21,00", "22,96", "-1,96", "-9,35", "-0,80"}},
        {"mtcars log mpg refit, 31st",
         ModeloMtcarsLog,
         2,
         false,
         30,
         {"31", "15,00", "13,41", "1,58", "10,58", "1,00"}},
        {"cars speed^1.8 without a root",
         ModeloCars18,
         0,
         true,
         0,
         {"1", "4,00", "Erro", "Erro", "Erro", "0,44"}},
        {"cars speed^1.8, second",
         ModeloCars18,
         0,
         true,
         1,
         {"2", "4,00", "4,84", "-0,84", "-21,20", "-0,08"}},
        {"cars speed^1.8, last",
         ModeloCars18,
         0,
         true,
         49,
         {"50", "25,00", "24,49", "0,50", "2,01", "0,19"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const auto linhas = PreencheResiduosVariavel(Calcula(c.modelo(), c.v, c.bModelo));
        ASSERT_GT(linhas.size(), c.linha);
        EXPECT_EQ(linhas[c.linha], c.esperado);
    }
}

// A year of construction beside its square (2,000 years drawn from 1870-1998, the
// calculation tests' sample): the year regressed on its square and the price keeps its
// digits, its centred sums formed from the deviations from the means. R: lm(ano ~ I(ano^2)
// + preco), which agrees with the exact rational solution within 3e-12.
TEST_F(ResiduosVariavel, AYearBesideItsSquareKeepsItsDigits) {
    // lm(preco ~ ano + I(ano^2)); the stored residuals play no part in this fit.
    const AjusteR ajuste{{64180051.810044743, -67840.303209895457, 17.943368220862091},
                         35984.463012160064,
                         0.0,
                         std::vector<double>(2000, 0.0)};
    ModeloRegressao m("anos_construcao.csv", {"ano", "ano", "preco"}, {0, 0, 0}, ajuste);
    m.cab->nTransformacao[1][0] = TRANSF_QUADRADO;
    const auto r = Calcula(m, 0, false);
    ASSERT_EQ(r.coeficientes.size(), 3u);
    // The price takes the year's place: the price's, the square's, the intercept.
    const double esperados[3] = {-1.3450222157348011e-06, 0.00025754634190268947,
                                 970.72145846264561};
    for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(r.coeficientes[j], esperados[j], 1e-9 * std::fabs(esperados[j])) << j;
    EXPECT_NEAR(r.desvioPadrao, 0.16022706034960491, 1e-9 * 0.16022706034960491);
    // fitted(...)[c(1, 1000, 2000)]
    const std::size_t posicoes[3] = {0, 999, 1999};
    const double ajustados[3] = {1965.0271606855781, 1944.8196511356205, 1939.8690003061313};
    for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(r.ajustado[posicoes[j]], ajustados[j], 1e-9 * ajustados[j]);
}

TEST_F(ResiduosVariavel, ExcludedObservationsLeaveGapsAndStayOutOfTheFit) {
    auto m = ModeloCars();
    for (int i : {22, 34, 48})
        m.dados[i]->bDesabilitado = 1;
    m.cab->nDadosHabilitados = 47;
    const auto r = Calcula(m, 0, false);
    // lm(speed ~ dist, cars[-c(23, 35, 49), ])
    EXPECT_NEAR(r.coeficientes[0], 0.20127721185169867, 1e-12);
    EXPECT_NEAR(r.coeficientes[1], 7.20463829567195724, 1e-10);
    EXPECT_NEAR(r.desvioPadrao, 2.7959438165540917, 1e-10);
    EXPECT_NEAR(r.residuoPadronizado[49], 0.24564109366836781, 1e-10);
    EXPECT_EQ(r.numeroDado[22], 0);
    EXPECT_EQ(r.residuoPadronizado[22], 0.0);

    const auto linhas = PreencheResiduosVariavel(r);
    ASSERT_EQ(linhas.size(), 47u);
    EXPECT_EQ(linhas[22][0], "24");
    EXPECT_EQ(linhas[46][0], "50");
    const auto g = PreencheGraficosResiduosVariavel(r);
    for (const auto& grafico : g) {
        ASSERT_EQ(grafico.series.size(), 4u);
        ASSERT_EQ(grafico.series[3].pontos.size(), 47u);
        EXPECT_EQ(grafico.series[3].pontos[22].rotulo, "24");
    }
}

TEST_F(ResiduosVariavel, FitsThatCannotBeComputedShowErro) {
    {
        SCOPED_TRACE("no residual degree of freedom: n = k");
        auto m = ModeloCars();
        for (int i = 2; i < 50; ++i)
            m.dados[i]->bDesabilitado = 1;
        const auto linhas = PreencheResiduosVariavel(Calcula(m, 0, false));
        ASSERT_EQ(linhas.size(), 2u);
        EXPECT_EQ(linhas[0][1], "4,00");
        EXPECT_EQ(linhas[0][5], "Erro");
    }
    {
        SCOPED_TRACE("a constant regressor: singular system");
        auto m = ModeloCars();
        for (auto& d : m.dados)
            d->dValores[1] = 10.0;
        const auto r = Calcula(m, 0, false);
        for (const auto& l : PreencheResiduosVariavel(r)) {
            EXPECT_NE(l[1], "Erro");
            EXPECT_EQ(l[2], "Erro");
            EXPECT_EQ(l[5], "Erro");
        }
        const auto g = PreencheGraficosResiduosVariavel(r);
        EXPECT_FALSE(g[0].eixoX.definida); // no finite point to frame
        EXPECT_EQ(g[0].series.size(), 4u);
    }
    {
        SCOPED_TRACE("an exactly collinear pair of regressors: singular");
        // wt on a year of 2019 or 2020 and the age 2024 - year over 31 cars: the centred
        // sums leave the age's pivot at -7.2e-9, rounding noise, where it is 0.
        auto m = ModeloMtcars();
        m.dados[31]->bDesabilitado = 1;
        for (auto& d : m.dados) {
            d->dValores[1] = 2019 + (&d - &m.dados[0]) % 2;
            d->dValores[2] = 2024 - d->dValores[1];
        }
        const auto linhas = PreencheResiduosVariavel(Calcula(m, 0, false));
        ASSERT_EQ(linhas.size(), 31u);
        for (const auto& l : linhas) {
            EXPECT_EQ(l[2], "Erro");
            EXPECT_EQ(l[5], "Erro");
        }
    }
    {
        SCOPED_TRACE("the examined variable's coefficient is 0");
        auto m = ModeloCars();
        m.cab->dCoeficiente[0][0] = 0.0;
        const auto linhas = PreencheResiduosVariavel(Calcula(m, 0, true));
        EXPECT_EQ(linhas[0][2], "Erro");
        EXPECT_EQ(linhas[0][5], "Erro");
    }
}

TEST_F(ResiduosVariavel, ZeroValueDividesTheRelativeResidualByOne) {
    auto m = ModeloCars();
    m.dados[0]->dValores[0] = 0.0;
    const auto linhas = PreencheResiduosVariavel(Calcula(m, 0, true));
    // 0 - 4.9789 (the first car's speed solved from the model), over 1.0
    EXPECT_EQ(linhas[0][1], "0,00");
    EXPECT_EQ(linhas[0][3], "-4,97");
    EXPECT_EQ(linhas[0][4], "-497,89");
}

TEST_F(ResiduosVariavel, ChartsOfAFittedModel) {
    const auto m = ModeloMtcars();
    const auto r = Calcula(m, 1, true);
    const auto g = PreencheGraficosResiduosVariavel(r);
    EXPECT_EQ(g[0].titulo, "Resíduos do modelo para hp");
    EXPECT_EQ(g[1].titulo, "Residuos p/hp");
    double lo = 1e300, hi = -1e300, zMax = 2.0;
    int vermelhos = 0;
    for (int i = 0; i < 32; ++i) {
        lo = std::min(lo, r.ajustado[i]);
        hi = std::max(hi, r.ajustado[i]);
        zMax = std::max(zMax, std::fabs(r.residuoPadronizado[i]));
        vermelhos += std::fabs(r.residuoPadronizado[i]) >= 2.0;
    }
    EXPECT_DOUBLE_EQ(g[0].eixoX.minimo, lo - 0.02 * std::fabs(lo));
    EXPECT_DOUBLE_EQ(g[0].eixoX.maximo, hi * 1.02);
    EXPECT_DOUBLE_EQ(g[0].eixoY.maximo, zMax + 0.5);
    int pintados = 0;
    for (const auto& p : g[0].series[3].pontos)
        pintados += p.cor == CorPonto::Vermelho;
    EXPECT_EQ(pintados, vermelhos);
    // the reference lines span the bottom axis
    EXPECT_DOUBLE_EQ(g[0].series[2].pontos[1].x, g[0].eixoX.maximo);
    EXPECT_DOUBLE_EQ(g[0].series[2].pontos[1].y, 2.0);

    // The model's residuals over its s against hp, on hp's own range (52 to 335); the
    // largest, 2.2572 for the 20th car (R).
    EXPECT_DOUBLE_EQ(g[1].eixoX.minimo, 52.0);
    EXPECT_DOUBLE_EQ(g[1].eixoX.maximo, 335.0);
    EXPECT_NEAR(g[1].eixoY.maximo, 2.2571775531789968 + 0.5, 1e-9);
    EXPECT_NEAR(g[1].series[3].pontos[16].y, 2.1236554318005991, 1e-9);
    EXPECT_EQ(g[1].series[3].pontos[16].cor, CorPonto::Vermelho);
    EXPECT_EQ(g[1].series[3].pontos[16].rotulo, "17");
}

TEST_F(ResiduosVariavel, ChartColoursAndAxesAtTheirEdges) {
    // Hand-made residuals: exactly 2 and -2 are red, 1.99 keeps the style's colour; a
    // negative estimate stays inside the bottom axis; equal values get a padded axis.
    ResultadoResiduosVariavel r;
    r.bResiduoModelo = true;
    r.nomeVariavel = "area";
    r.posicao = {0, 1, 2};
    r.ajustado = {-5.0, 1.0, 3.0};
    r.residuoPadronizado = {2.0, -2.0, 1.99};
    r.valorVariavel = {7.0, 7.0, 7.0};
    r.residuoModelo = {0.1, 0.2, 0.3};
    const auto g = PreencheGraficosResiduosVariavel(r);
    const auto& p = g[0].series[3].pontos;
    EXPECT_EQ(p[0].cor, CorPonto::Vermelho);
    EXPECT_EQ(p[1].cor, CorPonto::Vermelho);
    EXPECT_EQ(p[2].cor, CorPonto::EstiloPonto);
    EXPECT_EQ(p[2].rotulo, "3");
    EXPECT_DOUBLE_EQ(g[0].eixoX.minimo, -5.1);
    EXPECT_DOUBLE_EQ(g[0].eixoX.maximo, 3.06);
    EXPECT_DOUBLE_EQ(g[0].eixoY.minimo, -2.5);
    EXPECT_DOUBLE_EQ(g[1].eixoY.maximo, 2.5); // never narrower than -2.5..2.5
    EXPECT_DOUBLE_EQ(g[1].eixoX.minimo, 6.0);
    EXPECT_DOUBLE_EQ(g[1].eixoX.maximo, 8.0);
}

TEST_F(ResiduosVariavel, SpinStepsThroughTheVariablesAndHidesTheBoxOnTheDependent) {
    auto s = SelecaoInicialResiduos(2);
    EXPECT_EQ(s.nVariavel, 0);
    EXPECT_TRUE(s.bResiduoModelo);
    struct Passo {
        int delta;
        int v;
        bool bModelo, bVisivel;
    };
    const Passo passos[] = {
        {1, 1, false, false}, {1, 1, false, false}, {0, 0, true, true}, {-1, 0, true, true}};
    for (const auto& p : passos) {
        s = MoveVariavelResiduos(s, p.delta, 2);
        EXPECT_EQ(s.nVariavel, p.v);
        EXPECT_EQ(s.bResiduoModelo, p.bModelo);
        EXPECT_EQ(s.bCaixaVisivel, p.bVisivel);
    }
    // the user's choice survives a spin that does not move
    s.bResiduoModelo = false;
    EXPECT_FALSE(MoveVariavelResiduos(s, -1, 2).bResiduoModelo);
    EXPECT_EQ(SelecaoInicialResiduos(5).nVariavel, 3);
}

TEST_F(ResiduosVariavel, ObservationPaneShowsTheDocumentsRecord) {
    const auto m = ModeloMtcars();
    const auto d = MostraDadoSelecionado(*m.cab, m.dados, 3);
    ASSERT_TRUE(d.bValido);
    EXPECT_EQ(d.numero, "   3");
    EXPECT_EQ(d.nomes, (std::vector<std::string>{"wt", "hp"}));
    EXPECT_EQ(d.valores, (std::vector<std::string>{"2,320", "93"}));
    EXPECT_EQ(d.endereco, "Rua 3");
    for (int fora : {0, -1, 33})
        EXPECT_FALSE(MostraDadoSelecionado(*m.cab, m.dados, fora).bValido);
}

} // namespace

namespace {

TEST_F(ResiduosVariavel, FromRecordsReadOneAtATimeEqualsTheWholeList) {
    // The window reads the file record by record; both ways, on a model with excluded
    // observations, give the same figures to the last bit and the same rows.
    auto mt = ModeloMtcars();
    mt.dados[4]->bDesabilitado = 1;
    mt.dados[17]->bDesabilitado = 1;
    mt.cab->nDadosHabilitados = 30;
    const auto lista = mt.Trabalho(pasta);
    const auto arquivo = pasta / "modelo.qlt"; // written by Trabalho()
    const int k = static_cast<int>(IndicesHabilitadas(*mt.Compacto()).size());
    for (int v = 0; v < k; ++v)
        for (const bool bModelo : {true, false}) {
            SCOPED_TRACE(testing::Message() << "v " << v << (bModelo ? " model" : " regressed"));
            const auto a = CalculaResiduosVariavel(*mt.Compacto(), lista, v, bModelo);
            const auto b = CalculaResiduosVariavel(
                *mt.Compacto(), mt.cab->nDados,
                [&](const auto& f) { EXPECT_EQ(PercorreRegistrosTrabalho(arquivo, *mt.cab, f), 1); },
                v, bModelo);
            ASSERT_TRUE(b.bCalculado);
            EXPECT_EQ(b.posicao, a.posicao);
            EXPECT_EQ(b.numero, a.numero);
            EXPECT_EQ(b.ajustado, a.ajustado);
            EXPECT_EQ(b.residuoPadronizado, a.residuoPadronizado);
            EXPECT_EQ(b.residuoModelo, a.residuoModelo);
            EXPECT_EQ(b.valorVariavel, a.valorVariavel);
            EXPECT_EQ(b.coeficientes, a.coeficientes);
            EXPECT_EQ(b.valor, a.valor);
            EXPECT_EQ(b.residuo, a.residuo);
            EXPECT_EQ(PreencheResiduosVariavel(b), PreencheResiduosVariavel(a));
            EXPECT_EQ(b.posicao.size(), 30u);
        }
}

} // namespace
