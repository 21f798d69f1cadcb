// The printed page's frame: the printing area inside the model's margins and the margin
// conversions of the page-setup dialog (figures worked by hand from the rounding rules).
#include "shell/impressao/nucleo/area_impressao.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

namespace {

TEST(AreaImpressao, A4At600DpiWithTwoCentimetreMargins) {
    auto cab = std::make_unique<CabecalhoModelo>();
    std::memset(cab.get(), 0, sizeof *cab);
    cab->nMargemEsquerda = cab->nMargemDireita = cab->nMargemSuperior = cab->nMargemInferior = 1134;
    DispositivoPagina d = DispositivoA4(600);
    EXPECT_EQ(d.larguraFisica, 4961); // 210 mm
    EXPECT_EQ(d.alturaFisica, 7016);  // 297 mm
    // 4961 px = 11906 twips, 7016 px = 16838 twips; 1134 twips = 472.5 -> 473 px.
    const Retangulo twips = CalculaAreaImpressao(*cab, d, true);
    EXPECT_EQ(twips.esquerda, 1134);
    EXPECT_EQ(twips.direita, 11906 - 1134);
    EXPECT_EQ(twips.inferior, 16838 - 1134);
    const Retangulo px = CalculaAreaImpressao(*cab, d, false);
    EXPECT_EQ(px.esquerda, 473);
    EXPECT_EQ(px.superior, 473);
    EXPECT_EQ(px.direita, 4488);  // 10772 twips
    EXPECT_EQ(px.inferior, 6543); // 15704 twips
    // An unprintable offset of 100 px (240 twips) moves the area up and left.
    d.deslocamentoX = d.deslocamentoY = 100;
    const Retangulo deslocado = CalculaAreaImpressao(*cab, d, false);
    EXPECT_EQ(deslocado.esquerda, 373);
    EXPECT_EQ(deslocado.inferior, 6443);
}

TEST(AreaImpressao, MarginConversionsOfThePageSetup) {
    struct Caso {
        int twips, fator, mostrado, volta;
    } casos[] = {
        {1000, FATOR_CENTIMETROS, 1760, 998},
        {1000, FATOR_POLEGADAS, 690, 994},
        {1440, FATOR_CENTIMETROS, 2540, 1440},
        {1440, FATOR_POLEGADAS, 1000, 1440},
    };
    for (const auto& c : casos) {
        const Retangulo r = MargensParaDialogo({c.twips, c.twips, c.twips, c.twips}, c.fator);
        EXPECT_EQ(r.esquerda, c.mostrado);
        EXPECT_EQ(MargensDoDialogo(r, c.fator).inferior, c.volta);
    }
}

TEST(AreaImpressao, MarginsThatLeaveNoPrintableAreaAreRefused) {
    const int largura = 11906, altura = 16838;
    EXPECT_TRUE(MargensValidas({1134, 1134, 1134, 1134}, largura, altura));
    EXPECT_FALSE(MargensValidas({6000, 1134, 6000, 1134}, largura, altura));
    EXPECT_FALSE(MargensValidas({1134, 9000, 1134, 9000}, largura, altura));
    EXPECT_TRUE(MargensValidas({0, 0, 0, 0}, largura, altura));
}

// A sheet smaller than the margins (a model file from elsewhere, a smaller paper chosen in the
// print dialog): the pair that does not fit shrinks in proportion and leaves one centimetre
// (567 twips) of the A4 sheet's 16,838; the other pair stays.
TEST(AreaImpressao, MarginsThatDoNotFitShrinkToLeaveTheLeastArea) {
    const int largura = 11906, altura = 16838;
    struct Caso {
        Retangulo m, esperado;
    };
    const Caso casos[] = {
        {{1134, 12000, 1134, 12000}, {1134, 8135, 1134, 8136}},   // 16,271 × 1/2
        {{1000, 16000, 1000, 2000}, {1000, 14463, 1000, 1808}},   // 16,271 × 16/18
        {{7000, 0, 7000, 0}, {5669, 0, 5670, 0}},                 // 11,339 × 1/2
        {{-500, 20000, 1134, 0}, {-500, 16271, 1134, 0}},
        {{1134, 1134, 1134, 1134}, {1134, 1134, 1134, 1134}},
    };
    for (const Caso& c : casos) {
        const Retangulo r = MargensNaFolha(c.m, largura, altura);
        EXPECT_EQ(r.esquerda, c.esperado.esquerda) << c.m.superior;
        EXPECT_EQ(r.superior, c.esperado.superior) << c.m.superior;
        EXPECT_EQ(r.direita, c.esperado.direita) << c.m.superior;
        EXPECT_EQ(r.inferior, c.esperado.inferior) << c.m.superior;
        EXPECT_TRUE(MargensValidas(r, largura, altura));
    }
}

// What a margin box accepts: a number with the decimal comma, blanks and the unit's
// abbreviation around it; anything else would have become 0 silently.
TEST(AreaImpressao, TypedMarginIsANumberOrNothing) {
    const struct {
        const char* texto;
        bool bAceito;
        double valor;
    } casos[] = {
        {"2,54", true, 2.54},  {" 2,54 cm ", true, 2.54}, {"1,5CM", true, 1.5},
        {"-1", true, -1},      {",5", true, 0.5},         {"abc", false, 0},
        {"", false, 0},        {"  ", false, 0},          {"cm", false, 0},
        {"1,2,3", false, 0},   {"2 5", false, 0},         {"2,5 pol", false, 0},
        {"2.5", false, 0},     {"1-", false, 0},
    };
    for (const auto& c : casos) {
        double v = -99;
        EXPECT_EQ(LeMedidaDialogo(c.texto, ',', "cm", v), c.bAceito) << c.texto;
        if (c.bAceito) {
            EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
        }
    }
}

} // namespace
