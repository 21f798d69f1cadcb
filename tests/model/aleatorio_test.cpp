// Random integers: the whole range is reached, bounds hold, scripted sources are obeyed.
#include "model/aleatorio.h"
#include "model/notificador.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Scripted source: returns the listed values in turn, starting over after the last.
struct Roteiro : FonteAleatoria {
    std::vector<uint32_t> valores;
    std::size_t i = 0;
    uint32_t Proximo() override { return valores[i++ % valores.size()]; }
};
// Records each message text so a test can count and compare what the notifier was told.
struct Registro : NotificadorSilencioso {
    std::vector<std::string> ditos;
    void Mensagem(std::string_view t, IconeMensagem, std::string_view) override {
        ditos.emplace_back(t);
    }
};
} // namespace

TEST(CAleatorio, ReversedBoundsSayOnceAndUseZeroOne) {
    Registro r;
    CAleatorio a(5, 3, &r);
    ASSERT_EQ(r.ditos.size(), 1u);
    EXPECT_EQ(r.ditos[0],
              "Error: HIGH value cannot be less than LOW value!\nUsing defaults: High = 1, Low = 0");
    // Seeds the default source so the hundred draws are the same on every run.
    DefineSementeAleatoria(7);
    for (int i = 0; i < 100; ++i) {
        const int v = a.Sorteia();
        EXPECT_TRUE(v == 0 || v == 1);
    }
}

TEST(CAleatorio, CoversRowsAbove32767) {
    DefineSementeAleatoria(11);
    CAleatorio a(0, 59999);
    int acima = 0, minimo = 60000, maximo = -1;
    for (int i = 0; i < 20000; ++i) {
        const int v = a.Sorteia();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 59999);
        // Uniform draws over 60000 values land above 32767 about 45 % of the time; 6000 of 20000
        // is 30 %.
        acima += v > 32767;
        minimo = std::min(minimo, v);
        maximo = std::max(maximo, v);
    }
    EXPECT_GT(acima, 6000); // about 45 % of the draws
    EXPECT_LT(minimo, 50);
    EXPECT_GT(maximo, 59950);
}

TEST(CAleatorio, FullIntRangeDoesNotOverflow) {
    Roteiro s;
    // The raw extremes 0 and 0xFFFFFFFF must map to INT32_MIN and INT32_MAX, a span of 2^32
    // values.
    s.valores = {0u, 0xFFFFFFFFu};
    DefineFonteAleatoria(&s);
    CAleatorio a(INT32_MIN, INT32_MAX);
    EXPECT_EQ(a.Sorteia(), INT32_MIN);
    EXPECT_EQ(a.Sorteia(), INT32_MAX);
    // Resets the source, since s dies at the end of this test.
    DefineFonteAleatoria(nullptr);
}

TEST(CAleatorio, ScriptedSourceGivesKnownDraws) {
    Roteiro s;
    s.valores = {7, 12, 3};
    DefineFonteAleatoria(&s);
    CAleatorio a(1, 5);
    a.IniciaSemente(); // a scripted source is kept
    // Draws are low + raw % span: 1 + 7 % 5 = 3, then 3, then 4.
    EXPECT_EQ(a.Sorteia(), 1 + 7 % 5);
    EXPECT_EQ(a.Sorteia(), 1 + 12 % 5);
    EXPECT_EQ(a.Sorteia(), 1 + 3 % 5);
    DefineFonteAleatoria(nullptr);
}
