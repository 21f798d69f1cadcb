// K-means of the shown points: fixed starts against R's kmeans(scale(X), centers,
// algorithm = "Lloyd") on mtcars (R's `mtcars`, wt and mpg), the random start, and the
// refusals.
#include "model/aleatorio.h"
#include "tests/comum/fonte_roteiro.h"
#include "tools/kmedias.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// wt and mpg of the 32 cars.
void LeMtcars(std::vector<double>& wt, std::vector<double>& mpg) {
    std::ifstream f(std::string(QLT_FIXTURES_DIR) + "/mtcars.csv");
    std::string linha;
    std::getline(f, linha);
    while (std::getline(f, linha)) {
        std::stringstream s(linha);
        std::vector<double> v;
        std::string campo;
        for (int j = 0; j < 11 && std::getline(s, campo, ','); ++j)
            v.push_back(std::stod(campo));
        mpg.push_back(v[0]);
        wt.push_back(v[5]);
    }
}


TEST(AgrupaKMedias, FixedStartsMatchRLloyd) {
    std::vector<double> wt, mpg;
    LeMtcars(wt, mpg);
    ASSERT_EQ(wt.size(), 32u);
    struct Caso {
        std::vector<int> inicio; // 0-based rows of the start centres
        std::vector<int> grupos;
        std::vector<std::array<double, 2>> centros;
    };
    const Caso casos[] = {
        {{0, 14, 19},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 1, 1, 2, 2,
          2, 3, 3, 3, 1, 1, 1, 2, 1, 3, 3, 3, 1, 1, 1, 1},
         {{{3.22785714285714, 18.9190476190476}}, {{4.7858, 13.04}}, {{1.873, 30.0666666666667}}}},
        {{2, 7, 15, 24},
         {2, 2, 2, 2, 4, 4, 4, 2, 2, 4, 4, 4, 4, 4, 3, 3,
          3, 1, 1, 1, 2, 4, 4, 4, 4, 1, 1, 1, 4, 2, 4, 2},
         {{{1.873, 30.0666666666667}},
          {{2.82055555555556, 21.7777777777778}},
          {{5.33966666666667, 11.8333333333333}},
          {{3.59357142857143, 16.5}}}},
    };
    for (const auto& c : casos) {
        AgrupamentoKMedias r;
        ASSERT_EQ(AgrupaKMedias(wt, mpg, static_cast<int>(c.inicio.size()), c.inicio, r),
                  ResultadoKMedias::Ok);
        EXPECT_EQ(r.grupo, c.grupos);
        ASSERT_EQ(r.centros.size(), c.centros.size());
        for (std::size_t k = 0; k < c.centros.size(); ++k) {
            EXPECT_NEAR(r.centros[k][0], c.centros[k][0], 1e-12) << k;
            EXPECT_NEAR(r.centros[k][1], c.centros[k][1], 1e-12) << k;
        }
    }
}

TEST(AgrupaKMedias, RefusalsAndLimits) {
    const std::vector<double> x{1, 2, 3, 10, 11, 12}, y{5, 5, 5, 5, 5, 5};
    AgrupamentoKMedias r;
    for (int k : {0, 1, 6, 7})
        EXPECT_EQ(AgrupaKMedias(x, y, k, {0, 1, 2, 3, 4, 5, 0}, r),
                  ResultadoKMedias::NumeroInvalido)
            << k;
    // Two start centres at the same point.
    const std::vector<double> xr{1, 1, 3, 10}, yr{2, 2, 4, 8};
    EXPECT_EQ(AgrupaKMedias(xr, yr, 2, {0, 1}, r), ResultadoKMedias::CentrosCoincidentes);
    // A constant coordinate counts with deviation 1: the points split along the other.
    ASSERT_EQ(AgrupaKMedias(x, y, 2, {0, 5}, r), ResultadoKMedias::Ok);
    EXPECT_EQ(r.grupo, (std::vector<int>{1, 1, 1, 2, 2, 2}));
    EXPECT_DOUBLE_EQ(r.centros[0][0], 2.0);
    EXPECT_DOUBLE_EQ(r.centros[1][0], 11.0);
    EXPECT_DOUBLE_EQ(r.centros[1][1], 5.0);
    // The pass limit ends the loop and says so.
    EXPECT_EQ(AgrupaKMedias(x, y, 2, {0, 1}, r, 1), ResultadoKMedias::SemConvergencia);
    EXPECT_EQ(r.nPassos, 1);
}

TEST(AgrupaKMedias, EqualDistancesGoToTheHigherCentre) {
    // Point 2 (x = 2) lies halfway between the start centres 1 and 3.
    const std::vector<double> x{1, 2, 3}, y{0, 0, 0};
    AgrupamentoKMedias r;
    ASSERT_EQ(AgrupaKMedias(x, y, 2, {0, 2}, r), ResultadoKMedias::Ok);
    EXPECT_EQ(r.grupo, (std::vector<int>{1, 2, 2}));
}

TEST(AgrupaKMedias, HelpersOfThePasses) {
    const double a[] = {0, 0, 3, 4}; // two points
    const double b[] = {0, 0, 6, 8, 3, 0};
    double out[6];
    CalculaMatrizDistancias(a, b, 3, 2, 2, out);
    const double esperado[] = {0, 10, 3, 5, 5, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_DOUBLE_EQ(out[i], esperado[i]) << i;
    EXPECT_EQ(SelecionaMembrosGrupo({2, 1, 2, 3}, 2), (std::vector<int>{1, 3}));
    EXPECT_TRUE(SelecionaMembrosGrupo({2, 1}, 3).empty());
    EXPECT_EQ(CalculaMediaGrupo({1, 2, 3}, {4, 5, 9}, {1, 3}), (std::array<double, 2>{2, 6.5}));
    EXPECT_EQ(CalculaMediaGrupo({1, 2, 3}, {4, 5, 9}, {}), (std::array<double, 2>{0, 0}));
}

TEST(SorteiaCentrosIniciais, TakesTheFirstPointsByKey) {
    // Keys 0.5, 0.0002, 0.9, 0.0001, 0.3 (draws r mod 10,000 + 1): order 3, 1, 4, 0, 2.
    FonteRoteiro fonte({4999, 1, 8999, 0, 2999});
    DefineFonteAleatoria(&fonte);
    EXPECT_EQ(SorteiaCentrosIniciais(5, 3), (std::vector<int>{3, 1, 4}));
    DefineFonteAleatoria(nullptr);
}

} // namespace
