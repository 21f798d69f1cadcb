// Localizar and Substituir in a report's text: Portuguese words with accents, compared without
// case and judged as whole words by the letters of the language, not by ASCII. The classes
// below are a Latin-1 table, as GLib's give them for these letters.
#include "report_editor/procura_texto.h"

#include <gtest/gtest.h>

#include <string>

namespace {

bool Letra(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7);
}

char32_t Minuscula(char32_t c) {
    if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    return c;
}

constexpr ClassesCaracteres LATIN1{Letra, Minuscula};
constexpr auto NADA = std::u32string_view::npos;

} // namespace

TEST(ProcuraTexto, AccentedLettersAreLettersAndHaveCase) {
    struct Caso {
        std::u32string_view texto, alvo;
        bool bMaiusculas, bPalavraInteira;
        std::size_t inicio, esperado;
    };
    const Caso casos[] = {
        // A word's start followed by an accented letter is inside the word.
        {U"Padrão médio", U"Padr", false, true, 0, NADA},
        {U"Padrão médio", U"Padr", false, false, 0, 0},
        {U"Referência: Refer", U"Refer", false, true, 0, 12},
        {U"ação", U"ção", false, true, 0, NADA},
        {U"média", U"m", false, true, 0, NADA},
        {U"x é y", U"é", false, true, 0, 2},
        {U"x2 x", U"x", false, true, 0, 3},
        // Upper and lower case of accented letters are the same without case.
        {U"Área privativa", U"área privativa", false, false, 0, 0},
        {U"Área privativa", U"área privativa", true, false, 0, NADA},
        {U"ÁREA", U"área", false, true, 0, 0},
        {U"a ÁREA, área", U"Área", false, true, 3, 8},
        {U"área", U"área", false, false, 1, NADA},
        {U"área", U"", false, false, 0, NADA},
        {U"área", U"a", false, false, 9, NADA},
    };
    for (const Caso& k : casos) {
        const std::string rotulo =
            std::to_string(k.texto.size()) + "/" + std::to_string(k.alvo.size()) + "/" +
            std::to_string(k.bMaiusculas) + std::to_string(k.bPalavraInteira) + "/" +
            std::to_string(k.inicio);
        EXPECT_EQ(ProcuraTexto(k.texto, k.alvo, k.inicio, {k.bMaiusculas, k.bPalavraInteira}, LATIN1),
                  k.esperado)
            << rotulo;
    }
}

TEST(ProcuraTexto, SelectionComparesAsTheSearchDoes) {
    EXPECT_TRUE(MesmoTextoProcura(U"Área", U"área", {}, LATIN1));
    EXPECT_FALSE(MesmoTextoProcura(U"Área", U"área", {true, false}, LATIN1));
    EXPECT_TRUE(MesmoTextoProcura(U"Área", U"Área", {true, false}, LATIN1));
    EXPECT_FALSE(MesmoTextoProcura(U"Área", U"Áreas", {}, LATIN1));
}
