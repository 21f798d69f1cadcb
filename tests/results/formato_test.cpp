// The printf-style texts of the result windows: only the numbers the format converts take
// the user's decimal separator; names, addresses and numbers already formatted that come in
// through %s are never touched.
#include "model/ambiente.h"
#include "model/numeros.h"
#include "results/formato.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct Formato : ::testing::Test {
    void SetUp() override { DefineSeparadores({',', '.'}); }
    void TearDown() override { DefineSeparadores({',', '.'}); }
};

} // namespace

TEST_F(Formato, OnlyConvertedFloatsTakeTheDecimalSeparator) {
    struct Caso {
        std::string obtido, esperado;
    };
    const Caso casos[] = {
        // The projection's description of a variable: numbers formatted before, with
        // their thousands points.
        {FormataC("Valor Médio: %s, Mínimo: %s, Máximo: %s", FormataNumero(5150.26, 2).c_str(),
                  FormataNumero(16200, 2).c_str(), FormataNumero(1234567.5, 2).c_str()),
         "Valor Médio: 5.150,26, Mínimo: 16.200,00, Máximo: 1.234.567,50"},
        // Addresses and names with points, and a printed estimate.
        {FormataC("%s: %s", "Endereço", "Av. Pres. Vargas, 1.200"), "Endereço: Av. Pres. Vargas, 1.200"},
        {FormataC("%s = %s", "Área priv.", "94.306,81"), "Área priv. = 94.306,81"},
        {FormataC("%s - %i/%i", "Dados do imóvel avaliando", 3, 12), "Dados do imóvel avaliando - 3/12"},
        // The format's own text keeps its points.
        {FormataC("v. %d de 1.000", 7), "v. 7 de 1.000"},
        // Every floating conversion, with width, precision and '*'.
        {FormataC("%i - %8.7f / %8.7f", 2, 0.9541234, -0.5), "2 - 0,9541234 / -0,5000000"},
        {FormataC("%i -  %8.7G  /  %8.7G", 1, 0.91032047, 12345.678), "1 -  0,9103205  /  12345,68"},
        {FormataC("x^%3.2f", 0.5), "x^0,50"},
        {FormataC("%-2.2f|%-3.2f", 1.0, 0.1), "1,00|0,10"},
        {FormataC("%.3e", 1234.5), "1,234e+03"},
        {FormataC("%*.*f", 8, 2, 3.14159), "    3,14"},
        {FormataC("%.*f|%Lf", 1, 2.25, 1.5L), "2,2|1,500000"},
        // Integers, percent signs and other lengths.
        {FormataC("%3.2d%%", 7), " 07%"},
        {FormataC("%-4.1d(", 3), "3   ("},
        {FormataC("%ld %zu %lld %x %c", 123456789L, std::size_t{42}, 9000000000LL, 255u, 'Q'),
         "123456789 42 9000000000 ff Q"},
        {FormataC("%s", ""), ""},
        {FormataC("%s%%%s", "1.5", "2.5"), "1.5%2.5"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);
}

TEST_F(Formato, AnotherDecimalSeparatorReachesOnlyTheConvertedNumbers) {
    DefineSeparadores({'.', ','});
    EXPECT_EQ(FormataC("%s: %4.2f (%s)", "St. Paul", 15.5, "1,200.50"), "St. Paul: 15.50 (1,200.50)");
    DefineSeparadores({',', '.'});
    EXPECT_EQ(FormataValor("%4.2f", std::numeric_limits<double>::infinity()), "Erro");
    EXPECT_EQ(FormataValor("%4.2f", 12.345), "12,35");
    EXPECT_EQ(TextoTransformacao(0, -1.5), "x^-1,50");
}

// A figure of the result tables that is not zero but that its format would show without a
// nonzero digit is written "%.5G"; any other figure, zero and "Erro" included, as before.
TEST_F(Formato, FiguresThatWouldShowAsZeroKeepTheirDigits) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Caso {
        std::string obtido, esperado;
    };
    const Caso casos[] = {
        {FiguraNumero(-3.7189124797879068e-06, 2), "-3,7189E-06"},
        {FiguraNumero(0.00028004301460704366, 2), "0,00028004"},
        {FiguraNumero(0.00028004301460704366, 8), "0,00028004"}, // eight decimals show it
        {FiguraNumero(-0.004, 2), "-0,004"},
        {FiguraNumero(-1.3279790195825039, 2), "-1,32"},
        {FiguraNumero(1234.5, 2), "1.234,50"},
        {FiguraNumero(0.0, 2), "0,00"},
        {FiguraNumero(-0.0, 2), "0,00"},
        {FiguraNumero(nan, 2), "Erro"},
        {FiguraNumero(nan, 2, true), "Erro"},
        {FiguraNumero(2.5e-5, 2, true), "2,5E-05%"},
        {FiguraNumero(10.095751872925285, 2, true), "10,09%"},
        {FiguraValor("%5.2f", -0.0012), "-0,0012"},
        {FiguraValor("%5.2f", 0.5), " 0,50"},
        {FiguraValor("%5.2f", 0.0), " 0,00"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);
}
