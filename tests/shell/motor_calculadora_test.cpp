// The calculator's keys: each case types a key sequence and reads the display, the way a
// user would check the result on screen. Expected values are hand computations.
#include "shell/nucleo/motor_calculadora.h"

#include <gtest/gtest.h>

namespace {

std::string Digita(MotorCalculadora& calc, const std::string& teclas) {
    for (char t : teclas)
        calc.ProcessaTecla(t);
    return calc.Visor();
}

std::string Digita(const std::string& teclas) {
    MotorCalculadora calc;
    return Digita(calc, teclas);
}

TEST(MotorCalculadora, KeySequencesShowTheExpectedDisplay) {
    const char BS = MotorCalculadora::TECLA_APAGA;
    struct Caso {
        std::string teclas, visor;
    } casos[] = {
        {"", "0"},
        {"2+3=", "5"},
        {"1/3=", "0,3333333"},
        {"2/3=", "0,6666667"}, // rounded, not cut, at the 7th decimal
        {"0,1+0,2=", "0,3"},   // binary noise rounded away
        {"200+10%", "220"},    // 200 + 10% of 200
        {"200-10%", "180"},
        {"50*10%", "5"},   // 50 × 0.10
        {"50/10%", "500"}, // 50 ÷ 0.10
        {"7%", "7"},       // nothing pending: shown as typed
        {"2+3*4=", "20"},  // left to right, no precedence
        {"2+3==", "5"},    // '=' pending: the display stays
        {"5-8=", "-3"},
        {"5_*2=", "-10"},                        // "+/-" on the typed number
        {"2+3=_", "-5"},                         // and on a result
        {"1234567890123456", "123456789012345"}, // the 16th digit is dropped
        {"000", "0"},
        {"0,0,5", "0,05"}, // a second comma is ignored
        {",5+1=", "1,5"},  // a comma starts "0,"
        {std::string("123") + BS, "12"},
        {std::string("7") + BS + BS, "0"},
        {std::string("2+3=") + BS, "0"}, // after a result backspace starts over
        {"2+3=4", "4"},                  // a digit after a result starts a new number
        {"9+1c", "0"},                   // lower-case 'c' clears too
        {"3x+", "3"},                    // unknown keys do nothing
        {"2\r", "2"},                    // Enter is an operator like '='
        {"2+2\r", "4"},
        {"1,5*2=", "3"},
        {"0,00000004+0=", "0"}, // below the 7th decimal
        {"0,00000005+0=", "0,0000001"},
        {"99999999999999*9=", "899999999999991"}, // 15 digits fit
        {"999999999999999*9=", "Erro"},           // 16 digits do not
    };
    for (const auto& c : casos)
        EXPECT_EQ(Digita(c.teclas), c.visor) << "teclas: " << c.teclas;
}

TEST(MotorCalculadora, DivisionByZeroIsAnErrorThatOnlyClearLeaves) {
    MotorCalculadora calc;
    EXPECT_EQ(Digita(calc, "2/0="), "Erro");
    EXPECT_EQ(calc.Estado(), MotorCalculadora::ESTADO_ERRO);
    EXPECT_EQ(Digita(calc, "123+,=_\b"), "Erro");
    EXPECT_EQ(Digita(calc, "C"), "0");
    EXPECT_EQ(Digita(calc, "4+4="), "8");
}

TEST(MotorCalculadora, ResultsTooLongOrNotFiniteShowError) {
    // 1e15 × 1e15 has 31 digits before the comma: too long for the display.
    EXPECT_EQ(Digita("999999999999999*999999999999999="), "Erro");
    // Overflow to infinity through repeated products.
    MotorCalculadora calc;
    Digita(calc, "999999999999999*999999999999999");
    for (int i = 0; i < 30; ++i)
        calc.FormataResultado(1e300 * 10);
    EXPECT_EQ(calc.Visor(), "Erro");
    MotorCalculadora nan;
    nan.FormataResultado(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(nan.Visor(), "Erro");
}

TEST(MotorCalculadora, StartsFromAZeroedAccumulator) {
    MotorCalculadora calc;
    EXPECT_EQ(calc.Acumulador(), 0.0);
    EXPECT_EQ(calc.Operacao(), '=');
    // An operator first takes the shown 0 as its left operand.
    EXPECT_EQ(Digita(calc, "+5="), "5");
}

TEST(MotorCalculadora, ResultFormatting) {
    struct Caso {
        double x;
        std::string visor;
    } casos[] = {
        {0.0, "0"},
        {-0.00000001, "0"}, // rounds to zero: no "-0"
        {-2.5, "-2,5"},
        {1e-7, "0,0000001"},
        {12345678.123456789, "12345678,1234568"},
        {123456789012345.5, "123456789012345"}, // cut to 16 characters, comma dropped
    };
    for (const auto& c : casos) {
        MotorCalculadora calc;
        calc.FormataResultado(c.x);
        EXPECT_EQ(calc.Visor(), c.visor) << c.x;
    }
}

} // namespace
