// The fast engine against the reference engine: on random models covering both methods,
// both score kinds, both coefficient methods, excluded observations, fixed and forced
// codes, Durbin-Watson on and off, singular combinations, scores that are not numbers and
// tied scores, the model file the fast engine writes is the reference engine's byte for
// byte, with the automatic choice and with 1, 2 and 8 workers, and the progress window
// shows the same things.
#include "libs/calcular/calcula_modelo.h"
#include "libs/calcular/textos_calculo.h"
#include "model/numeros.h"
#include "tests/libs/calcular/modelo_teste.h"

#include <gtest/gtest.h>

#include <random>

namespace {

struct Caso {
    const char* nome;
    int k, n;
    int metodo;
    std::vector<int> permitidos;
    int selecao = SELECAO_REGRESSAO;
    int coef = COEF_MINIMOS_QUADRADOS;
    int dw = -1;                                 // ordering variable (compact), -1 = off
    int excluidos = 0;                           // observations excluded, spread over the file
    std::vector<std::pair<int, int>> fixos = {}; // (variable, code)
    int naoPositiva = -1;                        // a variable with a value <= 0 (forced x)
    int copia = -1;                              // a copy of the previous variable: at
                                                 // the same code, exactly collinear
    int dicotomica = -1;                         // a two-valued variable (tied scores)
    bool enorme = false;                         // a dependent whose squares overflow
    int constante = -1;                          // every value 1.0: singular under every code
    bool indeterminado = false;                  // the reference ends "Cálculo indeterminado !"
};

// clang-format off
const Caso CASOS[] = {
    {.nome = "geral_pequeno", .k = 3, .n = 6, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN}},
    {.nome = "geral_minimo", .k = 3, .n = 4, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN, TRANSF_RAIZ}},
    {.nome = "geral_excluidos_dw", .k = 5, .n = 200, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN}, .coef = COEF_MAXIMA_VEROSSIMILHANCA, .dw = 4,
     .excluidos = 17},
    {.nome = "geral_estimativa", .k = 5, .n = 300, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN, TRANSF_QUADRADO}, .selecao = SELECAO_ESTIMATIVA,
     .dw = 1, .excluidos = 5},
    {.nome = "geral_fixos_forcado", .k = 6, .n = 120, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN, TRANSF_RAIZ}, .dw = 2, .excluidos = 3,
     .fixos = {{1, TRANSF_LN}, {4, TRANSF_INVERSO}}, .naoPositiva = 3},
    {.nome = "geral_todos_codigos", .k = 4, .n = 80, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN, TRANSF_QUADRADO, TRANSF_RAIZ,
                    TRANSF_INVERSO_QUADRADO, TRANSF_INVERSO_RAIZ},
     .selecao = SELECAO_ESTIMATIVA, .coef = COEF_MAXIMA_VEROSSIMILHANCA, .dw = 3},
    {.nome = "geral_grande", .k = 8, .n = 5000, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN}, .dw = 7, .excluidos = 250},
    {.nome = "geral_empates", .k = 5, .n = 60, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN}, .dicotomica = 1},
    {.nome = "geral_copia", .k = 5, .n = 30, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN}, .fixos = {{1, TRANSF_LN}}, .copia = 2,
     .indeterminado = true},
    {.nome = "geral_singular", .k = 5, .n = 30, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN}, .constante = 3, .indeterminado = true},
    {.nome = "geral_nao_numero", .k = 4, .n = 40, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_QUADRADO, TRANSF_LN}, .enorme = true},
    {.nome = "geral_nao_numero_estimativa", .k = 4, .n = 40, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_QUADRADO, TRANSF_LN}, .selecao = SELECAO_ESTIMATIVA, .dw = 0,
     .enorme = true, .indeterminado = true},
    {.nome = "geral_doze_com_fixos", .k = 12, .n = 400, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_LN}, .selecao = SELECAO_ESTIMATIVA, .dw = 11, .excluidos = 9,
     .fixos = {{0, TRANSF_X}, {2, TRANSF_LN}, {4, TRANSF_X}, {6, TRANSF_LN}, {8, TRANSF_X}}},
    // All seven codes with fixed variables: runs of combinations counted and not evaluated,
    // ending with the enumeration exhausted (fixed codes above x), with the counter at the
    // total inside a run (fixed at x), and with the dependent fixed.
    {.nome = "geral_sete_codigos_quatro_fixos", .k = 9, .n = 500, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN, TRANSF_QUADRADO, TRANSF_RAIZ,
                    TRANSF_INVERSO_QUADRADO, TRANSF_INVERSO_RAIZ},
     .dw = 8, .excluidos = 7, .fixos = {{1, TRANSF_LN}, {4, TRANSF_X}, {6, TRANSF_INVERSO}},
     .naoPositiva = 2},
    {.nome = "geral_sete_codigos_fixos_em_x", .k = 8, .n = 300, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN, TRANSF_QUADRADO, TRANSF_RAIZ,
                    TRANSF_INVERSO_QUADRADO, TRANSF_INVERSO_RAIZ},
     .dw = 2, .fixos = {{0, TRANSF_X}, {6, TRANSF_X}}, .naoPositiva = 3},
    {.nome = "geral_sete_codigos_dependente_fixo", .k = 7, .n = 200, .metodo = METODO_GERAL,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN, TRANSF_QUADRADO, TRANSF_RAIZ,
                    TRANSF_INVERSO_QUADRADO, TRANSF_INVERSO_RAIZ},
     .fixos = {{1, TRANSF_X}, {3, TRANSF_INVERSO_RAIZ}, {6, TRANSF_LN}}},
    {.nome = "simplificado", .k = 7, .n = 500, .metodo = METODO_SIMPLIFICADO,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN, TRANSF_RAIZ}, .coef = COEF_MAXIMA_VEROSSIMILHANCA,
     .dw = 6, .excluidos = 11, .fixos = {{2, TRANSF_INVERSO}}, .naoPositiva = 4},
    {.nome = "simplificado_doze_estimativa", .k = 12, .n = 2000, .metodo = METODO_SIMPLIFICADO,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN, TRANSF_QUADRADO, TRANSF_RAIZ},
     .selecao = SELECAO_ESTIMATIVA, .dw = 3, .excluidos = 40, .fixos = {{11, TRANSF_LN}}},
    {.nome = "simplificado_singular", .k = 5, .n = 25, .metodo = METODO_SIMPLIFICADO,
     .permitidos = {TRANSF_INVERSO, TRANSF_LN}, .fixos = {{2, TRANSF_LN}}, .constante = 3,
     .indeterminado = true},
};
// clang-format on

