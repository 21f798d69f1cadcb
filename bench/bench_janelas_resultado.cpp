// Every result window on the largest calculated model: 60,000 observations of 8 variables
// (the general search with x, 1/x and ln(x), three properties to appraise). Each run opens
// a fresh document (header only, as the program keeps it idle), reads the model file once
// (what the window is compared with), then opens the window the way the menu command does
// (its registered factory, then Show) and measures until the window has settled (no window
// painted for 0.3 s; the time is the last paint's). A page in a tab other than the first
// ("Cook", "Transformada", "Normalizada") is timed from the click on its tab, in a window
// just opened, until it has settled; its memory peak covers opening the window too.
// Besides the time:
//   x_leitura  opening ÷ reading the model file, paired in the same run;
//   pico_MB    the process's peak resident memory (VmHWM) while the window opens, the peak
//              reset first (clear_refs 5);
//   limite_MB  the idle process's resident memory plus the model file's size plus 100 MB;
//   folga_MB   limite_MB - pico_MB (negative: over the bound).
// Medians over 7 runs; the load is printed by the library's header and again at the end.
// Runs under a display: xvfb-run -a -s "-screen 0 1600x1000x24" build/bench/bench_janelas_resultado
// --grava-modelo FILE writes the calculated model; --uma-abertura FILE NAME opens the window
// NAME (as registered below) on it once, as the first opening in a new process, and prints
// "QLT abertura=seconds pico_MB=... limite_MB=..." (scripts/desempenho.sh).
#include "bench/janela_bench.h"
#include "bench/medida_abertura.h"
#include "bench/modelo_calculo_bench.h"
#include "libs/calcular/calcula_modelo.h"
#include "results/ui/janela_resultado.h"
#include "results/ui/registro_resultados.h"
#include "shell/controles/pintura_unica.h"
#include "shell/janelas/janelas_resultado.h"
#include "tools/ui/janela_projecao.h"

#include <wx/notebook.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <string>

