// The enumeration of transformation combinations, the solution of the centred system and
// the ranked candidate list, driven with scripted scores.
#include "libs/calcular/busca.h"
#include "tests/libs/calcular/modelo_teste.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using Combinacao = std::vector<int>;

// A counter from its decimal digits (figures beyond 64 bits).
ContadorBusca Contador(const char* digitos) {
    ContadorBusca n = 0;
    for (const char* c = digitos; *c; ++c)
        n = n * 10 + (*c - '0');
    return n;
}

std::string Texto(ContadorBusca n) {
    std::string s;
    do {
        s.insert(s.begin(), char('0' + int(n % 10)));
        n /= 10;
    } while (n > 0);
    return s;
}

// Records the combinations evaluated and answers with scores from a function.
class Roteiro : public ObservadorBusca {
public:
    std::function<double(const Combinacao&)> pontuacao = [](const Combinacao&) { return 0.5; };
    std::vector<Combinacao> avaliadas;
    std::vector<double> melhores;
    ContadorBusca contador = 0, total = 0;
    int k;
    explicit Roteiro(int k) : k(k) {}
    Avaliacao Avalia(const int* cur) override {
        avaliadas.emplace_back(cur, cur + k);
        return {false, pontuacao(avaliadas.back())};
    }
    void NovoMelhor(double d) override { melhores.push_back(d); }
    void Contada(ContadorBusca c, ContadorBusca t) override { contador = c, total = t; }
};

EstadoBusca Busca(int metodo, int k, std::vector<int> fixos, std::initializer_list<int> permitidos,
                  double melhor = 0.0) {
    fixos.resize(MAX_VARIAVEIS, 0);
    uint8_t p[NUM_TRANSFORMACOES] = {};
    for (int c : permitidos)
        p[c] = 1;
    EstadoBusca b;
    IniciaBusca(b, metodo, k, fixos.data(), p, melhor);
    return b;
}

TEST(Busca, GeralIsAnOdometerOf27CombinationsEndingWithTheCounterAtTheTotal) {
    EstadoBusca b = Busca(METODO_GERAL, 3, {}, {2, 3});
    Roteiro r(3);
    ASSERT_TRUE(PercorreBusca(b, r));
    std::vector<Combinacao> esperadas;
    for (int a = 1; a <= 3; ++a)
        for (int c = 1; c <= 3; ++c)
            for (int d = 1; d <= 3; ++d)
                esperadas.push_back({a, c, d});
    EXPECT_EQ(r.avaliadas, esperadas);
    EXPECT_EQ(r.contador, 27);
    EXPECT_EQ(r.total, 27);
}

TEST(Busca, SimplificadoVariesOneVariableAtATimeAndKeepsTheBestCode) {
    EstadoBusca b = Busca(METODO_SIMPLIFICADO, 3, {}, {2, 3});
    Roteiro r(3);
    r.pontuacao = [](const Combinacao& c) { return c == Combinacao{1, 2, 3} ? 0.9 : 0.5; };
    ASSERT_TRUE(PercorreBusca(b, r));
    const std::vector<Combinacao> esperadas = {
        {1, 1, 1}, {1, 1, 2}, {1, 1, 3}, {1, 2, 1}, {1, 2, 2}, {1, 2, 3}, {1, 3, 1}, {1, 3, 2},
        {1, 3, 3}, {2, 2, 1}, {2, 2, 2}, {2, 2, 3}, {3, 2, 1}, {3, 2, 2}, {3, 2, 3}};
    EXPECT_EQ(r.avaliadas, esperadas);
    EXPECT_EQ(r.total, 18); // t²(k-1) - t(k-2) + t: serves the bar alone
    EXPECT_EQ(r.contador, 15);
}

TEST(Busca, OnlyXAllowedEvaluatesTheInitialCombinationOnce) {
    for (int metodo : {METODO_GERAL, METODO_SIMPLIFICADO}) {
        EstadoBusca b = Busca(metodo, 4, {}, {});
        Roteiro r(4);
        ASSERT_TRUE(PercorreBusca(b, r));
        EXPECT_EQ(r.avaliadas, (std::vector<Combinacao>{{1, 1, 1, 1}})) << metodo;
    }
}

