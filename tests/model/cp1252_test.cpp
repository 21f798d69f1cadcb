// Fixed-width Windows-1252 fields and the program's UTF-8 texts.
#include "model/cp1252.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Cp1252, RoundTripOfPortugueseAndPunctuation) {
    const std::string utf8 = "Regressão — “ação” € Çé";
    auto cp = Utf8ParaCp1252(utf8);
    ASSERT_TRUE(cp);
    // Each non-ASCII character here, the dash, the quotes and the euro sign included, becomes
    // exactly one byte, and converting back restores the same UTF-8 text.
    EXPECT_EQ(*cp, "Regress\xE3o \x97 \x93" "a\xE7\xE3o\x94 \x80 \xC7\xE9");
    EXPECT_EQ(Cp1252ParaUtf8(*cp), utf8);
}

TEST(Cp1252, RefusesWhatItCannotHold) {
    EXPECT_FALSE(Utf8ParaCp1252("日本"));
    EXPECT_FALSE(Utf8ParaCp1252("\xC3"));         // truncated sequence
    EXPECT_FALSE(Utf8ParaCp1252("\xC0\xAF"));     // overlong
    EXPECT_FALSE(Utf8ParaCp1252("\xED\xA0\x80")); // surrogate
}

TEST(Cp1252, FieldIsCutByBytesAndAlwaysTerminated) {
    char campo[6];
    std::memset(campo, 'x', sizeof campo);
    // The six-byte field takes five text bytes and a NUL. "Área " is five single bytes once
    // converted, so the cut falls after the space.
    EXPECT_EQ(GravaTextoFixo(campo, "Área útil"), ResultadoTexto::Cortado);
    EXPECT_EQ(std::string(campo, 6), std::string("\xC1rea \0", 6));
    EXPECT_EQ(GravaTextoFixo(campo, "ok"), ResultadoTexto::Ok);
    // A shorter text fills the rest of the field with NULs.
    EXPECT_EQ(std::string(campo, 6), std::string("ok\0\0\0\0", 6));
    EXPECT_EQ(GravaTextoFixo(campo, "日"), ResultadoTexto::Invalido);
    // Text that cannot be converted leaves the field as it was.
    EXPECT_STREQ(campo, "ok");
}

TEST(Cp1252, FieldWithoutNulIsReadOnlyToItsWidth) {
    const char campo[4] = {'a', 'b', '\xE7', 'd'};
    EXPECT_EQ(LeTextoFixo(campo), "abçd");
    const char curto[4] = {'a', 0, 'z', 'z'};
    EXPECT_EQ(LeTextoFixo(curto), "a");
}
