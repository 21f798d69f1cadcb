// The data library's operations on a model: deleting and adding variables, changing
// observations by a rule, deriving a variable, and the whole-file rewrite around them.
#include "libs/dados/operacoes_dados.h"
#include "model/ambiente.h"
#include "model/cp1252.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/bytes_arquivo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

// Collects the first nVariaveis names through LeTextoFixo, so tests compare the header's
// fixed-size name fields as plain strings.
std::vector<std::string> Nomes(const CabecalhoModelo& c) {
    std::vector<std::string> v;
    for (int i = 0; i < c.nVariaveis; ++i)
        v.push_back(LeTextoFixo(c.szNomes[i]));
    return v;
}

TEST(ExcluiVariaveis, RefusalsComeBeforeAnyChange) {
    ModeloSintetico mod(3, 2);
    // An empty selection and a selection that would leave one of three variables are refused with
    // different texts. A nullptr result means the deletion may go ahead.
    EXPECT_STREQ(VerificaExclusaoVariaveis(*mod.cab, {}), TextosDados::SelecioneExcluir);
    EXPECT_STREQ(VerificaExclusaoVariaveis(*mod.cab, {0, 1}), TextosDados::MinimoVariaveis);
    EXPECT_EQ(VerificaExclusaoVariaveis(*mod.cab, {1}), nullptr);
}

TEST(ExcluiVariaveis, LaterEntriesMoveDownAndTheAreaFollows) {
    ModeloSintetico mod(6, 2, 1); // X1..X5 and the dependent X6
    auto& c = *mod.cab;
    c.nCalculado = 1;
    c.bRedeTreinada = 1;
    c.bClassificado = 1;
    c.nVariavelArea = 3;
    c.nClassesFrequencia[2] = 9;
    c.nDistribuicao[2] = DISTRIB_DISCRETA;
    mod.dados[1]->bNegrito[4] = 1;
    mod.avaliandos[0]->dValores[5] = 777.0; // the estimate
    // Indices 2 and 0 are given out of order. X3 and X1 go and the rest shift down, so X2, X4, X5
    // and X6 end at indices 0 to 3.
    ExcluiVariaveisModelo(c, mod.dados, mod.avaliandos, {2, 0});
    EXPECT_EQ(Nomes(c), (std::vector<std::string>{"X2", "X4", "X5", "X6"}));
    EXPECT_EQ(c.nDependente, 3);
    EXPECT_EQ(c.nVariavelArea, 1); // X4 is now at index 1
    // The deletion clears the computed, trained and classified flags.
    EXPECT_EQ(c.nCalculado + c.bRedeTreinada + c.bClassificado, 0);
    EXPECT_EQ(c.nClassesFrequencia[2], 9); // not moved
    EXPECT_EQ(c.nDistribuicao[2], DISTRIB_DISCRETA);
    // Record 1's X6 value moves from index 5 to 3, and its bold flag on X5 moves from 4 to 2: the
    // per-record arrays shift with the names.
    EXPECT_EQ(mod.dados[1]->dValores[3], ModeloSintetico::Valor(1, 5));
    EXPECT_EQ(mod.dados[1]->bNegrito[2], 1);
    EXPECT_EQ(mod.avaliandos[0]->dValores[3], 777.0); // the estimate follows the dependent

    ModeloSintetico outro(4, 1);
    outro.cab->nVariavelArea = 1;
    ExcluiVariaveisModelo(*outro.cab, outro.dados, outro.avaliandos, {1});
    // When the area variable itself is deleted, the area index becomes -1.
    EXPECT_EQ(outro.cab->nVariavelArea, -1);
}

