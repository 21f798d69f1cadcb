// The grid kit's text rules: the compare functions, sort order, clipboard text and page
// breaks of a printed grid.
#include "model/ambiente.h"
#include "platform/grade/nucleo/paginacao_grade.h"
#include "platform/grade/nucleo/texto_grade.h"

#include <gtest/gtest.h>

namespace {

using Linhas = std::vector<std::vector<std::string>>;

TEST(TextoGrade, CompareFunctionsOrderByTextNumberAndMagnitude) {
    DefineSeparadores({',', '.'});
    struct Caso {
        FuncaoComparacao f;
        std::string a, b;
        int esperado;
    } casos[] = {
        {ComparaTexto, "10", "9", -1},            // bytes: '1' < '9'
        {ComparaNumerico, "10", "9", 1},          // numbers
        {ComparaNumerico, "1.234,5", "999,9", 1}, // thousands separator read away
        {ComparaNumerico, "-2", "1", -1},
        {ComparaModulo, "-2", "1", 1},
        {ComparaNumerico, "2,50", "2,5", 0},
        {ComparaTexto, "Rua A", "Rua A", 0},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.f(c.a, c.b), c.esperado) << c.a << " vs " << c.b;
}

TEST(TextoGrade, SortIsStableInBothDirections) {
    const std::vector<std::string> chaves{"2", "1", "2", "3", "1"};
    EXPECT_EQ(OrdemClassificacao(chaves, ComparaNumerico, true), (std::vector<int>{1, 4, 0, 2, 3}));
    EXPECT_EQ(OrdemClassificacao(chaves, ComparaNumerico, false),
              (std::vector<int>{3, 0, 2, 1, 4}));
}

TEST(TextoGrade, PasteSplitsAtTabsOnlyAndTrimsTheCarriageReturn) {
    EXPECT_EQ(DivideColagem("1,5\t2,5\r\n3\t4").Textos(), (Linhas{{"1,5", "2,5"}, {"3", "4"}}));
    // An empty line is kept (it still moves on to the next row); a final line end adds none.
    EXPECT_EQ(DivideColagem("a\r\n\r\nb\r\n").Textos(), (Linhas{{"a"}, {}, {"b"}}));
    EXPECT_EQ(DivideColagem(" x \t\ty").Textos(), (Linhas{{"x", "", "y"}}));
}

// A sheet quotes a cell that holds a tab or a line break. A field is quoted when it starts
// with a quote whose first partner that is not doubled ends the field (a tab, a line end or
// the text's end follows) within the 50 characters a cell can hold; any other field reads
// as one without quotes, quotes kept.
TEST(TextoGrade, QuotedFieldsKeepTheirTabsAndLineBreaksInOneCell) {
    const std::string a50(50, 'a'), a51(51, 'a');
    std::string acentos50, acentos51;
    for (int i = 0; i < 50; ++i)
        acentos50 += "\xc3\xa1"; // á
    acentos51 = acentos50 + "\xc3\xa1";
    const struct Caso {
        const char* nome;
        std::string texto;
        Linhas linhas;
    } casos[] = {
        {"tab inside", "\"Rua A, 10\tfundos\"\t5\r\n7\t8", {{"Rua A, 10 fundos", "5"}, {"7", "8"}}},
        {"line break inside",
         "\"Rua A\r\nfundos\"\t5\r\nx\t6\r\n",
         {{"Rua A fundos", "5"}, {"x", "6"}}},
        {"bare line feed inside", "1\t\"a\nb\"\n2", {{"1", "a b"}, {"2"}}},
        {"doubled quotes", "\"Ed. \"\"Sol\"\"\"\t1", {{"Ed. \"Sol\"", "1"}}},
        {"a quoted number", "\"1.234,5\"\t\"2\"", {{"1.234,5", "2"}}},
        {"quoted, last in the text", "1\t\"x\ty\"", {{"1", "x y"}}},
        {"quoted before a CR LF at the end", "\"x\ty\"\r\n", {{"x y"}}},
        {"empty quoted field", "\"\"\t5", {{"", "5"}}},
        {"line of one empty quoted field", "1\r\n\"\"\r\n2", {{"1"}, {}, {"2"}}},
        {"address starting with a quote", "\"Sol\" Nascente\t3", {{"\"Sol\" Nascente", "3"}}},
        {"mid-field quote", "Tela 5\"\t4\r\n12\" x\t5", {{"Tela 5\"", "4"}, {"12\" x", "5"}}},
        {"unclosed quote", "\"Ed. Sol\t1\r\n2\t3", {{"\"Ed. Sol", "1"}, {"2", "3"}}},
        {"unclosed quote, a field ending in a quote a line later",
         "\"Ed. Sol\t1\t2\r\nRua das Flores, 100, apartamento 5\tTela 5\"\t4",
         {{"\"Ed. Sol", "1", "2"}, {"Rua das Flores, 100, apartamento 5", "Tela 5\"", "4"}}},
        {"closing quote not at the field's end", "\"a\" b\tc\"\t1", {{"\"a\" b", "c\"", "1"}}},
        {"50 characters", "\"" + a50 + "\"\t1", {{a50, "1"}}},
        {"51 characters", "\"" + a51 + "\"\t1", {{"\"" + a51 + "\"", "1"}}},
        {"50 accented letters", "\"" + acentos50 + "\"", {{acentos50}}},
        {"51 accented letters", "\"" + acentos51 + "\"", {{"\"" + acentos51 + "\""}}},
        {"trailing tab", "1\t2\t\r\n3\t4\t", {{"1", "2", ""}, {"3", "4", ""}}},
        {"blank field and field of blanks", "1\t\t  \t4", {{"1", "", "", "4"}}},
        {"line of tabs and blanks is blank", "1\r\n\t \t\r\n2", {{"1"}, {}, {"2"}}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(DivideColagem(c.texto).Textos(), c.linhas) << c.nome;
}

TEST(TextoGrade, CopyJoinsCellsWithTabsAndRowsWithCrLf) {
    EXPECT_EQ(MontaCopia(Linhas{{"a", "", "c"}, {"d", "e", "f"}}), "a\t\tc\r\nd\te\tf");
}

TEST(PaginacaoGrade, EveryPageTakesAtLeastOneRow) {
    struct Caso {
        std::vector<int> tamanhos;
        int disponivel;
        std::vector<int> inicios;
    } casos[] = {
        {{10, 10, 10, 10, 10}, 25, {0, 2, 4}},
        {{10, 10, 10}, 30, {0}},
        {{}, 100, {0}},                      // no rows: one page
        {{50, 10, 60, 5}, 40, {0, 1, 2, 3}}, // rows taller than the page get a page each
        {{10, 10}, 0, {0, 1}},               // no room at all still moves on
        {{10, 0, 10}, 15, {0, 2}},           // a hidden row takes no room
    };
    for (const auto& c : casos)
        EXPECT_EQ(QuebrasPagina(c.tamanhos, c.disponivel), c.inicios);
}

} // namespace

// Six pixels per character (UTF-8 code point).
int SeisPorLetra(const std::string& s) {
    int n = 0;
    for (const char c : s)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return 6 * n;
}

TEST(TextoGrade, ANumberTooWideShowsMarksNeverACutNumber) {
    struct Caso {
        const char* texto;
        int largura;
        const char* visto;
    };
    for (const Caso& c : std::vector<Caso>{{"1.250.000,00", 72, "1.250.000,00"},
                                           {"1.250.000,00", 71, "###########"},
                                           {"-123456789012,000000000", 60, "##########"},
                                           {"  12,5%", 20, "###"},
                                           {"7", 2, "#"},
                                           {"Rua das Acácias, 100", 30, "Rua das Acácias, 100"},
                                           {"Erro", 6, "Erro"},
                                           {"", 0, ""}})
        EXPECT_EQ(TextoVisivel(c.texto, c.largura, SeisPorLetra), c.visto) << c.texto;
}

TEST(TextoGrade, HeadingsWrapAtBlanksAndSplitAWordWiderThanTheLine) {
    using L = std::vector<std::string>;
    EXPECT_EQ(QuebraTexto("Valor unitário", 60, SeisPorLetra), (L{"Valor", "unitário"}));
    EXPECT_EQ(QuebraTexto("Área privativa", 84, SeisPorLetra), (L{"Área privativa"}));
    EXPECT_EQ(QuebraTexto("Área privativa", 30, SeisPorLetra), (L{"Área", "priva", "tiva"}));
    EXPECT_EQ(QuebraTexto("* Área  total", 48, SeisPorLetra), (L{"* Área", "total"}));
    EXPECT_EQ(QuebraTexto("", 30, SeisPorLetra), (L{""}));
}

// Cells that wrap and end in "…" (six pixels a character): a line too wide is cut at its
// end; when the lines outnumber the height, the last one shown takes the rest and is cut.
TEST(TextoGrade, CellLinesWrapAndEndInAnEllipsisWhenTheyDoNotFit) {
    using L = std::vector<std::string>;
    struct Caso {
        const char* texto;
        int largura, nLinhas;
        bool bQuebra, bReticencias;
        L linhas;
    };
    for (const Caso& c : std::vector<Caso>{
             {"Não aceita", 60, 1, false, true, {"Não aceita"}},
             {"Não aceita", 42, 1, false, true, {"Não ac…"}},
             {"Não aceita", 42, 1, false, false, {"Não aceita"}},
             {"Pelo menos 6 (k + 1)", 48, 3, true, true, {"Pelo", "menos 6", "(k + 1)"}},
             {"Pelo menos 6 (k + 1)", 48, 2, true, true, {"Pelo", "menos 6…"}},
             {"Pelo menos 6 (k + 1)", 48, 2, true, false, {"Pelo", "menos 6", "(k + 1)"}},
             {"Pelo menos", 48, 0, true, true, {"Pelo me…"}},
             {"abc", 3, 1, false, true, {"…"}},
             {"", 30, 1, true, true, {""}}})
        EXPECT_EQ(LinhasCelula(c.texto, c.largura, c.nLinhas, c.bQuebra, c.bReticencias,
                               SeisPorLetra),
                  c.linhas)
            << c.texto << " " << c.largura << " " << c.nLinhas;
}
