// The data window on the largest model: 60,000 observations of 40 variables (47 grid
// columns). Opening the window from the command to the settled window, paired with reading
// the model file, with the process's peak memory; then sorting by a variable column and
// saving after an edit.
// Runs under a display: xvfb-run -a build/bench/bench_janela_dados
// QLT_RODADAS=n sets the number of paired rounds of the opening (9 by default, at least 7).
// bench_janela_dados --grava-modelo FILE writes the model; bench_janela_dados --uma-abertura
// FILE opens the data window on it once, as the first opening in a new process, and prints
// "QLT abertura=seconds pico_MB=... limite_MB=..." (scripts/desempenho.sh).
#include "bench/janela_bench.h"
#include "bench/medida_abertura.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/data/janela_dados.h"
#include "shell/grade/grid_modelo.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace medida_abertura;

// The model file of the one-opening mode; empty: a new model for this run.
std::string g_modelo;

struct Ambiente : AmbienteJanela {
    Ambiente() : AmbienteJanela(ModeloSintetico(40, MAX_DADOS)) {}
    explicit Ambiente(const std::string& existente) : AmbienteJanela(fs::path(existente)) {}
};

Ambiente& Amb() {
    static Ambiente a = g_modelo.empty() ? Ambiente() : Ambiente(g_modelo);
    return a;
}

// The model as its own window holds it before the command: the document open, no data
// window.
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
        ProcessaEventos();
        doc->Modify(false);
        delete visao;
        ProcessaEventos();
    }
};

// The file's bytes into memory, one read: what opening the window is measured against.
// Into a new buffer (the memory's first touch included, as the window's own records pay
// it), or into one already in memory (the bytes' copy alone, the stricter measure).
double LeArquivo(std::string* pronto = nullptr) {
    const auto tamanho = fs::file_size(Amb().arquivo);
    const auto inicio = Relogio::now();
    std::string novo;
    std::string& bytes = pronto ? *pronto : novo;
    bytes.resize(tamanho);
    std::FILE* f = std::fopen(Amb().arquivo.c_str(), "rb");
    const std::size_t lidos = f ? std::fread(bytes.data(), 1, tamanho, f) : 0;
    if (f) std::fclose(f);
    benchmark::DoNotOptimize(bytes.data());
    const double t = Segundos(inicio, Relogio::now());
    if (lidos != tamanho) {
        std::fprintf(stderr, "model file not read\n");
        std::exit(2);
    }
    return t;
}

struct Rodada {
    double leitura = 0, leituraPronta = 0, abertura = 0, primeira = 0;
    int pinturasGrade = 0;
    long ocioKb = 0, picoKb = 0;
};

// One round: the file read, then the command that opens the data window (what the menu
// command calls) until the window has settled (no window painted for 0.3 s), with the time
// of the grid's first paint, how often the grid painted, and the peak memory of the process
// while it opens against the idle program's.
// Without the reads (the one-opening mode), nothing before the opening touches memory the
// window could reuse.
Rodada MedeRodada(bool comLeituras = true) {
    Rodada r;
    Aberto a;
    if (comLeituras) {
        r.leitura = LeArquivo();
        std::string pronto(fs::file_size(Amb().arquivo), '\0');
        r.leituraPronta = LeArquivo(&pronto);
    }
    ProcessaEventos();
    ZeraPico();
    r.ocioKb = StatusKb("VmHWM");
    ZeraPico();
    const auto inicio = Relogio::now();
    a.janela = AbreJanelaDados(a.doc, Amb().pai);
    ContaPinturas pinturas(a.janela->Dados()->Grade().GetGridWindow());
    const bool bPintou = pinturas.EsperaPintura();
    r.primeira = Segundos(inicio, Relogio::now());
    r.abertura = Segundos(inicio, EsperaAssentar());
    r.pinturasGrade = pinturas.Pinturas();
    r.picoKb = StatusKb("VmHWM");
    if (!bPintou) {
        std::fprintf(stderr, "the data grid never painted\n");
        std::exit(2);
    }
    return r;
}

