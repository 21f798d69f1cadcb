// Display and reading of numbers with the user's separators, and the page-setup integer
// helpers. Expected texts are worked by hand from the fixed nine-decimal text of the value,
// cut (not rounded) to the asked decimals and grouped by thousands.
#include "model/ambiente.h"
#include "model/numeros.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <random>
#include <vector>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>
#include <cmath>
#include <limits>

namespace {

// Each test starts from the default separators (decimal ',' thousands '.') and leaves them so.
class Numeros : public ::testing::Test {
protected:
    // The separators are process-wide state set by DefineSeparadores, so SetUp and TearDown both
    // restore the defaults. Without that, a test that switches to the point decimal would change
    // the expected texts of every test that runs after it.
    void SetUp() override { DefineSeparadores({',', '.'}); }
    void TearDown() override { DefineSeparadores({',', '.'}); }
    // Swaps the two roles: '.' becomes the decimal mark and ',' the thousands separator.
    static void PontoDecimal() { DefineSeparadores({'.', ','}); }
};

struct CasoFormato {
    double x;
    int d;
    const char* texto;
};

void ConfereFormatos(std::initializer_list<CasoFormato> casos) {
    for (const auto& c : casos)
        EXPECT_EQ(FormataNumero(c.x, c.d), c.texto) << "x=" << c.x << " d=" << c.d;
}

} // namespace

// Digits past the asked decimals are dropped. For example, 2.999 with two decimals gives "2,99",
// not "3,00", and 1234567.891 with none loses ",891".
TEST_F(Numeros, FormatsWithCommaDecimalsCutNotRounded) {
    ConfereFormatos({
        {1234.5, 2, "1.234,50"},
        {-234.5, 2, "-234,50"},
        {-0.5, 2, "-0,50"},
        {0, 0, "0"},
        {1234567.891, 0, "1.234.567"},
        {2.999, 2, "2,99"},
        {0.1, 2, "0,10"},
        {1e-10, 2, "0,00"},
        {12, 3, "12,000"},
        {100, 0, "100"},
        {1000, 0, "1.000"},
        {-12, 0, "-12"},
        {-1000, 0, "-1.000"},
        {-100000, 0, "-100.000"},
        {-999999, 0, "-999.999"},
        {-1234567.5, 1, "-1.234.567,5"},
        {123.456789012, 9, "123,456789012"},
    });
}

TEST_F(Numeros, EveryDecimalCountFromZeroToEleven) {
    // The nine-decimal text of 1234.56789 is 1234.567890000, so from d=6 on the places are zeros,
    // and at d=10 and d=11 zeros run on past the nine.
    const char* esperados[] = {"1.234",           "1.234,5",          "1.234,56",
                               "1.234,567",       "1.234,5678",       "1.234,56789",
                               "1.234,567890",    "1.234,5678900",    "1.234,56789000",
                               "1.234,567890000", "1.234,5678900000", "1.234,56789000000"};
    // The index into esperados is the decimal count itself, from 0 to 11.
    for (int d = 0; d <= 11; ++d)
        EXPECT_EQ(FormataNumero(1234.56789, d), esperados[d]) << "d=" << d;
}

// Negative zero shows no sign at all, while -0.3 cut to no decimals still shows "-0".
TEST_F(Numeros, SmallNegativesKeepTheirSignAndPlainZeroHasNone) {
    // A negative cut to zero still shows its sign, as the sign is part of the text.
    ConfereFormatos({
        {-0.001, 2, "-0,00"},
        {-1e-10, 2, "-0,00"},
        {-0.3, 0, "-0"},
        {-0.0, 2, "0,00"},
        {-0.0, 0, "0"},
    });
}

// NaN and both infinities give the single text "Erro" at any decimal count, with no digits and no
// sign.
TEST_F(Numeros, NotFiniteIsErro) {
    ConfereFormatos({
        {std::nan(""), 2, "Erro"},
        {std::numeric_limits<double>::infinity(), 2, "Erro"},
        {-std::numeric_limits<double>::infinity(), 0, "Erro"},
    });
}

