// Exactly collinear regressors against ill-conditioned independent ones. Over hundreds of
// observations the centred sums of a collinear set leave its last pivot as rounding noise,
// not 0: the car sample (R's modeldata::car_prices) with its doors beside the body dummies,
// or with every dummy of a group, and a building's age beside its year must stop with
// "Cálculo indeterminado !" in the search, the dialog's Dirigido and the directed
// recalculation, on both engines, leaving the file as it was. A year beside its square (and
// its cube) and NIST's Longley must calculate, the engines writing the same bytes. Columns
// whose means are large beside their spread keep their digits: the centred sums are formed
// from the deviations from the means (one-pass sums S - V V / n lost 6 digits of a year's
// square and 2 of its cube), so Longley lands within 1e-9 of the certified coefficients and
// the year models within 1e-9 and 2e-5 of R's.
#include "libs/calcular/calcula_modelo.h"
#include "libs/calcular/textos_calculo.h"
#include "model/sistema_linear.h"
#include "model/transformacoes.h"
#include "tests/libs/calcular/modelo_teste.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <ostream>
#include <tuple>
#include <vector>

namespace {

using Colunas = std::vector<std::vector<double>>;

// car_prices.csv: 0 Price, 1 Mileage, 2 Cylinder, 3 Doors, 4 Cruise, 5 Sound, 6 Leather,
// 7-12 the makes Buick ... Saturn, 13-17 the bodies convertible, coupe, hatchback, sedan,
// wagon. The given columns, in this order, then Price as the dependent.
Colunas Carros(std::initializer_list<int> indices) {
    const Colunas todas = LeColunasCsv(QLT_FIXTURES_DIR "/car_prices.csv");
    Colunas c;
    for (int i : indices)
        c.push_back(todas[std::size_t(i)]);
    c.push_back(todas[0]);
    return c;
}

// "Portas" as the appraiser enters it, beside the dummies "Conversível" and "Cupê" of a
// body group without its wagon, the makes without Saturn.
Colunas CarrosComPortas() {
    return Carros({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16});
}

// Every dummy of the makes and of the bodies: each group sums to 1, the intercept's column.
Colunas CarrosComGruposInteiros() {
    return Carros({1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17});
}

// 61 buildings built from "de" to "ate" (an odd count: the years do not balance, and the
// centred sums do not cancel exactly): area, year of construction, then either the age
// 2024 - year (exactly collinear with the year) or the year's square, and the price.
Colunas Predios(int de, int ate, bool quadrado) {
    Colunas c(4);
    for (int i = 0; i < 61; ++i) {
        const double ano = de + i % (ate - de + 1);
        const double area = 40 + 7 * (i % 13) + i % 5;
        c[0].push_back(area);
        c[1].push_back(ano);
        c[2].push_back(quadrado ? ano * ano : 2024 - ano);
        c[3].push_back(30000 + 2000 * area - 900 * (2024 - ano) + 35 * (ano - 2005) * (ano - 2005) +
                       150 * (i % 3));
    }
    return c;
}

// NIST StRD Longley: Employed on the six other columns.
Colunas Longley() {
    return LeColunasCsv(QLT_FIXTURES_DIR "/longley.csv");
}

// 2,000 sales whose years of construction R drew from 1870-1998, most of them around 1950
// (set.seed(1870); sample(1870:1998, 2000, TRUE, dnorm(1870:1998, 1950, 25))), the price
// a cubic in the year times a log-normal noise, rounded to 100: the year and its powers
// up to grau (exact doubles), then the price. A year's raw sum of squares is 7,200 times
// its centred one.
Colunas AnosConstrucao(int grau) {
    const Colunas csv = LeColunasCsv(QLT_FIXTURES_DIR "/anos_construcao.csv");
    Colunas c(std::size_t(grau) + 1);
    for (std::size_t i = 0; i < csv[0].size(); ++i) {
        double potencia = 1.0;
        for (int g = 0; g < grau; ++g)
            c[std::size_t(g)].push_back(potencia *= csv[0][i]);
        c[std::size_t(grau)].push_back(csv[1][i]);
    }
    return c;
}

// 25,357 sales, as many as a county's register: years 1870 plus two residues modulo 65 (a
// triangle around 1934, sd 27), the price a quadratic in the year plus a residue within
// +-30,000. Integers all, so R builds the same doubles:
// i <- 0:25356; ano <- 1870 + (i*7919) %% 65 + (i*104729) %% 65;
// preco <- 46018338 - 48608*ano + 13*ano^2 + (i*48271) %% 60001 - 30000.
Colunas AnosRegistro() {
    Colunas c(3);
    for (std::int64_t i = 0; i < 25357; ++i) {
        const double ano = double(1870 + (i * 7919) % 65 + (i * 104729) % 65);
        c[0].push_back(ano);
        c[1].push_back(ano * ano);
        c[2].push_back(46018338 - 48608 * ano + 13 * ano * ano +
                       double((i * 48271) % 60001 - 30000));
    }
    return c;
}

struct Caso {
    const char* nome;
    Colunas (*colunas)();
    bool indeterminado;
    // Codes the search may try beside x. Not ln for the year beside its square: ln(year²)
    // is 2 ln(year), collinear again.
    std::initializer_list<int> permitidos;
};

const Caso CASOS[] = {
    {"cars: doors beside the body dummies", CarrosComPortas, true, {TRANSF_LN}},
    {"cars: every dummy of both groups", CarrosComGruposInteiros, true, {TRANSF_LN}},
    {"age and year, 2019-2020", [] { return Predios(2019, 2020, false); }, true, {TRANSF_LN}},
    {"age and year, 1990-2020", [] { return Predios(1990, 2020, false); }, true, {TRANSF_LN}},
    {"year and its square, 1990-2020", [] { return Predios(1990, 2020, true); }, false, {}},
    {"year and its square, 1870-1998", [] { return AnosConstrucao(2); }, false, {}},
    {"year, its square and cube, 1870-1998", [] { return AnosConstrucao(3); }, false, {}},
    {"Longley", Longley, false, {TRANSF_LN, TRANSF_INVERSO}},
};

// What one calculation returned, showed and left in the file.
struct Resultado {
    bool ok;
    std::vector<std::string> mensagens;
    std::string bytes;
};

class Colinearidade : public ::testing::TestWithParam<Caso> {
protected:
    PastaTemporaria pasta;
    std::string base;

