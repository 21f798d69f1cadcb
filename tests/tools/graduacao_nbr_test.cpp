// NBR 14653 grading: the points of the computed items at their limits, the grade rules,
// the grading of a criteria table, and the shipped "NBR14653.txt".
#include "tests/comum/modelo_sintetico.h"
#include "tools/graduacao_nbr.h"
#include "tools/tabela_texto.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A calculated model of 4 enabled variables (3 regressors), equation 0.
ModeloSintetico ModeloCalculado(int n) {
    // The model has four variables and n observations.
    ModeloSintetico mod(4, n);
    for (int v = 0; v < 4; ++v)
        mod.cab->bHabilitada[v] = 1;
    mod.cab->nCalculado = 1;
    mod.cab->nEquacoes = 1;
    // dSignificancia is in percent: 99 means a level of 1 %, within the 10 % limit for 3 points.
    for (int v = 0; v < 3; ++v)
        mod.cab->dSignificancia[v][0] = 99.0;
    // dSignificanciaModelo is a fraction, not a percent: 0.999 means a level of 0.1 %.
    mod.cab->dSignificanciaModelo[0] = 0.999;
    return mod;
}

TEST(GraduaFundamentacao, QuantityOfData) {
    struct Caso {
        int n, pontos;
    };
    // K = 4: 24 = 6K, 16 = 4K, 12 = 3K.
    const Caso casos[] = {{24, 3}, {23, 2}, {16, 2}, {15, 1}, {12, 1}, {11, 0}, {0, 0}};
    // Each limit counts as reached when equalled: 24 still earns 3 points, 23 drops to 2, and zero
    // data earns 0.
    for (const auto& c : casos)
        EXPECT_EQ(PontosQuantidadeDados(c.n, 4), c.pontos) << c.n;
}

TEST(GraduaFundamentacao, SignificanceOfTheRegressorsAtItsLimits) {
    struct Caso {
        double significancia; // dSignificancia of the worst regressor, in percent
        int pontos;
    };
    // Level 100 − dSignificancia: 10 % → 3, 10.01 % → 2, 20 % → 2, 30 % → 1, 30.5 % → 0.
    const Caso casos[] = {{90.0, 3}, {89.99, 2}, {80.0, 2}, {79.9, 1}, {70.0, 1}, {69.5, 0}};
    for (const auto& c : casos) {
        auto mod = ModeloCalculado(30);
        // Only regressor 1 is lowered while the others stay at 99, so the points follow the worst
        // regressor.
        mod.cab->dSignificancia[1][0] = c.significancia;
        EXPECT_EQ(PontosSignificanciaRegressores(*mod.cab), c.pontos) << c.significancia;
    }
    // A disabled variable does not count; without regressors the item has 3 points.
    auto mod = ModeloCalculado(30);
    mod.cab->dSignificancia[1][0] = 10.0;
    // With variable 1 disabled, its level of 90 % is ignored and the others' 1 % earns 3 points.
    mod.cab->bHabilitada[1] = 0;
    EXPECT_EQ(PontosSignificanciaRegressores(*mod.cab), 3);
    // This leaves only variable 3 enabled, so there are no regressors left.
    mod.cab->bHabilitada[0] = mod.cab->bHabilitada[2] = 0;
    EXPECT_EQ(PontosSignificanciaRegressores(*mod.cab), 3);
    // An uncalculated model earns nothing, even with the same figures.
    mod.cab->nCalculado = 0;
    EXPECT_EQ(PontosSignificanciaRegressores(*mod.cab), 0);
}

TEST(GraduaFundamentacao, SignificanceOfTheFTestAtItsLimits) {
    struct Caso {
        double confianca; // dSignificanciaModelo
        int pontos;
    };
    // 1 − 0.99 is not exactly 0.01 in doubles: the limits still count as reached.
    const Caso casos[] = {{0.99, 3}, {0.995, 3}, {0.98, 2}, {0.985, 2},
                          {0.95, 1}, {0.9, 0},   {0.0, 0},  {0.989, 2}};
    // 0.989 earns 2 points: its level of 1.1 % misses the 1 % limit but meets 2 %.
    for (const auto& c : casos) {
        auto mod = ModeloCalculado(30);
        mod.cab->dSignificanciaModelo[0] = c.confianca;
        EXPECT_EQ(PontosSignificanciaModelo(*mod.cab), c.pontos) << c.confianca;
    }
    auto mod = ModeloCalculado(30);
    mod.cab->nCalculado = 0;
    EXPECT_EQ(PontosSignificanciaModelo(*mod.cab), 0);
}

