// The compound file as the workbook writer uses it: a new file, one stream, its sectors.
// The expected layouts are worked out by hand from the sector arithmetic of the format.
#include "spreadsheet/arquivo_composto.h"
#include "spreadsheet/codec_le.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>

namespace fs = std::filesystem;

namespace {
fs::path Temporario(const std::string& nome) {
    fs::path p = fs::temp_directory_path() / ("qlt_cf_" + std::to_string(::getpid()) + "_" + nome);
    fs::remove(p);
    return p;
}
std::vector<uint8_t> Bytes(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}
std::vector<uint8_t> Sequencia(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i * 7 + 3);
    return v;
}
int32_t Fat(const std::vector<uint8_t>& arq, int32_t setorFat, int entrada) {
    return LeI32(arq.data() + 512 * (setorFat + 1) + 4 * entrada);
}
} // namespace

TEST(ArquivoComposto, NovoArquivoTemSoCabecalhoFatEDiretorio) {
    fs::path p = Temporario("novo.xls");
    CArquivoComposto c;
    ASSERT_TRUE(c.Cria(p));
    c.Fecha();
    auto b = Bytes(p);
    ASSERT_EQ(b.size(), 1536u);
    EXPECT_EQ(LeU32(b.data()), 0xE011CFD0u);
    EXPECT_EQ(LeU16(b.data() + 24), 0x3B);
    EXPECT_EQ(LeU16(b.data() + 26), 3);
    EXPECT_EQ(LeI32(b.data() + 60), -2);
    EXPECT_EQ(LeI32(b.data() + 68), -2);
    EXPECT_EQ(LeI32(b.data() + 76), 0);
    EXPECT_EQ(LeI32(b.data() + 80), -1);
    EXPECT_EQ(Fat(b, 0, 0), -3);
    EXPECT_EQ(Fat(b, 0, 1), -2);
    EXPECT_EQ(Fat(b, 0, 2), -1);
    // Root entry: "Root Entry", name length 22, type 5, black, no child.
    const uint8_t* raiz = b.data() + 1024;
    EXPECT_EQ(LeU16(raiz), 'R');
    EXPECT_EQ(LeU16(raiz + 64), 22);
    EXPECT_EQ(raiz[66], 5);
    EXPECT_EQ(raiz[67], 1);
    EXPECT_EQ(LeI32(raiz + 76), -1);
    EXPECT_EQ(LeI32(raiz + 116), -2);
    fs::remove(p);
}

// A stream of S bytes, 4096 <= S <= 126 * 512: a file of 512 * (3 + ceil(S / 512)) bytes
// with the chain 2 -> 3 -> ... -> -2 in the only FAT sector.
TEST(ArquivoComposto, FluxoGrandeOcupaSetoresContiguos) {
    for (uint32_t s : {4096u, 4097u, 10000u, 126u * 512u}) {
        SCOPED_TRACE(s);
        fs::path p = Temporario("grande.xls");
        auto dados = Sequencia(s);
        CArquivoComposto c;
        ASSERT_TRUE(c.Cria(p));
        ASSERT_EQ(c.CriaFluxo(u"Workbook"), CArquivoComposto::OK);
        ASSERT_EQ(c.GravaFluxo(u"Workbook", dados.data(), s), CArquivoComposto::OK);
        c.Fecha();
        auto b = Bytes(p);
        uint32_t setores = (s + 511) / 512;
        ASSERT_EQ(b.size(), 512u * (3 + setores));
        EXPECT_EQ(LeU32(b.data() + 44), 1u);
        for (uint32_t k = 0; k < setores; ++k)
            EXPECT_EQ(Fat(b, 0, 2 + k), k + 1 < setores ? int32_t(3 + k) : -2);
        if (2 + setores < 128) { EXPECT_EQ(Fat(b, 0, 2 + setores), -1); }
        const uint8_t* dir = b.data() + 1024;
        EXPECT_EQ(LeI32(dir + 76), 1);           // root's child
        EXPECT_EQ(LeI32(dir + 128 + 116), 2);    // Workbook start
        EXPECT_EQ(LeU32(dir + 128 + 120), s);    // Workbook size
        EXPECT_EQ(dir[128 + 66], 2);
        for (int i = 256; i < 512; ++i) ASSERT_EQ(dir[i], 0) << i;
        EXPECT_TRUE(std::equal(dados.begin(), dados.end(), b.begin() + 1536));
        for (size_t i = 1536 + s; i < b.size(); ++i) ASSERT_EQ(b[i], 0);
        fs::remove(p);
    }
}

