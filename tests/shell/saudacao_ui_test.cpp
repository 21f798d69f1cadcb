// The greeting windows under a display: the welcome dialog posts its commands to the
// target window, the splash window swallows exactly one press, the tip dialog pages and
// writes its profile values, the about box opens.
#include "shell/controles/botao_plano.h"
#include "shell/dialogos/bem_vindo_dlg.h"
#include "shell/dialogos/dica_do_dia_dlg.h"
#include "shell/dialogos/sobre_dlg.h"
#include "shell/dialogos/tela_abertura.h"
#include "shell/nucleo/perfil_memoria.h"
#include "resources/textos.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/controles_teste.h"
#include "tests/comum/rotulos_cortados.h"
#include "tests/shell/notificador_teste.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/stopwatch.h>

#include <fstream>
#include <vector>

namespace {

// Records the menu commands that reach it.
struct AlvoComandos : wxEvtHandler {
    // Ids of every wxEVT_MENU that reaches this handler, in arrival order; the tests compare the
    // whole vector, so order and repeats both count.
    std::vector<int> recebidos;
    AlvoComandos() {
        // The commands are only checked after ProcessaPendentes, so they arrive through the
        // pending-event queue rather than during the click.
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { recebidos.push_back(e.GetId()); });
    }
};

// Each case pairs a button id with the exact sequence of commands it must produce; button 1014,
// for instance, must yield two commands, 57616 then 32860, in that order.
TEST(CBemVindo, EachActionPostsItsCommandsAndEndsTheDialog) {
    struct Caso {
        int botao;
        std::vector<int> comandos;
    } casos[] = {
        {1010, {57600}},        {1011, {57601}}, {1012, {32888}},
        {1014, {57616, 32860}}, {1013, {57616}}, {1008, {57667}},
    };
    for (const auto& c : casos) {
        // A fresh target for each case, so recebidos holds only the commands of this one dialog.
        AlvoComandos alvo;
        CBemVindo dlg(nullptr, &alvo);
        auto* botao = dynamic_cast<CBotaoPlano*>(dlg.FindWindow(c.botao));
        ASSERT_NE(botao, nullptr) << c.botao;
        // ExecutaModal runs the action inside the modal loop and returns the code the dialog ended
        // with; every action button must end it with wxID_OK.
        EXPECT_EQ(ExecutaModal(dlg, [&] { Clica(botao); }), wxID_OK);
        // Flushes the queued commands before they are compared.
        ProcessaPendentes();
        EXPECT_EQ(alvo.recebidos, c.comandos) << "botão " << c.botao;
    }
}

TEST(CBemVindo, CloseAndEscapePostNothing) {
    // One target is shared by both dialogs, so an empty vector at the end shows that neither the
    // close button nor Escape posted anything.
    AlvoComandos alvo;
    {
        // Each dialog lives in its own block and is destroyed before the next one is built.
        CBemVindo dlg(nullptr, &alvo);
        auto* fechar = dynamic_cast<CBotaoPlano*>(dlg.FindWindow(wxID_CANCEL));
        ASSERT_NE(fechar, nullptr);
        EXPECT_EQ(ExecutaModal(dlg, [&] { Clica(fechar); }), wxID_CANCEL);
    }
    {
        CBemVindo dlg(nullptr, &alvo);
        EXPECT_EQ(ExecutaModal(dlg, [&] { PressionaTecla(&dlg, WXK_ESCAPE); }), wxID_CANCEL);
    }
    ProcessaPendentes();
    EXPECT_TRUE(alvo.recebidos.empty());
}