// Up to 1e9 the text is grouped and has d decimals. Above it, as with 1000000000.5 and 1e12, the
// text is the plain nine-decimal text with only the decimal mark changed, whatever d is asked.
TEST_F(Numeros, BeyondTheMaskNineDecimalsUnmasked) {
    ConfereFormatos({
        {999999999.5, 2, "999.999.999,50"},
        {-999999999.5, 2, "-999.999.999,50"},
        {1e9, 2, "1.000.000.000,00"},
        {1000000000.5, 2, "1000000000,500000000"},
        {-1000000000.5, 0, "-1000000000,500000000"},
        {1e12, 4, "1000000000000,000000000"},
    });
}

TEST_F(Numeros, MinusOneBillionIsNotShownAsOverflow) {
    // Eleven integer characters with the sign: the ten-position mask cannot hold it.
    EXPECT_EQ(FormataNumero(-1e9, 2), "-1000000000,000000000");
    // Doubles near 1e9 are about 1.2e-7 apart, so this literal is stored as exactly -1e9, the same
    // value as the line above.
    EXPECT_EQ(FormataNumero(-999999999.9999999999, 2), "-1000000000,000000000");
}

// Both marks swap in every text, including the ungrouped text of a value above 1e9.
TEST_F(Numeros, FormatsWithPointDecimals) {
    PontoDecimal();
    ConfereFormatos({
        {1234.5, 2, "1,234.50"},
        {-234.5, 2, "-234.50"},
        {-0.5, 2, "-0.50"},
        {1234567.891, 0, "1,234,567"},
        {-999999999.5, 2, "-999,999,999.50"},
        {1000000000.5, 2, "1000000000.500000000"},
        {0.1, 3, "0.100"},
    });
}

// "Erro" comes back without the percent sign even when the sign is asked for.
TEST_F(Numeros, PercentErroHasNoPercentSign) {
    EXPECT_EQ(FormataNumeroPercentual(std::nan(""), 2, true), "Erro");
    EXPECT_EQ(FormataNumeroPercentual(1.0 / 0.0, 0, true), "Erro");
}

TEST_F(Numeros, PercentSignOnlyWhenAsked) {
    EXPECT_EQ(FormataNumeroPercentual(12.5, 1, true), "12,5%");
    EXPECT_EQ(FormataNumeroPercentual(12.5, 1, false), "12,5");
    EXPECT_EQ(FormataNumeroPercentual(-0.25, 2, true), "-0,25%");
}

// The mask has ten integer positions grouped by three. A decimal mark and one '@' for each decimal
// follow, and with no decimals the decimal mark is left out.
TEST_F(Numeros, MaskForDecimalsUsesTheUserSeparators) {
    EXPECT_EQ(MascaraNumero(0), "#.###.###.##@");
    EXPECT_EQ(MascaraNumero(2), "#.###.###.##@,@@");
    EXPECT_EQ(MascaraNumero(11), "#.###.###.##@,@@@@@@@@@@@");
    PontoDecimal();
    EXPECT_EQ(MascaraNumero(2), "#,###,###,##@.@@");
}

