// Pasting a whole sheet into the data window: 60,000 tab-separated lines of 12 values
// pasted at the first value cell of a model of 12 variables and one observation, the
// question about adding rows answered "Sim", until the grid has painted again. Beside it,
// in the same process, the anchor: splitting the same text into its fields and reading
// every field as a number (what any paste of it has to do).
// Runs under a display: xvfb-run -a build/bench/bench_colagem
// Each round is the first paste of a fresh process (the program run again as
// bench_colagem --uma-colagem); QLT_RODADAS=n sets the number of rounds (7 by default).
#include "bench/janela_bench.h"
#include "bench/medida_abertura.h"
#include "model/ambiente.h"
#include "model/numeros.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/data/janela_dados.h"
#include "shell/grade/grid_modelo.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

using namespace medida_abertura;

constexpr int kLinhas = 60000;
constexpr int kVariaveis = 12;

// Answers "Sim" to every question and keeps quiet about the rest.
class RespondeSim : public Notificador {
public:
    int nPerguntas = 0;
    void Mensagem(std::string_view, IconeMensagem, std::string_view) override {}
    RespostaPergunta Pergunta(std::string_view, BotoesPergunta, IconeMensagem) override {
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

// The anchor: the text split into lines and fields, every field read as a number.
double Ancora(const std::string& texto) {
    const auto inicio = Relogio::now();
    double soma = 0;
    for (const auto& linha : DivideColagem(texto))
        for (const std::string& campo : linha) {
            double v = 0;
            LeNumero(campo, v);
            soma += v;
        }
    benchmark::DoNotOptimize(soma);
    return Segundos(inicio, Relogio::now());
}

struct Ambiente : AmbienteJanela {
    RespondeSim respostas;
    Ambiente() : AmbienteJanela(ModeloSintetico(kVariaveis, 1)) {
        ServicosDocumento s;
        s.notificador = &respostas;
        CQueltoDoc::DefineServicos(std::move(s));
    }
};

Ambiente* g_amb = nullptr;

// One paste in this process: prints "QLT colagem=seconds ancora=seconds linhas=n".
int UmaColagem() {
    DefineSeparadores({',', '.'});
    static Ambiente amb;
    g_amb = &amb;
    ProcessaEventos();
    CQueltoDoc* doc = new CQueltoDoc;
    VisaoModelo* visao = new VisaoModelo;
    visao->SetDocument(doc);
    doc->OnOpenDocument(wxString(amb.arquivo.c_str(), *wxConvFileName));
    CDadosFrame* janela = AbreJanelaDados(doc, amb.pai);
    janela->Update();
    ProcessaEventos();
    CDadosEditarView* v = janela->Dados();
    CGridModelo& g = v->Grade();
    g.SetGridCursor(1, 7);
    ProcessaEventos();
    const std::string texto = Planilha();
    const double ancora = Ancora(texto);

    bool bPintou = false;
    double colagem = 0;
    {
        ContaPinturas pinturas(g.GetGridWindow());
        const auto inicio = Relogio::now();
        v->Cola(texto);
        janela->Update();
        ProcessaEventos();
        bPintou = pinturas.EsperaPintura();
        colagem = Segundos(inicio, Relogio::now());
    }
    const int linhas = v->Registros().Linhas();
    const std::string ultima = g.TextoCelula(linhas, 7 + kVariaveis - 1);
    std::printf("QLT colagem=%.9f ancora=%.9f linhas=%d perguntas=%d ultima=%s\n", colagem,
                ancora, linhas, amb.respostas.nPerguntas, ultima.c_str());
    std::fflush(stdout);
    janela->FechaSemPergunta();
    ProcessaEventos();
    doc->Modify(false);
    delete visao;
    ProcessaEventos();
    return bPintou && linhas == kLinhas ? 0 : 2;
}

// Runs the program again for each round and prints the medians with their ranges.
int Rodadas(const char* programa) {
    const char* env = std::getenv("QLT_RODADAS");
    const int nRodadas = std::max(3, env ? std::atoi(env) : 7);
    const std::string carga = Carga();
    std::vector<double> colagens, ancoras, razoes;
    for (int i = 0; i < nRodadas; ++i) {
        const std::string comando = std::string("'") + programa + "' --uma-colagem x";
        std::FILE* p = popen(comando.c_str(), "r");
        if (!p) return 1;
        char linha[512];
        double c = -1, a = -1;
        int n = 0;
        while (std::fgets(linha, sizeof linha, p))
            if (std::sscanf(linha, "QLT colagem=%lf ancora=%lf linhas=%d", &c, &a, &n) == 3) break;
        while (std::fgets(linha, sizeof linha, p)) {
        }
        if (pclose(p) != 0 || c < 0 || n != kLinhas) {
            std::fprintf(stderr, "round %d failed\n", i + 1);
            return 1;
        }
        colagens.push_back(c);
        ancoras.push_back(a);
        razoes.push_back(c / a);
    }
    const auto faixa = [](std::vector<double> v, const char* formato) {
        std::sort(v.begin(), v.end());
        char s[64];
        std::snprintf(s, sizeof s, formato, v.front(), v.back());
        return std::string(s);
    };
    std::printf("Paste of %d lines x %d values into the data window (rows added), %d fresh "
                "processes, %u cores; load %s -> %s\n",
                kLinhas, kVariaveis, nRodadas, std::thread::hardware_concurrency(), carga.c_str(),
                Carga().c_str());
    std::printf("  paste to painted grid: median %.0f ms (range %s)\n", Mediana(colagens) * 1e3,
                faixa(colagens, "%.3f-%.3f s").c_str());
    std::printf("  anchor, the text split and every field read as a number: median %.0f ms "
                "(range %s)\n",
                Mediana(ancoras) * 1e3, faixa(ancoras, "%.3f-%.3f s").c_str());
    std::printf("  paste / anchor: median %.1f (range %s)\n", Mediana(razoes),
                faixa(razoes, "%.1f-%.1f").c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string modo = argc > 1 ? argv[1] : "";
    if (modo == "--uma-colagem") {
        int n = 1;
        return ExecutaNoWx(n, argv, UmaColagem, [] { return static_cast<wxWindow*>(g_amb->pai); });
    }
    char programa[4096];
    const ssize_t n = readlink("/proc/self/exe", programa, sizeof programa - 1);
    if (n <= 0) return 1;
    programa[n] = '\0';
    return Rodadas(programa);
}