TEST(Busca, FixedDependentKeepsItsCodeInEveryCombination) {
    for (int metodo : {METODO_GERAL, METODO_SIMPLIFICADO}) {
        EstadoBusca b = Busca(metodo, 3, {0, 0, TRANSF_X}, {2, 3});
        Roteiro r(3);
        ASSERT_TRUE(PercorreBusca(b, r));
        ASSERT_FALSE(r.avaliadas.empty());
        EXPECT_EQ(r.avaliadas.front(), (Combinacao{1, 1, 1}));
        for (const auto& c : r.avaliadas)
            EXPECT_EQ(c[2], TRANSF_X) << metodo;
        if (metodo == METODO_GERAL) {
            EXPECT_EQ(r.avaliadas.size(), 9u);
        }
    }
}

TEST(Busca, GeralCountsButSkipsCombinationsThatBreakAFixedCode) {
    // Position 1 fixed at x: the odometer still turns it through 1/x and ln(x).
    EstadoBusca b = Busca(METODO_GERAL, 3, {0, TRANSF_X, 0}, {2, 3});
    Roteiro r(3);
    ASSERT_TRUE(PercorreBusca(b, r));
    EXPECT_EQ(r.avaliadas.size(), 9u);
    for (const auto& c : r.avaliadas)
        EXPECT_EQ(c[1], TRANSF_X);
    EXPECT_EQ(r.contador, 27);
}

TEST(Busca, FixedLnIsUsedFromTheFirstCombination) {
    EstadoBusca b = Busca(METODO_SIMPLIFICADO, 3, {TRANSF_LN, 0, 0}, {2});
    Roteiro r(3);
    ASSERT_TRUE(PercorreBusca(b, r));
    for (const auto& c : r.avaliadas)
        EXPECT_EQ(c[0], TRANSF_LN);
    EXPECT_EQ(r.avaliadas.front(), (Combinacao{3, 1, 1}));
}

TEST(Busca, EstimativaStartsFromMinusInfinityLikeBestSoFirstNegativeScoreWins) {
    EstadoBusca b = Busca(METODO_GERAL, 2, {}, {}, -1.7e308);
    Roteiro r(2);
    r.pontuacao = [](const Combinacao&) { return -0.3; };
    ASSERT_TRUE(PercorreBusca(b, r));
    EXPECT_EQ(r.melhores, std::vector<double>{-0.3});
}

TEST(Busca, NonFiniteScoreNeverBecomesTheBest) {
    EstadoBusca b = Busca(METODO_GERAL, 2, {}, {2, 3});
    Roteiro r(2);
    std::map<Combinacao, double> s = {
        {{1, 1}, std::nan("")}, {{1, 2}, std::numeric_limits<double>::infinity()}, {{1, 3}, 0.4}};
    r.pontuacao = [&](const Combinacao& c) { return s.count(c) ? s[c] : 0.1; };
    ASSERT_TRUE(PercorreBusca(b, r));
    EXPECT_EQ(r.melhores, std::vector<double>{0.4});
    EXPECT_EQ((Combinacao(b.best, b.best + 2)), (Combinacao{1, 3}));
}

TEST(Busca, SingularSystemStopsTheSearchAtOnce) {
    EstadoBusca b = Busca(METODO_GERAL, 3, {}, {2, 3});
    struct Singular : Roteiro {
        using Roteiro::Roteiro;
        Avaliacao Avalia(const int* cur) override {
            Roteiro::Avalia(cur);
            return {avaliadas.size() == 2, 0.5};
        }
    } r(3);
    EXPECT_FALSE(PercorreBusca(b, r));
    EXPECT_EQ(r.avaliadas.size(), 2u);
}

// --- Counting in one step the runs the general method does not evaluate ----------------

