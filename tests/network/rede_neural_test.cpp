// The stored network: its estimate from given weights, what makes a stored block unusable,
// the enabled order of the inputs and the scaling of observations. Figures from
// oraculo_rna.py (an independent computation of the same formulas) or by hand.
#include "network/rede_neural.h"

#include "apoio_rede.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace teste_rede;

namespace {

// Two inputs, two hidden neurons: W = [[0.1, -0.2], [0.3, 0.4]], V = [0.05, 0.2, -0.1];
// bounds (0, 50), (1, 6) and (100, 400) for the dependent variable.
std::unique_ptr<CabecalhoModelo> RedePequena(int nFuncao, bool bSaidaLinear) {
    // As the hand trace shows, each hidden neuron sums only its input weights, with no constant
    // term. Output entry 0 is a constant added to the output sum, and entries 1 and 2 weight
    // hidden neurons 1 and 2.
    auto cab = Cabecalho(3, 2, nFuncao, bSaidaLinear);
    cab->bRedeTreinada = 1;
    cab->dPesosOcultos[0][0] = 0.1;
    cab->dPesosOcultos[0][1] = -0.2;
    cab->dPesosOcultos[1][0] = 0.3;
    cab->dPesosOcultos[1][1] = 0.4;
    cab->dPesosSaida[0][0] = 0.05;
    cab->dPesosSaida[0][1] = 0.2;
    cab->dPesosSaida[0][2] = -0.1;
    // Inputs are scaled as (x - lo) / (hi - lo), and the output goes back as lo + (hi - lo) * t.
    // So 12 becomes 0.24, 3.5 becomes 0.5, and the dependent comes back as 100 + 300 t.
    const double lo[] = {0.0, 1.0, 100.0}, hi[] = {50.0, 6.0, 400.0};
    for (int k = 0; k < 3; ++k) {
        cab->dMinimoEscala[k] = lo[k];
        cab->dMaximoEscala[k] = hi[k];
    }
    return cab;
}

// Raw, unscaled inputs in the order of the enabled inputs; the dependent is not included.
const double kEntrada[] = {12.0, 3.5};

} // namespace

TEST(AvaliaRNA, EstimateOfASmallNetworkMatchesTheFormulas) {
    // Linear by hand: x = (0.24, 0.5); s = (-0.076, 0.272); t = 0.0076; 100 + 300 t = 102.28.
    struct Caso {
        int nFuncao;
        bool bSaidaLinear;
        double esperado;
    };
    const Caso casos[] = {
        {ATIV_LINEAR, false, 102.28},
        {ATIV_SIGMOIDE, false, 256.70378966094324},
        {ATIV_TANGENTE, false, 102.48415681799248},
        {ATIV_SIGMOIDE, true, 126.83303332294335}, // logistic hidden layer, plain sum out
    };
    // The failure message prints the activation code followed by the linear-output flag.
    for (const auto& c : casos) {
        auto cab = RedePequena(c.nFuncao, c.bSaidaLinear);
        EXPECT_DOUBLE_EQ(AvaliaRNA(*cab, kEntrada), c.esperado) << c.nFuncao << c.bSaidaLinear;
    }
}

