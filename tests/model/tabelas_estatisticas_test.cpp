// The table tests of a calculated model. Three kinds of check: the generated tables in the
// program folder against published tables and R (qt, qf; Durbin-Watson bounds from
// Savin-White and from Imhof's integral evaluated in R with integrate()); the look-ups
// against synthetic tables whose cells identify themselves, so a wrong row or column shows;
// and the failure values for missing or short files and for headers the tables cannot serve.
#include "model/ambiente.h"
#include "model/registros.h"
#include "model/tabelas_estatisticas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path PASTA_PROGRAMA = QLT_BIN_DIR;
constexpr double NAN_D = std::numeric_limits<double>::quiet_NaN();

double LeCelula(const char* nome, long long indice) {
    std::ifstream f(PASTA_PROGRAMA / nome, std::ios::binary);
    f.seekg(8 * indice);
    unsigned char b[8] = {};
    f.read(reinterpret_cast<char*>(b), 8);
    EXPECT_TRUE(f) << nome << " index " << indice;
    std::uint64_t u = 0;
    for (int k = 7; k >= 0; --k)
        u = (u << 8) | b[k];
    double v;
    std::memcpy(&v, &u, 8);
    return v;
}

void GravaTabela(const fs::path& arquivo, const std::vector<double>& valores) {
    std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
    for (double v : valores) {
        std::uint64_t u;
        std::memcpy(&u, &v, 8);
        for (int k = 0; k < 8; ++k)
            f.put(static_cast<char>(u >> (8 * k)));
    }
}

// A calculated model of K variables, the dependent K-1 and the first `independentes`
// independent variables enabled, n included observations, equation 3 chosen.
std::unique_ptr<CabecalhoModelo> Modelo(int K, int independentes, int n) {
    auto cab = std::make_unique<CabecalhoModelo>();
    std::memset(cab.get(), 0, sizeof(CabecalhoModelo));
    cab->nVariaveis = K;
    for (int v = 0; v < independentes; ++v)
        cab->bHabilitada[v] = 1;
    cab->bHabilitada[K - 1] = 1;
    cab->nDados = cab->nDadosHabilitados = n;
    cab->nEquacoes = 5;
    cab->nEquacaoEscolhida = 3;
    return cab;
}

void DefineDW(CabecalhoModelo& cab, double dw) {
    cab.dDurbinWatson[cab.nVariaveis - 1][cab.nEquacaoEscolhida] = dw;
}

// A folder of its own per test, removed afterwards.
class PastaTemporaria : public ::testing::Test {
protected:
    void SetUp() override {
        std::string modelo = (fs::temp_directory_path() / "tabelas_XXXXXX").string();
        ASSERT_NE(mkdtemp(modelo.data()), nullptr);
        pasta = modelo;
    }
    void TearDown() override { fs::remove_all(pasta); }
    fs::path pasta;
};

// ---------------------------------------------------------------- generated tables

