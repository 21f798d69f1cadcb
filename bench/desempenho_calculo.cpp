// The README's speed figures, each measured as the user meets it and printed with the
// machine's load. Every timed calculation and every window's opening runs in a fresh
// process (this program started again with a --filho-* mode, or a window benchmark in its
// one-opening mode), and each figure is the median of paired rounds whose two sides run
// in alternating order:
//
// 1. The search with the reference and the fast engine, each process reading the model
//    file itself: microseconds per combination and their ratio.
// 2. The worker pool: the search with the automatic worker count against one worker, at
//    n = 500, 5,000 and 60,000 with k = 8 and 10 (goal: median ratio at most 1.1), with how
//    many automatic rounds started helpers (the count follows the load and a 2 ms estimate
//    of the search: near its threshold it changes from round to round), and the
//    speed-up of the part after the sums with one worker per core against one worker.
//    With --carga the same check while this program keeps every core busy.
// 3. The whole calculation (read, search, the 100 candidates' statistics, safe write) of
//    60,000 x 8 against copying the same file with `dd conv=fsync` to a new file (goal:
//    median ratio at most 2), and against what replacing a file costs at least: the same
//    copy, then a rename over an old file of the same size; each timed from start to exit.
// 4. With --ancora COMMAND (e.g. "python3 scripts/ancora_busca.py"): the search on a
//    sample of 3,000 observations of 12 variables, one disabled and five fixed at x by
//    their zeros, with all seven codes (7^11 positions, 7^6 evaluated), in a new process,
//    against a loop of the same least-squares fits run by COMMAND on the sample's CSV file
//    (goal: at least 5 times faster).
// 5. With --janelas PROGRAM_FOLDER (under a display): each window's first opening in a new
//    process against `cat` of the model file.
// Every figure is a median, printed with its range over the rounds.
//
// Usage: bench_desempenho_calculo [--carga] [--rodadas N] [--rodadas-janelas N]
//                                 [--so-busca | --so-modelo | --so-ancora] [--ancora COMMAND]
//                                 [--janelas FOLDER]
//        bench_desempenho_calculo --espera-troca FILE COMMAND...  (milliseconds from the
//        command's start until FILE is replaced by a rename in its folder)
//        bench_desempenho_calculo --tempo COMMAND...  (milliseconds from its start to its exit)
//        bench_desempenho_calculo --grava-modelo FILE N K  (the benchmark's model, its options
//        saved as the calculation here chooses them)
// Exit status 1 when a goal is missed.
#include "bench/modelo_calculo_bench.h"
#include "libs/calcular/calcula_modelo.h"
#include "libs/calcular/calculo_regressao.h"
#include "libs/calcular/motor_rapido.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Relogio = std::chrono::steady_clock;

