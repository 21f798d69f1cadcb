// Training: the scaling of the rows, random starting weights, the weights after one pattern
// and after "Finalizar", the epoch counts of the stop rules, the failures that leave the
// network untrained, and a real data set. Figures from oraculo_rna.py with the same
// scripted draws.
#include "network/treinamento_rna.h"

#include "network/rede_neural.h"

#include "apoio_rede.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <set>

using namespace teste_rede;

namespace {

// Records every callback; a copy of the header at the first one; may press "Finalizar"
// at a chosen call.
struct Observador : ProgressoTreinamento {
    // nChamadas counts every callback, one per pattern. nPararNaChamada is compared with the count
    // after it is incremented, so 0 never triggers. errosEpoca and contadores hold the error and
    // epoch counter at each end-of-epoch callback.
    int nChamadas = 0;
    int nFimEpoca = 0;
    int nPararNaChamada = 0;
    std::unique_ptr<CabecalhoModelo> primeiro;
    std::vector<double> errosEpoca;
    std::vector<int> contadores;
    std::function<void(CabecalhoModelo&, bool)> extra;
    void AtualizaTreinamento(CabecalhoModelo& cab, bool bFimEpoca) override {
        ++nChamadas;
        // The first callback comes after the first pattern's update, so this copy holds the
        // weights after one pattern.
        if (!primeiro) primeiro = std::make_unique<CabecalhoModelo>(cab);
        if (bFimEpoca) {
            ++nFimEpoca;
            errosEpoca.push_back(cab.dErroTreinamento);
            contadores.push_back(cab.nEpocas);
        }
        if (extra) extra(cab, bFimEpoca);
        // Finalizar is pressed from inside the callback, after any extra check has seen the state.
        if (nChamadas == nPararNaChamada) FinalizaTreinamento(cab);
    }
};

// Three observations of two inputs and a dependent, one validation observation;
// sigmoid, two hidden neurons, rate 0.5, momentum 0.9, limit 3 epochs.
const std::vector<std::vector<double>> kTreino = {
    {10.0, 2.0, 100.0}, {25.0, 4.0, 180.0}, {40.0, 3.0, 150.0}};
// Training only reads this raw row to compute the validation error; it stays unscaled in the list.
const std::vector<std::vector<double>> kValidacao = {{30.0, 3.5, 170.0}};
// Nine draws for the starting weights, then the pattern draws (mod 3, mod 2 per epoch).
const std::vector<uint32_t> kSorteios = {7, 2, 11, 0, 5, 9, 3, 8,  6, 4,
                                         7, 2, 6,  5, 3, 9, 1, 13, 22};

// A tolerance of 1e-9 lies far below the errors these runs reach (about 0.1), so only the epoch
// limit or Finalizar ends them.
std::unique_ptr<CabecalhoModelo> CabecalhoExemplo() {
    auto cab = Cabecalho(3, 2, ATIV_SIGMOIDE);
    cab->dTaxaAprendizagem = 0.5;
    cab->dMomentum = 0.9;
    cab->nEpocas = 3;
    cab->dTolerancia = 1e-9;
    return cab;
}

// Only the hidden weights on entries 0 and 1 are compared, plus the three output weights.
void EsperaPesos(const CabecalhoModelo& cab, const double (&w)[4], const double (&v)[3]) {
    EXPECT_DOUBLE_EQ(cab.dPesosOcultos[0][0], w[0]);
    EXPECT_DOUBLE_EQ(cab.dPesosOcultos[0][1], w[1]);
    EXPECT_DOUBLE_EQ(cab.dPesosOcultos[1][0], w[2]);
    EXPECT_DOUBLE_EQ(cab.dPesosOcultos[1][1], w[3]);
    for (int j = 0; j < 3; ++j)
        EXPECT_DOUBLE_EQ(cab.dPesosSaida[0][j], v[j]) << "output weight " << j;
}

} // namespace