TEST(TabelasGeradas, StudentTCellsMatchR) {
    struct Caso {
        int linha, coluna;
        double r; // R: qt(0.5 + confidence / 2, nu)
    } casos[] = {
        {10, 2, 2.2281388520}, // nu 10, 95 %  (published 2.228)
        {34, 0, 2.5758293035}, // nu infinite, 99 % (published 2.576)
        {5, 3, 2.0150483733},  // nu 5, 90 %
        {1, 8, 0.3249196962},  // nu 1, 20 %
        {33, 9, 0.1259275683}, // nu 120, 10 %
        {31, 4, 1.3030770526}, // nu 40, 80 %
        {1, 0, 63.6567411629}, // nu 1, 99 %
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(LeCelula("stdt.dat", 10 * c.linha + c.coluna + 1), c.r, 1e-9 * c.r)
            << "row " << c.linha << " column " << c.coluna;
    EXPECT_EQ(fs::file_size(PASTA_PROGRAMA / "stdt.dat"), 8u * 351);
}

TEST(TabelasGeradas, SnedecorFCellsMatchR) {
    struct Caso {
        int a, b, nivel;
        double r; // R: qf(level, nu1, nu2)
    } casos[] = {
        {20, 3, 2, 3.098391212},  // F0.95(3, 20), published 3.10
        {10, 5, 4, 5.636326188},  // F0.99(5, 10), published 5.64
        {1, 1, 0, 9.472135955},   // F0.80(1, 1)
        {10, 19, 1, 2.055421543}, // F0.90(inf, 10)
        {34, 11, 3, 2.004496391}, // F0.98(12, inf)
        {32, 18, 2, 1.467266516}, // F0.95(120, 60)
        {34, 1, 4, 6.634896601},  // F0.99(1, inf) = chi-square 0.99 with 1 df
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(LeCelula("sndc.dat", 1 + 95 * (c.a - 1) + 5 * (c.b - 1) + c.nivel), c.r,
                    1e-8 * c.r)
            << "row " << c.a << " column " << c.b << " level " << c.nivel;
    EXPECT_EQ(fs::file_size(PASTA_PROGRAMA / "sndc.dat"), 8u * 3231);
}

TEST(TabelasGeradas, DurbinWatsonBoundsMatchPublishedAndImhof) {
    struct Caso {
        int linha, p, nivel;
        double dL, dU, tolerancia;
    } casos[] = {
        // Savin-White (1977) 5 %: n = 15, 1 regressor; n = 100, 5 regressors.
        {0, 1, 1, 1.077, 1.361, 5e-4},
        {37, 5, 1, 1.571, 1.780, 5e-4},
        // Imhof's integral in R (integrate + uniroot on the same eigenvalues).
        {0, 1, 3, 0.81106, 1.07020, 1e-5},  // n = 15, 1 %
        {5, 3, 2, 0.89018, 1.55117, 1e-5},  // n = 20, 2.5 %
        {25, 4, 1, 1.28484, 1.72092, 1e-5}, // n = 40, 5 %
        {26, 1, 3, 1.28832, 1.37566, 1e-5}, // n = 45, 1 %
        {31, 3, 2, 1.45323, 1.62972, 1e-5}, // n = 70, 2.5 %
        {0, 5, 1, 0.56197, 2.21981, 1e-5},  // n = 15, 5 regressors, 5 %
    };
    for (const Caso& c : casos) {
        const long long i = 30LL * c.linha + 6 * (c.p - 1) + c.nivel;
        EXPECT_NEAR(LeCelula("durbwat.dat", i), c.dL, c.tolerancia) << "row " << c.linha;
        EXPECT_NEAR(LeCelula("durbwat.dat", i + 3), c.dU, c.tolerancia) << "row " << c.linha;
    }
}

TEST(TabelasGeradas, TCriticalValuesGiveTheirConfidenceBack) {
    // The closed form of the significance and the table's quantiles are computed apart.
    static constexpr double confianca[10] = {0.99, 0.98, 0.95, 0.90, 0.80,
                                             0.60, 0.50, 0.40, 0.20, 0.10};
    for (int nu : {1, 2, 3, 4, 7, 12, 30})
        for (int j = 0; j < 10; ++j) {
            const double t = LeValorTStudent(j, nu + 2, 2, PASTA_PROGRAMA);
            if (confianca[j] >= 0.9999 || (t > 6.0 && nu > 6)) continue;
            EXPECT_NEAR(CalculaSignificanciaT(nu, t), confianca[j], 1e-12) << nu << " " << j;
        }
}

// ---------------------------------------------------------------- CalculaSignificanciaT

TEST(SignificanciaT, CutOffsCapAndExactValues) {
    struct Caso {
        double nu, t, esperado, tolerancia;
    } casos[] = {
        {10, 7.0, 0.9999, 0.0},        // |t| > 6 and nu > 6: no computation
        {7, -6.5, 0.9999, 0.0},        // the sign of t does not matter
        {3, 7.0, 0.9940137443, 1e-10}, // R: 1 - 2 pt(-7, 3)
        {1, 1.0, 0.5, 1e-15},          // Cauchy
        {5, 6.5, 0.9987133469, 1e-10}, // nu not above 6: computed
        {15, 2.5, 0.9754941968, 1e-10},
        {2, 1.3, 0.6767529682, 1e-10},
        {4, 0.7, 0.4774998344, 1e-10},
        {400, 1.0, 0.6817225778, 1e-10}, // nu above 250 is taken as 250
        {250, 4.5, 0.9999, 0.0},         // capped at 0.9999
        {3, 0.0, 0.0, 0.0},
    };
    for (const Caso& c : casos)
        EXPECT_NEAR(CalculaSignificanciaT(c.nu, c.t), c.esperado, c.tolerancia)
            << "nu " << c.nu << " t " << c.t;
    EXPECT_DOUBLE_EQ(std::round(CalculaSignificanciaT(3, 7.0) * 1e4) / 1e4, 0.9940);
}

TEST(SignificanciaT, DegreesOfFreedomOrStatisticUnusableGiveZero) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double nu : {0.0, -3.0, NAN_D, 0.2})
        EXPECT_EQ(CalculaSignificanciaT(nu, 2.0), 0.0) << nu;
    EXPECT_EQ(CalculaSignificanciaT(5, NAN_D), 0.0);
    EXPECT_EQ(CalculaSignificanciaT(inf, 1.0), CalculaSignificanciaT(250, 1.0));
    EXPECT_EQ(CalculaSignificanciaT(3, inf), 0.9999);
}

