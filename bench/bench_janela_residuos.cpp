// The residuals window on the largest model: 60,000 observations of 6 variables, calculated
// with one equation. Opening the window fills the residuals page (table, chart and pane)
// and the Cook's distance page (hat diagonal, table and both charts).
// Runs under a display: xvfb-run -a build/bench/bench_janela_residuos
#include "bench/janela_bench.h"
#include "results/ui/janela_residuos.h"

namespace {

// Values that are not collinear, so that X'X can be inverted; one equation calculated.
ModeloSintetico ModeloCalculado() {
    const int k = 6;
    ModeloSintetico m(k, MAX_DADOS);
    for (int r = 0; r < MAX_DADOS; ++r)
        for (int v = 0; v < k; ++v)
            m.dados[r]->dValores[v] = 1.0 + v + ((r + 1) * 7919L * (v + 3) % 1009) / 10.0;
    m.cab->nCalculado = 3;
    m.cab->nEquacoes = 1;
    m.cab->dDesvioPadrao[0] = m.cab->dDesvioPadraoEstimativa[0] = 2.5;
    for (int v = 0; v < k; ++v) {
        m.cab->bHabilitada[v] = 1;
        m.cab->nTransformacao[v][0] = TRANSF_X;
        m.cab->dExpoente[v][0] = 1.0;
    }
    return m;
}

struct Ambiente : AmbienteJanela {
    Ambiente() : AmbienteJanela(ModeloCalculado()) {}
};

Ambiente& Amb() {
    static Ambiente a;
    return a;
}

void AbreJanela(benchmark::State& estado) {
    for (auto _ : estado) {
        estado.PauseTiming();
        auto* doc = new CQueltoDoc;
        auto* visao = new VisaoModelo;
        visao->SetDocument(doc);
        doc->OnOpenDocument(wxString(Amb().arquivo.c_str(), *wxConvFileName));
        estado.ResumeTiming();
        wxWindow* janela = AbreJanelaResiduos(*doc, Amb().pai);
        janela->Show();
        janela->Update();
        estado.PauseTiming();
        janela->Destroy();
        wxTheApp->ProcessPendingEvents();
        delete visao;
        estado.ResumeTiming();
    }
}
BENCHMARK(AbreJanela)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return ExecutaBenchJanela(argc, argv, [] { return static_cast<wxWindow*>(Amb().pai); });
}
