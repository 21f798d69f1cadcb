// The width rule every column and pane is sized by: the window's width is the least, the
// widest of the texts plus the margin the most, and only the longest texts are measured.
#include "platform/grade/nucleo/largura_textos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A font of 6 pixels a character, 12 for 'W' and 'M', 3 for 'i' and 'l'; an accented
// letter is one character.
int Medida(const std::string& s) {
    int largura = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) == 0x80) continue;
        largura += c == 'W' || c == 'M' ? 12 : c == 'i' || c == 'l' ? 3 : 6;
    }
    return largura;
}

TEST(LarguraTextos, WidensToTheWidestTextAndNeverBelowTheWindowsWidth) {
    struct Caso {
        std::vector<std::string> textos;
        int minimo, margem, esperado;
        const char* porque;
    } casos[] = {
        {{}, 90, 10, 90, "no text: the window's width"},
        {{"", ""}, 90, 10, 90, "empty texts need nothing"},
        {{"Dados", "12"}, 60, 10, 60, "narrow texts: the window's width stays"},
        // "Valor Máximo" is 12 characters: 72 + 10.
        {{"Valor Máximo", "1.234,56"}, 60, 10, 82, "the heading is the widest"},
        {{"Resíduo", "-12.345,67890123"}, 100, 14, 110, "a long residual, 16 × 6 + 14"},
        {{"10.578,40 - 11.239,30", "9,10 - 9,20"}, 130, 8, 134, "a class interval"},
        // 'MMMMMM' (6 characters, 72 px) is wider than 'llllllllll' (10 characters, 30 px).
        {{"llllllllll", "MMMMMM"}, 0, 0, 72, "a wide short text is measured too"},
        {{"área do terreno"}, 113, 14, 113, "15 × 6 + 14 = 104 fits in 113"},
        {{"área do terreno construída"}, 113, 14, 170, "26 × 6 + 14"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LarguraParaTextos(c.textos, c.minimo, c.margem, Medida), c.esperado) << c.porque;
}

TEST(LarguraTextos, AWrappingHeadingNeedsOnlyItsLongestWord) {
    LarguraTextos l;
    l.AcrescentaPalavras("Intervalo de  Classe");
    EXPECT_EQ(l.Largura(0, 14, Medida), 8 * 6 + 3 + 14); // "Intervalo", its l narrow
    l.Acrescenta("10.578,40 - 11.239,30");             // a cell of the same column: whole
    EXPECT_EQ(l.Largura(0, 14, Medida), 21 * 6 + 14);
}

TEST(LarguraTextos, CharactersAreCodePoints) {
    EXPECT_EQ(CaracteresUtf8("área"), 4u);
    EXPECT_EQ(CaracteresUtf8("Freqüências"), 11u);
    EXPECT_EQ(CaracteresUtf8(""), 0u);
}

// 60,000 rows of figures: a handful of measurements, and the widest figure found.
TEST(LarguraTextos, ALargeColumnIsSizedFromItsLongestTextsOnly) {
    LarguraTextos l;
    for (int i = 0; i < 60000; ++i)
        l.Acrescenta(std::to_string(i % 1000) + ",00");
    l.Acrescenta("1.234.567,89");
    int medidas = 0;
    const int largura = l.Largura(50, 10, [&medidas](const std::string& s) {
        ++medidas;
        return Medida(s);
    });
    EXPECT_EQ(largura, 12 * 6 + 10);
    EXPECT_LE(medidas, static_cast<int>(LarguraTextos::kMaximoMedidos));
}

} // namespace