TEST(IncluiVariaveis, PAndQBeforeTheDependent) {
    ModeloSintetico mod(3, 2, 1);
    auto& c = *mod.cab;
    std::strcpy(c.szNomes[0], "A");
    std::strcpy(c.szNomes[1], "B");
    std::strcpy(c.szNomes[2], "Y");
    c.nTipo[2] = TIPO_QUANTITATIVA;
    mod.dados[0]->crFundo[2] = 0x123456;
    mod.avaliandos[0]->dValores[2] = 999.0; // a stale estimate
    NovaVariavel q;
    q.nome = "Q";
    q.descricao = "Área útil";
    q.nTipo = TIPO_QUANTITATIVA;
    q.nCasasDecimais = 1;
    // The list is P then Q. Afterwards Q stands at index 2 and P at 3, both before Y, which moves
    // from index 2 to 4.
    ASSERT_TRUE(IncluiVariaveisModelo(c, mod.dados, mod.avaliandos, {{"P", ""}, q}));
    EXPECT_EQ(Nomes(c), (std::vector<std::string>{"A", "B", "Q", "P", "Y"}));
    EXPECT_EQ(c.nDependente, 4);
    // Y keeps its quantitative type at its new index. P, given only a name, gets TIPO_PROXY and 2
    // decimals.
    EXPECT_EQ(c.nTipo[4], TIPO_QUANTITATIVA);
    EXPECT_EQ(c.nTipo[3], TIPO_PROXY);
    EXPECT_EQ(c.nCasasDecimais[3], 2);
    // Q keeps the description given to it, and the new variable at index 2 gets RELACAO_NEGATIVA.
    EXPECT_EQ(LeTextoFixo(c.szDescricoes[2]), "Área útil");
    EXPECT_EQ(c.nRelacao[2], RELACAO_NEGATIVA);
    // Record 0's Y value and background colour move to index 4, and the new columns hold 0.
    EXPECT_EQ(mod.dados[0]->dValores[4], ModeloSintetico::Valor(0, 2));
    EXPECT_EQ(mod.dados[0]->dValores[2], 0.0);
    EXPECT_EQ(mod.dados[0]->crFundo[4], 0x123456);
    // Every appraisal value from index 2 through 42 is 0, including the old estimate 999 and Y's
    // slot at 4, so the estimate does not survive.
    for (int v = 2; v < 43; ++v)
        EXPECT_EQ(mod.avaliandos[0]->dValores[v], 0.0) << v;
}

TEST(IncluiVariaveis, FortyIsTheLimit) {
    ModeloSintetico mod(38, 1);
    // 38 variables leave 2 free places under the limit of 40.
    EXPECT_EQ(VagasVariaveis(*mod.cab), 2);
    // Three new names do not fit, so the whole call fails and none is added, rather than two of
    // the three.
    EXPECT_FALSE(IncluiVariaveisModelo(*mod.cab, mod.dados, mod.avaliandos, {{"a", ""}, {"b", ""}, {"c", ""}}));
    EXPECT_EQ(mod.cab->nVariaveis, 38);
    ASSERT_TRUE(IncluiVariaveisModelo(*mod.cab, mod.dados, mod.avaliandos, {{"a", ""}, {"b", ""}}));
    EXPECT_EQ(mod.cab->nVariaveis, 40);
    EXPECT_EQ(VagasVariaveis(*mod.cab), 0);
}

// The appraisal grids' widths after variables are added: the result columns ("Valor
// Médio", "Valor Mínimo", "Valor Máximo", "Valor RNA", here 2001..2004 as a user widened
// them) follow the dependent, the new variables take 1134, and a result width pushed past
// the header's 42 entries is dropped. The observation grid's widths as before.
TEST(IncluiVariaveis, TheResultWidthsFollowTheDependent) {
    enum class Como { Incluir, Operar };
    struct Caso {
        const char* nome;
        int k;
        Como como;
        int q;
        std::vector<int32_t> esperado; // nLarguraAvaliandos from index k - 1 on
    };
    const int32_t p = 1134;
    // For k = 38 and q = 2, the new widths sit at 37 and 38 and the results move to 39, 40 and 41.
    // 2004 would need index 42, so it is not kept.
    const Caso casos[] = {
        {"one added", 3, Como::Incluir, 1, {p, 2001, 2002, 2003, 2004, 0}},
        {"two added", 3, Como::Incluir, 2, {p, p, 2001, 2002, 2003, 2004, 0}},
        {"derived", 3, Como::Operar, 1, {p, 2001, 2002, 2003, 2004, 0}},
        {"two added up to 40", 38, Como::Incluir, 2, {p, p, 2001, 2002, 2003}},
        {"one added up to 40", 39, Como::Incluir, 1, {p, 2001, 2002, 2003}},
        {"derived up to 40", 39, Como::Operar, 1, {p, 2001, 2002, 2003}},
    };
    for (const Caso& c : casos) {
        ModeloSintetico mod(c.k, 2, 1);
        auto& cab = *mod.cab;
        // For k = 3 the widths start as 1000 and 1001 for the independents, 2001 to 2004 at
        // indices 2 to 5, and 0 beyond.
        for (int v = 0; v < MAX_VARIAVEIS + 2; ++v)
            cab.nLarguraAvaliandos[v] = v < c.k - 1    ? 1000 + v
                                        : v <= c.k + 2 ? 2001 + v - (c.k - 1)
                                                       : 0;
        for (int v = 0; v < c.k; ++v)
            cab.nLarguraDados[v] = 500 + v;
        // Deriving adds one variable built from variables 0 and 1, so every Operar case has q = 1.
        ASSERT_TRUE(c.como == Como::Incluir
                        ? IncluiVariaveisModelo(cab, mod.dados, mod.avaliandos,
                                                std::vector<NovaVariavel>(c.q, {"N", ""}))
                        : OperaVariaveisModelo(cab, mod.dados, mod.avaliandos, 0, 1, OPER_SOMA,
                                               FONTE_VARIAVEL_B, 0, "N"))
            << c.nome;
        ASSERT_EQ(cab.nVariaveis, c.k + c.q) << c.nome;
        std::vector<int32_t> larguras(std::begin(cab.nLarguraAvaliandos),
                                      std::end(cab.nLarguraAvaliandos));
        for (int v = 0; v < c.k - 1; ++v)
            EXPECT_EQ(larguras[v], 1000 + v) << c.nome << " independent " << v;
        // Only as many entries as the expected list holds are compared, starting at index k - 1;
        // for k = 38 this stops at the end of the array.
        const std::vector<int32_t> resto(larguras.begin() + (c.k - 1),
                                         larguras.begin() + (c.k - 1) +
                                             static_cast<std::ptrdiff_t>(c.esperado.size()));
        EXPECT_EQ(resto, c.esperado) << c.nome;
        // The observation grid: the dependent's width last, each new variable 1134.
        EXPECT_EQ(cab.nLarguraDados[c.k + c.q - 1], 500 + c.k - 1) << c.nome;
        for (int v = c.k - 1; v < c.k + c.q - 1; ++v)
            EXPECT_EQ(cab.nLarguraDados[v], p) << c.nome << " new " << v;
    }
}

