// Strip chart geometry and trace: margins, the scale, shifting and the start of the trace.
#include "platform/grafico/traco_rolante.h"

#include "model/ambiente.h"

#include <gtest/gtest.h>

TEST(TracoRolante, FrameFollowsTheClientSizeAndTheRangeLabels) {
    TracoRolante t;
    t.DefineTamanho(300, 135);
    t.Redesenha();
    EXPECT_EQ(t.Topo(), 10);
    EXPECT_EQ(t.Direita(), 290);
    EXPECT_EQ(t.Inferior(), 110);
    EXPECT_DOUBLE_EQ(t.EscalaVertical(), 100.0 / 20.0);
    // -10 .. 10 with 3 decimals: d = 1, so (1 + 3 + 4) * 6.
    EXPECT_EQ(t.Esquerda(), 48);
    // 0.5 .. 250 with 3 decimals: (2 + 3 + 4) * 6 = 54.
    t.DefineEscala(0.5, 250, 3);
    EXPECT_EQ(t.Esquerda(), 54);
    // A limit of 0 gives no digits.
    t.DefineEscala(0, 1, 2);
    EXPECT_EQ(t.Esquerda(), 36);
}

TEST(TracoRolante, NewValuesEnterAtTheRightAndShiftLeftByFour) {
    TracoRolante t;
    t.DefineTamanho(300, 135);
    t.DefineEscala(0, 100, 0);
    EXPECT_EQ(t.Y(0), 110);
    EXPECT_EQ(t.Y(100), 10);
    EXPECT_EQ(t.Y(33.3), 110 - 33);
    EXPECT_DOUBLE_EQ(t.AcrescentaPonto(50), 0);
    EXPECT_DOUBLE_EQ(t.AcrescentaPonto(80), 50);
    const auto s = t.Segmentos();
    ASSERT_EQ(s.size(), 2u);
    // Newest: from (right - 6, y(50)) to (right - 2, y(80)).
    EXPECT_EQ(s[0].x0, 290 - 6);
    EXPECT_EQ(s[0].x1, 290 - 2);
    EXPECT_EQ(s[0].y0, t.Y(50));
    EXPECT_EQ(s[0].y1, t.Y(80));
    // The first segment after creation starts at 0, not at the first value.
    EXPECT_EQ(s[1].x0, 290 - 10);
    EXPECT_EQ(s[1].y0, t.Y(0));
    EXPECT_EQ(s[1].y1, t.Y(50));
}

TEST(TracoRolante, RedrawErasesTheTraceAndTheNextSegmentStartsAtTheLastValue) {
    TracoRolante t;
    t.DefineTamanho(300, 135);
    t.AcrescentaPonto(3);
    t.AcrescentaPonto(7);
    t.DefineEscala(-20, 20, 1);
    EXPECT_TRUE(t.Segmentos().empty());
    t.AcrescentaPonto(-5);
    const auto s = t.Segmentos();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].y0, t.Y(7));
    EXPECT_EQ(s[0].y1, t.Y(-5));
}

TEST(TracoRolante, KeepsOnlyWhatFitsAndOutOfRangeValuesLeaveTheFrame) {
    TracoRolante t;
    t.DefineTamanho(200, 100);
    t.Redesenha();
    for (int i = 0; i < 1000; ++i) t.AcrescentaPonto(i % 7);
    const auto s = t.Segmentos();
    EXPECT_LE(s.size(), static_cast<std::size_t>((190 - t.Esquerda()) / 4 + 2));
    EXPECT_LT(s.back().x0, t.Esquerda());
    // 1e300 above the upper limit: the row is above the top (the window clips it).
    EXPECT_LT(t.Y(1e300), t.Topo());
    EXPECT_GT(t.Y(-1e300), t.Inferior());
}

TEST(TracoRolante, RangeLabelsUseTheDecimalSeparator) {
    DefineSeparadores({',', '.'});
    EXPECT_EQ(TextoLimiteRolante(250, 3), "250,000");
    EXPECT_EQ(TextoLimiteRolante(-10, 0), "-10");
    EXPECT_EQ(TextoLimiteRolante(12345.5, 1), "12345,5");
}
