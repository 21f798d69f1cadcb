// Principal components: eigenvalues and eigenvectors of the three dispersion matrices,
// checked against R's eigen() on a small table and on the mtcars data (R's `mtcars`).
#include "model/matriz.h"
#include "tools/componentes_principais.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

namespace {

// Reads the fixture's heading line and drops it, then turns each remaining line into one row of up
// to 11 comma-separated numbers parsed with std::stod, so a field that is not a number throws.
Matriz Mtcars() {
    std::ifstream f(std::string(QLT_FIXTURES_DIR) + "/mtcars.csv");
    std::string linha;
    std::getline(f, linha); // headings
    std::vector<std::vector<double>> linhas;
    while (std::getline(f, linha)) {
        std::stringstream s(linha);
        std::vector<double> v;
        std::string campo;
        // Stops at the eleventh field or at the end of the line, whichever comes first.
        for (int j = 0; j < 11 && std::getline(s, campo, ','); ++j)
            v.push_back(std::stod(campo));
        linhas.push_back(v);
    }
    // Matriz is indexed from 1 while the vectors are indexed from 0, hence i + 1 and j + 1 on the
    // left only.
    Matriz m(static_cast<int>(linhas.size()), 11);
    for (int i = 0; i < m.Nrows(); ++i)
        for (int j = 0; j < 11; ++j)
            m(i + 1, j + 1) = linhas[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)];
    return m;
}

// Copies whole columns, given by their 1-based numbers, in the order listed, so {1, 6, 4} puts the
// source's column 6 second.
Matriz Colunas(const Matriz& m, std::initializer_list<int> colunas) {
    Matriz r(m.Nrows(), static_cast<int>(colunas.size()));
    int j = 1;
    for (int c : colunas)
        r.Column(j++) = m.Column(c);
    return r;
}

// Eigenvalues in decreasing order with the matching eigenvector columns.
std::vector<std::pair<double, std::vector<double>>> Ordenados(const VetorColuna& valores,
                                                              const Matriz& vetores) {
    std::vector<std::pair<double, std::vector<double>>> r;
    for (int j = 1; j <= valores.Nrows(); ++j) {
        std::vector<double> v;
        for (int i = 1; i <= vetores.Nrows(); ++i)
            v.push_back(vetores(i, j));
        r.emplace_back(valores(j), v);
    }
    // Sorting pairs rather than values keeps each eigenvector with its eigenvalue, and the
    // decreasing order makes ord[i] line up with R's lists.
    std::sort(r.begin(), r.end(), [](auto& a, auto& b) { return a.first > b.first; });
    return r;
}

// Equal up to the sign, which the iteration is free to choose.
void EsperaVetor(const std::vector<double>& obtido, const std::vector<double>& esperado) {
    ASSERT_EQ(obtido.size(), esperado.size());
    // The sign is decided once, from the first entries: if they disagree, every obtained entry is
    // negated before being compared to 1e-9.
    const double sinal = obtido[0] * esperado[0] < 0 ? -1.0 : 1.0;
    for (std::size_t i = 0; i < obtido.size(); ++i)
        EXPECT_NEAR(sinal * obtido[i], esperado[i], 1e-9) << i;
}