std::vector<std::vector<double>> Colunas(const Caso& c, unsigned semente) {
    std::mt19937 g(semente);
    std::uniform_real_distribution<double> u(1.0, 50.0);
    std::normal_distribution<double> ruido(0.0, 0.2);
    std::vector<std::vector<double>> col(std::size_t(c.k), std::vector<double>(std::size_t(c.n)));
    for (int r = 0; r < c.n; ++r) {
        double y = 3.0;
        for (int v = 0; v < c.k - 1; ++v) {
            double x = u(g);
            if (v == c.copia) x = col[std::size_t(v - 1)][std::size_t(r)];
            if (v == c.constante) x = 1.0;
            if (v == c.dicotomica) x = r % 2 ? 1.0 : 3.0;
            if (v == c.naoPositiva && r == c.n / 2) x = 0.0;
            col[std::size_t(v)][std::size_t(r)] = x;
            y += v % 3 == 0 ? 4.0 / x : v % 3 == 1 ? 0.2 * std::log(x) : 0.01 * x;
        }
        col[std::size_t(c.k - 1)][std::size_t(r)] =
            c.enorme ? 1e160 * (1.0 + r % 5) : std::exp(y + ruido(g));
    }
    return col;
}

// What one calculation showed and wrote.
struct Resultado {
    bool ok;
    std::string bytes;
    std::vector<std::string> mensagens, textos;
    std::vector<int> posicoes;
};

