// The data window on the largest model: 60,000 observations of 40 variables (47 grid
// columns). Opening the window, sorting by a variable column, saving after an edit.
// Runs under a display: xvfb-run -a build/bench/bench_janela_dados
#include "bench/janela_bench.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/data/janela_dados.h"
#include "shell/grade/grid_modelo.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Ambiente : AmbienteJanela {
    Ambiente() : AmbienteJanela(ModeloSintetico(40, MAX_DADOS)) {}
};

Ambiente& Amb() {
    static Ambiente a;
    return a;
}

struct Aberto {
    CQueltoDoc* doc = new CQueltoDoc;
    VisaoModelo* visao = new VisaoModelo;
    CDadosFrame* janela = nullptr;
    Aberto() {
        visao->SetDocument(doc);
        doc->OnOpenDocument(wxString(Amb().arquivo.c_str(), *wxConvFileName));
    }
    ~Aberto() {
        if (janela) janela->FechaSemPergunta();
        wxTheApp->ProcessPendingEvents();
        doc->Modify(false);
        delete visao;
    }
};

// The file's bytes into memory, one read: what opening the window is measured against.
void LeArquivo(benchmark::State& estado) {
    const auto tamanho = fs::file_size(Amb().arquivo);
    for (auto _ : estado) {
        std::string bytes(tamanho, '\0');
        std::FILE* f = std::fopen(Amb().arquivo.c_str(), "rb");
        const std::size_t lidos = f ? std::fread(bytes.data(), 1, tamanho, f) : 0;
        if (f) std::fclose(f);
        if (lidos != tamanho) estado.SkipWithError("not read");
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(LeArquivo)->Unit(benchmark::kMillisecond)->Iterations(3);

void AbreJanela(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        {
            Aberto a;
            estado.ResumeTiming();
            a.janela = AbreJanelaDados(a.doc, Amb().pai);
            a.janela->Update();
            estado.PauseTiming();
        }
        estado.ResumeTiming();
    }
}
BENCHMARK(AbreJanela)->Unit(benchmark::kMillisecond)->Iterations(3);

void ClassificaColuna(benchmark::State& estado) {
    Aberto a;
    a.janela = AbreJanelaDados(a.doc, Amb().pai);
    CGridModelo& g = a.janela->Dados()->Grade();
    bool bCrescente = false;
    for (auto _ : estado) {
        g.ClassificaColuna(7 + 5, bCrescente);
        g.Update();
        bCrescente = !bCrescente;
    }
}
BENCHMARK(ClassificaColuna)->Unit(benchmark::kMillisecond)->Iterations(5);

void SalvaAposEdicao(benchmark::State& estado) {
    Aberto a;
    a.janela = AbreJanelaDados(a.doc, Amb().pai);
    CDadosEditarView* v = a.janela->Dados();
    int n = 0;
    for (auto _ : estado) {
        v->Grade().AlteraTextoValidado(1 + n % 100, 7, std::to_string(n));
        ++n;
        if (!v->Salva()) estado.SkipWithError("a gravação falhou");
    }
}
BENCHMARK(SalvaAposEdicao)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return ExecutaBenchJanela(argc, argv, [] { return static_cast<wxWindow*>(Amb().pai); });
}