TEST(ArquivoComposto, FluxoAlemDe126SetoresGanhaSegundoSetorDeFat) {
    fs::path p = Temporario("fat2.xls");
    uint32_t s = 126 * 512 + 1;
    auto dados = Sequencia(s);
    CArquivoComposto c;
    ASSERT_TRUE(c.Cria(p));
    c.CriaFluxo(u"Workbook");
    ASSERT_EQ(c.GravaFluxo(u"Workbook", dados.data(), s), CArquivoComposto::OK);
    c.Fecha();
    auto b = Bytes(p);
    EXPECT_EQ(LeU32(b.data() + 44), 2u);
    EXPECT_EQ(LeI32(b.data() + 80), 128); // DIFAT slot 1
    EXPECT_EQ(Fat(b, 0, 127), 129);       // the stream jumps over the FAT sector
    EXPECT_EQ(Fat(b, 128, 0), -3);        // entry 128: the second FAT sector
    EXPECT_EQ(Fat(b, 128, 1), -2);        // 129 ends the chain
    EXPECT_EQ(b.size(), 512u * (1 + 130));
    fs::remove(p);
}

// Below 4096 bytes: sector 2 the mini stream, 3 the mini FAT, 4.. the rest of the stream.
TEST(ArquivoComposto, FluxoPequenoVaiParaMiniSetores) {
    for (uint32_t s : {1u, 64u, 65u, 600u, 4095u}) {
        SCOPED_TRACE(s);
        fs::path p = Temporario("mini.xls");
        auto dados = Sequencia(s);
        CArquivoComposto c;
        ASSERT_TRUE(c.Cria(p));
        c.CriaFluxo(u"Workbook");
        ASSERT_EQ(c.GravaFluxo(u"Workbook", dados.data(), s), CArquivoComposto::OK);
        c.Fecha();
        auto b = Bytes(p);
        uint32_t minis = (s + 63) / 64;
        uint32_t setoresMini = (64 * minis + 511) / 512;
        EXPECT_EQ(b.size(), 512u * (3 + 1 + setoresMini));
        EXPECT_EQ(LeI32(b.data() + 60), 3);
        EXPECT_EQ(LeU32(b.data() + 64), 1u);
        const uint8_t* dir = b.data() + 1024;
        EXPECT_EQ(LeI32(dir + 116), 2);
        EXPECT_EQ(LeU32(dir + 120), 64 * minis);
        EXPECT_EQ(LeI32(dir + 128 + 116), 0);
        EXPECT_EQ(LeU32(dir + 128 + 120), s);
        for (uint32_t m = 0; m < minis; ++m)
            EXPECT_EQ(LeI32(b.data() + 512 * 4 + 4 * m), m + 1 < minis ? int32_t(m + 1) : -2);
        EXPECT_EQ(Fat(b, 0, 2), setoresMini > 1 ? 4 : -2);
        EXPECT_EQ(Fat(b, 0, 3), -2);
        // Read back through the reading side.
        CArquivoComposto l;
        ASSERT_TRUE(l.Abre(p)) << l.MotivoFalha();
        std::vector<uint8_t> lido;
        ASSERT_EQ(l.LeFluxo(u"Workbook", lido), CArquivoComposto::OK);
        EXPECT_EQ(lido, dados);
        fs::remove(p);
    }
}

