// Axis scales: nice steps, the ranges automatic scaling picks, the ticks of manual ranges,
// label texts in the user's separators and the value-to-pixel mapping.
#include "platform/grafico/escala_eixo.h"

#include "model/ambiente.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(EscalaEixo, StepIsOneTwoTwoAndHalfOrFiveTimesAPowerOfTen) {
    struct Caso {
        double amplitude;
        int divisoes;
        double passo;
    } casos[] = {
        {10, 10, 1}, {10, 5, 2}, {10, 4, 2.5}, {10, 3, 5}, {10, 2, 5}, {10, 1, 10},
        {0.37, 5, 0.1}, {2500, 6, 500}, {1e6, 8, 200000}, {7, 7, 1},
    };
    for (const auto& c : casos)
        EXPECT_DOUBLE_EQ(PassoEscala(c.amplitude, c.divisoes), c.passo)
            << c.amplitude << " / " << c.divisoes;
}

TEST(EscalaEixo, AutomaticRangeWidensToWholeStepsAndKeepsTheData) {
    const EscalaEixo e = EscalaAutomatica(-2.37, 3.12, 6);
    EXPECT_DOUBLE_EQ(e.passo, 1);
    EXPECT_DOUBLE_EQ(e.minimo, -3);
    EXPECT_DOUBLE_EQ(e.maximo, 4);
    ASSERT_EQ(e.marcas.size(), 8u);
    EXPECT_DOUBLE_EQ(e.marcas.front(), -3);
    EXPECT_DOUBLE_EQ(e.marcas.back(), 4);
    EXPECT_EQ(e.decimais, 0);

    // Prices: 152,000 .. 987,500 in at most 5 parts.
    const EscalaEixo p = EscalaAutomatica(152000, 987500, 5);
    EXPECT_DOUBLE_EQ(p.passo, 200000);
    EXPECT_DOUBLE_EQ(p.minimo, 0);
    EXPECT_DOUBLE_EQ(p.maximo, 1000000);
}

TEST(EscalaEixo, DegenerateRangesOpenAroundTheValue) {
    const EscalaEixo zero = EscalaAutomatica(0, 0, 5);
    EXPECT_LT(zero.minimo, 0);
    EXPECT_GT(zero.maximo, 0);
    const EscalaEixo um = EscalaAutomatica(50, 50, 5);
    EXPECT_LE(um.minimo, 45);
    EXPECT_GE(um.maximo, 55);
    const EscalaEixo nan = EscalaAutomatica(std::nan(""), 3, 5);
    EXPECT_DOUBLE_EQ(nan.minimo, 0);
    EXPECT_DOUBLE_EQ(nan.maximo, 1);
}

TEST(EscalaEixo, ManualRangeStaysAndTicksFallInside) {
    // The residual charts fix the left axis at -3 .. 3 (standardised residuals).
    const EscalaEixo e = EscalaManual(-3.3, 3.3, 6);
    EXPECT_DOUBLE_EQ(e.minimo, -3.3);
    EXPECT_DOUBLE_EQ(e.maximo, 3.3);
    EXPECT_DOUBLE_EQ(e.passo, 2);
    ASSERT_EQ(e.marcas.size(), 3u);
    EXPECT_DOUBLE_EQ(e.marcas[0], -2);
    EXPECT_DOUBLE_EQ(e.marcas[1], 0);
    EXPECT_DOUBLE_EQ(e.marcas[2], 2);
    // Reversed limits are put in order; tiny steps get their decimals.
    const EscalaEixo f = EscalaManual(0.3, 0.1, 4);
    EXPECT_DOUBLE_EQ(f.minimo, 0.1);
    EXPECT_DOUBLE_EQ(f.passo, 0.05);
    EXPECT_EQ(f.decimais, 2);
    EXPECT_DOUBLE_EQ(f.marcas.front(), 0.1);
}

TEST(EscalaEixo, ManualMaximumRaisedToTheNextTickWhenAsked) {
    // The frequency histogram's axis 0 .. largest share: 13 of 50 = 0.26 with few divisions
    // would end above its last tick 0.2 and leave the tallest bar past the labels.
    struct Caso {
        double maximo;
        int divisoes;
        double passo, esperado;
    };
    const Caso casos[] = {{0.26, 3, 0.1, 0.3},    {0.26, 6, 0.05, 0.3}, {0.26, 12, 0.025, 0.275},
                          {0.3, 3, 0.1, 0.3},     {0.25, 5, 0.05, 0.25}, {0.0101, 4, 0.005, 0.015}};
    for (const Caso& c : casos) {
        const EscalaEixo e = EscalaManual(0, c.maximo, c.divisoes, true);
        EXPECT_DOUBLE_EQ(e.minimo, 0) << c.maximo;
        EXPECT_DOUBLE_EQ(e.passo, c.passo) << c.maximo << " / " << c.divisoes;
        EXPECT_NEAR(e.maximo, c.esperado, 1e-12) << c.maximo << " / " << c.divisoes;
        ASSERT_FALSE(e.marcas.empty());
        EXPECT_NEAR(e.marcas.back(), c.esperado, 1e-12) << c.maximo << " / " << c.divisoes;
        // Without the switch the range stays as given.
        EXPECT_DOUBLE_EQ(EscalaManual(0, c.maximo, c.divisoes).maximo, c.maximo);
    }
}

TEST(EscalaEixo, LabelsUseTheUsersSeparators) {
    DefineSeparadores({',', '.'});
    EXPECT_EQ(FormataRotuloEixo(1234567.891, 2), "1.234.567,89");
    EXPECT_EQ(FormataRotuloEixo(-0.25, 2), "-0,25");
    EXPECT_EQ(FormataRotuloEixo(-0.0001, 2), "0,00");
    EXPECT_EQ(FormataRotuloEixo(200000, 0), "200.000");
    EXPECT_EQ(FormataRotuloEixo(999, 0), "999");
    DefineSeparadores({'.', ','});
    EXPECT_EQ(FormataRotuloEixo(-1234.5, 1), "-1,234.5");
    DefineSeparadores({',', '.'});
    EXPECT_EQ(FormataRotuloEixo(INFINITY, 2), "Erro");
}

TEST(EscalaEixo, DecimalsFollowTheStep) {
    EXPECT_EQ(DecimaisDoPasso(1), 0);
    EXPECT_EQ(DecimaisDoPasso(500), 0);
    EXPECT_EQ(DecimaisDoPasso(0.5), 1);
    EXPECT_EQ(DecimaisDoPasso(0.25), 2);
    EXPECT_EQ(DecimaisDoPasso(0.02), 2);
    EXPECT_EQ(DecimaisDoPasso(2.5e-5), 6);
}

TEST(MapeamentoEixo, VerticalAxisGrowsUpwardsAndInverts) {
    // Values 0..100 on rows 400 (bottom) .. 100 (top).
    const MapeamentoEixo m(0, 100, 400, 100);
    EXPECT_DOUBLE_EQ(m.Pixel(0), 400);
    EXPECT_DOUBLE_EQ(m.Pixel(100), 100);
    EXPECT_DOUBLE_EQ(m.Pixel(25), 325);
    EXPECT_DOUBLE_EQ(m.Pixel(-10), 430);
    EXPECT_DOUBLE_EQ(m.Valor(m.Pixel(37.5)), 37.5);
    const MapeamentoEixo vazio(5, 5, 0, 10); // no span: one unit assumed, never a division by 0
    EXPECT_DOUBLE_EQ(vazio.Pixel(5), 0);
    EXPECT_DOUBLE_EQ(vazio.Pixel(6), 10);
}