TEST(ComponentesPrincipais, SmallTableMatchesR) {
    // The fill is row by row: the columns are 2 3 5 7 8, 4 5 4 8 9 and 1 2 4 3 6, which is what
    // reproduces R's correlations below.
    const double dados[] = {2, 4, 1, 3, 5, 2, 5, 4, 4, 7, 8, 3, 8, 9, 6};
    Matriz x(5, 3);
    x << dados;
    const Matriz copia = x;
    Matriz disp, vetores;
    VetorColuna valores;
    // Across these tests 'C' and 'c' give the correlation matrix, 'V' and 'v' the covariance, and
    // 'S' the uncentred sums of squares and products.
    ASSERT_TRUE(CalculaComponentesPrincipais(x, disp, vetores, valores, 'C'));
    EXPECT_EQ(x.Nrows(), copia.Nrows());
    EXPECT_EQ((x - copia).MaximumAbsoluteValue(), 0.0) << "the input is never changed";
    // R: cor(S) and eigen(cor(S)).
    EXPECT_EQ(disp(1, 1), 1.0);
    // Columns 1 and 2 have deviations -3 -2 0 2 3 and -2 -1 -2 2 3, so r = 21 / √(26 · 22) ≈
    // 0.878.
    EXPECT_NEAR(disp(1, 2), 0.878054110507445, 1e-13);
    // One entry below and one above the diagonal are checked, so both halves of the symmetric
    // matrix must be filled.
    EXPECT_NEAR(disp(3, 1), 0.866625352179072, 1e-13);
    EXPECT_NEAR(disp(2, 3), 0.665026647782209, 1e-13);
    const auto ord = Ordenados(valores, vetores);
    // They add up to 3.000, the trace of a 3×3 correlation matrix.
    const double esperados[] = {2.61022434562217, 0.335109551087905, 0.0546661032899246};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(ord[static_cast<std::size_t>(i)].first, esperados[i], 1e-12);
    EsperaVetor(ord[0].second, {-0.608179020823839, -0.562826677367530, -0.559771748012689});
    EsperaVetor(ord[1].second, {-0.0168490232968823, -0.6958681464493413, 0.7179718888446116});
    EsperaVetor(ord[2].second, {0.793621061366000, -0.446087047559761, -0.413729328130988});
}

TEST(ComponentesPrincipais, MtcarsCorrelationMatchesR) {
    const Matriz x = Mtcars();
    ASSERT_EQ(x.Nrows(), 32);
    Matriz disp, vetores;
    VetorColuna valores;
    // The lower-case mode must give the same correlation analysis as 'C'.
    ASSERT_TRUE(CalculaComponentesPrincipais(x, disp, vetores, valores, 'c'));
    // R: eigen(cor(as.matrix(mtcars))).
    const double esperados[] = {6.60840025279913,   2.6504678928241,   0.627197271382815,
                                0.269597436254161,  0.223451103542439, 0.211596120904555,
                                0.135261987662455,  0.122901432875749, 0.0770466548874723,
                                0.0520354408543057, 0.0220444060127966};
    const auto ord = Ordenados(valores, vetores);
    for (int i = 0; i < 11; ++i)
        EXPECT_NEAR(ord[static_cast<std::size_t>(i)].first, esperados[i], 1e-12) << i;
    // A correlation matrix of 11 variables has trace 11, and the eigenvalues must add up to it.
    EXPECT_NEAR(valores.Sum(), 11.0, 1e-12);
    EsperaVetor(ord[0].second,
                {0.362530503570249, -0.373916027207363, -0.368185195850188, -0.33005692455408,
                 0.294151382375774, -0.346103316387423, 0.200456346987391, 0.306511321114927,
                 0.234942890562829, 0.20691623728579, -0.214017656336106});
    EsperaVetor(ord[1].second,
                {-0.0161243985163207, -0.0437437127064631, 0.0493241262404402, -0.248784020407149,
                 -0.274694084983455, 0.143038250827458, 0.463374818728875, 0.231646992790123,
                 -0.429417653281149, -0.462348633955815, -0.413571057299848});
    // The smallest eigenvalue's vector is checked too, so the pairing holds at both ends of the
    // ordering.
    EsperaVetor(ord[10].second,
                {-0.124895627628097, -0.140695441132906, 0.660606481358921, -0.256492062027616,
                 -0.0395302459050026, -0.567448697074051, 0.181361779973962, 0.00841463439839494,
                 0.0298235372265986, -0.0535070845435349, 0.319594676142176});
    // The eigenvectors are orthonormal.
    const Matriz I = vetores.t() * vetores;
    // The product of the transposed eigenvectors with the eigenvectors must be the identity, so
    // every column has unit length and each pair of columns has a zero dot product.
    for (int i = 1; i <= 11; ++i)
        for (int j = 1; j <= 11; ++j)
            EXPECT_NEAR(I(i, j), i == j ? 1.0 : 0.0, 1e-12);
}

