// The training options: what the window opens with and which typed values it accepts.
#include "network/opcoes_rna.h"

#include "network/textos_rede.h"

#include "apoio_rede.h"

#include <gtest/gtest.h>

using namespace teste_rede;

// With five enabled variables and a stored count of 0, which is outside the band, opening writes
// 2m-1 = 9 back into the header. The spin range is 2m-2 = 8 up to 160. An untrained network has
// random starting weights switched on, with that choice greyed out, and the neuron count left
// editable.
TEST(OpcoesRNA, FiveVariablesAndNoNeuronsOpenWithNineAndSpinEightTo160) {
    auto cab = Cabecalho(5, 0, ATIV_SIGMOIDE);
    const EstadoInicialOpcoesRNA e = IniciaOpcoesRNA(*cab);
    EXPECT_EQ(e.nHabilitadas, 5);
    EXPECT_EQ(cab->nNeuroniosOcultos, 9);
    EXPECT_EQ(e.faixa.minimo, 8);
    EXPECT_EQ(e.faixa.maximo, 160);
    EXPECT_TRUE(e.bIniciarPesos);
    EXPECT_FALSE(e.bIniciarPesosHabilitado);
    EXPECT_TRUE(e.bNeuroniosHabilitados);
    EXPECT_EQ(cab->bIniciarPesos, 1);
    EXPECT_EQ(e.nFuncao, ATIV_SIGMOIDE);
}

// Each case disables the first nDesabilitadas variables, then checks the count written back and
// the activation shown. A stored count inside 2m-2..160 stays; any other becomes 2m-1. So m = 2
// gives 3, m = 40 gives 79 (trained or not), and 6 variables with one disabled give m = 5 and so
// 9. Activation codes 0 and 4 are shown as 1.
TEST(OpcoesRNA, OpeningRules) {
    struct Caso {
        const char* nome;
        int nVariaveis, nDesabilitadas, nNeuronios, nFuncao, bTreinada;
        int neuroniosEsperados, funcaoEsperada;
    };
    const Caso casos[] = {
        {"stored count in range kept", 5, 0, 8, 3, 0, 8, 3},
        {"160 kept", 5, 0, 160, 2, 0, 160, 2},
        {"161 replaced", 5, 0, 161, 2, 0, 9, 2},
        {"below 2m-2 replaced", 5, 0, 7, 2, 0, 9, 2},
        {"disabled variables do not count", 6, 1, 0, 2, 0, 9, 2},
        {"activation 0 shows linear", 3, 0, 4, 0, 0, 4, 1},
        {"activation 4 shows linear", 3, 0, 4, 4, 0, 4, 1},
        {"two variables", 2, 0, 0, 2, 0, 3, 2},
        {"forty variables", 40, 0, 0, 2, 1, 79, 2},
    };
    for (const auto& c : casos) {
        auto cab = Cabecalho(c.nVariaveis, c.nNeuronios, c.nFuncao);
        for (int i = 0; i < c.nDesabilitadas; ++i)
            cab->bHabilitada[i] = 0;
        cab->bRedeTreinada = c.bTreinada;
        const EstadoInicialOpcoesRNA e = IniciaOpcoesRNA(*cab);
        EXPECT_EQ(cab->nNeuroniosOcultos, c.neuroniosEsperados) << c.nome;
        EXPECT_EQ(e.nFuncao, c.funcaoEsperada) << c.nome;
    }
}

// A trained network opens with random start off but selectable and the neuron count locked at its
// stored 12. The header's bIniciarPesos is cleared to match.
TEST(OpcoesRNA, TrainedNetworkKeepsItsWeightsUnlessAsked) {
    auto cab = Cabecalho(5, 12, ATIV_TANGENTE);
    cab->bRedeTreinada = 1;
    cab->bSaidaLinear = 1;
    const EstadoInicialOpcoesRNA e = IniciaOpcoesRNA(*cab);
    EXPECT_FALSE(e.bIniciarPesos);
    EXPECT_TRUE(e.bIniciarPesosHabilitado);
    EXPECT_FALSE(e.bNeuroniosHabilitados);
    EXPECT_TRUE(e.bSaidaLinear);
    EXPECT_EQ(cab->bIniciarPesos, 0);
    EXPECT_EQ(cab->nNeuroniosOcultos, 12);
}

// Each checker returns 0 when it accepts, or else a message number that TextoRede turns into text.
// The learning rate is accepted from 0.0000001 up to 100, both ends included. Zero, a negative
// value, 0.00000005 and 100.5 all give 275. A tolerance of 0.999 passes and 1.0 gives 340. Any
// epoch count of 1 or more passes.
TEST(OpcoesRNA, ChecksOfTypedValues) {
    EXPECT_EQ(VerificaTaxaAprendizagem(100.0), 0);
    EXPECT_EQ(VerificaTaxaAprendizagem(0.0000001), 0);
    EXPECT_EQ(VerificaTaxaAprendizagem(100.5), 275);
    EXPECT_EQ(VerificaTaxaAprendizagem(0.0), 275);
    EXPECT_EQ(VerificaTaxaAprendizagem(0.00000005), 275);
    EXPECT_EQ(VerificaTaxaAprendizagem(-1.0), 275);
    EXPECT_EQ(VerificaTolerancia(0.999), 0);
    EXPECT_EQ(VerificaTolerancia(1.0), 340);
    EXPECT_EQ(VerificaEpocas(1), 0);
    EXPECT_EQ(VerificaEpocas(0), 268);
    EXPECT_EQ(VerificaEpocas(-3), 268);
    // Five enabled variables: 8 .. 160.
    EXPECT_EQ(VerificaNeuronios(8, 5), 0);
    EXPECT_EQ(VerificaNeuronios(160, 5), 0);
    // One step outside either inclusive end gives 299.
    EXPECT_EQ(VerificaNeuronios(7, 5), 299);
    EXPECT_EQ(VerificaNeuronios(161, 5), 299);
    // Two enabled variables: never below 2.
    EXPECT_EQ(VerificaNeuronios(1, 2), 299);
    // Here 2m-2 equals 2, so the lower bound itself is accepted.
    EXPECT_EQ(VerificaNeuronios(2, 2), 0);
    EXPECT_STREQ(TextoRede(299), "Número de neuronios deve estar entre 2 a 4 vezes o número de "
                                 "variáveis de entrada!");
    EXPECT_STREQ(TextoRede(268), "O número de épocas deve ser superior a 1!");
}

