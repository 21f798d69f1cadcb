// Time of one full redraw of a chart with 60,000 points (the model's observation limit)
// into a 1000 x 700 bitmap. Needs a display: xvfb-run build/bench/grafico_bench
#include "platform/desenho_grafico.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <cmath>

namespace {
ModeloGrafico Modelo(int tipo) {
    ModeloGrafico m;
    auto& s = m.Serie(m.AdicionaSerie(tipo));
    for (int i = 0; i < 60000; ++i) s.AdicionaPonto(i, std::sin(i * 0.001) * 100 + (i * 7919 % 97) * 0.5);
    return m;
}

void Redesenho(benchmark::State& estado, int tipo) {
    const ModeloGrafico m = Modelo(tipo);
    wxBitmap bmp(1000, 700, 24);
    wxMemoryDC dc(bmp);
    for (auto _ : estado) DesenhaGrafico(dc, wxRect(0, 0, 1000, 700), m, 96.0 / 72.0);
}
} // namespace

BENCHMARK_CAPTURE(Redesenho, pontos_60000, static_cast<int>(SERIE_PONTOS))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redesenho, linha_rapida_60000, static_cast<int>(SERIE_LINHA_RAPIDA))->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
