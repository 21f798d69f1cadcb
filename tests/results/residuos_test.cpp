// Residual tables on both scales, Cook's distance and the network residuals, against R:
// lm(log(mpg) ~ wt + hp, mtcars) for the two scales (exp of its fitted value 22.9636 for
// the first car), cooks.distance() and hatvalues() for cars and mtcars.
#include "oraculo_r.h"
#include "results/distancia_cook.h"
#include "results/formato.h"
#include "results/residuos.h"
#include "results/residuos_rna.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numeric>

namespace {

class Residuos : public ::testing::Test {
protected:
    void SetUp() override { DefineSeparadores({',', '.'}); }
    PastaTemporaria pasta;
};

TEST_F(Residuos, BothScalesOfALogModel) {
    const auto m = ModeloMtcarsLog();
    const auto r = CalculaResiduos(*m.cab, m.dados);
    ASSERT_EQ(r.nIncluidos, 32);
    EXPECT_NEAR(r.estimado[0], 22.963637882446843, 1e-9);
    EXPECT_NEAR(r.estimado[2], 25.035942099874571, 1e-9);
    EXPECT_NEAR(r.sqResidual, 143.20813028120133, 1e-8);
    EXPECT_NEAR(r.sqTotalTransf, r.sqResidualTransf + r.sqExplicadaTransf, 1e-12);

    const auto reg = PreencheResiduos(r, true);
    EXPECT_EQ(reg[0][0], " ");
    EXPECT_EQ(reg[0][1], "1");
    EXPECT_EQ(reg[0][2], "3,04"); // ln 21
    EXPECT_EQ(reg[0][3], "3,13");
    EXPECT_EQ(reg[0][4], "-0,08");
    EXPECT_EQ(reg[0][6], "-0,88"); // -1.9636 / 2.2222
    EXPECT_EQ(reg[0][7], "-0,80"); // -0.0894 / 0.1114
    const auto est = PreencheResiduos(r, false);
    EXPECT_EQ(est[0][2], "21,00");
    EXPECT_EQ(est[0][3], "22,96");
    EXPECT_EQ(est[0][4], "-1,96");
    EXPECT_EQ(est[0][5], "-9,35%"); // 100 x -1.9636 / 21
    EXPECT_EQ(est[0][7], reg[0][7]);

    // The initial and residual shares of each scale add up to 100 %.
    for (bool escala : {true, false}) {
        const double sqt = escala ? r.sqTotalTransf : r.sqTotal;
        const double sqe = escala ? r.sqResidualTransf : r.sqResidual;
        double inicial = 0, residual = 0;
        for (int i = 0; i < 32; ++i) {
            const double y = escala ? r.observadoTransf[i] : r.observado[i];
            const double media = escala ? r.mediaTransf : r.media;
            const double res = escala ? r.residuoTransf[i] : r.residuo[i];
            inicial += 100 * (y - media) * (y - media) / sqt;
            residual += 100 * res * res / sqe;
        }
        EXPECT_NEAR(inicial, 100, 1e-9);
        EXPECT_NEAR(residual, 100, 1e-9);
    }
}

TEST_F(Residuos, ChartMarksTwoStandardDeviationsInRedAndKeepsNegativeDataInView) {
    auto m = ModeloCars();
    const auto r = CalculaResiduos(*m.cab, m.dados);
    const auto g = PreencheGraficoResiduos(r, true);
    ASSERT_EQ(g.series.size(), 4u);
    EXPECT_EQ(g.titulo, "Resíduos Regressão");
    int vermelhos = 0;
    for (const auto& p : g.series[3].pontos)
        vermelhos += p.cor == CorPonto::Vermelho;
    EXPECT_EQ(vermelhos, 3); // 23, 35 and 49
    EXPECT_EQ(g.series[3].pontos[22].rotulo, "23");
    // the smallest estimate is negative (-1.85 at speed 4): it must stay inside the axis
    EXPECT_LT(g.eixoX.minimo, -1.8494598540145528);
    EXPECT_NEAR(g.eixoX.minimo, -1.8494598540145528 * 1.02, 1e-12);
    EXPECT_NEAR(g.eixoY.maximo, 2.8090016576581767 + 0.5, 1e-9);
    EXPECT_EQ(PreencheGraficoResiduos(r, false).titulo, "Residuos Estimativa");
}

TEST_F(Residuos, SmallResidualsKeepTheAxisAtTwoAndAHalf) {
    auto m = ModeloCars();
    m.cab->dDesvioPadrao[0] = 1000.0;
    const auto g = PreencheGraficoResiduos(CalculaResiduos(*m.cab, m.dados), true);
    EXPECT_DOUBLE_EQ(g.eixoY.minimo, -2.5);
    EXPECT_DOUBLE_EQ(g.eixoY.maximo, 2.5);
}

TEST_F(Residuos, ZeroStandardDeviationDividesAsOneAndZeroObservedIsErro) {
    auto m = ModeloCars();
    m.cab->dDesvioPadrao[0] = 0.0;
    m.dados[0]->dValores[1] = 0.0;
    const auto linhas = PreencheResiduos(CalculaResiduos(*m.cab, m.dados), true);
    EXPECT_EQ(linhas[1][7], linhas[1][4]);
    EXPECT_EQ(linhas[0][5], "Erro");
}

// Records the question and answers as scripted.
class NotificadorRoteiro : public Notificador {
public:
    RespostaPergunta resposta = RespostaPergunta::Sim;
    std::vector<std::string> ditos;
    void Mensagem(std::string_view t, IconeMensagem, std::string_view) override {
        ditos.emplace_back(t);
    }
    RespostaPergunta Pergunta(std::string_view t, BotoesPergunta, IconeMensagem) override {
        ditos.emplace_back(t);
        return resposta;
    }
};

TEST_F(Residuos, MarkedObservationsAreDisabledOnlyAfterYesAndWritten) {
    auto m = ModeloCars();
    const auto arquivo = pasta / "cars.qlt";
    ASSERT_TRUE(GravaModelo(arquivo, *m.cab, &m.dados, nullptr));
    NotificadorRoteiro nt;

    EXPECT_FALSE(DesativaDadosMarcados(arquivo, *m.cab, m.dados, nullptr, {}, nt));
    EXPECT_TRUE(nt.ditos.empty()); // nothing marked: nothing asked

    nt.resposta = RespostaPergunta::Nao;
    EXPECT_FALSE(DesativaDadosMarcados(arquivo, *m.cab, m.dados, nullptr, {23, 49}, nt));
    EXPECT_EQ(nt.ditos.back(), "Deseja desativar os dados selecionados?");
    EXPECT_EQ(m.cab->nCalculado, 3);
    EXPECT_EQ(m.dados[22]->bDesabilitado, 0);

    nt.resposta = RespostaPergunta::Sim;
    EXPECT_TRUE(DesativaDadosMarcados(arquivo, *m.cab, m.dados, nullptr, {23, 49, 49, 0, 51}, nt));
    CabecalhoModelo lido;
    ListaDados dados;
    ListaAvaliandos aval;
    ASSERT_TRUE(LeCabecalhoModelo(arquivo, &lido));
    ASSERT_TRUE(LeRegistrosModelo(arquivo, lido, dados, aval));
    EXPECT_EQ(lido.nCalculado, 0);
    EXPECT_EQ(lido.nDadosHabilitados, 48);
    EXPECT_EQ(dados[22]->bDesabilitado, 1);
    EXPECT_EQ(dados[48]->bDesabilitado, 1);
    EXPECT_EQ(dados[47]->bDesabilitado, 0);
}

TEST_F(Residuos, FailedWriteLeavesModelAndFileAsTheyWere) {
    auto m = ModeloCars();
    const auto arquivo = pasta / "falta" / "cars.qlt"; // the folder does not exist
    NotificadorRoteiro nt;
    EXPECT_FALSE(DesativaDadosMarcados(arquivo, *m.cab, m.dados, nullptr, {23}, nt));
    EXPECT_EQ(m.cab->nCalculado, 3);
    EXPECT_EQ(m.cab->nDadosHabilitados, 50);
    EXPECT_EQ(m.dados[22]->bDesabilitado, 0);
    EXPECT_EQ(nt.ditos.size(), 2u);
}

TEST_F(Residuos, CookDistanceOfEveryObservationEqualsR) {
    struct Caso {
        ModeloRegressao modelo;
        const std::vector<double>* cook;
    };
    Caso casos[] = {{ModeloCars(), &COOK_CARS}, {ModeloMtcars(), &COOK_MTCARS}};
    for (auto& c : casos) {
        const auto r = CalculaDistanciaCook(*c.modelo.Compacto(), c.modelo.Trabalho(pasta));
        ASSERT_TRUE(r.bCalculado);
        ASSERT_EQ(r.distancia.size(), c.cook->size());
        for (std::size_t k = 0; k < r.distancia.size(); ++k)
            EXPECT_NEAR(r.distancia[k], (*c.cook)[k], 1e-10 * (1 + (*c.cook)[k])) << k;
    }
    auto cars = ModeloCars();
    const auto r = CalculaDistanciaCook(*cars.Compacto(), cars.Trabalho(pasta));
    EXPECT_NEAR(r.alavanca[0], 0.114861313868613563, 1e-12);
    EXPECT_NEAR(r.alavanca[49], 0.087270072992700745, 1e-12);
}

TEST_F(Residuos, CookTableAndChartsOfCars) {
    auto cars = ModeloCars();
    const auto r = CalculaDistanciaCook(*cars.Compacto(), cars.Trabalho(pasta));
    const auto t = PreencheTabelaCook(r);
    ASSERT_EQ(t.size(), 50u);
    // untransformed dependent: its own 0 decimals in the first four value columns
    EXPECT_EQ(t[48], (std::array<std::string, 7>{"49", "120", "76", "43", "36,00", "2,80", "0,3403"}));
    const auto g = PreencheGraficosCook(r);
    EXPECT_EQ(g[0].titulo, "Resíduo Padronizado x Valor Estimado");
    EXPECT_EQ(g[1].titulo, "Distância de Cook");
    EXPECT_DOUBLE_EQ(g[1].eixoX.maximo, 51.0);
    EXPECT_DOUBLE_EQ(g[1].eixoY.minimo, 0.0);
    EXPECT_DOUBLE_EQ(g[1].eixoY.maximo, 1.1); // reaches the line at 1.0 even when all are small
    EXPECT_EQ(g[1].series[1].pontos[48].x, 49.0);
    int vermelhos = 0;
    for (const auto& p : g[0].series[3].pontos)
        vermelhos += p.cor == CorPonto::Vermelho;
    EXPECT_EQ(vermelhos, 3);

    cars.cab->nTransformacao[1][0] = TRANSF_LN; // any other code shows 8 decimals
    EXPECT_EQ(CalculaDistanciaCook(*cars.Compacto(), cars.Trabalho(pasta)).nCasasDecimais, 8);
}

TEST_F(Residuos, CookSkipsExcludedAndSurvivesASingularSystem) {
    auto cars = ModeloCars();
    cars.dados[0]->bDesabilitado = 1;
    cars.cab->nDadosHabilitados = 49;
    auto r = CalculaDistanciaCook(*cars.Compacto(), cars.Trabalho(pasta));
    EXPECT_EQ(r.distancia.size(), 49u);
    EXPECT_EQ(r.numero[0], 2);
    EXPECT_EQ(r.numeroDado[0], 0);
    EXPECT_EQ(r.residuoPadronizado[0], 0.0);

    for (auto& d : cars.dados)
        d->dValores[0] = 0.0; // a column of zeros: X'X is singular
    r = CalculaDistanciaCook(*cars.Compacto(), cars.Trabalho(pasta));
    EXPECT_FALSE(r.bCalculado);
    EXPECT_TRUE(PreencheTabelaCook(r).empty());
    EXPECT_TRUE(PreencheGraficosCook(r)[0].series[3].pontos.empty());
    for (double z : r.residuoPadronizado)
        EXPECT_EQ(z, 0.0);
}

// The first 300 sales of spData's house with a variable that is 1 on sale 50 only
// (tests/results/alavanca_um.R): that sale's leverage is 1 to rounding, its distance 0/0
// (R's cooks.distance gives NaN). It has no distance: "Indeterminado", off the Cook chart,
// while its other figures and its residual point stay and every other sale shows R's.
TEST_F(Residuos, ASaleOfLeverageOneHasNoCookDistance) {
    const auto r0 = LeColunasCsv("casas_unico.csv", {"alavanca", "cook"});
    const auto &alavancas = r0[0], &cook = r0[1];
    const auto m = ModeloCasasUnico();
    const auto r = CalculaDistanciaCook(*m.Compacto(), m.Trabalho(pasta));
    ASSERT_TRUE(r.bCalculado);
    ASSERT_EQ(r.distancia.size(), 300u);
    const auto tabela = PreencheTabelaCook(r);
    for (std::size_t k = 0; k < 300; ++k) {
        EXPECT_NEAR(r.alavanca[k], alavancas[k], 1e-9 * alavancas[k]) << k;
        if (std::isnan(cook[k])) {
            EXPECT_TRUE(std::isnan(r.distancia[k])) << k;
            EXPECT_EQ(tabela[k][6], "Indeterminado") << k;
        } else {
            EXPECT_NEAR(r.distancia[k], cook[k], 1e-9 * cook[k]) << k;
            EXPECT_EQ(tabela[k][6], FiguraNumero(cook[k], 4)) << k;
        }
    }
    ASSERT_TRUE(std::isnan(cook[49]));
    EXPECT_EQ(tabela[49][0], "50");
    EXPECT_EQ(tabela[49][1], "56.500");
    EXPECT_EQ(tabela[290][6], "0,1213"); // the largest distance, R's 0.12134680...
    double valores[7];
    FormataLinhaCook(r, 49, nullptr, valores);
    EXPECT_TRUE(std::isnan(valores[6])); // sorted and copied as no number

    const auto g = PreencheGraficosCook(r);
    EXPECT_EQ(g[0].series[3].pontos.size(), 300u);
    EXPECT_EQ(g[0].series[3].pontos[49].rotulo, "50");
    const auto& pontos = g[1].series[1].pontos;
    ASSERT_EQ(pontos.size(), 299u);
    EXPECT_EQ(pontos[48].x, 49.0);
    EXPECT_EQ(pontos[49].x, 51.0);
    EXPECT_DOUBLE_EQ(g[1].eixoY.maximo, 1.1); // the others are all below 1
}

TEST_F(Residuos, CookFromRecordsReadOneAtATimeEqualsTheWholeList) {
    // The window reads the file record by record instead of holding every work record; the
    // figures must be the same to the last bit, excluded records and order included.
    auto mt = ModeloMtcars();
    mt.dados[4]->bDesabilitado = 1;
    mt.dados[17]->bDesabilitado = 1;
    mt.cab->nDadosHabilitados = 30;
    const auto lista = CalculaDistanciaCook(*mt.Compacto(), mt.Trabalho(pasta));
    const auto arquivo = pasta / "modelo.qlt"; // written by Trabalho()
    int lidos = 0;
    const auto lidoAUm = CalculaDistanciaCook(*mt.Compacto(), mt.cab->nDados, [&](const auto& f) {
        EXPECT_EQ(PercorreRegistrosTrabalho(arquivo, *mt.cab, [&](int r, const RegistroTrabalho& t) {
                      ++lidos;
                      f(r, t);
                  }),
                  1);
    });
    EXPECT_EQ(lidos, 32);
    ASSERT_TRUE(lidoAUm.bCalculado);
    EXPECT_EQ(lidoAUm.nDados, lista.nDados);
    EXPECT_EQ(lidoAUm.numero, lista.numero);
    EXPECT_EQ(lidoAUm.numeroDado, lista.numeroDado);
    EXPECT_EQ(lidoAUm.observadoTransf, lista.observadoTransf);
    EXPECT_EQ(lidoAUm.residuoTransf, lista.residuoTransf);
    EXPECT_EQ(lidoAUm.residuoPadronizado, lista.residuoPadronizado);
    EXPECT_EQ(lidoAUm.alavanca, lista.alavanca);
    EXPECT_EQ(lidoAUm.distancia, lista.distancia);
    EXPECT_EQ(PreencheTabelaCook(lidoAUm), PreencheTabelaCook(lista));
    EXPECT_EQ(lista.numero.size(), 30u);
    EXPECT_EQ(lista.numeroDado[4], 0);
    EXPECT_EQ(PercorreRegistrosTrabalho(pasta / "nao_existe.qlt", *mt.cab, [](int, const auto&) {}), 0);
}

TEST_F(Residuos, NetworkResidualsFromAnEstimatorEqualToTheRegression) {
    auto cars = ModeloCars();
    const auto ajuste = AjusteCars();
    const auto rede = [&](const double* v) {
        return ajuste.coeficientes[0] + ajuste.coeficientes[1] * v[0];
    };
    const auto r = CalculaResiduosRNA(*cars.cab, cars.Trabalho(pasta), rede);
    EXPECT_NEAR(r.desvioPadrao, 15.379586748819907, 1e-9);
    ASSERT_EQ(r.linhas.size(), 50u);
    // 120 - 76.80 = 43.20 (shown values), / 15.3796
    EXPECT_EQ(r.linhas[48],
              (std::array<std::string, 6>{"49", "120,00", "76,79", "43,20", "36,00", "2,80"}));
    const auto g = PreencheGraficosRNA(r.linhas);
    EXPECT_EQ(g[0].titulo, "Resíduos x Valores Ajustados");
    EXPECT_EQ(g[1].titulo, "Resíduos x Valores Observados");
    EXPECT_DOUBLE_EQ(g[1].eixoX.maximo, 120.0);
    EXPECT_EQ(g[0].series[3].pontos[48].cor, CorPonto::Vermelho);
}

TEST_F(Residuos, NetworkResidualEdgeCases) {
    auto cars = ModeloCars();
    cars.dados[0]->dValores[1] = 0.0;
    cars.dados[1]->dValores[1] = 10.004;
    auto r = CalculaResiduosRNA(*cars.cab, cars.Trabalho(pasta),
                                [](const double* v) { return v[0] == 4 ? 10.001 : 0.0; });
    EXPECT_EQ(r.linhas[0][4], "0,00");  // observed 0: relative residual 0
    EXPECT_EQ(r.linhas[1][5], "0,00");  // 10,00 - 10,00 as shown
    r = CalculaResiduosRNA(*cars.cab, cars.Trabalho(pasta), nullptr);
    EXPECT_EQ(r.linhas[2][3], r.linhas[2][1]); // untrained: residual = observed

    for (int i = 2; i < 50; ++i)
        cars.dados[i]->bDesabilitado = 1; // n = p = 2
    r = CalculaResiduosRNA(*cars.cab, cars.Trabalho(pasta), nullptr);
    EXPECT_EQ(r.linhas[1][5], "Erro");
}

} // namespace