TEST(ArquivoComposto, NomesEOrdemDoDiretorio) {
    fs::path p = Temporario("nomes.xls");
    CArquivoComposto c;
    ASSERT_TRUE(c.Cria(p));
    EXPECT_EQ(c.CriaFluxo(std::u16string(31, u'x')), CArquivoComposto::OK);
    EXPECT_EQ(c.CriaFluxo(std::u16string(32, u'y')), CArquivoComposto::ERRO_NOME_LONGO);
    EXPECT_EQ(c.CriaFluxo(u"Workbook"), CArquivoComposto::OK);
    auto antes = c.Diretorio().size();
    EXPECT_EQ(c.CriaFluxo(u"Workbook"), CArquivoComposto::ERRO_NOME_EXISTE);
    EXPECT_EQ(c.Diretorio().size(), antes);
    c.Fecha();

    ASSERT_TRUE(c.Cria(p));
    for (auto n : {u"B", u"AA", u"A"}) ASSERT_EQ(c.CriaFluxo(n), CArquivoComposto::OK);
    ASSERT_EQ(c.Diretorio().size(), 4u);
    EXPECT_EQ(c.Diretorio()[1].Nome(), u"A");
    EXPECT_EQ(c.Diretorio()[2].Nome(), u"B");
    EXPECT_EQ(c.Diretorio()[3].Nome(), u"AA");
    // Three children: the middle one (entry 2) hangs from the root, 1 left, 3 right.
    EXPECT_EQ(c.Diretorio()[0].nFilho, 2);
    EXPECT_EQ(c.Diretorio()[2].nEsquerda, 1);
    EXPECT_EQ(c.Diretorio()[2].nDireita, 3);
    c.Fecha();
    fs::remove(p);
}

TEST(ArquivoComposto, CincoFilhosFormamDuasCadeias) {
    fs::path p = Temporario("cinco.xls");
    CArquivoComposto c;
    ASSERT_TRUE(c.Cria(p));
    for (auto n : {u"a", u"b", u"c", u"d", u"e"}) ASSERT_EQ(c.CriaFluxo(n), CArquivoComposto::OK);
    const auto& d = c.Diretorio();
    EXPECT_EQ(d[0].nFilho, 3);
    EXPECT_EQ(d[3].nEsquerda, 2);
    EXPECT_EQ(d[2].nEsquerda, 1);
    EXPECT_EQ(d[1].nEsquerda, -1);
    EXPECT_EQ(d[3].nDireita, 4);
    EXPECT_EQ(d[4].nDireita, 5);
    EXPECT_EQ(d[5].nDireita, -1);
    EXPECT_EQ(d[2].nDireita, -1);
    c.Fecha();
    CArquivoComposto l;
    ASSERT_TRUE(l.Abre(p)) << l.MotivoFalha();
    auto nomes = l.ListaEntradas();
    EXPECT_EQ(nomes, (std::vector<std::u16string>{u"a", u"b", u"c", u"d", u"e"}));
    fs::remove(p);
}

// Streams that shrink, change kind or go away give their sectors back: the file never
// keeps a free sector and what remains reads back intact.
TEST(ArquivoComposto, ReescreverERemoverDevolveSetores) {
    fs::path p = Temporario("reescreve.xls");
    CArquivoComposto c;
    ASSERT_TRUE(c.Cria(p));
    auto grande = Sequencia(20000), pequeno = Sequencia(700), outro = Sequencia(9000);
    c.CriaFluxo(u"A");
    c.CriaFluxo(u"B");
    ASSERT_EQ(c.GravaFluxo(u"A", grande.data(), 20000), CArquivoComposto::OK);
    ASSERT_EQ(c.GravaFluxo(u"B", outro.data(), 9000), CArquivoComposto::OK);
    ASSERT_EQ(c.GravaFluxo(u"A", pequeno.data(), 700), CArquivoComposto::OK);
    std::vector<uint8_t> lido;
    ASSERT_EQ(c.LeFluxo(u"B", lido), CArquivoComposto::OK);
    EXPECT_EQ(lido, outro);
    ASSERT_EQ(c.LeFluxo(u"A", lido), CArquivoComposto::OK);
    EXPECT_EQ(lido, pequeno);
    ASSERT_EQ(c.RemoveFluxo(u"A"), CArquivoComposto::OK);
    EXPECT_EQ(c.LeFluxo(u"A", lido), CArquivoComposto::ERRO_NAO_ENCONTRADA);
    c.Fecha();
    // Header, FAT, directory, mini FAT gone with the mini stream? the mini FAT stays only
    // while mini sectors are in use: after removing A none is.
    auto b = Bytes(p);
    EXPECT_EQ(b.size(), 512u * (3 + (9000 + 511) / 512));
    CArquivoComposto l;
    ASSERT_TRUE(l.Abre(p)) << l.MotivoFalha();
    ASSERT_EQ(l.LeFluxo(u"B", lido), CArquivoComposto::OK);
    EXPECT_EQ(lido, outro);
    fs::remove(p);
}