TEST(OperaDado, ActionsOnTheMatchingObservations) {
    ModeloSintetico mod(3, 5, 2);
    mod.Exclui(1);
    mod.dados[3]->bValidacao = 1;
    mod.cab->nDadosValidacao = 1;
    // nCalculado is set so the test can see the operation clear it.
    mod.cab->nCalculado = 2;
    // Values of variable 0: 1, 101, 201, 301, 401.
    EXPECT_EQ(OperaDadosModelo(*mod.cab, mod.dados, 0, COMP_MAIOR_IGUAL, 0, ACAO_DESCONSIDERAR, 0),
              5);
    EXPECT_EQ(mod.cab->nDadosHabilitados, 0); // the excluded one is not counted twice
    EXPECT_EQ(mod.cab->nCalculado, 0);

    ModeloSintetico m2(3, 5, 2);
    m2.Exclui(0);
    m2.dados[3]->bValidacao = 1;
    m2.cab->nDadosValidacao = 1;
    // Values 1, 101, 201 and 301 are at most 301. So four records go, including the excluded
    // record 0 and the validation record 3, and only 401 is left, at index 0.
    EXPECT_EQ(OperaDadosModelo(*m2.cab, m2.dados, 0, COMP_MENOR_IGUAL, 301, ACAO_EXCLUIR, 0), 4);
    EXPECT_EQ(m2.cab->nDados, 1);
    EXPECT_EQ(m2.cab->nDadosHabilitados, 2 - 1 + 0); // 4 included before, 3 removed
    // The validation count drops because record 3 is removed.
    EXPECT_EQ(m2.cab->nDadosValidacao, 0);
    EXPECT_EQ(m2.dados[0]->dValores[0], 401.0);

    ModeloSintetico m3(3, 3);
    // Comma is the decimal separator and dot the group separator, so "102,0" reads as 102, record
    // 1's value of variable 1.
    DefineSeparadores({',', '.'});
    EXPECT_EQ(OperaDadosModelo(*m3.cab, m3.dados, 1, COMP_IGUAL, LeNumeroEdicao("102,0"),
                               ACAO_ALTERAR, 1.5),
              1);
    EXPECT_EQ(m3.dados[1]->dValores[1], 1.5);
    // The second call finds the 1.5 just written, so the change is visible at once in the list.
    EXPECT_EQ(OperaDadosModelo(*m3.cab, m3.dados, 1, COMP_IGUAL, LeNumeroEdicao("1,5"),
                               ACAO_ALTERAR, 7),
              1);
}

