// BIFF8 record primitives and the record catalogue, byte for byte: record and CONTINUE
// sizes, the string forms, RK numbers and the shared-string table's splits. The figures
// come from the record format (8,224 data bytes per piece, 4-byte record headers).
#include "spreadsheet/codec_le.h"
#include "spreadsheet/registros_biff.h"
#include "spreadsheet/rk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>

namespace {
// The buffer is sized by TamanhoRegistro plus 16 bytes of 0xEE slack, then trimmed to the count
// Grava returns. A write slightly longer than predicted stays in the buffer and shows in the
// returned size.
std::vector<uint8_t> Grava(CRegistroBiff& r) {
    std::vector<uint8_t> b(r.TamanhoRegistro() + 16, 0xEE);
    size_t n = r.Grava(b.data());
    b.resize(n);
    return b;
}
// The data length of every piece of a written record.
std::vector<size_t> Pedacos(const std::vector<uint8_t>& b) {
    std::vector<size_t> v;
    // Steps from header to header by 4 plus the size field, collecting each piece's data length.
    for (size_t i = 0; i + 4 <= b.size(); i += 4 + LeU16(&b[i + 2])) v.push_back(LeU16(&b[i + 2]));
    return v;
}
} // namespace

TEST(RegistroBiff, TamanhosEContinuacoes) {
    struct Caso {
        uint32_t d;
        uint32_t tamanho;
        std::vector<size_t> pedacos;
    } casos[] = {
        {0, 4, {0}},
        {1, 5, {1}},
        {8224, 8228, {8224}},
        {8225, 8233, {8224, 1}},
        {16448, 16456, {8224, 8224}},
        {16449, 16461, {8224, 8224, 1}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.d);
        // Data beyond 8224 bytes spills into further pieces of up to 8224, each with its own
        // 4-byte header. 8225 bytes become 8224 + 1 and take 8233 in all; 16449 become three
        // pieces and take 16461.
        CRegistroBiff r(0x1234, c.d);
        r.vDados.assign(c.d, 0x5A);
        EXPECT_EQ(r.TamanhoRegistro(), c.tamanho);
        auto b = Grava(r);
        EXPECT_EQ(b.size(), c.tamanho);
        EXPECT_EQ(Pedacos(b), c.pedacos);
        EXPECT_EQ(LeU16(b.data()), 0x1234);
        // Every piece after the first has code 0x003C; the first keeps the record's own code.
        for (size_t i = 1, pos = 4 + c.pedacos[0]; i < c.pedacos.size(); ++i) {
            EXPECT_EQ(LeU16(&b[pos]), 0x003C);
            pos += 4 + c.pedacos[i];
        }
        CRegistroBiff lido;
        // Le reads the record across its pieces, consuming every byte and rejoining the data.
        EXPECT_EQ(lido.Le(b.data(), b.size()), b.size());
        EXPECT_EQ(lido.vDados, r.vDados);
    }
}

TEST(RegistroBiff, LeituraRecusaRegistroTruncado) {
    // The header announces 16 data bytes but only 3 follow, so Le returns 0 rather than a partial
    // read.
    uint8_t b[] = {0x09, 0x08, 0x10, 0x00, 1, 2, 3};
    CRegistroBiff r;
    EXPECT_EQ(r.Le(b, sizeof b), 0u);
    CRegistroBOF bof;
    // A BOF whose header is whole but whose data is only 2 bytes is refused too.
    uint8_t curto[] = {0x09, 0x08, 0x02, 0x00, 0x00, 0x06};
    EXPECT_EQ(bof.Le(curto, sizeof curto), 0u);
}

