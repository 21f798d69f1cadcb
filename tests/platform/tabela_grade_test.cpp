// The table of texts behind the result grids: one block of texts, row after row, and each
// row's own cell formats, through every change of shape a grid asks of it.
#include "platform/grade/tabela_grade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every text of the table, row after row, "|" between cells and "/" between rows; a cell
// with its own format shows "*" after its text.
std::string Conteudo(CTabelaGradeTexto& t) {
    std::string s;
    for (int r = 0; r < t.GetNumberRows(); ++r) {
        if (r) s += '/';
        for (int c = 0; c < t.GetNumberCols(); ++c) {
            if (c) s += '|';
            s += t.Texto(r, c);
            // A cell counts as formatted when its format differs from a default-built
            // FormatoGrade.
            if (!(t.Formato(r, c) == FormatoGrade{})) s += '*';
        }
    }
    return s;
}

// 3 x 3: "r0c0" ..., with a bold cell at (1, 2).
void Preenche(CTabelaGradeTexto& t) {
    // The shape comes first: DefineTexto and DefineFormato ignore cells outside the table.
    t.DefineTamanho(3, 3);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            t.DefineTexto(r, c, "r" + std::to_string(r) + "c" + std::to_string(c));
    FormatoGrade negrito;
    negrito.bNegrito = true;
    // Only (1, 2) is formatted, so its "*" shows where row 1 and column 2 end up after each
    // change.
    t.DefineFormato(1, 2, negrito);
}

TEST(TabelaGradeTexto, EveryChangeOfShapeKeepsTextsAndFormatsInTheirCells) {
    struct Caso {
        const char* nome;
        void (*muda)(CTabelaGradeTexto&);
        const char* esperado;
    };
    // Each case starts from a fresh 3 × 3 table. "||" is an empty row of three cells.
    // DeleteRows(2, 9) stops at the last row. A deleted column takes its formats with it.
    // Reordena(1, {1, 0}) gives offsets counted from row 1: the new row 1 is old row 1 + 1 = 2. An
    // order whose length differs from the number of rows below the start leaves the table as it
    // was.
    const Caso casos[] = {
        {"nothing", [](CTabelaGradeTexto&) {},
         "r0c0|r0c1|r0c2/r1c0|r1c1|r1c2*/r2c0|r2c1|r2c2"},
        {"insert rows", [](CTabelaGradeTexto& t) { t.InsertRows(1, 2); },
         "r0c0|r0c1|r0c2/||/||/r1c0|r1c1|r1c2*/r2c0|r2c1|r2c2"},
        {"append rows", [](CTabelaGradeTexto& t) { t.AppendRows(1); },
         "r0c0|r0c1|r0c2/r1c0|r1c1|r1c2*/r2c0|r2c1|r2c2/||"},
        {"delete rows", [](CTabelaGradeTexto& t) { t.DeleteRows(0, 1); },
         "r1c0|r1c1|r1c2*/r2c0|r2c1|r2c2"},
        {"delete rows past the end", [](CTabelaGradeTexto& t) { t.DeleteRows(2, 9); },
         "r0c0|r0c1|r0c2/r1c0|r1c1|r1c2*"},
        {"insert columns", [](CTabelaGradeTexto& t) { t.InsertCols(1, 1); },
         "r0c0||r0c1|r0c2/r1c0||r1c1|r1c2*/r2c0||r2c1|r2c2"},
        {"append columns", [](CTabelaGradeTexto& t) { t.AppendCols(2); },
         "r0c0|r0c1|r0c2||/r1c0|r1c1|r1c2*||/r2c0|r2c1|r2c2||"},
        {"delete columns", [](CTabelaGradeTexto& t) { t.DeleteCols(0, 2); },
         "r0c2/r1c2*/r2c2"},
        {"delete the formatted column", [](CTabelaGradeTexto& t) { t.DeleteCols(2, 1); },
         "r0c0|r0c1/r1c0|r1c1/r2c0|r2c1"},
        {"grow by size", [](CTabelaGradeTexto& t) { t.DefineTamanho(4, 4); },
         "r0c0|r0c1|r0c2|/r1c0|r1c1|r1c2*|/r2c0|r2c1|r2c2|/|||"},
        {"shrink by size", [](CTabelaGradeTexto& t) { t.DefineTamanho(2, 2); },
         "r0c0|r0c1/r1c0|r1c1"},
        {"reorder below the heading",
         [](CTabelaGradeTexto& t) { t.Reordena(1, {1, 0}); },
         "r0c0|r0c1|r0c2/r2c0|r2c1|r2c2/r1c0|r1c1|r1c2*"},
        {"reorder of the wrong length is refused",
         [](CTabelaGradeTexto& t) { t.Reordena(1, {0}); },
         "r0c0|r0c1|r0c2/r1c0|r1c1|r1c2*/r2c0|r2c1|r2c2"},
        {"a row written in place",
         [](CTabelaGradeTexto& t) {
             // TextosLinha points into the table's own block of texts, so writes through it change
             // the cells directly.
             std::string* l = t.TextosLinha(2);
             l[0] = "a";
             l[2] = "b";
         },
         "r0c0|r0c1|r0c2/r1c0|r1c1|r1c2*/a|r2c1|b"},
        {"clear keeps the shape", [](CTabelaGradeTexto& t) { t.Clear(); }, "||/||/||"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CTabelaGradeTexto t;
        Preenche(t);
        c.muda(t);
        EXPECT_EQ(Conteudo(t), c.esperado);
    }
}

TEST(TabelaGradeTexto, CellsOutsideTheTableAreEmptyAndIgnored) {
    CTabelaGradeTexto t(2, 2);
    // Rows 2 and -1 and column 2 lie outside a 2 × 2 table: the writes and the format are dropped.
    t.DefineTexto(2, 0, "x");
    t.DefineTexto(0, 2, "x");
    t.DefineTexto(-1, 0, "x");
    FormatoGrade negrito;
    negrito.bNegrito = true;
    t.DefineFormato(0, 5, negrito);
    EXPECT_EQ(Conteudo(t), "|/|");
    EXPECT_EQ(t.Texto(5, 5), "");
    // Rows outside the table give nullptr, so the pointer must be checked before it is indexed.
    EXPECT_EQ(t.TextosLinha(2), nullptr);
    EXPECT_EQ(t.TextosLinha(-1), nullptr);
}

TEST(TabelaGradeTexto, SixtyThousandRowsWrittenInPlaceReadBackInOrder) {
    // The size of the largest result tables: one block of 660,000 texts.
    CTabelaGradeTexto t(1, 11);
    t.AppendRows(60000);
    ASSERT_EQ(t.GetNumberRows(), 60001);
    for (int r = 1; r <= 60000; ++r)
        t.TextosLinha(r)[10] = std::to_string(r);
    // Removing row 1 shifts the rest up: row k now holds k + 1, for k from 1 to 59999.
    t.DeleteRows(1, 1);
    std::vector<int> ordem(59999);
    for (int i = 0; i < 59999; ++i)
        ordem[static_cast<std::size_t>(i)] = 59998 - i;
    t.Reordena(1, ordem);
    EXPECT_EQ(t.Texto(1, 10), "60000");
    EXPECT_EQ(t.Texto(59999, 10), "2");
    // Column 9 was never written, so it is still empty after the moves.
    EXPECT_EQ(t.Texto(59999, 9), "");
}

} // namespace