TEST(ComponentesPrincipais, CovarianceAndSumsOfSquaresMatchR) {
    const Matriz x = Colunas(Mtcars(), {1, 6, 4}); // mpg, wt, hp
    // 'S' gets 1e-7 because its largest value, about 8.4e5, is some 180 times the covariance one;
    // both tolerances come to about 1e-13 relative.
    struct Caso {
        char modo;
        double esperados[3];
        double tolerancia;
    };
    // R: eigen(cov(X)) and eigen(crossprod(X)).
    const Caso casos[] = {
        {'V', {4723.23524017819, 14.6820393500911, 0.231137745912134}, 1e-9},
        {'v', {4723.23524017819, 14.6820393500911, 0.231137745912134}, 1e-9},
        {'S', {843191.134724827, 5465.2560808052, 24.8202643677639}, 1e-7},
    };
    for (const auto& c : casos) {
        Matriz disp, vetores;
        VetorColuna valores;
        ASSERT_TRUE(CalculaComponentesPrincipais(x, disp, vetores, valores, c.modo));
        const auto ord = Ordenados(valores, vetores);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(ord[static_cast<std::size_t>(i)].first, c.esperados[i], c.tolerancia)
                << c.modo << " " << i;
    }
}

TEST(ComponentesPrincipais, EdgeCasesOfTheSpec) {
    Matriz disp, vetores;
    VetorColuna valores;
    // Two columns correlated by r: eigenvalues 1 ± r, components of magnitude 1/√2.
    Matriz x(4, 2);
    const double dados[] = {1, 2, 2, 1, 3, 5, 4, 3};
    x << dados;
    ASSERT_TRUE(CalculaComponentesPrincipais(x, disp, vetores, valores, 'C'));
    // The columns 1 2 3 4 and 2 1 5 3 give r = 3.5 / √(5 · 8.75) ≈ 0.529, so the eigenvalues are
    // about 1.529 and 0.471.
    const double r = disp(1, 2);
    EXPECT_NEAR(std::max(valores(1), valores(2)), 1 + r, 1e-14);
    EXPECT_NEAR(std::min(valores(1), valores(2)), 1 - r, 1e-14);
    // The eigenvectors of [[1, r], [r, 1]] are (1, ±1)/√2 whatever r is, so every entry has
    // magnitude about 0.7071.
    for (int i = 1; i <= 2; ++i)
        for (int j = 1; j <= 2; ++j)
            EXPECT_NEAR(std::fabs(vetores(i, j)), 1 / std::sqrt(2.0), 1e-14);

    // A constant column: zeros off the diagonal, 1 on it, and finite results.
    Matriz c(4, 3);
    // Row by row, the middle column is always 7, so its variance is zero and its correlations
    // would be 0/0.
    const double comConstante[] = {1, 7, 2, 2, 7, 1, 3, 7, 5, 4, 7, 3};
    c << comConstante;
    ASSERT_TRUE(CalculaComponentesPrincipais(c, disp, vetores, valores, 'C'));
    // The constant column must come out with 1 on its diagonal and 0 elsewhere, which keeps the
    // trace, and so the eigenvalue sum, at 3.
    EXPECT_EQ(disp(2, 2), 1.0);
    EXPECT_EQ(disp(1, 2), 0.0);
    EXPECT_EQ(disp(2, 3), 0.0);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(std::isfinite(valores(i)));
    EXPECT_NEAR(valores.Sum(), 3.0, 1e-12);

    // One column: one eigenvalue equal to the dispersion, eigenvector (1).
    Matriz um(3, 1);
    const double coluna[] = {1, 2, 4};
    um << coluna;
    ASSERT_TRUE(CalculaComponentesPrincipais(um, disp, vetores, valores, 'S'));
    // 'S' is not centred: 1² + 2² + 4² = 21, whereas the centred sum of squares would be about
    // 4.67.
    EXPECT_EQ(valores(1), 21.0);
    EXPECT_EQ(vetores(1, 1), 1.0);

    // Too few rows for the mode: false, zero outputs of the right size.
    Matriz linha(1, 2);
    // Assigning a scalar sets both elements to 3.
    linha = 3.0;
    // A single row is too few for 'V'; the outputs must still come back sized for the two columns,
    // with zero eigenvalues.
    EXPECT_FALSE(CalculaComponentesPrincipais(linha, disp, vetores, valores, 'V'));
    EXPECT_EQ(disp.Nrows(), 2);
    EXPECT_EQ(valores.Sum(), 0.0);
}

} // namespace
