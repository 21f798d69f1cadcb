// The formatted-workbook engine: formulas compiled to tokens, and a workbook read back by
// xlrd with its formatting (fonts, palette, XFs, widths, heights, merges, formula results).
#include "spreadsheet/exporta_modelo.h"
#include "spreadsheet/formula_biff.h"
#include "spreadsheet/motor_planilha.h"

#include "formatos_xls.h"
#include "modelo_teste.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// Each name carries the process id, so parallel runs of the test binary in the shared temporary
// directory do not write the same file.
fs::path Arquivo(const std::string& nome) {
    return fs::temp_directory_path() / ("qlt_motor_" + std::to_string(::getpid()) + "_" + nome);
}

// Renders bytes as upper-case two-digit hex separated by single spaces, the form the token
// expectations are written in. The buffer holds two digits, a space and the terminating NUL, and
// the trailing space is dropped.
std::string Hex(const std::vector<uint8_t>& v) {
    std::string s;
    char b[4];
    for (uint8_t x : v) {
        std::snprintf(b, sizeof b, "%02X ", x);
        s += b;
    }
    if (!s.empty()) s.pop_back();
    return s;
}

// The records of a BIFF stream: code and data size.
std::vector<std::pair<uint16_t, uint16_t>> Registros(const std::vector<uint8_t>& f) {
    std::vector<std::pair<uint16_t, uint16_t>> r;
    // Each record is a 4-byte header (little-endian code, then data size) followed by that many
    // data bytes. The loop stops when fewer than 4 bytes remain, so a trailing partial header is
    // ignored.
    for (size_t i = 0; i + 4 <= f.size();) {
        uint16_t codigo = f[i] | f[i + 1] << 8, n = f[i + 2] | f[i + 3] << 8;
        r.emplace_back(codigo, n);
        i += 4 + n;
    }
    return r;
}
} // namespace

TEST(CompilaFormula, TokensAndValueOfEachForm) {
    // R1C1 = 3, R1C2 = 4, R2C1 = 0.5; the figures are worked by hand.
    auto celula = [](int l, int c) { return l == 0 ? (c == 0 ? 3.0 : 4.0) : 0.5; };
    // Each case is compiled, its token bytes compared, then evaluated through celula. A cell in
    // row index 0 reads 3 or 4 and any other reads 0.5, so R3C5 in the first case is 0.5 and its
    // square 0.25.
    const struct {
        const char* texto;
        const char* tokens;
        double valor;
    } casos[] = {
        {"=R3C5 ^ 2", "44 02 00 04 00 1E 02 00 07", 0.25},
        {"=R1C1+2*R1C2", "44 00 00 00 00 1E 02 00 44 00 00 01 00 05 03", 11.0},
        {"=(R1C1 - 1)/4", "44 00 00 00 00 1E 01 00 04 15 1E 04 00 06", 0.5},
        {"=10-4-3", "1E 0A 00 1E 04 00 04 1E 03 00 04", 3.0},
        {"=2^3^2", "1E 02 00 1E 03 00 07 1E 02 00 07", 64.0},
        {"=R2C1*1.5", "44 01 00 00 00 1F 00 00 00 00 00 00 F8 3F 05", 0.75},
        {"=r1c2/R2C1", "44 00 00 01 00 44 01 00 00 00 06", 8.0},
    };
    // "=10-4-3" giving 3 and "=2^3^2" giving 64 rather than 512 show both operators group from the
    // left. "=r1c2/R2C1" is 4 / 0.5 = 8, so lower-case references are accepted.
    for (const auto& c : casos) {
        auto f = CompilaFormula(c.texto);
        ASSERT_TRUE(f) << c.texto;
        EXPECT_EQ(Hex(f->vTokens), c.tokens) << c.texto;
        EXPECT_DOUBLE_EQ(f->Avalia(celula), c.valor) << c.texto;
    }
    // Division by zero still compiles; the NaN comes from Avalia, not from CompilaFormula.
    EXPECT_TRUE(std::isnan(CompilaFormula("=R1C1/0")->Avalia(celula)));
    // Refused forms: no leading '=', an empty or dangling expression, unbalanced parentheses, row
    // 0, column 257, row 65537, A1-style references, a doubled operator, two operands side by
    // side, a leading minus and a function call.
    for (const char* ruim : {"R1C1", "=", "=R0C1", "=R1C257", "=R65537C1", "=1+", "=(1", "=1)",
                             "=A1", "=2**3", "=1 2", "=-1", "=SOMA(1)"})
        EXPECT_FALSE(CompilaFormula(ruim)) << ruim;
}