// ---------------------------------------------------------------- LeValorTStudent

class ValorTStudent : public PastaTemporaria {
protected:
    void SetUp() override {
        PastaTemporaria::SetUp();
        std::vector<double> v(351);
        for (int i = 0; i < 351; ++i)
            v[i] = i; // every cell holds its own index
        GravaTabela(pasta / "stdt.dat", v);
    }
};

TEST_F(ValorTStudent, RowAndColumnFollowTheDegreesOfFreedom) {
    struct Caso {
        int j, n, k, indice;
    } casos[] = {
        {0, 3, 2, 11},                       // nu 1, first row
        {4, 32, 2, 305},                     // nu 30, last single row
        {2, 37, 2, 313},                     // nu 35 reads the nu = 40 row (31)
        {12, 37, 2, 313},                    // column 12 is read as column 2
        {-1, 37, 2, 313},   {9, 62, 2, 330}, // nu 60: row 32
        {3, 63, 2, 334},                     // nu 61: row 33
        {3, 122, 2, 334},                    // nu 120: row 33
        {9, 123, 2, 350},                    // nu 121: the infinite row
        {0, 60000, 2, 341},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LeValorTStudent(c.j, c.n, c.k, pasta), c.indice)
            << "j " << c.j << " n " << c.n << " k " << c.k;
}

TEST_F(ValorTStudent, NoResidualDegreesOfFreedomGiveZero) {
    EXPECT_EQ(LeValorTStudent(2, 5, 5, pasta), 0.0);
    EXPECT_EQ(LeValorTStudent(2, 3, 5, pasta), 0.0);
    EXPECT_EQ(LeValorTStudent(2, -2147483647 - 1, 2147483647, pasta), 0.0);
}

TEST_F(ValorTStudent, MissingOrShortFileGivesZero) {
    fs::remove(pasta / "stdt.dat");
    EXPECT_EQ(LeValorTStudent(2, 12, 2, pasta), 0.0);
    GravaTabela(pasta / "stdt.dat", std::vector<double>(100, 1.5));
    EXPECT_EQ(LeValorTStudent(2, 7, 2, pasta), 1.5);   // index 53 is in the file
    EXPECT_EQ(LeValorTStudent(2, 200, 2, pasta), 0.0); // row 34 lies past the end
}