TEST(TextoBiff, FormasSerializadas) {
    auto curto = [](const TextoCurtoBiff& t) {
        std::vector<uint8_t> b(t.Tamanho());
        EXPECT_EQ(t.Grava(b.data()), b.size());
        return b;
    };
    TextoCurtoBiff t;
    // A short string is a 1-byte length and a flag byte. An unset one writes flag 0, an empty
    // UTF-16 one flag 1, and "Arial" in UTF-16 takes 2 + 5 × 2 = 12 bytes.
    EXPECT_EQ(curto(t), (std::vector<uint8_t>{0, 0}));
    t.DefineTextoUnicode(u"");
    EXPECT_EQ(curto(t), (std::vector<uint8_t>{0, 1}));
    t.DefineTextoUnicode(u"Arial");
    EXPECT_EQ(curto(t), (std::vector<uint8_t>{5, 1, 0x41, 0, 0x72, 0, 0x69, 0, 0x61, 0, 0x6C, 0}));

    TextoLongoBiff l;
    // A long string is a 2-byte length, the flag, then the characters: "abc" takes 6 bytes, the
    // empty text 3.
    l.DefineTexto("abc");
    std::vector<uint8_t> b(l.Tamanho());
    l.Grava(b.data());
    EXPECT_EQ(b, (std::vector<uint8_t>{3, 0, 0, 'a', 'b', 'c'}));
    l.DefineTexto("");
    EXPECT_EQ(l.Tamanho(), 3u);
}

// Windows-1252 bytes 0x80..0x9F (the euro sign, curly quotes, dashes) are not Latin-1:
// such a text is written with 16-bit characters; accented letters stay 8-bit.
TEST(TextoBiff, BytesSemLatin1ViramUtf16) {
    TextoLongoBiff l;
    // The text is 11 bytes. With one byte outside Latin-1, every character is written in 16 bits:
    // 3 + 22 bytes, flag 1, and the 8-bit é becomes 0x00E9 at index 10.
    l.DefineTexto("R\x80 5 \x96 Jos\xE9");
    ASSERT_TRUE(l.GravaUnicode());
    std::vector<uint8_t> b(l.Tamanho());
    l.Grava(b.data());
    ASSERT_EQ(b.size(), 3u + 2 * 11);
    EXPECT_EQ(b[2], 1);
    EXPECT_EQ(LeU16(&b[3 + 2 * 1]), 0x20AC);
    EXPECT_EQ(LeU16(&b[3 + 2 * 5]), 0x2013);
    EXPECT_EQ(LeU16(&b[3 + 2 * 10]), 0x00E9);
    l.DefineTexto("Jos\xE9");
    // Text entirely in Latin-1 stays 8-bit.
    EXPECT_FALSE(l.GravaUnicode());
}

TEST(RK, Codificacoes) {
    auto bytes = [](uint32_t v) {
        uint8_t b[4];
        GravaU32(b, v);
        return std::vector<uint8_t>(b, b + 4);
    };
    // The integer form is the value shifted left 2 with bit 1 set: 1 gives 4 + 2 = 6, and −1 gives
    // 0xFFFFFFFE.
    EXPECT_EQ(CodificaRKInteiro(1), 6u);
    EXPECT_EQ(bytes(CodificaRKInteiro(-1)), (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(bytes(CodificaRK(1.0)), (std::vector<uint8_t>{0, 0, 0xF0, 0x3F}));
    // The real form keeps the top 32 bits of the double, its low 2 bits used as flags. 1.0 is
    // exact there with no flag, while 1.5 comes out with bit 0 set, the hundredfold flag.
    EXPECT_EQ(bytes(CodificaRK(1.5)), (std::vector<uint8_t>{0x01, 0xC0, 0x62, 0x40}));
    EXPECT_EQ(DecodificaRK(CodificaRK(1.5)), 1.5);
    EXPECT_EQ(DecodificaRK(CodificaRKInteiro(-536870912)), -536870912.0);
    // Integers fit from −2^29 to 2^29 − 1 = 536870911.
    EXPECT_TRUE(InteiroCabeEmRK(536870911));
    EXPECT_FALSE(InteiroCabeEmRK(536870912));
}

TEST(RK, QuaisNumerosCabem) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        double x;
        bool cabe;
    } casos[] = {
        {1.5, true},      {2, true},          {0.25, true},     {0.1, true},
        {3.14, true},     {1234567, false},   {12345.67, false}, {0.001, false},
        {350000, true},   {-2.5, true},       {0, true},
        // Hundredfold outside the 32-bit integers: never RK, and no undefined conversion.
        {21474836.48, false}, {25000000, false}, {1e300, false}, {inf, false}, {-inf, false},
        {std::nan(""), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.x);
        // Any value reported as fitting must decode back to itself exactly, so a fit is never an
        // approximation.
        EXPECT_EQ(CabeEmRK(c.x), c.cabe);
        if (c.cabe) { EXPECT_EQ(DecodificaRK(CodificaRK(c.x)), c.x); }
    }
    // 0.1 takes the real form with the hundredfold flag (low bits 01), and 3.14 also comes back
    // exact.
    EXPECT_EQ(CodificaRK(0.1) & 3, 1u);
    EXPECT_EQ(DecodificaRK(CodificaRK(3.14)), 3.14);
}

