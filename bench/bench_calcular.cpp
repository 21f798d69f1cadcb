// The general search on a model of 500 observations and 8 variables with x, 1/x and
// ln(x) allowed: 3^8 = 6,561 combinations, then the statistics of the 100 kept
// candidates and the write-back.
#include "libs/calcular/calcula_modelo.h"
#include "libs/calcular/interface_calculo.h"
#include "model/arquivo_modelo.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <unistd.h>

namespace {

constexpr int K = 8, N = 500;

class InterfaceBench : public InterfaceCalculo {
public:
    bool EscolheOpcoes(CabecalhoModelo& t) override {
        t.opcoes.nMetodo = METODO_GERAL;
        std::memset(t.opcoes.bTransformacaoPermitida, 0, sizeof t.opcoes.bTransformacaoPermitida);
        t.opcoes.bTransformacaoPermitida[TRANSF_X] = 1;
        t.opcoes.bTransformacaoPermitida[TRANSF_INVERSO] = 1;
        t.opcoes.bTransformacaoPermitida[TRANSF_LN] = 1;
        t.opcoes.bDurbinWatson = 1;
        t.opcoes.nVariavelDW = K - 1;
        return true;
    }
    bool AnalisaVariaveis(const CabecalhoModelo&, const ListaDados&) override { return true; }
    void AbreProgresso(std::string_view, int) override {}
    void ProgressoTexto(std::string_view) override {}
    void ProgressoPosicao(int) override {}
    void FechaProgresso() override {}
    void Mensagem(std::string_view, IconeMensagem, std::string_view) override {}
};

std::filesystem::path CriaModelo() {
    auto cab = std::make_unique<CabecalhoModelo>();
    IniciaCabecalhoNovo(*cab, 1134, 1134, 1134, 1134);
    cab->nVariaveis = K;
    cab->nDependente = K - 1;
    cab->nDados = cab->nDadosHabilitados = N;
    ListaDados dados;
    std::mt19937 gerador(14653);
    std::uniform_real_distribution<double> u(1.0, 100.0);
    std::normal_distribution<double> ruido(0.0, 0.1);
    for (int r = 0; r < N; ++r) {
        auto d = std::make_unique<RegistroDado>();
        std::memset(d.get(), 0, sizeof *d);
        double y = 2.0;
        for (int v = 0; v < K - 1; ++v) {
            d->dValores[v] = u(gerador);
            y += (v % 2 ? 0.3 * std::log(d->dValores[v]) : 5.0 / d->dValores[v]);
        }
        d->dValores[K - 1] = std::exp(y + ruido(gerador));
        dados.push_back(std::move(d));
    }
    const auto arquivo = std::filesystem::temp_directory_path() /
                         ("qlt_bench_calcular_" + std::to_string(::getpid()) + ".qlt");
    GravaModelo(arquivo, *cab, &dados, nullptr);
    return arquivo;
}

void BM_CalculaGeral(benchmark::State& estado) {
    const auto arquivo = CriaModelo();
    InterfaceBench ui;
    for (auto _ : estado) {
        const bool ok = CalculaModelo(arquivo, ui, arquivo.parent_path());
        if (!ok) estado.SkipWithError("calculation failed");
    }
    estado.counters["combinacoes"] = 6561;
    std::filesystem::remove(arquivo);
}
BENCHMARK(BM_CalculaGeral)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