TEST(ValorTStudentPrograma, ReadsTheProgramFolderByDefault) {
    const fs::path anterior = DiretorioPrograma();
    DefineDiretorioPrograma(PASTA_PROGRAMA);
    EXPECT_NEAR(LeValorTStudent(2, 12, 2), 2.228, 5e-4);
    EXPECT_NEAR(LeValorTStudent(0, 1000, 3), 2.576, 5e-4);
    DefineDiretorioPrograma(anterior);
}

// ---------------------------------------------------------------- CalculaConfiancaF

class ConfiancaF : public PastaTemporaria {
protected:
    void SetUp() override {
        PastaTemporaria::SetUp();
        std::vector<double> v(3231);
        for (int i = 0; i < 3231; ++i)
            v[i] = i;
        GravaTabela(pasta / "sndc.dat", v);
    }
    // A model with k enabled variables (dependent included), n observations and F.
    static std::unique_ptr<CabecalhoModelo> ModeloF(int k, int n, double f) {
        auto cab = Modelo(40, k - 1, n);
        cab->dFisher[cab->nEquacaoEscolhida] = f;
        return cab;
    }
};

TEST_F(ConfiancaF, CellFollowsTheBucketsOfBothDegreesOfFreedom) {
    // 40 variables keep nu1 at most 39. With every value equal to its index, F = the cell's third
    // value reaches 0.95 only when the right cell is read (a lower cell would give 0.99, a higher
    // one 0).
    struct Caso {
        int nu1, nu2, a, b;
    } casos[] = {
        {1, 1, 1, 1},      {10, 29, 29, 10},  {11, 20, 20, 10},  {12, 30, 30, 11},
        {14, 39, 30, 11},  {15, 40, 31, 12},  {23, 59, 31, 13},  {24, 60, 32, 14},
        {29, 119, 32, 14}, {30, 120, 33, 15}, {39, 121, 34, 15}, {19, 5000, 34, 12},
        {20, 7, 7, 13},    {38, 2, 2, 15},
    };
    for (const Caso& c : casos) {
        const int k = c.nu1 + 1;
        const double terceiro = 1 + 95 * (c.a - 1) + 5 * (c.b - 1) + 2;
        auto cab = ModeloF(k, k + c.nu2, terceiro);
        EXPECT_EQ(CalculaConfiancaF(*cab, pasta), static_cast<double>(0.95f))
            << "nu1 " << c.nu1 << " nu2 " << c.nu2;
    }
}

TEST_F(ConfiancaF, LevelIsTheHighestCriticalValueReached) {
    const double base = 1 + 95 * 9 + 5 * 4; // nu1 = 5, nu2 = 10
    struct Caso {
        double f;
        float nivel;
    } casos[] = {
        {base - 0.5, 0.0f}, {base, 0.80f},     {base + 1.5, 0.90f},
        {base + 2, 0.95f},  {base + 3, 0.98f}, {base + 3.99, 0.98f},
        {base + 4, 0.99f},  {1e300, 0.99f},    {NAN_D, 0.0f},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CalculaConfiancaF(*ModeloF(6, 16, c.f), pasta), static_cast<double>(c.nivel))
            << c.f;
}

TEST_F(ConfiancaF, HeaderTheTablesCannotServe) {
    // Without degrees of freedom no level is reached; an unusable header is a failure.
    EXPECT_EQ(CalculaConfiancaF(*ModeloF(1, 20, 1e9), pasta), 0.0); // only the dependent
    EXPECT_EQ(CalculaConfiancaF(*ModeloF(4, 4, 1e9), pasta), 0.0);  // n = k
    EXPECT_EQ(CalculaConfiancaF(*ModeloF(4, 2, 1e9), pasta), 0.0);  // n < k
    for (int e : {-1, 100, 1 << 30}) {
        auto cab = ModeloF(4, 20, 1e9);
        cab->nEquacaoEscolhida = e;
        EXPECT_EQ(CalculaConfiancaF(*cab, pasta), -1.0) << e;
    }
    for (int K : {0, 41, -5}) {
        auto cab = ModeloF(4, 20, 1e9);
        cab->nVariaveis = K;
        EXPECT_EQ(CalculaConfiancaF(*cab, pasta), -1.0) << K;
    }
}