TEST(OperaDado, RemovingEveryObservationKeepsTheAppraisalRecords) {
    PastaTemporaria pasta;
    ModeloSintetico mod(3, 4, 2);
    const auto arq = pasta / "m.qlt";
    ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, &mod.avaliandos), 1);
    // ReescreveModelo reads the file, runs the callback on the loaded model and writes the result.
    // The callback here removes every observation, since -1e300 matches any value.
    ASSERT_EQ(ReescreveModelo(arq,
                              [](CabecalhoModelo& c, ListaDados& d, ListaAvaliandos&) {
                                  OperaDadosModelo(c, d, 2, COMP_MAIOR_IGUAL, -1e300, ACAO_EXCLUIR,
                                                   0);
                                  return true;
                              }),
              ResultadoReescrita::Ok);
    EXPECT_EQ(std::filesystem::file_size(arq), 353072u + 2 * 1264u);
    auto cab = std::make_unique<CabecalhoModelo>();
    ListaDados d;
    ListaAvaliandos a;
    ASSERT_EQ(LeCabecalhoModelo(arq, cab.get()), 1);
    ASSERT_EQ(LeRegistrosModelo(arq, *cab, d, a), 1);
    // Appraisal record 1 still holds its own value, 0.5 above the observation base Valor(1, 1).
    EXPECT_EQ(a[1]->dValores[1], ModeloSintetico::Valor(1, 1) + 0.5);
}

TEST(OperaVariavel, PlusParameterGivesZBeforeY) {
    ModeloSintetico mod(3, 3, 1);
    auto& c = *mod.cab;
    std::strcpy(c.szNomes[0], "A");
    std::strcpy(c.szNomes[1], "B");
    std::strcpy(c.szNomes[2], "Y");
    mod.dados[2]->bItalico[2] = 1;
    // With FONTE_PARAMETRO_X the second variable index is still passed, but Z is A + 10.
    ASSERT_TRUE(OperaVariaveisModelo(c, mod.dados, mod.avaliandos, 0, 1, OPER_SOMA,
                                     FONTE_PARAMETRO_X, 10, "Z"));
    EXPECT_EQ(Nomes(c), (std::vector<std::string>{"A", "B", "Z", "Y"}));
    EXPECT_EQ(c.nDependente, 3);
    // The derived variable is typed TIPO_QUALITATIVA.
    EXPECT_EQ(c.nTipo[2], TIPO_QUALITATIVA);
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(mod.dados[r]->dValores[2], ModeloSintetico::Valor(r, 0) + 10);
        EXPECT_EQ(mod.dados[r]->dValores[3], ModeloSintetico::Valor(r, 2));
    }
    // Record 2's italic flag moves with Y to index 3, and the new cell at index 2 is not italic.
    EXPECT_EQ(mod.dados[2]->bItalico[3], 1);
    EXPECT_EQ(mod.dados[2]->bItalico[2], 0);
    // The appraisal record's A is 1.5, so its Z is 11.5.
    EXPECT_EQ(mod.avaliandos[0]->dValores[2], 1.5 + 10);
}

TEST(OperaVariavel, TableOfOperations) {
    struct Caso {
        OperacaoVariavel op;
        FonteOperando fonte;
        double x;
        double esperado; // for observation 0: A = 1, B = 2
    };
    const Caso casos[] = {
        {OPER_SOMA, FONTE_VARIAVEL_B, 0, 3},       {OPER_SUBTRACAO, FONTE_VARIAVEL_B, 0, -1},
        {OPER_MULTIPLICACAO, FONTE_PARAMETRO_X, 4, 4}, {OPER_DIVISAO, FONTE_VARIAVEL_B, 0, 0.5},
        {OPER_LOG, FONTE_VARIAVEL_B, 0, 0},        {OPER_POTENCIA, FONTE_PARAMETRO_X, 3, 1},
        {OPER_POTENCIA, FONTE_VARIAVEL_B, 99, 1},  // "^" with B takes B's value: 1^2
    };
    for (const auto& c : casos) {
        ModeloSintetico mod(3, 2);
        ASSERT_TRUE(OperaVariaveisModelo(*mod.cab, mod.dados, mod.avaliandos, 0, 1, c.op, c.fonte,
                                         c.x, "N"))
            << c.op;
        // Each case derives from observation 0, where A is 1 and B is 2. Log takes only A, giving
        // ln 1 = 0, and a power with X = 3 gives 1 cubed.
        EXPECT_DOUBLE_EQ(mod.dados[0]->dValores[2], c.esperado) << c.op;
    }
    ModeloSintetico mod(3, 2);
    mod.dados[1]->dValores[0] = 3;
    ASSERT_TRUE(OperaVariaveisModelo(*mod.cab, mod.dados, mod.avaliandos, 0, 1, OPER_POTENCIA,
                                     FONTE_VARIAVEL_B, 0, "N"));
    // Record 1 has A = 3 and B = 102, so the power with B as source is 3 to the 102nd.
    EXPECT_DOUBLE_EQ(mod.dados[1]->dValores[2], std::pow(3.0, 102.0));
}