// The filled mask is as wide as the mask, with the number right-aligned after blanks. A number
// with more integer characters than the mask holds comes back bracketed and still of that width.
TEST_F(Numeros, MaskFillingKeepsWidthAndMarksOverflow) {
    struct Caso {
        const char* numero;
        const char* mascara;
        int nBrancos; // leading blanks of the filled mask
        const char* saida;
    } casos[] = {
        {"1234,500000000", "#.###.###.##@,@@", 8, "1.234,50"},
        {"-234,5", "#.###.###.##@,@@", 9, "-234,50"},
        {"-0,5", "#.###.###.##@,@@", 11, "-0,50"},
        {"0,0", "#.##@,@", 4, "0,0"},
        {",05", "#.##@,@@", 4, "0,05"},     // zeros after the decimal separator stay
        {"12,5  ", "#.##@,@@", 3, "12,50"}, // trailing blanks ignored
        {"007", "#.##@", 4, "7"},           // leading zeros go
        {"+1234", "#.###.##@", 3, "+1.234"},
        {"12345678901", "#.###.###.##@", 0, "[.345.678.90]"},
        {"12345,67", "#.##@,@@", 0, "[.345,0]"}, // last integer characters, no decimals
    };
    // Expecting the blanks plus the number also checks the total width: for example, 8 blanks plus
    // "1.234,50" makes the 16 characters of the mask.
    for (const auto& c : casos)
        EXPECT_EQ(AplicaMascara(c.numero, c.mascara), std::string(c.nBrancos, ' ') + c.saida)
            << c.numero;
}

// The display is the nine-decimal text of the value run through its column's mask, written
// straight without filling the mask: both ways agree on values of every size the mask holds
// and of either sign, at every decimal count, with either separators.
TEST_F(Numeros, FormatAgreesWithTheMaskFilledFromTheNineDecimalText) {
    // This is the reference display: the value printed with nine decimals, its decimal mark
    // swapped, filled into the mask for d, and trimmed of padding blanks.
    const auto pelaMascara = [](double x, int d) {
        // x == 0 also holds for -0.0, so negative zero is printed without a sign, matching the
        // "0,00" that FormataNumero gives for it.
        if (x == 0) x = 0.0;
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 9);
        std::string texto(buf, r.ptr);
        // to_chars writes '.', which is swapped for the current decimal mark; the thousands marks
        // come from the mask.
        std::replace(texto.begin(), texto.end(), '.', Separadores().decimal);
        const std::string cheio = AplicaMascara(texto, MascaraNumero(d));
        // The trim removes blanks at both ends, so only the number is compared.
        const auto ini = cheio.find_first_not_of(' ');
        return cheio.substr(ini, cheio.find_last_not_of(' ') + 1 - ini);
    };
    // A fixed seed draws the same 20000 values on each run, so a failure can be reproduced.
    std::mt19937_64 gerador(14653);
    // These hand-picked values lie near the edges: both zeros, values that cut to zero, values
    // around the 1e9 limit, and a value with more digits than nine decimals keep.
    std::vector<double> valores = {0.0,
                                   -0.0,
                                   1e-10,
                                   -1e-10,
                                   0.5,
                                   -0.5,
                                   0.999999999,
                                   -0.4,
                                   1,
                                   -1,
                                   12,
                                   -123,
                                   1234.5,
                                   -1234.5,
                                   99999.995,
                                   1e9,
                                   -999999999.5,
                                   999999999,
                                   123456789.123456789};
    // Exact halves of the ninth decimal round to even; tiny values, subnormals among them.
    for (int j = 1; j <= 60; ++j)
        for (const double k : {1.0, 3.0, 5.0, -7.0, 1234567.0})
            valores.push_back(std::ldexp(k, -j));
    // 5e-324 is the smallest positive subnormal double. The three values near 5e-10 sit just
    // below, at and above half of the ninth decimal place.
    for (const double tiny : {1e-300, -1e-300, 5e-324, 4.9e-10, 5e-10, 5.000000001e-10})
        valores.push_back(tiny);
    for (int i = 0; i < 20000; ++i) {
        const double mantissa = std::uniform_real_distribution<double>(-10, 10)(gerador);
        // gerador() % 18 - 9 gives an exponent from -9 to 8, so with a mantissa in (-10, 10) the
        // magnitudes run from about 1e-9 to 1e9. That covers both the nine-decimal cut and the
        // mask limit.
        valores.push_back(mantissa * std::pow(10.0, static_cast<int>(gerador() % 18) - 9));
    }
    // The same values are checked with the default separators and then with the point decimal, and
    // TearDown restores the defaults afterwards.
    for (const bool bPonto : {false, true}) {
        if (bPonto) PontoDecimal();
        // ASSERT stops at the first mismatch instead of reporting each of the roughly 480000
        // comparisons.
        for (const double x : valores)
            for (int d = 0; d <= 11; ++d)
                ASSERT_EQ(FormataNumero(x, d), pelaMascara(x, d)) << "x=" << x << " d=" << d;
    }
}

