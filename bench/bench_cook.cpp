// Cook's distance of the largest model the residuals window can show: 60,000 included
// observations and 10 enabled variables (9 independents and the dependent), in memory.
#include "model/arquivo_modelo.h"
#include "results/distancia_cook.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

namespace {

// Builds in memory a calculated model of 10 enabled variables, the last one dependent, and 60,000
// records of random values with one residual each, then times only CalculaDistanciaCook on that
// list; the setup runs once, before the timed loop.
constexpr int K = 10, N = 60000;

void DistanciaCook60000x10(benchmark::State& state) {
    auto cab = std::make_unique<CabecalhoModelo>();
    IniciaCabecalhoNovo(*cab, 1134, 1134, 1134, 1134);
    cab->nVariaveis = K;
    cab->nDependente = K - 1;
    cab->nDados = N;
    cab->nDadosHabilitados = N;
    cab->nCalculado = 3;
    cab->nEquacoes = 1;
    cab->dDesvioPadrao[0] = 1.5;
    for (int v = 0; v < K; ++v) {
        cab->bHabilitada[v] = 1;
        // Odd variables take ln(x) and even ones x; values drawn between 1 and 100 keep every
        // logarithm defined and positive.
        cab->nTransformacao[v][0] = v % 2 ? TRANSF_LN : TRANSF_X;
        cab->dExpoente[v][0] = 1.0;
    }
    // A fixed seed gives the same data in every run.
    std::mt19937 gerador(7);
    std::uniform_real_distribution<double> u(1.0, 100.0);
    ListaTrabalho registros;
    for (int r = 0; r < N; ++r) {
        auto t = std::make_unique<RegistroTrabalho>();
        // Every field not set below stays zero.
        std::memset(t.get(), 0, sizeof *t);
        for (int v = 0; v < K; ++v)
            t->dValores[v] = u(gerador);
        // Residuals fall between -0.98 (for 1) and 1 (for 100).
        t->dResiduos[0] = u(gerador) / 50 - 1;
        t->nNumero = r + 1;
        registros.push_back(std::move(t));
    }
    for (auto _ : state) {
        auto r = CalculaDistanciaCook(*cab, registros);
        benchmark::DoNotOptimize(r.distancia.data());
    }
}
BENCHMARK(DistanciaCook60000x10)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
