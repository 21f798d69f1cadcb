// The workbook in memory (sheets and cells), its lifecycle, and the layout of the stream
// it saves: which records, in which order, and the positions that tie them together.
#include "spreadsheet/codec_le.h"
#include "spreadsheet/pasta_trabalho.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Names are read as 8-bit text; a sheet named in UTF-16 has no 8-bit name and shows as
// "(unicode)".
std::vector<std::string> Nomes(CPastaTrabalho& p) {
    std::vector<std::string> v;
    for (int i = 0; i < p.NumeroPlanilhas(); ++i)
        v.push_back(p.NomePlanilha(i) ? *p.NomePlanilha(i) : "(unicode)");
    return v;
}

// One record as read back: its code, the stream offset of its header, and its data with any
// CONTINUE pieces appended.
struct Registro {
    uint16_t codigo;
    size_t pos;
    std::vector<uint8_t> dados;
};
// The records of a stream, CONTINUE records folded into their record's data.
std::vector<Registro> Registros(const std::vector<uint8_t>& f) {
    std::vector<Registro> v;
    for (size_t i = 0; i + 4 <= f.size();) {
        uint16_t c = LeU16(&f[i]);
        size_t n = LeU16(&f[i + 2]);
        // A 0x003C record is appended to the previous record's data. One at the very start of the
        // stream has nothing to join and is kept as a record of its own.
        if (c == 0x003C && !v.empty()) v.back().dados.insert(v.back().dados.end(), &f[i + 4], &f[i + 4 + n]);
        else v.push_back({c, i, std::vector<uint8_t>(&f[i + 4], &f[i + 4 + n])});
        i += 4 + n;
    }
    return v;
}
// Codes from index de onward.
std::vector<uint16_t> Codigos(const std::vector<Registro>& rs, size_t de = 0) {
    std::vector<uint16_t> v;
    for (size_t i = de; i < rs.size(); ++i) v.push_back(rs[i].codigo);
    return v;
}
// The records of sheet i's substream.
std::vector<Registro> Substream(const std::vector<Registro>& rs, int i) {
    // n counts the 0x0809 records seen. The global stream's is number 0, so sheet i's substream
    // starts at the (i+1)-th and is collected up to and including its 0x000A record.
    int n = -1;
    std::vector<Registro> v;
    for (const Registro& r : rs) {
        if (r.codigo == 0x0809) ++n;
        if (n == i + 1) v.push_back(r);
        if (n == i + 1 && r.codigo == 0x000A) break;
    }
    return v;
}
} // namespace

TEST(PastaTrabalho, CriaNovaEAdicionaPlanilhas) {
    CPastaTrabalho p;
    // CriaNova replaces what the workbook held with that many sheets named Sheet1 onward; 0 still
    // gives one sheet.
    p.CriaNova(4);
    EXPECT_EQ(Nomes(p), (std::vector<std::string>{"Sheet1", "Sheet2", "Sheet3", "Sheet4"}));
    p.CriaNova(0);
    EXPECT_EQ(Nomes(p), std::vector<std::string>{"Sheet1"});

    p.CriaNova(3);
    // After the rename the names are Sheet1, Outra and Sheet3. The added sheet is Sheet4, numbered
    // from the sheet count rather than taking the free Sheet2.
    ASSERT_TRUE(p.RenomeiaPlanilha(std::string_view("Sheet2"), std::string_view("Outra")));
    ASSERT_TRUE(p.AdicionaPlanilha());
    EXPECT_EQ(Nomes(p).back(), "Sheet4");

    p.CriaNova(1);
    // InserePlanilha adds a sheet with the given name. The next generated name is Sheet3 (two
    // sheets plus one), even though Sheet4 came from the caller.
    p.InserePlanilha(std::string_view("Sheet4"));
    p.AdicionaPlanilha();
    EXPECT_EQ(Nomes(p), (std::vector<std::string>{"Sheet1", "Sheet4", "Sheet3"}));

    CPlanilha* antiga = p.ObtemPlanilha(0);
    // With three sheets the generated Sheet4 is taken, so the new sheet gets Sheet5. Inserted at
    // position 0, it moves the old first sheet to position 1, and the old pointer still reaches
    // that sheet.
    CPlanilha* nova = p.AdicionaPlanilha(0);
    ASSERT_TRUE(nova);
    EXPECT_EQ(nova->Posicao(), 0);
    EXPECT_EQ(antiga->Posicao(), 1);
    EXPECT_EQ(*p.NomePlanilha(0), "Sheet5");
}