namespace {

namespace fs = std::filesystem;
using medida_abertura::Relogio;
using medida_abertura::Segundos;

constexpr int kObservacoes = MAX_DADOS; // 60,000
constexpr int kVariaveis = 8;

// The model of the calculation benchmarks with three properties to appraise, calculated.
ModeloSintetico ModeloGrande() {
    ModeloSintetico m(kVariaveis, kObservacoes, 3);
    std::mt19937 gerador(14653);
    std::uniform_real_distribution<double> u(1.0, 100.0);
    std::normal_distribution<double> ruido(0.0, 0.1);
    for (auto& d : m.dados) {
        double y = 2.0;
        for (int v = 0; v < kVariaveis - 1; ++v) {
            d->dValores[v] = u(gerador);
            y += (v % 2 ? 0.3 * std::log(d->dValores[v]) : 5.0 / d->dValores[v]);
        }
        d->dValores[kVariaveis - 1] = std::exp(y + ruido(gerador));
        std::memset(d->dResiduos, 0, sizeof d->dResiduos);
    }
    for (auto& a : m.avaliandos)
        for (int v = 0; v < kVariaveis - 1; ++v)
            a->dValores[v] = u(gerador);
    return m;
}

// Writes the model and calculates it; false when it could not.
bool GravaModeloCalculado(const fs::path& arquivo) {
    if (!TabelasDoPrograma()) return false;
    const ModeloSintetico m = ModeloGrande();
    InterfaceBench ui(kVariaveis);
    return GravaModelo(arquivo, *m.cab, &m.dados, &m.avaliandos) &&
           CalculaModelo(arquivo, ui, PastaPrograma());
}

// The model file of the one-opening mode; empty: a new model for this run.
std::string g_modelo;

struct Ambiente : AmbienteJanela {
    std::uintmax_t tamanho = 0;
    Ambiente() : AmbienteJanela(ModeloGrande()) {
        InterfaceBench ui(kVariaveis);
        if (!TabelasDoPrograma() || !CalculaModelo(arquivo, ui, PastaPrograma())) {
            std::fprintf(stderr, "the model was not calculated\n");
            std::exit(2);
        }
        Registra();
    }
    explicit Ambiente(const std::string& existente) : AmbienteJanela(fs::path(existente)) {
        Registra();
    }

private:
    void Registra() {
        tamanho = fs::file_size(arquivo);
        // QLT_GUARDA_MODELO=path keeps a copy of the calculated model (to open it in the program).
        if (const char* copia = std::getenv("QLT_GUARDA_MODELO"))
            fs::copy_file(arquivo, copia, fs::copy_options::overwrite_existing);
        RegistraJanelasResultados();
        RegistraJanelasFerramentas();
    }
};

Ambiente& Amb() {
    static Ambiente a = g_modelo.empty() ? Ambiente() : Ambiente(g_modelo);
    return a;
}

// The file's bytes into memory, one read.
double LeArquivo() {
    const auto t0 = Relogio::now();
    std::string bytes(Amb().tamanho, '\0');
    std::FILE* f = std::fopen(Amb().arquivo.c_str(), "rb");
    const std::size_t lidos = f ? std::fread(bytes.data(), 1, bytes.size(), f) : 0;
    if (f) std::fclose(f);
    benchmark::DoNotOptimize(bytes.data());
    const auto t1 = Relogio::now();
    if (lidos != bytes.size()) {
        std::fprintf(stderr, "the model file was not read\n");
        std::exit(2);
    }
    return Segundos(t0, t1);
}

// Opens the slot's window as the model window's command does (the main window held until
// the opening is over) and returns when every window has settled, with that time.
wxWindow* AbreComoComando(CQueltoDoc& doc, SlotJanela slot, Relogio::time_point& assentada) {
    // The projection's command releases the records first (the window reads the file).
    if (slot == SlotJanela::Projecao || slot == SlotJanela::MonteCarlo) doc.LiberaDados();
    const FabricaJanela* fabrica = JanelaResultado(slot);
    CongelaAteAcomodar(Amb().pai);
    wxWindow* janela = fabrica ? (*fabrica)(doc, Amb().pai) : nullptr;
    if (!janela) return nullptr;
    SlotDoDocumento(doc, slot) = janela;
    janela->Show();
    assentada = medida_abertura::EsperaAssentar();
    return janela;
}

// The user's click on tab `pagina` of an open window, until every window has settled;
// false when it has no such tab.
bool MostraAba(wxWindow* janela, int pagina, Relogio::time_point& assentada) {
    auto* jr = dynamic_cast<CJanelaResultado*>(janela);
    if (!jr || !jr->Abas() || static_cast<int>(jr->Abas()->GetPageCount()) <= pagina) return false;
    jr->Abas()->SetSelection(static_cast<std::size_t>(pagina));
    assentada = medida_abertura::EsperaAssentar();
    return true;
}

// One opening: its time, the file's read before it (0 when not asked), the peak memory and
// the bound, in MiB. Empty, with a reason, when the window did not open.
struct Abertura {
    double t = 0, leitura = 0, pico = 0, limite = 0;
    const char* erro = nullptr;
};

Abertura AbreUmaVez(SlotJanela slot, int pagina, bool comLeitura) {
    const double mb = 1e6; // MB of 10^6 bytes, as every figure of the README
    Abertura r;
    auto* doc = new CQueltoDoc;
    auto* visao = new VisaoModelo;
    visao->SetDocument(doc);
    if (!doc->OnOpenDocument(wxString(Amb().arquivo.c_str(), *wxConvFileName))) {
        delete visao;
        r.erro = "the model did not open";
        return r;
    }
    wxTheApp->Yield(true);
    if (comLeitura) r.leitura = LeArquivo();
    // What earlier runs freed goes back to the system, so that the idle figure is what the
    // program with this model open holds.
    malloc_trim(0);
    if (!medida_abertura::ZeraPico()) {
        delete visao;
        r.erro = "clear_refs refused";
        return r;
    }
    const long ocioso = medida_abertura::StatusKb("VmRSS");
    auto t0 = Relogio::now(), t1 = t0;
    wxWindow* janela = AbreComoComando(*doc, slot, t1);
    if (janela && pagina > 0) {
        // A tab is its own command: timed from the click, the window open before it.
        t0 = Relogio::now();
        if (!MostraAba(janela, pagina, t1)) {
            janela->Destroy();
            janela = nullptr;
        }
    }
    const long hwm = medida_abertura::StatusKb("VmHWM");
    if (!janela) {
        delete visao;
        r.erro = "the window did not open";
        return r;
    }
    r.t = Segundos(t0, t1);
    r.pico = hwm * 1024.0 / mb;
    r.limite = (ocioso * 1024.0 + double(Amb().tamanho)) / mb + 100.0;
    janela->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxTheApp->Yield(true);
    delete visao;
    return r;
}

void AbreJanela(benchmark::State& estado, SlotJanela slot, int pagina) {
    const double mb = 1e6;
    double razao = 0, pico = 0, limite = 0;
    for (auto _ : estado) {
        const Abertura a = AbreUmaVez(slot, pagina, true);
        if (a.erro) {
            estado.SkipWithError(a.erro);
            break;
        }
        estado.SetIterationTime(a.t);
        razao = a.t / a.leitura;
        pico = a.pico;
        limite = a.limite;
    }
    estado.counters["x_leitura"] = razao;
    estado.counters["pico_MB"] = pico;
    estado.counters["limite_MB"] = limite;
    estado.counters["folga_MB"] = limite - pico;
    estado.counters["arquivo_MB"] = double(Amb().tamanho) / mb;
}

void Registra(const char* nome, SlotJanela slot, int pagina = 0) {
    benchmark::RegisterBenchmark(nome, AbreJanela, slot, pagina)
        ->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(7)
        ->ComputeStatistics(
            "max",
            [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->ReportAggregatesOnly(true);
}

struct JanelaNomeada {
    const char* nome;
    SlotJanela slot;
    int pagina;
};
const JanelaNomeada kJanelas[] = {
    {"Residuos", SlotJanela::Residuos, 0},
    {"Cook", SlotJanela::Residuos, 1},
    {"ResiduosVariaveis", SlotJanela::ResiduosVariaveis, 0},
    {"Aderencia", SlotJanela::Aderencia, 0},
    {"Validacao", SlotJanela::Validacao, 0},
    {"ExibirVariaveis/Direta", SlotJanela::ExibirVariaveis, 0},
    {"ExibirVariaveis/Transformada", SlotJanela::ExibirVariaveis, 1},
    {"ExibirVariaveis/Normalizada", SlotJanela::ExibirVariaveis, 2},
    {"PCA", SlotJanela::PCA, 0},
    {"Projecao", SlotJanela::Projecao, 0},
};
const JanelaNomeada* g_janela = nullptr;

// The first opening of g_janela in this process, printed for scripts/desempenho.sh.
int UmaAbertura() {
    wxTheApp->Yield(true);
    const Abertura a = AbreUmaVez(g_janela->slot, g_janela->pagina, false);
    if (a.erro) {
        std::fprintf(stderr, "%s\n", a.erro);
        return 2;
    }
    std::printf("QLT abertura=%.9f pico_MB=%.1f limite_MB=%.1f\n", a.t, a.pico, a.limite);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string modo = argc > 2 ? argv[1] : "";
    if (modo == "--grava-modelo") return GravaModeloCalculado(argv[2]) ? 0 : 1;
    if (modo == "--uma-abertura" && argc == 4) {
        g_modelo = argv[2];
        for (const auto& j : kJanelas)
            if (std::string(argv[3]) == j.nome) g_janela = &j;
        if (!g_janela) return 2;
        int n = 1;
        return ExecutaNoWx(n, argv, UmaAbertura, [] { return static_cast<wxWindow*>(Amb().pai); });
    }
    for (const auto& j : kJanelas)
        Registra(j.nome, j.slot, j.pagina);
    const int r = ExecutaBenchJanela(argc, argv, [] { return static_cast<wxWindow*>(Amb().pai); });
    std::printf("model %.1f MB; load at the end: %s\n", double(Amb().tamanho) / 1e6,
                medida_abertura::Carga().c_str());
    return r;
}