TEST(OperaVariavel, IllegalOperationsLeaveTheFileUntouched) {
    PastaTemporaria pasta;
    const auto arq = pasta / "m.qlt";
    struct Caso {
        const char* nome;
        int r, v;
        double valor;
        OperacaoVariavel op;
        FonteOperando fonte;
        double x;
    };
    const Caso casos[] = {
        {"log of zero", 1, 0, 0.0, OPER_LOG, FONTE_VARIAVEL_B, 0},
        {"division by a zero B", 0, 1, 0.0, OPER_DIVISAO, FONTE_VARIAVEL_B, 0},
        {"division by X = 0", 0, 1, 5.0, OPER_DIVISAO, FONTE_PARAMETRO_X, 0},
        {"negative to a fraction", 1, 0, -8.0, OPER_POTENCIA, FONTE_PARAMETRO_X, 0.5},
        {"zero to a negative power", 1, 0, 0.0, OPER_POTENCIA, FONTE_PARAMETRO_X, -1},
        {"overflow", 1, 0, 1e200, OPER_MULTIPLICACAO, FONTE_PARAMETRO_X, 1e200},
    };
    for (const auto& c : casos) {
        ModeloSintetico mod(3, 2, 1);
        // Each case plants one value at record r, variable v. In the X = 0 division the planted 5
        // in B is harmless and X alone makes it illegal. The overflow case multiplies 1e200 by
        // 1e200, beyond the double range.
        mod.dados[c.r]->dValores[c.v] = c.valor;
        // The file is rewritten on each round, so antes holds that round's bytes.
        ASSERT_EQ(GravaModelo(arq, *mod.cab, &mod.dados, &mod.avaliandos), 1);
        const std::string antes = LeBytes(arq);
        // A false return from the callback gives Recusada and leaves the file's bytes as they
        // were.
        EXPECT_EQ(ReescreveModelo(arq,
                                  [&](CabecalhoModelo& cab, ListaDados& d, ListaAvaliandos& a) {
                                      return OperaVariaveisModelo(cab, d, a, 0, 1, c.op, c.fonte,
                                                                  c.x, "N");
                                  }),
                  ResultadoReescrita::Recusada)
            << c.nome;
        EXPECT_EQ(LeBytes(arq), antes) << c.nome;
    }
}

TEST(OperaVariavel, AppraisalRecordsForgiveDivisionAndLogarithm) {
    ModeloSintetico mod(3, 2, 2);
    mod.avaliandos[0]->dValores[0] = 0.0;
    ASSERT_TRUE(OperaVariaveisModelo(*mod.cab, mod.dados, mod.avaliandos, 0, 1, OPER_LOG,
                                     FONTE_PARAMETRO_X, 0, "L"));
    // In an appraisal record, log of 0 gives 0 instead of a refusal. Record 1's A is 101.5 and
    // gets its log.
    EXPECT_EQ(mod.avaliandos[0]->dValores[2], 0.0);
    EXPECT_DOUBLE_EQ(mod.avaliandos[1]->dValores[2], std::log(101.5));

    ModeloSintetico neg(3, 2, 1);
    neg.avaliandos[0]->dValores[0] = -2.0;
    // A negative base to the power 0.5 in an appraisal record is still refused, and no variable is
    // added.
    EXPECT_FALSE(OperaVariaveisModelo(*neg.cab, neg.dados, neg.avaliandos, 0, 1, OPER_POTENCIA,
                                      FONTE_PARAMETRO_X, 0.5, "R"));
    EXPECT_EQ(neg.cab->nVariaveis, 3);
}

TEST(NumerosDasEdicoes, StartOfTheTextInTheUsersLocale) {
    // Reading stops at the first character that cannot continue a number in this locale. So "1.5"
    // gives 1, a trailing "x" is ignored, leading spaces are skipped, and text with no number or
    // empty text gives 0.
    DefineSeparadores({',', '.'});
    struct Caso {
        const char* texto;
        double valor;
    };
    for (const Caso c : {Caso{"1,5", 1.5}, {"  -2,25x", -2.25}, {"abc", 0}, {"1.5", 1},
                         {"+3", 3}, {"", 0}})
        EXPECT_DOUBLE_EQ(LeNumeroEdicao(c.texto), c.valor) << c.texto;
    // Formatting uses four decimals and pads to 13 characters.
    EXPECT_EQ(FormataNumeroEdicao(1.5), "1,5000       ");
}

} // namespace
