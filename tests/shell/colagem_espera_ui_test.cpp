// A paste that waits for the clipboard's owner (a frozen program that never answers, or one
// that dies during the transfer) while the user goes on: closes the data window, closes the
// model (answering its save question), quits, or leaves the box or the cell. The program
// lives, the paste reaches nothing, and what the user asked for is done once the wait is
// over. Keys and the clipboard go through the X server (the program runs alone on its
// display).
#include "shell/data/dados_bar.h"
#include "shell/grade/grid_modelo.h"
#include "tests/shell/janela_dados_fixture.h"

#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/eventfilter.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another program owning the CLIPBOARD (tests/report_editor/dono_area_rtf.cpp) that never
// delivers the text, or dies when asked for it, for as long as the object lives; Pediu()
// once it was asked for the text since the last Esquece().
class DonoMudo {
public:
    explicit DonoMudo(bool bMorre) {
        int tubo[2];
        if (pipe(tubo) != 0) return;
        m_pid = fork();
        if (m_pid == 0) {
            dup2(tubo[1], 1);
            close(tubo[0]);
            execl(QLT_DONO_AREA_RTF, QLT_DONO_AREA_RTF, bMorre ? "morre" : "mudo",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(tubo[1]);
        m_fd = tubo[0];
        m_bPronto = Le(10000).find("pronto") != std::string::npos;
        fcntl(m_fd, F_SETFL, O_NONBLOCK);
    }
    ~DonoMudo() {
        Termina();
        if (m_fd >= 0) close(m_fd);
    }
    bool Pronto() const { return m_bPronto; }
    bool Pediu() {
        m_bPediu = m_bPediu || Le(0).find("texto") != std::string::npos;
        return m_bPediu;
    }
    // Forgets the requests received so far. A read this process gave up earlier goes on in
    // GTK: when its owner never answered, GTK tries the next text format 30 s later, with
    // whichever program owns the clipboard then.
    void Esquece() {
        while (!Le(0).empty()) {}
        m_bPediu = false;
    }
    void Termina() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    std::string Le(int msEspera) {
        pollfd p{m_fd, POLLIN, 0};
        char buf[256];
        std::string lido;
        while (poll(&p, 1, msEspera) > 0) {
            const ssize_t n = read(m_fd, buf, sizeof buf);
            if (n <= 0) break;
            lido.append(buf, static_cast<std::size_t>(n));
            if (lido.find('\n') != std::string::npos) break;
        }
        return lido;
    }
    pid_t m_pid = -1;
    int m_fd = -1;
    bool m_bPronto = false, m_bPediu = false;
};

enum class Caminho { Editor, Barra, Grade };
enum class Acao { FechaJanela, FechaModelo, Sai, Deixa };

const char* Nome(Caminho c) {
    return c == Caminho::Editor ? "cell editor" : c == Caminho::Barra ? "data bar" : "grid";
}
const char* Nome(Acao a) {
    switch (a) {
    case Acao::FechaJanela: return "closes the window";
    case Acao::FechaModelo: return "closes the model";
    case Acao::Sai: return "quits";
    case Acao::Deixa: return "leaves the box or cell";
    }
    return "";
}

// Runs events until the condition holds or ms pass (a bound for failures only); the
// condition's last value.
bool Espera(const std::function<bool()>& condicao, int ms = 30000) {
    wxStopWatch relogio;
    while (!condicao() && relogio.Time() < ms) {
        ProcessaPendentes();
        wxMilliSleep(5);
    }
    return condicao();
}

// The main window's command that closes the model (the data window passes the menu's own
// on to a model window this fixture has not).
constexpr int ID_FECHA_MODELO = wxID_HIGHEST + 1;

// Notes when a Ctrl+V reaches any window of the program.
class FiltroCtrlV : public wxEventFilter {
public:
    explicit FiltroCtrlV(bool& bChegou) : m_bChegou(bChegou) { wxEvtHandler::AddFilter(this); }
    ~FiltroCtrlV() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& e) override {
        if (e.GetEventType() == wxEVT_KEY_DOWN) {
            const auto& tecla = static_cast<wxKeyEvent&>(e);
            if (tecla.GetKeyCode() == 'V' && tecla.ControlDown())
                m_bChegou = true;
        }
        return Event_Skip;
    }

private:
    bool& m_bChegou;
};

struct EsperaColagem : JanelaDadosTest {
    CDadosFrame* f = nullptr;

