// Projection statistics on a small real-looking sample: ln(price) ~ ln(area) + garage,
// eight observations. The estimates and both intervals equal R's
//   predict(lm(log(preco) ~ log(area) + garagem), nv, interval = ..., level = ...)
// with the same Student-t value (R's qt((1 + level) / 2, 5)); figures stored below.
#include "model/ambiente.h"
#include "model/notificador.h"
#include "model/numeros.h"
#include "model/preco.h"
#include "model/transformacoes.h"
#include "tests/comum/modelo_sintetico.h"
#include "tools/estatisticas_projecao.h"
#include "tools/publicacao_projecao.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kArea[] = {62, 75, 88, 95, 110, 124, 140, 168};
const double kGaragem[] = {0, 1, 1, 0, 1, 2, 1, 2};
const double kPreco[] = {215000, 262000, 318000, 301000, 372000, 455000, 468000, 590000};
// R: coef(fit) and summary(fit)$sigma.
constexpr double B0 = 8.6800595968661902;
constexpr double B_AREA = 0.86727986382778;
constexpr double B_GARAGEM = 0.08177350468150707;
constexpr double S = 0.021608142175348073;
// R: qt(0.90, 5) and qt(0.995, 5), the "80%" and "99%" columns.
constexpr double T80 = 1.4758840488244804;
constexpr double T99 = 4.0321429835552287;

class NotificadorRegistro : public Notificador {
public:
    std::vector<std::string> mensagens;
    void Mensagem(std::string_view texto, IconeMensagem, std::string_view) override {
        mensagens.emplace_back(texto);
    }
    RespostaPergunta Pergunta(std::string_view, BotoesPergunta, IconeMensagem) override {
        return RespostaPergunta::Nao;
    }
};

// The calculated model as the calculation library leaves it: area, garage and price
// (dependent), one equation with ln, x and ln.
ModeloSintetico ModeloPrecos() {
    ModeloSintetico mod(3, 8);
    auto& c = *mod.cab;
    for (int v = 0; v < 3; ++v)
        c.bHabilitada[v] = 1;
    c.nCalculado = 1;
    c.nEquacoes = 1;
    c.nEquacaoEscolhida = 0;
    c.nTransformacao[0][0] = TRANSF_LN;
    c.nTransformacao[1][0] = TRANSF_X;
    c.nTransformacao[2][0] = TRANSF_LN;
    c.dCoeficiente[0][0] = B_AREA;
    c.dCoeficiente[1][0] = B_GARAGEM;
    c.dCoeficiente[2][0] = B0;
    c.dDesvioPadrao[0] = S;
    for (int r = 0; r < 8; ++r) {
        mod.dados[r]->dValores[0] = kArea[r];
        mod.dados[r]->dValores[1] = kGaragem[r];
        mod.dados[r]->dValores[2] = kPreco[r];
    }
    return mod;
}

// R's predict() rows: fit, lower and upper, in log units.
struct LinhaR {
    double fit, lwr, upr;
};
struct CasoR {
    double area, t;
    LinhaR confianca, predicao;
};
const CasoR kCasosR[] = {
    {100,
     T80,
     {12.755804473355202, 12.744434957607917, 12.767173989102487},
     {12.755804473355202, 12.721947288948186, 12.789661657762217}},
    {62,
     T80,
     {12.341213649008553, 12.312168836924126, 12.37025846109298},
     {12.341213649008553, 12.298078464336845, 12.384348833680262}},
    {168,
     T80,
     {13.205743883863006, 13.17740259571708, 13.234085172008932},
     {13.205743883863006, 13.163079242045534, 13.248408525680478}},
    {100,
     T99,
     {12.755804473355202, 12.72474274246696, 12.786866204243443},
     {12.755804473355202, 12.663306008683527, 12.848302938026876}},
    {62,
     T99,
     {12.341213649008553, 12.261862676045482, 12.420564621971625},
     {12.341213649008553, 12.223367513089595, 12.459059784927511}},
    {168,
     T99,
     {13.205743883863006, 13.128314951533577, 13.283172816192435},
     {13.205743883863006, 13.089183279872984, 13.322304487853028}},
};