TEST(AvaliaRNA, UntrainedOrDamagedBlockEstimatesZero) {
    struct Caso {
        const char* nome;
        void (*estraga)(CabecalhoModelo&);
    };
    const Caso casos[] = {
        {"not trained", [](CabecalhoModelo& c) { c.bRedeTreinada = 0; }},
        {"161 hidden neurons", [](CabecalhoModelo& c) { c.nNeuroniosOcultos = 161; }},
        {"no hidden neuron", [](CabecalhoModelo& c) { c.nNeuroniosOcultos = 0; }},
        {"negative hidden count", [](CabecalhoModelo& c) { c.nNeuroniosOcultos = -5; }},
        {"21 outputs", [](CabecalhoModelo& c) { c.nSaidas = 21; }},
        {"no output", [](CabecalhoModelo& c) { c.nSaidas = 0; }},
        {"activation 0", [](CabecalhoModelo& c) { c.nFuncaoAtivacao = 0; }},
        {"activation 4", [](CabecalhoModelo& c) { c.nFuncaoAtivacao = 4; }},
        {"zero-width bounds", [](CabecalhoModelo& c) { c.dMaximoEscala[1] = c.dMinimoEscala[1]; }},
        {"NaN bound", [](CabecalhoModelo& c) { c.dMinimoEscala[2] = std::nan(""); }},
        {"NaN weight", [](CabecalhoModelo& c) { c.dPesosSaida[0][2] = std::nan(""); }},
        {"dependent disabled", [](CabecalhoModelo& c) { c.bHabilitada[2] = 0; }},
        {"variable count 41", [](CabecalhoModelo& c) { c.nVariaveis = 41; }},
    };
    for (const auto& c : casos) {
        auto cab = RedePequena(ATIV_SIGMOIDE, false);
        c.estraga(*cab);
        EXPECT_EQ(AvaliaRNA(*cab, kEntrada), 0.0) << c.nome;
        EXPECT_FALSE(RedeUtilizavel(*cab)) << c.nome;
    }
    auto cab = RedePequena(ATIV_SIGMOIDE, false);
    // A span with fewer values than enabled inputs also estimates 0.
    EXPECT_EQ(AvaliaRNA(*cab, std::span<const double>(kEntrada, 1)), 0.0) << "one value short";
}

// The count returned includes the dependent: variables 0, 2 and 3 give 3. The estimate equals the
// tanh case of the full network, so inputs and bounds are taken by enabled position, not by model
// index. Model variable 2 is scaled with position 1's bounds, 1..6.
TEST(AvaliaRNA, DisabledVariableShiftsLaterInputsDown) {
    auto cab = RedePequena(ATIV_TANGENTE, false);
    // Four variables, the second disabled: inputs are model variables 0 and 2.
    cab->nVariaveis = 4;
    cab->bHabilitada[0] = 1;
    cab->bHabilitada[1] = 0;
    cab->bHabilitada[2] = 1;
    cab->bHabilitada[3] = 1;
    int entradas[MAX_VARIAVEIS];
    EXPECT_EQ(VariaveisHabilitadasRede(*cab, entradas), 3);
    EXPECT_EQ(entradas[0], 0);
    EXPECT_EQ(entradas[1], 2);
    EXPECT_DOUBLE_EQ(AvaliaRNA(*cab, kEntrada), 102.48415681799248);
}

// PropagaRNA scales the row itself and returns the output before unscaling, so 100 + 300 y gives
// back the sigmoid estimate. A row index past the list's single row yields 0.
TEST(AvaliaRNA, PropagaRNAIsTheEstimateOnTheScaledAxis) {
    auto cab = RedePequena(ATIV_SIGMOIDE, false);
    ListaTrabalho linhas = Linhas({{12.0, 3.5, 0.0}});
    const double y = PropagaRNA(*cab, linhas, 0);
    EXPECT_DOUBLE_EQ(100.0 + 300.0 * y, 256.70378966094324);
    EXPECT_EQ(PropagaRNA(*cab, linhas, 1), 0.0);
}

// The observed range of 30 is widened by a third of itself on each side, giving 0 and 50. The
// minimum then maps to 10 / 50 = 0.2 and the maximum to 0.8, and DesescalaValor inverts the
// mapping.
TEST(EscalaRNA, BoundsPutTheObservedRangeOnPointTwoToPointEight) {
    const LimitesEscala l = CalculaLimitesEscala(10.0, 40.0);
    EXPECT_DOUBLE_EQ(l.lo, 0.0);
    EXPECT_DOUBLE_EQ(l.hi, 50.0);
    EXPECT_DOUBLE_EQ(EscalaValor(10.0, l), 0.2);
    EXPECT_DOUBLE_EQ(EscalaValor(40.0, l), 0.8);
    EXPECT_DOUBLE_EQ(EscalaValor(25.0, l), 0.5);
    EXPECT_DOUBLE_EQ(DesescalaValor(0.5, l), 25.0);
}