TEST(PastaTrabalho, RenomeiaENomesUnicode) {
    CPastaTrabalho p;
    p.CriaNova(2);
    // Renaming to a name another sheet has, or to the sheet's own name, is refused and changes
    // nothing.
    EXPECT_FALSE(p.RenomeiaPlanilha(std::string_view("Sheet1"), std::string_view("Sheet2")));
    EXPECT_FALSE(p.RenomeiaPlanilha(std::string_view("Sheet1"), std::string_view("Sheet1")));
    EXPECT_EQ(Nomes(p), (std::vector<std::string>{"Sheet1", "Sheet2"}));
    ASSERT_TRUE(p.RenomeiaPlanilha(0, std::u16string_view(u"Dados")));
    // A UTF-16 name is found only by a UTF-16 lookup, even when every character is ASCII.
    EXPECT_FALSE(p.ObtemPlanilha(std::string_view("Dados")));
    EXPECT_EQ(p.ObtemPlanilha(std::u16string_view(u"Dados")), p.ObtemPlanilha(0));
    std::string nome8 = "antes";
    std::u16string nome16;
    EXPECT_FALSE(p.NomePlanilha(0, nome8)); // named in UTF-16: nothing copied
    EXPECT_EQ(nome8, "antes");
    EXPECT_TRUE(p.ObtemPlanilha(0)->NomeUnicode(nome16));
    EXPECT_EQ(nome16, u"Dados");
    // An 8-bit "Dados" does not clash with the UTF-16 one, but a second UTF-16 "Dados" does.
    EXPECT_TRUE(p.InserePlanilha(std::string_view("Dados")));
    EXPECT_FALSE(p.InserePlanilha(std::u16string_view(u"Dados")));
}

TEST(Planilha, CelulasCrescemATabela) {
    CPastaTrabalho p;
    p.CriaNova(1);
    CPlanilha& s = *p.ObtemPlanilha(0);
    // Asking for a cell grows the table to cover it: (2, 3) makes 3 rows of 4 columns, and (0, 5)
    // widens every row, not only row 0, to 6.
    ASSERT_TRUE(s.ObtemCelula(2, 3));
    EXPECT_EQ(s.NumeroLinhas(), 3);
    EXPECT_EQ(s.NumeroColunas(), 4);
    ASSERT_TRUE(s.ObtemCelula(0, 5));
    EXPECT_EQ(s.NumeroColunas(), 6);
    for (const auto& l : s.Tabela()) EXPECT_EQ(l.size(), 6u);
    // Row 65536 and column 256 are past the last index; they are refused without growing the
    // table.
    EXPECT_FALSE(s.ObtemCelula(65536, 0));
    EXPECT_FALSE(s.ObtemCelula(0, 256));
    EXPECT_EQ(s.NumeroLinhas(), 3);

    CelulaPlanilha c;
    // A cell with no text reports −1 as its text length.
    EXPECT_EQ(c.TamanhoTexto(), -1);
    c.DefineTextoUnicode(u"x");
    // Setting 8-bit text replaces the UTF-16 text set just before, so no UTF-16 text remains.
    c.DefineTexto("abc");
    EXPECT_EQ(c.Tipo(), CelulaPlanilha::TEXTO);
    EXPECT_FALSE(c.ObtemTextoUnicode());
    EXPECT_EQ(c.TamanhoTexto(), 3);
    c.DefineReal(2.5);
    EXPECT_EQ(c.ObtemReal(), 2.5);
    // Once the cell holds a real, its integer reads 0.
    EXPECT_EQ(c.ObtemInteiro(), 0);
}

TEST(Planilha, CelulaNoCantoDaPlanilha) {
    CPastaTrabalho p;
    p.CriaNova(1);
    CPlanilha& s = *p.ObtemPlanilha(0);
    // The last addressable cell, row 65535 and column 255, grows the table to its full size.
    ASSERT_TRUE(s.ObtemCelula(65535, 255));
    EXPECT_EQ(s.NumeroLinhas(), 65536);
    EXPECT_EQ(s.NumeroColunas(), 256);
}

