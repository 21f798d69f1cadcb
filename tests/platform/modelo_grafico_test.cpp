// The chart model: colours (0x00BBGGRR and the series-colour marker), series indices and
// names, and removal.
#include "platform/grafico/modelo_grafico.h"

#include <gtest/gtest.h>

// Channels are packed as 0x00BBGGRR, red in the low byte: 0x33 is 51, 0x99 is 153 and 0x66 is 102,
// and blue 255 alone lands in the third byte as 0xFF0000.
TEST(CorGrafico, ChannelsAreInWindowsOrder) {
    // crGradienteFinal's default 0x669933 is red 51, green 153, blue 102.
    EXPECT_EQ(VermelhoDe(0x669933), 51);
    EXPECT_EQ(VerdeDe(0x669933), 153);
    EXPECT_EQ(AzulDe(0x669933), 102);
    EXPECT_EQ(RGBGrafico(51, 153, 102), 0x669933u);
    EXPECT_EQ(RGBGrafico(0, 0, 255), 0xFF0000u);
    // A factor below 1 scales each channel down (200 × 0.5 = 100). At 2.0 every channel, even a 0,
    // reaches 255, so a factor above 1 does more than multiply and clamp.
    EXPECT_EQ(TonalidadeCor(RGBGrafico(200, 100, 0), 0.5), RGBGrafico(100, 50, 0));
    EXPECT_EQ(TonalidadeCor(RGBGrafico(0, 100, 255), 2.0), RGBGrafico(255, 255, 255));
}

TEST(SerieGrafico, SeriesColourMarkerTakesTheSeriesColourAtDrawTime) {
    ModeloGrafico g;
    auto& s = g.Serie(g.AdicionaSerie(SERIE_PONTOS));
    s.AdicionaPonto(1, 1);                                 // series colour
    s.AdicionaPonto(2, 2, "b", RGBGrafico(0, 255, 0));     // its own
    s.AdicionaPonto(3, 3, "c", 0);                         // black is a colour, not "none"
    // The colour is set after the points are added; point 0, added with no colour of its own,
    // still follows it, as the second DefineCor confirms.
    s.DefineCor(RGBGrafico(0, 0, 255));
    EXPECT_EQ(s.CorDoPonto(0), RGBGrafico(0, 0, 255));
    EXPECT_EQ(s.CorDoPonto(1), RGBGrafico(0, 255, 0));
    EXPECT_EQ(s.CorDoPonto(2), 0u);
    s.DefineCor(RGBGrafico(255, 0, 0));
    EXPECT_EQ(s.CorDoPonto(0), RGBGrafico(255, 0, 0));
}

TEST(SerieGrafico, BarsColourEachPointFromThePaletteUnlessGivenOne) {
    ModeloGrafico g;
    auto& b = g.Serie(g.AdicionaSerie(SERIE_BARRAS));
    EXPECT_TRUE(b.CorPorPonto());
    for (int i = 0; i < 3; ++i) b.AdicionaPonto(i, i + 1);
    // Pontos() gives the points by reference, so this assignment gives point 1 its own colour.
    b.Pontos()[1].cor = RGBGrafico(1, 2, 3);
    EXPECT_NE(b.CorDoPonto(0), b.CorDoPonto(2));
    EXPECT_EQ(b.CorDoPonto(1), RGBGrafico(1, 2, 3));
    // With per-point colouring off, a point without its own colour takes the series colour rather
    // than a palette entry.
    b.DefineCorPorPonto(false);
    EXPECT_EQ(b.CorDoPonto(0), b.Cor());
}

TEST(ModeloGrafico, SeriesAreIndexedInOrderAndNamedUniquely) {
    ModeloGrafico g;
    EXPECT_EQ(g.AdicionaSerie(SERIE_LINHA_RAPIDA), 0);
    EXPECT_EQ(g.AdicionaSerie(SERIE_PONTOS), 1);
    EXPECT_EQ(g.Serie(1).Nome(), "Series1");
    EXPECT_EQ(g.Serie(0).Linha().largura, 2);
    g.RemoveSerie(0);
    EXPECT_EQ(g.NumeroSeries(), 1);
    // After the removal, the remaining series sits at index 0, so a new series takes index 1, the
    // count of series.
    EXPECT_EQ(g.AdicionaSerie(SERIE_BARRAS), 1);
    EXPECT_EQ(g.Serie(1).Nome(), "Series2"); // "Series1" is still taken
    g.RemoveSerie(7);                        // out of range: nothing happens
    EXPECT_EQ(g.NumeroSeries(), 2);
    g.RemoveTodasSeries();
    EXPECT_EQ(g.NumeroSeries(), 0);
    // Serie throws std::out_of_range for an index past the end, here on an empty model.
    EXPECT_THROW(g.Serie(0), std::out_of_range);
}
