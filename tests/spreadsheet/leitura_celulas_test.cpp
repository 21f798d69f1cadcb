// Loading the cells a workbook from elsewhere holds (blank, boolean, error and formula cells
// with the records that follow a formula), and writing a sheet as text.
#include "spreadsheet/arquivo_composto.h"
#include "spreadsheet/codec_le.h"
#include "spreadsheet/pasta_trabalho.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <locale>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// What a loaded cell should hold: its type and its value as text ("" for none).
struct Esperado {
    int linha, coluna;
    int32_t tipo;
    std::string valor;
};
std::string Valor(const CelulaPlanilha& c) {
    switch (c.Tipo()) {
    case CelulaPlanilha::INTEIRO: return std::to_string(c.ObtemInteiro());
    case CelulaPlanilha::REAL: {
        std::ostringstream s;
        s << c.ObtemReal();
        return s.str();
    }
    case CelulaPlanilha::TEXTO: return *c.ObtemTexto();
    case CelulaPlanilha::TEXTO_UNICODE: {
        std::string s;
        for (char16_t ch : *c.ObtemTextoUnicode()) s += ch < 0x80 ? char(ch) : '?';
        return s;
    }
    default: return "";
    }
}
void Confere(const CPlanilha& p, const std::vector<Esperado>& casos) {
    for (const Esperado& e : casos) {
        SCOPED_TRACE(testing::Message() << "celula " << e.linha << "," << e.coluna);
        const CelulaPlanilha* c = p.Celula(e.linha, e.coluna);
        ASSERT_TRUE(c);
        EXPECT_EQ(c->Tipo(), e.tipo);
        EXPECT_EQ(Valor(*c), e.valor);
    }
}
// The cell record that covers a cell.
const CelulaBiff* RegistroEm(CPastaTrabalho& p, uint16_t linha, uint16_t coluna) {
    for (const BlocoLinhas& b : p.RegistrosDasPlanilhas()[0].blocos)
        for (const CelulaBiff& c : b.celulas)
            if (c.nLinha == linha && c.nColuna <= coluna && coluna < c.nColuna + c.NumeroCelulas())
                return &c;
    return nullptr;
}

// Record builders for streams made by hand.
void Poe(std::vector<uint8_t>& f, uint16_t codigo, const std::vector<uint8_t>& dados) {
    size_t i = f.size();
    f.resize(i + 4 + dados.size());
    GravaU16(&f[i], codigo);
    GravaU16(&f[i + 2], static_cast<uint16_t>(dados.size()));
    if (!dados.empty()) std::memcpy(&f[i + 4], dados.data(), dados.size());
}
std::vector<uint8_t> U16(std::initializer_list<uint16_t> v) {
    std::vector<uint8_t> b;
    for (uint16_t x : v) b.push_back(uint8_t(x)), b.push_back(uint8_t(x >> 8));
    return b;
}
std::vector<uint8_t> operator+(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// A FORMULA record's data at (0, coluna): the 8 result bytes, then options, chn, no tokens.
std::vector<uint8_t> Formula(uint16_t coluna, const std::vector<uint8_t>& resultado) {
    return U16({0, coluna, 0}) + resultado + U16({0, 0, 0, 0});
}
std::vector<uint8_t> ResultadoEspecial(uint8_t tipo, uint8_t valor) {
    return {tipo, 0, valor, 0, 0, 0, 0xFF, 0xFF};
}
std::vector<uint8_t> ResultadoNumero(double x) {
    std::vector<uint8_t> b(8);
    GravaDouble(b.data(), x);
    return b;
}
// A workbook file whose only sheet holds the given records.
bool CarregaPlanilha(const fs::path& arq, const std::vector<uint8_t>& celulas, CPastaTrabalho& p) {
    std::vector<uint8_t> f;
    Poe(f, 0x0809, U16({0x0600, 0x0005, 0, 0, 0, 0, 0, 0}));
    Poe(f, 0x0085, std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 1, 0, 'A'});
    Poe(f, 0x000A, {});
    Poe(f, 0x0809, U16({0x0600, 0x0010, 0, 0, 0, 0, 0, 0}));
    f = f + celulas;
    Poe(f, 0x000A, {});
    {
        CArquivoComposto c;
        EXPECT_TRUE(c.Cria(arq));
        EXPECT_EQ(c.CriaFluxo(u"Workbook"), CArquivoComposto::OK);
        EXPECT_EQ(c.GravaFluxo(u"Workbook", f.data(), static_cast<uint32_t>(f.size())),
                  CArquivoComposto::OK);
    }
    return p.Carrega(arq);
}
} // namespace