void EsperaProximo(double obtido, double esperado, const std::string& onde) {
    EXPECT_NEAR(obtido, esperado, 1e-10 * std::fabs(esperado)) << onde;
}

// The five values of one central estimate (shifted by `desvio` in log units) from R's rows.
void EsperaGrupo(const ResultadosProjecao& r, int base, const CasoR& c, double desvio,
                 const std::string& onde) {
    const double hC = c.confianca.upr - c.confianca.fit;
    const double hP = c.predicao.upr - c.predicao.fit;
    const double y = c.confianca.fit + desvio;
    EsperaProximo(r(base), std::exp(y), onde + " estimate");
    EsperaProximo(r(base + 1), std::exp(y - hC), onde + " IC-");
    EsperaProximo(r(base + 2), std::exp(y + hC), onde + " IC+");
    EsperaProximo(r(base + 3), std::exp(y - hP), onde + " IP-");
    EsperaProximo(r(base + 4), std::exp(y + hP), onde + " IP+");
}

TEST(EstatisticasProjecao, SampleStatistics) {
    auto mod = ModeloPrecos();
    CEstatisticasProjecao est;
    ASSERT_TRUE(est.PreparaEstatisticas(*mod.cab, mod.dados));
    EXPECT_EQ(est.Variaveis(), 3);
    EXPECT_EQ(est.Dados(), 8);
    EXPECT_DOUBLE_EQ(est.Medias()[0], 107.75);
    EXPECT_DOUBLE_EQ(est.Minimos()[0], 62);
    EXPECT_DOUBLE_EQ(est.Maximos()[0], 168);
    EXPECT_DOUBLE_EQ(est.Medias()[1], 1.0);
    EXPECT_DOUBLE_EQ(est.Maximos()[1], 2.0);
    double somaLn = 0;
    for (double a : kArea)
        somaLn += std::log(a);
    EXPECT_NEAR(est.MediasTransformadas()[0], somaLn / 8, 1e-14);
    EXPECT_TRUE(est.DependenteLogaritmica());
}

TEST(EstatisticasProjecao, EstimatesAndIntervalsEqualRsPredict) {
    auto mod = ModeloPrecos();
    CEstatisticasProjecao est;
    ASSERT_TRUE(est.PreparaEstatisticas(*mod.cab, mod.dados));
    for (const auto& c : kCasosR) {
        const std::string onde = "area " + std::to_string(c.area) + " t " + std::to_string(c.t);
        const double x[] = {c.area, 1.0};
        const auto r = est.Projeta(x, c.t);
        ASSERT_TRUE(r) << onde;
        // Median = R's fit; mode s² below it; mean s²/2 above it (log units).
        EsperaGrupo(*r, 6, c, 0.0, onde + " median");
        EsperaGrupo(*r, 1, c, -S * S, onde + " mode");
        EsperaGrupo(*r, 11, c, S * S / 2, onde + " mean");
    }
}

