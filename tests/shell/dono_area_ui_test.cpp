// The real program, its data window open, while another program that copied hangs (it
// answers not even the request of its formats) or dies when asked for the text: the main
// window's Colar button, the Editar menu's item and the grid's pop-up menu are brought up to
// date from what the program already knows, never by asking the owner, and a Ctrl+V waits
// for the owner while the program goes on answering keys. Keys and the clipboard go through
// the X server (the program runs alone on its display).
#include "platform/area_transferencia_gtk.h"
#include "report_editor/ui/ids_relatorio.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/data/nucleo/grade_registros.h"
#include "shell/grade/grid_modelo.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"

#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another program owning the CLIPBOARD (tests/report_editor/dono_area_rtf.cpp) in the given
// mode for as long as the object lives; Pediu(linha) once it wrote that line.
class Dono {
public:
    explicit Dono(const char* modo) {
        int tubo[2];
        if (pipe(tubo) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(tubo[1], 1);
            close(tubo[0]);
            execl(QLT_DONO_AREA_RTF, QLT_DONO_AREA_RTF, modo, static_cast<char*>(nullptr));
            _exit(127);
        }
        close(tubo[1]);
        m_fd = tubo[0];
        fcntl(m_fd, F_SETFL, O_NONBLOCK);
    }
    ~Dono() {
        Termina();
        if (m_fd >= 0) close(m_fd);
    }
    // Reads what it wrote so far: true once it wrote the line.
    bool Pediu(const std::string& linha) {
        char buf[256];
        for (ssize_t n; (n = read(m_fd, buf, sizeof buf)) > 0;)
            m_saida.append(buf, static_cast<std::size_t>(n));
        return Vezes(linha) > 0;
    }
    int Vezes(const std::string& linha) const {
        int n = 0;
        for (std::size_t p = 0; (p = m_saida.find(linha + "\n", p)) != std::string::npos; ++p)
            ++n;
        return n;
    }
    void Termina() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    pid_t m_pid = -1;
    int m_fd = -1;
    std::string m_saida;
};

struct Colar {
    bool bBotao, bMenu, bContexto;
};

struct DonoDaArea : ProgramaBase {
    CDadosFrame* dados = nullptr;

    void SetUp() override {
        const auto modelo = pasta / "apartamentos.qlt";
        std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", modelo);
        Inicia(modelo);
        CChildFrame* janela = JanelaModelo();
        ASSERT_NE(janela, nullptr);
        EnviaMenu(janela, cmd::EDITAR_DADOS);
        ASSERT_TRUE(Espera([&] { return Doc()->m_pJanelaDados != nullptr; }, 10000));
        ProcessaPendentes();
        dados = dynamic_cast<CDadosFrame*>(Doc()->m_pJanelaDados);
        ASSERT_NE(dados, nullptr);
    }
    // Colar as the user finds it: the main window's button, the Editar menu's item and the
    // grid's pop-up menu, each brought up to date as when it shows.
    Colar EstadoColar() {
        const bool bBotao = FerramentaHabilitada(programa->Principal(), cmdrel::COLAR);
        wxMenu* menu = nullptr;
        wxMenuItem* item = dados->GetMenuBar()->FindItem(IdWx(cmdrel::COLAR), &menu);
        EXPECT_NE(item, nullptr);
        if (item) menu->UpdateUI(dados->GetEventHandler());
        wxMenu contexto;
        dados->Dados()->MontaMenuContexto(contexto);
        return {bBotao, item && item->IsEnabled(),
                contexto.IsEnabled(wxID_PASTE)};
    }
};

} // namespace