// Everything a search reports, in order: "A" and the codes for an evaluation, "C" and the
// counter for every counted combination (a run reported at once is spelled out), and how
// many callbacks reported the counting.
class Trilha : public ObservadorBusca {
public:
    std::vector<std::string> eventos;
    long chamadas = 0;
    int k;
    explicit Trilha(int k) : k(k) {}
    Avaliacao Avalia(const int* cur) override {
        std::string e = "A";
        for (int p = 0; p < k; ++p)
            e += std::to_string(cur[p]);
        eventos.push_back(e);
        // Distinct scores, so that the best moves now and then.
        double s = 0.0;
        for (int p = 0; p < k; ++p)
            s = s * 0.37 + cur[p] * 0.011;
        return {false, std::fmod(s, 1.0)};
    }
    void Contada(ContadorBusca c, ContadorBusca) override {
        ++chamadas;
        eventos.push_back("C" + Texto(c));
    }
    void Saltadas(ContadorBusca de, ContadorBusca ate, ContadorBusca) override {
        ++chamadas;
        for (ContadorBusca c = de; c <= ate; ++c)
            eventos.push_back("C" + Texto(c));
    }
};

// The search loop stepping through every counted combination, one by one.
bool PercorreUmAUm(EstadoBusca& b, ObservadorBusca& obs) {
    bool primeira = true, avaliar = false;
    while (ProximoPasso(b, primeira, avaliar)) {
        if (avaliar) {
            const Avaliacao a = obs.Avalia(b.cur);
            if (a.bSingular) return false;
            RegistraAvaliacao(b, obs, b.cur, a.dPontuacao);
        }
        const bool fim = TerminaPasso(b);
        obs.Contada(b.nContador, b.nTotal);
        if (fim) return true;
    }
    return true;
}

TEST(Busca, GeralCountsTheRunsItDoesNotEvaluateInOneStepAsOneByOne) {
    // Random shapes: fixed positions anywhere (the dependent and position 0 too), at x or
    // at codes above it, allowed codes of every kind; each ends as the steps one by one
    // end (the counter at the total, or the enumeration exhausted before it).
    std::mt19937 g(2103);
    for (int caso = 0; caso < 400; ++caso) {
        const int k = 2 + int(g() % 4);
        std::vector<int> fixos(std::size_t(k), 0);
        for (int p = 0; p < k; ++p)
            if (g() % 3 == 0) fixos[std::size_t(p)] = g() % 2 ? TRANSF_X : 1 + int(g() % 7);
        uint8_t permitidos[NUM_TRANSFORMACOES] = {};
        for (int c = 2; c < NUM_TRANSFORMACOES; ++c)
            permitidos[c] = g() % 2;
        fixos.resize(MAX_VARIAVEIS, 0);
        EstadoBusca um, salto;
        IniciaBusca(um, METODO_GERAL, k, fixos.data(), permitidos, 0.0);
        IniciaBusca(salto, METODO_GERAL, k, fixos.data(), permitidos, 0.0);
        Trilha a(k), b(k);
        ASSERT_TRUE(PercorreUmAUm(um, a));
        ASSERT_TRUE(PercorreBusca(salto, b));
        SCOPED_TRACE("case " + std::to_string(caso));
        EXPECT_EQ(b.eventos, a.eventos);
        EXPECT_EQ(salto.nContador, um.nContador);
        EXPECT_EQ(Combinacao(salto.cur, salto.cur + k), Combinacao(um.cur, um.cur + k));
        EXPECT_EQ(Combinacao(salto.best, salto.best + k), Combinacao(um.best, um.best + k));
        EXPECT_EQ(salto.dMelhor, um.dMelhor);
        EXPECT_EQ(AvaliacoesPrevistas(salto),
                  double(std::count_if(a.eventos.begin(), a.eventos.end(),
                                       [](const std::string& e) { return e[0] == 'A'; })));
    }
}