TEST(EstatisticasProjecao, SweepEndPointsEqualRsPredict) {
    auto mod = ModeloPrecos();
    CEstatisticasProjecao est;
    ASSERT_TRUE(est.PreparaEstatisticas(*mod.cab, mod.dados));
    const double x[] = {100, 1.0};
    for (int adotada : {ESTIMATIVA_MODA, ESTIMATIVA_MEDIANA}) {
        PontosProjecao pontos{};
        ASSERT_EQ(est.ProjetaPontos(x, 0, T80, adotada, pontos), NUM_PONTOS_PROJECAO);
        const double desvio = adotada == ESTIMATIVA_MODA ? -S * S : 0.0;
        for (auto [j, c] : {std::pair{0, kCasosR[1]}, std::pair{10, kCasosR[2]}}) {
            const auto& p = pontos[static_cast<std::size_t>(j)];
            const double hC = c.confianca.upr - c.confianca.fit;
            const double hP = c.predicao.upr - c.predicao.fit;
            const double y = c.confianca.fit + desvio;
            EXPECT_EQ(p.dArea, c.area);
            EsperaProximo(p.dEstimativa, std::exp(y), "estimate");
            EsperaProximo(p.dMinimoIC, std::exp(y - hC), "IC-");
            EsperaProximo(p.dMaximoIC, std::exp(y + hC), "IC+");
            EsperaProximo(p.dMinimoIP, std::exp(y - hP), "IP-");
            EsperaProximo(p.dMaximoIP, std::exp(y + hP), "IP+");
        }
        // The swept areas: minimum + (maximum − minimum) × j × 0.1.
        EXPECT_DOUBLE_EQ(pontos[5].dArea, 62 + 106 * 0.5);
    }
}

TEST(EstatisticasProjecao, AtTheTransformedMeansOnlyTheSampleSizeRemains) {
    // ln(area) at its mean and garage at its mean 1: f = 1/n, so h_P² − h_C² = t² s².
    auto mod = ModeloPrecos();
    CEstatisticasProjecao est;
    ASSERT_TRUE(est.PreparaEstatisticas(*mod.cab, mod.dados));
    const double x[] = {std::exp(est.MediasTransformadas()[0]), 1.0};
    const auto r = est.Projeta(x, T80);
    ASSERT_TRUE(r);
    const double hC = std::log((*r)(8)) - std::log((*r)(6));
    const double hP = std::log((*r)(10)) - std::log((*r)(6));
    EXPECT_NEAR(hC * hC, T80 * T80 * S * S / 8, 1e-15);
    EXPECT_NEAR(hP * hP - hC * hC, T80 * T80 * S * S, 1e-15);
}

TEST(EstatisticasProjecao, BoundsStayOrderedUnderDecreasingTransformations) {
    struct Caso {
        int codigo;
        double expoente, b0;
    };
    // Dependent under 1/y, 1/y², 1/√y and a power with a negative exponent.
    const Caso casos[] = {{TRANSF_INVERSO, 0, 1e-5},      {TRANSF_INVERSO_QUADRADO, 0, 1e-11},
                          {TRANSF_INVERSO_RAIZ, 0, 2e-3}, {TRANSF_POTENCIA, -0.5, 2e-3},
                          {TRANSF_POTENCIA, 0.5, 600},    {TRANSF_RAIZ, 0, 600},
                          {TRANSF_QUADRADO, 0, 1.2e11}};
    for (const auto& c : casos) {
        auto mod = ModeloPrecos();
        mod.cab->nTransformacao[2][0] = c.codigo;
        mod.cab->dExpoente[2][0] = c.expoente;
        mod.cab->nTransformacao[0][0] = TRANSF_X;
        mod.cab->dCoeficiente[0][0] = 0.0;
        mod.cab->dCoeficiente[1][0] = 0.0;
        mod.cab->dCoeficiente[2][0] = c.b0;
        mod.cab->dDesvioPadrao[0] = c.b0 * 0.01;
        CEstatisticasProjecao est;
        ASSERT_TRUE(est.PreparaEstatisticas(*mod.cab, mod.dados));
        const double x[] = {100, 1};
        const auto r = est.Projeta(x, T99);
        ASSERT_TRUE(r) << c.codigo;
        const auto p = PontoAdotado(*r, ESTIMATIVA_MODA);
        EXPECT_LT(p.dMinimoIP, p.dMinimoIC) << c.codigo << " " << c.expoente;
        EXPECT_LT(p.dMinimoIC, p.dEstimativa) << c.codigo << " " << c.expoente;
        EXPECT_LT(p.dEstimativa, p.dMaximoIC) << c.codigo << " " << c.expoente;
        EXPECT_LT(p.dMaximoIC, p.dMaximoIP) << c.codigo << " " << c.expoente;
        EXPECT_NEAR(p.dEstimativa, InverteTransformacao(c.b0, c.codigo, c.expoente), 1e-6)
            << c.codigo;
    }
}