TEST(CBemVindo, ActionsAreTransparentFlatButtonsWithTooltipsAndTakeThePaintedBackground) {
    struct Caso {
        int botao;
        const char* dica;
    } casos[] = {
        {1010, "Novo Modelo"},
        {1011, "Abrir Modelo"},
        {1012, "Importar Banco de Dados"},
        {1014, "Abrir Projeção Valores"},
        {1013, "Abrir Último Editado"},
        {1008, "Ajuda do Quelto"},
    };
    // With no target, only the look of the buttons is checked here; nothing is pressed.
    CBemVindo dlg(nullptr, nullptr);
    const wxSize area = dlg.GetClientSize();
    wxBitmap imagem(area);
    {
        wxMemoryDC dc(imagem);
        // The background is painted once into an off-screen bitmap of the client size before the
        // buttons are asked whether they have a background.
        dlg.PintaFundo(dc, area);
    }
    for (const auto& c : casos) {
        auto* botao = dynamic_cast<CBotaoPlano*>(dlg.FindWindow(c.botao));
        ASSERT_NE(botao, nullptr) << c.botao;
        EXPECT_EQ(botao->GetToolTipText(), wxString::FromUTF8(c.dica)) << c.botao;
        EXPECT_TRUE(botao->Transparente()) << c.botao;
        EXPECT_TRUE(botao->TemFundo()) << c.botao;
        EXPECT_EQ(botao->GetFont().GetWeight(), wxFONTWEIGHT_BOLD) << c.botao;
    }
    auto* fechar = dynamic_cast<CBotaoPlano*>(dlg.FindWindow(wxID_CANCEL));
    ASSERT_NE(fechar, nullptr);
    EXPECT_FALSE(fechar->Transparente());
    // The close button is opaque, and its inside colour must equal its outside colour shifted by
    // 30 through DeslocaCorRGB.
    EXPECT_EQ(fechar->Cor(COR_FUNDO_DENTRO),
              CBotaoPlano::DeslocaCorRGB(fechar->Cor(COR_FUNDO_FORA), 30));
}

// A main window stand-in that counts the presses that reach it.
struct JanelaPrincipal {
    // The frame belongs to wx once created, so it is freed with Destroy in the destructor rather
    // than with delete.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Quelto", wxDefaultPosition, wxSize(400, 300));
    wxPanel* painel = new wxPanel(frame);
    int nTeclas = 0, nCliques = 0;
    JanelaPrincipal() {
        // The counters sit on the panel, so a press the splash swallows shows up as a count that
        // does not rise.
        painel->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent&) { ++nTeclas; });
        painel->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { ++nCliques; });
        frame->Show();
    }
    ~JanelaPrincipal() {
        frame->Destroy();
        // Destroy is deferred; pumping the queue lets the frame go away before the next test
        // starts.
        ProcessaPendentes();
    }
    void Tecla() {
        // The event goes straight to the panel through ProcessWindowEvent, so the counters are
        // already up to date when Tecla returns.
        wxKeyEvent e(wxEVT_KEY_DOWN);
        e.m_keyCode = 'A';
        e.SetEventObject(painel);
        painel->ProcessWindowEvent(e);
    }
    void Clique() {
        wxMouseEvent e(wxEVT_LEFT_DOWN);
        e.SetEventObject(painel);
        painel->ProcessWindowEvent(e);
    }
};

TEST(CTelaAbertura, FirstKeyOnlyHidesTheSplashAndTheNextOneArrives) {
    JanelaPrincipal principal;
    // HabilitaAbertura is static state that survives from one test to the next, so every test sets
    // it explicitly.
    CTelaAbertura::HabilitaAbertura(true);
    CTelaAbertura::MostraAbertura(principal.frame);
    ASSERT_NE(CTelaAbertura::Atual(), nullptr);
    principal.Tecla();
    EXPECT_EQ(CTelaAbertura::Atual(), nullptr);
    // The first key only hides the splash and is not counted; the second one reaches the panel.
    EXPECT_EQ(principal.nTeclas, 0);
    principal.Tecla();
    EXPECT_EQ(principal.nTeclas, 1);
    ProcessaPendentes();
}

TEST(CTelaAbertura, FirstMouseButtonOnlyHidesTheSplash) {
    JanelaPrincipal principal;
    CTelaAbertura::HabilitaAbertura(true);
    CTelaAbertura::MostraAbertura(principal.frame);
    principal.Clique();
    // Of the two clicks, only the second is counted.
    principal.Clique();
    EXPECT_EQ(principal.nCliques, 1);
    EXPECT_EQ(CTelaAbertura::Atual(), nullptr);
    ProcessaPendentes();
}

