// Chart styles: defaults, the 1,344-byte stored form and applying a style to a chart.
#include "platform/grafico/estilos_grafico.h"

#include <gtest/gtest.h>

// DefinePadroes must overwrite every record, not only fill blanks: record 3's b3D is set to 1
// beforehand and has to come back as 0, and the loop demands the same defaults from every entry of
// the table, reserved slots included.
TEST(EstilosGraficos, DefaultsAreWhiteToGreenBlackTitleBluePointsOrangeLines) {
    EstilosGraficos t;
    t[3].b3D = 1;
    DefinePadroes(t);
    for (const auto& e : t) {
        EXPECT_EQ(e.crGradienteInicial, 0xFFFFFF);
        EXPECT_EQ(e.crGradienteMeio, 0xFFFFFF);
        EXPECT_EQ(e.crGradienteFinal, 0x669933);
        EXPECT_EQ(e.crTitulo, 0);
        EXPECT_EQ(e.crPontos, 0xFF0000);
        EXPECT_EQ(e.crPontos4, 0xFF0000);
        EXPECT_EQ(e.crLinhas, 0x0099FF);
        EXPECT_EQ(e.crLinhas3, 0x0099FF);
        EXPECT_EQ(e.bLegenda, 0);
        EXPECT_EQ(e.bImpressaoCinza, 1);
        EXPECT_EQ(e.bGradiente, 1);
        EXPECT_EQ(e.b3D, 0);
        EXPECT_EQ(e.nReservado[2], 0);
        EXPECT_EQ(e.nDirecaoGradiente, 1);
    }
}

// Colours are Windows values 0x00BBGGRR: the low byte is red. Every hexadecimal colour the
// program is given, read into red, green and blue.
TEST(EstilosGraficos, WindowsColourValuesReadLowByteRed) {
    // Each case pairs a stored style value with the red, green and blue that CorDoEstilo must
    // give; the last check rebuilds the colour from those parts, so RGBGrafico and the three
    // readers must agree both ways. Example: 0x0099FF has low byte FF, middle 0x99, high 00, so
    // red 255, green 153, blue 0.
    struct Caso {
        std::int32_t valor;
        int r, g, b;
        const char* nome;
    } casos[] = {
        {0xFF0000, 0, 0, 255, "points; the normal curve: blue"},
        {0x00FF00, 0, 255, 0, "histogram bars: green"},
        {0x0000FF, 255, 0, 0, "large residuals: red"},
        {0x0099FF, 255, 153, 0, "lines: orange"},
        {0x669933, 51, 153, 102, "gradient end: green"},
        {0, 0, 0, 0, "the adherence diagonal, titles: black"},
        {16028268, 108, 146, 244, "validation rows"},
    };
    for (const auto& c : casos) {
        const CorGrafico cor = CorDoEstilo(c.valor);
        EXPECT_EQ(VermelhoDe(cor), c.r) << c.nome;
        EXPECT_EQ(VerdeDe(cor), c.g) << c.nome;
        EXPECT_EQ(AzulDe(cor), c.b) << c.nome;
        EXPECT_EQ(RGBGrafico(c.r, c.g, c.b), cor) << c.nome;
    }
}

// The stored form is 16 records of 84 bytes (16 × 84 = 1344) made of 4-byte fields, each written
// low byte first. Record 1 starts at 84, so its fourth field (offset 12) holds 0x01020304 as 04 03
// 02 01 in bytes 96..99. The value -2 is 0xFFFFFFFE, so the last field of record 15 (15 × 84 + 80
// = 1340) runs FE .. FF up to the final byte 1343.
TEST(EstilosGraficos, StoredFormIsLittleEndianRecordsInIndexOrder) {
    EstilosGraficos t;
    DefinePadroes(t);
    t[1].crTitulo = 0x01020304;
    t[15].nDirecaoGradiente = -2;
    const auto bytes = SerializaEstilos(t);
    ASSERT_EQ(bytes.size(), 1344u);
    EXPECT_EQ(bytes[8], 0x33); // record 0, crGradienteFinal 0x669933, low byte first
    EXPECT_EQ(bytes[9], 0x99);
    EXPECT_EQ(bytes[10], 0x66);
    EXPECT_EQ(bytes[84 + 12], 0x04); // record 1, field 3
    EXPECT_EQ(bytes[84 + 15], 0x01);
    EXPECT_EQ(bytes[1340], 0xFE); // last field of record 15: -2
    EXPECT_EQ(bytes[1343], 0xFF);
}

// The values are ones no control would produce: 7 in a flag, a reserved slot, -1 as a colour. They
// must all survive. Comparing the re-serialised bytes with the originals checks all 1344 bytes,
// not just the three fields read back below.
TEST(EstilosGraficos, RoundTripKeepsEveryFieldIncludingUnreadOnes) {
    EstilosGraficos t;
    DefinePadroes(t);
    t[4].bLegenda = 7; // no control edits it: whatever was stored stays
    t[14].nReservado[3] = 123456;
    t[15].crPontos3 = -1;
    t[9].crLinhas2 = 0x00ABCDEF;
    const auto bytes = SerializaEstilos(t);
    EstilosGraficos lida;
    ASSERT_TRUE(LeEstilos(bytes.data(), bytes.size(), lida));
    EXPECT_EQ(SerializaEstilos(lida), bytes);
    EXPECT_EQ(lida[4].bLegenda, 7);
    EXPECT_EQ(lida[14].nReservado[3], 123456);
    EXPECT_EQ(lida[15].crPontos3, -1);
}

