// Paired rounds in one process, on the machine as it is, with its load printed:
//
// 1. The worker pool: the search (options, sums, search) with the automatic worker count
//    against one worker, at n = 500, 5,000 and 60,000 with k = 8 and 10; each round runs
//    both, in alternating order, and the median of the rounds' ratios must be at most 1.1.
//    Beside it, the speed-up of the part after the sums with one worker per core against
//    one worker.
// 2. With --carga the same check while this program keeps every core busy itself.
// 3. The whole calculation (read, search, the 100 candidates' statistics, safe write) at
//    n = 60,000, k = 8 against copying the same file with fsync; the median ratio must be
//    at most 2. Beside it, the time the disk takes to remove the copy: the calculation's
//    safe write pays as much when it replaces the old file, the copy does not.
//
// Usage: bench_desempenho_calculo [--carga] [--rodadas N] [--so-busca | --so-modelo]
// Exit status 1 when a goal is missed.
#include "bench/modelo_calculo_bench.h"
#include "libs/calcular/calcula_modelo.h"
#include "libs/calcular/calculo_regressao.h"
#include "libs/calcular/motor_rapido.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point a, Relogio::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

double Mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

std::string Carga() {
    char linha[128] = "?";
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (!std::fgets(linha, sizeof linha, f)) linha[0] = 0;
        std::fclose(f);
    }
    std::string s(linha);
    while (!s.empty() && (s.back() == '\n' || s.back() == ' '))
        s.pop_back();
    return s;
}

// Keeps every core busy while it lives (the opt-in loaded mode).
class Carregador {
public:
    explicit Carregador(int n) {
        for (int i = 0; i < n; ++i)
            m_threads.emplace_back([this] {
                volatile double x = 1.0;
                while (!m_parar.load(std::memory_order_relaxed))
                    for (int j = 0; j < 100000; ++j)
                        x = x * 1.0000001 + 1e-9;
            });
    }
    ~Carregador() {
        m_parar = true;
        for (auto& t : m_threads)
            t.join();
    }

private:
    std::atomic<bool> m_parar{false};
    std::vector<std::thread> m_threads;
};

// One search with the fast engine and nTrabalhadores: its whole time and the time after
// the sums (from the bar's first position to the window's close).
struct TempoBusca {
    double total = 0.0, aposSomas = 0.0;
};

TempoBusca Busca(const ModeloBench& modelo, int k, int nTrabalhadores) {
    InterfaceBench ui(k);
    Relogio::time_point inicioBusca{}, fim{};
    ui.aoProgresso = [&](int) {
        if (inicioBusca == Relogio::time_point{}) inicioBusca = Relogio::now();
    };
    ui.aoFechar = [&] { fim = Relogio::now(); };
    OpcoesMotor motor;
    motor.nTrabalhadores = nTrabalhadores;
    ContextoCalculo ctx(modelo.arquivo, ui, modelo.arquivo.parent_path(), motor);
    if (!LeCabecalhoModelo(ctx.arquivo, ctx.cabBiblioteca.get()) ||
        !LeRegistrosModelo(ctx.arquivo, *ctx.cabBiblioteca, ctx.dados, ctx.avaliandos)) {
        std::fprintf(stderr, "model not read\n");
        std::exit(2);
    }
    const auto t0 = Relogio::now();
    if (CalculaRegressao(ctx, MODO_INTERATIVO, 0) != METODO_GERAL) {
        std::fprintf(stderr, "search failed\n");
        std::exit(2);
    }
    const auto t1 = Relogio::now();
    return {Segundos(t0, t1), Segundos(inicioBusca, fim)};
}

// The worker pool's check at every size; false when a median ratio is above 1.1.
bool VerificaTrabalhadores(int rodadas, bool comVelocidade) {
    std::printf("%-16s %10s %10s %12s %8s", "n, k", "auto ms", "1 worker", "auto/1 med.", "goal");
    if (comVelocidade) std::printf(" %16s", "after sums 1/8");
    std::printf("   load before -> after\n");
    bool ok = true;
    const int nucleos = NucleosDisponiveis();
    for (int k : {8, 10})
        for (int n : {500, 5000, 60000}) {
            const ModeloBench& modelo = Modelo(n, k);
            const std::string antes = Carga();
            Busca(modelo, k, 1); // the file in the page cache, the code warm
            std::vector<double> razoes, tAuto, tUm, aceleracao;
            for (int r = 0; r < rodadas; ++r) {
                TempoBusca a, u;
                if (r % 2 == 0) {
                    a = Busca(modelo, k, 0);
                    u = Busca(modelo, k, 1);
                } else {
                    u = Busca(modelo, k, 1);
                    a = Busca(modelo, k, 0);
                }
                razoes.push_back(a.total / u.total);
                tAuto.push_back(a.total);
                tUm.push_back(u.total);
            }
            // Apart, so that no round's pair follows a run on every core.
            for (int r = 0; comVelocidade && r < rodadas; ++r) {
                const TempoBusca um = Busca(modelo, k, 1), todos = Busca(modelo, k, nucleos);
                aceleracao.push_back(um.aposSomas / todos.aposSomas);
            }
            const double razao = Mediana(razoes);
            const bool bom = razao <= 1.1;
            ok = ok && bom;
            char rotulo[32];
            std::snprintf(rotulo, sizeof rotulo, "%d, %d", n, k);
            std::printf("%-16s %10.2f %10.2f %12.3f %8s", rotulo, Mediana(tAuto) * 1e3,
                        Mediana(tUm) * 1e3, razao, bom ? "ok" : "MISSED");
            if (comVelocidade) std::printf(" %15.2fx", Mediana(aceleracao));
            std::printf("   %s -> %s\n", antes.c_str(), Carga().c_str());
            std::fflush(stdout);
        }
    return ok;
}

