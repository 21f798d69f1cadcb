// Pasting a whole sheet into the data window from another program: 60,000 tab-separated
// lines of 12 values offered on the CLIPBOARD by xclip (another process, as a spreadsheet
// offers a copy), pasted with Ctrl+V (a real key event) at the first value cell of a model
// of 12 variables and one observation; timed from the key to the question about adding
// rows (answered "Sim") and to the painted grid. The data window is the real program's, opened
// by the model window's Dados › Editar in the main window with its tool bars and menus, which
// are brought up to date at every idle pass as the program's are. Beside it, in the same process, the anchor:
// `xclip -o` of the same clipboard plus splitting its text into its fields and reading
// every field as a number (what any paste of it has to do).
// Runs under a display, with xclip installed: xvfb-run -a build/bench/bench_colagem
// Each round is the first paste of a fresh process (the program run again as
// bench_colagem --uma-colagem) and a fresh xclip; the two sides take turns in going first.
// QLT_RODADAS=n sets the number of rounds (7 by default).
#include "bench/janela_bench.h"
#include "bench/medida_abertura.h"
#include "model/ambiente.h"
#include "model/numeros.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/data/janela_dados.h"
#include "shell/app/programa.h"
#include "shell/controles/ids_comando.h"
#include "shell/grade/grid_modelo.h"
#include "shell/janelas/main_frame.h"
#include "shell/nucleo/comandos_modelo.h"
#include "platform/perfil.h"

#include <wx/uiaction.h>
#include <wx/utils.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace medida_abertura;

constexpr int kLinhas = 60000;
constexpr int kVariaveis = 12;

// Answers "Sim" to every question, noting when the first came, and keeps quiet about the
// rest.
class RespondeSim : public Notificador {
public:
    int nPerguntas = 0;
    std::optional<Relogio::time_point> primeira;
    void Mensagem(std::string_view, IconeMensagem, std::string_view) override {}
    RespostaPergunta Pergunta(std::string_view, BotoesPergunta, IconeMensagem) override {
        if (!primeira) primeira = Relogio::now();
        ++nPerguntas;
        return RespostaPergunta::Sim;
    }
};

// The sheet as a spreadsheet copies it: values with two decimals, some negative, some
// with thousands separators, lines ended by "\r\n".
std::string Planilha() {
    std::string s;
    s.reserve(static_cast<std::size_t>(kLinhas) * kVariaveis * 10);
    unsigned x = 12345;
    for (int r = 0; r < kLinhas; ++r) {
        for (int v = 0; v < kVariaveis; ++v) {
            x = x * 1103515245u + 12345u;
            const double valor = ((x >> 8) % 2000000) / 100.0 - (v == 3 ? 5000.0 : 0.0);
            if (v > 0) s += '\t';
            s += FormataNumero(valor, 2);
        }
        s += "\r\n";
    }
    return s;
}

// The clipboard's text as `xclip -o` gives it to another program; empty when it failed.
std::string SaidaXclip() {
    std::string texto;
    std::FILE* p = popen("xclip -selection clipboard -o", "r");
    if (!p) return texto;
    char bloco[1 << 16];
    for (std::size_t n; (n = std::fread(bloco, 1, sizeof bloco, p)) > 0;)
        texto.append(bloco, n);
    if (pclose(p) != 0) texto.clear();
    return texto;
}

// The processor time of this thread, in seconds (what a loaded machine changes least).
double CpuDaThread() {
    rusage uso{};
    getrusage(RUSAGE_THREAD, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) +
           double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) * 1e-6;
}

// The text split into lines and fields, every field read as a number.
void DivideELe(const std::string& texto) {
    double soma = 0;
    for (const LinhasColagem::Linha linha : DivideColagem(texto))
        for (const std::string_view campo : linha) {
            double v = 0;
            LeNumero(campo, v);
            soma += v;
        }
    benchmark::DoNotOptimize(soma);
}