double Segundos(Relogio::time_point a, Relogio::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

double Mediana(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

// "lowest-highest" of the rounds, with the given format for each.
std::string Faixa(const std::vector<double>& v, const char* formato, double escala = 1.0) {
    if (v.empty()) return "-";
    const auto [a, b] = std::minmax_element(v.begin(), v.end());
    char s[96], x[40], y[40];
    std::snprintf(x, sizeof x, formato, *a * escala);
    std::snprintf(y, sizeof y, formato, *b * escala);
    std::snprintf(s, sizeof s, "%s-%s", x, y);
    return s;
}

std::string Carga() {
    char linha[128] = "?";
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (!std::fgets(linha, sizeof linha, f)) linha[0] = 0;
        std::fclose(f);
    }
    std::string s(linha);
    // The three averages only.
    for (int campos = 0, i = 0; i < int(s.size()); ++i)
        if (s[std::size_t(i)] == ' ' && ++campos == 3) {
            s.resize(std::size_t(i));
            break;
        }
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

// A process run to its end: its wall time from start to exit and what it printed.
struct Processo {
    double segundos = 0.0, cpu = 0.0; // wall time, and user + system time of the process
    std::string saida;
    bool ok = false;
};

// Runs argv (searched in PATH), stdout into a pipe (or /dev/null), stderr inherited or
// appended to the file erros.
Processo Executa(const std::vector<std::string>& argv, bool descartaSaida = false,
                 const std::string& erros = {}) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    int tubo[2] = {-1, -1};
    posix_spawn_file_actions_t acoes;
    posix_spawn_file_actions_init(&acoes);
    if (!erros.empty())
        posix_spawn_file_actions_addopen(&acoes, 2, erros.c_str(), O_WRONLY | O_CREAT | O_APPEND,
                                         0644);
    if (descartaSaida) {
        posix_spawn_file_actions_addopen(&acoes, 1, "/dev/null", O_WRONLY, 0);
    } else {
        if (::pipe2(tubo, O_CLOEXEC) != 0) std::exit(2);
        posix_spawn_file_actions_adddup2(&acoes, tubo[1], 1);
    }
    Processo r;
    pid_t pid = -1;
    const auto t0 = Relogio::now();
    const int erro = posix_spawnp(&pid, args[0], &acoes, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&acoes);
    if (tubo[1] >= 0) ::close(tubo[1]);
    if (erro != 0) {
        std::fprintf(stderr, "cannot run %s\n", args[0]);
        std::exit(2);
    }
    if (tubo[0] >= 0) {
        char buf[4096];
        for (ssize_t n; (n = ::read(tubo[0], buf, sizeof buf)) != 0;)
            if (n > 0)
                r.saida.append(buf, std::size_t(n));
            else if (errno != EINTR)
                break;
        ::close(tubo[0]);
    }
    int status = 0;
    rusage uso{};
    while (::wait4(pid, &status, 0, &uso) < 0 && errno == EINTR) {
    }
    r.segundos = Segundos(t0, Relogio::now());
    r.cpu = double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
            double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) * 1e-6;
    r.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return r;
}

std::string g_eu; // this program, as started

// The fields of a child's line "QLT key=value ...": value of key, NaN when missing.
double Campo(const std::string& saida, const std::string& chave) {
    const auto p = saida.find(" " + chave + "=");
    if (p == std::string::npos) return std::nan("");
    return std::atof(saida.c_str() + p + chave.size() + 2);
}

// ---- The children: one calculation each, in a fresh process ----

// Reads the model and runs the search (no statistics, nothing written). Prints the whole
// time (reading included) and the time after the sums.
int FilhoBusca(const fs::path& arquivo, int k, bool rapido, int nTrabalhadores,
               bool seteCodigos = false) {
    if (!TabelasDoPrograma()) return 2;
    InterfaceBench ui(k);
    if (seteCodigos) {
        ui.permitidos = {TRANSF_INVERSO, TRANSF_LN,        TRANSF_QUADRADO, TRANSF_RAIZ,
                         TRANSF_INVERSO_QUADRADO, TRANSF_INVERSO_RAIZ};
        ui.bDurbinWatson = false;
    }
    Relogio::time_point inicioBusca{}, fim{};
    ui.aoProgresso = [&](int) {
        if (inicioBusca == Relogio::time_point{}) inicioBusca = Relogio::now();
    };
    ui.aoFechar = [&] { fim = Relogio::now(); };
    OpcoesMotor motor;
    motor.bRapido = rapido;
    motor.nTrabalhadores = nTrabalhadores;
    const auto t0 = Relogio::now();
    ContextoCalculo ctx(arquivo, ui, PastaPrograma(), motor);
    if (!LeCabecalhoModelo(ctx.arquivo, ctx.cabBiblioteca.get()) ||
        !LeRegistrosModelo(ctx.arquivo, *ctx.cabBiblioteca, ctx.dados, ctx.avaliandos))
        return 2;
    if (CalculaRegressao(ctx, MODO_INTERATIVO, 0) != METODO_GERAL) return 2;
    const auto t1 = Relogio::now();
    std::printf("QLT total=%.9f apos_somas=%.9f candidatos=%d melhor=%.12f\n", Segundos(t0, t1),
                Segundos(inicioBusca, fim), ctx.nCandidatos,
                ctx.nCandidatos > 0 ? ctx.aCandidatos[0].dPontuacao : 0.0);
    return 0;
}

