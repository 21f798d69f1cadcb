// The general search with x, 1/x and ln(x) allowed (3^k combinations): the search alone
// with the reference engine and with the fast engine in the same run (time per combination
// and their ratio), and the whole calculation (search, statistics of the 100 kept
// candidates, write-back) with the fast engine.
#include "libs/calcular/calcula_modelo.h"
#include "libs/calcular/calculo_regressao.h"
#include "libs/calcular/interface_calculo.h"
#include "model/arquivo_modelo.h"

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

class InterfaceBench : public InterfaceCalculo {
public:
    explicit InterfaceBench(int k) : m_k(k) {}
    bool EscolheOpcoes(CabecalhoModelo& t) override {
        t.opcoes.nMetodo = METODO_GERAL;
        std::memset(t.opcoes.bTransformacaoPermitida, 0, sizeof t.opcoes.bTransformacaoPermitida);
        t.opcoes.bTransformacaoPermitida[TRANSF_X] = 1;
        t.opcoes.bTransformacaoPermitida[TRANSF_INVERSO] = 1;
        t.opcoes.bTransformacaoPermitida[TRANSF_LN] = 1;
        t.opcoes.bDurbinWatson = 1;
        t.opcoes.nVariavelDW = m_k - 1;
        return true;
    }
    bool AnalisaVariaveis(const CabecalhoModelo&, const ListaDados&) override { return true; }
    void AbreProgresso(std::string_view, int) override {}
    void ProgressoTexto(std::string_view) override {}
    void ProgressoPosicao(int) override {}
    void FechaProgresso() override {}
    void Mensagem(std::string_view, IconeMensagem, std::string_view) override {}

private:
    int m_k;
};

// A model file of n observations and k variables, kept for the whole run.
struct ModeloBench {
    std::filesystem::path arquivo;
    ModeloBench(int n, int k) {
        auto cab = std::make_unique<CabecalhoModelo>();
        IniciaCabecalhoNovo(*cab, 1134, 1134, 1134, 1134);
        cab->nVariaveis = k;
        cab->nDependente = k - 1;
        cab->nDados = cab->nDadosHabilitados = n;
        ListaDados dados;
        std::mt19937 gerador(14653);
        std::uniform_real_distribution<double> u(1.0, 100.0);
        std::normal_distribution<double> ruido(0.0, 0.1);
        for (int r = 0; r < n; ++r) {
            auto d = std::make_unique<RegistroDado>();
            std::memset(d.get(), 0, sizeof *d);
            double y = 2.0;
            for (int v = 0; v < k - 1; ++v) {
                d->dValores[v] = u(gerador);
                y += (v % 2 ? 0.3 * std::log(d->dValores[v]) : 5.0 / d->dValores[v]);
            }
            d->dValores[k - 1] = std::exp(y + ruido(gerador));
            dados.push_back(std::move(d));
        }
        arquivo = std::filesystem::temp_directory_path() /
                  ("qlt_bench_calcular_" + std::to_string(::getpid()) + "_" + std::to_string(n) +
                   "_" + std::to_string(k) + ".qlt");
        GravaModelo(arquivo, *cab, &dados, nullptr);
    }
    ~ModeloBench() { std::filesystem::remove(arquivo); }
};

ModeloBench& Modelo(int n, int k) {
    static std::map<std::pair<int, int>, std::unique_ptr<ModeloBench>> modelos;
    auto& m = modelos[{n, k}];
    if (!m) m = std::make_unique<ModeloBench>(n, k);
    return *m;
}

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
    auto& modelo = Modelo(n, k);
    InterfaceBench ui(k);
    ContextoCalculo ctx(modelo.arquivo, ui, modelo.arquivo.parent_path());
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
    auto& modelo = Modelo(n, k);
    InterfaceBench ui(k);
    for (auto _ : estado) {
        OpcoesMotor motor;
        if (!CalculaModelo(modelo.arquivo, ui, modelo.arquivo.parent_path(), motor))
            estado.SkipWithError("calculation failed");
    }
}
BENCHMARK(BM_CalculaModelo)->Args({500, 8})->Args({60000, 8})->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