// Positions 3 and up are preset to 7, so the test can show that only the three positions of the
// header's variables are written. The input 10..40 gets bounds 0 and 50.
TEST(EscalaDadosRNA, StoresBoundsOfEachPositionAndScalesTheRows) {
    auto cab = CabecalhoExemplo();
    for (int k = 3; k < MAX_VARIAVEIS; ++k)
        cab->dMinimoEscala[k] = cab->dMaximoEscala[k] = 7.0;
    ListaTrabalho linhas = Linhas(kTreino);
    ASSERT_TRUE(EscalaDadosRNA(*cab, linhas));
    // Position 1 (2..4): lo = 4/3, hi = 14/3. Position 2 (100..180): lo = 220/3, hi = 620/3.
    const double lo[] = {0.0, 1.3333333333333333, 73.333333333333329};
    const double hi[] = {50.0, 4.666666666666667, 206.66666666666669};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(cab->dMinimoEscala[k], lo[k]);
        EXPECT_DOUBLE_EQ(cab->dMaximoEscala[k], hi[k]);
    }
    EXPECT_EQ(cab->dMinimoEscala[3], 7.0);
    EXPECT_EQ(cab->dMaximoEscala[39], 7.0);
    // Row 1's second value 4 maps to (4 - 4/3) / (10/3) = 0.8.
    EXPECT_DOUBLE_EQ(linhas[0]->dValores[0], 0.2);
    EXPECT_DOUBLE_EQ(linhas[1]->dValores[1], 0.8);
    EXPECT_DOUBLE_EQ(linhas[2]->dValores[2], 0.575); // (150 - 220/3) / (400/3)

    // An empty row list fails, and so does a header with a single variable, which has no input.
    ListaTrabalho vazia;
    EXPECT_FALSE(EscalaDadosRNA(*cab, vazia));
    auto umaVariavel = Cabecalho(1, 2, ATIV_SIGMOIDE);
    EXPECT_FALSE(EscalaDadosRNA(*umaVariavel, linhas));
}

// Each draw becomes one of twelve steps of 0.1 from -0.5 to 0.6; for example draw 7 gives 0.2 and
// draw 0 gives -0.5. Two hidden rows of three entries plus an output row of three use exactly nine
// draws.
TEST(TreinaRNA, StartingWeightsAreDrawnInTwelveStepsFromMinusHalf) {
    RoteiroSorteios roteiro(kSorteios);
    FonteEmUso fonte(&roteiro);
    auto cab = CabecalhoExemplo();
    IniciaPesosRNA(*cab);
    // Hidden rows over entries 0..K-1 (entry 2 too), then the output row over 0..H.
    const double w[2][3] = {{0.2, -0.3, 0.6}, {-0.5, 0.0, 0.4}};
    for (int h = 0; h < 2; ++h)
        for (int k = 0; k < 3; ++k)
            EXPECT_DOUBLE_EQ(cab->dPesosOcultos[h][k], w[h][k]);
    EXPECT_DOUBLE_EQ(cab->dPesosSaida[0][0], -0.2);
    EXPECT_DOUBLE_EQ(cab->dPesosSaida[0][1], 0.3);
    EXPECT_DOUBLE_EQ(cab->dPesosSaida[0][2], 0.1);
    EXPECT_EQ(roteiro.i, 9u);

    // Without a scripted source, 440 weights must land on the tenths grid inside the range and
    // cover all twelve values.
    DefineFonteAleatoria(nullptr);
    auto grande = Cabecalho(11, 40, ATIV_SIGMOIDE);
    IniciaPesosRNA(*grande);
    std::set<long> vistos;
    for (int h = 0; h < 40; ++h)
        for (int k = 0; k < 11; ++k) {
            const double x = grande->dPesosOcultos[h][k];
            EXPECT_GE(x, -0.5 - 1e-12);
            EXPECT_LE(x, 0.6 + 1e-12);
            EXPECT_NEAR(x * 10.0, std::round(x * 10.0), 1e-9);
            vistos.insert(std::lround(x * 10.0));
        }
    EXPECT_EQ(vistos.size(), 12u);
}

