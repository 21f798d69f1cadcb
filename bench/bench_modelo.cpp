// Reading a large model: work records for the calculation, and the design matrix of the
// result windows, on 60,000 observations x 40 variables.
#include "model/arquivo_modelo.h"
#include "model/matriz.h"
#include "model/transformacoes.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr int K = 40, N = 60000;

struct ArquivoGrande {
    std::filesystem::path caminho;
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();
    ArquivoGrande() {
        caminho = std::filesystem::temp_directory_path() /
                  ("qlt_bench_" + std::to_string(::getpid()) + ".qlt");
        IniciaCabecalhoNovo(*cab, 1134, 1134, 1134, 1134);
        cab->nVariaveis = K;
        cab->nDependente = K - 1;
        cab->nDados = N;
        cab->nDadosHabilitados = N;
        cab->nCalculado = 1;
        cab->nEquacoes = 1;
        for (int v = 0; v < K; ++v)
            cab->nTransformacao[v][0] = v % 8;
        ListaDados dados(N);
        for (int r = 0; r < N; ++r) {
            dados[r] = std::make_unique<RegistroDado>();
            std::memset(dados[r].get(), 0, sizeof(RegistroDado));
            for (int v = 0; v < K; ++v)
                dados[r]->dValores[v] = 1.0 + r % 97 + v;
        }
        GravaModelo(caminho, *cab, &dados, nullptr);
    }
    ~ArquivoGrande() { std::filesystem::remove(caminho); }
};

ArquivoGrande& Arquivo() {
    static ArquivoGrande a;
    return a;
}

void BM_LeRegistrosTrabalho(benchmark::State& st) {
    auto& a = Arquivo();
    for (auto _ : st) {
        ListaTrabalho t;
        benchmark::DoNotOptimize(LeRegistrosTrabalho(a.caminho, *a.cab, t));
    }
}
BENCHMARK(BM_LeRegistrosTrabalho)->Unit(benchmark::kMillisecond);

void BM_PreencheMatrizX(benchmark::State& st) {
    auto& a = Arquivo();
    ListaDados dados;
    ListaAvaliandos aval;
    LeRegistrosModelo(a.caminho, *a.cab, dados, aval);
    Matriz x(N, K - 1);
    for (auto _ : st) {
        PreencheMatrizX(x, *a.cab, dados, -1);
        benchmark::DoNotOptimize(x(1, 1));
    }
}
BENCHMARK(BM_PreencheMatrizX)->Unit(benchmark::kMillisecond);

void BM_LeRegistrosTrabalhoEPreencheMatrizX(benchmark::State& st) {
    auto& a = Arquivo();
    for (auto _ : st) {
        ListaTrabalho t;
        LeRegistrosTrabalho(a.caminho, *a.cab, t);
        ListaDados dados;
        ListaAvaliandos aval;
        LeRegistrosModelo(a.caminho, *a.cab, dados, aval);
        Matriz x(N, K - 1);
        PreencheMatrizX(x, *a.cab, dados, -1);
        benchmark::DoNotOptimize(x(N, K - 1));
    }
}
BENCHMARK(BM_LeRegistrosTrabalhoEPreencheMatrizX)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