// Reads the file and writes a copy beside it, flushed with fsync, then removes the copy:
// the copy's time, and apart the removal's (what replacing a file of that size costs the
// disk by itself, paid by every safe write of the model but not by the copy).
struct TempoCopia {
    double copia = 0.0, remocao = 0.0;
};

TempoCopia CopiaComFsync(const std::filesystem::path& origem) {
    const auto destino = origem.string() + ".copia";
    const auto t0 = Relogio::now();
    const int de = ::open(origem.c_str(), O_RDONLY | O_CLOEXEC);
    const int para = ::open(destino.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::vector<char> buffer(std::size_t(1) << 20);
    bool ok = de >= 0 && para >= 0;
    for (ssize_t lidos; ok && (lidos = ::read(de, buffer.data(), buffer.size())) > 0;)
        ok = ::write(para, buffer.data(), std::size_t(lidos)) == lidos;
    ok = ok && ::fsync(para) == 0;
    if (de >= 0) ::close(de);
    if (para >= 0) ::close(para);
    const auto t1 = Relogio::now();
    std::filesystem::remove(destino);
    const auto t2 = Relogio::now();
    if (!ok) {
        std::fprintf(stderr, "copy failed\n");
        std::exit(2);
    }
    return {Segundos(t0, t1), Segundos(t1, t2)};
}

// The whole calculation against the file's copy; false when the median ratio is above 2.
bool VerificaModelo(int rodadas) {
    const int n = 60000, k = 8;
    const ModeloBench& modelo = Modelo(n, k);
    InterfaceBench ui(k);
    // The phases, from the progress windows: reading and preparing until the search's
    // window opens, the search, the candidates' statistics, and writing after the last.
    std::vector<Relogio::time_point> marcas;
    ui.aoAbrir = [&] { marcas.push_back(Relogio::now()); };
    ui.aoFechar = [&] { marcas.push_back(Relogio::now()); };
    std::vector<double> fases[4];
    const auto calcula = [&] {
        marcas.clear();
        const auto t0 = Relogio::now();
        if (!CalculaModelo(modelo.arquivo, ui, modelo.arquivo.parent_path())) {
            std::fprintf(stderr, "calculation failed\n");
            std::exit(2);
        }
        const auto t1 = Relogio::now();
        if (marcas.size() == 4) {
            fases[0].push_back(Segundos(t0, marcas[0]));
            fases[1].push_back(Segundos(marcas[0], marcas[1]));
            fases[2].push_back(Segundos(marcas[2], marcas[3]));
            fases[3].push_back(Segundos(marcas[3], t1));
        }
        return Segundos(t0, t1);
    };
    const std::string antes = Carga();
    calcula();
    for (auto& f : fases)
        f.clear();
    std::vector<double> razoes, tCalculo, tCopia, tRemocao;
    for (int r = 0; r < rodadas; ++r) {
        double c;
        TempoCopia p;
        if (r % 2 == 0) {
            c = calcula();
            p = CopiaComFsync(modelo.arquivo);
        } else {
            p = CopiaComFsync(modelo.arquivo);
            c = calcula();
        }
        razoes.push_back(c / p.copia);
        tCalculo.push_back(c);
        tCopia.push_back(p.copia);
        tRemocao.push_back(p.remocao);
    }
    const double razao = Mediana(razoes);
    const bool bom = razao <= 2.0;
    std::printf("CalculaModelo n = %d, k = %d (%.0f MB): %.0f ms; copy with fsync %.0f ms; "
                "median ratio %.2f (goal <= 2: %s)   load %s -> %s\n",
                n, k, double(std::filesystem::file_size(modelo.arquivo)) / 1e6,
                Mediana(tCalculo) * 1e3, Mediana(tCopia) * 1e3, razao, bom ? "ok" : "MISSED",
                antes.c_str(), Carga().c_str());
    if (!fases[0].empty())
        std::printf("  medians: reading and preparing %.0f ms, search %.0f ms, candidates %.0f ms, "
                    "writing %.0f ms\n  (removing the copy afterwards takes %.0f ms, not counted "
                    "in the copy; the calculation pays as much when its file replaces the old one)\n",
                    Mediana(fases[0]) * 1e3, Mediana(fases[1]) * 1e3, Mediana(fases[2]) * 1e3,
                    Mediana(fases[3]) * 1e3, Mediana(tRemocao) * 1e3);
    return bom;
}

} // namespace

int main(int argc, char** argv) {
    bool carga = false, busca = true, modelo = true;
    int rodadas = 16; // even: each side runs first in half of the rounds
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--carga")
            carga = true;
        else if (a == "--so-busca")
            modelo = false;
        else if (a == "--so-modelo")
            busca = false;
        else if (a == "--rodadas" && i + 1 < argc)
            rodadas = std::max(1, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--carga] [--rodadas N] [--so-busca | --so-modelo]\n",
                         argv[0]);
            return 2;
        }
    }
    std::printf("%d cores, %d idle now; %d paired rounds per figure; load %s\n",
                NucleosDisponiveis(), NucleosLivres(), rodadas, Carga().c_str());
    bool ok = true;
    if (busca) {
        std::printf("\nSearch, automatic workers against one (x, 1/x, ln x; general method):\n");
        ok = VerificaTrabalhadores(rodadas, true) && ok;
        if (carga) {
            std::printf("\nThe same with every core kept busy by this program:\n");
            Carregador c(NucleosDisponiveis());
            ok = VerificaTrabalhadores(rodadas, false) && ok;
        }
    }
    if (modelo) {
        std::printf("\nWhole calculation against copying the file:\n");
        ok = VerificaModelo(rodadas) && ok;
    }
    return ok ? 0 : 1;
}