// Checks run field by field. A rate that passes is stored at once, before later fields are
// checked; every other value reaches the header only when all checks pass. In this first call the
// rate 0.2 passes and is stored. Epochs 0 then fail with 268, and the field to focus is Epocas,
// while the tolerance and epoch count keep their old values.
TEST(OpcoesRNA, IniciarStoresTheRateAtOnceAndTheRestOnlyWhenAllIsAccepted) {
    auto cab = Cabecalho(5, 9, ATIV_SIGMOIDE);
    cab->dTaxaAprendizagem = 0.01;
    cab->dTolerancia = 0.001;
    cab->nEpocas = 100;
    ValoresOpcoesRNA v;
    v.dTaxaAprendizagem = 0.2;
    v.dTolerancia = 0.0001;
    v.dMomentum = 0.7;
    v.nEpocas = 0;
    v.nNeuronios = 12;
    v.nFuncao = ATIV_TANGENTE;
    v.bSaidaLinear = true;
    v.bIniciarPesos = true;
    ResultadoOpcoesRNA r = ConfirmaOpcoesRNA(*cab, v, 5);
    EXPECT_EQ(r.nMensagem, 268);
    EXPECT_EQ(r.campo, CampoOpcoesRNA::Epocas);
    EXPECT_EQ(cab->dTaxaAprendizagem, 0.2);
    EXPECT_EQ(cab->dTolerancia, 0.001);
    EXPECT_EQ(cab->nEpocas, 100);

    v.nEpocas = 500;
    v.nNeuronios = 1;
    // One neuron is below 2*5-2 = 8, so the call returns 299.
    r = ConfirmaOpcoesRNA(*cab, v, 5);
    EXPECT_EQ(r.nMensagem, 299);

    v.nNeuronios = 12;
    r = ConfirmaOpcoesRNA(*cab, v, 5);
    // On acceptance, the output counts nSaidas and nSaidasIniciar are also set to 1, besides the
    // typed values.
    ASSERT_TRUE(r.Aceito());
    EXPECT_EQ(cab->dTolerancia, 0.0001);
    EXPECT_EQ(cab->nFuncaoAtivacao, ATIV_TANGENTE);
    EXPECT_EQ(cab->bSaidaLinear, 1);
    EXPECT_EQ(cab->bIniciarPesos, 1);
    EXPECT_EQ(cab->nNeuroniosOcultos, 12);
    EXPECT_EQ(cab->nSaidasIniciar, 1);
    EXPECT_EQ(cab->nSaidas, 1);
    EXPECT_EQ(cab->dMomentum, 0.7);
    EXPECT_EQ(cab->nEpocas, 500);

    v.dTaxaAprendizagem = 0.0;
    v.dTolerancia = 1.0;
    // A zero rate is refused with 275 even though the tolerance 1.0 is also bad, so the rate is
    // checked before the tolerance.
    r = ConfirmaOpcoesRNA(*cab, v, 5);
    EXPECT_EQ(r.nMensagem, 275);
    EXPECT_EQ(cab->dTaxaAprendizagem, 0.2) << "a refused rate is not stored";
    v.dTaxaAprendizagem = 0.3;
    // Now the rate 0.3 passes and is stored before the tolerance fails with 340.
    r = ConfirmaOpcoesRNA(*cab, v, 5);
    EXPECT_EQ(r.nMensagem, 340);
    EXPECT_EQ(cab->dTaxaAprendizagem, 0.3);
}

// AjustaLimiteProgresso rewrites the limit in place and returns whether it changed. An error above
// the limit raises the limit to the error. Otherwise the limit drops to a tenth only while that
// tenth is strictly above the error and the error is above the tolerance. With error 0.0001 and
// tolerance 0, the limit goes from 2 to 0.2 and not to 0.02, since each call drops at most once.
TEST(OpcoesRNA, ProgressChartLimitRisesToTheErrorAndDropsToATenth) {
    struct Caso {
        double limite, erro, tolerancia;
        double esperado;
        bool bMudou;
    };
    const Caso casos[] = {
        {2.0, 1.5, 0.01, 2.0, false},   // inside the range
        {2.0, 3.0, 0.01, 3.0, true},    // raised to the error
        {2.0, 0.15, 0.01, 0.2, true},   // a tenth is above the error
        {2.0, 0.2, 0.01, 2.0, false},   // a tenth equal to the error stays
        {2.0, 0.001, 0.01, 2.0, false}, // at the tolerance no more drops
        {2.0, 0.0001, 0.0, 0.2, true},  // one drop per epoch only
    };
    for (const Caso& c : casos) {
        double limite = c.limite;
        EXPECT_EQ(AjustaLimiteProgresso(limite, c.erro, c.tolerancia), c.bMudou) << c.erro;
        EXPECT_DOUBLE_EQ(limite, c.esperado) << c.erro;
    }
}
