// Training time of the network: 1,000 observations of 10 input variables and a dependent,
// 20 hidden neurons, logistic activation, a fixed 10 epochs (no tolerance stop).
#include "network/treinamento_rna.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <random>

namespace {

// Ten inputs sit at columns 0 to 9, and the dependent sits at column kEntradas, 10, so each header
// and row uses 11 columns.
constexpr int kEntradas = 10;
constexpr int kDados = 1000;

// Starts from an all-zero header, then enables every one of the 11 columns and sets one output
// with 20 hidden neurons.
std::unique_ptr<CabecalhoModelo> Cabecalho() {
    auto cab = std::make_unique<CabecalhoModelo>();
    std::memset(cab.get(), 0, sizeof(CabecalhoModelo));
    cab->nVariaveis = kEntradas + 1;
    for (int v = 0; v <= kEntradas; ++v)
        cab->bHabilitada[v] = 1;
    cab->nNeuroniosOcultos = 20;
    cab->nFuncaoAtivacao = ATIV_SIGMOIDE;
    cab->nSaidas = 1;
    cab->nSaidasIniciar = 1;
    cab->bIniciarPesos = 1;
    cab->dTaxaAprendizagem = 0.1;
    cab->dMomentum = 0.5;
    cab->dTolerancia = -1.0;
    cab->nEpocas = 9; // ten epochs run
    return cab;
}

// Seed 7 gives every iteration the same 1,000 rows. The dependent is the sum of (k+1)·x_k plus
// uniform noise in [0,100); with every input at 50 it is 50·55 = 2,750 plus the noise.
ListaTrabalho Linhas() {
    std::mt19937 motor(7);
    std::uniform_real_distribution<double> u(0.0, 100.0);
    ListaTrabalho linhas;
    for (int i = 0; i < kDados; ++i) {
        auto r = std::make_unique<RegistroTrabalho>();
        std::memset(r.get(), 0, sizeof(RegistroTrabalho));
        double y = 0.0;
        for (int k = 0; k < kEntradas; ++k) {
            r->dValores[k] = u(motor);
            y += (k + 1) * r->dValores[k];
        }
        r->dValores[kEntradas] = y + u(motor);
        r->nNumero = i + 1;
        linhas.push_back(std::move(r));
    }
    return linhas;
}

void BM_TreinaRNA_1000x10x20_10Epocas(benchmark::State& state) {
    for (auto _ : state) {
        // The header and rows are built fresh on each iteration, outside the timed region, so only
        // TreinaRNA is measured.
        state.PauseTiming();
        auto cab = Cabecalho();
        ListaTrabalho linhas = Linhas();
        state.ResumeTiming();
        benchmark::DoNotOptimize(TreinaRNA(nullptr, cab.get(), &linhas, nullptr));
    }
    // Counts 1,000 observations times the ten epochs, which is 10,000 items per iteration.
    state.SetItemsProcessed(state.iterations() * kDados * 10);
}

} // namespace

BENCHMARK(BM_TreinaRNA_1000x10x20_10Epocas)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