TEST(LayoutFluxo, PastaNovaTemGlobaisEUmaPlanilhaVazia) {
    CPastaTrabalho p;
    p.CriaNova(1);
    // A new one-sheet workbook. The globals run from the first 0x0809 to the 0x000A before the
    // second one, then the sheet holds only its fixed records: 41 records in all.
    auto rs = Registros(p.MontaFluxo());
    std::vector<uint16_t> esperado = {0x0809, 0x003D};
    esperado.insert(esperado.end(), 4, 0x0031);
    esperado.insert(esperado.end(), 21, 0x00E0);
    esperado.insert(esperado.end(), 6, 0x0293);
    for (uint16_t c : {0x0085, 0x00FC, 0x000A, 0x0809, 0x020B, 0x0200, 0x023E, 0x000A})
        esperado.push_back(c);
    EXPECT_EQ(Codigos(rs), esperado);
    // BOUNDSHEET points at the sheet's BOF.
    const Registro& bs = rs[33];
    // rs[33] is the one 0x0085 record, after 2 + 4 + 21 + 6 records. Its first 4 data bytes are
    // the stream offset of rs[36], the sheet's 0x0809 header.
    EXPECT_EQ(LeU32(bs.dados.data()), rs[36].pos);
    EXPECT_EQ(LeU16(rs[36].dados.data() + 2), 0x0010);
    EXPECT_EQ(rs[37].dados.size(), 16u); // INDEX without entries
    // With no cells, rs[38] is 14 zero bytes.
    EXPECT_EQ(rs[38].dados, std::vector<uint8_t>(14, 0));
    EXPECT_EQ(LeU16(rs[39].dados.data()), 0x06B6);
}

TEST(LayoutFluxo, BlocosDeLinhasDBCELLeINDEX) {
    CPastaTrabalho p;
    p.CriaNova(1);
    CPlanilha& s = *p.ObtemPlanilha(0);
    // Rows 1..32 hold one text each; row 70 one number: blocks 0, 1 and 2, with block 1
    // holding row 32 only.
    for (int l = 1; l <= 32; ++l) s.ObtemCelula(l, 2)->DefineTexto("t");
    s.ObtemCelula(70, 0)->DefineReal(1234567.89);
    auto f = p.MontaFluxo();
    auto rs = Substream(Registros(f), 0);
    // rs[1] is the INDEX. Bytes 4..7 hold the first used row (1), bytes 8..11 the row after the
    // last (71), then one 4-byte position per block, three here.
    const Registro& index = rs[1];
    EXPECT_EQ(LeU32(&index.dados[4]), 1u);
    EXPECT_EQ(LeU32(&index.dados[8]), 71u);
    ASSERT_EQ(index.dados.size(), 16u + 4 * 3);
    // rs[2] uses the same row bounds, and columns 0 up to 3, one past column 2, the highest used.
    const Registro& dim = rs[2];
    EXPECT_EQ(LeU32(&dim.dados[0]), 1u);
    EXPECT_EQ(LeU32(&dim.dados[4]), 71u);
    EXPECT_EQ(LeU16(&dim.dados[8]), 0);
    EXPECT_EQ(LeU16(&dim.dados[10]), 3);
    std::vector<const Registro*> dbcells;
    for (const Registro& r : rs)
        if (r.codigo == 0x00D7) dbcells.push_back(&r);
    ASSERT_EQ(dbcells.size(), 3u);
    // Each INDEX entry is the stream offset of that block's DBCELL header.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(LeU32(&index.dados[16 + 4 * k]), dbcells[k]->pos);
    // Block 0: 31 ROW records (20 bytes) and 31 LABELSST (14 bytes).
    const Registro& d0 = *dbcells[0];
    EXPECT_EQ(LeU32(&d0.dados[0]), 31u * 20 + 31u * 14);
    // After the 4-byte field comes one 2-byte offset per row that has cells, 31 here.
    ASSERT_EQ(d0.dados.size(), 4u + 2 * 31);
    // The first offset, 30 × 20 = 600, runs from the end of the first ROW record past the other 30
    // ROW records to the first cell. Each later offset is the 14-byte size of the cell record
    // before it.
    EXPECT_EQ(LeU16(&d0.dados[4]), 30 * 20);
    for (int m = 1; m < 31; ++m) EXPECT_EQ(LeU16(&d0.dados[4 + 2 * m]), 14);
    // The first field leads back to the block's first ROW record.
    EXPECT_EQ(f[d0.pos - LeU32(&d0.dados[0])], 0x08);
    const Registro& d1 = *dbcells[1];
    // Block 1 has one ROW and one cell, 20 + 14 bytes. Its only offset is 0, as the cell directly
    // follows the lone ROW record.
    EXPECT_EQ(LeU32(&d1.dados[0]), 20u + 14);
    EXPECT_EQ(d1.dados.size(), 6u);
    EXPECT_EQ(LeU16(&d1.dados[4]), 0);
    const Registro& d2 = *dbcells[2];
    EXPECT_EQ(LeU32(&d2.dados[0]), 20u + 18); // a NUMBER record
}