TEST(Catalogo, TamanhosDeRegistrosVariaveis) {
    CRegistroFONT f;
    EXPECT_EQ(f.TamanhoDados(), 26u);
    CRegistroBOUNDSHEET b;
    b.nome.DefineTexto("Dados da amostra");
    // 4-byte position, 2-byte options, 1-byte length, 1 flag byte and 16 characters make 24.
    EXPECT_EQ(b.TamanhoDados(), 24u);
    CRegistroSTYLE s;
    // STYLE totals 8 bytes with its header.
    EXPECT_EQ(s.TamanhoRegistro(), 8u);
    CRegistroINDEX i;
    i.vPosicoesDBCELL = {1, 2, 3};
    // 16 fixed bytes plus 4 per DBCELL position: 16 + 12 = 28.
    EXPECT_EQ(i.TamanhoDados(), 28u);
    CRegistroBOF bof;
    auto bytes = Grava(bof);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x09, 0x08, 16, 0, 0x00, 0x06, 0x05, 0x00, 0xA0, 0x19,
                                           0xCD, 0x07, 0xC9, 0xC0, 0, 0, 0x06, 0x03, 0, 0}));
}

namespace {
// Builds quantos strings of caracteres characters each, either 8-bit letters cycling from 'a' or
// the 16-bit ç, with both counts set to quantos.
CRegistroSST Tabela(size_t quantos, size_t caracteres, bool unicode = false) {
    CRegistroSST sst;
    for (size_t i = 0; i < quantos; ++i) {
        TextoLongoBiff t;
        if (unicode) t.DefineTextoUnicode(std::u16string(caracteres, u'\u00E7'));
        else t.DefineTexto(std::string(caracteres, static_cast<char>('a' + i % 26)));
        sst.vTextos.push_back(t);
    }
    sst.cstTotal = sst.cstUnique = static_cast<uint32_t>(quantos);
    return sst;
}
} // namespace

