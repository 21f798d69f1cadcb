/*
 * Checks the report document's helpers one at a time: the message id chosen for a failed file
 * operation, the name and bytes proposed for each document type, the header and footer pieces laid
 * out on a page, and the progress file that shows status text while writing or reading. Most tests
 * call the helpers directly with fixed inputs. The two file tests instead write through a
 * descriptor they open and close themselves: one on a temporary file and one on /dev/full.
 */
#include "report_editor/documento_relatorio.h"

#include "report_editor/arquivo_progresso.h"
#include "tests/comum/pasta_temporaria.h"

#include <fcntl.h>
#include <unistd.h>

#include "report_editor/tipos_documento.h"

#include <gtest/gtest.h>

#include <cerrno>

TEST(DocumentoRelatorio, FailureMessageByCause) {
    struct Caso {
        int erro;
        bool salvando;
        int id;
    };
    // An errno of 0 gives back the default id passed as the third argument. ENOENT and ENOTDIR
    // share one id whether saving or not, while EACCES gives a different id when saving.
    const Caso casos[] = {
        {0, true, 61697},      {ENOENT, false, 61729}, {ENOTDIR, true, 61729},
        {EMFILE, false, 341},  {EROFS, true, 361},     {EACCES, false, 61731},
        {EACCES, true, 61732}, {ENOSPC, true, 61730},  {EBUSY, false, 327},
        {EIO, false, 61733},   {EFBIG, true, 61734},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(MensagemFalhaArquivo(c.erro, c.salvando, 61697), c.id) << c.erro;
}

TEST(DocumentoRelatorio, ProposedNameAndBytesOfEachType) {
    DefineTabelaTipos({});
    EXPECT_EQ(NomeProposto("Relatorio1", TIPO_WORD6), "Relatorio1.doc");
    // The proposed name keeps the text up to the first space or ';', as "Laudo final#2" and "a;b"
    // show, then adds the type's extension.
    EXPECT_EQ(NomeProposto("Laudo final#2", TIPO_RTF), "Laudo.rtf");
    EXPECT_EQ(NomeProposto("a;b", TIPO_TEXTO), "a.txt");
    DocumentoRico d;
    d.paragrafos.resize(2);
    d.paragrafos[0].trechos = {{FormatoPadraoTexto(), "é"}};
    // Only the first of the two paragraphs has text, and a single break comes out. Plain text
    // writes UTF-8 with "\n", while the OEM type writes one OEM code page byte per character with
    // "\r\n".
    EXPECT_EQ(BytesDoTipo(d, TIPO_TEXTO), "é\n");
    EXPECT_EQ(BytesDoTipo(d, TIPO_TEXTO_OEM), "\x82\r\n");
    EXPECT_EQ(BytesDoTipo(d, TIPO_WORD6).rfind("{\\rtf1", 0), 0u);
}

// A4 at 600 dpi with 1-inch margins, line height 100 pixels: m = 5 twips = 2 pixels, the
// wide rule 39 twips = 16 pixels.
TEST(DocumentoRelatorio, HeaderPiecesWhereThePageTakesThem) {
    CabecalhoModelo cab{};
    std::snprintf(cab.szCabecalho1, sizeof cab.szCabecalho1, "Linha um");
    std::snprintf(cab.szCabecalho2, sizeof cab.szCabecalho2, "Linha dois");
    cab.bCabecalho = 1;
    cab.bImprimirData = 0;
    cab.bNumerarPaginas = 1;
    const Retangulo r{600, 600, 4361, 6416};
    std::tm dia{};
    dia.tm_mday = 3;
    dia.tm_mon = 11;
    dia.tm_year = 126;
    auto p = CabecalhoRelatorio(cab, r, 10, 100, 600, dia, 7);
    // With the date off there are six pieces: the two lines, the wide and thin rules under them,
    // the rule below the page and the page number.
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[0].texto, "Linha um");
    EXPECT_TRUE(p[0].bNegrito);
    EXPECT_EQ(p[0].y, 110);
    EXPECT_EQ(p[1].y, 210);
    EXPECT_EQ(p[2].tipo, PecaCabecalho::Regra);
    // The wide rule sits m = 2 pixels below 10 + 300, and the thin one 16 pixels further down, at
    // 328.
    EXPECT_EQ(p[2].y, 10 + 300 + 2);
    EXPECT_EQ(p[2].nEspessura, 16);
    EXPECT_EQ(p[3].y, 10 + 300 + 18);
    EXPECT_EQ(p[3].nEspessura, 1);
    EXPECT_EQ(p[4].y, 6416 + 4); // thin rule 10 twips below the printable rectangle
    EXPECT_EQ(p[5].texto, "7");
    // The number is centred between the rectangle's edges: 600 + 3761 / 2 = 2480 with integer
    // division.
    EXPECT_EQ(p[5].x, 600 + (4361 - 600) / 2);
    EXPECT_EQ(p[5].y, 6416 + 12); // number 30 twips below
    EXPECT_EQ(p[5].nAlinhamento, 2);

    cab.bImprimirData = 1;
    p = CabecalhoRelatorio(cab, r, 10, 100, 600, dia, 7);
    ASSERT_EQ(p.size(), 7u);
    // With the date on, it becomes the third piece, aligned to the rectangle's right edge on the
    // first line's y.
    EXPECT_EQ(p[2].texto, "03 Dec 2026");
    EXPECT_EQ(p[2].x, 4361);
    EXPECT_EQ(p[2].nAlinhamento, 1);
    EXPECT_EQ(p[2].y, p[0].y);

    cab.bCabecalho = 0; // "Não utilizar cabeçalho": nothing, even with page numbers
    EXPECT_TRUE(CabecalhoRelatorio(cab, r, 10, 100, 600, dia, 7).empty());
    std::tm data{};
    data.tm_mday = 31;
    data.tm_year = 99;
    EXPECT_EQ(DataCabecalho(data), "31 Jan 1999");
}

