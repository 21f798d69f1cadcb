// The model export at the model's limits: 60,000 observations of 40 variables, calculated,
// with values that mostly need full doubles (NUMBER records). Pass --saida=FILE to keep the
// last workbook written (to read it back with an outside reader).
#include "spreadsheet/exporta_modelo.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>

namespace {
// The path given by --saida=. When it is empty, the workbook goes to a temporary file that is
// removed afterwards.
std::string g_saida;

struct Modelo {
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();
    ListaDados dados;
};

// The header is zeroed first, so fields not set here start at zero. Variable names are numbered
// from 1.
Modelo CriaModelo(int K, int N) {
    Modelo m;
    CabecalhoModelo& c = *m.cab;
    std::memset(&c, 0, sizeof c);
    c.nVariaveis = K;
    c.nDados = N;
    c.nDependente = K - 1;
    c.nCalculado = 1;
    c.nEquacoes = 1;
    std::mt19937_64 g(14653);
    std::uniform_real_distribution<double> u(1.0, 1e6);
    for (int v = 0; v < K; ++v) {
        std::snprintf(c.szNomes[v], sizeof c.szNomes[v], "Vari\xE1vel %d", v + 1);
        c.bHabilitada[v] = 1;
    }
    for (int r = 0; r < N; ++r) {
        auto d = std::make_unique<RegistroDado>();
        std::memset(d.get(), 0, sizeof *d);
        // Every fourth variable (0, 4, 8, ...) holds a whole number; the others keep their
        // fractions.
        for (int v = 0; v < K; ++v) d->dValores[v] = v % 4 == 0 ? std::round(u(g)) : u(g);
        // Residuals fall between 1e-7 and 0.1.
        d->dResiduos[0] = u(g) / 1e7;
        // Records 0, 97, 194 and so on are disabled.
        d->bDesabilitado = r % 97 == 0;
        std::snprintf(d->szEndereco, sizeof d->szEndereco, "Rua %d, %d", r % 500, r);
        std::snprintf(d->szBairro, sizeof d->szBairro, "Bairro %d", r % 40);
        m.dados.push_back(std::move(d));
    }
    return m;
}

// The value callback passed to the export: the natural log of the stored value, with the header
// ignored.
double Observado(const CabecalhoModelo&, const ListaDados& d, int v, int r) {
    return std::log(d[r]->dValores[v]);
}

void BM_ExportaModelo60000x40(benchmark::State& estado) {
    Modelo m = CriaModelo(40, 60000);
    std::filesystem::path arq =
        g_saida.empty() ? std::filesystem::temp_directory_path() /
                              ("qlt_bench_" + std::to_string(::getpid()) + ".xls")
                        : std::filesystem::path(g_saida);
    // Each iteration overwrites the same file.
    for (auto _ : estado) {
        if (!ExportaModeloPlanilha(arq, *m.cab, m.dados, Observado)) {
            estado.SkipWithError("the export failed");
            break;
        }
    }
    // Records the size of the last workbook written.
    estado.counters["bytes"] = static_cast<double>(std::filesystem::file_size(arq));
    if (g_saida.empty()) std::filesystem::remove(arq);
}
BENCHMARK(BM_ExportaModelo60000x40)->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--saida=", 8) == 0) g_saida = argv[i] + 8;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