TEST(Busca, TwelveVariablesWithSixFixedAtXTakeAStepPerEvaluationNotPerPosition) {
    // All seven codes: 7^12 (about 1.4e10) positions, 7^6 = 117,649 evaluated.
    std::vector<int> fixos = {TRANSF_X, 0, TRANSF_X, 0, 0, TRANSF_X, 0, TRANSF_X, 0, TRANSF_X,
                              TRANSF_X, 0};
    EstadoBusca b = Busca(METODO_GERAL, 12, fixos, {2, 3, 4, 5, 6, 7});
    struct Contador : Roteiro {
        using Roteiro::Roteiro;
        long chamadas = 0, avaliacoes = 0;
        Avaliacao Avalia(const int*) override { return {false, 0.01 * double(++avaliacoes % 97)}; }
        void Contada(ContadorBusca c, ContadorBusca t) override {
            ++chamadas, contador = c, total = t;
        }
        void Saltadas(ContadorBusca, ContadorBusca c, ContadorBusca t) override {
            ++chamadas, contador = c, total = t;
        }
    } r(12);
    ASSERT_TRUE(PercorreBusca(b, r));
    EXPECT_EQ(r.avaliacoes, 117649);
    EXPECT_EQ(AvaliacoesPrevistas(b), 117649.0);
    EXPECT_EQ(r.total, 13841287201); // 7^12
    EXPECT_EQ(r.contador, r.total); // the last position is a run not evaluated
    EXPECT_LE(r.chamadas, 2 * r.avaliacoes + 1);
}

TEST(Busca, FortyVariablesCountEveryRunExactlyUpTo7To40) {
    // Positions 1..38 fixed at x, all seven codes: the 49 combinations (a, x, ..., x, c)
    // are evaluated, the one of codes a and c at position a·7^39 + c (from 1), each group
    // of seven followed by a run up to the next group's start; the last run ends at 7^40,
    // the total. Counters that large are odd numbers far beyond 2^53.
    std::vector<int> fixos(40, TRANSF_X);
    fixos[0] = fixos[39] = 0;
    EstadoBusca b = Busca(METODO_GERAL, 40, fixos, {2, 3, 4, 5, 6, 7});
    struct Passos : Roteiro {
        using Roteiro::Roteiro;
        std::vector<std::pair<ContadorBusca, ContadorBusca>> contadas;
        void Contada(ContadorBusca c, ContadorBusca t) override { contadas.push_back({c, c}); }
        void Saltadas(ContadorBusca de, ContadorBusca ate, ContadorBusca) override {
            contadas.push_back({de, ate});
        }
    } r(40);
    r.pontuacao = [](const Combinacao& c) { return 0.01 * c[0] + 0.001 * c[39]; };
    ASSERT_TRUE(PercorreBusca(b, r));
    const ContadorBusca grupo = Contador("909543680129861140820205019889143"); // 7^39
    EXPECT_EQ(b.nTotal, Contador("6366805760909027985741435139224001"));    // 7^40
    std::vector<std::pair<ContadorBusca, ContadorBusca>> esperadas;
    std::vector<Combinacao> avaliadas;
    for (int a = 0; a < 7; ++a) {
        for (int c = 0; c < 7; ++c) {
            esperadas.push_back({a * grupo + c + 1, a * grupo + c + 1});
            Combinacao comb(40, TRANSF_X);
            comb[0] = a + 1, comb[39] = c + 1;
            avaliadas.push_back(comb);
        }
        esperadas.push_back({a * grupo + 8, (a + 1) * grupo});
    }
    EXPECT_EQ(r.avaliadas, avaliadas);
    EXPECT_EQ(r.contadas, esperadas);
    EXPECT_EQ(b.nContador, b.nTotal);
    EXPECT_EQ(b.best[0], 7);
    EXPECT_EQ(b.best[39], 7);
}

// --- ResolveSistema -------------------------------------------------------------------

MatrizTrabalho Matriz(std::initializer_list<std::initializer_list<double>> linhas) {
    MatrizTrabalho m{};
    int i = 0;
    for (auto l : linhas) {
        int j = 0;
        for (double v : l)
            m[i][j++] = v;
        ++i;
    }
    return m;
}