namespace {

struct Exemplo {
    std::filesystem::path arquivo = QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt";
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();
    ListaDados dados;
    ListaAvaliandos avaliandos;
    bool Le() {
        return LeCabecalhoModelo(arquivo, cab.get()) == 1 &&
               LeRegistrosModelo(arquivo, *cab, dados, avaliandos) == 1;
    }
};

} // namespace

// The example's chosen equation has 1/y as its dependent: on the regression scale every
// observed value, estimate and residual is of order 1e-4 or 1e-6, which two decimals show
// as "0,00" and "-0,00"; they are written "%.5G", and each cell keeps the figure it shows,
// by which its column sorts. R, on the equation's forms (42 observations):
//   m <- lm(I(1/y) ~ I(1/a) + log(q) + v + p + d + i)
//   1/y[1] 0.00028004301460704366, fitted(m)[1] 0.00028376192708683156,
//   residuals(m)[1] -3.7189124797879068e-06, 100 * residuals(m)[1] / (1/y[1])
//   -1.3279790195825039, sigma(m) 9.9739700348194943e-06, cooks.distance(m)[1]
//   0.0077949973252748718; 1/fitted(m)[1] 3524.0809444249317.
TEST_F(Residuos, OneOverYExampleShowsTheDigitsOfItsTinyFigures) {
    Exemplo ex;
    ASSERT_TRUE(ex.Le());
    const auto r = CalculaResiduos(*ex.cab, ex.dados);
    ASSERT_EQ(r.nIncluidos, 42);
    std::array<std::string, 11> c;
    std::array<double, 11> v{};
    FormataLinhaResiduos(r, true, 0, c.data(), v.data());
    EXPECT_EQ(c[2], "0,00028004");
    EXPECT_EQ(c[3], "0,00028376");
    EXPECT_EQ(c[4], "-3,7189E-06");
    EXPECT_EQ(c[5], "-1,32%");
    EXPECT_EQ(c[7], "-0,37"); // -3.7189e-6 / 9.9740e-6
    EXPECT_TRUE(std::isnan(v[0]));
    EXPECT_EQ(v[1], 1.0);
    EXPECT_NEAR(v[2], 0.00028004301460704366, 1e-15);
    EXPECT_NEAR(v[3], 0.00028376192708683156, 1e-15);
    EXPECT_NEAR(v[4], -3.7189124797879068e-06, 1e-15);
    EXPECT_NEAR(v[5], -1.3279790195825039, 1e-8);
    EXPECT_NEAR(v[7], -0.37286180596142232, 1e-8);
    // The estimate scale shows its own units as before.
    FormataLinhaResiduos(r, false, 0, c.data(), v.data());
    EXPECT_EQ(c[3], "3.524,08");
    EXPECT_NEAR(v[3], 3524.0809444249317, 1e-6);
    // No figure of either scale reads as zero.
    for (const bool escala : {true, false})
        for (const auto& l : PreencheResiduos(r, escala))
            for (int k = 2; k < 5; ++k)
                EXPECT_NE(l[k].find_first_of("123456789"), std::string::npos) << l[k];

    auto compacto = std::make_unique<CabecalhoModelo>();
    CompactaCabecalho(compacto.get(), *ex.cab);
    const auto cook = CalculaDistanciaCook(*compacto, ex.cab->nDados, [&](const auto& f) {
        PercorreRegistrosTrabalho(ex.arquivo, *ex.cab, f);
    });
    ASSERT_EQ(cook.distancia.size(), 42u);
    std::array<std::string, 7> k;
    std::array<double, 7> kv{};
    FormataLinhaCook(cook, 0, k.data(), kv.data());
    EXPECT_EQ(k[0], "1");
    EXPECT_EQ(k[1], "0,00028004");
    EXPECT_EQ(k[2], "0,00028376");
    EXPECT_EQ(k[3], "-0,00000371"); // the Cook table's eight decimals show it
    EXPECT_EQ(k[4], "-1,32");
    EXPECT_EQ(k[6], "0,0077");
    EXPECT_NEAR(kv[3], -3.7189124797879068e-06, 1e-15);
    EXPECT_NEAR(kv[6], 0.0077949973252748718, 1e-10);
}