// For these cases a constant c gets bounds c - c and c + c, and zero gets -1 and 1. Either way the
// constant lands at 0.5 and unscales back to itself.
TEST(EscalaRNA, ZeroRangeIsCentredOnTheConstantValue) {
    struct Caso {
        double c, lo, hi;
    };
    for (const Caso& c : {Caso{5.0, 0.0, 10.0}, Caso{0.0, -1.0, 1.0}, Caso{250.0, 0.0, 500.0}}) {
        const LimitesEscala l = CalculaLimitesEscala(c.c, c.c);
        EXPECT_DOUBLE_EQ(l.lo, c.lo);
        EXPECT_DOUBLE_EQ(l.hi, c.hi);
        EXPECT_DOUBLE_EQ(EscalaValor(c.c, l), 0.5);
        EXPECT_DOUBLE_EQ(DesescalaValor(0.5, l), c.c);
    }
}

namespace {
// Each record is zeroed before its values are copied, so flags such as bDesabilitado start at 0
// and unlisted variables read 0.
ListaDados Dados(const std::vector<std::vector<double>>& valores) {
    ListaDados dados;
    for (const auto& v : valores) {
        auto d = std::make_unique<RegistroDado>();
        std::memset(d.get(), 0, sizeof(RegistroDado));
        for (std::size_t k = 0; k < v.size(); ++k)
            d->dValores[k] = v[k];
        dados.push_back(std::move(d));
    }
    return dados;
}
} // namespace

TEST(NormalizaObservacoes, ScalesIncludedRecordsAndLeavesExcludedOnes) {
    auto cab = Cabecalho(3, 2, ATIV_SIGMOIDE);
    cab->bHabilitada[1] = 0;
    // Variable 0: 10..40 among the included records (the excluded 1000 does not count).
    // Variable 2: -40..-10, so the maximum stays 0: lo = -40 - 40/3, hi = 40/3.
    ListaDados dados = Dados({{10, 7, -40}, {1000, 7, -999}, {25, 7, -25}, {40, 7, -10}});
    // The disabled record is left out of the bounds and keeps its raw values.
    dados[1]->bDesabilitado = 1;
    ASSERT_TRUE(NormalizaObservacoes(cab.get(), &dados));
    EXPECT_DOUBLE_EQ(dados[0]->dValores[0], 0.2);
    EXPECT_DOUBLE_EQ(dados[2]->dValores[0], 0.5);
    EXPECT_DOUBLE_EQ(dados[3]->dValores[0], 0.8);
    EXPECT_DOUBLE_EQ(dados[0]->dValores[2], 0.2);
    EXPECT_DOUBLE_EQ(dados[2]->dValores[2], 0.425); // (15 + 40/3) / (200/3)
    EXPECT_DOUBLE_EQ(dados[3]->dValores[2], 0.65);  // (30 + 40/3) / (200/3)
    EXPECT_EQ(dados[1]->dValores[0], 1000.0);
    EXPECT_EQ(dados[1]->dValores[2], -999.0);
    EXPECT_EQ(dados[0]->dValores[1], 7.0) << "a disabled variable is not scaled";
    // A null header or a null record list returns false.
    EXPECT_FALSE(NormalizaObservacoes(nullptr, &dados));
    EXPECT_FALSE(NormalizaObservacoes(cab.get(), nullptr));
}

TEST(NormalizaObservacoes, ConstantVariableGoesToTheMiddleOfTheBand) {
    auto cab = Cabecalho(2, 2, ATIV_SIGMOIDE);
    ListaDados dados = Dados({{3, 1}, {3, 2}});
    // The constant 3 gets bounds 0..6 and scales to 0.5. The varying second variable must still
    // come out finite.
    ASSERT_TRUE(NormalizaObservacoes(cab.get(), &dados));
    EXPECT_DOUBLE_EQ(dados[0]->dValores[0], 0.5);
    EXPECT_DOUBLE_EQ(dados[1]->dValores[0], 0.5);
    EXPECT_TRUE(std::isfinite(dados[0]->dValores[1]));
}
