/*
 * Checks the report editor's measure helpers and its ruler. They cover parsing and formatting
 * lengths in inches, centimetres, points and picas as twips, the font size typed in the format
 * bar, and the options record used for each document type. They also cover the ruler's snapping,
 * its numbers and its markers. The fixture sets ',' as the decimal separator and loads the unit
 * names before each of its tests, and the expected texts are written with that comma; the
 * OpcoesTipo and Regua tests run without it.
 */
#include "report_editor/medidas.h"
#include "report_editor/regua.h"

#include "model/ambiente.h"
#include "shell/nucleo/opcoes_programa.h"

#include <gtest/gtest.h>

namespace {
struct Medidas : ::testing::Test {
    void SetUp() override {
        DefineSeparadores({',', '.'});
        LoadUnitNames();
    }
};
} // namespace

TEST_F(Medidas, ParseMeasure) {
    struct Caso {
        const char* texto;
        int unidade;
        bool ok;
        int twips;
    };
    // The unit argument counts only when the text has no suffix. "1" is 1440 twips as inches (0)
    // and 568 as centimetres (1), while "36pt" ignores unit 1; "2,5 cm" gives 2.5 × 568 = 1420.
    const Caso casos[] = {
        {"2,5 cm", 0, true, 1420}, {"1 inch", 1, true, 1440}, {"1 IN", 1, true, 1440},
        {"1\"", 1, true, 1440},    {"1", 0, true, 1440},      {"1", 1, true, 568},
        {"-1 cm", 0, true, -568},  {"2 inches", 1, true, 2880}, {"36pt", 1, true, 720},
        {"3 km", 1, false, 0},     {"", 1, false, 0},          {"cm", 1, false, 0},
        {"1,5 pi", 3, true, 360},
    };
    for (const Caso& c : casos) {
        int t = -99;
        EXPECT_EQ(ParseMeasure(c.texto, c.unidade, t), c.ok) << c.texto;
        if (c.ok) {
            EXPECT_EQ(t, c.twips) << c.texto;
        }
    }
}