// The whole calculation of the file: its time and phases (from the progress windows:
// reading and preparing until the search's window opens, the search, the candidates'
// statistics, and writing after the last).
int FilhoCalcula(const fs::path& arquivo, int k) {
    if (!TabelasDoPrograma()) return 2;
    InterfaceBench ui(k);
    std::vector<Relogio::time_point> marcas;
    ui.aoAbrir = [&] { marcas.push_back(Relogio::now()); };
    ui.aoFechar = [&] { marcas.push_back(Relogio::now()); };
    const auto t0 = Relogio::now();
    if (!CalculaModelo(arquivo, ui, PastaPrograma())) return 2;
    const auto t1 = Relogio::now();
    std::printf("QLT total=%.9f", Segundos(t0, t1));
    if (marcas.size() == 4)
        std::printf(" leitura=%.9f busca=%.9f candidatos=%.9f gravacao=%.9f",
                    Segundos(t0, marcas[0]), Segundos(marcas[0], marcas[1]),
                    Segundos(marcas[2], marcas[3]), Segundos(marcas[3], t1));
    std::printf("\n");
    return 0;
}

// Runs the command and waits until a file named like `arquivo` is moved into its folder
// (the safe write's rename); prints the milliseconds from the command's start.
int EsperaTroca(const fs::path& arquivo, char** comando) {
    const int fd = inotify_init1(IN_CLOEXEC);
    if (fd < 0 || inotify_add_watch(fd, arquivo.parent_path().c_str(), IN_MOVED_TO) < 0) return 2;
    const std::string nome = arquivo.filename().string();
    pid_t pid = -1;
    const auto t0 = Relogio::now();
    if (posix_spawnp(&pid, comando[0], nullptr, nullptr, comando, environ) != 0) return 2;
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int n = ::poll(&p, 1, 120000);
        if (n <= 0) return 3; // two minutes without the file
        alignas(inotify_event) char buf[8192];
        const ssize_t lidos = ::read(fd, buf, sizeof buf);
        const auto agora = Relogio::now();
        for (ssize_t i = 0; i < lidos;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + i);
            if (e->len > 0 && nome == e->name) {
                int status = 0;
                ::waitpid(pid, &status, 0);
                std::printf("%.1f\n", Segundos(t0, agora) * 1e3);
                return 0;
            }
            i += ssize_t(sizeof(inotify_event) + e->len);
        }
    }
}

// ---- The rounds ----

// A search's times, and whether its process ran threads beside the main one (its processor
// time 15 % above its wall time: helpers of the search or of the sums).
struct Busca {
    double total = 0.0, aposSomas = 0.0;
    bool bAjudantes = false;
};

Busca RodaBusca(const fs::path& arquivo, int k, bool rapido, int nTrabalhadores) {
    const Processo p = Executa({g_eu, "--filho-busca", arquivo.string(), std::to_string(k),
                                rapido ? "rapido" : "referencia", std::to_string(nTrabalhadores)});
    if (!p.ok) {
        std::fprintf(stderr, "search failed: %s\n", p.saida.c_str());
        std::exit(2);
    }
    return {Campo(p.saida, "total"), Campo(p.saida, "apos_somas"), p.cpu > 1.15 * p.segundos};
}

// Both engines in fresh processes, each reading the file: microseconds per combination.
void ComparaMotores(const fs::path& pasta, int rodadas) {
    std::printf("Search, reference engine against fast engine, each in a new process that reads "
                "the file (x, 1/x, ln x; general method; median of %d paired rounds, the "
                "ratio's range beside it):\n",
                rodadas);
    std::printf("%-22s %14s %14s %9s %13s %8s   load\n", "n, k (combinations)",
                "reference us/c", "fast us/c", "ratio", "range", "helpers");
    for (const auto& [n, k] : {std::pair{500, 8}, {5000, 8}, {60000, 8}, {500, 10}}) {
        const fs::path arquivo =
            pasta / ("busca_" + std::to_string(n) + "_" + std::to_string(k) + ".qlt");
        GravaModeloBench(arquivo, n, k);
        const double comb = std::pow(3.0, k);
        const std::string antes = Carga();
        std::vector<double> ref, rap, razoes;
        int nAjudantes = 0;
        for (int r = 0; r < rodadas; ++r) {
            Busca a, b;
            if (r % 2 == 0) {
                a = RodaBusca(arquivo, k, false, 0);
                b = RodaBusca(arquivo, k, true, 0);
            } else {
                b = RodaBusca(arquivo, k, true, 0);
                a = RodaBusca(arquivo, k, false, 0);
            }
            ref.push_back(a.total / comb * 1e6);
            rap.push_back(b.total / comb * 1e6);
            razoes.push_back(a.total / b.total);
            nAjudantes += b.bAjudantes ? 1 : 0;
        }
        char rotulo[48];
        std::snprintf(rotulo, sizeof rotulo, "%d, %d (%.0f)", n, k, comb);
        std::printf("%-22s %14.2f %14.3f %8.0fx %13s %6d/%d   %s -> %s\n", rotulo, Mediana(ref),
                    Mediana(rap), Mediana(razoes), Faixa(razoes, "%.0fx").c_str(), nAjudantes,
                    rodadas, antes.c_str(), Carga().c_str());
        std::fflush(stdout);
        fs::remove(arquivo);
    }
}