TEST(EstatisticasProjecao, RefusedCharacteristicsAndAZeroTable) {
    auto mod = ModeloPrecos();
    CEstatisticasProjecao est;
    ASSERT_TRUE(est.PreparaEstatisticas(*mod.cab, mod.dados));
    for (double area : {0.0, -5.0}) {
        const double x[] = {area, 1};
        ResultadosProjecao r;
        EXPECT_FALSE(est.CalculaEstimativas(x, r)) << area;
        EXPECT_FALSE(est.Projeta(x, T80)) << area;
    }
    // A sweep that reaches a value its transformation refuses stops there: areas
    // −53 .. 53 under 1/x meet 0 at point 5.
    auto modInv = ModeloPrecos();
    for (int r = 0; r < 8; ++r)
        modInv.dados[r]->dValores[0] = kArea[r] - 115;
    modInv.cab->nTransformacao[0][0] = TRANSF_INVERSO;
    CEstatisticasProjecao estInv;
    ASSERT_TRUE(estInv.PreparaEstatisticas(*modInv.cab, modInv.dados));
    PontosProjecao pontos{};
    pontos[7].dArea = 77;
    const double xInv[] = {10, 1};
    EXPECT_EQ(estInv.ProjetaPontos(xInv, 0, T80, ESTIMATIVA_MODA, pontos), 5);
    EXPECT_EQ(pontos[4].dArea, -53 + 106 * 0.4);
    EXPECT_EQ(pontos[7].dArea, 77) << "points after the refusal keep what they held";
    // Without a Student-t table (t = 0) the intervals collapse onto the estimate.
    auto modT = ModeloPrecos();
    ASSERT_TRUE(est.PreparaEstatisticas(*modT.cab, modT.dados));
    const double x[] = {100, 1};
    const auto r = est.Projeta(x, 0.0);
    ASSERT_TRUE(r);
    for (int i = 2; i <= 5; ++i)
        EXPECT_DOUBLE_EQ((*r)(i), (*r)(1));
}

// Which typed values each transformation of the area cannot take; the refused position is
// what the projection names in its message, and nothing refused yields a figure that is
// not a number.
TEST(EstatisticasProjecao, EachTransformationRefusesTheValuesItIsUndefinedAt) {
    struct Caso {
        int codigo;
        double expoente, area;
        bool recusado;
    };
    const Caso casos[] = {
        {TRANSF_INVERSO, 1, 0, true},           {TRANSF_INVERSO, 1, -2, false},
        {TRANSF_LN, 1, 0, true},                {TRANSF_LN, 1, -1, true},
        {TRANSF_LN, 1, 0.5, false},             {TRANSF_INVERSO_QUADRADO, 1, 0, true},
        {TRANSF_INVERSO_QUADRADO, 1, -3, false}, {TRANSF_RAIZ, 1, -1, true},
        {TRANSF_RAIZ, 1, 0, false},             {TRANSF_INVERSO_RAIZ, 1, 0, true},
        {TRANSF_INVERSO_RAIZ, 1, -4, true},     {TRANSF_INVERSO_RAIZ, 1, 4, false},
        {TRANSF_POTENCIA, 0.5, -4, true},       {TRANSF_POTENCIA, 0.5, 4, false},
        {TRANSF_POTENCIA, -1, 0, true},         {TRANSF_POTENCIA, 2, -4, false},
        {TRANSF_X, 1, -4, false},               {TRANSF_QUADRADO, 1, -4, false},
    };
    for (const Caso& c : casos) {
        auto mod = ModeloPrecos();
        mod.cab->nTransformacao[0][0] = c.codigo;
        mod.cab->dExpoente[0][0] = c.expoente;
        CEstatisticasProjecao est;
        ASSERT_TRUE(est.PreparaEstatisticas(*mod.cab, mod.dados));
        const double x[] = {c.area, 1};
        const auto r = est.Projeta(x, T80);
        EXPECT_EQ(est.PosicaoRecusada(x), c.recusado ? 0 : -1) << c.codigo << " " << c.area;
        EXPECT_EQ(r.has_value(), !c.recusado) << c.codigo << " " << c.area;
        if (r) {
            EXPECT_TRUE(std::isfinite((*r)(1))) << c.codigo << " " << c.area;
        }
    }
    // The garage (position 1) under ln refuses 0 while the area is fine.
    auto mod = ModeloPrecos();
    mod.cab->nTransformacao[1][0] = TRANSF_LN;
    for (int r = 0; r < 8; ++r)
        mod.dados[r]->dValores[1] += 1;
    CEstatisticasProjecao est;
    ASSERT_TRUE(est.PreparaEstatisticas(*mod.cab, mod.dados));
    const double x[] = {100, 0};
    EXPECT_EQ(est.PosicaoRecusada(x), 1);
}

