// "Cancelar" in the progress window, as the calculation sees it: a search of some 10^10
// combinations or the candidates' statistics stopped part-way end like a cancelled options
// dialog, with every engine and worker count: false, no message, the progress window
// closed, the wait cursor gone, and the model file byte for byte as it was.
#include "libs/calcular/calcula_modelo.h"
#include "libs/calcular/textos_calculo.h"
#include "tests/libs/calcular/modelo_teste.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

namespace {

std::vector<std::vector<double>> Colunas(int k, int n) {
    std::mt19937 g(36u);
    std::uniform_real_distribution<double> u(1.0, 50.0);
    std::vector<std::vector<double>> col(std::size_t(k), std::vector<double>(std::size_t(n), 0.0));
    for (int r = 0; r < n; ++r) {
        double y = 2.0;
        for (int v = 0; v < k - 1; ++v) {
            col[std::size_t(v)][std::size_t(r)] = u(g);
            y += 3.0 / col[std::size_t(v)][std::size_t(r)];
        }
        col[std::size_t(k - 1)][std::size_t(r)] = std::exp(y + 0.01 * u(g));
    }
    return col;
}

struct Motor {
    const char* nome;
    bool rapido;
    int trabalhadores;
};
const Motor MOTORES[] = {{"referencia", false, 1},
                         {"rapido_um", true, 1},
                         {"rapido_automatico", true, 0},
                         {"rapido_quatro", true, 4}};

class Cancelamento : public ::testing::TestWithParam<Motor> {
protected:
    PastaTemporaria pasta;
    std::filesystem::path arquivo = pasta / "modelo.qlt";
    InterfaceRoteirizada ui;

    void SetUp() override { GravaTabelaF(pasta.Caminho(), {1.5, 2.5, 3.3, 4.5, 5.4}); }

    bool Calcula(InterfaceRoteirizada& i) {
        OpcoesMotor motor;
        motor.bRapido = GetParam().rapido;
        motor.nTrabalhadores = GetParam().trabalhadores;
        return CalculaModelo(arquivo, i, pasta.Caminho(), motor);
    }
    void EsperaCancelado(const InterfaceRoteirizada& i, const std::string& antes) {
        EXPECT_TRUE(i.mensagens.empty()) << i.mensagens.front();
        EXPECT_EQ(i.nAbertas, 0);
        EXPECT_EQ(i.nCursor, 0);
        EXPECT_TRUE(LeBytes(arquivo) == antes) << "the file changed";
    }
};

} // namespace

TEST_P(Cancelamento, ASearchThatWouldNotEndStopsMidWayAndLeavesTheFile) {
    // 12 variables with every code allowed: 7^12 combinations, never ending here.
    ModeloColunas m(Colunas(12, 300));
    m.Exclui(7);
    ASSERT_TRUE(m.Grava(arquivo));
    const std::string antes = LeBytes(arquivo);
    ui.opcoes = [](CabecalhoModelo& t) {
        DefineBusca(t, METODO_GERAL,
                    {TRANSF_INVERSO, TRANSF_LN, TRANSF_QUADRADO, TRANSF_RAIZ,
                     TRANSF_INVERSO_QUADRADO, TRANSF_INVERSO_RAIZ});
        t.opcoes.bDurbinWatson = 1;
        t.opcoes.nVariavelDW = 11;
        return true;
    };
    // The user clicks at the third look: the search has been running for a while.
    ui.cancela = [&] { return ui.nPerguntas >= 3; };
    EXPECT_FALSE(Calcula(ui));
    EXPECT_EQ(ui.nPerguntas, 3);
    EXPECT_FALSE(ui.textos.empty()); // a best score was shown: the search had begun
    EXPECT_EQ(ui.rotulos, std::vector<std::string>{""}); // no statistics window followed
    EsperaCancelado(ui, antes);
}

TEST_P(Cancelamento, TheCandidatesStatisticsStopPartWayAndLeaveTheFile) {
    ModeloColunas m(Colunas(6, 400), 2);
    m.Exclui(3);
    ASSERT_TRUE(m.Grava(arquivo));
    const std::string antes = LeBytes(arquivo);
    // Each step of the candidates' bar takes the window 5 ms to paint, so the question
    // comes while the 100 candidates are being calculated; the user clicks as soon as it
    // does.
    struct Lenta : InterfaceRoteirizada {
        void ProgressoPosicao(int p) override {
            InterfaceRoteirizada::ProgressoPosicao(p);
            if (rotulos.size() == 2) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    } lenta;
    lenta.opcoes = [](CabecalhoModelo& t) {
        DefineBusca(t, METODO_GERAL, {TRANSF_INVERSO, TRANSF_LN});
        t.opcoes.bReconsiderarDados = 1;
        return true;
    };
    lenta.cancela = [&] { return lenta.rotulos.size() == 2; };
    EXPECT_FALSE(Calcula(lenta));
    ASSERT_EQ(lenta.rotulos.size(), 2u);
    EXPECT_EQ(lenta.rotulos[1], MSG_GERANDO_RESULTADOS);
    EXPECT_EQ(lenta.maximos[1], 100);
    // Stopped part-way: with workers, possibly before the first candidate was reported.
    EXPECT_LT(lenta.posicoes.size(), 50u);
    // Not even the reconsider step's change (the excluded observation back in) reached
    // the file.
    EsperaCancelado(lenta, antes);
}

INSTANTIATE_TEST_SUITE_P(Motores, Cancelamento, ::testing::ValuesIn(MOTORES),
                         [](const auto& info) { return std::string(info.param.nome); });