// After the nine weight draws, the draw 4 mod 3 picks row 1 as the first pattern. Limit 3 gives 4
// epochs of 3 patterns, so 12 callbacks.
TEST(TreinaRNA, FullRunMatchesTheFormulasPatternByPattern) {
    RoteiroSorteios roteiro(kSorteios);
    FonteEmUso fonte(&roteiro);
    auto cab = CabecalhoExemplo();
    ListaTrabalho linhas = Linhas(kTreino);
    ListaTrabalho validacao = Linhas(kValidacao);
    Observador obs;
    ASSERT_TRUE(TreinaRNA(&obs, cab.get(), &linhas, &validacao));

    // After the first pattern (row 1 of 3 drawn by 4 mod 3).
    ASSERT_TRUE(obs.primeiro);
    EsperaPesos(
        *obs.primeiro,
        {0.20141875779408908, -0.29772998752945756, -0.49953210860309433, 0.00074862623504907348},
        {-0.16198077148019471, 0.31768111044277753, 0.11664571166416363});
    // At the first callback the training error is the running sum of squared errors over the
    // patterns so far, here just one.
    EXPECT_DOUBLE_EQ(obs.primeiro->dErroTreinamento, 0.092522452751868725);
    EXPECT_EQ(obs.primeiro->bTreinando, 1);
    EXPECT_EQ(obs.primeiro->bRedeTreinada, 0);

    // Limit 3: four epochs run, the counter ends at the limit.
    EXPECT_EQ(obs.nChamadas, 12);
    EXPECT_EQ(obs.nFimEpoca, 4);
    // The counter reads 0 at the end of the first epoch, so it only reaches the limit at the end
    // of epoch limit + 1.
    EXPECT_EQ(obs.contadores, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(cab->nEpocas, 3);
    EsperaPesos(
        *cab,
        {0.21025203763720235, -0.28477105377260981, -0.49700400647553161, 0.0044605597697433769},
        {-0.10950794761596316, 0.33685117703033668, 0.12775255142481634});
    EXPECT_DOUBLE_EQ(cab->dErroTreinamento, 0.10515164601334782);
    EXPECT_DOUBLE_EQ(cab->dErroValidacao, 0.019584119289602665);
    EXPECT_EQ(cab->bRedeTreinada, 1);
    EXPECT_EQ(cab->bTreinando, 0);
    // The rows come back scaled; the validation row does not.
    std::set<int> numeros;
    for (const auto& l : linhas) {
        numeros.insert(l->nNumero);
        EXPECT_LT(l->dValores[2], 1.0);
    }
    EXPECT_EQ(numeros.size(), 3u);
    EXPECT_EQ(validacao[0]->dValores[2], 170.0);
}

// Call 5 is the second pattern of epoch 2 with three rows. Training stops right after that
// pattern's update. The counter stays at 1, the validation error is still the one from epoch 1,
// and the network counts as trained.
TEST(TreinaRNA, FinalizarMidEpochStopsAfterThatPatternWithTheRunningError) {
    RoteiroSorteios roteiro(kSorteios);
    FonteEmUso fonte(&roteiro);
    auto cab = CabecalhoExemplo();
    ListaTrabalho linhas = Linhas(kTreino);
    ListaTrabalho validacao = Linhas(kValidacao);
    Observador obs;
    obs.nPararNaChamada = 5; // the second pattern of epoch 2
    ASSERT_TRUE(TreinaRNA(&obs, cab.get(), &linhas, &validacao));
    EXPECT_EQ(obs.nChamadas, 5);
    EXPECT_EQ(cab->nEpocas, 1);
    EsperaPesos(
        *cab,
        {0.20269493595254712, -0.29639762946718617, -0.49916085436280894, 0.0011214914134304286},
        {-0.21381753759335989, 0.29120130285363, 0.088557752759061914});
    EXPECT_DOUBLE_EQ(cab->dErroTreinamento, 0.096546679699128848); // sum so far, not halved
    EXPECT_DOUBLE_EQ(cab->dErroValidacao, 0.022485489999686404);   // from epoch 1
    EXPECT_EQ(cab->bRedeTreinada, 1);
}

// The epoch that meets the tolerance ends the run without advancing the counter, so 40 epoch ends
// leave 39. With no validation list the validation error stays 0.
TEST(TreinaRNA, ToleranceStopLeavesTheCounterOneBelowTheEpoch) {
    // Hyperbolic tangent with a linear output, no momentum, tolerance 0.02: the error of
    // epoch 40 is the first below it.
    RoteiroSorteios roteiro(kSorteios);
    FonteEmUso fonte(&roteiro);
    auto cab = Cabecalho(3, 2, ATIV_TANGENTE, true);
    cab->dTaxaAprendizagem = 0.5;
    cab->nEpocas = 50;
    cab->dTolerancia = 0.02;
    ListaTrabalho linhas = Linhas(kTreino);
    Observador obs;
    ASSERT_TRUE(TreinaRNA(&obs, cab.get(), &linhas, nullptr));
    EXPECT_EQ(obs.nFimEpoca, 40);
    EXPECT_EQ(cab->nEpocas, 39);
    EXPECT_DOUBLE_EQ(cab->dErroTreinamento, 0.015276582006189079);
    EsperaPesos(
        *cab,
        {0.33203388940614253, 0.56532985919098888, -0.45657761625277721, -0.53963574050369867},
        {0.06668388028702589, 0.66022293438023061, -0.62884355174825812});
    EXPECT_EQ(cab->dErroValidacao, 0.0);
}

// A limit of 0 or less runs as 1, and a limit of L gives L + 1 epoch ends with the counter at L.
// Call 6 is the end of epoch 2 with three rows, so Finalizar there still advances the counter and
// keeps the halved error. Call 8 falls inside epoch 3, so the counter stays at 2. A single row
// makes every callback an epoch end.
TEST(TreinaRNA, EpochCountsOfTheStopRules) {
    struct Caso {
        const char* nome;
        int nEpocas;
        int nPararNaChamada; // 0: never
        int nLinhas;
        int fimEpocaEsperado;
        int contadorEsperado;
    };
    const Caso casos[] = {
        {"limit 0 runs as 1", 0, 0, 3, 2, 1},
        {"negative limit runs as 1", -7, 0, 3, 2, 1},
        {"limit 1", 1, 0, 3, 2, 1},
        {"limit 5", 5, 0, 3, 6, 5},
        {"Finalizar at the end of epoch 2 still advances", 5, 6, 3, 2, 2},
        {"Finalizar at the end of the last epoch", 1, 6, 3, 2, 1},
        {"Finalizar in epoch 3", 9, 8, 3, 2, 2},
        {"single row: every pattern ends an epoch", 4, 0, 1, 5, 4},
    };
    for (const auto& c : casos) {
        auto cab = CabecalhoExemplo();
        cab->nEpocas = c.nEpocas;
        // A squared error can never fall below -1, so the tolerance never stops these runs.
        cab->dTolerancia = -1.0;
        ListaTrabalho linhas =
            Linhas(std::vector<std::vector<double>>(kTreino.begin(), kTreino.begin() + c.nLinhas));
        Observador obs;
        obs.nPararNaChamada = c.nPararNaChamada;
        bool bFimSempre = true;
        obs.extra = [&](CabecalhoModelo&, bool fim) { bFimSempre = bFimSempre && fim; };
        ASSERT_TRUE(TreinaRNA(&obs, cab.get(), &linhas, nullptr)) << c.nome;
        EXPECT_EQ(obs.nFimEpoca, c.fimEpocaEsperado) << c.nome;
        EXPECT_EQ(cab->nEpocas, c.contadorEsperado) << c.nome;
        if (c.nLinhas == 1) {
            EXPECT_TRUE(bFimSempre) << c.nome;
        }
        if (c.nPararNaChamada == 6) {
            EXPECT_EQ(cab->dErroTreinamento, obs.errosEpoca.back()) << "the halved error stays";
        }
    }
}

TEST(TreinaRNA, EveryRowIsUsedOnceInEachEpoch) {
    // With a zero learning rate each row's error is fixed, so an epoch's halved error is
    // half the sum over all rows exactly when every row was used once.
    auto cab = Cabecalho(3, 3, ATIV_SIGMOIDE);
    cab->dTaxaAprendizagem = 0.0;
    cab->nEpocas = 5;
    cab->dTolerancia = -1.0;
    std::vector<std::vector<double>> v;
    for (int i = 0; i < 7; ++i)
        v.push_back({1.0 + i, 10.0 - i * i * 0.5, 3.0 + 2.0 * i + (i % 3)});
    ListaTrabalho linhas = Linhas(v);
    Observador obs;
    ASSERT_TRUE(TreinaRNA(&obs, cab.get(), &linhas, nullptr));
    double soma = 0.0;
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const double t = linhas[i]->dValores[2];
        // Rows are scaled now: PropagaRNA scales again, so run the pass on the row itself.
        GeometriaRede geo;
        ASSERT_TRUE(LeGeometriaRede(*cab, geo));
        const double y = PassoDiretoRNA(*cab, geo, linhas[i]->dValores);
        soma += (t - y) * (t - y);
    }
    // Limit 5 gives six epoch ends, and each must equal half the summed squared error of all seven
    // rows.
    ASSERT_EQ(obs.errosEpoca.size(), 6u);
    for (double e : obs.errosEpoca)
        EXPECT_NEAR(e, 0.5 * soma, 1e-14);
}

