// The library's own table tests: Student-t confidence against R's pt(), and the F
// confidence level read from a fixture "sndc.dat".
#include "libs/calcular/tabelas_calculo.h"
#include "tests/libs/calcular/modelo_teste.h"

#include <gtest/gtest.h>

using calcular::CalculaConfiancaF;
using calcular::CalculaSignificanciaT;

TEST(SignificanciaT, MatchesRsStudentDistribution) {
    // 1 - 2 * pt(-|t|, nu) from R 4.2.
    struct Caso {
        double nu, t, esperado;
    };
    const Caso casos[] = {
        {3, 7.0, 0.99401374430229295},   {10, 1.5, 0.83549267355455981},
        {7, -2.3, 0.94500890479562849},  {250, 0.7, 0.51542182868858666},
        {29, 3.1, 0.99572181762644441},  {1, 1.0, 0.5},
        {400, 0.7, 0.51542182868858666}, // nu above 250 is taken as 250
    };
    // The t = -2.3 case shows that only |t| counts. The case nu = 1, t = 1 gives exactly 0.5
    // because pt(-1, 1) is 0.25.
    for (const auto& c : casos)
        EXPECT_NEAR(CalculaSignificanciaT(c.nu, c.t), c.esperado, 1e-13) << c.nu << " " << c.t;
}

TEST(SignificanciaT, CutsOffAt09999) {
    EXPECT_EQ(CalculaSignificanciaT(10, 7.0), 0.9999); // |t| > 6 and nu > 6: no computation
    // The same cap appears for nu 3 and nu 2 when t is very large.
    EXPECT_EQ(CalculaSignificanciaT(3, 200.0), 0.9999);
    EXPECT_EQ(CalculaSignificanciaT(2, 1e6), 0.9999);
}

TEST(ConfiancaF, BucketsOfTheDegreesOfFreedom) {
    const std::pair<int, int> linhas[] = {{1, 1},   {29, 29}, {30, 30},  {39, 30},  {40, 31},
                                          {59, 31}, {60, 32}, {119, 32}, {120, 33}, {121, 34}};
    // Rows 1 to 29 keep their own index. From 30 on, ranges share a row: 30..39 give 30, 40..59
    // give 31, 60..119 give 32, 120 gives 33 and 121 gives 34.
    for (auto [nu2, a] : linhas)
        EXPECT_EQ(calcular::LinhaTabelaF(nu2), a) << nu2;
    const std::pair<int, int> colunas[] = {{1, 1},   {10, 10},  {11, 10}, {12, 11}, {14, 11},
                                           {15, 12}, {20, 13},  {24, 14}, {30, 15}, {40, 16},
                                           {60, 17}, {120, 18}, {121, 19}};
    // Columns 1 to 10 keep their own index and 11 shares column 10. Then 12..14 give 11, 15 gives
    // 12, 20 gives 13, 24 gives 14, 30 gives 15, 40 gives 16, 60 gives 17, 120 gives 18 and 121
    // gives 19.
    for (auto [nu1, b] : colunas)
        EXPECT_EQ(calcular::ColunaTabelaF(nu1), b) << nu1;
}

namespace {
// k = 3 enabled variables, n = 20 included observations: nu1 = 2, nu2 = 17.
std::unique_ptr<CabecalhoModelo> CabecalhoF(double F1, double F2) {
    auto cab = std::make_unique<CabecalhoModelo>();
    // The header is zeroed first, so every field the helper does not set, including the other
    // dFisher entries, is 0.
    std::memset(cab.get(), 0, sizeof *cab);
    cab->nVariaveis = 3;
    cab->nDadosHabilitados = 20;
    for (int v = 0; v < 3; ++v)
        cab->bHabilitada[v] = 1;
    // dFisher holds one F per equation, and CalculaConfiancaF's second argument picks the entry to
    // use.
    cab->dFisher[0] = F1;
    cab->dFisher[1] = F2;
    return cab;
}
} // namespace

TEST(ConfiancaF, LevelReachedByEachEquationsOwnF) {
    PastaTemporaria pasta;
    // Every cell holds the thresholds 1 to 5, so the level depends only on F. Below 1 gives 0;
    // reaching 1, 2, 3, 4 or 5 gives 0.8, 0.9, 0.95, 0.98 or 0.99; and 4.999 stays at 0.98.
    GravaTabelaF(pasta.Caminho(), {1.0, 2.0, 3.0, 4.0, 5.0});
    struct Caso {
        double F, nivel;
    };
    const Caso casos[] = {{0.5, 0.0},
                          {1.0, double(0.8f)},
                          {2.5, double(0.9f)},
                          {3.0, double(0.95f)},
                          {4.999, double(0.98f)},
                          {5.0, double(0.99f)},
                          {600.0, double(0.99f)}};
    for (const auto& c : casos) {
        auto cab = CabecalhoF(0.0, c.F);
        EXPECT_EQ(CalculaConfiancaF(*cab, 1, pasta.Caminho()), c.nivel) << c.F;
    }
    // The levels come back as floats widened to double, so the expectations are written as
    // double(0.8f) and not as 0.8.
    EXPECT_EQ(double(0.8f), 0.800000011920929);
}

TEST(ConfiancaF, ReadsTheCellOfTheBuckets) {
    PastaTemporaria pasta;
    GravaTabelaF(pasta.Caminho(), {100, 100, 100, 100, 100});
    // Cell (nu2 = 17, nu1 = 2) gets its own values.
    std::fstream f(pasta / "sndc.dat", std::ios::in | std::ios::out | std::ios::binary);
    const double celula[5] = {1, 2, 3, 4, 5};
    // Only the cell for nu2 17 and nu1 2 gets the thresholds 1 to 5; every other cell keeps 100.
    f.seekp(8 + 760 * 16 + 40 * 1);
    f.write(reinterpret_cast<const char*>(celula), sizeof celula);
    f.close();
    auto cab = CabecalhoF(3.5, 0);
    // F 3.5 lies between 3 and 4 in that cell and gives 0.95. Any other cell would give 0 against
    // its 100s, so this result shows the right cell was read.
    EXPECT_EQ(CalculaConfiancaF(*cab, 0, pasta.Caminho()), double(0.95f));
}

TEST(ConfiancaF, MissingOrShortTableGivesMinusOne) {
    PastaTemporaria pasta;
    auto cab = CabecalhoF(3.5, 0);
    EXPECT_EQ(CalculaConfiancaF(*cab, 0, pasta.Caminho()), -1.0);
    // A file of 8 bytes is too short to hold the cell and also gives -1.
    std::ofstream(pasta / "sndc.dat", std::ios::binary).write("12345678", 8);
    EXPECT_EQ(CalculaConfiancaF(*cab, 0, pasta.Caminho()), -1.0);
}
