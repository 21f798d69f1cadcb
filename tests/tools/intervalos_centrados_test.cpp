// The projection's intervals, the choice dialog's values and the Cook's distance page on a
// model where a year of construction stands beside its square and cube: 2,000 sales of
// tests/fixtures/anos_construcao.csv, price = b0 + b1 ano + b2 ano² + b3 ano³, every
// variable untransformed. A year's mean is large beside its spread, so the uncentred X'X
// with its column of ones loses the digits that set an interval's width (its inverse put
// the 80 % interval at 1870 1.5 % too wide, the largest distance at 0,1284 for 0,1262);
// the centred cross products keep all but the last few of them (1e-7 from R at most here,
// the tolerance 1e-6).
// Against R (tests/tools/intervalos_centrados.R): predict(..., se.fit = TRUE) with the
// program's own Student-t value, hatvalues and cooks.distance; the leverages and distances
// of every row are in tests/fixtures/anos_construcao_cubica.csv. On sound models (mtcars
// and the example model) every figure stays within a relative 1e-12 of R's.
#include "model/arquivo_modelo.h"
#include "model/tabelas_estatisticas.h"
#include "model/transformacoes.h"
#include "results/distancia_cook.h"
#include "results/escolha_equacao.h"
#include "results/variaveis.h"
#include "tests/results/oraculo_r.h"
#include "tools/estatisticas_projecao.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

// R: coef, sigma and r.squared of lm(preco ~ ano + I(ano^2) + I(ano^3)).
AjusteR AjusteCubica() {
    const auto r = LeColunasCsv("anos_construcao_cubica.csv", {"residuo"});
    return {{-7.4419049014240611e+08, 1.1798013669001162e+06, -6.2385064070263570e+02,
             1.1003426828170684e-01},
            35917.275696973797,
            0.63849858888435251,
            r[0]};
}

// The year, its square and cube (exact doubles), then the price.
ModeloRegressao ModeloCubica() {
    ModeloRegressao m("anos_construcao.csv", {"ano", "ano", "ano", "preco"}, {0, 0, 0, 0},
                      AjusteCubica());
    for (auto& d : m.dados) {
        d->dValores[1] = d->dValores[0] * d->dValores[0];
        d->dValores[2] = d->dValores[1] * d->dValores[0];
    }
    std::snprintf(m.cab->szNomes[1], sizeof m.cab->szNomes[1], "ano2");
    std::snprintf(m.cab->szNomes[2], sizeof m.cab->szNomes[2], "ano3");
    return m;
}

// A property to appraise at each point; each point holds the independents' values.
ListaAvaliandos Avaliandos(CabecalhoModelo& cab, const std::vector<std::vector<double>>& pontos) {
    ListaAvaliandos l;
    for (const auto& p : pontos) {
        auto a = std::make_unique<RegistroAvaliando>();
        std::memset(a.get(), 0, sizeof *a);
        for (std::size_t v = 0; v < p.size(); ++v)
            a->dValores[v] = p[v];
        l.push_back(std::move(a));
    }
    cab.nAvaliandos = static_cast<int>(l.size());
    return l;
}

std::vector<double> Potencias(double ano) {
    return {ano, ano * ano, ano * ano * ano};
}

// R's predict() at one point: the fit and its standard error.
struct PrevisaoR {
    std::vector<double> x;
    double fit, se;
};

// The figure of a price as the dialog shows it ("16.334,81").
double LePreco(std::string s) {
    std::string t;
    for (char c : s)
        if (c != '.') t += c == ',' ? '.' : c;
    return std::stod(t);
}

// A figure shown with two decimals, cut: within 0.01 below the value, folga either side.
void EsperaCortado(const std::string& texto, double valor, double folga) {
    const double v = LePreco(texto);
    EXPECT_LE(v, valor + folga) << texto;
    EXPECT_GT(v, valor - 0.01 - folga) << texto;
}