TEST(MotorPlanilha, RangesAndOperationsOutsideAWorkbookAreRefused) {
    CMotorPlanilha m;
    // Before CriaPasta there is no workbook, so sheet and style creation return -1 and Fecha
    // fails.
    EXPECT_EQ(m.AdicionaPlanilha("A"), -1);
    EXPECT_EQ(m.CriaEstilo(), -1);
    EXPECT_FALSE(m.Fecha());
    ASSERT_TRUE(m.CriaPasta(Arquivo("nunca.xls")));
    ASSERT_EQ(m.AdicionaPlanilha("A"), 0);
    // A second sheet with a name already in use is refused.
    EXPECT_EQ(m.AdicionaPlanilha("A"), -1);
    // Column ranges must be whole columns in letters; "IV:IV", the 256th column, is the last one
    // accepted, as the next line checks.
    for (const char* c : {"", "1:1", "A1:B2", "IW:IW", "C0:C0", "B:A", "C257:C257", "AAA:AAA"})
        EXPECT_FALSE(m.DefineLarguraColunas(0, c, 10)) << c;
    EXPECT_TRUE(m.DefineLarguraColunas(0, "IV:IV", 10));
    // Row ranges are 1-based numbers, ascending, up to 65536.
    for (const char* l : {"A:A", "0:0", "2:1", "65537:65537"}) EXPECT_FALSE(m.DefineAlturaLinhas(0, l, 12)) << l;
    // Merge areas are 1-based R1C1 ranges whose first corner is not after the second.
    for (const char* a : {"A1:B2", "R2C1:R1C1", "R1C0:R1C2", "R1C1:R1"}) EXPECT_FALSE(m.MesclaCelulas(0, a)) << a;
    EXPECT_FALSE(m.DefineOpcaoColunas(0, "A:A", 2));
    EXPECT_FALSE(m.DefineLarguraColunas(1, "A:A", 10)); // no such sheet
    // Cell rows are 1-based, so row 0 is refused; a formula that does not compile is refused when
    // written.
    EXPECT_FALSE(m.EscreveTexto(0, 0, 1, "linha 0"));
    EXPECT_FALSE(m.EscreveFormula(0, 1, 1, "=R1C1 ^"));
    // No style has been created in this workbook, and UsaEstilo(0) must fail.
    EXPECT_FALSE(m.UsaEstilo(0));
}