// The system with m's diagonal as the raw sums of squares (centred sums that are raw sums:
// every ratio 1) unless quadrados gives them, and the column "constante" constant.
bool Resolve(MatrizTrabalho& m, int k, double* b, std::vector<double> quadrados = {},
             int constante = -1) {
    bool constantes[MAX_VARIAVEIS] = {};
    if (constante >= 0) constantes[constante] = true;
    for (int p = int(quadrados.size()); p < k; ++p)
        quadrados.push_back(m[p][p]);
    return ResolveSistema(m, k, b, quadrados.data(), constantes);
}

TEST(ResolveSistema, SolvesTheNormalEquationsByHand) {
    // 2b0 + b1 = 5, b0 + 3b1 = 10 -> b0 = 1, b1 = 3; the last row is the dependent's.
    MatrizTrabalho m = Matriz({{2, 1, 5}, {1, 3, 10}, {5, 10, 50}});
    double b[MAX_VARIAVEIS] = {};
    ASSERT_TRUE(Resolve(m, 3, b));
    EXPECT_DOUBLE_EQ(b[0], 1.0);
    EXPECT_DOUBLE_EQ(b[1], 3.0);
}

TEST(ResolveSistema, ExchangesWithTheNextRowOnAZeroPivot) {
    // 0b0 + 2b1 = 4, 3b0 + b1 = 5 -> b1 = 2, b0 = 1.
    MatrizTrabalho m = Matriz({{0, 2, 4}, {3, 1, 5}, {4, 5, 9}});
    double b[MAX_VARIAVEIS] = {};
    ASSERT_TRUE(Resolve(m, 3, b));
    EXPECT_DOUBLE_EQ(b[0], 1.0);
    EXPECT_DOUBLE_EQ(b[1], 2.0);
}

// A pivot counts as zero at or below 1e-13 x its centred sum of squares x the largest ratio
// of raw to centred sum of squares so far: the second independent below is the first plus
// 2^-40 (pivot 9.1e-13 beside a centred sum of 1), which is rounding noise once the raw
// sums are 1e6 times the centred ones and a real column when they are not.
TEST(ResolveSistema, SingularSystems) {
    const double d = std::ldexp(1.0, -40);
    struct Caso {
        const char* nome;
        MatrizTrabalho m;
        int k;
        std::vector<double> quadrados;
        int constante;
    };
    // clang-format off
    const Caso casos[] = {
        {"one independent without variance", Matriz({{0, 0}, {0, 1}}), 2, {}, -1},
        {"the two independents equal", Matriz({{4, 4, 2}, {4, 4, 2}, {2, 2, 9}}), 3, {}, -1},
        {"the last two of three independents equal",
         Matriz({{5, 1, 1, 3}, {1, 4, 4, 2}, {1, 4, 4, 2}, {3, 2, 2, 9}}), 4, {}, -1},
        {"the first two equal: the exchange leaves a zero pivot",
         Matriz({{4, 4, 1, 2}, {4, 4, 1, 2}, {1, 1, 5, 3}, {2, 2, 3, 9}}), 4, {}, -1},
        {"a pivot of noise beside raw sums 1e6 times the centred ones",
         Matriz({{1, 1, 1}, {1, 1 + d, 2}, {1, 2, 9}}), 3, {1e6, 1e6}, -1},
        {"the raw sums of an earlier column set the scale",
         Matriz({{1, 1, 1}, {1, 1 + d, 2}, {1, 2, 9}}), 3, {1e6, 1}, -1},
        {"a constant column", Matriz({{2, 1, 5}, {1, 3, 10}, {5, 10, 50}}), 3, {}, 1},
        {"a negative centred sum of squares", Matriz({{2, 1, 5}, {1, -3, 10}, {5, 10, 50}}), 3,
         {}, -1},
    };
    // clang-format on
    for (auto c : casos) {
        double b[MAX_VARIAVEIS] = {7.0};
        EXPECT_FALSE(Resolve(c.m, c.k, b, c.quadrados, c.constante)) << c.nome;
        EXPECT_EQ(b[0], 7.0) << c.nome;
    }
    // The same second column with raw sums equal to the centred ones: solved.
    MatrizTrabalho m = Matriz({{1, 1, 1}, {1, 1 + 1e-6, 1 + 1e-3}, {1, 1 + 1e-3, 9}});
    double b[MAX_VARIAVEIS] = {};
    EXPECT_TRUE(Resolve(m, 3, b, {1e6, 1e6}));
    EXPECT_TRUE(Resolve(m = Matriz({{1, 1, 1}, {1, 1 + d, 2}, {1, 2, 9}}), 3, b));
}