// The worker pool's check at every size; false when a median ratio is above 1.1.
bool VerificaTrabalhadores(const fs::path& pasta, int rodadas, bool comVelocidade) {
    std::printf("%-16s %10s %10s %12s %12s %8s %8s", "n, k", "auto ms", "1 worker",
                "auto/1 med.", "range", "helpers", "goal");
    if (comVelocidade) std::printf(" %16s", "after sums 1/all (range)");
    std::printf("   load before -> after\n");
    bool ok = true;
    const int nucleos = NucleosDisponiveis();
    for (int k : {8, 10})
        for (int n : {500, 5000, 60000}) {
            const fs::path arquivo =
                pasta / ("trab_" + std::to_string(n) + "_" + std::to_string(k) + ".qlt");
            GravaModeloBench(arquivo, n, k);
            const std::string antes = Carga();
            std::vector<double> razoes, tAuto, tUm, aceleracao;
            int nAjudantes = 0;
            for (int r = 0; r < rodadas; ++r) {
                Busca a, u;
                if (r % 2 == 0) {
                    a = RodaBusca(arquivo, k, true, 0);
                    u = RodaBusca(arquivo, k, true, 1);
                } else {
                    u = RodaBusca(arquivo, k, true, 1);
                    a = RodaBusca(arquivo, k, true, 0);
                }
                razoes.push_back(a.total / u.total);
                nAjudantes += a.bAjudantes ? 1 : 0;
                tAuto.push_back(a.total);
                tUm.push_back(u.total);
            }
            for (int r = 0; comVelocidade && r < rodadas; ++r) {
                const Busca um = RodaBusca(arquivo, k, true, 1),
                            todos = RodaBusca(arquivo, k, true, nucleos);
                aceleracao.push_back(um.aposSomas / todos.aposSomas);
            }
            const double razao = Mediana(razoes);
            const bool bom = razao <= 1.1;
            ok = ok && bom;
            char rotulo[32];
            std::snprintf(rotulo, sizeof rotulo, "%d, %d", n, k);
            std::printf("%-16s %10.2f %10.2f %12.3f %12s %5d/%-2d %8s", rotulo,
                        Mediana(tAuto) * 1e3, Mediana(tUm) * 1e3, razao,
                        Faixa(razoes, "%.2f").c_str(), nAjudantes, rodadas, bom ? "ok" : "MISSED");
            if (comVelocidade)
                std::printf(" %6.2fx (%s)", Mediana(aceleracao), Faixa(aceleracao, "%.1f").c_str());
            std::printf("   %s -> %s\n", antes.c_str(), Carga().c_str());
            std::fflush(stdout);
            fs::remove(arquivo);
        }
    return ok;
}

// Lets the disk settle before a timed write: what the last process left to flush, and
// the blocks a replaced or removed file gave back (the disk here discards them, and for a
// while after a write of the same size runs slower).
void Repousa() {
    ::sync();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
}