TEST(EstatisticasProjecao, ExcludedObservationsAndDisabledVariablesTakeNoPart) {
    auto mod = ModeloPrecos();
    // The largest area excluded: seven observations remain.
    mod.Exclui(7);
    CEstatisticasProjecao est;
    ASSERT_TRUE(est.PreparaEstatisticas(*mod.cab, mod.dados));
    EXPECT_EQ(est.Dados(), 7);
    EXPECT_DOUBLE_EQ(est.Maximos()[0], 140);
    mod.cab->bHabilitada[1] = 0; // garage disabled: K = 2
    ASSERT_TRUE(est.PreparaEstatisticas(*mod.cab, mod.dados));
    EXPECT_EQ(est.Variaveis(), 2);
    // The intercept moved to compact row 1 with the dependent.
    EXPECT_EQ(est.CabecalhoCompacto().dCoeficiente[1][0], B0);
}

TEST(EstatisticasProjecao, SingularMatrixIsReportedNotThrown) {
    auto mod = ModeloPrecos();
    for (auto& d : mod.dados)
        d->dValores[1] = 0.0; // garage always 0: a column of zeros
    NotificadorRegistro aviso;
    CEstatisticasProjecao est;
    EXPECT_FALSE(est.PreparaEstatisticas(*mod.cab, mod.dados, &aviso));
    EXPECT_FALSE(est.Preparada());
    ASSERT_EQ(aviso.mensagens.size(), 1u);
    EXPECT_EQ(aviso.mensagens[0], MENSAGEM_MATRIZ_SINGULAR);
    const double x[] = {100, 0};
    EXPECT_FALSE(est.Projeta(x, T80));
    // No included observation: nothing changes.
    auto bom = ModeloPrecos();
    ASSERT_TRUE(est.PreparaEstatisticas(*bom.cab, bom.dados));
    for (int r = 0; r < 8; ++r)
        bom.Exclui(r);
    EXPECT_FALSE(est.PreparaEstatisticas(*bom.cab, bom.dados));
    EXPECT_TRUE(est.Preparada());
    EXPECT_EQ(est.Dados(), 8);
}