// A program that hangs after its copy: Colar stays on (nothing says the clipboard holds no
// text) and the owner is asked for its formats once, at the change of owner, by a request
// nobody waits for. One that dies when asked for the text: Colar is on while it offers text.
// Either way Ctrl+V waits for it while the program answers the key Down, which gives the
// paste up: nothing is written. Once the owner is gone, Colar is greyed everywhere.
TEST_F(DonoDaArea, AnOwnerThatHangsOrDiesHoldsNeitherTheWindowNorItsButtons) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is missing (apt-get install xdotool)";
    FormatosConhecidosAreaTransferencia(); // the program follows the clipboard from now on
    for (const char* modo : {"surdo", "morre"}) {
        SCOPED_TRACE(modo);
        const bool bSurdo = std::string(modo) == "surdo";
        CGridModelo& g = dados->Dados()->Grade();
        dados->Raise();
        g.SetFocus();
        g.SetGridCursor(1, PRIMEIRA_COLUNA_VALOR);
        ProcessaPendentes();
        const std::string antes = g.TextoCelula(1, PRIMEIRA_COLUNA_VALOR);
        ASSERT_FALSE(Doc()->IsModified());

        Dono dono(modo);
        if (bSurdo) {
            ASSERT_TRUE(Espera([&] { return dono.Pediu("alvos"); }, 10000));
        } else {
            ASSERT_TRUE(Espera([] {
                const auto f = FormatosConhecidosAreaTransferencia();
                return f && f->bTexto && f->Tem("text/rtf");
            }, 10000));
        }
        const Colar ligado = EstadoColar();
        EXPECT_TRUE(ligado.bBotao && ligado.bMenu && ligado.bContexto);
        if (bSurdo) {
            // Nothing waited for the owner (GTK gives up on it after 30 s), nor asked it again.
            EXPECT_FALSE(FormatosConhecidosAreaTransferencia().has_value());
            dono.Pediu("alvos");
            EXPECT_EQ(dono.Vezes("alvos"), 1);
        }

        // Ctrl+V; once the owner is asked for the text, the user presses Down.
        bool bTecla = false;
        wxTimer relogio;
        relogio.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (!bTecla && dono.Pediu("texto")) {
                bTecla = true;
                EXPECT_EQ(std::system("xdotool key Down"), 0);
            }
        });
        relogio.Start(50);
        wxUIActionSimulator().Char('v', wxMOD_CONTROL);
        const bool bRespondeu = Espera([&] { return bTecla && g.GetGridCursorRow() == 2; }, 20000);
        relogio.Stop();
        const bool bAntesDoFim = !FormatosConhecidosAreaTransferencia().has_value();
        EXPECT_TRUE(bRespondeu);
        if (bSurdo) {
            EXPECT_TRUE(bAntesDoFim); // answered while GTK still waited for the owner
        }
        EXPECT_EQ(g.TextoCelula(1, PRIMEIRA_COLUNA_VALOR), antes);
        EXPECT_FALSE(Doc()->IsModified());

        dono.Termina();
        EXPECT_TRUE(Espera([&] {
            const Colar c = EstadoColar();
            return !c.bBotao && !c.bMenu && !c.bContexto;
        }, 10000));
    }
}

// xclip serving a sheet of 60,000 lines × 12 values (it sends them in increments and serves
// one request at a time): Ctrl+V reads it while the program goes on answering keys, a Shift
// pressed during the read being handled long before GTK's 30 s, and the add-rows question
// comes once (answered Não: nothing is added).
TEST_F(DonoDaArea, ALargeSheetFromXclipIsReadWhileTheProgramAnswersKeys) {
    if (std::system("command -v xclip >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xclip or xdotool is missing";
    const auto arquivo = pasta / "planilha.txt";
    {
        std::ofstream f(arquivo, std::ios::binary);
        for (int r = 0; r < 60000; ++r)
            for (int v = 0; v < 12; ++v)
                f << (r % 97) << ',' << (v + 10) << (v == 11 ? "\r\n" : "\t");
    }
    const pid_t xclip = fork();
    if (xclip == 0) {
        const int nulo = open("/dev/null", O_RDWR);
        dup2(nulo, 0);
        dup2(nulo, 1);
        dup2(nulo, 2);
        execlp("xclip", "xclip", "-quiet", "-selection", "clipboard", "-i", arquivo.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    bool bDono = false;
    for (int i = 0; i < 100 && !bDono; ++i) {
        bDono = std::system("xclip -selection clipboard -o -t TARGETS >/dev/null 2>&1") == 0;
        if (!bDono) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(bDono);
    CGridModelo& g = dados->Dados()->Grade();
    dados->Raise();
    g.SetFocus();
    g.SetGridCursor(1, PRIMEIRA_COLUNA_VALOR);
    ProcessaPendentes();
    avisos.perguntas.clear();
    avisos.respostas = {RespostaPergunta::Nao};

    bool bEnviada = false;
    long msTratada = -1;
    wxStopWatch desdeATecla;
    g.GetGridWindow()->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& e) {
        if (bEnviada && msTratada < 0 && e.GetKeyCode() == WXK_SHIFT) msTratada = desdeATecla.Time();
        e.Skip();
    });
    wxTimer relogio;
    relogio.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (!bEnviada && LeituraAreaTransferenciaEmCurso()) {
            bEnviada = true;
            desdeATecla.Start();
            EXPECT_EQ(std::system("xdotool key shift"), 0);
        }
    });
    relogio.Start(10);
    wxUIActionSimulator().Char('v', wxMOD_CONTROL);
    Espera([&] { return !avisos.perguntas.empty() && msTratada >= 0; }, 60000);
    relogio.Stop();
    kill(xclip, SIGTERM);
    waitpid(xclip, nullptr, 0);
    EXPECT_TRUE(bEnviada);
    EXPECT_GE(msTratada, 0);
    EXPECT_LT(msTratada, 15000); // answered, not held until GTK gave up on an owner
    EXPECT_EQ(avisos.perguntas.size(), 1u);
    Doc()->Modify(false);
}