namespace {
struct CasoLeitura {
    const char* texto;
    double valor;
    bool bOk;
};
void ConfereLeituras(std::initializer_list<CasoLeitura> casos) {
    for (const auto& c : casos) {
        // v starts at -777, so a case that expects 0 proves that LeNumero wrote the value.
        double v = -777;
        EXPECT_EQ(LeNumero(c.texto, v), c.bOk) << c.texto;
        EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
    }
}
} // namespace

// Letters, blanks and thousands marks are skipped. A second decimal mark or a sign after the
// digits ends the reading, so "1,2,3" gives 1.2 and "12-3" gives 12. Two signs in a row leave 0,
// and a text without digits reads as 0 and still succeeds.
TEST_F(Numeros, ReadsTypedNumbersDroppingEverythingElse) {
    ConfereLeituras({
        {"1.234,56", 1234.56, true},
        {"abc", 0, true},
        {"", 0, true},
        {"1e20", 120, true},
        {" 1 234,5 ", 1234.5, true},
        {"R$ 1.500,00", 1500, true},
        {",5", 0.5, true},
        {"-12,25", -12.25, true},
        {"+12,5", 12.5, true},
        {"1,2,3", 1.2, true},
        {"12-3", 12, true},
        {"--5", 0, true},
        {"+-5", 0, true},
        {"-", 0, true},
    });
}

// Values from 1e12 up become 1e13 and the call reports failure. Negatives are not clamped, so
// -2e12 is read as it is, with success.
TEST_F(Numeros, ReadingClampsOnlyAbove) {
    ConfereLeituras({
        {"2000000000000", 1e13, false},
        {"1000000000000", 1e13, false},
        {"999999999999,9999", 999999999999.9999, true},
        {"-2000000000000", -2e12, true},
    });
}

TEST_F(Numeros, ReadsOnlyTheFirstFiftyCharacters) {
    double v = 0;
    // Only the '7' falls within the first fifty characters, so the value is 7.
    EXPECT_TRUE(LeNumero(std::string(49, ' ') + "78", v));
    EXPECT_EQ(v, 7);
    // Characters, not bytes: 48 two-byte letters, then "12" fills the fifty.
    std::string texto;
    // "é" takes two bytes in UTF-8, so counting bytes would cut inside the letters and read no
    // digit at all.
    for (int i = 0; i < 48; ++i)
        texto += "é";
    EXPECT_TRUE(LeNumero(texto + "123", v));
    EXPECT_EQ(v, 12);
}

TEST_F(Numeros, ReadsWithPointDecimals) {
    // Here ',' is skipped as a thousands mark, so the digits after the decimal point run on and
    // "1.234,56" reads as 1.23456.
    PontoDecimal();
    ConfereLeituras({
        {"1,234.56", 1234.56, true},
        {"1.234,56", 1.23456, true},
    });
}