    void SetUp() override {
        GravaTabelaF(pasta.Caminho(), {1.5, 2.5, 3.3, 4.5, 5.4});
        ModeloColunas m(GetParam().colunas());
        const auto arquivo = pasta / "base.qlt";
        ASSERT_TRUE(m.Grava(arquivo));
        base = LeBytes(arquivo);
    }

    // The interactive calculation with the given method and the case's codes, or the
    // directed recalculation of the stored codes (all x) when metodo is 0.
    Resultado Calcula(const std::string& nome, int metodo, const OpcoesMotor& motor) {
        const auto arquivo = pasta / (nome + ".qlt");
        {
            std::ofstream f(arquivo, std::ios::binary);
            f.write(base.data(), std::streamsize(base.size()));
        }
        InterfaceRoteirizada ui;
        ui.opcoes = [&](CabecalhoModelo& t) {
            DefineBusca(t, metodo, GetParam().permitidos);
            return true;
        };
        Resultado r;
        r.ok = metodo == 0 ? CalculaDirigido(arquivo, ui, pasta.Caminho())
                           : CalculaModelo(arquivo, ui, pasta.Caminho(), motor);
        r.mensagens = ui.mensagens;
        r.bytes = LeBytes(arquivo);
        return r;
    }
};

} // namespace