class MotorRapido : public ::testing::TestWithParam<Caso> {
protected:
    PastaTemporaria pasta;
    void SetUp() override { GravaTabelaF(pasta.Caminho(), {1.5, 2.5, 3.3, 4.5, 5.4}); }

    Resultado Calcula(const Caso& c, const std::string& base, const OpcoesMotor& motor,
                      const std::string& nome) {
        const auto arquivo = pasta / (nome + ".qlt");
        {
            std::ofstream f(arquivo, std::ios::binary);
            f.write(base.data(), std::streamsize(base.size()));
        }
        // Every position the bar was given, in order.
        struct Gravador : InterfaceRoteirizada {
            std::vector<int> todas;
            void ProgressoPosicao(int p) override { todas.push_back(p); }
        };
        Gravador g;
        g.opcoes = [&](CabecalhoModelo& t) {
            DefineBusca(t, c.metodo, {}, c.selecao);
            for (int codigo : c.permitidos)
                t.opcoes.bTransformacaoPermitida[codigo] = 1;
            t.opcoes.nCalculoCoeficientes = static_cast<int8_t>(c.coef);
            t.opcoes.bDurbinWatson = c.dw >= 0;
            t.opcoes.nVariavelDW = std::max(c.dw, 0);
            for (auto [v, codigo] : c.fixos)
                t.nTransformacao[v][0] = codigo;
            return true;
        };
        Resultado r;
        r.ok = CalculaModelo(arquivo, g, pasta.Caminho(), motor);
        r.bytes = LeBytes(arquivo);
        r.mensagens = g.mensagens;
        r.textos = g.textos;
        r.posicoes = g.todas;
        return r;
    }
};

} // namespace