TEST(MotorPlanilha, XlrdReadsFormatsSizesMergesAndFormulaResults) {
    const fs::path arq = Arquivo("formatos.xls");
    CMotorPlanilha m;
    ASSERT_TRUE(m.CriaPasta(arq));
    ASSERT_TRUE(m.DefineOpcaoPasta(5));
    const int a = m.AdicionaPlanilha("Primeira"), b = m.AdicionaPlanilha("Ação");
    ASSERT_EQ(b, 1);
    // Styles are addressed by index; Estilo(i) gives the style whose fields are then edited in
    // place.
    const int cheio = m.CriaEstilo(), simples = m.CriaEstilo();
    EstiloPlanilha& e = *m.Estilo(cheio);
    e.sFonte = "Calibri";
    e.dTamanho = 14;
    e.bNegrito = true;
    e.nCorFonte = 0x3F3F76; // not in the default palette
    e.nFamilia = EstiloPlanilha::FAMILIA_SWISS;
    e.nHorizontal = EstiloPlanilha::H_DIREITA;
    e.nVertical = EstiloPlanilha::V_CENTRO;
    e.bQuebraTexto = true;
    e.DefineBordas(EstiloPlanilha::LINHA_FINA, 0x4F81BD);
    e.bordas[EstiloPlanilha::ESQUERDA] = {};
    e.DefinePreenchimento(0xFFCC99); // a default colour keeps its place
    e.sFormato = "###,###,###0.00%";
    m.Estilo(simples)->bSublinhado = true;
    m.Estilo(simples)->DefineBordas(EstiloPlanilha::LINHA_FINA, COR_AUTOMATICA);

    // Sizes go in as points and characters and come back from xlrd in twips and 1/256 of a
    // character. Default height 15 → 300, width 25 → 25 × 256 = 6400, row height 18 → 360, 30 →
    // 600, font 14 → 280.
    ASSERT_TRUE(m.DefineTamanhoPadrao(a, 15));
    ASSERT_TRUE(m.DefineLarguraColunas(a, "A:B", 25));
    // "C3:C3" names column 3 alone, which xlrd reports at index 2.
    ASSERT_TRUE(m.DefineEstiloColunas(a, "C3:C3", simples));
    ASSERT_TRUE(m.DefineAlturaLinhas(a, "1:1", 18));
    ASSERT_TRUE(m.DefineAlturaLinhas(a, "40:40", 30)); // a row without cells
    // xlrd reports merges as 0-based half-open ranges, so R1C1:R1C7 becomes (0, 1, 0, 7) and
    // R10C1:R13C7 becomes (9, 13, 0, 7).
    ASSERT_TRUE(m.MesclaCelulas(a, "R1C1:R1C7"));
    ASSERT_TRUE(m.MesclaCelulas(a, "R10C1:R13C7"));
    // UsaEstilo sets the current style, which later writes take until it is changed, including
    // writes to the second sheet.
    ASSERT_TRUE(m.UsaEstilo(cheio));
    ASSERT_TRUE(m.EscreveTexto(a, 1, 1, "Título €"));
    ASSERT_TRUE(m.EscreveReal(a, 3, 5, 0.25));
    ASSERT_TRUE(m.EscreveReal(a, 3, 6, -1.5));
    ASSERT_TRUE(m.EscreveInteiro(a, 3, 7, 4));
    // NaN and infinity leave no cell: xlrd finds nothing at R4C1 and R4C2.
    ASSERT_TRUE(m.EscreveReal(a, 4, 1, NAN));
    ASSERT_TRUE(m.EscreveReal(a, 4, 2, INFINITY));
    ASSERT_TRUE(m.UsaEstilo(simples));
    // Worked values: R3C8 = 0.25² = 0.0625, and R3C9 = 0.0625 × (−1.5 + 4) = 0.15625. R3C10
    // divides 4 by an empty cell, giving an error cell.
    ASSERT_TRUE(m.EscreveFormula(a, 3, 8, "=R3C5 ^ 2"));
    ASSERT_TRUE(m.EscreveFormula(a, 3, 9, "=R3C8 * (R3C6 + R3C7)")); // reads another formula
    ASSERT_TRUE(m.EscreveFormula(a, 3, 10, "=R3C7 / R50C50"));     // an empty cell is 0
    ASSERT_TRUE(m.DefineOpcaoColunas(b, "C2:C2", CMotorPlanilha::COLUNA_AJUSTADA));
    ASSERT_TRUE(m.EscreveTexto(b, 2, 2, "Nome comprido"));
    // In the adjusted column C2, "Nome comprido" at 13 characters is longer than the number's 12,
    // so it sets the width.
    ASSERT_TRUE(m.EscreveReal(b, 5, 2, 1.0 / 3)); // "0.3333333333": 12 characters
    // Fecha writes the file, and after it the engine reports no open workbook.
    ASSERT_TRUE(m.Fecha());
    EXPECT_FALSE(m.Aberta());

    PastaXls p;
    const int r = LeFormatosXls(arq.string(), p);
    // Exit code 77 from the reader means xlrd is missing, and the test is skipped rather than
    // failed.
    if (r == 77) GTEST_SKIP() << "python3-xlrd is not installed";
    ASSERT_EQ(r, 0);
    ASSERT_EQ(p.ordem, (std::vector<std::string>{"Primeira", "Ação"}));
    const FolhaXls& f = p.folhas["Primeira"];
    EXPECT_EQ(f.alturaPadrao, "300");
    EXPECT_EQ(f.larguras.at(0), std::make_pair(6400, 0));
    EXPECT_EQ(f.larguras.at(1), std::make_pair(6400, 0));
    EXPECT_EQ(f.alturas.at(0), std::make_pair(360, 1));
    EXPECT_EQ(f.alturas.at(39), std::make_pair(600, 1));
    EXPECT_EQ(f.alturas.at(2).first, 300); // the sheet's default
    EXPECT_EQ(f.mescladas, (std::vector<std::tuple<int, int, int, int>>{{0, 1, 0, 7}, {9, 13, 0, 7}}));

    const CelulaXls& titulo = *f.Em(1, 1);
    EXPECT_EQ(titulo.valor, "Título €");
    const FonteXls& fonte = p.FonteDe(titulo);
    EXPECT_EQ(fonte.nome, "Calibri");
    EXPECT_EQ(fonte.altura, 280);
    EXPECT_EQ(fonte.negrito, 1);
    EXPECT_EQ(fonte.cor, "3F3F76");
    EXPECT_EQ(fonte.familia, 2);
    const FormatoXls& xf = p.FormatoDe(titulo);
    EXPECT_EQ(xf.numero, "###,###,###0.00%");
    EXPECT_EQ(xf.horizontal, 3);
    EXPECT_EQ(xf.vertical, 1);
    EXPECT_EQ(xf.quebra, 1);
    // Borders are listed left first. The cleared left edge has line style 0 and colour 000000; the
    // other three keep the thin line in 4F81BD.
    EXPECT_EQ(xf.bordas, "0:000000,1:4F81BD,1:4F81BD,1:4F81BD");
    EXPECT_EQ(xf.fundo, "1:FFCC99");
    const FormatoXls& xs = p.FormatoDe(*f.Em(3, 8));
    EXPECT_EQ(p.fontes[xs.fonte].sublinhado, 1);
    EXPECT_EQ(p.fontes[xs.fonte].nome, "Arial");
    EXPECT_EQ(xs.numero, "General");
    // COR_AUTOMATICA comes back as "auto", and the style with no fill reports pattern 0.
    EXPECT_EQ(xs.bordas, "1:auto,1:auto,1:auto,1:auto");
    EXPECT_EQ(xs.fundo, "0:auto");
    // Column C was given the plain style and R3C8 was written with it too, so both point at the
    // same XF.
    EXPECT_EQ(f.larguras.at(2).second, f.Em(3, 8)->xf); // the column's style

    EXPECT_EQ(f.Em(3, 6)->Numero(), -1.5);
    EXPECT_EQ(f.Em(3, 7)->Numero(), 4.0);
    EXPECT_EQ(f.Em(3, 8)->Numero(), 0.0625);
    EXPECT_EQ(f.Em(3, 9)->Numero(), 0.0625 * 2.5);
    EXPECT_EQ(f.Em(3, 10)->tipo, 'E'); // 4 / 0
    EXPECT_EQ(f.Em(4, 1), nullptr);
    EXPECT_EQ(f.Em(4, 2), nullptr);

    const FolhaXls& g = p.folhas["Ação"];
    // The second sheet had no default height set, so xlrd reads "None".
    EXPECT_EQ(g.alturaPadrao, "None");
    EXPECT_EQ(g.larguras.at(1).first, (16 + 2) * 256); // 13 characters, a fifth more, 2
    EXPECT_EQ(g.Em(5, 2)->xf, f.Em(3, 8)->xf); // the current style holds across sheets
    fs::remove(arq);
}