TEST(ArquivoProgresso, ReadingShowsPercentsAndWritingTheSavingText) {
    PastaTemporaria pasta;
    const auto arq = pasta / "r.txt";
    std::vector<std::string> status;
    auto anota = [&](const std::string& s) { status.push_back(s); };
    {
        const int fd = ::open(arq.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        {
            // The OEM type converts the UTF-8 text, so the 10002 bytes passed become 10000 bytes
            // on disk, one per character.
            auto f = GetFile(TIPO_TEXTO_OEM, fd, anota);
            ASSERT_TRUE(f->Write("Ação\r\n" + std::string(9994, 'x')));
        }
        ::close(fd);
    }
    EXPECT_EQ(status, (std::vector<std::string>{"Salvando Arquivo.  Por favor, aguarde.",
                                                "100% completo  Formatando ... Aguarde", "Pronto"}));
    status.clear();
    const int fd = ::open(arq.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    std::string lido;
    {
        // The third argument is the total the percentages are taken from. Reads of 4096 bytes
        // reach 4096 and 8192, shown truncated as 40% and 81%.
        CProgressFile f(fd, anota, 10000);
        char buf[4096];
        for (long n; (n = f.Read(buf, sizeof buf)) > 0;)
            lido.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    EXPECT_EQ(lido.substr(0, 6), "A\x87\xc6o\r\n"); // code page 850 on disk
    EXPECT_EQ(lido.size(), 10000u);
    EXPECT_EQ(status, (std::vector<std::string>{"40% completo", "81% completo",
                                                "100% completo  Formatando ... Aguarde", "Pronto"}));
}

// A full disk (/dev/full answers every write with ENOSPC): the status text shown after the
// failed write may change errno, the reason given back is still the disk's.
TEST(DocumentoRelatorio, AFailedWriteKeepsItsReasonPastTheStatusText) {
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0)
        GTEST_SKIP() << "no /dev/full here";
    std::vector<std::string> status;
    CProgressFile f(fd, [&status](const std::string& t) {
        status.push_back(t);
        errno = ENOTTY; // as the status bar's toolkit may leave it
    });
    errno = 0;
    EXPECT_FALSE(f.Write("relatório"));
    EXPECT_EQ(errno, ENOSPC);
    // Only one status text is shown for the failed write, none of those a completed write adds
    // after it.
    EXPECT_EQ(status.size(), 1u);
    ::close(fd);
}