// `dd conv=fsync` of the file to a new file beside it: the process's time; the copy is
// removed afterwards, not timed.
double CopiaDd(const fs::path& origem, std::vector<double>* cpu = nullptr) {
    const std::string destino = origem.string() + ".copia";
    const Processo p = Executa(
        {"dd", "if=" + origem.string(), "of=" + destino, "bs=1M", "conv=fsync", "status=none"});
    fs::remove(destino);
    if (cpu) cpu->push_back(p.cpu);
    if (!p.ok) {
        std::fprintf(stderr, "dd failed\n");
        std::exit(2);
    }
    return p.segundos;
}

// The least a calculation that replaces its file must do: `dd conv=fsync` of the file to a
// new file, then a rename of the copy over an old file of the same size (made beforehand
// and settled on the disk, not timed), as one process's time.
double CopiaETroca(const fs::path& origem) {
    const std::string velho = origem.string() + ".velho", novo = origem.string() + ".novo";
    fs::copy_file(origem, velho, fs::copy_options::overwrite_existing);
    Repousa();
    const Processo p = Executa({"sh", "-c",
                                "dd if=\"$1\" of=\"$2\" bs=1M conv=fsync status=none && "
                                "mv -f \"$2\" \"$3\"",
                                "sh", origem.string(), novo, velho});
    fs::remove(velho);
    if (!p.ok) {
        std::fprintf(stderr, "copy and rename failed\n");
        std::exit(2);
    }
    return p.segundos;
}

// The whole calculation against the file's copy; false when the median ratio is above 2.
bool VerificaModelo(const fs::path& pasta, int rodadas) {
    const int n = 60000, k = 8;
    const fs::path arquivo = pasta / "modelo_60000_8.qlt";
    GravaModeloBench(arquivo, n, k);
    std::vector<double> cpuCalculo, cpuCopia;
    const auto calcula = [&](std::vector<double>* fases) {
        const Processo p = Executa({g_eu, "--filho-calcula", arquivo.string(), std::to_string(k)});
        if (fases) cpuCalculo.push_back(p.cpu);
        if (!p.ok) {
            std::fprintf(stderr, "calculation failed\n");
            std::exit(2);
        }
        if (fases) {
            const char* nomes[] = {"total", "leitura", "busca", "candidatos", "gravacao"};
            for (int i = 0; i < 5; ++i)
                fases[i].push_back(Campo(p.saida, nomes[i]));
        }
        return p.segundos;
    };
    const std::string antes = Carga();
    calcula(nullptr); // the first write of the results: every round then replaces the same
    std::vector<double> fases[5], razoes, razoesTroca, tCalculo, tCopia, tTroca;
    for (int r = 0; r < rodadas; ++r) {
        // The three sides in turn, each first once every three rounds.
        double c = 0, d = 0, t = 0;
        for (int lado = 0; lado < 3; ++lado)
            switch ((lado + r) % 3) {
            case 0:
                Repousa();
                c = calcula(fases);
                break;
            case 1:
                Repousa();
                d = CopiaDd(arquivo, &cpuCopia);
                break;
            default:
                t = CopiaETroca(arquivo);
            }
        razoes.push_back(c / d);
        razoesTroca.push_back(c / t);
        tCalculo.push_back(c);
        tCopia.push_back(d);
        tTroca.push_back(t);
    }
    const double razao = Mediana(razoes);
    const bool bom = razao <= 2.0;
    std::printf("CalculaModelo n = %d, k = %d (%.0f MB), a new process each round: %.0f ms "
                "(%s); dd conv=fsync to a new file %.0f ms (%s); median ratio %.2f (%s; goal <= "
                "2: %s)   load %s -> %s\n",
                n, k, double(fs::file_size(arquivo)) / 1e6, Mediana(tCalculo) * 1e3,
                Faixa(tCalculo, "%.0f", 1e3).c_str(), Mediana(tCopia) * 1e3,
                Faixa(tCopia, "%.0f", 1e3).c_str(), razao, Faixa(razoes, "%.2f").c_str(),
                bom ? "ok" : "MISSED", antes.c_str(), Carga().c_str());
    std::printf("  beside it, the same copy then renamed over an old file of the same size: %.0f "
                "ms (%s); CalculaModelo / copy and rename, median %.2f (%s)\n",
                Mediana(tTroca) * 1e3, Faixa(tTroca, "%.0f", 1e3).c_str(),
                Mediana(razoesTroca), Faixa(razoesTroca, "%.2f").c_str());
    std::printf("  inside the process, medians (ranges): CalculaModelo %.0f ms (%s) = reading and "
                "preparing %.0f (%s), search %.0f (%s), candidates %.0f (%s), writing %.0f (%s)\n",
                Mediana(fases[0]) * 1e3, Faixa(fases[0], "%.0f", 1e3).c_str(),
                Mediana(fases[1]) * 1e3, Faixa(fases[1], "%.0f", 1e3).c_str(),
                Mediana(fases[2]) * 1e3, Faixa(fases[2], "%.0f", 1e3).c_str(),
                Mediana(fases[3]) * 1e3, Faixa(fases[3], "%.0f", 1e3).c_str(),
                Mediana(fases[4]) * 1e3, Faixa(fases[4], "%.0f", 1e3).c_str());
    std::printf("  processor time (user + system), medians: calculation %.0f ms, dd %.0f ms\n",
                Mediana(cpuCalculo) * 1e3, Mediana(cpuCopia) * 1e3);
    std::printf("  each round's ratio:");
    for (double x : razoes)
        std::printf(" %.2f", x);
    std::printf("\n");
    std::fflush(stdout);
    return bom;
}