// A workbook LibreOffice made (fixtures/leitura_celulas.fods converted with
// "soffice --headless --convert-to xls"; the cached text results appear only when the
// formulas are recalculated on loading). The values are those xlrd reads from the file.
TEST(LeituraCelulas, PastaDeOutroPrograma) {
    CPastaTrabalho pasta;
    ASSERT_TRUE(pasta.Carrega(fs::path(QLT_SPREADSHEET_TESTS_DIR) / "fixtures/leitura_celulas.xls"));
    ASSERT_EQ(pasta.NumeroPlanilhas(), 1);
    const CPlanilha& p = *pasta.ObtemPlanilha(0);
    EXPECT_EQ(p.NumeroLinhas(), 8);
    EXPECT_EQ(p.NumeroColunas(), 6);
    using C = CelulaPlanilha;
    Confere(p, {
        {0, 0, C::REAL, "1.5"}, {0, 1, C::TEXTO, "abc"},
        {0, 2, C::INTEIRO, "1"}, {0, 3, C::INTEIRO, "0"}, // booleans saved as numbers
        {0, 4, C::VAZIA, ""},                              // BLANK (a formatted empty cell)
        {0, 5, C::INTEIRO, "7"},
        {1, 0, C::REAL, "3"},          // =A1*2
        {1, 1, C::TEXTO, "abcxyz"},    // text result in an 8-bit STRING
        {1, 2, C::VAZIA, ""},          // =1/0: an error result
        {1, 3, C::INTEIRO, "1"},       // =A1>1: a boolean result
        {1, 4, C::TEXTO, ""},          // ="": the empty-text result
        {1, 5, C::TEXTO_UNICODE, "Jos? ?"}, // a UTF-16 STRING
        {2, 0, C::VAZIA, ""}, {2, 1, C::VAZIA, ""}, {2, 2, C::VAZIA, ""}, // MULBLANK
        {2, 3, C::REAL, "15"}, {3, 3, C::REAL, "30"}, // an array formula over two cells
        {4, 1, C::REAL, "101"}, {5, 1, C::REAL, "102"}, {6, 1, C::REAL, "103"},
        {7, 1, C::REAL, "104"}, {7, 0, C::INTEIRO, "4"}, // a shared formula
    });
    EXPECT_EQ(*p.Celula(1, 5)->ObtemTextoUnicode(), u"Jos\u00e9 \u20ac");

    // The records behind them stay with the sheet.
    const CelulaBiff* f = RegistroEm(pasta, 1, 1);
    ASSERT_TRUE(f && f->pTexto);
    EXPECT_EQ(f->pTexto->texto.Texto(), "abcxyz");
    const CelulaBiff* a = RegistroEm(pasta, 2, 3);
    ASSERT_TRUE(a && a->pIntervalo);
    const CRegistroIntervalo* array = a->pIntervalo.get();
    EXPECT_EQ(array->nCodigo, CRegistroARRAY::CODIGO);
    EXPECT_EQ(array->nPrimeiraLinha, 2);
    EXPECT_EQ(array->nUltimaLinha, 3);
    EXPECT_EQ(array->nPrimeiraColuna, 3);
    EXPECT_FALSE(RegistroEm(pasta, 3, 3)->pIntervalo);
    const CelulaBiff* s = RegistroEm(pasta, 4, 1);
    ASSERT_TRUE(s && s->pIntervalo);
    const CRegistroIntervalo* shr = s->pIntervalo.get();
    EXPECT_EQ(shr->nCodigo, CRegistroSHRFMLA::CODIGO);
    EXPECT_EQ(shr->nPrimeiraLinha, 4);
    EXPECT_EQ(shr->nUltimaLinha, 7);
    EXPECT_EQ(RegistroEm(pasta, 2, 0)->NumeroCelulas(), 3u);
    const auto& blocos = pasta.RegistrosDasPlanilhas()[0].blocos;
    ASSERT_EQ(blocos.size(), 1u);
    EXPECT_EQ(blocos[0].linhas.size(), 8u);
    ASSERT_EQ(blocos[0].primeiraCelula.size(), 8u); // LibreOffice writes no DBCELL
    EXPECT_EQ(blocos[0].primeiraCelula[0], 0u);
    EXPECT_EQ(blocos[0].celulas[blocos[0].primeiraCelula[4]].nLinha, 4);

    // Saved again by our writer, the loaded values come back as they were.
    fs::path arq = fs::temp_directory_path() / ("qlt_relido_" + std::to_string(::getpid()) + ".xls");
    ASSERT_TRUE(pasta.SalvaComo(arq));
    CPastaTrabalho relida;
    ASSERT_TRUE(relida.Carrega(arq));
    const CPlanilha& q = *relida.ObtemPlanilha(0);
    ASSERT_EQ(q.NumeroLinhas(), 8);
    ASSERT_EQ(q.NumeroColunas(), 6);
    for (int l = 0; l < 8; ++l)
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(q.Celula(l, c)->Tipo(), p.Celula(l, c)->Tipo()) << l << "," << c;
            EXPECT_EQ(Valor(*q.Celula(l, c)), Valor(*p.Celula(l, c))) << l << "," << c;
        }
    fs::remove(arq);
}