// The text is read as LeNumero reads it, then rewritten as the value with four decimals and no
// grouping, cut to nTamanho - 1 characters. With 6, "1234,5000" keeps "1234,"; with 0 the string
// is emptied, yet the value is still read.
TEST_F(Numeros, ReadTextIsRewrittenWithFourDecimals) {
    struct Caso {
        const char* texto;
        std::size_t nTamanho;
        const char* reescrito;
        double valor;
        bool bOk;
    } casos[] = {
        {"1.234,5", 50, "1234,5000", 1234.5, true},
        {"abc", 50, "0,0000", 0, true},
        {"-0,5", 50, "-0,5000", -0.5, true},
        {"2000000000000", 50, "10000000000000,0000", 1e13, false},
        {"1.234,5", 6, "1234,", 1234.5, true},
        {"1.234,5", 0, "", 1234.5, true},
    };
    for (const auto& c : casos) {
        std::string s = c.texto;
        double v = 0;
        EXPECT_EQ(LeNumeroTexto(s, v, c.nTamanho), c.bOk) << c.texto;
        EXPECT_EQ(s, c.reescrito) << c.texto;
        EXPECT_DOUBLE_EQ(v, c.valor) << c.texto;
    }
    // The rewritten text uses the current decimal mark.
    PontoDecimal();
    std::string s = "1,234.5";
    double v = 0;
    EXPECT_TRUE(LeNumeroTexto(s, v));
    EXPECT_EQ(s, "1234.5000");
}

TEST_F(Numeros, ReadTextLooksAtFortyNineCharacters) {
    // 48 blanks and the '7' make 49 characters, one fewer than LeNumero looks at, so the '8' is
    // not read.
    std::string s = std::string(48, ' ') + "78";
    double v = 0;
    EXPECT_TRUE(LeNumeroTexto(s, v));
    EXPECT_EQ(v, 7);
}

// Each side goes to the nearest multiple of ten, with halves away from zero: 15 gives 20, -15
// gives -20, 14 gives 10, and 5 gives 10.
TEST(Retangulos, RoundToTensHalvesAwayFromZero) {
    Retangulo r{15, -15, 14, -14};
    ArredondaRetangulo(r);
    EXPECT_EQ(r.esquerda, 20);
    EXPECT_EQ(r.superior, -20);
    EXPECT_EQ(r.direita, 10);
    EXPECT_EQ(r.inferior, -10);
    r = {5, -5, 4, 0};
    ArredondaRetangulo(r);
    EXPECT_EQ(r.esquerda, 10);
    EXPECT_EQ(r.superior, -10);
    EXPECT_EQ(r.direita, 0);
    EXPECT_EQ(r.inferior, 0);
    // When the nearest multiple would not fit in an int, the side goes to the multiple toward
    // zero: INT_MAX gives 2147483640 instead of wrapping.
    r = {INT_MAX, INT_MIN, 2147483644, -2147483644};
    ArredondaRetangulo(r); // never wraps around
    EXPECT_EQ(r.esquerda, 2147483640);
    EXPECT_EQ(r.superior, -2147483640);
    EXPECT_EQ(r.direita, 2147483640);
    EXPECT_EQ(r.inferior, -2147483640);
}

// The result is a*b/c rounded to nearest, with halves away from zero and the sign taken from all
// three: 7*1/2 = 3.5 gives 4, and 1000*96/72 = 1333.3 gives 1333. Division by zero, and results
// that do not fit, such as INT_MAX*2/1 or INT_MIN*-1/1, give -1. The product itself does not
// overflow, since INT_MAX*2/2 gives INT_MAX.
TEST(Retangulos, MultiplyDivideRoundsHalvesAwayFromZero) {
    struct Caso {
        int a, b, c, r;
    } casos[] = {
        {7, 1, 2, 4},
        {-7, 1, 2, -4},
        {7, -1, 2, -4},
        {7, 1, -2, -4},
        {-7, -1, -2, -4},
        {-7, 1, -2, 4},
        {5, 1, 3, 2},
        {4, 1, 3, 1},
        {-5, 1, 3, -2},
        {-4, 1, 3, -1},
        {3, 3, 2, 5},
        {-3, 3, 2, -5},
        {1000, 96, 72, 1333},
        {0, 5, 7, 0},
        {1, 1, 0, -1},
        {INT_MAX, 2, 1, -1},
        {INT_MAX, 2, 2, INT_MAX},
        {INT_MIN, 1, 1, INT_MIN},
        {INT_MIN, -1, 1, -1},
        {INT_MIN, 3, 3, INT_MIN},
    };
    for (const auto& c : casos)
        EXPECT_EQ(MultiplicaDivide(c.a, c.b, c.c), c.r) << c.a << "*" << c.b << "/" << c.c;
}