    EsperaColagem() {
        // Arquivo › Fechar and the program's quit, as the document manager carries them out.
        LigaPai();
    }
    void LigaPai() {
        pai->Bind(wxEVT_MENU, [this](wxCommandEvent&) { FechaModelo(); }, ID_FECHA_MODELO);
        pai->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
            if (FechaModelo()) pai->Destroy();
        });
    }
    bool FechaModelo() {
        if (!doc) return true;
        if (!doc->Close()) return false;
        doc->DeleteAllViews(); // the last view takes the document with it
        doc = nullptr;
        visao = nullptr;
        return true;
    }

    // Observation 6's "Distância" (6,07) current, the road's box open with "9" typed in it.
    void Prepara(Caminho c) {
        if (!pai) {
            pai = new wxMDIParentFrame(nullptr, wxID_ANY, "Quelto", wxDefaultPosition,
                                       wxSize(1000, 700));
            pai->Show();
            LigaPai();
        }
        ModeloSintetico m = Modelo(3, 8);
        for (int v = 0; v < 3; ++v)
            m.cab->nCasasDecimais[v] = 2;
        m.dados[5]->dValores[0] = 6.07;
        Abre(std::move(m));
        f = Janela();
        ASSERT_NE(f, nullptr);
        f->Raise();
        CGridModelo& g = f->Dados()->Grade();
        g.SetFocus();
        g.SetGridCursor(6, 7);
        // The keys go to the grid once the display has given it the focus.
        ASSERT_TRUE(Espera([&] { return g.GetGridWindow()->HasFocus(); }));
        wxUIActionSimulator simulador;
        if (c == Caminho::Editor) {
            simulador.Char(WXK_F2);
            ASSERT_TRUE(Espera([&] { return g.IsCellEditControlEnabled(); }));
            wxGridCellEditor* editor = g.GetCellEditor(6, 7);
            auto* caixa = dynamic_cast<wxTextCtrl*>(editor->GetControl());
            editor->DecRef();
            ASSERT_NE(caixa, nullptr);
            ASSERT_TRUE(Espera([&] { return caixa->HasFocus(); }));
            simulador.Text("9");
            ASSERT_TRUE(Espera([&] { return caixa->GetValue().EndsWith("9"); }));
        } else if (c == Caminho::Barra) {
            // The first key typed on the grid moves it to the data bar's box.
            simulador.Text("9");
            ASSERT_TRUE(Espera([&] {
                return f->Barra()->Texto()->HasFocus() &&
                       f->Barra()->Texto()->GetValue().EndsWith("9");
            }));
        }
        // What opening the window and typing queued is done before the paste.
        ProcessaPendentes();
    }

    // What the user asked for is done, and the wait is over.
    bool Feito(Acao a) {
        if (wxIsBusy()) return false;
        switch (a) {
        case Acao::FechaJanela: return !doc || !doc->m_pJanelaDados;
        case Acao::FechaModelo: return !doc;
        case Acao::Sai: return !doc && !pai;
        case Acao::Deixa: return true;
        }
        return true;
    }

    // What the user does while the program waits for the owner.
    void Faz(Acao a) {
        switch (a) {
        case Acao::FechaJanela:
            f->Close(); // the window's close box
            break;
        case Acao::FechaModelo: {
            doc->Modify(true);
            ui.respostas = {RespostaPergunta::Nao};
            wxCommandEvent e(wxEVT_MENU, ID_FECHA_MODELO);
            e.SetEventObject(pai);
            pai->HandleWindowEvent(e);
            break;
        }
        case Acao::Sai:
            pai->Close();
            break;
        case Acao::Deixa: {
            CGridModelo& g = f->Dados()->Grade();
            if (g.IsCellEditControlEnabled())
                g.DescartaEdicao(); // Escape
            else
                g.SetGridCursor(7, 7); // another cell
            break;
        }
        }
    }
};