// LeEstilos accepts only exactly 1344 bytes. Any other size makes it return false and reset the
// target to the defaults, which b3D preset to 1 and read back as 0 proves.
TEST(EstilosGraficos, StoredValueOfAnotherSizeGivesTheDefaults) {
    EstilosGraficos t;
    DefinePadroes(t);
    t[0].b3D = 1;
    auto bytes = SerializaEstilos(t);
    // The sizes are empty, one byte short (1343) and a single 84-byte record.
    for (std::size_t tamanho : {std::size_t{0}, std::size_t{1343}, std::size_t{84}}) {
        EstilosGraficos lida;
        lida[0].b3D = 1;
        EXPECT_FALSE(LeEstilos(bytes.data(), tamanho, lida));
        EXPECT_EQ(lida[0].b3D, 0);
        EXPECT_EQ(lida[0].crGradienteFinal, 0x669933);
    }
    // One byte too many (1345) is refused as well, and so is a null buffer even with the right
    // size.
    bytes.push_back(0);
    EstilosGraficos lida;
    EXPECT_FALSE(LeEstilos(bytes.data(), bytes.size(), lida));
    EXPECT_FALSE(LeEstilos(nullptr, 1344, lida));
}

// ORDEM_TIPOS_GRAFICO gives the chart types in tree order, which need not follow their numeric
// values. TextoTipoGrafico returns an empty string for 14 rather than failing.
TEST(EstilosGraficos, TreeOrderAndTexts) {
    EXPECT_EQ(ORDEM_TIPOS_GRAFICO[4], GRAF_VARIAVEIS_NORMALIZADA);
    EXPECT_EQ(ORDEM_TIPOS_GRAFICO[13], GRAF_DISTFREQ_VARIAVEIS);
    EXPECT_STREQ(TextoTipoGrafico(GRAF_RESIDUOS_CALCULADOS), "Resíduos - Calculados");
    EXPECT_STREQ(TextoTipoGrafico(14), "");
}

// Series colours come from the style by series kind. The fast line takes crLinhas, 0x0099FF, read
// as red 255, green 153. The points take crPontos, 0xFF0000, read as blue 255. The bar series
// keeps the colour it was created with. The gradient end stays at the default 0x669933, while the
// middle colour and direction come from the edited fields.
TEST(AplicaEstiloGrafico, SetsLegend3DGradientAndSeriesColours) {
    ModeloGrafico g;
    const int linha = g.AdicionaSerie(SERIE_LINHA_RAPIDA);
    const int pontos = g.AdicionaSerie(SERIE_PONTOS);
    const int barras = g.AdicionaSerie(SERIE_BARRAS);
    const CorGrafico corBarras = g.Serie(barras).Cor();
    EstiloGrafico e = EstiloGraficoPadrao();
    e.bLegenda = 1;
    e.b3D = 1;
    e.crGradienteMeio = 0x123456;
    e.nDirecaoGradiente = 3;
    AplicaEstiloGrafico(g, e);
    EXPECT_TRUE(g.legendaVisivel);
    EXPECT_TRUE(g.tresD);
    EXPECT_TRUE(g.painel.gradienteVisivel);
    EXPECT_EQ(g.painel.direcao, 3);
    EXPECT_EQ(g.painel.gradienteMeio, 0x123456u);
    EXPECT_EQ(g.painel.gradienteFinal, 0x669933u);
    EXPECT_EQ(g.Serie(linha).Cor(), RGBGrafico(255, 153, 0));
    EXPECT_EQ(g.Serie(pontos).Cor(), RGBGrafico(0, 0, 255));
    EXPECT_EQ(g.Serie(barras).Cor(), corBarras);
}

// The flags switch off the legend, 3D and series-colour steps. With suporteCores false, the
// gradient's middle and end colours are not written either, so only the gradient's visibility
// changes, following bGradiente 0.
TEST(AplicaEstiloGrafico, PartialApplicationLeavesTheRestAlone) {
    ModeloGrafico g;
    g.AdicionaSerie(SERIE_PONTOS);
    const CorGrafico antes = g.Serie(0).Cor();
    g.legendaVisivel = true;
    g.tresD = true;
    g.painel.gradienteMeio = 1;
    g.painel.gradienteFinal = 2;
    EstiloGrafico e = EstiloGraficoPadrao();
    e.bGradiente = 0;
    // Steps 2 to 5, a surface that cannot show the extra colours.
    AplicaEstiloGrafico(g, e, {.legenda = false, .tresD = false, .coresSeries = false, .suporteCores = false});
    EXPECT_TRUE(g.legendaVisivel);
    EXPECT_TRUE(g.tresD);
    EXPECT_FALSE(g.painel.gradienteVisivel);
    EXPECT_EQ(g.painel.gradienteMeio, 1u);
    EXPECT_EQ(g.painel.gradienteFinal, 2u);
    EXPECT_EQ(g.Serie(0).Cor(), antes);
}

// GradienteNaImpressao is the inverse of bImpressaoCinza: the defaults print in grey tones and so
// drop the gradient on paper, and clearing the flag keeps it.
TEST(AplicaEstiloGrafico, GreyTonePrintingTurnsTheGradientOffOnlyOnPaper) {
    EstiloGrafico e = EstiloGraficoPadrao();
    EXPECT_FALSE(GradienteNaImpressao(e));
    e.bImpressaoCinza = 0;
    EXPECT_TRUE(GradienteNaImpressao(e));
}
