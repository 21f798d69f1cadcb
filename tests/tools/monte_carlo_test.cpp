// Monte Carlo generation: class tables of the sample's empirical distributions and the
// values scripted draws give through their inverse.
#include "model/aleatorio.h"
#include "tests/comum/fonte_roteiro.h"
#include "tools/monte_carlo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

// A model of K variables in model order whose enabled ones hold the given columns
// (packed, dependent last) in work records; excluded rows are marked.
struct AmostraTrabalho {
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();
    ListaTrabalho trabalho;

    AmostraTrabalho(std::vector<int> habilitada, std::vector<std::vector<double>> colunas,
                    std::vector<int> excluidos = {}) {
        std::memset(cab.get(), 0, sizeof *cab);
        cab->nVariaveis = static_cast<int>(habilitada.size());
        for (std::size_t v = 0; v < habilitada.size(); ++v)
            cab->bHabilitada[v] = habilitada[v];
        const std::size_t n = colunas[0].size();
        cab->nDados = static_cast<int>(n);
        cab->nDadosHabilitados = static_cast<int>(n - excluidos.size());
        for (std::size_t r = 0; r < n; ++r) {
            auto t = std::make_unique<RegistroTrabalho>();
            std::memset(t.get(), 0, sizeof *t);
            for (std::size_t j = 0; j < colunas.size(); ++j)
                t->dValores[j] = colunas[j][r];
            t->nNumero = static_cast<int>(r) + 1;
            trabalho.push_back(std::move(t));
        }
        for (int r : excluidos)
            trabalho[static_cast<std::size_t>(r)]->bExcluido = 1;
    }
};