// With the rate at 0 the updates are zero. The stored weights survive only if no random start
// overwrote them.
TEST(TreinaRNA, StoredWeightsAreTheStartWhenRandomStartIsOff) {
    auto cab = CabecalhoExemplo();
    cab->bIniciarPesos = 0;
    cab->dTaxaAprendizagem = 0.0;
    cab->dPesosOcultos[0][0] = 0.123;
    cab->dPesosOcultos[1][1] = -0.456;
    cab->dPesosSaida[0][2] = 0.789;
    ListaTrabalho linhas = Linhas(kTreino);
    ASSERT_TRUE(TreinaRNA(nullptr, cab.get(), &linhas, nullptr));
    EXPECT_EQ(cab->dPesosOcultos[0][0], 0.123);
    EXPECT_EQ(cab->dPesosOcultos[1][1], -0.456);
    EXPECT_EQ(cab->dPesosSaida[0][2], 0.789);
}

// The 500 neurons would be clamped if training began. The block staying byte-identical shows that
// a null header, a null or empty row list, or a null row fails before any change, and the rows
// stay unscaled.
TEST(TreinaRNA, MissingHeaderOrRowsFailWithoutTouchingTheBlock) {
    auto cab = CabecalhoExemplo();
    cab->nNeuroniosOcultos = 500;
    const auto antes = std::make_unique<CabecalhoModelo>(*cab);
    ListaTrabalho vazia;
    ListaTrabalho linhas = Linhas(kTreino);
    ListaTrabalho comNulo = Linhas(kTreino);
    comNulo[1].reset();
    EXPECT_FALSE(TreinaRNA(nullptr, nullptr, &linhas, nullptr));
    EXPECT_FALSE(TreinaRNA(nullptr, cab.get(), nullptr, nullptr));
    EXPECT_FALSE(TreinaRNA(nullptr, cab.get(), &vazia, nullptr));
    EXPECT_FALSE(TreinaRNA(nullptr, cab.get(), &comNulo, nullptr));
    EXPECT_EQ(std::memcmp(cab.get(), antes.get(), sizeof(CabecalhoModelo)), 0);
    EXPECT_EQ(linhas[0]->dValores[2], 100.0);
}