// Issue's road: observation 6's "Distância" in the cell's editor (F2) or the data bar's box,
// or the cell selected in the grid, Ctrl+V while another program owns the clipboard and does
// not answer, or dies once asked for the text; the user closes the data window, or the model
// (Arquivo › Fechar, "Não" to saving), or quits. The program died about 30 s after the
// Ctrl+V (the grid and its editor were freed under the waiting paste), and every unsaved
// change with it. Now each request is carried out once the wait has been given up, the
// program lives under the busy cursor meanwhile, and the paste reaches nothing: the cell and
// the file keep 6,07. Leaving the box or the cell gives the wait up as well.
TEST_F(EsperaColagem, ClosingOrQuittingWhileAPasteWaitsForTheOwnerLosesNothing) {
    for (const bool bMorre : {false, true})
        for (const Caminho c : {Caminho::Editor, Caminho::Barra, Caminho::Grade})
            for (const Acao a : {Acao::FechaJanela, Acao::FechaModelo, Acao::Sai, Acao::Deixa}) {
                SCOPED_TRACE(std::string(bMorre ? "dying owner, " : "silent owner, ") +
                             Nome(c) + ", the user " + Nome(a));
                Prepara(c);
                ASSERT_NE(f, nullptr);
                DonoMudo dono(bMorre);
                ASSERT_TRUE(dono.Pronto());
                ui.perguntas.clear();
                ui.mensagens.clear();
                // The user acts once the program has the Ctrl+V and the owner has been asked
                // for the text (by a read given up in an earlier case, too: the program
                // waits all the same), and the owner is ended right after (a silent one
                // would keep GTK waiting for 30 s a format).
                bool bTecla = false, bFez = false, bOcupado = false;
                FiltroCtrlV filtro(bTecla);
                wxTimer relogio;
                relogio.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                    if (!bFez && bTecla && dono.Pediu()) {
                        bFez = true;
                        bOcupado = wxIsBusy();
                        Faz(a);
                    } else if (bFez) {
                        dono.Termina();
                    }
                });
                dono.Esquece();
                relogio.Start(50);
                wxUIActionSimulator().Char('v', wxMOD_CONTROL);
                Espera([&] { return bFez; }, 120000);
                relogio.Stop();
                dono.Termina();
                ASSERT_TRUE(bFez);
                // The requests held back during the wait are carried out.
                Espera([&] { return Feito(a); });
                if (!bMorre) {
                    EXPECT_TRUE(bOcupado);
                }
                EXPECT_FALSE(wxIsBusy());
                EXPECT_TRUE(ui.mensagens.empty());
                switch (a) {
                case Acao::FechaJanela:
                    ASSERT_NE(doc, nullptr);
                    EXPECT_EQ(doc->m_pJanelaDados, nullptr);
                    EXPECT_FALSE(doc->IsModified());
                    break;
                case Acao::FechaModelo:
                    EXPECT_EQ(doc, nullptr);
                    EXPECT_EQ(ui.perguntas.size(), 1u);
                    EXPECT_TRUE(pai);
                    break;
                case Acao::Sai:
                    EXPECT_EQ(doc, nullptr);
                    EXPECT_FALSE(pai);
                    break;
                case Acao::Deixa: {
                    ASSERT_NE(doc, nullptr);
                    ASSERT_EQ(doc->m_pJanelaDados, f);
                    CGridModelo& g = f->Dados()->Grade();
                    EXPECT_FALSE(g.IsCellEditControlEnabled());
                    EXPECT_EQ(g.TextoCelula(6, 7), "6,07");
                    EXPECT_FALSE(doc->IsModified());
                    break;
                }
                }
                ListaDados dados;
                Relido(dados);
                ASSERT_EQ(dados.size(), 8u);
                EXPECT_DOUBLE_EQ(dados[5]->dValores[0], 6.07);
                if (doc) {
                    if (auto* aberta = dynamic_cast<CDadosFrame*>(doc->m_pJanelaDados))
                        aberta->FechaSemPergunta();
                    ProcessaPendentes();
                    FechaModelo();
                    ProcessaPendentes();
                }
                f = nullptr;
            }
}

} // namespace