// Records no program we have at hand writes, made by hand: each case is the records of
// the sheet and what cell (0, 0) or (0, 1) then holds, or a failed load.
TEST(LeituraCelulas, RegistrosFeitosAMao) {
    fs::path arq = fs::temp_directory_path() / ("qlt_celulas_" + std::to_string(::getpid()) + ".xls");
    struct Caso {
        const char* nome;
        std::vector<uint8_t> registros;
        bool carrega;
        Esperado celula;
        uint16_t codigoIntervalo; // of the record kept after the formula (0: none)
    };
    using C = CelulaPlanilha;
    auto reg = [](uint16_t codigo, const std::vector<uint8_t>& dados) {
        std::vector<uint8_t> f;
        Poe(f, codigo, dados);
        return f;
    };
    const std::vector<uint8_t> intervalo = U16({0, 0}) + std::vector<uint8_t>{0, 0};
    // STRING "ab" + "\u20AC": two 8-bit characters, then a CONTINUE restarting in UTF-16.
    const std::vector<uint8_t> stringPartido =
        reg(0x0207, std::vector<uint8_t>{3, 0, 0, 'a', 'b'}) + reg(0x003C, {0x01, 0xAC, 0x20});
    const std::vector<Caso> casos = {
        {"BOOLERR verdadeiro", reg(0x0205, U16({0, 0, 0}) + std::vector<uint8_t>{1, 0}), true,
         {0, 0, C::INTEIRO, "1"}, 0},
        {"BOOLERR falso", reg(0x0205, U16({0, 1, 0}) + std::vector<uint8_t>{0, 0}), true,
         {0, 1, C::INTEIRO, "0"}, 0},
        {"BOOLERR #N/D", reg(0x0205, U16({0, 1, 0}) + std::vector<uint8_t>{0x2A, 1}), true,
         {0, 1, C::VAZIA, ""}, 0},
        {"BLANK", reg(0x0201, U16({0, 1, 0})), true, {0, 1, C::VAZIA, ""}, 0},
        {"MULBLANK", reg(0x00BE, U16({0, 0, 15, 15, 1})), true, {0, 1, C::VAZIA, ""}, 0},
        {"MULBLANK past the last column", reg(0x00BE, U16({0, 255, 15, 15, 256})), false,
         {}, 0},
        {"FORMULA number", reg(0x0006, Formula(0, ResultadoNumero(2.5))), true,
         {0, 0, C::REAL, "2.5"}, 0},
        {"FORMULA with SHRFMLA5 and a STRING continued in UTF-16",
         reg(0x0006, Formula(0, ResultadoEspecial(0, 0))) +
             reg(0x00BC, intervalo + U16({0, 0})) + stringPartido,
         true, {0, 0, C::TEXTO_UNICODE, "ab?"}, 0x00BC},
        {"FORMULA with DATATABLE", reg(0x0006, Formula(0, ResultadoNumero(-4))) +
             reg(0x0036, intervalo + U16({0, 1, 2, 3, 4})), true, {0, 0, C::REAL, "-4"}, 0x0036},
        {"FORMULA with DATATABLE under its Excel 97 code",
         reg(0x0006, Formula(0, ResultadoNumero(8))) + reg(0x0236, intervalo + U16({0, 1, 2, 3, 4})),
         true, {0, 0, C::REAL, "8"}, 0x0236},
        {"FORMULA boolean false", reg(0x0006, Formula(0, ResultadoEspecial(1, 0))), true,
         {0, 0, C::INTEIRO, "0"}, 0},
        {"FORMULA text without its STRING", reg(0x0006, Formula(0, ResultadoEspecial(0, 0))),
         true, {0, 0, C::VAZIA, ""}, 0},
        {"FORMULA with a STRING shorter than its count",
         reg(0x0006, Formula(0, ResultadoEspecial(0, 0))) +
             reg(0x0207, std::vector<uint8_t>{5, 0, 0, 'a'}),
         false, {}, 0},
        {"FORMULA with an ARRAY too short", reg(0x0006, Formula(0, ResultadoNumero(1))) +
             reg(0x0221, intervalo), false, {}, 0},
        {"SHRFMLA away from a formula is skipped",
         reg(0x04BC, intervalo + U16({0, 0})) + reg(0x027E, U16({0, 0, 0, 6, 0})), true,
         {0, 0, C::INTEIRO, "1"}, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        CPastaTrabalho p;
        ASSERT_EQ(CarregaPlanilha(arq, c.registros, p), c.carrega);
        if (!c.carrega) continue;
        Confere(*p.ObtemPlanilha(0), {c.celula});
        const CelulaBiff* r = RegistroEm(p, 0, static_cast<uint16_t>(c.celula.coluna));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->pIntervalo ? r->pIntervalo->nCodigo : 0, c.codigoIntervalo);
    }
    fs::remove(arq);
}