TEST(GraduaFundamentacao, GradeRules) {
    struct Caso {
        std::array<int, 6> pontos;
        int soma;
        const char* grau;
    };
    // 17 with item 4 at 2 earns only II and 16 with item 4 at 1 only I, while 0 in item 1 gives no
    // grade even at 15; 10 reaches II, and 9 or 6 only I.
    const Caso casos[] = {
        {{3, 3, 3, 3, 3, 3}, 18, "III"},
        {{2, 3, 2, 3, 3, 3}, 16, "III"},
        {{3, 3, 3, 2, 3, 3}, 17, "II"}, // item 4 below 3
        {{3, 3, 3, 1, 3, 3}, 16, "I"},  // item 4 below 2
        {{1, 1, 1, 1, 1, 0}, 5, "s/fundamentação"},
        {{1, 2, 1, 2, 2, 2}, 10, "II"},
        {{1, 2, 1, 2, 2, 1}, 9, "I"},
        {{1, 1, 1, 1, 1, 1}, 6, "I"},
        {{0, 3, 3, 3, 3, 3}, 15, "s/fundamentação"},
    };
    for (const auto& c : casos) {
        int soma = 0;
        for (int p : c.pontos)
            soma += p;
        // This checks the hand-written sum first, so a typo in a case cannot pass as a grading
        // result.
        ASSERT_EQ(soma, c.soma);
        EXPECT_EQ(GrauFundamentacao(c.pontos, c.soma), c.grau) << c.soma;
    }
}

TEST(GraduaFundamentacao, TypedPointsAndCellTexts) {
    struct Caso {
        double valor;
        int pontos;
    };
    // Values are clamped to 0..3: 7 becomes 3, -1 becomes 0, and NaN becomes 0.
    const Caso casos[] = {{7, 3}, {-1, 0}, {2, 2}, {3, 3}, {0, 0}, {NAN, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(LimitaPontos(c.valor), c.pontos) << c.valor;
    // Leading spaces are skipped and a sign is accepted; reading stops at the first non-digit, and
    // text with no number gives 0.
    EXPECT_EQ(InteiroInicial("  2"), 2);
    EXPECT_EQ(InteiroInicial("-1x"), -1);
    EXPECT_EQ(InteiroInicial("x"), 0);
    EXPECT_EQ(InteiroInicial(""), 0);
}

TEST(GraduaFundamentacao, GradesTheShippedTable) {
    TabelaTexto t;
    ASSERT_TRUE(LeTabelaTexto(std::filesystem::path(QLT_BIN_DIR) / ARQUIVO_NBR, '\t', t));
    ASSERT_GE(t.Linhas(), 14);
    ASSERT_GE(t.Colunas(), 7);
    // The table's criteria are the limits the grading applies.
    EXPECT_EQ(t.Celula(0, 3), "Grau III");
    EXPECT_EQ(t.Celula(0, 5), "Grau I");
    EXPECT_EQ(t.Celula(3, 3), "Pelo menos 6 (k + 1)");
    EXPECT_EQ(t.Celula(3, 4), "Pelo menos 4 (k + 1)");
    EXPECT_EQ(t.Celula(3, 5), "Pelo menos 3 (k + 1)");
    EXPECT_EQ(t.Celula(5, 1), "Extrapolação");
    // Joining three cells checks them in one comparison; "16106" is the sums 16, 10 and 6 that the
    // grade rules apply for III, II and I.
    EXPECT_EQ(t.Celula(6, 3) + t.Celula(6, 4) + t.Celula(6, 5), "10 %20 %30 %");
    EXPECT_EQ(t.Celula(7, 3) + t.Celula(7, 4) + t.Celula(7, 5), "1 %2 %5 %");
    EXPECT_EQ(t.Celula(9, 3) + t.Celula(9, 4) + t.Celula(9, 5), "16106");

    // The user's items 1, 3 and 4 at 3, 2 and 3; the model: 24 data (3), regressors at
    // 10 % (3), F at 1 % (3).
    auto mod = ModeloCalculado(24);
    mod.cab->nDadosHabilitados = 24;
    // Regressor 0 sits exactly at the 10 % limit and must still earn 3 points.
    mod.cab->dSignificancia[0][0] = 90.0;
    mod.cab->dSignificanciaModelo[0] = 0.99;
    t.DefineCelula(2, 6, "3");
    t.DefineCelula(4, 6, "2");
    t.DefineCelula(5, 6, "3");
    // This fills column 6 of rows 3, 6 and 7 with the computed items, row 11 with the total
    // 3+3+2+3+3+3 = 17, and row 13 with the grade, which is III because item 4 (row 5) has 3.
    GraduaFundamentacao(t, *mod.cab);
    EXPECT_EQ(t.Celula(3, 6), "3");
    EXPECT_EQ(t.Celula(6, 6), "3");
    EXPECT_EQ(t.Celula(7, 6), "3");
    EXPECT_EQ(t.Celula(11, 6), "17");
    EXPECT_EQ(t.Celula(13, 6), "III");

    // Uncalculated model, unreadable user cell: items 5 and 6 at 0, the text counts 0.
    mod.cab->nCalculado = 0;
    // "x" reads as 0, so the total is 0+3+2+3+0+0 = 8, and a zero item gives no grade.
    t.DefineCelula(2, 6, "x");
    GraduaFundamentacao(t, *mod.cab);
    EXPECT_EQ(t.Celula(6, 6), "0");
    EXPECT_EQ(t.Celula(7, 6), "0");
    EXPECT_EQ(t.Celula(11, 6), "8");
    EXPECT_EQ(t.Celula(13, 6), "s/fundamentação");
}

TEST(GraduaFundamentacao, MissingTableWritesNothing) {
    // The empty table has no rows for the grading to write into, and it must stay empty.
    TabelaTexto vazia;
    auto mod = ModeloCalculado(24);
    GraduaFundamentacao(vazia, *mod.cab);
    EXPECT_EQ(vazia.Linhas(), 0);
}

} // namespace