TEST(ArquivoComposto, ArmazensECaminhos) {
    fs::path p = Temporario("armazens.xls");
    CArquivoComposto c;
    ASSERT_TRUE(c.Cria(p));
    ASSERT_EQ(c.CriaFluxo(u"\\Dir\\Sub\\F"), CArquivoComposto::OK);
    EXPECT_EQ(c.DiretorioAtual(), u"\\");
    ASSERT_EQ(c.MudaDiretorio(u"Dir\\Sub"), CArquivoComposto::OK);
    EXPECT_EQ(c.DiretorioAtual(), u"\\Dir\\Sub");
    EXPECT_EQ(c.MudaDiretorio(u"Nada"), CArquivoComposto::ERRO_SEM_ARMAZEM);
    EXPECT_EQ(c.DiretorioAtual(), u"\\Dir\\Sub");
    ASSERT_EQ(c.MudaDiretorio(u".."), CArquivoComposto::OK);
    EXPECT_EQ(c.DiretorioAtual(), u"\\Dir");
    EXPECT_EQ(c.RemoveDiretorio(u"Sub"), CArquivoComposto::ERRO_NAO_VAZIO);
    EXPECT_EQ(c.RemoveFluxo(u"Sub\\F"), CArquivoComposto::OK);
    EXPECT_EQ(c.RemoveDiretorio(u"Sub"), CArquivoComposto::OK);
    EXPECT_TRUE(c.ListaEntradas().empty());
    EXPECT_EQ(c.ListaEntradas(u"\\"), std::vector<std::u16string>{u"Dir"});
    c.Fecha();
    fs::remove(p);
}

// Past 109 FAT sectors the header's DIFAT is full: the 110th FAT sector (number 128 x 109,
// the next sector when the FAT runs out) is listed in a DIFAT sector allocated right after
// it, which the FAT marks -4; the stream continues behind both.
TEST(ArquivoComposto, DifatAlemDe109SetoresDeFat) {
    fs::path p = Temporario("difat.xls");
    uint32_t s = 13843u * 512u + 100u;
    auto dados = Sequencia(s);
    CArquivoComposto c;
    ASSERT_TRUE(c.Cria(p));
    c.CriaFluxo(u"Workbook");
    ASSERT_EQ(c.GravaFluxo(u"Workbook", dados.data(), s), CArquivoComposto::OK);
    c.Fecha();
    auto b = Bytes(p);
    EXPECT_EQ(LeU32(b.data() + 44), 110u);
    EXPECT_EQ(LeI32(b.data() + 68), 13953);
    EXPECT_EQ(LeU32(b.data() + 72), 1u);
    EXPECT_EQ(LeI32(b.data() + 76 + 4 * 108), 128 * 108);
    const uint8_t* difat = b.data() + 512 * (13953 + 1);
    EXPECT_EQ(LeI32(difat), 13952);
    for (int k = 1; k < 127; ++k) ASSERT_EQ(LeI32(difat + 4 * k), -1);
    EXPECT_EQ(LeI32(difat + 508), -2);
    EXPECT_EQ(Fat(b, 128 * 108, 13951 - 128 * 108), 13954); // the stream jumps both sectors
    EXPECT_EQ(Fat(b, 13952, 0), -3);
    EXPECT_EQ(Fat(b, 13952, 1), -4);
    EXPECT_EQ(Fat(b, 13952, 2), 13955);
    EXPECT_EQ(Fat(b, 13952, 3), -2);
    EXPECT_EQ(b.size(), 512u * (1 + 13956));
    CArquivoComposto l;
    ASSERT_TRUE(l.Abre(p)) << l.MotivoFalha();
    std::vector<uint8_t> lido;
    ASSERT_EQ(l.LeFluxo(u"Workbook", lido), CArquivoComposto::OK);
    EXPECT_EQ(lido, dados);
    fs::remove(p);
}