TEST(CTelaAbertura, NotAllowedShowsNothingAndSwallowsNothing) {
    JanelaPrincipal principal;
    CTelaAbertura::HabilitaAbertura(false);
    // With the splash not allowed, nothing is shown and the first key arrives.
    CTelaAbertura::MostraAbertura(principal.frame);
    EXPECT_EQ(CTelaAbertura::Atual(), nullptr);
    principal.Tecla();
    EXPECT_EQ(principal.nTeclas, 1);
}

TEST(CTelaAbertura, ShowsThePictureCentredAndGoesAwayAtTheTimersFirstTick) {
    JanelaPrincipal principal;
    CTelaAbertura::HabilitaAbertura(true);
    // A blank 240 x 120 bitmap; its size is what the window is measured against later.
    const wxBitmap figura(240, 120);
    CTelaAbertura::MostraAbertura(principal.frame, figura);
    ASSERT_NE(CTelaAbertura::Atual(), nullptr);
    // Only one at a time.
    CTelaAbertura* primeira = CTelaAbertura::Atual();
    // A second MostraAbertura while one splash is up keeps the first one.
    CTelaAbertura::MostraAbertura(principal.frame, figura);
    EXPECT_EQ(CTelaAbertura::Atual(), primeira);
    // Once GTK has mapped it, the window is the picture's size (it once came up 1 x 1
    // pixel) and centred on the screen's work area.
    wxStopWatch relogio;
    // Pumps events for 400 ms so the window is mapped before it is measured.
    while (relogio.Time() < 400) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    ASSERT_EQ(CTelaAbertura::Atual(), primeira);
    const wxRect janela = primeira->GetScreenRect();
    EXPECT_EQ(janela.GetSize(), wxSize(240, 120));
    // The centre is the work area's top-left plus half its size; an area at (0, 27) sized 1920 x
    // 1053 gives (960, 553) with integer halves.
    const wxPoint centro = wxDisplay(primeira).GetClientArea().GetPosition() +
                           wxDisplay(primeira).GetClientArea().GetSize() / 2;
    // One pixel of tolerance absorbs the rounding of odd sizes.
    EXPECT_NEAR(janela.x + janela.width / 2, centro.x, 1);
    EXPECT_NEAR(janela.y + janela.height / 2, centro.y, 1);
    relogio.Start();
    // Waits up to 10 s for the timer to close the splash on its own.
    while (CTelaAbertura::Atual() && relogio.Time() < 10000) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
    EXPECT_EQ(CTelaAbertura::Atual(), nullptr);
    // Once the timer has closed it, the very first key reaches the panel.
    principal.Tecla();
    EXPECT_EQ(principal.nTeclas, 1);
}

struct DialogoDica : ::testing::Test {
    PastaTemporaria pasta;
    std::filesystem::path arquivo = pasta / "tips.txt";
    PerfilMemoria perfil;
    NotificadorTeste notificador;
    // The line starting with ';' does not show as a tip: the first label is "Primeira.". Each test
    // gets its own temporary folder.
    void SetUp() override { std::ofstream(arquivo) << "; dicas\nPrimeira.\nSegunda.\n"; }
    wxString Rotulo(CDicaDoDiaDlg& dlg) {
        return dynamic_cast<wxStaticText*>(dlg.FindWindow(1150))->GetLabelText();
    }
};