// The search of the sample with fixed variables in a new process against a loop of the same
// fits run by the anchor command; false when the search is not at least 5 times faster or
// the two find different best scores.
bool ComparaAncora(const fs::path& pasta, int rodadas, const std::string& ancora) {
    const int n = 3000;
    const fs::path arquivo = pasta / "fixos_3000_12.qlt", csv = pasta / "fixos_3000_12.csv";
    GravaModeloFixos(arquivo, csv, n);
    const std::vector<std::string> comando = {"sh", "-c", ancora + " \"$1\"", "sh", csv.string()};
    const std::string antes = Carga();
    std::vector<double> tBusca, tLaco, tAncora, razoes;
    double melhor = 0, melhorAncora = 0, avaliadas = 0;
    for (int r = 0; r < rodadas; ++r) {
        Processo a, b;
        for (int lado = 0; lado < 2; ++lado)
            if ((lado + r) % 2 == 0)
                a = Executa({g_eu, "--filho-busca-fixos", arquivo.string()});
            else
                b = Executa(comando);
        const double laco = Campo(b.saida, "laco");
        if (!a.ok || !b.ok || std::isnan(laco)) {
            std::printf("the search or its anchor failed: %s %s\n", a.saida.c_str(),
                        b.saida.c_str());
            return false;
        }
        melhor = Campo(a.saida, "melhor");
        melhorAncora = Campo(b.saida, "melhor");
        avaliadas = Campo(b.saida, "avaliadas");
        tBusca.push_back(a.segundos);
        tLaco.push_back(laco);
        tAncora.push_back(b.segundos);
        razoes.push_back(laco / a.segundos);
    }
    const double razao = Mediana(razoes);
    const bool bom = razao >= 5.0;
    std::printf("%d x 12, one disabled, five fixed at x by their zeros, all seven codes (%.0f "
                "positions, %.0f fits): the search in a new process %.0f ms (%s); the anchor's "
                "loop of the same fits %.0f ms (%s; its whole process %.0f ms); median ratio "
                "%.1fx (%s; goal >= 5: %s)   load %s -> %s\n",
                n, std::pow(7.0, 11), avaliadas, Mediana(tBusca) * 1e3,
                Faixa(tBusca, "%.0f", 1e3).c_str(), Mediana(tLaco) * 1e3,
                Faixa(tLaco, "%.0f", 1e3).c_str(), Mediana(tAncora) * 1e3, razao,
                Faixa(razoes, "%.1f").c_str(), bom ? "ok" : "MISSED", antes.c_str(),
                Carga().c_str());
    std::printf("  best R: the search %.9f, the anchor %.9f\n", melhor, melhorAncora);
    std::fflush(stdout);
    fs::remove(arquivo);
    fs::remove(csv);
    return bom && std::fabs(melhor - melhorAncora) < 1e-6;
}

