/*
 * Checks the document-type table that DefineTabelaTipos builds from a program folder: the open and
 * save filter strings, the mapping between filter positions and type numbers, each type's
 * extension, and type detection from a file's first bytes or, for an empty file, from its name. A
 * file named MSWD6_32.WPC in that folder and the second argument of DefineTabelaTipos change which
 * rows are listed. A converter test set with DefineTesteConversor decides between types 3 and 4
 * for compound files. TearDown resets both the converter test and the table so no case carries
 * state into the next.
 */
#include "report_editor/tipos_documento.h"

#include "spreadsheet/arquivo_composto.h"
#include "tests/comum/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Writes in binary mode so high bytes and embedded zero bytes reach the file unchanged; an empty
// string leaves an empty file, which is what the name-based detection cases need.
void Grava(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

// Accepts every pair of paths, so a compound file with the right streams is reported as one the
// converter knows.
bool ConversorReconhece(const std::filesystem::path&, const std::filesystem::path&) { return true; }

struct Tipos : ::testing::Test {
    PastaTemporaria programa;
    void TearDown() override {
        DefineTesteConversor(nullptr);
        DefineTabelaTipos({});
    }
};

} // namespace

// Without MSWD6_32.WPC the open filter has three entries and no Word entry, so type 4 has no
// filter index even though GetDocTypeExtension(4) still answers ".doc".
TEST_F(Tipos, ListsWithoutTheWord6Converter) {
    DefineTabelaTipos(programa.Caminho());
    EXPECT_EQ(BuildFileFilter(false),
              "Rich Text Format (RTF)|*.rtf|Text Document|*.txt|"
              "Documento Texto no formato MS-DOS|*.txt");
    EXPECT_EQ(BuildFileFilter(true), "Quelto Windows (*.qlt)|*.qlt|Tramvo Windows (*.tzw)|*.tzw");
    // FilterIndexToDocType counts entries from 1: the save filter has two, so 1 and 2 give types 0
    // and 1 and 3 falls off the end as -1.
    EXPECT_EQ(FilterIndexToDocType(1, true), 0);
    EXPECT_EQ(FilterIndexToDocType(2, true), 1);
    EXPECT_EQ(FilterIndexToDocType(3, true), -1);
    // DocTypeToFilterIndex counts from 0, so RTF, the first open entry, is 0. The third open
    // entry, MS-DOS text, is type 8.
    EXPECT_EQ(DocTypeToFilterIndex(6, false), 0);
    EXPECT_EQ(DocTypeToFilterIndex(4, false), -1);
    EXPECT_EQ(FilterIndexToDocType(3, false), 8);
    EXPECT_EQ(GetDocTypeExtension(4), ".doc");
    EXPECT_EQ(GetDocTypeExtension(6), ".rtf");
    // A type number with no extension gives an empty string rather than failing.
    EXPECT_EQ(GetDocTypeExtension(11), "");
    EXPECT_EQ(DocTypeTable()[6].GetString(0), "Rich Text Format (RTF)");
    EXPECT_EQ(DocTypeTable()[2].GetString(3), "");
}

// With MSWD6_32.WPC present, Word (type 4) becomes the first open entry and pushes RTF to index 1.
// Type 3 stays in the table but is not listed, and row 5 cannot be saved. Rebuilding with true as
// the second argument drops type 8 and the MS-DOS text entry.
TEST_F(Tipos, ListsWithTheWord6ConverterAndOnADoubleByteSystem) {
    std::ofstream(programa / "MSWD6_32.WPC") << "x";
    DefineTabelaTipos(programa.Caminho());
    EXPECT_EQ(FilterIndexToDocType(1, false), 4);
    EXPECT_EQ(DocTypeToFilterIndex(6, false), 1);
    EXPECT_EQ(DocTypeToFilterIndex(3, false), -1); // hidden row
    EXPECT_FALSE(DocTypeTable()[5].bSalvar);       // no Write converter
    DefineTabelaTipos(programa.Caminho(), true);
    EXPECT_EQ(DocTypeToFilterIndex(8, false), -1);
    EXPECT_EQ(BuildFileFilter(false).find("MS-DOS"), std::string::npos);
}

TEST_F(Tipos, DetectionByFirstBytesAndByNameWhenEmpty) {
    DefineTabelaTipos(programa.Caminho());
    // Built with an explicit length of 8 so the std::string holds exactly these bytes, whatever
    // they contain.
    const std::string composto("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    struct Caso {
        const char* nome;
        std::string bytes;
        int tipo;
    };
    // Content decides before the extension: "a.txt" with an RTF header is 6. A truncated header,
    // or a compound file without the Word converter, falls back to 7. Empty files go by their last
    // extension, case-insensitively, so ".RTF" is 6 and "x.doc.txt" is not taken as ".doc".
    const Caso casos[] = {
        {"a.txt", "{\\rtf1 x}", 6},
        {"b", std::string("\xDB\xA5\x2D\x00\x01", 5), 2},
        {"c.doc", "MZ\x90", 10},
        {"d.wri", "\x31\xBE\x00\x00", 7}, // no Write converter recognises it
        {"e.doc", composto + "resto", 7},
        {"f.doc", "{\\rt", 7},
        {"relatorio.RTF", "", 6},
        {"a.doc", "", 4},
        {"semextensao", "", 7},
        {"x.doc.txt", "", 7},
    };
    for (const Caso& c : casos) {
        Grava(programa / c.nome, c.bytes);
        // Starting erro at -1 proves DetectDocType writes 0 on success rather than leaving the
        // variable untouched.
        int erro = -1;
        EXPECT_EQ(DetectDocType(programa / c.nome, erro), c.tipo) << c.nome;
        EXPECT_EQ(erro, 0) << c.nome;
    }
    int erro = 0;
    // A missing file gives -1 and reports the system error ENOENT through erro.
    EXPECT_EQ(DetectDocType(programa / "falta.rtf", erro), -1);
    EXPECT_EQ(erro, ENOENT);
}

// With the converter file present and a converter test that accepts everything, a compound file
// holding only a WordDocument stream is type 4. Adding the stream whose name begins with code unit
// 5 makes it type 3.
TEST_F(Tipos, CompoundFileIsWord6OrWord6ByWordWhenTheConverterKnowsIt) {
    std::ofstream(programa / "MSWD6_32.WPC") << "x";
    DefineTabelaTipos(programa.Caminho());
    DefineTesteConversor(ConversorReconhece);
    for (bool resumo : {false, true}) {
        const auto arq = programa / (resumo ? "resumo.doc" : "nosso.doc");
        {
            CArquivoComposto c;
            ASSERT_TRUE(c.Cria(arq));
            const uint8_t b[4] = {1, 2, 3, 4};
            for (std::u16string nome : {std::u16string(u"WordDocument"),
                                        std::u16string(u"\x05SummaryInformation")}) {
                // The summary stream is written only in the resumo pass.
                if (nome[0] == 5 && !resumo)
                    continue;
                ASSERT_EQ(c.CriaFluxo(nome), CArquivoComposto::OK);
                ASSERT_EQ(c.GravaFluxo(nome, b, 4), CArquivoComposto::OK);
            }
        }
        int erro;
        EXPECT_EQ(DetectDocType(arq, erro), resumo ? 3 : 4);
    }
}