TEST_F(DialogoDica, NextTipPagesAndCloseWritesTheShowFlag) {
    {
        // The block ends this dialog before the second one reads the same in-memory profile.
        CDicaDoDiaDlg dlg(nullptr, arquivo, perfil, notificador);
        EXPECT_EQ(Rotulo(dlg), "Primeira.");
        EXPECT_TRUE(dlg.CaixaExibir()->GetValue());
        EXPECT_TRUE(dlg.BotaoProxima()->IsEnabled());
        Clica(dlg.BotaoProxima());
        EXPECT_EQ(Rotulo(dlg), "Segunda.");
        EXPECT_EQ(ExecutaModal(dlg,
                               [&] {
                                   dlg.CaixaExibir()->SetValue(false);
                                   Clica(dlg.BotaoFechar());
                               }),
                  wxID_OK);
        EXPECT_EQ(perfil.Valor("Tip", "StartUp"), "1");
    }
    // The position after "Segunda." is stored: the next dialog starts over.
    CDicaDoDiaDlg outro(nullptr, arquivo, perfil, notificador);
    EXPECT_EQ(Rotulo(outro), "Primeira.");
    // The cleared box comes back cleared in a new dialog, read from the profile the first dialog
    // wrote to.
    EXPECT_FALSE(outro.CaixaExibir()->GetValue());
}

TEST_F(DialogoDica, EscapeDoesNotWriteTheShowFlag) {
    CDicaDoDiaDlg dlg(nullptr, arquivo, perfil, notificador);
    EXPECT_EQ(ExecutaModal(dlg,
                           [&] {
                               dlg.CaixaExibir()->SetValue(false);
                               PressionaTecla(&dlg, WXK_ESCAPE);
                           }),
              wxID_CANCEL);
    // After Escape the key is absent, so Valor's result tests false.
    EXPECT_FALSE(perfil.Valor("Tip", "StartUp"));
}

TEST_F(DialogoDica, EnterPressesTheDefaultCloseButton) {
    CDicaDoDiaDlg dlg(nullptr, arquivo, perfil, notificador);
    EXPECT_TRUE(dlg.BotaoFechar()->Padrao());
    EXPECT_EQ(ExecutaModal(dlg,
                           [&] {
                               // Focus goes on the check box, so Enter has to be routed to the
                               // default button for the dialog to end with wxID_OK.
                               dlg.CaixaExibir()->SetFocus();
                               dlg.CaixaExibir()->SetValue(false);
                               PressionaTecla(&dlg, WXK_RETURN);
                           }),
              wxID_OK);
    EXPECT_EQ(perfil.Valor("Tip", "StartUp"), "1");
}

TEST_F(DialogoDica, MissingFileShowsText370AndDisablesNextTip) {
    // This file is never written in the temporary folder.
    CDicaDoDiaDlg dlg(nullptr, pasta / "nada.txt", perfil, notificador);
    EXPECT_EQ(Rotulo(dlg), wxString::FromUTF8(Texto(370)));
    EXPECT_FALSE(dlg.BotaoProxima()->IsEnabled());
}

TEST_F(DialogoDica, GreetingWindowsCutNoLabel) {
    AlvoComandos alvo;
    CDicaDoDiaDlg dica(nullptr, arquivo, perfil, notificador);
    CBemVindo bemVindo(nullptr, &alvo);
    CSobreDlg sobre(nullptr);
    // RotulosCortados returns the labels that do not fit; each window must yield an empty list.
    for (wxWindow* dlg : std::initializer_list<wxWindow*>{&dica, &bemVindo, &sobre})
        EXPECT_EQ(RotulosCortados(dlg), std::vector<std::string>{}) << dlg->GetLabel();
}

TEST(CSobreDlg, OpensWithItsLinksAndClosesWithOk) {
    CSobreDlg dlg(nullptr);
    // These three controls must exist in the dialog.
    for (int id : {1083, 1092, 1093})
        EXPECT_NE(dlg.FindWindow(id), nullptr) << id;
    auto* ok = dynamic_cast<CBotaoPlano*>(dlg.FindWindow(wxID_OK));
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ExecutaModal(dlg, [&] { Clica(ok); }), wxID_OK);
    // The same dialog runs modally three times: the button and Enter end it with OK, Escape with
    // cancel.
    EXPECT_EQ(ExecutaModal(dlg, [&] { PressionaTecla(&dlg, WXK_RETURN); }), wxID_OK);
    EXPECT_EQ(ExecutaModal(dlg, [&] { PressionaTecla(&dlg, WXK_ESCAPE); }), wxID_CANCEL);
}

} // namespace