TEST(PublicacaoProjecao, OwnAndDerivedValuesAndTheArbitrationField) {
    ResultadosProjecao r;
    for (int i = 1; i <= 15; ++i)
        r(i) = 1000.0 + i;
    // Mean adopted (positions 11..15), own unit value, area 80: the total is own × 80.
    auto pub = CalculaPublicacao(r, ESTIMATIVA_MEDIA, true, 0, 80);
    EXPECT_EQ(pub.dProprio, (std::array<double, 5>{1011, 1012, 1013, 1014, 1015}));
    ASSERT_TRUE(pub.bDerivado);
    EXPECT_EQ(pub.dDerivado[PUB_MEDIO], 1011 * 80.0);
    EXPECT_EQ(pub.dDerivado[PUB_MAXIMO_IP], 1015 * 80.0);
    EXPECT_DOUBLE_EQ(pub.dRLMinimo, 0.85 * 1011);
    EXPECT_DOUBLE_EQ(pub.dRLMaximo, 1.15 * 1011);
    // Own total: divided by the area; no area variable or an area of 0: no derived values.
    pub = CalculaPublicacao(r, ESTIMATIVA_MODA, false, 0, 4);
    EXPECT_EQ(pub.dDerivado[PUB_MINIMO_IC], 1002 / 4.0);
    EXPECT_FALSE(CalculaPublicacao(r, ESTIMATIVA_MODA, false, -1, 4).bDerivado);
    EXPECT_FALSE(CalculaPublicacao(r, ESTIMATIVA_MODA, false, 0, 0).bDerivado);

    auto rna = CalculaValoresRNA(2000, true, 50);
    EXPECT_EQ(rna.dUnitario, 2000);
    EXPECT_EQ(rna.dTotal, 100000);
    EXPECT_DOUBLE_EQ(rna.dMinimo, 1700);
    EXPECT_DOUBLE_EQ(rna.dMaximo, 2300);
    rna = CalculaValoresRNA(2000, true, 0);
    EXPECT_FALSE(rna.bTotal);
    rna = CalculaValoresRNA(2000, false, 0);
    EXPECT_FALSE(rna.bUnitario);
    EXPECT_EQ(rna.dTotal, 2000);
}

TEST(PublicacaoProjecao, BoundCaptionsCarryTheirDistance) {
    // m 1000: IC 950 .. 1060, IP 840 .. 1150.
    auto r = AtualizaRotulosIntervalos(1000, 950, 840, 1060, 1150);
    EXPECT_EQ(r.szMinimoIC, "Mínimo IC (5,00%)");
    EXPECT_EQ(r.szMinimoIP, "Mínimo IP (16,00%)");
    EXPECT_EQ(r.szMaximoIC, "Máximo IC (6,00%)");
    EXPECT_EQ(r.szMaximoIP, "Máximo IP (15,00%)");
    EXPECT_TRUE(r.bMinimoIPVermelho);
    EXPECT_FALSE(r.bMaximoIPVermelho) << "exactly 15 % is not red";
    // 0,0345 is 15 % above 0,03 although the division gives 15.000000000000014.
    EXPECT_FALSE(AtualizaRotulosIntervalos(0.03, 0.03, 0.03, 0.03, 0.0345).bMaximoIPVermelho);
    EXPECT_TRUE(AtualizaRotulosIntervalos(0.03, 0.03, 0.03, 0.03, 0.0346).bMaximoIPVermelho);
    // An estimate of 0: plain captions, nothing red.
    r = AtualizaRotulosIntervalos(0, -5, -500, 5, 500);
    EXPECT_EQ(r.szMinimoIP, "Mínimo IP");
    EXPECT_EQ(r.szMaximoIC, "Máximo IC");
    EXPECT_FALSE(r.bMinimoIPVermelho || r.bMaximoIPVermelho);
}