// `cat` of the file to /dev/null: the process's time.
double Cat(const fs::path& arquivo) {
    const Processo p = Executa({"cat", arquivo.string()}, true);
    if (!p.ok) {
        std::fprintf(stderr, "cat failed\n");
        std::exit(2);
    }
    return p.segundos;
}

// One window's first opening in a new process (the benchmark's one-opening mode prints
// "QLT abertura=s pico_MB=... limite_MB=..."; the toolkit's warnings go to erros), paired
// with `cat` of its model.
void JanelaPareada(const std::vector<std::string>& comando, const fs::path& modelo,
                   const char* rotulo, int rodadas, const std::string& erros) {
    const std::string antes = Carga();
    std::vector<double> aberturas, cats, razoes, picos, limites;
    for (int r = 0; r < rodadas; ++r) {
        Processo p;
        double c;
        if (r % 2 == 0) {
            p = Executa(comando, false, erros);
            c = Cat(modelo);
        } else {
            c = Cat(modelo);
            p = Executa(comando, false, erros);
        }
        const double a = Campo(p.saida, "abertura");
        if (!p.ok || std::isnan(a)) {
            std::printf("%-30s failed: %s\n", rotulo, p.saida.c_str());
            return;
        }
        aberturas.push_back(a);
        cats.push_back(c);
        razoes.push_back(a / c);
        picos.push_back(Campo(p.saida, "pico_MB"));
        limites.push_back(Campo(p.saida, "limite_MB"));
    }
    const double pico = *std::max_element(picos.begin(), picos.end());
    std::printf("%-30s %8.0f %9s %8.0f %8.2f %9s %9.0f / %.0f MB   %s -> %s\n", rotulo,
                Mediana(aberturas) * 1e3, Faixa(aberturas, "%.0f", 1e3).c_str(),
                Mediana(cats) * 1e3, Mediana(razoes), Faixa(razoes, "%.1f").c_str(), pico,
                Mediana(limites), antes.c_str(), Carga().c_str());
    std::fflush(stdout);
}

void MedeJanelas(const fs::path& pastaBench, const fs::path& pasta, int rodadas) {
    // The models: written once by the window benchmarks themselves.
    const fs::path dados = pasta / "dados_60000_40.qlt",
                   calculado = pasta / "calculado_60000_8.qlt";
    const std::string bDados = (pastaBench / "bench_janela_dados").string();
    const std::string bResultado = (pastaBench / "bench_janelas_resultado").string();
    if (!Executa({bDados, "--grava-modelo", dados.string()}).ok ||
        !Executa({bResultado, "--grava-modelo", calculado.string()}).ok) {
        std::printf("the window benchmarks' models were not written\n");
        return;
    }
    std::printf("\nEach window's first opening in a new process (from the call its menu command "
                "makes until every window has settled: no paint for 0.3 s; the time is the last "
                "paint's), against `cat` of the model file to /dev/null "
                "(the process's time); the process's peak memory while it opens against the "
                "bound idle + file + 100 MB; medians of %d paired rounds:\n",
                rodadas);
    std::printf("%-30s %8s %9s %8s %8s %9s %20s   load\n", "window", "open ms", "range", "cat ms",
                "ratio", "range", "peak / bound");
    // The toolkit's warnings of the windows' processes, kept apart from the figures.
    const std::string erros = (pasta / "janelas.log").string();
    JanelaPareada({bDados, "--uma-abertura", dados.string()}, dados, "data (60,000 x 40, 124 MB)",
                  rodadas, erros);
    const std::pair<const char*, const char*> janelas[] = {
        {"Residuos", "residuals"},
        {"Cook", "Cook (tab)"},
        {"ResiduosVariaveis", "residuals per variable"},
        {"Aderencia", "adherence"},
        {"Validacao", "validation"},
        {"ExibirVariaveis/Direta", "scatter, direct"},
        {"ExibirVariaveis/Transformada", "scatter, transformed (tab)"},
        {"ExibirVariaveis/Normalizada", "scatter, normalised (tab)"},
        {"PCA", "PCA"},
        {"Projecao", "projection"},
    };
    for (const auto& [nome, rotulo] : janelas)
        JanelaPareada({bResultado, "--uma-abertura", calculado.string(), nome}, calculado, rotulo,
                      rodadas, erros);
    fs::remove(dados);
    fs::remove(calculado);
}

} // namespace