// Out-of-range counts are clamped, then training proceeds: 500 neurons become the table maximum, 0
// outputs become 1, 99 outputs to start become the output maximum, and activation 9 becomes
// linear. The result is a usable network.
TEST(TreinaRNA, CountsOutsideTheTablesAreClampedBeforeTraining) {
    auto cab = CabecalhoExemplo();
    cab->nNeuroniosOcultos = 500;
    cab->nSaidas = 0;
    cab->nSaidasIniciar = 99;
    cab->nFuncaoAtivacao = 9;
    cab->dTaxaAprendizagem = 0.01;
    ListaTrabalho linhas = Linhas(kTreino);
    ASSERT_TRUE(TreinaRNA(nullptr, cab.get(), &linhas, nullptr));
    EXPECT_EQ(cab->nNeuroniosOcultos, MAX_NEURONIOS_OCULTOS);
    EXPECT_EQ(cab->nSaidas, 1);
    EXPECT_EQ(cab->nSaidasIniciar, MAX_SAIDAS_RNA);
    EXPECT_EQ(cab->nFuncaoAtivacao, ATIV_LINEAR);
    EXPECT_TRUE(RedeUtilizavel(*cab));
}

// A NaN momentum makes the first epoch's error non-finite, which ends the run after one epoch end.
// TreinaRNA then returns false, and the untrained network estimates 0.
TEST(TreinaRNA, NonFiniteResultLeavesTheNetworkUntrained) {
    auto cab = CabecalhoExemplo();
    cab->nEpocas = 1000;
    cab->dMomentum = std::numeric_limits<double>::quiet_NaN();
    ListaTrabalho linhas = Linhas(kTreino);
    Observador obs;
    EXPECT_FALSE(TreinaRNA(&obs, cab.get(), &linhas, nullptr));
    EXPECT_EQ(cab->bRedeTreinada, 0);
    EXPECT_EQ(obs.nFimEpoca, 1) << "a non-finite epoch error ends the run";
    EXPECT_EQ(AvaliaRNA(*cab, std::vector<double>{20.0, 3.0}), 0.0);

    // A rate of 1e200 on a linear network also produces a non-finite result, so training again
    // reports failure.
    auto explode = CabecalhoExemplo();
    explode->nFuncaoAtivacao = ATIV_LINEAR;
    explode->dTaxaAprendizagem = 1e200;
    ListaTrabalho outras = Linhas(kTreino);
    EXPECT_FALSE(TreinaRNA(nullptr, explode.get(), &outras, nullptr));
    EXPECT_EQ(explode->bRedeTreinada, 0);
}

TEST(TreinaRNA, ConstantVariableTrainsToFiniteWeights) {
    auto cab = CabecalhoExemplo();
    cab->nEpocas = 50;
    ListaTrabalho linhas = Linhas({{10.0, 5.0, 100.0}, {25.0, 5.0, 180.0}, {40.0, 5.0, 150.0}});
    // The constant 5 gets bounds 0 and 10 (5 minus and plus 5), so its scaled value is 0.5 and the
    // weights stay finite.
    ASSERT_TRUE(TreinaRNA(nullptr, cab.get(), &linhas, nullptr));
    EXPECT_DOUBLE_EQ(cab->dMinimoEscala[1], 0.0);
    EXPECT_DOUBLE_EQ(cab->dMaximoEscala[1], 10.0);
    EXPECT_TRUE(std::isfinite(AvaliaRNA(*cab, std::vector<double>{20.0, 5.0})));
}
