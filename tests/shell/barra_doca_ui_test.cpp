// A tool bar floated out of the main window and dragged back onto it by its window's title bar
// docks again, as the user's hand does it: the window manager moves the floating window, and
// the last steps of the drag are small (the toolkit's floating pane takes a move of more than
// 3 pixels for a fast pass and docks nothing then). The program runs in this process on a
// display of its own with openbox, which this program starts before its tests.
#include "tests/shell/arvores_teste.h"

#include <gtest/gtest.h>

#include <wx/aui/floatpane.h>
#include <wx/aui/framemanager.h>
#include <wx/uiaction.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Why this program has no display with a window manager: the tools are missing (skipped).
std::string g_semGerente;

struct BarraDoca : ProgramaBase {
    void SetUp() override {
        if (!g_semGerente.empty()) GTEST_SKIP() << g_semGerente;
        GravaArvores(pasta / "arvores.qlt");
        Inicia(pasta / "arvores.qlt");
        ASSERT_NE(JanelaModelo(), nullptr);
    }
    wxAuiPaneInfo& Painel(int barra) {
        CMainFrame* principal = programa->Principal();
        return principal->GerenteBarras().GetPane(principal->Barra(barra));
    }
    // Moves the pointer and waits until it stands there.
    static void Move(wxUIActionSimulator& s, const wxPoint& p) {
        s.MouseMove(p);
        Espera([&] { return wxGetMousePosition() == p; }, 2000);
        ProcessaPendentes();
    }
};

// The floating window's title bar drawn by the window manager, above its client area.
wxPoint TituloJanela(wxTopLevelWindow* w) {
    const wxPoint cliente = w->ClientToScreen(wxPoint(0, 0));
    return wxPoint(cliente.x + w->GetClientSize().x / 2, cliente.y - 8);
}

} // namespace

// Estatística dragged by its gripper over the tabs floats in a window of its own; that window
// dragged by its title until the pointer is over the first row of bars docks the bar again in
// the main window, horizontal, its window gone.
TEST_F(BarraDoca, AFloatingBarDraggedBackOverTheRowsDocksAgain) {
    CMainFrame* principal = programa->Principal();
    ASSERT_TRUE(Espera([&] { return principal->IsShown() && principal->IsMaximized(); }));
    ProcessaPendentes();
    wxToolBar* barra = principal->Barra(cmd::BARRA_ESTATISTICA);
    ASSERT_TRUE(Painel(cmd::BARRA_ESTATISTICA).IsDocked());
    const wxSize cliente = principal->GetClientSize();

    // Floated: pressed on its gripper, carried to the middle of the tabs and let go there.
    wxUIActionSimulator s;
    {
        const wxRect r = barra->GetScreenRect();
        const wxPoint alca(r.x - 4, r.y + r.height / 2);
        const wxPoint alvo = principal->ClientToScreen(wxPoint(cliente.x / 2, cliente.y / 2));
        Move(s, alca);
        s.MouseDown();
        ProcessaPendentes();
        Move(s, alca + wxPoint(6, 6));
        Move(s, alvo);
        Move(s, alvo + wxPoint(2, 2));
        s.MouseUp();
        ProcessaPendentes();
    }
    ASSERT_TRUE(Espera([&] { return Painel(cmd::BARRA_ESTATISTICA).IsFloating(); }));
    auto* flutuante = dynamic_cast<wxAuiFloatingFrame*>(wxGetTopLevelParent(barra));
    ASSERT_NE(flutuante, nullptr);
    // Shown and placed by the window manager (its frame drawn around it).
    ASSERT_TRUE(Espera([&] {
        return flutuante->IsShown() && flutuante->ClientToScreen(wxPoint(0, 0)).y >
                                           flutuante->GetScreenPosition().y;
    }));
    ProcessaPendentes();

    // Dragged back by its title bar: a long pass to just below the first row (a move the pane
    // takes for a fast one), then a hand's last small steps up onto the row's free end, each
    // waited for until the program has seen the window manager move the window there.
    const wxWindow* padrao = principal->Barra(cmd::BARRA_PADRAO);
    const wxWindow* edicao = principal->Barra(cmd::BARRA_EDICAO);
    const wxPoint sobreFila = principal->ClientToScreen(
        wxPoint(edicao->GetRect().GetRight() + 120, padrao->GetRect().y + padrao->GetSize().y / 2));
    const wxPoint titulo = TituloJanela(flutuante);
    // Where the program has seen the window go (its move events), as the title's point.
    const wxPoint margem = titulo - flutuante->GetPosition();
    const auto visto = [&] { return flutuante->GetPosition() + margem; };
    Move(s, titulo);
    s.MouseDown();
    ProcessaPendentes();
    // Past the window manager's drag threshold.
    Move(s, titulo + wxPoint(12, 12));
    const wxPoint inicioPassos = sobreFila + wxPoint(0, 24);
    Move(s, inicioPassos);
    ASSERT_TRUE(Espera([&] { return visto() == inicioPassos; }, 5000))
        << "the window manager did not move the floating window";
    for (int passo = 1; passo <= 12; ++passo) {
        const wxPoint p = inicioPassos - wxPoint(0, 2 * passo);
        Move(s, p);
        EXPECT_TRUE(Espera([&] { return visto() == p; }, 5000)) << passo;
    }
    s.MouseUp();
    ProcessaPendentes();

    ASSERT_TRUE(Espera([&] { return Painel(cmd::BARRA_ESTATISTICA).IsDocked(); }))
        << "still floating";
    const wxAuiPaneInfo& p = Painel(cmd::BARRA_ESTATISTICA);
    EXPECT_EQ(p.dock_direction, wxAUI_DOCK_TOP);
    EXPECT_TRUE(p.IsShown());
    EXPECT_EQ(wxGetTopLevelParent(barra), principal);
    EXPECT_FALSE(barra->IsVertical());
    ASSERT_TRUE(Espera([&] { return barra->IsShownOnScreen(); }));
    // In the first row, beside the others.
    EXPECT_EQ(barra->GetRect().y, padrao->GetRect().y);
    EXPECT_EQ(p.dock_row, Painel(cmd::BARRA_PADRAO).dock_row);
    EXPECT_TRUE(Espera([] {
        for (wxWindow* w : wxTopLevelWindows)
            if (dynamic_cast<wxAuiFloatingFrame*>(w) && w->IsShown()) return false;
        return true;
    })) << "its floating window still shows";
}

