#include "report_editor/formato_paragrafo.h"

#include <gtest/gtest.h>

namespace {
FormatoParagrafo Recuos(int inicial, int deslocamento, int direito) {
    FormatoParagrafo f;
    f.nRecuoInicial = inicial;
    f.nDeslocamento = deslocamento;
    f.nRecuoDireito = direito;
    return f;
}
constexpr int X = MEDIDA_AUSENTE;
} // namespace

// The fields shown for a selection: the left field is the indent of the lines after the
// first (start + offset), the first line is -offset; a part the paragraphs differ on is empty.
TEST(FormatoParagrafo, FieldsOfASelection) {
    FormatoParagrafo centrado = Recuos(720, -360, 100);
    centrado.alinhamento = Alinhamento::Centro;
    FormatoParagrafo direita = Recuos(720, 0, 100);
    direita.alinhamento = Alinhamento::Direita;
    struct Caso {
        std::vector<FormatoParagrafo> paragrafos;
        CamposParagrafo campos;
    };
    const Caso casos[] = {
        {{centrado}, {360, 100, 360, 2}},
        {{Recuos(0, 567, 0)}, {567, 0, -567, 0}},
        {{centrado, direita}, {X, 100, X, -1}},                  // offsets differ
        {{Recuos(720, 200, 0), Recuos(360, 200, 50)}, {X, X, -200, 0}}, // left indents differ
        {{}, {X, X, X, -1}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CamposDoParagrafo(CombinaParagrafos(c.paragrafos)), c.campos)
            << c.paragrafos.size();
}

// OK with an empty left field leaves every paragraph's own left indent untouched; the
// other fields reach every paragraph.
TEST(FormatoParagrafo, EmptyLeftFieldKeepsEachParagraphsIndent) {
    std::vector<FormatoParagrafo> pars = {Recuos(720, 200, 0), Recuos(360, 200, 50)};
    CamposParagrafo c = CamposDoParagrafo(CombinaParagrafos(pars));
    ASSERT_EQ(c.nEsquerda, X);
    c.nDireita = 568;
    c.nAlinhamento = 1;
    const ParagrafoParcial p = ParagrafoDosCampos(c);
    EXPECT_FALSE(p.bRecuoInicial);
    EXPECT_TRUE(p.bDeslocamento);
    for (FormatoParagrafo& f : pars)
        AplicaParcial(f, p);
    EXPECT_EQ(pars[0].nRecuoInicial, 720);
    EXPECT_EQ(pars[1].nRecuoInicial, 360);
    for (const FormatoParagrafo& f : pars) {
        EXPECT_EQ(f.nDeslocamento, 200);
        EXPECT_EQ(f.nRecuoDireito, 568);
        EXPECT_EQ(f.alinhamento, Alinhamento::Direita);
    }

    // All three fields: start = left + first line, offset = -first line.
    const ParagrafoParcial todos = ParagrafoDosCampos({1000, 0, -300, -1});
    EXPECT_TRUE(todos.bRecuoInicial && todos.bDeslocamento && todos.bRecuoDireito);
    EXPECT_FALSE(todos.bAlinhamento);
    EXPECT_EQ(todos.f.nRecuoInicial, 700);
    EXPECT_EQ(todos.f.nDeslocamento, 300);
}

TEST(FormatoParagrafo, TabListStaysSortedDistinctAndBounded) {
    std::vector<int> tabs;
    EXPECT_EQ(AdicionaTabulacao(tabs, 1440), ResultadoTabulacao::Inserida);
    EXPECT_EQ(AdicionaTabulacao(tabs, 720), ResultadoTabulacao::Inserida);
    EXPECT_EQ(AdicionaTabulacao(tabs, 1440), ResultadoTabulacao::Existente);
    EXPECT_EQ(tabs, (std::vector<int>{720, 1440}));
    EXPECT_TRUE(RemoveTabulacao(tabs, 720));
    EXPECT_FALSE(RemoveTabulacao(tabs, 720));
    for (int i = 2; i <= MAX_TABULACOES; ++i)
        EXPECT_EQ(AdicionaTabulacao(tabs, 1440 * i), ResultadoTabulacao::Inserida);
    ASSERT_EQ(tabs.size(), 32u);
    EXPECT_EQ(AdicionaTabulacao(tabs, 100), ResultadoTabulacao::Cheia); // a 33rd
    EXPECT_EQ(tabs.front(), 1440);
}
