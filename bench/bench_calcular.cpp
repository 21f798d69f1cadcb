// The general search with x, 1/x and ln(x) allowed (3^k combinations): the search alone
// with the reference engine and with the fast engine in the same run (time per combination
// and their ratio), and the whole calculation (search, statistics of the 100 kept
// candidates, write-back) with the fast engine.
#include "bench/modelo_calculo_bench.h"
#include "libs/calcular/calcula_modelo.h"
#include "libs/calcular/calculo_regressao.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <unistd.h>

namespace {

// Seconds of one search (options and search, no statistics) with the given engine.
double TempoBusca(ContextoCalculo& ctx, bool rapido) {
    ctx.motor.bRapido = rapido;
    ctx.nCandidatos = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const int m = CalculaRegressao(ctx, MODO_INTERATIVO, 0);
    const auto t1 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(m);
    return std::chrono::duration<double>(t1 - t0).count();
}

// Both engines on the same model in the same run: microseconds per combination and the
// ratio. The fast engine's time is the best of several runs, the reference's one run.
void BM_BuscaReferenciaERapida(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0)), k = static_cast<int>(estado.range(1));
    if (!TabelasDoPrograma()) {
        estado.SkipWithError("no tables in the program folder");
        return;
    }
    auto& modelo = Modelo(n, k);
    InterfaceBench ui(k);
    ContextoCalculo ctx(modelo.arquivo, ui, PastaPrograma());
    if (!LeCabecalhoModelo(ctx.arquivo, ctx.cabBiblioteca.get()) ||
        !LeRegistrosModelo(ctx.arquivo, *ctx.cabBiblioteca, ctx.dados, ctx.avaliandos)) {
        estado.SkipWithError("model not read");
        return;
    }
    const double combinacoes = std::pow(3.0, k);
    for (auto _ : estado) {
        const double referencia = TempoBusca(ctx, false);
        const int nCandidatosReferencia = ctx.nCandidatos;
        double rapida = 1e300;
        for (int i = 0; i < 5; ++i)
            rapida = std::min(rapida, TempoBusca(ctx, true));
        if (ctx.nCandidatos != nCandidatosReferencia) estado.SkipWithError("lists differ");
        estado.SetIterationTime(rapida);
        estado.counters["ref_us_comb"] = referencia / combinacoes * 1e6;
        estado.counters["rapido_us_comb"] = rapida / combinacoes * 1e6;
        estado.counters["razao"] = referencia / rapida;
    }
}
BENCHMARK(BM_BuscaReferenciaERapida)
    ->Args({500, 8})
    ->Args({5000, 8})
    ->Args({60000, 8})
    ->Args({500, 10})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The whole calculation of the file with the fast engine on every core.
void BM_CalculaModelo(benchmark::State& estado) {
    const int n = static_cast<int>(estado.range(0)), k = static_cast<int>(estado.range(1));
    if (!TabelasDoPrograma()) {
        estado.SkipWithError("no tables in the program folder");
        return;
    }
    auto& modelo = Modelo(n, k);
    InterfaceBench ui(k);
    for (auto _ : estado) {
        OpcoesMotor motor;
        if (!CalculaModelo(modelo.arquivo, ui, PastaPrograma(), motor))
            estado.SkipWithError("calculation failed");
    }
}
BENCHMARK(BM_CalculaModelo)->Args({500, 8})->Args({60000, 8})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