// This program's display: a virtual X server of its own (first free number) with openbox on
// it, started before the tests and ended after them. Listing the tests needs none.
namespace {

pid_t Inicia(const char* programa, char* const argv[]) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int nulo = open("/dev/null", O_WRONLY);
        dup2(nulo, 1);
        dup2(nulo, 2);
        execvp(programa, argv);
        _exit(127);
    }
    return pid;
}

// The window manager is running once the root window names its check window.
bool GerenteAtivo(Display* d) {
    const Atom verifica = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    Atom tipo;
    int formato;
    unsigned long n, resta;
    unsigned char* dados = nullptr;
    const bool ativo = XGetWindowProperty(d, DefaultRootWindow(d), verifica, 0, 1, False,
                                          XA_WINDOW, &tipo, &formato, &n, &resta, &dados) ==
                           Success &&
                       n == 1;
    if (dados) XFree(dados);
    return ativo;
}

struct TelaPropria {
    pid_t servidor = -1, gerente = -1;
    std::string erro;

    TelaPropria() {
        int canal[2];
        if (pipe(canal) != 0) {
            erro = "pipe";
            return;
        }
        const std::string fd = std::to_string(canal[1]);
        char* const argsX[] = {const_cast<char*>("Xvfb"), const_cast<char*>("-displayfd"),
                               const_cast<char*>(fd.c_str()), const_cast<char*>("-screen"),
                               const_cast<char*>("0"), const_cast<char*>("1600x1000x24"),
                               const_cast<char*>("-nolisten"), const_cast<char*>("tcp"),
                               const_cast<char*>("-noreset"), nullptr};
        servidor = Inicia("Xvfb", argsX);
        close(canal[1]);
        // The server writes its display's number once it takes connections.
        char numero[16] = {};
        const ssize_t n = read(canal[0], numero, sizeof numero - 1);
        close(canal[0]);
        if (n <= 0) {
            erro = "Xvfb did not start";
            return;
        }
        numero[std::strcspn(numero, "\n")] = '\0';
        setenv("DISPLAY", (std::string(":") + numero).c_str(), 1);
        char* const argsG[] = {const_cast<char*>("openbox"), nullptr};
        gerente = Inicia("openbox", argsG);
        Display* d = XOpenDisplay(nullptr);
        if (!d) {
            erro = "no display";
            return;
        }
        // Bounded for a manager that fails to start only.
        for (int i = 0; i < 600 && !GerenteAtivo(d); ++i)
            usleep(50000);
        if (!GerenteAtivo(d)) erro = "openbox did not start";
        XCloseDisplay(d);
    }
    ~TelaPropria() {
        for (pid_t p : {gerente, servidor})
            if (p > 0) {
                kill(p, SIGTERM);
                waitpid(p, nullptr, 0);
            }
    }
};

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v openbox >/dev/null 2>&1") != 0) {
        g_semGerente = "Xvfb or openbox is missing (apt-get install xvfb openbox)";
        return RUN_ALL_TESTS();
    }
    TelaPropria tela;
    if (!tela.erro.empty()) {
        std::fprintf(stderr, "%s\n", tela.erro.c_str());
        return 1;
    }
    return RUN_ALL_TESTS();
}