// Where the shared-string table's CONTINUE records begin, and what they start with.
TEST(Catalogo, DivisoesDaTabelaDeTextos) {
    struct Caso {
        size_t quantos, caracteres;
        bool unicode;
        std::vector<size_t> pedacos;  // data bytes of the SST and each CONTINUE record
        std::vector<int> primeiroByte; // first byte of each CONTINUE record, -1 not checked
    } casos[] = {
        {0, 0, false, {8}, {}},
        {2054, 1, false, {8224}, {}},
        {2055, 1, false, {8224, 4}, {-1}},
        {548, 12, false, {8213, 15}, {12}}, // the 548th starts the CONTINUE whole: its count
        {587, 11, false, {8224, 3}, {0}},  // header and 9 characters, then 0x00 and 2
        {1, 5000, true, {8223, 1 + 2 * 894}, {1}},
        {1, 20000, false, {8224, 8224, 3565}, {0, 0}},
    };
    // Each 1-char string takes 4 bytes after the 8-byte count header, so 2054 fill 8224 exactly
    // and one more moves 4 bytes on. 5000 16-bit characters stop at 8223 (11 + 2 × 4106), as a
    // character is not split, leaving 894 for the next piece behind a flag byte. 20000 8-bit ones
    // fill 8224 twice, each piece restarting with flag 0, then leave 3565.
    for (const Caso& c : casos) {
        // The trace value only identifies the case.
        SCOPED_TRACE(c.quantos * 100000 + c.caracteres);
        CRegistroSST sst = Tabela(c.quantos, c.caracteres, c.unicode);
        size_t total = 0;
        for (size_t p : c.pedacos) total += p;
        // TamanhoDados counts data across all pieces; TamanhoRegistro adds 4 per header.
        EXPECT_EQ(sst.TamanhoDados(), total);
        EXPECT_EQ(sst.TamanhoRegistro(), total + 4 * c.pedacos.size());
        auto b = Grava(sst);
        EXPECT_EQ(b.size(), total + 4 * c.pedacos.size());
        EXPECT_EQ(Pedacos(b), c.pedacos);
        size_t pos = 4 + c.pedacos[0];
        for (size_t k = 0; k < c.primeiroByte.size(); ++k) {
            if (c.primeiroByte[k] >= 0) {
                EXPECT_EQ(LeU16(&b[pos]), 0x003C);
                EXPECT_EQ(b[pos + 4], c.primeiroByte[k]);
            }
            pos += 4 + c.pedacos[k + 1];
        }
        // Reading back must rebuild every string, including those split across pieces.
        CRegistroSST lido;
        ASSERT_EQ(lido.Le(b.data(), b.size()), b.size());
        ASSERT_EQ(lido.vTextos.size(), sst.vTextos.size());
        for (size_t i = 0; i < sst.vTextos.size(); ++i) {
            EXPECT_EQ(lido.vTextos[i].NumeroCaracteres(), sst.vTextos[i].NumeroCaracteres());
            EXPECT_EQ(lido.vTextos[i].Texto(), sst.vTextos[i].Texto());
            EXPECT_EQ(lido.vTextos[i].TextoUnicode(), sst.vTextos[i].TextoUnicode());
        }
    }
}

// The EXTSST buckets of an SST written at stream position 1000: each names its first string's
// position and its offset from its record's header, worked out by hand and checked against
// the written bytes.
TEST(Catalogo, BaldesDoEXTSST) {
    struct Caso {
        const char* nome;
        CRegistroSST sst;
        std::map<size_t, std::pair<uint32_t, uint16_t>> baldes; // bucket: position, offset
    };
    CRegistroSST longo = Tabela(1, 20000);
    CRegistroSST curtos = Tabela(10, 1);
    longo.vTextos.insert(longo.vTextos.end(), curtos.vTextos.begin(), curtos.vTextos.end());
    // The SST sits at 1000, so its header and two counts put string 0 at 1012 (offset 12). At 4
    // bytes each, string 10 is at 1052 and string 2050 at 9212. String 2054 opens the CONTINUE at
    // 1000 + 8228 + 4 = 9232, putting string 2060 at 9256, 28 past that header. In the long case
    // the pieces end at 9228 and 17456; string 0's last 3565 bytes end at 21025, and nine 4-byte
    // strings lead to 21061, 3605 past the third header.
    Caso casos[] = {
        {"25 strings", Tabela(25, 1), {{0, {1012, 12}}, {1, {1052, 52}}, {2, {1092, 92}}}},
        // string 2054 begins the CONTINUE record
        {"2070 strings", Tabela(2070, 1), {{205, {9212, 8212}}, {206, {9256, 28}}}},
        // after a string split over two CONTINUE records
        {"a long string first", longo, {{1, {21061, 3605}}}},
    };
    for (Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const size_t n = c.sst.vTextos.size();
        CRegistroEXTSST e;
        e.Preenche(c.sst, 1000);
        // One bucket per 10 strings, rounded up.
        ASSERT_EQ(e.vBaldes.size(), (n + 9) / 10);
        for (auto& [k, esperado] : c.baldes) {
            EXPECT_EQ(e.vBaldes[k].nPosicao, esperado.first) << k;
            EXPECT_EQ(e.vBaldes[k].nDeslocamento, esperado.second) << k;
        }
        auto b = Grava(c.sst);
        for (size_t k = 0; k < e.vBaldes.size(); ++k) {
            size_t p = e.vBaldes[k].nPosicao - 1000;
            ASSERT_LT(p + 2, b.size());
            // Each bucket position must land on a string's 2-byte length. Stepping back by its
            // offset must land on the SST (0x00FC) or a CONTINUE header.
            EXPECT_EQ(LeU16(&b[p]), c.sst.vTextos[10 * k].NumeroCaracteres()) << k;
            uint16_t registro = LeU16(&b[p - e.vBaldes[k].nDeslocamento]);
            EXPECT_TRUE(registro == 0x00FC || registro == 0x003C) << k;
        }
        auto bytes = Grava(e);
        // The EXTSST data is a 2-byte strings-per-bucket field plus 8 bytes per bucket.
        EXPECT_EQ(bytes.size(), 4 + 2 + 8 * e.vBaldes.size());
        CRegistroEXTSST lido;
        ASSERT_EQ(lido.Le(bytes.data(), bytes.size()), bytes.size());
        EXPECT_EQ(lido.nTextosPorBalde, 10);
        ASSERT_EQ(lido.vBaldes.size(), e.vBaldes.size());
        EXPECT_EQ(lido.vBaldes.back().nPosicao, e.vBaldes.back().nPosicao);
    }
}