// The projection's 80 % intervals (positions 6-10: the median and its bounds; the dependent
// untransformed, the three estimates coincide) and the choice dialog's row, against R's
// predict() with the program's t. tolerancia: relative, on the half-widths.
void ComparaIntervalos(const ModeloRegressao& m, const std::vector<PrevisaoR>& pontos,
                       double tolerancia) {
    const int n = m.cab->nDadosHabilitados, k = m.cab->nVariaveis;
    const double t = LeValorTStudent(NIVEL_CONFIANCA_PADRAO, n, k, QLT_BIN_DIR);
    ASSERT_GT(t, 1.28);
    const double s = m.cab->dDesvioPadrao[0];
    CEstatisticasProjecao est;
    ASSERT_TRUE(est.PreparaEstatisticas(*m.cab, m.dados));
    std::vector<std::vector<double>> xs;
    for (const auto& p : pontos) {
        const std::string onde = "x = " + std::to_string(p.x[0]);
        const auto r = est.Projeta(p.x, t);
        ASSERT_TRUE(r) << onde;
        const double hC = t * p.se, hP = t * std::sqrt(p.se * p.se + s * s);
        EXPECT_NEAR((*r)(6), p.fit, 1e-9 * std::fabs(p.fit)) << onde;
        EXPECT_NEAR((*r)(8) - (*r)(6), hC, tolerancia * hC) << onde << " IC+";
        EXPECT_NEAR((*r)(6) - (*r)(7), hC, tolerancia * hC) << onde << " IC-";
        EXPECT_NEAR((*r)(10) - (*r)(6), hP, tolerancia * hP) << onde << " IP+";
        EXPECT_NEAR((*r)(6) - (*r)(9), hP, tolerancia * hP) << onde << " IP-";
        xs.push_back(p.x);
    }

    // The dialog's two decimals, cut as FormataNumero cuts them.
    auto cab = std::make_unique<CabecalhoModelo>(*m.cab);
    const auto aval = Avaliandos(*cab, xs);
    const auto linhas = ValoresAvaliandos(*cab, m.dados, aval, 0, t);
    ASSERT_EQ(linhas.size(), pontos.size());
    for (std::size_t i = 0; i < pontos.size(); ++i) {
        const auto& p = pontos[i];
        const double hC = t * p.se;
        const double folga = 1e-9 * p.fit + tolerancia * hC;
        EsperaCortado(linhas[i][1], p.fit, 1e-9 * p.fit);
        EsperaCortado(linhas[i][2], p.fit + hC, folga);
        EsperaCortado(linhas[i][3], p.fit - hC, folga);
        const double amplitude = 200 * hC / p.fit;
        EsperaCortado(linhas[i][4], amplitude, 2 * tolerancia * amplitude);
    }
}

class IntervalosCentrados : public ::testing::Test {
protected:
    PastaTemporaria pasta;
};

TEST_F(IntervalosCentrados, YearSquareAndCubeIntervalsEqualRsPredict) {
    // R: predict(mc, data.frame(ano = c(1870, 1934, 1998, 2010)), se.fit = TRUE); 1870 is the
    // sample's edge, 2010 beyond it.
    const std::vector<PrevisaoR> pontos = {
        {Potencias(1870), 31177.738306641579, 13600.5206588703877},
        {Potencias(1934), 93093.384830474854, 1203.4421240965044},
        {Potencias(1998), 274351.593600034714, 4509.9673789820954},
        {Potencias(2010), 335672.866805911064, 8873.6256049300482},
    };
    ComparaIntervalos(ModeloCubica(), pontos, 1e-6);
}

TEST_F(IntervalosCentrados, YearSquareAndCubeLeveragesAndCookDistancesEqualR) {
    const auto m = ModeloCubica();
    const auto esperado = LeColunasCsv("anos_construcao_cubica.csv", {"alavanca", "cook"});
    const auto r = CalculaDistanciaCook(*m.Compacto(), m.Trabalho(pasta));
    ASSERT_TRUE(r.bCalculado);
    ASSERT_EQ(r.distancia.size(), esperado[0].size());
    double soma = 0;
    for (std::size_t k = 0; k < r.distancia.size(); ++k) {
        EXPECT_NEAR(r.alavanca[k], esperado[0][k], 1e-6 * esperado[0][k]) << k;
        EXPECT_NEAR(r.distancia[k], esperado[1][k], 1e-6 * esperado[1][k]) << k;
        soma += r.alavanca[k];
    }
    EXPECT_NEAR(soma, 4.0, 4.0 * 1e-6); // the trace of the hat matrix: the four coefficients
    // The largest distance, R's row 1446 (0.126279...), as the page shows it.
    std::string celulas[7];
    FormataLinhaCook(r, 1445, celulas);
    EXPECT_EQ(celulas[6], "0,1262");
}

TEST_F(IntervalosCentrados, SoundModelMovesNoFigureBeyondOnePartInATrillion) {
    // lm(mpg ~ wt + hp, mtcars): R's hatvalues, cooks.distance and predict().
    const std::vector<double> alavancas = {
        0.044276914820485971, 0.040486686555104415, 0.060200972417812637, 0.047474936631724647,
        0.036862879706245286, 0.067151042332208810, 0.117015415416866234, 0.115656150899367371,
        0.060016313514132884, 0.046910825197975015, 0.046910825197975015, 0.056195591092563647,
        0.041236104691598094, 0.042572918076935161, 0.185771117182852052, 0.208978382227239329,
        0.186487208885722733, 0.079909909221802147, 0.122958135808336894, 0.099503345845986593,
        0.053031263374983158, 0.035716544699065579, 0.033398134007199688, 0.102985383596205710,
        0.044533205823575846, 0.092251881536469585, 0.070781812917003487, 0.153641347806888068,
        0.204423855584674491, 0.067046509211255920, 0.394208157646880664, 0.041406228072863441};
    const auto m = ModeloMtcars();
    const auto r = CalculaDistanciaCook(*m.Compacto(), m.Trabalho(pasta));
    ASSERT_TRUE(r.bCalculado);
    ASSERT_EQ(r.distancia.size(), alavancas.size());
    for (std::size_t k = 0; k < alavancas.size(); ++k) {
        EXPECT_NEAR(r.alavanca[k], alavancas[k], 1e-12 * alavancas[k]) << k;
        EXPECT_NEAR(r.distancia[k], COOK_MTCARS[k], 1e-12 * COOK_MTCARS[k]) << k;
    }
    ComparaIntervalos(m,
                      {{{2.5, 110}, 24.0376690923977847, 0.57254622212094453},
                       {{5.424, 335}, 5.5499789306202683, 1.38676192576711221}},
                      1e-12);
}