// --- InsereCandidato ------------------------------------------------------------------

struct ListaCandidatos {
    InterfaceRoteirizada ui;
    ContextoCalculo ctx{"", ui, ""};
    void Insere(double d, int codigo = 1) {
        const int cur[2] = {codigo, 1};
        InsereCandidato(ctx, d, cur, 2);
    }
    std::vector<double> Pontuacoes() const {
        std::vector<double> v;
        for (int i = 0; i < ctx.nCandidatos; ++i)
            v.push_back(ctx.aCandidatos[std::size_t(i)].dPontuacao);
        return v;
    }
};

TEST(InsereCandidato, KeepsScoresInDescendingOrder) {
    ListaCandidatos l;
    for (double d : {0.5, 0.9, 0.7})
        l.Insere(d);
    EXPECT_EQ(l.Pontuacoes(), (std::vector<double>{0.9, 0.7, 0.5}));
}

TEST(InsereCandidato, DropsWhatTheListMustNotHold) {
    struct Caso {
        const char* nome;
        std::vector<double> antes;
        double nova;
        bool entra;
    };
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    const Caso casos[] = {
        {"within 1e-8 of a listed score", {0.5}, 0.5 + 0.9e-8, false},
        {"just beyond 1e-8", {0.5}, 0.5 + 1.1e-8, true},
        {"not a number", {0.5}, nan, false},
        {"infinite", {0.5}, inf, false},
        {"minus infinity", {0.5}, -inf, false},
        {"negative score (Estimativa)", {0.5}, -0.2, true},
    };
    for (const auto& c : casos) {
        ListaCandidatos l;
        for (double d : c.antes)
            l.Insere(d);
        l.Insere(c.nova);
        EXPECT_EQ(l.ctx.nCandidatos, int(c.antes.size()) + c.entra) << c.nome;
    }
}

TEST(InsereCandidato, DuplicateKeepsTheFirstCombinationFound) {
    ListaCandidatos l;
    l.Insere(0.5, 2);
    l.Insere(0.5 + 1e-9, 3);
    ASSERT_EQ(l.ctx.nCandidatos, 1);
    EXPECT_EQ(l.ctx.aCandidatos[0].nCodigos[0], 2);
}

TEST(InsereCandidato, FullListTakesOnlyAScoreAboveItsLast) {
    ListaCandidatos l;
    for (int i = 0; i < 100; ++i)
        l.Insere(0.001 * (i + 1)); // 0.001 .. 0.100
    ASSERT_EQ(l.ctx.nCandidatos, 100);
    l.Insere(0.001); // equal to entry 99
    EXPECT_DOUBLE_EQ(l.ctx.aCandidatos[99].dPontuacao, 0.001);
    l.Insere(0.0005); // below
    EXPECT_DOUBLE_EQ(l.ctx.aCandidatos[99].dPontuacao, 0.001);
    l.Insere(0.0505, 7); // above: replaces the last, list re-sorted
    EXPECT_EQ(l.ctx.nCandidatos, 100);
    EXPECT_DOUBLE_EQ(l.ctx.aCandidatos[99].dPontuacao, 0.002);
    EXPECT_DOUBLE_EQ(l.ctx.aCandidatos[50].dPontuacao, 0.0505);
    EXPECT_EQ(l.ctx.aCandidatos[50].nCodigos[0], 7);
    l.Insere(0.05 + 0.5e-8); // duplicate of a listed score
    EXPECT_DOUBLE_EQ(l.ctx.aCandidatos[99].dPontuacao, 0.002);
}

} // namespace