// A bound that is no price. Under 1/y an interval of the transformed estimate that reaches
// 0 has no upper price: the back-transformation gives a negative number, which the
// projection keeps and shows as "Indeterminado"; likewise a lower bound below 0 under y,
// y², √y and an estimate of 0 or less. One row per transformation of the dependent of
// the sample above, fitted by R with lm(T(preco) ~ area + garagem), projected at a garage
// and an area where the confidence interval crosses 0 (far outside the sample). The
// expected prices are R's predict() bounds brought back by the inverse of T where the
// bound is positive (the mode under ln: s² below); kIndeterminado where it is not.
constexpr double kIndeterminado = -1;
struct CasoPreco {
    int codigo;
    double expoente, b0, bArea, bGaragem, s, t, area;
    std::array<double, 5> precos; // estimate, min IC, max IC, min IP, max IP
};
// clang-format off
const CasoPreco kCasosPreco[] = {
    // y, area 0.5, 99 %: transformed fit 46200.6, confidence -13972 .. 106373
    {1, 0, 15149.763791527104, 3043.5842730874724, 29529.030783297771, 8718.7649490695112,
     T99, 0.5, {46200.586711368611, kIndeterminado, 106373.1639545958, kIndeterminado, 115890.14587453118}},
    // 1/y, area 210, 80 %: transformed fit 6.69328e-07, confidence -7.62728e-08 .. 1.41493e-06
    {2, 0, 5.6320498382783369e-06, -2.2369051041541093e-08, -2.6522064606569085e-07,
     3.0892593445304761e-07, T80, 210,
     {1494034.7521558253, 706748.87208138336, kIndeterminado, 647968.09992899187, kIndeterminado}},
    // 1/y, area 300, 99 %: the estimate itself is below 0 (fit -1.34389e-06, confidence
    // -5.1091e-06 .. 2.42133e-06); the lower bounds are still prices.
    {2, 0, 5.6320498382783369e-06, -2.2369051041541093e-08, -2.6522064606569085e-07,
     3.0892593445304761e-07, T99, 300,
     {kIndeterminado, 412996.36454212567, kIndeterminado, 381384.70036735147, kIndeterminado}},
    // ln y, area 2000, 99 %: every bound is a price, however far out.
    {3, 0, 11.832050758757751, 0.0080003701373412839, 0.085655423608277645, 0.05063344472586772,
     T99, 2000,
     {1329577995669.3064, 3189085522.4448547, 554321178948117.06, 3178090804.7429695,
      556238872699856.81}},
    // y², area 46, 80 %: fit 6.34083e+08, confidence -3.07229e+10 .. 3.19911e+10
    {4, 0, -134046265978.3602, 2457599878.0859489, 21630754114.59922, 20687662376.522583, T80, 46,
     {25180.995377321069, kIndeterminado, 178860.54582083027, kIndeterminado, 210714.31656206289}},
    // √y, area -100, 99 %: fit 94.4256, confidence -11.0936 .. 199.945
    {5, 0, 314.32469417911966, 2.448471790676646, 24.948041864630664, 8.0195218738678005, T99, -100,
     {8916.1858102440128, kIndeterminado, 39977.896445644081, kIndeterminado, 41938.190905495358}},
    // 1/y², area 170, 80 %: fit 1.30385e-12, confidence -3.13687e-12 .. 5.74456e-12
    {6, 0, 2.565545179532398e-11, -1.3291516854439553e-13, -1.7560252751287498e-12,
     2.9089713870252959e-12, T80, 170,
     {875762.89245935355, 417226.11599297455, kIndeterminado, 365621.24935790262, kIndeterminado}},
    // 1/√y, area 320, 80 %: fit 0.000290239, confidence -3.49125e-05 .. 0.000615392
    {7, 0, 0.0024889110713187798, -6.6373030809762412e-06, -7.4734586611939071e-05,
     6.6097883904633474e-05, T80, 320,
     {11870990.821038881, 2640565.5488046296, kIndeterminado, 2521845.3504844033, kIndeterminado}},
    // y^-0.5, the same sample and point
    {0, -0.5, 0.0024889110713187793, -6.6373030809762395e-06, -7.4734586611939071e-05,
     6.6097883904633556e-05, T80, 320,
     {11870990.821038883, 2640565.5488046259, kIndeterminado, 2521845.3504844005, kIndeterminado}},
    // y^0.5, as √y
    {0, 0.5, 314.32469417911966, 2.448471790676646, 24.948041864630664, 8.0195218738678005, T99,
     -100,
     {8916.1858102440128, kIndeterminado, 39977.896445644081, kIndeterminado, 41938.190905495358}},
};
// clang-format on