int main(int argc, char** argv) {
    g_eu = fs::canonical("/proc/self/exe").string();
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "--filho-busca" && argc == 6)
        return FilhoBusca(argv[2], std::atoi(argv[3]), std::string(argv[4]) == "rapido",
                          std::atoi(argv[5]));
    if (modo == "--filho-busca-fixos" && argc == 3) return FilhoBusca(argv[2], 11, true, 0, true);
    if (modo == "--filho-calcula" && argc == 4) return FilhoCalcula(argv[2], std::atoi(argv[3]));
    if (modo == "--espera-troca" && argc >= 4) return EsperaTroca(argv[2], argv + 3);
    if (modo == "--tempo" && argc >= 3) {
        const Processo p = Executa(std::vector<std::string>(argv + 2, argv + argc), true);
        std::printf("%.1f\n", p.segundos * 1e3);
        return p.ok ? 0 : 2;
    }
    if (modo == "--grava-modelo" && argc == 5) {
        GravaModeloBench(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
        return fs::exists(argv[2]) ? 0 : 2;
    }

    bool carga = false, busca = true, modelo = true, soAncora = false;
    int rodadas = 9, rodadasBusca = 3, rodadasJanelas = 5;
    fs::path janelas;
    std::string ancora;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--carga")
            carga = true;
        else if (a == "--so-busca")
            modelo = false;
        else if (a == "--so-modelo")
            busca = false;
        else if (a == "--so-ancora")
            soAncora = true, modelo = false;
        else if (a == "--rodadas" && i + 1 < argc)
            rodadas = std::max(1, std::atoi(argv[++i]));
        else if (a == "--rodadas-janelas" && i + 1 < argc)
            rodadasJanelas = std::max(1, std::atoi(argv[++i]));
        else if (a == "--janelas" && i + 1 < argc)
            janelas = argv[++i];
        else if (a == "--ancora" && i + 1 < argc)
            ancora = argv[++i];
        else {
            std::fprintf(stderr,
                         "usage: %s [--carga] [--rodadas N] [--rodadas-janelas N] "
                         "[--so-busca | --so-modelo | --so-ancora] [--ancora COMMAND] "
                         "[--janelas FOLDER]\n",
                         argv[0]);
            return 2;
        }
    }
    if (!TabelasDoPrograma()) return 2;
    char modeloPasta[] = "/tmp/qlt_desempenho_XXXXXX";
    if (!::mkdtemp(modeloPasta)) return 2;
    const fs::path pasta = modeloPasta;
    std::printf("%d cores, %d idle now; load %s\n", NucleosDisponiveis(), NucleosLivres(),
                Carga().c_str());
    bool ok = true;
    if (busca && !soAncora) {
        std::printf("\n");
        ComparaMotores(pasta, rodadasBusca);
        std::printf("\nSearch in a new process, automatic workers against one (median of %d "
                    "paired rounds):\n",
                    rodadas);
        ok = VerificaTrabalhadores(pasta, rodadas, true) && ok;
        if (carga) {
            std::printf("\nThe same with every core kept busy by this program:\n");
            Carregador c(NucleosDisponiveis());
            ok = VerificaTrabalhadores(pasta, rodadas, false) && ok;
        }
    }
    if (busca && !ancora.empty()) {
        std::printf("\nSearch with fixed variables against a loop of the same least-squares fits "
                    "(%s), each in a new process, median of %d paired rounds:\n",
                    ancora.c_str(), rodadasBusca + 2);
        ok = ComparaAncora(pasta, rodadasBusca + 2, ancora) && ok;
    }
    if (modelo) {
        std::printf("\nWhole calculation against copying the file (median of %d paired "
                    "rounds):\n",
                    rodadas);
        ok = VerificaModelo(pasta, rodadas) && ok;
    }
    if (!janelas.empty()) MedeJanelas(janelas, pasta, rodadasJanelas);
    fs::remove_all(pasta);
    return ok ? 0 : 1;
}