TEST_P(MotorRapido, WritesTheReferenceFileByteForByteWithAnyNumberOfWorkers) {
    const Caso& c = GetParam();
    ModeloColunas m(Colunas(c, 14653u + unsigned(c.k * 7919 + c.n)));
    for (int i = 0; i < c.excluidos; ++i)
        m.Exclui((i * 7919) % c.n);
    const auto base = pasta / "base.qlt";
    ASSERT_TRUE(m.Grava(base));
    const std::string bytes = LeBytes(base);

    OpcoesMotor referencia;
    referencia.bRapido = false;
    const Resultado oraculo = Calcula(c, bytes, referencia, "referencia");
    if (c.indeterminado) {
        EXPECT_FALSE(oraculo.ok);
        EXPECT_EQ(oraculo.mensagens, std::vector<std::string>{MSG_CALCULO_INDETERMINADO});
    } else {
        EXPECT_TRUE(oraculo.ok) << (oraculo.mensagens.empty() ? "" : oraculo.mensagens[0]);
    }
    // Automatic, 1, 2 and 8 workers, then 8 workers with no memory to spare (the reference
    // engine).
    for (int t : {0, 1, 2, 8, -8}) {
        OpcoesMotor rapido;
        rapido.nTrabalhadores = std::abs(t);
        if (t < 0) rapido.nLimiteMemoria = 1;
        const Resultado r = Calcula(c, bytes, rapido, "rapido" + std::to_string(t));
        SCOPED_TRACE(std::to_string(t) + " workers");
        EXPECT_EQ(r.ok, oraculo.ok);
        ASSERT_EQ(r.bytes.size(), oraculo.bytes.size());
        EXPECT_EQ(std::memcmp(r.bytes.data(), oraculo.bytes.data(), r.bytes.size()), 0);
        EXPECT_EQ(r.mensagens, oraculo.mensagens);
        EXPECT_EQ(r.textos, oraculo.textos);
        EXPECT_EQ(r.posicoes, oraculo.posicoes);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, MotorRapido, ::testing::ValuesIn(CASOS),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST(MotorRapidoMemoria, TheLargestModelFitsTheDefaultLimit) {
    // 60,000 observations, 40 variables with all seven codes: about 135 MB.
    EXPECT_LE(AvaliadorRapido::MemoriaNecessaria(60000, 40 * 7), OpcoesMotor{}.nLimiteMemoria);
    EXPECT_GT(AvaliadorRapido::MemoriaNecessaria(60000, 40 * 7), std::size_t(128) << 20);
}

// --- The general method's runs of combinations not evaluated ------------------------

namespace {

struct Busca {
    PastaTemporaria pasta;
    Busca() { GravaTabelaF(pasta.Caminho(), {1.5, 2.5, 3.3, 4.5, 5.4}); }

    // A general search of the model m with the given codes allowed and fixed, on an engine.
    Resultado Calcula(const ModeloColunas& m, std::vector<int> permitidos,
                      std::vector<std::pair<int, int>> fixos, const OpcoesMotor& motor,
                      const std::string& nome) {
        const auto arquivo = pasta / (nome + ".qlt");
        EXPECT_TRUE(m.Grava(arquivo));
        // The search's progress window is the first one opened (the statistics' follows).
        struct Janelas : InterfaceRoteirizada {
            int janelas = 0;
            std::vector<int> posicoes;
            std::vector<std::string> textos;
            void AbreProgresso(std::string_view, int) override { ++janelas; }
            void ProgressoPosicao(int p) override {
                if (janelas == 1) posicoes.push_back(p);
            }
            void ProgressoTexto(std::string_view t) override {
                if (janelas == 1) textos.emplace_back(t);
            }
        } ui;
        ui.opcoes = [&](CabecalhoModelo& t) {
            DefineBusca(t, METODO_GERAL, {});
            for (int codigo : permitidos)
                t.opcoes.bTransformacaoPermitida[codigo] = 1;
            for (auto [v, codigo] : fixos)
                t.nTransformacao[v][0] = codigo;
            return true;
        };
        Resultado r;
        r.ok = CalculaModelo(arquivo, ui, pasta.Caminho(), motor);
        r.bytes = LeBytes(arquivo);
        r.mensagens = ui.mensagens;
        r.textos = ui.textos;
        r.posicoes = ui.posicoes;
        return r;
    }
};

// The reference engine, then the fast one with the automatic choice, 1 and 8 workers.
std::vector<std::pair<std::string, OpcoesMotor>> Motores() {
    std::vector<std::pair<std::string, OpcoesMotor>> motores;
    OpcoesMotor m;
    m.bRapido = false;
    motores.push_back({"referencia", m});
    for (int t : {0, 1, 8}) {
        m.bRapido = true;
        m.nTrabalhadores = t;
        motores.push_back({"rapido" + std::to_string(t), m});
    }
    return motores;
}

// Every code beyond x.
const std::vector<int> SETE_CODIGOS = {TRANSF_INVERSO, TRANSF_LN,
                                       TRANSF_QUADRADO, TRANSF_RAIZ,
                                       TRANSF_INVERSO_QUADRADO, TRANSF_INVERSO_RAIZ};

} // namespace

// The bar's positions on small searches with runs not evaluated are those of counting every
// combination one by one: 40 x c / total rounded down, for c from 1 to the last counter,
// each once.
TEST(BuscaGeral, TheBarTakesThePositionsOfCountingOneByOne) {
    struct Caso {
        const char* nome;
        int k;
        std::vector<int> permitidos;
        std::vector<std::pair<int, int>> fixos;
        int zero;    // a variable holding a zero (fixed at x), -1 none
        int ultimo;  // the last counter: the combinations of the odometer
        int total;   // t^k
    };
    // clang-format off
    const Caso casos[] = {
        // (a, x, c) evaluated, (a, 1/x, c) counted in runs of two.
        {"eight positions, fewer than the bar's", 3, {TRANSF_INVERSO}, {}, 1, 8, 8},
        {"all seven codes, one fixed at x", 5, SETE_CODIGOS, {}, 2, 16807, 16807},
        {"fixed at 1/x: the odometer ends before the total", 4, {TRANSF_INVERSO, TRANSF_LN},
         {{1, TRANSF_INVERSO}}, -1, 54, 81},
        {"fixed at x and at ln(x) beside it", 5, {TRANSF_INVERSO, TRANSF_LN, TRANSF_RAIZ},
         {{2, TRANSF_LN}}, 1, 4 * 4 * 2 * 4 * 4, 1024},
    };
    // clang-format on
    std::mt19937 g(57);
    std::uniform_real_distribution<double> u(1.0, 9.0);
    for (const auto& c : casos) {
        std::vector<std::vector<double>> colunas(std::size_t(c.k), std::vector<double>(30));
        for (auto& coluna : colunas)
            for (double& x : coluna)
                x = u(g);
        if (c.zero >= 0) colunas[std::size_t(c.zero)][7] = 0.0;
        std::vector<int> esperadas;
        for (long contador = 1; contador <= c.ultimo; ++contador) {
            const int p = int(40 * contador / c.total);
            if (esperadas.empty() || esperadas.back() != p) esperadas.push_back(p);
        }
        Busca busca;
        for (const auto& [nome, motor] : Motores()) {
            const Resultado r =
                busca.Calcula(ModeloColunas(colunas), c.permitidos, c.fixos, motor, nome);
            EXPECT_TRUE(r.ok) << c.nome << ", " << nome;
            EXPECT_EQ(r.posicoes, esperadas) << c.nome << ", " << nome;
        }
    }
}

// The issue of a model whose independents are mostly two-valued or hold zeros (fixed at x):
// the area and the price free, all seven codes, 49 fits among 7^k positions. numpy's best
// correlation of the 49 least-squares fits (centred columns, numpy.linalg.lstsq, R the
// square root of the explained over the total sum of squares of the transformed price) on
// tests/fixtures/busca_dicotomicas.csv: the area, the first k-2 dummies and counts, and the
// price. Every engine writes the same file and ends with the bar at 40.
TEST(BuscaGeral, DummiesFixedAtXEndWithNumpysBestOnEveryEngine) {
    struct Caso {
        int k;
        double melhor;
        int codigoArea, codigoPreco;
    };
    const Caso casos[] = {
        {18, 0.899112890642244, TRANSF_INVERSO, TRANSF_INVERSO},
        {19, 0.901958240561281, TRANSF_INVERSO, TRANSF_INVERSO},
        {24, 0.922519712904527, TRANSF_INVERSO_RAIZ, TRANSF_INVERSO_RAIZ},
        {40, 0.984171031465417, TRANSF_INVERSO_RAIZ, TRANSF_INVERSO_RAIZ},
    };
    const auto todas = LeColunasCsv(QLT_FIXTURES_DIR "/busca_dicotomicas.csv");
    ASSERT_EQ(todas.size(), 40u);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.k) + " variables");
        std::vector<std::vector<double>> colunas(todas.begin(), todas.begin() + (c.k - 1));
        colunas.push_back(todas.back());
        const ModeloColunas m(colunas);
        Busca busca;
        std::string referencia;
        for (const auto& [nome, motor] : Motores()) {
            const Resultado r = busca.Calcula(m, SETE_CODIGOS, {}, motor, nome);
            ASSERT_TRUE(r.ok) << nome;
            ASSERT_FALSE(r.posicoes.empty());
            EXPECT_EQ(r.posicoes.back(), 40) << nome;
            ASSERT_FALSE(r.textos.empty());
            EXPECT_EQ(r.textos.back(), FormataNumero(c.melhor, 9)) << nome;
            if (referencia.empty()) {
                referencia = r.bytes;
            } else {
                EXPECT_TRUE(r.bytes == referencia) << nome << " writes another file";
            }
        }
        auto cab = std::make_unique<CabecalhoModelo>();
        ASSERT_TRUE(LeCabecalhoModelo(busca.pasta / "referencia.qlt", cab.get()));
        EXPECT_EQ(cab->nCalculado, METODO_GERAL);
        EXPECT_EQ(cab->nEquacoes, 49);
        EXPECT_NEAR(cab->dCorrelacao[0], c.melhor, 1e-12);
        EXPECT_EQ(cab->nTransformacao[0][0], c.codigoArea);
        EXPECT_EQ(cab->nTransformacao[c.k - 1][0], c.codigoPreco);
        for (int v = 1; v < c.k - 1; ++v)
            EXPECT_EQ(cab->nTransformacao[v][0], TRANSF_X) << v;
    }
}
