#include "tests/comum/ambiente_wx.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

void FalhaAssercao(const wxString& arquivo, int linha, const wxString& funcao,
                   const wxString& condicao, const wxString& msg) {
    ADD_FAILURE() << "wx assert " << arquivo.utf8_string() << ":" << linha << " "
                  << funcao.utf8_string() << ": " << condicao.utf8_string() << " "
                  << msg.utf8_string();
}

// Many test programs start at once on one virtual display, and an X server that its last
// client leaves resets: a connection made meanwhile is refused, or cut during its set-up
// (SIGPIPE). Waits until the display takes a connection (SIGPIPE ignored meanwhile, so that
// a cut one is only a failure) and returns it: held open while GTK opens its own, it keeps
// the server from resetting under GTK.
Display* AbreTela() {
    struct sigaction ignora {}, antes {};
    ignora.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignora, &antes);
    Display* d = nullptr;
    for (int i = 0; i < 50 && !d; ++i) {
        d = XOpenDisplay(nullptr);
        if (!d) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    sigaction(SIGPIPE, &antes, nullptr);
    return d;
}

class AmbienteWx : public ::testing::Environment {
public:
    void SetUp() override {
        Display* tela = AbreTela();
        // GTK now and then fails to open a display that many programs open at once: try
        // again a few times before giving up.
        bool iniciado = false;
        for (int tentativa = 0; tentativa < 5 && !iniciado; ++tentativa) {
            if (tentativa > 0) {
                wxEntryCleanup();
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            }
            // GTK's failure is logged; to stderr, for the default target would show it in a
            // message box at the clean-up, without a display, and abort the program.
            delete wxLog::SetActiveTarget(new wxLogStderr);
            wxApp::SetInstance(new wxApp);
            static char nome[] = "quelto_testes";
            static char* argv[] = {nome, nullptr};
            int argc = 1;
            iniciado = wxEntryStart(argc, argv);
        }
        if (tela) XCloseDisplay(tela);
        ASSERT_TRUE(iniciado);
        wxTheApp->SetAppName("quelto-testes");
        wxSetAssertHandler(FalhaAssercao);
        delete wxLog::SetActiveTarget(new wxLogStderr);
        ASSERT_TRUE(wxTheApp->CallOnInit());
        wxInitAllImageHandlers();
    }
    void TearDown() override { wxEntryCleanup(); }
};

[[maybe_unused]] ::testing::Environment* const g_ambiente =
    ::testing::AddGlobalTestEnvironment(new AmbienteWx);

} // namespace

void NotificadorComOcioso::Mensagem(std::string_view texto, IconeMensagem icone,
                                    std::string_view titulo) {
    NotificadorRoteiro::Mensagem(texto, icone, titulo);
    wxTheApp->ProcessIdle();
}

void ProcessaEventosPendentes() {
    for (int i = 0; i < 5; ++i) {
        wxTheApp->ProcessPendingEvents();
        if (auto* laco = wxEventLoopBase::GetActive())
            while (laco->Pending())
                laco->Dispatch();
        wxTheApp->ProcessIdle();
    }
}