TEST(PlanilhaComoTexto, LinhasSeparadasEAspasDobradas) {
    CPastaTrabalho pasta;
    pasta.CriaNova(1);
    CPlanilha& p = *pasta.ObtemPlanilha(0);
    p.ObtemCelula(0, 0)->DefineInteiro(-5);
    p.ObtemCelula(0, 1)->DefineReal(1.0 / 3);
    p.ObtemCelula(0, 2)->DefineTexto("diz \"oi\"; tchau");
    p.ObtemCelula(1, 0)->DefineReal(1e20);
    p.ObtemCelula(1, 1)->DefineTextoUnicode(u"nada");
    p.ObtemCelula(1, 3)->DefineReal(1234567.89);
    p.ObtemCelula(2, 1)->DefineReal(0.1);
    p.ObtemCelula(2, 3)->DefineInteiro(1234567);
    // Numbers as printf's "%.15g" writes them, whatever the stream's locale.
    struct Caso {
        char separador, aspas;
        const char* texto;
    } casos[] = {
        {';', '\0',
         "-5;0.333333333333333;diz \"oi\"; tchau;\n1e+20;;;1234567.89\n;0.1;;1234567\n"},
        {'\t', '"',
         "-5\t0.333333333333333\t\"diz \"\"oi\"\"; tchau\"\t\n1e+20\t\t\t1234567.89\n\t0.1\t\t1234567\n"},
    };
    struct Brasileiro : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
        char do_thousands_sep() const override { return '.'; }
        std::string do_grouping() const override { return "\3"; }
    };
    for (const Caso& c : casos) {
        std::ostringstream s;
        s.imbue(std::locale(s.getloc(), new Brasileiro));
        p.GravaTexto(s, c.separador, c.aspas);
        EXPECT_EQ(s.str(), c.texto);
    }
    std::ostringstream vazia;
    pasta.AdicionaPlanilha()->GravaTexto(vazia, ';');
    EXPECT_EQ(vazia.str(), "");
}