TEST_F(ConfiancaF, MissingOrShortFileGivesMinusOne) {
    auto cab = ModeloF(6, 16, 1e9);
    fs::remove(pasta / "sndc.dat");
    EXPECT_EQ(CalculaConfiancaF(*cab, pasta), -1.0);
    // The file ends inside the cell (nu1 = 5, nu2 = 10 starts at 876): a value that
    // exceeds the values read still fails when the next read fails.
    GravaTabela(pasta / "sndc.dat", std::vector<double>(878, 1.0));
    EXPECT_EQ(CalculaConfiancaF(*cab, pasta), -1.0);
    cab->dFisher[cab->nEquacaoEscolhida] = 0.5; // stops at the first value
    EXPECT_EQ(CalculaConfiancaF(*cab, pasta), 0.0);
}

TEST(ConfiancaFGerada, FEqualToTheCriticalValueReachesItsLevel) {
    // nu1 = 3, nu2 = 20, R: qf(c(.8, .9, .95, .98, .99), 3, 20) =
    // 1.695833 2.380087 3.098391 4.113404 4.938193.
    auto cab = Modelo(10, 3, 24);
    const double f95 = LeCelula("sndc.dat", 1 + 95 * 19 + 5 * 2 + 2);
    ASSERT_NEAR(f95, 3.098391212, 1e-8);
    struct Caso {
        double f;
        float nivel;
    } casos[] = {{f95, 0.95f}, {std::nextafter(f95, 0.0), 0.90f},
                 {4.0, 0.95f}, {4.5, 0.98f},
                 {5.0, 0.99f}, {2.0, 0.80f},
                 {1.0, 0.0f}};
    for (const Caso& c : casos) {
        cab->dFisher[3] = c.f;
        EXPECT_EQ(CalculaConfiancaF(*cab, PASTA_PROGRAMA), static_cast<double>(c.nivel)) << c.f;
    }
}

// ---------------------------------------------------------------- TestaDurbinWatson

class DurbinWatson : public PastaTemporaria {
protected:
    // Every cell holds dL = 0.1, dU = 0.2 except those of row `linha` and p `p`, which
    // hold the bounds given per level.
    void GravaDW(int linha, int p, const double (&dL)[3], const double (&dU)[3]) {
        std::vector<double> v(30 * 37 + 31);
        for (int r = 0; r <= 37; ++r)
            for (int q = 1; q <= 5; ++q)
                for (int l = 1; l <= 3; ++l) {
                    const bool alvo = r == linha && q == p;
                    v[30 * r + 6 * (q - 1) + l] = alvo ? dL[l - 1] : 0.1;
                    v[30 * r + 6 * (q - 1) + l + 3] = alvo ? dU[l - 1] : 0.2;
                }
        GravaTabela(pasta / "durbwat.dat", v);
    }
    struct Resultado {
        int codigo;
        std::string veredito, nivel;
    };
    Resultado Testa(const CabecalhoModelo& cab) {
        Resultado r;
        r.veredito = "x";
        r.nivel = "x";
        r.codigo = TestaDurbinWatson(cab, r.veredito, r.nivel, pasta);
        return r;
    }
};

const std::string ERRO_DW = "Erro no Calculo de dw   ";

