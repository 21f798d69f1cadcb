// The numbered string table: lookups across the whole id range, placeholders, and texts
// that a window can show as they are (valid UTF-8).
#include "resources/textos.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

// Accepts only one-, two- and three-byte sequences. A lead byte 110xxxxx gives n = 2 and 1110xxxx
// gives n = 3. Any other byte at or above 0x80 (a stray continuation or a four-byte lead) gives n
// = 0 and fails. Every following byte must be 10xxxxxx. For example "é" as C3 A9 passes, but a
// lone A9 fails. Overlong forms are not checked.
bool Utf8Valido(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 0;
        // A sequence cut short by the end of the string also fails.
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

} // namespace

// Ids are taken from each separate run of the table (the low hundreds, 1019, the 32800s–32900s and
// the 57000s), so a lookup that only covers one run would fail.
TEST(Textos, KnownIdsFromEveryPartOfTheTable) {
    struct Caso {
        int id;
        const char* texto;
    } casos[] = {
        {123, "Quelto Windows\nRelatorio\nWord Document\nWord for Windows 6.0 (*.doc)\n.DOC\n"
              "WordPad.Document.1\nWordPad Document"},
        {279, "Formato de arquivo inválido!"},
        {283, "\""},
        {301, "Nome de arquivo inválido. \nVocê não pode salvar o arquivo com o mesmo nome !"},
        {312, "Modelo protegido por senha !"},
        {343, "A estrutura deste arquivo foi danificada pelo programa: TS-Tramvo!"},
        {345, "É necessário definir a Variável Dependente"},
        {1019, "Direção da tecla Enter\nEnter"},
        {32849, "Calcular a equação de regressão\nCalcular"},
        {32910, "Variável a exibir"},
        {57344, "Quelto - Redes Neurais e Regressão Linear"},
        {57605, "Escolher as opções de impressão\nConfigurar Página"},
    };
    for (const auto& c : casos)
        EXPECT_STREQ(Texto(c.id), c.texto) << c.id;
}

// Neighbours of known ids, negatives and ids past the table must give an empty string, not a null
// pointer, since EXPECT_STREQ treats the two as different.
TEST(Textos, UnknownIdsGiveEmptyText) {
    for (int id : {-1, 0, 122, 124, 281, 344, 32832, 57346, 99999})
        EXPECT_STREQ(Texto(id), "") << id;
}

TEST(Textos, EveryTextIsValidUtf8WithoutStrayEscapes) {
    // Walks the whole 16-bit id range; ids without a text come back empty and are skipped.
    for (int id = 0; id <= 65535; ++id) {
        const std::string_view t = Texto(id);
        if (t.empty()) continue;
        EXPECT_TRUE(Utf8Valido(t)) << id;
        EXPECT_EQ(t.find('\\'), std::string_view::npos) << id; // "\n" must be a line feed
    }
}

// %1 and %2 are replaced by the first and second arguments.
TEST(Textos, PlaceholdersAreReplaced) {
    EXPECT_EQ(TextoFormatado(296, "39"), "Número máximo de variáveis = 39 !");
    EXPECT_EQ(TextoFormatado(295, "60000"), "Número máximo de dados = 60000 !");
    EXPECT_EQ(TextoFormatado(269, "libqltDados.so"),
              "Não foi possível carregar a biblioteca libqltDados.so!");
    // The double space before the first value comes from the stored text, not from the formatting.
    EXPECT_EQ(TextoFormatado(297, "0,50", "22,00"), "Valores deverão estar entre  0,50 e 22,00.");
    // Without a second argument %2 stays; an argument holding a placeholder is not expanded.
    EXPECT_EQ(TextoFormatado(297, "1"), "Valores deverão estar entre  1 e %2.");
    EXPECT_EQ(TextoFormatado(297, "%2", "x"), "Valores deverão estar entre  %2 e x.");
    // A text with no placeholder ignores its argument, and an unknown id stays empty even with
    // one.
    EXPECT_EQ(TextoFormatado(279, "x"), "Formato de arquivo inválido!");
    EXPECT_EQ(TextoFormatado(344, "x"), "");
}