// The goal: settled within 0.5 s of the command, and a peak of at most the idle program's
// plus the model file plus 100 MB.
void AbreJanelaPareada(benchmark::State& estado) {
    const char* env = std::getenv("QLT_RODADAS");
    const int nRodadas = std::max(7, env ? std::atoi(env) : 9);
    // MB of 10^6 bytes throughout (VmHWM comes in kB of 1,024 bytes).
    const double arquivoMb = static_cast<double>(fs::file_size(Amb().arquivo)) / 1e6;
    const auto Mb = [](long kb) { return kb * 1024.0 / 1e6; };
    const std::string cargaAntes = Carga();
    std::vector<double> leituras, prontas, aberturas, razoes, razoesProntas;
    long ocioKb = 0, picoKb = 0, acimaKb = 0;
    for (auto _ : estado) {
        MedeRodada(); // warms the page cache and the toolkit's first-use costs
        for (int i = 0; i < nRodadas; ++i) {
            const Rodada r = MedeRodada();
            leituras.push_back(r.leitura);
            prontas.push_back(r.leituraPronta);
            aberturas.push_back(r.abertura);
            razoes.push_back(r.abertura / r.leitura);
            razoesProntas.push_back(r.abertura / r.leituraPronta);
            if (r.picoKb - r.ocioKb >= acimaKb) {
                acimaKb = r.picoKb - r.ocioKb;
                ocioKb = r.ocioKb;
                picoKb = r.picoKb;
            }
        }
        estado.SetIterationTime(Mediana(aberturas));
    }
    const double abertura = Mediana(aberturas), leitura = Mediana(leituras);
    const double acimaMb = Mb(acimaKb), limiteMb = arquivoMb + 100.0;
    const bool bTempo = abertura <= 0.5, bMemoria = acimaMb <= limiteMb;
    std::printf("\nData window, 60,000 x 40 (file %.0f MB), %d paired rounds, %u cores; load %s "
                "-> %s\n",
                arquivoMb, nRodadas, std::thread::hardware_concurrency(), cargaAntes.c_str(),
                Carga().c_str());
    std::printf("  command to settled window: median %.0f ms (goal 500 ms: %s)\n", abertura * 1e3,
                bTempo ? "met" : "MISSED");
    std::printf("  reading the file into a new buffer: median %.0f ms, opening / reading %.2f "
                "(median of the pairs)\n",
                leitura * 1e3, Mediana(razoes));
    std::printf("  reading it into a buffer in memory: median %.0f ms, opening / reading %.2f\n",
                Mediana(prontas) * 1e3, Mediana(razoesProntas));
    std::printf("  VmHWM while opening: %.0f MB, idle %.0f MB, +%.0f MB (bound idle + file + "
                "100 MB = +%.0f MB: %s)\n\n",
                Mb(picoKb), Mb(ocioKb), acimaMb, limiteMb, bMemoria ? "met" : "MISSED");
    estado.counters["opening_ms"] = abertura * 1e3;
    estado.counters["reading_ms"] = leitura * 1e3;
    estado.counters["ratio"] = Mediana(razoes);
    estado.counters["ratio_buffer_in_memory"] = Mediana(razoesProntas);
    estado.counters["peak_over_idle_MB"] = acimaMb;
    estado.counters["bound_MB"] = limiteMb;
}
BENCHMARK(AbreJanelaPareada)->Unit(benchmark::kMillisecond)->Iterations(1)->UseManualTime();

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

// The first opening in this process, printed for scripts/desempenho.sh.
int UmaAbertura() {
    ProcessaEventos();
    const Rodada r = MedeRodada(false);
    const auto Mb = [](long kb) { return kb * 1024.0 / 1e6; };
    std::printf("QLT abertura=%.9f pico_MB=%.1f limite_MB=%.1f primeira=%.9f pinturas=%d\n",
                r.abertura, Mb(r.picoKb),
                Mb(r.ocioKb) + double(fs::file_size(Amb().arquivo)) / 1e6 + 100.0, r.primeira,
                r.pinturasGrade);
    return 0;
}

int main(int argc, char** argv) {
    const std::string modo = argc > 2 ? argv[1] : "";
    if (modo == "--grava-modelo") {
        const ModeloSintetico m(40, MAX_DADOS);
        return GravaModelo(argv[2], *m.cab, &m.dados, &m.avaliandos) ? 0 : 1;
    }
    if (modo == "--uma-abertura") {
        g_modelo = argv[2];
        int n = 1;
        return ExecutaNoWx(n, argv, UmaAbertura, [] { return static_cast<wxWindow*>(Amb().pai); });
    }
    return ExecutaBenchJanela(argc, argv, [] { return static_cast<wxWindow*>(Amb().pai); });
}