TEST_F(DurbinWatson, RowAndRegressorCountSelectTheBounds) {
    // With the target cell's bounds 1.8 / 1.9 a statistic of 1.5 lies below dL (positive
    // autocorrelation); any other cell's 0.1 / 0.2 would give no autocorrelation.
    struct Caso {
        int n, independentes, linha, p;
    } casos[] = {
        {10, 1, 0, 1},   {15, 2, 0, 2},     {16, 2, 1, 2},  {40, 3, 25, 3},  {41, 3, 25, 3},
        {44, 3, 25, 3},  {45, 4, 26, 4},    {49, 4, 26, 4}, {99, 5, 36, 5},  {100, 5, 37, 5},
        {200, 5, 37, 5}, {60000, 1, 37, 1}, {30, 7, 15, 5}, {30, 38, 15, 5},
    };
    const double dL[3] = {1.8, 1.8, 1.8}, dU[3] = {1.9, 1.9, 1.9};
    for (const Caso& c : casos) {
        GravaDW(c.linha, c.p, dL, dU);
        auto cab = Modelo(c.independentes + 1, c.independentes, c.n);
        DefineDW(*cab, 1.5);
        const Resultado r = Testa(*cab);
        EXPECT_EQ(r.codigo, DW_AUTOCORRELACAO) << "n " << c.n << " p " << c.independentes;
        EXPECT_EQ(r.veredito, "Auto-regressão positiva ") << "n " << c.n;
    }
}

TEST_F(DurbinWatson, VerdictAndLevelFollowTheCount) {
    // Level 1: 1.2..1.4, level 2: 1.0..1.3, level 3: 0.8..1.1.
    const double dL[3] = {1.2, 1.0, 0.8}, dU[3] = {1.4, 1.3, 1.1};
    GravaDW(5, 2, dL, dU);
    struct Caso {
        double dw;
        int codigo;
        const char* veredito;
        const char* nivel;
    } casos[] = {
        {2.0, DW_SEM_AUTOCORRELACAO, "Não auto-regressão      ", "90%"},
        {1.35, DW_SEM_AUTOCORRELACAO, "Não auto-regressão      ", "95%"},
        {1.25, DW_SEM_AUTOCORRELACAO, "Não auto-regressão      ", "98%"},
        {1.05, DW_INCONCLUSIVO, "Região nao conclusiva   ", "98%"},
        {0.5, DW_AUTOCORRELACAO, "Auto-regressão positiva ", "98%"},
        {0.0, DW_AUTOCORRELACAO, "Auto-regressão positiva ", "98%"},
        {2.95, DW_INCONCLUSIVO, "Região nao conclusiva   ", "98%"}, // 4 - dU < d <= 4 - dL
        {3.5, DW_AUTOCORRELACAO, "Auto-regressão negativa ", "98%"},
        {1.4, DW_SEM_AUTOCORRELACAO, "Não auto-regressão      ", "95%"}, // d = dU is not above it
    };
    for (const Caso& c : casos) {
        auto cab = Modelo(3, 2, 20);
        DefineDW(*cab, c.dw);
        const Resultado r = Testa(*cab);
        EXPECT_EQ(r.codigo, c.codigo) << c.dw;
        EXPECT_EQ(r.veredito, c.veredito) << c.dw;
        EXPECT_EQ(r.nivel, c.nivel) << c.dw;
    }
}

TEST(DurbinWatsonTextos, EveryVerdictIsTwentyFourCharacters) {
    for (const char* t :
         {"Auto-regressão positiva ", "Região nao conclusiva   ", "Não auto-regressão      ",
          "Auto-regressão negativa ", "Erro no Calculo de dw   "}) {
        std::size_t caracteres = 0;
        for (const char* c = t; *c; ++c)
            caracteres += (static_cast<unsigned char>(*c) & 0xC0) != 0x80;
        EXPECT_EQ(caracteres, 24u) << t;
    }
}