// The program started on a model of 12 variables and one observation, as "Quelto model"
// starts it, with a profile and a runtime folder of its own.
struct Ambiente {
    PastaTemporaria pasta;
    std::filesystem::path arquivo = pasta / "grande.qlt";
    RespondeSim respostas;
    Programa programa;
    bool bIniciado = false;
    Ambiente() {
        const ModeloSintetico m(kVariaveis, 1);
        GravaModelo(arquivo, *m.cab, &m.dados, &m.avaliandos);
        DefineArquivoPerfil(wxString((pasta / "perfil.ini").c_str(), *wxConvFileName));
        std::filesystem::create_directory(pasta / "run");
        std::filesystem::permissions(pasta / "run", std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", (pasta / "run").c_str(), 1);
        ServicosDocumento s;
        s.notificador = &respostas;
        CQueltoDoc::DefineServicos(std::move(s));
        CLinhaComando linha;
        linha.m_bAbertura = false;
        linha.m_strArquivo = wxString(arquivo.c_str(), *wxConvFileName);
        bIniciado = programa.Inicia(linha, false, QLT_PASTA_PROGRAMA);
    }
};

Ambiente* g_amb = nullptr;
bool g_bAncoraPrimeiro = false;

struct Ancora {
    double xclip = -1, total = -1;
    bool bIgual = false;
};

// The anchor: `xclip -o`, then the split and the read of every field.
Ancora MedeAncora(const std::string& esperado) {
    Ancora a;
    const auto inicio = Relogio::now();
    const std::string texto = SaidaXclip();
    const auto lido = Relogio::now();
    DivideELe(texto);
    a.total = Segundos(inicio, Relogio::now());
    a.xclip = Segundos(inicio, lido);
    a.bIgual = texto == esperado;
    return a;
}

// One paste in this process: prints "QLT leitura=s pergunta=s pintada=s ancora=s xclip=s
// linhas=n ..." (seconds from the key: the text read, the question, the painted grid).
int UmaColagem() {
    DefineSeparadores({',', '.'});
    Ambiente& amb = *g_amb;
    if (!amb.bIniciado) return 3;
    DefineSeparadores({',', '.'}); // the sheet's, whatever the program read from the system
    ProcessaEventos();
    auto* doc = dynamic_cast<CQueltoDoc*>(amb.programa.Gerente()->GetCurrentDocument());
    if (!doc) return 3;
    // Dados › Editar in the model window, as the user chooses it.
    wxWindow* modelo = doc->GetFirstView()->GetFrame();
    wxCommandEvent editar(wxEVT_MENU, IdWx(cmd::EDITAR_DADOS));
    editar.SetEventObject(modelo);
    modelo->ProcessWindowEvent(editar);
    for (int i = 0; i < 500 && !doc->m_pJanelaDados; ++i) {
        ProcessaEventos();
        wxMilliSleep(10);
    }
    auto* janela = dynamic_cast<CDadosFrame*>(doc->m_pJanelaDados);
    if (!janela) return 3;
    janela->Update();
    ProcessaEventos();
    CDadosEditarView* v = janela->Dados();
    CGridModelo& g = v->Grade();
    amb.programa.Principal()->Raise();
    g.SetFocus();
    g.SetGridCursor(1, 7);
    ProcessaEventos();
    const std::string esperado = Planilha();

    Ancora ancora;
    if (g_bAncoraPrimeiro) ancora = MedeAncora(esperado);

    // The paste: Ctrl+V through the X server; the grid's paste is watched for when the text
    // arrives and when it has been stored, then for the first paint after that.
    std::optional<Relogio::time_point> lido, guardado, pintada;
    double cpuGuardar = -1;
    std::size_t nBytes = 0;
    bool bPintou = false;
    Relogio::time_point inicio;
    {
        ContaPinturas pinturas(g.GetGridWindow()); // unbound before the window closes
        int nPinturasAntes = 0;
        const auto colagem = g.m_colagem;
        g.m_colagem = [&](const std::string& texto) {
            lido = Relogio::now();
            nBytes = texto.size();
            const double cpu0 = CpuDaThread();
            colagem(texto);
            cpuGuardar = CpuDaThread() - cpu0;
            guardado = Relogio::now();
            nPinturasAntes = pinturas.Pinturas();
        };
        wxUIActionSimulator simulador;
        inicio = Relogio::now();
        simulador.Char('V', wxMOD_CONTROL);
        while (Segundos(inicio, Relogio::now()) < 60) {
            wxTheApp->Yield(true);
            if (guardado && pinturas.Pinturas() > nPinturasAntes) {
                pintada = Relogio::now();
                bPintou = true;
                break;
            }
        }
        g.m_colagem = colagem;
    }
    ProcessaEventos();

    if (!g_bAncoraPrimeiro) ancora = MedeAncora(esperado);

    const int linhas = v->Registros().Linhas();
    const std::string ultima = g.TextoCelula(linhas, 7 + kVariaveis - 1);
    const auto desde = [&](const std::optional<Relogio::time_point>& t) {
        return t ? Segundos(inicio, *t) : -1.0;
    };
    std::printf("QLT leitura=%.9f pergunta=%.9f pintada=%.9f ancora=%.9f xclip=%.9f linhas=%d "
                "bytes=%zu igual=%d perguntas=%d ultima=%s cpu_guardar=%.9f\n",
                desde(lido), desde(amb.respostas.primeira), desde(pintada), ancora.total,
                ancora.xclip, linhas, nBytes, ancora.bIgual ? 1 : 0, amb.respostas.nPerguntas,
                ultima.c_str(), cpuGuardar);
    std::fflush(stdout);
    janela->FechaSemPergunta();
    ProcessaEventos();
    doc->Modify(false);
    amb.programa.Gerente()->CloseDocuments(true);
    amb.programa.Encerra();
    ProcessaEventos();
    return bPintou && linhas == kLinhas && nBytes == esperado.size() && ancora.bIgual ? 0 : 2;
}

// An xclip that owns the CLIPBOARD with the file's text, in the foreground (its pid is the
// one to end); -1 when it did not come to own it.
pid_t DonoXclip(const std::string& arquivo) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        const int nulo = open("/dev/null", O_RDWR);
        if (nulo >= 0) {
            dup2(nulo, 0);
            dup2(nulo, 1);
            dup2(nulo, 2);
        }
        execlp("xclip", "xclip", "-quiet", "-selection", "clipboard", "-i", arquivo.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    // Owned once another program can read the clipboard's targets.
    for (int i = 0; i < 100; ++i) {
        if (std::system("xclip -selection clipboard -o -t TARGETS >/dev/null 2>&1") == 0)
            return pid;
        usleep(50000);
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return -1;
}

// Runs the program again for each round and prints the medians with their ranges.
int Rodadas(const char* programa) {
    if (std::system("command -v xclip >/dev/null 2>&1") != 0) {
        std::fprintf(stderr, "bench_colagem needs xclip (bash scripts/deps.sh installs it)\n");
        return 1;
    }
    const char* env = std::getenv("QLT_RODADAS");
    const int nRodadas = std::max(3, env ? std::atoi(env) : 7);
    PastaTemporaria pasta;
    const std::string arquivo = (pasta / "planilha.txt").string();
    {
        std::ofstream f(arquivo, std::ios::binary);
        const std::string texto = Planilha();
        f.write(texto.data(), static_cast<std::streamsize>(texto.size()));
        if (!f) return 1;
    }
    const std::string carga = Carga();
    std::vector<double> lidos, perguntas, pintadas, ancoras, xclips, razoes, cpus;
    for (int i = 0; i < nRodadas; ++i) {
        const pid_t dono = DonoXclip(arquivo);
        if (dono < 0) {
            std::fprintf(stderr, "xclip did not come to own the clipboard\n");
            return 1;
        }
        const std::string comando = std::string("'") + programa + "' --uma-colagem " +
                                    (i % 2 ? "ancora-primeiro" : "colagem-primeiro");
        std::FILE* p = popen(comando.c_str(), "r");
        char linha[512];
        double l = -1, q = -1, t = -1, a = -1, x = -1;
        int n = 0;
        bool bLida = false;
        if (p) {
            while (std::fgets(linha, sizeof linha, p))
                if (std::sscanf(linha,
                                "QLT leitura=%lf pergunta=%lf pintada=%lf ancora=%lf "
                                "xclip=%lf linhas=%d",
                                &l, &q, &t, &a, &x, &n) == 6) {
                    bLida = true;
                    if (const char* c = std::strstr(linha, "cpu_guardar="))
                        cpus.push_back(std::atof(c + 12));
                    std::fputs(linha, stderr);
                    break;
                }
            while (std::fgets(linha, sizeof linha, p)) {
            }
        }
        const int status = p ? pclose(p) : -1;
        kill(dono, SIGTERM);
        waitpid(dono, nullptr, 0);
        if (status != 0 || !bLida || q < 0 || t < 0 || n != kLinhas) {
            std::fprintf(stderr, "round %d failed\n", i + 1);
            return 1;
        }
        lidos.push_back(l);
        perguntas.push_back(q);
        pintadas.push_back(t);
        ancoras.push_back(a);
        xclips.push_back(x);
        razoes.push_back(q / a);
    }
    const auto ms = [](const std::vector<double>& v) {
        std::vector<double> o = v;
        std::sort(o.begin(), o.end());
        char s[96];
        std::snprintf(s, sizeof s, "%.0f ms (%.0f-%.0f)", Mediana(v) * 1e3, o.front() * 1e3,
                      o.back() * 1e3);
        return std::string(s);
    };
    std::vector<double> ordenadas = razoes;
    std::sort(ordenadas.begin(), ordenadas.end());
    std::printf("Paste of %d lines x %d values (%.1f MB) from the clipboard of another program "
                "(xclip) into the data window, Ctrl+V, rows added; %d fresh processes, %u "
                "cores; load %s -> %s\n",
                kLinhas, kVariaveis, static_cast<double>(std::filesystem::file_size(arquivo)) / 1e6,
                nRodadas, std::thread::hardware_concurrency(), carga.c_str(), Carga().c_str());
    std::printf("  key to the text read from the clipboard: %s\n", ms(lidos).c_str());
    std::printf("  key to the question about adding rows: %s\n", ms(perguntas).c_str());
    std::printf("  key to the painted grid: %s\n", ms(pintadas).c_str());
    std::printf("  anchor, xclip -o plus the split and the read of every field: %s (xclip -o "
                "alone %s)\n",
                ms(ancoras).c_str(), ms(xclips).c_str());
    std::printf("  key to question / anchor: median %.2f (range %.2f-%.2f); goal <= 3: %s\n",
                Mediana(razoes), ordenadas.front(), ordenadas.back(),
                Mediana(razoes) <= 3 ? "met" : "missed");
    std::printf("  key to painted grid under 1 s: %s\n", Mediana(pintadas) < 1 ? "met" : "missed");
    std::printf("  processor time of the paste's handler, text read to stored and widened (the "
                "question included): %s\n",
                ms(cpus).c_str());
    std::printf("  each round (question / painted / anchor, ms):");
    for (std::size_t i = 0; i < perguntas.size(); ++i)
        std::printf(" %.0f/%.0f/%.0f", perguntas[i] * 1e3, pintadas[i] * 1e3, ancoras[i] * 1e3);
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "--uma-colagem") {
        g_bAncoraPrimeiro = argc > 2 && std::string(argv[2]) == "ancora-primeiro";
        int n = 1;
        wxApp::SetInstance(new AppMedida);
        if (!wxEntryStart(n, argv)) return 1;
        wxTheApp->CallOnInit();
        int r = 3;
        {
            Ambiente amb;
            g_amb = &amb;
            r = UmaColagem();
            if (CMainFrame* principal = amb.programa.Principal()) principal->Destroy();
            ProcessaEventos();
            g_amb = nullptr;
        }
        wxEntryCleanup();
        return r;
    }
    char programa[4096];
    const ssize_t n = readlink("/proc/self/exe", programa, sizeof programa - 1);
    if (n <= 0) return 1;
    programa[n] = '\0';
    return Rodadas(programa);
}