const std::vector<double> kUmADez{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

TEST(MonteCarlo, ClassCount) {
    struct Caso {
        int guardado, n, classes;
    };
    const Caso casos[] = {{5, 50, 5}, {64, 50, 64}, {2, 50, 2},     {70, 50, 7},
                          {1, 50, 7}, {0, 3, 2},    {70, 5000, 70}, {0, 0, 2}};
    for (const auto& c : casos)
        EXPECT_EQ(NumeroClassesMonteCarlo(c.guardado, c.n), c.classes) << c.guardado << " " << c.n;
}

TEST(MonteCarlo, ClassTableCentresTheEndClassesOnTheExtremes) {
    AmostraTrabalho a({1, 1}, {kUmADez, kUmADez});
    a.cab->nClassesFrequencia[0] = 4;
    const auto dist = MontaDistribuicoes(*a.cab, a.trabalho);
    ASSERT_EQ(dist.size(), 2u);
    const auto& d = dist[0];
    EXPECT_EQ(d.nClasses, 4);
    EXPECT_EQ(d.dAmplitude, 3.0);
    EXPECT_EQ(d.dLimite, (std::vector<double>{-0.5, 2.5, 5.5, 8.5}));
    EXPECT_EQ(d.dContagem, (std::vector<double>{2, 3, 3, 2}));
    EXPECT_NEAR(d.dAcumulada[1], 0.5, 1e-15);
    EXPECT_NEAR(d.dAcumulada[3], 1.0, 1e-15);
    EXPECT_FALSE(d.bDoisValores);
    // The stored count 0 is out of 2..64: the whole part of √10 = 3 classes.
    EXPECT_EQ(dist[1].nClasses, 3);
}

TEST(MonteCarlo, InverseOfTheEmpiricalDistribution) {
    AmostraTrabalho a({1, 1}, {kUmADez, kUmADez});
    a.cab->nClassesFrequencia[0] = 4;
    const auto d = MontaDistribuicoes(*a.cab, a.trabalho)[0];
    struct Caso {
        double u, valor;
    };
    // u 0.35 falls in class 1 (cumulative 0.2 .. 0.5, values 2.5 .. 5.5): 2.5 + 0.15 × 3 / 0.3.
    // The end classes are cut at the sample's minimum and maximum.
    const Caso casos[] = {{0.35, 4.0}, {0.1, 1.75}, {0.0, 1.0}, {1.0, 10.0},
                          {0.5, 5.5},  {0.8, 8.5},  {0.9, 9.25}};
    for (const auto& c : casos)
        EXPECT_NEAR(SorteiaValor(d, c.u), c.valor, 1e-12) << c.u;
}

TEST(MonteCarlo, ScriptedDrawsFillTheRowsInModelOrder) {
    // Variables: v0 enabled 1..10 (4 classes), v1 disabled, v2 the dependent, 0/1 with
    // three ones in ten.
    AmostraTrabalho a({1, 0, 1}, {kUmADez, {0, 1, 0, 0, 1, 0, 0, 1, 0, 0}});
    a.cab->nClassesFrequencia[0] = 4;
    RoteiroAleatorio roteiro({35, 100, 10, 0, 201});
    const auto linhas = SimulaMonteCarlo(*a.cab, a.trabalho, 3);
    ASSERT_EQ(linhas.size(), 3u);
    EXPECT_NEAR(linhas[0][0], 4.0, 1e-12);
    EXPECT_EQ(linhas[0][1], 0.0);
    EXPECT_EQ(linhas[0][2], 1.0); // u = 1.00 > 0.7: the maximum
    EXPECT_NEAR(linhas[1][0], 1.75, 1e-12);
    EXPECT_EQ(linhas[1][2], 0.0); // u = 0: the minimum
    // 201 mod 101 = 100: u = 1.00, the maximum; the script starts again with 35: u = 0.35.
    EXPECT_NEAR(linhas[2][0], 10.0, 1e-12);
    EXPECT_EQ(linhas[2][2], 0.0);
}

TEST(MonteCarlo, SampleProperties) {
    // A 0/1 variable with 30 % ones, a constant one, a disabled one; the excluded
    // observations (values 1,000) touch nothing.
    std::vector<double> binaria, constante, continua;
    for (int r = 0; r < 20; ++r) {
        binaria.push_back(r % 10 < 3 ? 1 : 0);
        constante.push_back(7.5);
        continua.push_back(std::sqrt(r + 1.0));
    }
    for (int r = 0; r < 2; ++r) {
        binaria.push_back(1000);
        constante.push_back(1000);
        continua.push_back(1000);
    }
    AmostraTrabalho a({1, 0, 1, 1}, {binaria, constante, continua}, {20, 21});
    const auto dist = MontaDistribuicoes(*a.cab, a.trabalho);
    EXPECT_TRUE(dist[0].bDoisValores);
    EXPECT_EQ(dist[0].nClasses, 2);
    EXPECT_NEAR(dist[0].dAcumulada[0], 0.7, 1e-15);
    EXPECT_TRUE(dist[1].bDoisValores);
    EXPECT_EQ(dist[2].dMaximo, std::sqrt(20.0));
    EXPECT_NEAR(dist[2].dAcumulada.back(), 1.0, 1e-12);

    // Every draw 0 .. 100 once: about 30 % ones, the constant everywhere, values within
    // the sample's bounds.
    std::vector<uint32_t> draws;
    for (uint32_t r = 0; r <= 100; ++r)
        for (int k = 0; k < 3; ++k)
            draws.push_back(r);
    RoteiroAleatorio roteiro(draws);
    const auto linhas = SimulaMonteCarlo(*a.cab, a.trabalho, 101);
    int uns = 0;
    for (const auto& l : linhas) {
        ASSERT_EQ(l.size(), 4u);
        EXPECT_TRUE(l[0] == 0.0 || l[0] == 1.0);
        uns += l[0] == 1.0;
        EXPECT_EQ(l[1], 0.0) << "disabled";
        EXPECT_EQ(l[2], 7.5);
        EXPECT_GE(l[3], 1.0);
        EXPECT_LE(l[3], std::sqrt(20.0));
    }
    EXPECT_GE(uns, 29);
    EXPECT_LE(uns, 31);
}

TEST(MonteCarlo, ClassTablesFollowTheActualClassCount) {
    // 5,000 observations and no stored count: √5000 gives 70 classes, beyond 64.
    std::vector<double> x(5000);
    for (std::size_t r = 0; r < x.size(); ++r)
        x[r] = static_cast<double>((r * 7919) % 5000);
    AmostraTrabalho a({1}, {x});
    const auto dist = MontaDistribuicoes(*a.cab, a.trabalho);
    ASSERT_EQ(dist[0].nClasses, 70);
    ASSERT_EQ(dist[0].dAcumulada.size(), 70u);
    EXPECT_NEAR(dist[0].dAcumulada.back(), 1.0, 1e-9);
    double total = 0;
    for (double c : dist[0].dContagem)
        total += c;
    EXPECT_EQ(total, 5000);
    RoteiroAleatorio roteiro({99, 100, 0, 50});
    for (const auto& l : SimulaMonteCarlo(*a.cab, a.trabalho, 4)) {
        EXPECT_GE(l[0], 0.0);
        EXPECT_LE(l[0], 4999.0);
    }
}

TEST(MonteCarlo, NothingWithoutIncludedObservations) {
    AmostraTrabalho a({1, 1}, {{1, 2}, {3, 4}}, {0, 1});
    EXPECT_TRUE(SimulaMonteCarlo(*a.cab, a.trabalho, 5).empty());
    AmostraTrabalho b({1, 1}, {{1, 2}, {3, 4}});
    EXPECT_EQ(SimulaMonteCarlo(*b.cab, b.trabalho, 5000).size(),
              static_cast<std::size_t>(MAX_LINHAS_MONTE_CARLO));
}

} // namespace