TEST(PublicacaoProjecao, ABoundThatIsNoPriceIsIndeterminate) {
    DefineSeparadores({',', '.'});
    const char* const nomes[] = {"estimate", "min IC", "max IC", "min IP", "max IP"};
    for (const CasoPreco& c : kCasosPreco) {
        auto mod = ModeloPrecos();
        auto& cab = *mod.cab;
        cab.nTransformacao[0][0] = TRANSF_X;
        cab.nTransformacao[2][0] = c.codigo;
        cab.dExpoente[2][0] = c.expoente;
        cab.dCoeficiente[0][0] = c.bArea;
        cab.dCoeficiente[1][0] = c.bGaragem;
        cab.dCoeficiente[2][0] = c.b0;
        cab.dDesvioPadrao[0] = c.s;
        CEstatisticasProjecao est;
        ASSERT_TRUE(est.PreparaEstatisticas(cab, mod.dados));
        const double x[] = {c.area, 1};
        const auto r = est.Projeta(x, c.t);
        const std::string caso = std::to_string(c.codigo) + " ^" + std::to_string(c.expoente);
        ASSERT_TRUE(r) << caso;
        // A unit value over an area of 80: the totals follow their unit values.
        const auto pub = CalculaPublicacao(*r, ESTIMATIVA_MODA, true, 0, 80);
        std::array<std::string, 5> textos;
        for (std::size_t i = 0; i < 5; ++i) {
            const std::string onde = caso + " " + nomes[i];
            textos[i] = FormataPreco(pub.dProprio[i], 2);
            const std::string total = FormataPreco(pub.dDerivado[i], 2);
            if (c.precos[i] == kIndeterminado) {
                EXPECT_EQ(textos[i], "Indeterminado") << onde << " " << pub.dProprio[i];
                EXPECT_EQ(total, "Indeterminado") << onde;
            } else {
                EXPECT_NEAR(pub.dProprio[i], c.precos[i], 1e-9 * c.precos[i]) << onde;
                EXPECT_EQ(textos[i], FormataNumero(pub.dProprio[i], 2)) << onde;
                EXPECT_EQ(total, FormataNumero(pub.dProprio[i] * 80, 2)) << onde;
            }
        }
        const bool bMedio = c.precos[PUB_MEDIO] != kIndeterminado;
        EXPECT_EQ(FormataPreco(pub.dRLMinimo, 2) == "Indeterminado", !bMedio) << caso;
        EXPECT_EQ(FormataPreco(pub.dRLMaximo, 2) == "Indeterminado", !bMedio) << caso;
        // The captions, from the texts shown: a distance only between two prices; a
        // prediction bound without end is red.
        const auto rot = AtualizaRotulosIntervalos(
            LeTextoPreco(textos[PUB_MEDIO]), LeTextoPreco(textos[PUB_MINIMO_IC]),
            LeTextoPreco(textos[PUB_MINIMO_IP]), LeTextoPreco(textos[PUB_MAXIMO_IC]),
            LeTextoPreco(textos[PUB_MAXIMO_IP]));
        const std::pair<const std::string*, ValorPublicado> rotulos[] = {
            {&rot.szMinimoIC, PUB_MINIMO_IC},
            {&rot.szMaximoIC, PUB_MAXIMO_IC},
            {&rot.szMinimoIP, PUB_MINIMO_IP},
            {&rot.szMaximoIP, PUB_MAXIMO_IP}};
        for (const auto& [rotulo, i] : rotulos) {
            const bool bDistancia = bMedio && c.precos[i] != kIndeterminado;
            EXPECT_EQ(rotulo->find('%') != std::string::npos, bDistancia)
                << caso << " " << nomes[i] << ": " << *rotulo;
        }
        if (bMedio) {
            EXPECT_TRUE(rot.bMinimoIPVermelho || c.precos[PUB_MINIMO_IP] != kIndeterminado);
            EXPECT_TRUE(rot.bMaximoIPVermelho || c.precos[PUB_MAXIMO_IP] != kIndeterminado);
        }
    }
}

} // namespace