// The records that follow a formula, as LibreOffice writes them (taken from
// fixtures/leitura_celulas.xls) and one DATATABLE laid out by hand: read, then written again
// byte for byte.
TEST(Catalogo, RegistrosQueSeguemUmaFormula) {
    // Turns a hex text into bytes, two digits per byte; a trailing odd digit is dropped.
    auto bytes = [](const char* hex) {
        std::vector<uint8_t> b;
        for (size_t i = 0; hex[i] && hex[i + 1]; i += 2)
            b.push_back(static_cast<uint8_t>(std::stoi(std::string(hex + i, 2), nullptr, 16)));
        return b;
    };
    CRegistroARRAY array;
    CRegistroSHRFMLA compartilhada;
    CRegistroDATATABLE tabela;
    CRegistroSTRING texto8, texto16;
    struct Caso {
        CRegistroBiff& r;
        std::vector<uint8_t> b;
    } casos[] = {
        {array, bytes("21021b000200030003030200000000000d00450000010000c000c01e0a0005")},
        {compartilhada, bytes("bc041300040007000101000409004c0000ffc01e640003")},
        {tabela, bytes("360210000100040002030c000100020003000400")},
        {texto8, bytes("0702090006000061626378797a")},
        {texto16, bytes("07020f000600014a006f007300e9002000ac20")},
    };
    for (Caso& c : casos) {
        SCOPED_TRACE(c.r.nCodigo);
        // Each record must consume its whole byte string and write it back identically.
        ASSERT_EQ(c.r.Le(c.b.data(), c.b.size()), c.b.size());
        EXPECT_EQ(Grava(c.r), c.b);
    }
    EXPECT_EQ(array.nPrimeiraLinha, 2);
    EXPECT_EQ(array.nUltimaLinha, 3);
    EXPECT_EQ(array.nUltimaColuna, 3);
    EXPECT_EQ(array.vFormula.size(), 15u);
    EXPECT_EQ(compartilhada.nUltimaLinha, 7);
    EXPECT_EQ(compartilhada.vFormula.size(), 11u);
    EXPECT_EQ(tabela.nPrimeiraLinha, 1);
    EXPECT_EQ(tabela.nUltimaColuna, 3);
    EXPECT_EQ(tabela.nOpcoes, 0x0C);
    EXPECT_EQ(tabela.vEntradas[3], 4);
    EXPECT_EQ(texto8.texto.Texto(), "abcxyz");
    EXPECT_EQ(texto16.texto.TextoUnicode(), u"Jos\u00e9 \u20ac");
    CRegistroSTRING curto;
    auto truncado = bytes("07020400060000616263");
    EXPECT_EQ(curto.Le(truncado.data(), truncado.size()), 0u); // 6 characters announced, 3 there
}