TEST_F(IntervalosCentrados, ExampleModelMovesNoFigureBeyondOnePartInATrillion) {
    // examples/apartamentos.qlt, its chosen equation as R writes it:
    //   m <- lm(I(1/y) ~ I(1/a) + log(q) + v + p + d + i) on the 42 included observations;
    // hatvalues(m), and f = (se.fit / sigma(m))^2 of predict(m, ..., se.fit = TRUE) at its
    // two properties to appraise. The distances and bounds are formed from R's h and f
    // with the program's residuals, s and t.
    const double h[] = {
        0.231684640629067518, 0.271114650398369017, 0.170236962868369729, 0.120823968464455547,
        0.113790597859350584, 0.148141305084878938, 0.137418207712782070, 0.277014895311542220,
        0.214372219635652256, 0.152218061205214611, 0.184570910430997492, 0.291947554998144176,
        0.160207592465743703, 0.074916419104175597, 0.242751651102951937, 0.112211663384576180,
        0.212909707074537352, 0.209256202515957779, 0.124130370910928170, 0.087757954813685271,
        0.224736880581606235, 0.097135395758936913, 0.147927372633768872, 0.134424509111127077,
        0.174571970993646713, 0.157810929757568108, 0.288650183746666955, 0.142732303899017560,
        0.170390803245750316, 0.181459581186661112, 0.164398076880862082, 0.132417909597219746,
        0.193226294972418638, 0.130875426195375455, 0.132244586439195427, 0.147526038546481081,
        0.150093196847141008, 0.124633215370537315, 0.131761418455066920, 0.100444932616681651,
        0.117971352178167621, 0.217092085014723685};
    const double f[] = {0.35397829924486218, 0.17509977989432646};
    const std::filesystem::path arquivo = QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt";
    auto cab = std::make_unique<CabecalhoModelo>();
    ASSERT_EQ(LeCabecalhoModelo(arquivo, cab.get()), 1);
    ListaDados dados;
    ListaAvaliandos aval;
    ASSERT_EQ(LeRegistrosModelo(arquivo, *cab, dados, aval), 1);
    ASSERT_EQ(cab->nDadosHabilitados, 42);
    const int e = EquacaoEscolhida(*cab);
    const double s = cab->dDesvioPadrao[e];

    auto compacto = std::make_unique<CabecalhoModelo>();
    CompactaCabecalho(compacto.get(), *cab);
    ListaTrabalho trabalho;
    ASSERT_EQ(LeRegistrosTrabalho(arquivo, *cab, trabalho), 1);
    const auto r = CalculaDistanciaCook(*compacto, trabalho);
    ASSERT_TRUE(r.bCalculado);
    ASSERT_EQ(r.alavanca.size(), std::size(h));
    for (std::size_t k = 0; k < std::size(h); ++k) {
        EXPECT_NEAR(r.alavanca[k], h[k], 1e-12 * h[k]) << k;
        const double res = r.residuoTransf[k];
        const double d = res * res / (7 * s * s) * h[k] / ((1 - h[k]) * (1 - h[k]));
        EXPECT_NEAR(r.distancia[k], d, 1e-12 * d) << k;
    }

    // Under 1/y the upper bound of the regression scale is the lower price.
    CEstatisticasProjecao est;
    ASSERT_TRUE(est.PreparaEstatisticas(*cab, dados));
    const double t = LeValorTStudent(NIVEL_CONFIANCA_PADRAO, 42, 7, QLT_BIN_DIR);
    const auto idx = IndicesHabilitadas(*cab);
    for (int i = 0; i < 2; ++i) {
        std::vector<double> x;
        for (std::size_t j = 0; j + 1 < idx.size(); ++j)
            x.push_back(aval[std::size_t(i)]->dValores[idx[j]]);
        const auto p = est.Projeta(x, t);
        ASSERT_TRUE(p) << i;
        const double y = 1 / (*p)(6), hC = t * s * std::sqrt(f[i]),
                     hP = t * s * std::sqrt(1 + f[i]);
        const double esperados[] = {1 / (y + hC), 1 / (y - hC), 1 / (y + hP), 1 / (y - hP)};
        for (int j = 0; j < 4; ++j)
            EXPECT_NEAR((*p)(7 + j), esperados[j], 1e-12 * esperados[j]) << i << " " << j;
    }
}

} // namespace