TEST(LayoutFluxo, BlocoSemCelulasEPlanilhaSemValores) {
    CPastaTrabalho p;
    p.CriaNova(2);
    CPlanilha& s = *p.ObtemPlanilha(0);
    // Rows 0 and 64 fall in blocks 0 and 2 of 32 rows each. Block 1 is empty yet still gets a
    // DBCELL with a zero first field and no offsets, checked at s0[6].
    s.ObtemCelula(0, 0)->DefineInteiro(1);
    s.ObtemCelula(64, 0)->DefineInteiro(2);
    // Sheet 1's table grows to 41 rows of 4 columns with no values. It gets no ROW or cell
    // records, yet two DBCELLs for blocks 0 and 1, and bounds of row 41 and column 4.
    p.ObtemPlanilha(1)->ObtemCelula(40, 3); // rows, but no value
    auto rs = Registros(p.MontaFluxo());
    auto s0 = Substream(rs, 0), s1 = Substream(rs, 1);
    std::vector<uint16_t> esperado0 = {0x0809, 0x020B, 0x0200, 0x0208, 0x027E, 0x00D7,
                                       0x00D7, 0x0208, 0x027E, 0x00D7, 0x023E, 0x000A};
    EXPECT_EQ(Codigos(s0), esperado0);
    EXPECT_EQ(s0[6].dados, (std::vector<uint8_t>{0, 0, 0, 0}));
    std::vector<uint16_t> esperado1 = {0x0809, 0x020B, 0x0200, 0x00D7, 0x00D7, 0x023E, 0x000A};
    EXPECT_EQ(Codigos(s1), esperado1);
    EXPECT_EQ(LeU32(&s1[2].dados[4]), 41u);
    EXPECT_EQ(LeU16(&s1[2].dados[10]), 4);
    // Only the first sheet is selected.
    EXPECT_EQ(LeU16(&s0[10].dados[0]) & 0x0200, 0x0200);
    EXPECT_EQ(LeU16(&s1[5].dados[0]) & 0x0200, 0);
}

TEST(LayoutFluxo, RegistrosDeCelulas) {
    CPastaTrabalho p;
    p.CriaNova(1);
    CPlanilha& s = *p.ObtemPlanilha(0);
    // Row 0 holds four adjacent integers and row 1 an integer between two texts. Row 2 has two
    // small reals then two that do not fit RK, and row 3 an integer past the RK range.
    for (int c = 0; c < 4; ++c) s.ObtemCelula(0, c)->DefineInteiro(c * 10);
    s.ObtemCelula(1, 0)->DefineTexto("a");
    s.ObtemCelula(1, 1)->DefineInteiro(7);
    s.ObtemCelula(1, 2)->DefineTexto("b");
    s.ObtemCelula(2, 0)->DefineReal(1.5);
    s.ObtemCelula(2, 1)->DefineReal(2.25);
    s.ObtemCelula(2, 2)->DefineReal(1234567.89);
    s.ObtemCelula(2, 3)->DefineReal(0.001);
    s.ObtemCelula(3, 0)->DefineInteiro(1 << 30); // outside the RK integers
    auto rs = Substream(Registros(p.MontaFluxo()), 0);
    std::vector<uint16_t> celulas;
    for (const auto& r : rs)
        if (r.codigo != 0x0208 && r.codigo != 0x00D7 && r.codigo != 0x0809 &&
            r.codigo != 0x020B && r.codigo != 0x0200 && r.codigo != 0x023E && r.codigo != 0x000A)
            celulas.push_back(r.codigo);
    // Adjacent RK values share one 0x00BD record and a lone one gets 0x027E. Texts are 0x00FD, and
    // numbers that do not fit RK are 0x0203.
    std::vector<uint16_t> esperado = {0x00BD, 0x00FD, 0x027E, 0x00FD, 0x00BD,
                                      0x0203, 0x0203, 0x0203};
    EXPECT_EQ(celulas, esperado);
    const Registro* mulrk = nullptr;
    for (const auto& r : rs)
        if (r.codigo == 0x00BD) {
            mulrk = &r;
            break;
        }
    ASSERT_TRUE(mulrk);
    // Row 0's record holds row and first column (4 bytes), 6 bytes per value, and the last column,
    // 3, in its final 2 bytes.
    EXPECT_EQ(mulrk->dados.size(), 6u + 6 * 4);
    EXPECT_EQ(LeU16(&mulrk->dados[mulrk->dados.size() - 2]), 3);
}

