// The converter file with the test plug-in (tests/report_editor/conversor_falso.cpp, whose
// "foreign format" is the rich text itself): the blocks of a save, reading with its
// progress texts, an empty file, a failed conversion that keeps the old file, the file
// requests a converter refuses, and the document types the plug-in makes available.
#include "platform/conversor_plugin.h"
#include "report_editor/conversor_formato.h"
#include "report_editor/tipos_documento.h"
#include "report_editor/ui/reconhece_conversor.h"
#include "spreadsheet/arquivo_composto.h"
#include "tests/comum/pasta_temporaria.h"
#include "tests/comum/bytes_arquivo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

void Grava(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// 10,000 bytes of rich text as the plug-in recognises it.
std::string Rtf10000() {
    std::string s = "{\\rtf1 falso ";
    while (s.size() < 9999)
        s += static_cast<char>('a' + s.size() % 26);
    return s + "}";
}

struct Conversor : ::testing::Test {
    PastaTemporaria pasta;
    std::filesystem::path plugin = QLT_CONVERSOR_FALSO;
    std::vector<std::string> status;
    CProgressFile::Status Anota() {
        return [this](const std::string& t) { status.push_back(t); };
    }
    void SetUp() override {
        ::setenv("QLT_CONVERSOR_REGISTRO", (pasta / "registro.txt").c_str(), 1);
        ::unsetenv("QLT_CONVERSOR_FALHA");
    }
    void TearDown() override {
        ::unsetenv("QLT_CONVERSOR_REGISTRO");
        ::unsetenv("QLT_CONVERSOR_FALHA");
        DefineTesteConversor(nullptr);
        DefineTabelaTipos({});
    }
    std::string Registro() { return LeBytes(pasta / "registro.txt"); }
    bool Tem(const std::string& texto) {
        return std::find(status.begin(), status.end(), texto) != status.end();
    }
};

} // namespace

TEST_F(Conversor, SaveSendsBlocksOf4096ThenAnEmptyOne) {
    const std::string rtf = Rtf10000();
    ASSERT_TRUE(GravaConvertido(pasta / "r.doc", CarregaBibliotecaConversor(plugin), rtf, Anota()));
    EXPECT_EQ(Registro(), "init QUELTO\nentrada 4096\nentrada 4096\nentrada 1808\nentrada 0\n");
    EXPECT_EQ(LeBytes(pasta / "r.doc"), rtf);
    EXPECT_TRUE(Tem("Salvando Arquivo.  Por favor, aguarde."));
    EXPECT_EQ(status.back(), "Pronto");
}

TEST_F(Conversor, FailedConversionKeepsTheOldFile) {
    Grava(pasta / "r.doc", "antigo");
    ::setenv("QLT_CONVERSOR_FALHA", "1", 1);
    errno = 0;
    EXPECT_FALSE(GravaConvertido(pasta / "r.doc", CarregaBibliotecaConversor(plugin), Rtf10000(), Anota()));
    EXPECT_EQ(errno, EIO); // the generic message of a failed save
    EXPECT_EQ(LeBytes(pasta / "r.doc"), "antigo");
    std::size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(pasta.Caminho()))
        n += e.path().filename() != "registro.txt";
    EXPECT_EQ(n, 1u); // no temporary file left
    // Without a loadable converter nothing is written either.
    Grava(pasta / "nada.WPC", "not a shared object");
    EXPECT_EQ(CarregaBibliotecaConversor(pasta / "nada.WPC"), nullptr);
    EXPECT_FALSE(GravaConvertido(pasta / "r.doc", nullptr, "x", {}));
    EXPECT_EQ(LeBytes(pasta / "r.doc"), "antigo");
}

TEST_F(Conversor, ReadingShowsProgressAndEndsWithZero) {
    const std::string rtf = Rtf10000();
    Grava(pasta / "r.doc", rtf);
    CFormatConverter c(CarregaBibliotecaConversor(plugin), Anota());
    int erro = 0;
    ASSERT_TRUE(c.Open(pasta / "r.doc", true, erro));
    EXPECT_TRUE(c.Iniciado());
    std::string lido;
    char b[1000];
    for (long n; (n = c.Read(b, sizeof b)) > 0;)
        lido.append(b, static_cast<std::size_t>(n));
    EXPECT_EQ(lido, rtf);
    EXPECT_EQ(c.Read(b, sizeof b), 0);
    // 4096, 8192 and 10000 of 10000 bytes.
    for (const char* t : {"40% completo", "81% completo", "100% completo  Formatando ... Aguarde"})
        EXPECT_TRUE(Tem(t)) << t;
    EXPECT_TRUE(c.Conclui());
}