TEST_F(DurbinWatson, StatisticOrHeaderUnusableGivesTheErrorVerdict) {
    const double dL[3] = {1.2, 1.0, 0.8}, dU[3] = {1.4, 1.3, 1.1};
    GravaDW(5, 2, dL, dU);
    for (double dw : {-1.0, NAN_D, -0.5, std::numeric_limits<double>::infinity()}) {
        auto cab = Modelo(3, 2, 20);
        DefineDW(*cab, dw);
        const Resultado r = Testa(*cab);
        EXPECT_EQ(r.codigo, DW_INCONCLUSIVO) << dw;
        EXPECT_EQ(r.veredito, ERRO_DW) << dw;
        EXPECT_EQ(r.nivel, "") << dw;
    }
    auto semIndependente = Modelo(3, 0, 20); // only the dependent is enabled
    DefineDW(*semIndependente, 2.0);
    auto equacaoForaDaTabela = Modelo(3, 2, 20);
    DefineDW(*equacaoForaDaTabela, 2.0);
    equacaoForaDaTabela->nEquacaoEscolhida = 100;
    auto variaveisDemais = Modelo(3, 2, 20);
    variaveisDemais->nVariaveis = 41;
    auto semVariaveis = Modelo(3, 2, 20);
    semVariaveis->nVariaveis = 0;
    for (const CabecalhoModelo* cab : {semIndependente.get(), equacaoForaDaTabela.get(),
                                       variaveisDemais.get(), semVariaveis.get()}) {
        const Resultado r = Testa(*cab);
        EXPECT_EQ(r.codigo, DW_INCONCLUSIVO);
        EXPECT_EQ(r.veredito, ERRO_DW);
        EXPECT_EQ(r.nivel, "");
    }
}

TEST_F(DurbinWatson, MissingOrShortFileGivesTheErrorVerdict) {
    auto cab = Modelo(3, 2, 20);
    DefineDW(*cab, 1.25); // needs all three levels
    Resultado r = Testa(*cab);
    EXPECT_EQ(r.codigo, DW_INCONCLUSIVO);
    EXPECT_EQ(r.veredito, ERRO_DW);
    const double dL[3] = {1.2, 1.0, 0.8}, dU[3] = {1.4, 1.3, 1.1};
    GravaDW(5, 2, dL, dU);
    // Row 5, p = 2 keeps its bounds at 157..162: cut before the third level's dU.
    fs::resize_file(pasta / "durbwat.dat", 8 * 162);
    r = Testa(*cab);
    EXPECT_EQ(r.codigo, DW_INCONCLUSIVO);
    EXPECT_EQ(r.veredito, ERRO_DW);
    EXPECT_EQ(r.nivel, "");
    DefineDW(*cab, 2.0); // decided at the first level, before the end of the file
    r = Testa(*cab);
    EXPECT_EQ(r.codigo, DW_SEM_AUTOCORRELACAO);
    EXPECT_EQ(r.nivel, "90%");
}

TEST(DurbinWatsonGerada, DecisionsWithThePublishedBounds) {
    // n = 15, one regressor: 5 % 1.077 / 1.361, 2.5 % 0.949 / 1.222, 1 % 0.811 / 1.070.
    struct Caso {
        double dw;
        int codigo;
        const char* nivel;
    } casos[] = {
        {1.5, DW_SEM_AUTOCORRELACAO, "90%"}, {1.3, DW_SEM_AUTOCORRELACAO, "95%"},
        {1.1, DW_SEM_AUTOCORRELACAO, "98%"}, {0.9, DW_INCONCLUSIVO, "98%"},
        {0.7, DW_AUTOCORRELACAO, "98%"},     {3.4, DW_AUTOCORRELACAO, "98%"},
    };
    for (const Caso& c : casos) {
        auto cab = Modelo(2, 1, 15);
        DefineDW(*cab, c.dw);
        std::string veredito, nivel;
        EXPECT_EQ(TestaDurbinWatson(*cab, veredito, nivel, PASTA_PROGRAMA), c.codigo) << c.dw;
        EXPECT_EQ(nivel, c.nivel) << c.dw;
    }
}

} // namespace