TEST(LayoutFluxo, TabelaDeTextosCompartilhados) {
    CPastaTrabalho p;
    p.CriaNova(3);
    for (int l = 0; l < 100; ++l) p.ObtemPlanilha(0)->ObtemCelula(l, 0)->DefineTexto("igual");
    p.ObtemPlanilha(0)->ObtemCelula(0, 1)->DefineTexto("");
    p.ObtemPlanilha(2)->ObtemCelula(0, 0)->DefineTexto("ABC");
    p.ObtemPlanilha(1)->ObtemCelula(0, 0)->DefineTexto("abc");
    p.ObtemPlanilha(2)->ObtemCelula(1, 0)->DefineTexto("igual");
    p.MontaFluxo();
    // Texts are collected sheet by sheet in position order, then row by row. Sheet 1's "abc"
    // precedes sheet 2's "ABC" though set later, case tells them apart, and the empty text counts
    // as a string: 104 uses, 4 distinct.
    const CRegistroSST& sst = p.Globais().sst;
    EXPECT_EQ(sst.cstTotal, 104u);
    EXPECT_EQ(sst.cstUnique, 4u);
    ASSERT_EQ(sst.vTextos.size(), 4u);
    EXPECT_EQ(sst.vTextos[0].Texto(), "igual");
    EXPECT_EQ(sst.vTextos[1].Texto(), "");
    EXPECT_EQ(sst.vTextos[2].Texto(), "abc");
    EXPECT_EQ(sst.vTextos[3].Texto(), "ABC");
}

TEST(PastaTrabalho, SalvaELeDeVolta) {
    fs::path arq = fs::temp_directory_path() / ("qlt_pasta_" + std::to_string(::getpid()) + ".xls");
    {
        CPastaTrabalho p;
        p.CriaNova(2);
        // A new workbook has no file yet, so Salva fails until SalvaComo has given it one.
        EXPECT_FALSE(p.Salva()); // no file yet
        CPlanilha& s = *p.ObtemPlanilha(1);
        // "Jos\xE9" is 8-bit text and comes back through the 8-bit getter; the euro cell comes
        // back through the UTF-16 one.
        s.ObtemCelula(0, 0)->DefineTexto("Jos\xE9");
        s.ObtemCelula(0, 1)->DefineReal(12345.678);
        s.ObtemCelula(3, 2)->DefineInteiro(-5);
        s.ObtemCelula(4, 0)->DefineTextoUnicode(u"\u20AC");
        ASSERT_TRUE(p.SalvaComo(arq));
        EXPECT_TRUE(p.Salva()); // the file stays open
    }
    CPastaTrabalho l;
    ASSERT_TRUE(l.Carrega(arq));
    ASSERT_EQ(l.NumeroPlanilhas(), 2);
    CPlanilha& s = *l.ObtemPlanilha(1);
    EXPECT_EQ(*s.Celula(0, 0)->ObtemTexto(), "Jos\xE9");
    EXPECT_EQ(s.Celula(0, 1)->ObtemReal(), 12345.678);
    EXPECT_EQ(s.Celula(3, 2)->ObtemInteiro(), -5);
    EXPECT_EQ(*s.Celula(4, 0)->ObtemTextoUnicode(), u"\u20AC");
    fs::remove(arq);
}

// A save that cannot finish leaves no file behind and the old file as it was.
TEST(PastaTrabalho, SalvamentoQueFalhaNaoTocaNoArquivoAntigo) {
    fs::path pasta = fs::temp_directory_path() / ("qlt_ro_" + std::to_string(::getpid()));
    fs::create_directories(pasta);
    fs::path arq = pasta / "antigo.xls";
    { std::ofstream(arq) << "conteudo antigo"; }
    CPastaTrabalho p;
    p.CriaNova(1);
    p.ObtemPlanilha(0)->ObtemCelula(0, 0)->DefineInteiro(1);
    // The directory is made read-only so no file can be created in it. Permissions are restored
    // before any check so remove_all can clean up.
    fs::permissions(pasta, fs::perms::owner_read | fs::perms::owner_exec);
    bool ok = p.SalvaComo(arq);
    fs::permissions(pasta, fs::perms::owner_all);
    // Root bypasses permission bits, so failure is expected only for other users; the old content
    // is checked whenever the save did fail.
    if (::geteuid() != 0) { EXPECT_FALSE(ok); }
    if (!ok) {
        std::ifstream f(arq);
        std::string s;
        std::getline(f, s);
        EXPECT_EQ(s, "conteudo antigo");
    }
    size_t n = 0;
    // Counts entries other than the old file.
    for (auto& e : fs::directory_iterator(pasta)) n += e.path() != arq;
    EXPECT_EQ(n, 0u); // no temporary file left
    fs::remove_all(pasta);
}