// Each side is scaled by 1/2 with halves away from zero, so 15 gives 7.5 and then 8, and -15 gives
// -8.
TEST(Retangulos, ScalesEachSide) {
    const Retangulo origem{10, -10, 15, -15};
    Retangulo destino{};
    EscalaRetangulo(destino, origem, 1, 2);
    EXPECT_EQ(destino.esquerda, 5);
    EXPECT_EQ(destino.superior, -5);
    EXPECT_EQ(destino.direita, 8);
    EXPECT_EQ(destino.inferior, -8);
    // 1440 twips make one inch, which is 254 tenths of a millimetre, so 720 gives 127.
    EscalaRetangulo(destino, {1440, 720, 2880, 0}, 254, 1440); // twips to 0.1 mm
    EXPECT_EQ(destino.esquerda, 254);
    EXPECT_EQ(destino.superior, 127);
    EXPECT_EQ(destino.direita, 508);
    EXPECT_EQ(destino.inferior, 0);
}

TEST(SeparadoresDoSistema, FollowTheNumericLocaleOfTheEnvironment) {
    struct Caso {
        const char* lcAll;
        char decimal, milhar;
    };
    // C falls back to the Brazilian separators; the others only when installed here.
    const Caso casos[] = {{"C", ',', '.'}, {"pt_BR.UTF-8", ',', '.'}, {"en_US.UTF-8", '.', ','}};
    // LC_ALL is copied before setenv can invalidate the pointer, and it is restored or removed at
    // the end so later tests see the original environment.
    const char* antes = std::getenv("LC_ALL");
    const std::string guardado = antes ? antes : "";
    for (const auto& c : casos) {
        ::setenv("LC_ALL", c.lcAll, 1);
        // newlocale only checks that the locale is installed; it is freed at once, so that a
        // missing locale is skipped rather than taken for the C fallback.
        locale_t loc = ::newlocale(LC_NUMERIC_MASK, c.lcAll, static_cast<locale_t>(0));
        if (loc == static_cast<locale_t>(0))
            continue; // not installed on this machine
        ::freelocale(loc);
        const auto s = SeparadoresDoSistema();
        EXPECT_EQ(s.decimal, c.decimal) << c.lcAll;
        EXPECT_EQ(s.milhar, c.milhar) << c.lcAll;
    }
    if (antes)
        ::setenv("LC_ALL", guardado.c_str(), 1);
    else
        ::unsetenv("LC_ALL");
}

// A count field reads a whole number or nothing: "1.5" and "15abc" are not 1 and 15, and a
// number no int holds is not clamped to one.
TEST_F(Numeros, CountFieldsReadWholeNumbersOnly) {
    struct Caso {
        const char* texto;
        bool bInteiro;
        int valor;
    } casos[] = {
        {"250", true, 250},
        {"  -12 ", true, -12},
        {"+7", true, 7},
        {"007", true, 7},
        {"0", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"99999999999999999999999", false, 0},
        {"1.5", false, 0},
        {"1,5", false, 0},
        {"15abc", false, 0},
        {"+7x", false, 0},
        {"1.000", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"- 5", false, 0},
        {"1 5", false, 0},
        {"--5", false, 0},
    };
    for (const auto& c : casos) {
        // v must stay -777 on refusal: a refused text writes nothing, neither 0 nor a clamped
        // value.
        int v = -777;
        EXPECT_EQ(LeInteiroDigitado(c.texto, v), c.bInteiro) << c.texto;
        EXPECT_EQ(v, c.bInteiro ? c.valor : -777) << c.texto;
    }
}