TEST_F(Medidas, FormatMeasure) {
    struct Caso {
        int twips, decimais, unidade;
        const char* texto;
    };
    // Formatting also takes 568 twips per centimetre, rounds to the given decimals and drops
    // trailing zeros. So 2880 / 568 = 5.07 shows as "5,07", and 1134 / 568 = 1.996 shows as "2".
    const Caso casos[] = {
        {1134, 2, 1, "2 cm"},  {284, 2, 1, "0,5 cm"}, {567, 2, 1, "1 cm"},
        {2880, 2, 1, "5,07 cm"}, {720, 2, 0, "0,5\""}, {-284, 2, 1, "-0,5 cm"},
        {720, 2, 2, "36 pt"}, {1439, 1, 0, "1\""},    {0, 2, 3, "0 pi"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(FormatMeasure(c.twips, c.decimais, c.unidade), c.texto) << c.twips;
}

TEST_F(Medidas, FontSizeOfTheFormatBar) {
    struct Caso {
        const char* texto;
        int twips;  // read
        int erro;   // message when applied
        const char* mostrado;
    };
    // Sizes are read as twentieths of a point with ',' as the decimal, so "10,5" is 210 and "10.5"
    // is invalid. 1638 points is accepted, while 1639 and half a point get error 289, and a
    // negative size reads as 0.
    const Caso casos[] = {
        {"10.5", TAMANHO_INVALIDO, 291, ""}, {"10,5", 210, 0, "10,5"}, {"0,5", 10, 289, "0,5"},
        {"1639", 32780, 289, "1639"},       {" \t12", 240, 0, "12"},  {"", TAMANHO_NENHUM, 0, ""},
        {"  ", TAMANHO_NENHUM, 0, ""},      {"12 pt", TAMANHO_INVALIDO, 291, ""},
        {"-3", 0, 289, "0"},                 {"1638", 32760, 0, "1638"}, {"1", 20, 0, "1"},
    };
    for (const auto& c : casos) {
        const int t = LeTamanhoFonte(c.texto);
        EXPECT_EQ(t, c.twips) << c.texto;
        EXPECT_EQ(ErroTamanhoFonte(t), c.erro) << c.texto;
        if (t >= 0) {
            EXPECT_EQ(TextoTamanhoFonte(t), c.mostrado) << c.texto;
        }
    }
    EXPECT_EQ(TextoTamanhoFonte(230), "11,5");
    EXPECT_EQ(TextoTamanhoFonte(240), "12");
    EXPECT_EQ(TextoTamanhoFonte(-1), "");
}

TEST(OpcoesTipo, RecordOfEachType) {
    OpcoesPrograma o;
    // Types 3 and 4 share editor[2], and types 7 and 8 share editor[0]. Every other type outside 3
    // to 8 gets a record whose nQuebra is 0.
    const int esperado[12] = {-1, -1, -1, 2, 2, 3, 1, 0, 0, -1, -1, -1};
    for (int t = 0; t < 12; ++t) {
        OpcoesEditor& e = LookupTypeOptions(o, t);
        if (esperado[t] >= 0)
            EXPECT_EQ(&e, &o.editor[static_cast<std::size_t>(esperado[t])]) << t;
        else
            EXPECT_EQ(e.nQuebra, 0) << t;
    }
}

TEST_F(Medidas, RulerSnapsToEachUnit) {
    struct Caso {
        int unidade, passo;
    };
    for (Caso c : {Caso{1, 142}, Caso{0, 90}, Caso{2, 100}, Caso{3, 120}}) {
        const int s = MeasurementUnitTable()[static_cast<std::size_t>(c.unidade)].nPassoMinimo;
        EXPECT_EQ(s, c.passo);
        // AjustaPasso rounds to the nearest multiple of the step, with a half step going up: 1.5 s
        // gives 2 s.
        EXPECT_EQ(AjustaPasso(s / 2 - 1, s), 0);
        EXPECT_EQ(AjustaPasso(s + s / 2, s), 2 * s);
        EXPECT_EQ(AjustaPasso(3 * s + 1, s), 3 * s);
    }
}

TEST_F(Medidas, RulerNumbersPerUnit) {
    const int W = 8506, P = W + 1700;
    const char* esperado[4][3] = {{"1", "2", "3"}, {"1", "2", "3"}, {"36", "72", "108"},
                                  {"6", "12", "18"}};
    for (int u = 0; u < 4; ++u) {
        const auto n = NumerosRegua(MeasurementUnitTable()[static_cast<std::size_t>(u)], P, W);
        ASSERT_GE(n.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(n[static_cast<std::size_t>(i)].texto, esperado[u][i]) << u;
        EXPECT_LT(n.back().twips, P);
    }
    // W itself carries no number.
    const auto cm = NumerosRegua(MeasurementUnitTable()[1], 568 * 6, 568 * 4);
    ASSERT_EQ(cm.size(), 4u);
    EXPECT_EQ(cm[3].texto, "5");
}

TEST(Regua, TabsAddedRemovedAndReleased) {
    FormatoParagrafo f;
    f.nRecuoInicial = 200;
    f.nDeslocamento = 300;
    f.nRecuoDireito = 100;
    f.tabulacoes = {1440, 720};
    const int W = 9000, P = 10700;
    MarcadoresRegua m = MarcadoresDoParagrafo(f, W);
    // The left marker sits at start plus offset (200 + 300), the first-line marker at the start,
    // and the right marker at W less the right indent (9000 - 100).
    EXPECT_EQ(m.nPar, 500);
    EXPECT_EQ(m.nPrimeira, 200);
    EXPECT_EQ(m.nDireito, 8900);
    const int nova = NovaTabulacao(m, 3000);
    ASSERT_EQ(nova, 2);
    MoveMarcador(m, Marcador::Tab, 0, 2000, P, false, 0, 0); // dragged off the ruler
    MoveMarcador(m, Marcador::Tab, nova, 720, P, true, 0, 0); // onto another tab
    MoveMarcador(m, Marcador::Par, 0, 0, P, true, 500, 200);  // pair keeps its distance
    // Both markers shift 200 to the left, the first-line marker stopping at 0.
    EXPECT_EQ(m.nPar, 300);
    EXPECT_EQ(m.nPrimeira, 0);
    MoveMarcador(m, Marcador::Direito, 0, 50, P, true, 0, 0); // not left of the indents
    // The right marker is held at 300, the larger of the two left markers.
    EXPECT_EQ(m.nDireito, 300);
    const FormatoParagrafo r = FormatoDaRegua(m, W);
    EXPECT_EQ(r.nRecuoInicial, 0);
    EXPECT_EQ(r.nDeslocamento, 300);
    // Back in the paragraph, the offset is the left marker less the first-line one (300 - 0), and
    // the right indent is 9000 - 300.
    EXPECT_EQ(r.nRecuoDireito, 8700);
    EXPECT_EQ(r.tabulacoes, std::vector<int>{720});

    MarcadoresRegua cheio;
    for (int i = 0; i < MAX_TABULACOES; ++i)
        ASSERT_GE(NovaTabulacao(cheio, 100 * (i + 1)), 0);
    EXPECT_EQ(NovaTabulacao(cheio, 5000), -1); // a 33rd tab is refused
}
