// Reading a large model, 60,000 observations x 40 variables: opening it (header and
// records) next to reading the same file into memory, opening and saving next to copying
// the file, work records for the calculation and the design matrix of the result windows.
#include "model/arquivo_modelo.h"
#include "model/matriz.h"
#include "model/transformacoes.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <fcntl.h>
#include <vector>
#include <filesystem>
#include <unistd.h>

namespace {

// K variables and N records; the dependent variable is the last one (index K - 1), so the design
// matrices filled below have K - 1 columns.
constexpr int K = 40, N = 60000;

// A model file written once on first use and deleted by the destructor at exit. The header stays
// in memory so that the work-record and matrix benchmarks can use it without reading it again.
struct ArquivoGrande {
    std::filesystem::path caminho;
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();
    ArquivoGrande() {
        // The process id in the name keeps simultaneous runs from writing the same file.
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
        // Only data records are written; there are no evaluation records (nullptr).
        GravaModelo(caminho, *cab, &dados, nullptr);
    }
    ~ArquivoGrande() { std::filesystem::remove(caminho); }
};

// A function-local static, so the file is written by the first benchmark that asks for it, before
// that benchmark's timed loop starts.
ArquivoGrande& Arquivo() {
    static ArquivoGrande a;
    return a;
}

// The file's bytes into memory, one read: what opening is measured against.
void BM_LeArquivo(benchmark::State& st) {
    auto& a = Arquivo();
    const auto tamanho = std::filesystem::file_size(a.caminho);
    for (auto _ : st) {
        // The buffer is allocated inside the loop, so its allocation is timed together with the
        // read.
        std::vector<char> bytes(tamanho);
        const int fd = ::open(a.caminho.c_str(), O_RDONLY);
        std::size_t lidos = 0;
        // Keeps calling read because one call may return fewer bytes than asked. It stops at end
        // of file (0) or on an error (negative).
        for (ssize_t r;
             lidos < tamanho && (r = ::read(fd, bytes.data() + lidos, tamanho - lidos)) > 0;)
            lidos += std::size_t(r);
        ::close(fd);
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_LeArquivo)->Unit(benchmark::kMillisecond);

void BM_AbreModelo(benchmark::State& st) {
    auto& a = Arquivo();
    for (auto _ : st) {
        // The header is heap-allocated and freed in each iteration. The record lists are released
        // when they leave scope at the end of the iteration.
        CabecalhoModelo* cab = new CabecalhoModelo;
        ListaDados dados;
        ListaAvaliandos aval;
        // The header is read before the records because the record read depends on it. On failure,
        // the iteration is marked as skipped.
        if (!LeCabecalhoModelo(a.caminho, cab) || !LeRegistrosModelo(a.caminho, *cab, dados, aval))
            st.SkipWithError("not read");
        benchmark::DoNotOptimize(dados.data());
        delete cab;
    }
}
BENCHMARK(BM_AbreModelo)->Unit(benchmark::kMillisecond);

// cp of the file: what opening and saving is measured against.
void BM_CopiaArquivo(benchmark::State& st) {
    auto& a = Arquivo();
    // The copy goes to a sibling file, which is overwritten each iteration and removed after the
    // loop.
    const auto copia = a.caminho.string() + ".copia";
    for (auto _ : st)
        std::filesystem::copy_file(a.caminho, copia,
                                   std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove(copia);
}
BENCHMARK(BM_CopiaArquivo)->Unit(benchmark::kMillisecond);

void BM_AbreEGravaModelo(benchmark::State& st) {
    auto& a = Arquivo();
    const auto copia = a.caminho.string() + ".gravado";
    for (auto _ : st) {
        CabecalhoModelo* cab = new CabecalhoModelo;
        ListaDados dados;
        ListaAvaliandos aval;
        if (!LeCabecalhoModelo(a.caminho, cab) ||
            !LeRegistrosModelo(a.caminho, *cab, dados, aval) ||
            !GravaModelo(copia, *cab, &dados, &aval))
            st.SkipWithError("not read or not written");
        delete cab;
    }
    std::filesystem::remove(copia);
}
BENCHMARK(BM_AbreEGravaModelo)->Unit(benchmark::kMillisecond);

void BM_LeRegistrosTrabalho(benchmark::State& st) {
    auto& a = Arquivo();
    for (auto _ : st) {
        // Each iteration uses a fresh work list and the header kept from construction, so only the
        // record read is timed.
        ListaTrabalho t;
        benchmark::DoNotOptimize(LeRegistrosTrabalho(a.caminho, *a.cab, t));
    }
}
BENCHMARK(BM_LeRegistrosTrabalho)->Unit(benchmark::kMillisecond);

void BM_PreencheMatrizX(benchmark::State& st) {
    auto& a = Arquivo();
    ListaDados dados;
    ListaAvaliandos aval;
    // The records are read once, outside the loop, so only filling the matrix is timed. The matrix
    // has N rows and one column per independent variable.
    LeRegistrosModelo(a.caminho, *a.cab, dados, aval);
    Matriz x(N, K - 1);
    for (auto _ : st) {
        PreencheMatrizX(x, *a.cab, dados, -1);
        benchmark::DoNotOptimize(x(1, 1));
    }
}
BENCHMARK(BM_PreencheMatrizX)->Unit(benchmark::kMillisecond);

// Reads both record kinds and fills the matrix in one iteration, as a calculation followed by a
// window would.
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

// Supplies main, which parses the library's flags and runs every registered benchmark.
BENCHMARK_MAIN();