TEST(MotorPlanilha, MergesBeyondOneRecordAreSplit) {
    const fs::path arq = Arquivo("mescladas.xls");
    CMotorPlanilha m;
    ASSERT_TRUE(m.CriaPasta(arq));
    ASSERT_EQ(m.AdicionaPlanilha("M"), 0);
    char area[48];
    // 1500 single-row merges, each two columns wide, all on one sheet.
    for (int i = 1; i <= 1500; ++i) {
        std::snprintf(area, sizeof area, "R%dC1:R%dC2", i, i);
        ASSERT_TRUE(m.MesclaCelulas(0, area));
    }
    std::vector<uint16_t> tamanhos;
    // MontaFluxo builds the stream in memory without touching the file; the 0x00E5 records are
    // collected by data size.
    for (auto [codigo, n] : Registros(m.Pasta().MontaFluxo()))
        if (codigo == 0x00E5) tamanhos.push_back(n);
    // Each record holds a 2-byte count and 8 bytes per range: 1026 ranges in the first record, the
    // other 474 in the second.
    EXPECT_EQ(tamanhos, (std::vector<uint16_t>{2 + 8 * 1026, 2 + 8 * 474}));
    ASSERT_TRUE(m.Fecha());
    PastaXls p;
    const int r = LeFormatosXls(arq.string(), p);
    if (r == 77) GTEST_SKIP() << "python3-xlrd is not installed";
    ASSERT_EQ(r, 0);
    ASSERT_EQ(p.folhas["M"].mescladas.size(), 1500u);
    // The last merge, R1500C1:R1500C2, reads back as (1499, 1500, 0, 2).
    EXPECT_EQ(p.folhas["M"].mescladas.back(), std::make_tuple(1499, 1500, 0, 2));
    fs::remove(arq);
}

// The model export uses none of the formatting records: its stream is the same to the byte
// as before they existed (size and FNV-1a of the stream of a fixed model, taken then).
constexpr size_t FLUXO_MODELO_TAMANHO = 46572;
constexpr uint64_t FLUXO_MODELO_FNV = 0x8A5DCC5DEDCDF185ULL;

TEST(MotorPlanilha, ModelExportStreamIsUnchanged) {
    // The model has 6 variables and 150 rows and is calculated; one row is disabled so that path
    // is part of the hashed stream.
    ModeloTeste m = CriaModelo(6, 150, true);
    m.dados[2]->bDesabilitado = 1;
    CPastaTrabalho p;
    // Observed values come from ObservadoTeste, which for this model gives the logarithm of the
    // last variable and the others unchanged.
    ASSERT_TRUE(PreenchePastaModelo(p, *m.cab, m.dados, ObservadoTeste));
    const std::vector<uint8_t> fluxo = p.MontaFluxo();
    // 64-bit FNV-1a: start from the offset basis, then for each byte xor it in and multiply by the
    // prime.
    uint64_t h = 0xcbf29ce484222325ULL;
    for (uint8_t x : fluxo) h = (h ^ x) * 0x100000001b3ULL;
    EXPECT_EQ(fluxo.size(), FLUXO_MODELO_TAMANHO);
    EXPECT_EQ(h, FLUXO_MODELO_FNV);
}
