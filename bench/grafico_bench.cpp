// Time of one full redraw of a chart with 60,000 points (the model's observation limit)
// into a 1000 x 700 bitmap; and the screen's picture of a 60,000-point residual chart at a
// window's usual size on a surface like the window's, with every pointer a vector path
// that the X server rasterises (the way before) and with the pointers stamped at whole
// pixels on the surface's region lent as an image (the way now), paired in each round.
// Needs a display: xvfb-run build/bench/grafico_bench
#include "bench/medida_abertura.h"
#include "platform/desenho_grafico.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>
#include <wx/init.h>

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <memory>
#include <random>
#include <vector>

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

// Standardised residuals of 60,000 observations against their estimates, as the residuals
// window shows them: circles of radius 3, red where |z| >= 2, a title and axis titles.
ModeloGrafico ModeloResiduos() {
    ModeloGrafico m;
    m.titulo.linhas.push_back("Resíduos x Valores Estimados");
    m.titulo.negrito = true;
    m.titulo.tamanhoFonte = 10;
    m.eixoInferior.titulo = "Valores Estimados";
    m.eixoEsquerdo.titulo = "Resíduos Padronizados";
    m.legendaVisivel = false;
    auto& s = m.Serie(m.AdicionaSerie(SERIE_PONTOS));
    s.Ponteiro().estilo = PONTEIRO_CIRCULO;
    s.Ponteiro().largura = s.Ponteiro().altura = 3;
    s.DefineCor(RGBGrafico(0, 0, 160));
    std::mt19937 gerador(36);
    std::normal_distribution<double> normal;
    for (int i = 0; i < 60000; ++i) {
        const double z = normal(gerador), estimado = 11 + 1.5 * normal(gerador);
        s.AdicionaPonto(estimado, z, "", std::fabs(z) >= 2 ? RGBGrafico(255, 0, 0) : COR_DA_SERIE);
    }
    return m;
}

// A surface like a shown window's (the X server's), and a round trip that returns once
// the server has drawn everything sent to it.
struct Tela {
    wxFrame* frame = nullptr;
    cairo_surface_t* janela = nullptr;
    cairo_surface_t* copia = nullptr;
    Tela(const wxSize& t) {
        frame = new wxFrame(nullptr, wxID_ANY, "grafico_bench", wxDefaultPosition, t);
        frame->Show();
        wxClientDC dc(frame);
        auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
        cairo_surface_t* alvo = cairo_get_target(cr);
        janela = cairo_surface_create_similar(alvo, CAIRO_CONTENT_COLOR, t.x, t.y);
        copia = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1, 1);
    }
    ~Tela() {
        cairo_surface_destroy(copia);
        cairo_surface_destroy(janela);
        frame->Destroy();
    }
    void Espera() {
        cairo_surface_flush(janela);
        cairo_t* c = cairo_create(copia);
        cairo_set_source_surface(c, janela, -1, -1);
        cairo_paint(c);
        cairo_destroy(c);
    }
};

const wxSize TAMANHO(700, 400);
const wxRect AREA(0, 0, 700, 400);
constexpr double PPP = 96.0 / 72.0;

// The screen's picture with every pointer a vector path (the way before), or stamped at
// whole pixels (the way now), put on the window's surface and waited for.
void NaTela(Tela& tela, const ModeloGrafico& m, bool pontosEmPixels) {
    cairo_surface_t* s = DesenhaImagemTela(tela.janela, TAMANHO, AREA, m, PPP, pontosEmPixels);
    cairo_t* j = cairo_create(tela.janela);
    cairo_set_source_surface(j, s, 0, 0);
    cairo_paint(j);
    cairo_destroy(j);
    cairo_surface_destroy(s);
    tela.Espera();
}

std::string g_resumo;

// Paired rounds: in each, the old way then the new way; the medians and their ratio.
void ResiduosTela(benchmark::State& estado) {
    const ModeloGrafico m = ModeloResiduos();
    Tela tela(TAMANHO);
    std::vector<double> vetor, imagem, razao;
    for (auto _ : estado) {
        auto t0 = std::chrono::steady_clock::now();
        NaTela(tela, m, false);
        auto t1 = std::chrono::steady_clock::now();
        NaTela(tela, m, true);
        auto t2 = std::chrono::steady_clock::now();
        vetor.push_back(std::chrono::duration<double>(t1 - t0).count());
        imagem.push_back(std::chrono::duration<double>(t2 - t1).count());
        razao.push_back(vetor.back() / imagem.back());
        estado.SetIterationTime(imagem.back());
    }
    estado.counters["vetor_ms"] = medida_abertura::Mediana(vetor) * 1e3;
    estado.counters["carimbo_ms"] = medida_abertura::Mediana(imagem) * 1e3;
    estado.counters["razao"] = medida_abertura::Mediana(razao);
    char texto[200];
    std::snprintf(texto, sizeof texto,
                  "residual chart 700 x 400, 60,000 points, median of %zu paired rounds: vector %.1f ms, "
                  "stamped %.1f ms, ratio %.1fx; load %s\n",
                  razao.size(), medida_abertura::Mediana(vetor) * 1e3, medida_abertura::Mediana(imagem) * 1e3,
                  medida_abertura::Mediana(razao), medida_abertura::Carga().c_str());
    g_resumo = texto;
}
} // namespace

BENCHMARK_CAPTURE(Redesenho, pontos_60000, static_cast<int>(SERIE_PONTOS))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redesenho, linha_rapida_60000, static_cast<int>(SERIE_LINHA_RAPIDA))->Unit(benchmark::kMillisecond);
BENCHMARK(ResiduosTela)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(7);

int main(int argc, char** argv) {
    wxApp::SetInstance(new wxApp);
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv)) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::fputs(g_resumo.c_str(), stdout);
    wxEntryCleanup();
    return 0;
}