TEST_P(Colinearidade, StopsOnAnExactCollinearityOnlyAndTheEnginesAgree) {
    OpcoesMotor referencia, rapido, rapidoDois;
    referencia.bRapido = false;
    rapidoDois.nTrabalhadores = 2;
    struct Rodada {
        const char* nome;
        int metodo;
        const OpcoesMotor& motor;
    };
    const Rodada rodadas[] = {
        {"geral_referencia", METODO_GERAL, referencia},
        {"geral_rapido", METODO_GERAL, rapido},
        {"geral_rapido_dois", METODO_GERAL, rapidoDois},
        {"simplificado_referencia", METODO_SIMPLIFICADO, referencia},
        {"simplificado_rapido", METODO_SIMPLIFICADO, rapido},
        {"dirigido_no_dialogo", METODO_DIRIGIDO, referencia},
        {"dirigido_gravado", 0, referencia},
    };
    std::map<int, std::string> referenciaPorMetodo;
    for (const auto& rodada : rodadas) {
        SCOPED_TRACE(rodada.nome);
        const Resultado r = Calcula(rodada.nome, rodada.metodo, rodada.motor);
        if (GetParam().indeterminado) {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.mensagens, std::vector<std::string>{MSG_CALCULO_INDETERMINADO});
            EXPECT_TRUE(r.bytes == base); // no candidate written
            continue;
        }
        EXPECT_TRUE(r.ok);
        EXPECT_TRUE(r.mensagens.empty()) << r.mensagens[0];
        EXPECT_FALSE(r.bytes == base);
        auto [it, novo] = referenciaPorMetodo.emplace(rodada.metodo, r.bytes);
        if (!novo) {
            EXPECT_TRUE(r.bytes == it->second) << "the engines wrote different files";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Colinearidade, ::testing::ValuesIn(CASOS), [](const auto& info) {
    std::string nome;
    for (const char* c = info.param.nome; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) nome += *c;
    return nome;
});

// The sample's own doors are 4 - 2 x convertible - 2 x coupe.
TEST(CarrosComPortas, DoorsAreExactlyTheBodyDummiesCombination) {
    const Colunas c = Carros({3, 13, 14});
    ASSERT_EQ(c[0].size(), 804u);
    for (std::size_t i = 0; i < c[0].size(); ++i)
        ASSERT_EQ(c[0][i], 4 - 2 * c[1][i] - 2 * c[2][i]) << i;
}

// Models whose centred sums cancel digits when formed in one pass, against independent
// figures: NIST's certified Longley values, and R 4.2's lm on the years (R's coefficients
// agree with the exact rational least-squares solution within 3e-12 for the square and
// 1e-10 for the cube). One-pass sums missed them by 4e-9 (Longley), 1e-6 and 4e-2.
// Coefficients (the intercept last, as stored), t and R, x only, on both engines; R on the
// transformed scale equals R on the direct one (an untransformed price).
struct Referencia {
    const char* nome;
    Colunas (*colunas)();
    std::vector<double> coeficientes, t;
    double R;
    double tolerancia; // relative
};

const Referencia REFERENCIAS[] = {
    {"Longley",
     Longley,
     {15.0618722713733, -0.358191792925910E-01, -2.02022980381683, -1.03322686717359,
      -0.511041056535807E-01, 1829.15146461355, -3482258.63459582},
     // Certified standard deviations: t = b / sd.
     {15.0618722713733 / 84.9149257747669, -0.358191792925910E-01 / 0.334910077722432E-01,
      -2.02022980381683 / 0.488399681651699, -1.03322686717359 / 0.214274163161675,
      -0.511041056535807E-01 / 0.226073200069370, 1829.15146461355 / 455.478499142212},
     std::sqrt(0.995479004577296),
     1e-9},
    {"year and its square",
     [] { return AnosConstrucao(2); },
     {-67840.303209895457, 17.943368220862091, 64180051.810044743},
     {-14.160371735131999, 14.58148543627985},
     0.79809966448293068,
     1e-9},
    // Over this many sales one running sum per centred sum lost 1.5e-10; summed by blocks,
    // and so within a tighter bound.
    {"year and its square over a county",
     AnosRegistro,
     {-48515.541271438517, 12.976204590947034, 45928543.626851},
     {-100.31213392190797, 103.70419625948132},
     0.93415318185529417,
     2e-11},
    {"year, its square and cube",
     [] { return AnosConstrucao(3); },
     {1179801.3669001162, -623.8506407026357, 0.11003426828170684, -744190490.14240611},
     {2.7532408375726587, -2.8302868002691679, 2.9117375151879674},
     0.79906106705579927,
     2e-5},
};

void PrintTo(const Referencia& r, std::ostream* os) {
    *os << r.nome;
}

class Precisao : public ::testing::TestWithParam<std::tuple<Referencia, bool>> {};

TEST_P(Precisao, BothEnginesKeepTheDigitsOfTheReference) {
    const auto& [ref, bRapido] = GetParam();
    PastaTemporaria pasta;
    GravaTabelaF(pasta.Caminho(), {1.5, 2.5, 3.3, 4.5, 5.4});
    ModeloColunas m(ref.colunas());
    const auto arquivo = pasta / "modelo.qlt";
    ASSERT_TRUE(m.Grava(arquivo));
    InterfaceRoteirizada ui;
    ui.opcoes = [](CabecalhoModelo& t) {
        DefineBusca(t, METODO_GERAL, {});
        return true;
    };
    OpcoesMotor motor;
    motor.bRapido = bRapido;
    ASSERT_TRUE(CalculaModelo(arquivo, ui, pasta.Caminho(), motor));
    auto cab = std::make_unique<CabecalhoModelo>();
    ASSERT_TRUE(LeCabecalhoModelo(arquivo, cab.get()));
    ASSERT_EQ(cab->nEquacoes, 1);
    const double tol = ref.tolerancia;
    for (std::size_t v = 0; v < ref.coeficientes.size(); ++v)
        EXPECT_NEAR(cab->dCoeficiente[v][0], ref.coeficientes[v],
                    tol * std::fabs(ref.coeficientes[v]))
            << "coefficient " << v;
    for (std::size_t v = 0; v < ref.t.size(); ++v)
        EXPECT_NEAR(cab->dT[v][0], ref.t[v], tol * std::fabs(ref.t[v])) << "t " << v;
    EXPECT_NEAR(cab->dCorrelacao[0], ref.R, tol * ref.R);
    EXPECT_NEAR(cab->dCorrelacaoBruta[0], ref.R, tol * ref.R);
}

INSTANTIATE_TEST_SUITE_P(Casos, Precisao,
                         ::testing::Combine(::testing::ValuesIn(REFERENCIAS), ::testing::Bool()),
                         [](const auto& info) {
                             std::string nome;
                             for (const char* c = std::get<0>(info.param).nome; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) nome += *c;
                             return nome + (std::get<1>(info.param) ? "_rapido" : "_referencia");
                         });
