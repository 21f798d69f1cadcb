// The calculation benchmarks' model files and scripted interface: the general search
// with x, 1/x and ln(x) allowed (or all seven codes) and Durbin-Watson ordered by the
// fitted values; the program folder whose tables the calculation reads.
#pragma once

#include "libs/calcular/interface_calculo.h"
#include "model/arquivo_modelo.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

// The program folder of this build (its "sndc.dat" gives the significances the program
// stores); false, with a message, when its table is not there.
inline std::filesystem::path PastaPrograma() {
    return QLT_PASTA_PROGRAMA;
}
inline bool TabelasDoPrograma() {
    if (std::filesystem::exists(PastaPrograma() / "sndc.dat")) return true;
    std::fprintf(stderr, "%s holds no sndc.dat: build the target tabelas_estatisticas\n",
                 PastaPrograma().c_str());
    return false;
}

class InterfaceBench : public InterfaceCalculo {
public:
    explicit InterfaceBench(int k) : m_k(k) {}
    // The codes allowed beyond x, and the Durbin-Watson switch.
    std::vector<int> permitidos = {TRANSF_INVERSO, TRANSF_LN};
    bool bDurbinWatson = true;
    // Called when the progress window opens, at each position of its bar and when it closes.
    std::function<void(int)> aoProgresso;
    std::function<void()> aoFechar;
    std::function<void()> aoAbrir;
    bool EscolheOpcoes(CabecalhoModelo& t) override {
        t.opcoes.nMetodo = METODO_GERAL;
        std::memset(t.opcoes.bTransformacaoPermitida, 0, sizeof t.opcoes.bTransformacaoPermitida);
        t.opcoes.bTransformacaoPermitida[TRANSF_X] = 1;
        for (int c : permitidos)
            t.opcoes.bTransformacaoPermitida[c] = 1;
        t.opcoes.bDurbinWatson = bDurbinWatson;
        t.opcoes.nVariavelDW = m_k - 1;
        return true;
    }
    bool AnalisaVariaveis(const CabecalhoModelo&, const ListaDados&) override { return true; }
    void AbreProgresso(std::string_view, int) override {
        if (aoAbrir) aoAbrir();
    }
    void ProgressoTexto(std::string_view) override {}
    void ProgressoPosicao(int p) override {
        if (aoProgresso) aoProgresso(p);
    }
    void FechaProgresso() override {
        if (aoFechar) aoFechar();
    }
    void Mensagem(std::string_view, IconeMensagem, std::string_view) override {}

private:
    int m_k;
};

// Writes a model file of n observations and k variables whose saved options are those
// InterfaceBench chooses (what the program's options dialog then shows).
inline void GravaModeloBench(const std::filesystem::path& arquivo, int n, int k) {
    auto cab = std::make_unique<CabecalhoModelo>();
    IniciaCabecalhoNovo(*cab, 1134, 1134, 1134, 1134);
    for (int v = 0; v < k; ++v)
        std::snprintf(cab->szNomes[v], sizeof cab->szNomes[v], "X%d", v + 1);
    cab->opcoes.nMetodo = METODO_GERAL;
    std::memset(cab->opcoes.bTransformacaoPermitida, 0, sizeof cab->opcoes.bTransformacaoPermitida);
    cab->opcoes.bTransformacaoPermitida[TRANSF_X] = 1;
    cab->opcoes.bTransformacaoPermitida[TRANSF_INVERSO] = 1;
    cab->opcoes.bTransformacaoPermitida[TRANSF_LN] = 1;
    cab->opcoes.bDurbinWatson = 1;
    cab->opcoes.nVariavelDW = k - 1;
    cab->nVariaveis = k;
    cab->nDependente = k - 1;
    cab->nDados = cab->nDadosHabilitados = n;
    AplicaLargurasPadrao(*cab); // once the variables are counted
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
    GravaModelo(arquivo, *cab, &dados, nullptr);
}

// A sample shaped as appraisers' often are: n observations of 12 variables, the sixth
// disabled and five with zeros (which fix them at x), the last dependent. Its enabled
// columns also go to csv (a header line, then one line per observation) for a loop of the
// same fits elsewhere.
inline void GravaModeloFixos(const std::filesystem::path& arquivo,
                             const std::filesystem::path& csv, int n) {
    const int k = 12, desabilitada = 5;
    const bool comZeros[k] = {false, true, false, true, false, false,
                              true,  false, true, false, true, false};
    auto cab = std::make_unique<CabecalhoModelo>();
    IniciaCabecalhoNovo(*cab, 1134, 1134, 1134, 1134);
    for (int v = 0; v < k; ++v)
        std::snprintf(cab->szNomes[v], sizeof cab->szNomes[v], "X%d", v + 1);
    cab->nVariaveis = k;
    cab->nDependente = k - 1;
    cab->nDados = cab->nDadosHabilitados = n;
    cab->bHabilitada[desabilitada] = 0;
    AplicaLargurasPadrao(*cab);
    ListaDados dados;
    std::mt19937 gerador(2103);
    std::uniform_real_distribution<double> u(1.0, 100.0);
    std::normal_distribution<double> ruido(0.0, 0.1);
    std::FILE* f = std::fopen(csv.c_str(), "w");
    if (!f) return;
    for (int v = 0; v < k; ++v)
        if (v != desabilitada) std::fprintf(f, "%sX%d", v ? "," : "", v + 1);
    std::fprintf(f, "\n");
    for (int r = 0; r < n; ++r) {
        auto d = std::make_unique<RegistroDado>();
        std::memset(d.get(), 0, sizeof *d);
        double y = 2.0;
        for (int v = 0; v < k - 1; ++v) {
            double x = u(gerador);
            // Counts (rooms, parking spaces) that are sometimes none.
            if (comZeros[v]) x = (r + v) % 9 == 0 ? 0.0 : std::floor(x / 20.0);
            d->dValores[v] = x;
            y += v % 2 ? 0.3 * std::log(1.0 + x) : 5.0 / (1.0 + x);
        }
        d->dValores[k - 1] = std::exp(y + ruido(gerador));
        for (int v = 0; v < k; ++v)
            if (v != desabilitada)
                std::fprintf(f, "%s%.17g", v ? "," : "", d->dValores[v]);
        std::fprintf(f, "\n");
        dados.push_back(std::move(d));
    }
    std::fclose(f);
    GravaModelo(arquivo, *cab, &dados, nullptr);
}

// A model file of n observations and k variables, kept for the whole run.
struct ModeloBench {
    std::filesystem::path arquivo;
    ModeloBench(int n, int k) {
        arquivo = std::filesystem::temp_directory_path() /
                  ("qlt_bench_calcular_" + std::to_string(::getpid()) + "_" + std::to_string(n) +
                   "_" + std::to_string(k) + ".qlt");
        GravaModeloBench(arquivo, n, k);
    }
    ~ModeloBench() { std::filesystem::remove(arquivo); }
};

inline ModeloBench& Modelo(int n, int k) {
    static std::map<std::pair<int, int>, std::unique_ptr<ModeloBench>> modelos;
    auto& m = modelos[{n, k}];
    if (!m) m = std::make_unique<ModeloBench>(n, k);
    return *m;
}