// How a paste written with the dot as decimal mark is told from one using the user's
// separators: the texts that read only with the dot.
TEST_F(Numeros, NumbersWrittenWithTheDotAsDecimalMark) {
    // A plain integer such as "12" reads either way and also counts. A ',' counts only as a
    // thousands mark before the dot, as in "1,234.5".
    for (const char* texto : {"0.538", "24.0", "0.00632", "-1.5", "1,234.5", "6.575", "12"})
        EXPECT_TRUE(NumeroComPontoDecimal(texto)) << texto;
    // Two dots, or a dot after a comma, rule out the dot as the decimal mark.
    for (const char* texto : {"1.234,5", "1.234.567", "2,5.3", "abc", "0,5.1"})
        EXPECT_FALSE(NumeroComPontoDecimal(texto)) << texto;
}

// What a user types or pastes: a dot typed as the decimal mark ("2.5" under ',' and '.')
// would be read as a thousands separator and store 25; every such text is refused, and
// text grouped as the program itself writes it reads as LeNumero reads it.
TEST_F(Numeros, TypedTextsAreNumbersOnlyWhenNoSeparatorCanBeMisread) {
    struct Caso {
        const char* texto;
        bool bValido;
        double valor = 0; // read only when valid
    };
    // Each case is checked three ways: the validity test, LeNumeroDigitado's result together with
    // the value it stores, and agreement with LeNumero.
    const auto confere = [](std::initializer_list<Caso> casos) {
        for (const auto& c : casos) {
            EXPECT_EQ(NumeroDigitadoValido(c.texto), c.bValido) << c.texto;
            double v = -777;
            EXPECT_EQ(LeNumeroDigitado(c.texto, v), c.bValido) << c.texto;
            EXPECT_DOUBLE_EQ(v, c.bValido ? c.valor : -777) << c.texto;
            // LeNumero clamps from 1e12 up, so only values below that are compared with it.
            if (c.bValido && std::fabs(c.valor) < 1e12) { // LeNumero agrees where it accepts
                double lido = 0;
                LeNumero(c.texto, lido);
                EXPECT_DOUBLE_EQ(lido, c.valor) << c.texto;
            }
        }
    };
    // Under ',' as decimal mark, a dot must separate groups of exactly three digits after a
    // leading group of one to three digits other than a lone 0. So "2.5", "1.2345" and "0.500" are
    // refused. An empty or blank text reads as 0.
    confere({
        {"1.234,56", true, 1234.56},
        {"1234,56", true, 1234.56},
        {"1.234", true, 1234},
        {"2,5", true, 2.5},
        {"1.234.567,8", true, 1234567.8},
        {"-1.234,50", true, -1234.5},
        {" +12,5 ", true, 12.5},
        {",5", true, 0.5},
        {"5,", true, 5},
        {"0,05", true, 0.05},
        {"999.999.999.999,9999", true, 999999999999.9999},
        {"", true, 0},
        {"  ", true, 0},
        {"2.5", false},
        {"1.75", false},
        {"0.5", false},
        {"1.23", false},
        {"1.2345", false},
        {"1,234.5", false},
        {"12,5.3", false},
        {"0.500", false},    // a leading group of 0
        {"1234.567", false}, // a leading group of four
        {".5", false},
        {"1.", false},
        {"1..234", false},
        {"1,2,3", false},
        {"12-3", false},
        {"--5", false},
        {"-", false},
        {",", false},
        {"abc", false},
        {"tres", false},
        {"1e5", false},
        {"R$ 5", false},
        {"1 234", false},
    });
    // With the roles swapped, "2.5" becomes valid, and a ',' must now group three digits, so "2,5"
    // and "1,23" are refused.
    PontoDecimal();
    confere({
        {"2.5", true, 2.5},
        {"1,234.56", true, 1234.56},
        {"0.5", true, 0.5},
        {"1.234,56", false},
        {"1,23", false},
        {"2,5", false},
    });
}