TEST_F(Conversor, EmptyFileStartsNoWorkerAndAbandonedReadingEnds) {
    Grava(pasta / "vazio.doc", "");
    CFormatConverter vazio(CarregaBibliotecaConversor(plugin), Anota());
    int erro = 0;
    ASSERT_TRUE(vazio.Open(pasta / "vazio.doc", true, erro));
    EXPECT_FALSE(vazio.Iniciado());
    char b[16];
    EXPECT_EQ(vazio.Read(b, sizeof b), 0);
    EXPECT_EQ(Registro().find("saida"), std::string::npos);

    // A reader that stops after a few bytes: the rest is let go and the worker ends.
    Grava(pasta / "r.doc", Rtf10000());
    {
        CFormatConverter c(CarregaBibliotecaConversor(plugin), {});
        ASSERT_TRUE(c.Open(pasta / "r.doc", true, erro));
        EXPECT_EQ(c.Read(b, sizeof b), 16);
    }
    // A converter that fails: the next read reports it.
    Grava(pasta / "falha.doc", "{\\rtf1 falso FALHA}");
    CFormatConverter f(CarregaBibliotecaConversor(plugin), {});
    ASSERT_TRUE(f.Open(pasta / "falha.doc", true, erro));
    std::string lido;
    long n;
    while ((n = f.Read(b, sizeof b)) > 0)
        lido.append(b, static_cast<std::size_t>(n));
    EXPECT_EQ(n, -1);
    EXPECT_EQ(errno, EIO);
    EXPECT_FALSE(f.Conclui());
    // A missing file.
    CFormatConverter m(CarregaBibliotecaConversor(plugin), {});
    EXPECT_FALSE(m.Open(pasta / "falta.doc", true, erro));
    EXPECT_EQ(erro, ENOENT);
}

TEST_F(Conversor, FileRequestsAConverterRefuses) {
    CFormatConverter c(nullptr, {});
    EXPECT_EQ(c.GetPosition(), 0u);
    EXPECT_EQ(c.GetLength(), 1u);
    struct Caso {
        long long deslocamento;
        int origem;
        bool ok;
    };
    for (const Caso& k : {Caso{0, SEEK_SET, true}, Caso{5, SEEK_SET, false}, Caso{0, SEEK_END, true},
                          Caso{-1, SEEK_END, false}, Caso{7, SEEK_CUR, true}}) {
        std::uint64_t pos = 99;
        errno = 0;
        EXPECT_EQ(c.Seek(k.deslocamento, k.origem, pos), k.ok) << k.deslocamento << " " << k.origem;
        EXPECT_EQ(pos, 0u);
        EXPECT_EQ(errno, k.ok ? 0 : ENOTSUP);
    }
    EXPECT_FALSE(c.Duplicate());
    EXPECT_FALSE(c.SetLength(3));
    EXPECT_FALSE(c.LockRange(0, 1));
    EXPECT_FALSE(c.UnlockRange(0, 1));
    EXPECT_FALSE(c.IsFormatCorrect(pasta / "x.doc")); // no converter loaded
}

// With the plug-in in the program folder, Word 6 is offered for saving, and compound
// files are Word 6 (4), or Word 6 saved by Word (3) when they hold "\005SummaryInformation".
TEST_F(Conversor, Word6JoinsTheSaveListAndCompoundFilesDetect) {
    std::filesystem::copy_file(plugin, pasta / "MSWD6_32.WPC");
    DefineTabelaTipos(pasta.Caminho());
    DefineTesteConversor(ReconheceComConversor);
    EXPECT_EQ(DocTypeToFilterIndex(4, false), 0);
    EXPECT_EQ(FilterIndexToDocType(1, false), 4);
    EXPECT_NE(BuildFileFilter(false).find("*.doc"), std::string::npos);
    EXPECT_EQ(DocTypeToFilterIndex(5, false), -1); // no Write converter
    for (bool resumo : {false, true}) {
        const auto arq = pasta / (resumo ? "resumo.doc" : "nosso.doc");
        {
            CArquivoComposto c;
            ASSERT_TRUE(c.Cria(arq));
            const uint8_t b[4] = {1, 2, 3, 4};
            ASSERT_EQ(c.CriaFluxo(u"WordDocument"), CArquivoComposto::OK);
            ASSERT_EQ(c.GravaFluxo(u"WordDocument", b, 4), CArquivoComposto::OK);
            if (resumo) {
                ASSERT_EQ(c.CriaFluxo(u"\x05SummaryInformation"), CArquivoComposto::OK);
                ASSERT_EQ(c.GravaFluxo(u"\x05SummaryInformation", b, 4), CArquivoComposto::OK);
            }
        }
        int erro;
        EXPECT_EQ(DetectDocType(arq, erro), resumo ? 3 : 4) << arq;
    }
    // Without the plug-in the same file is plain text.
    DefineTabelaTipos(pasta.Caminho() / "sem");
    int erro;
    EXPECT_EQ(DetectDocType(pasta / "nosso.doc", erro), 7);
}
