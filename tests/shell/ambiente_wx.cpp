// Starts wxWidgets once for a test program, turns failed wx asserts into test failures
// and sends wx's log to stderr, so that no message box ever waits for an answer.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>

namespace {

void AssertWx(const wxString& arquivo, int linha, const wxString& funcao, const wxString& cond,
              const wxString& msg) {
    ADD_FAILURE() << "wx assert " << cond.utf8_string() << " em " << arquivo.utf8_string() << ":"
                  << linha << " (" << funcao.utf8_string() << "): " << msg.utf8_string();
}

class AplicativoTeste : public wxApp {
public:
    bool OnInit() override { return true; }
};

class AmbienteWx : public ::testing::Environment {
public:
    void SetUp() override {
        wxApp::SetInstance(new AplicativoTeste);
        static char nome[] = "teste";
        static char* argv[] = {nome, nullptr};
        int argc = 1;
        ASSERT_TRUE(wxEntryStart(argc, argv));
        wxSetAssertHandler(AssertWx);
        delete wxLog::SetActiveTarget(new wxLogStderr(stderr));
        wxLog::SetTimestamp("");
        ASSERT_TRUE(wxTheApp->CallOnInit());
        wxInitAllImageHandlers();
    }
    void TearDown() override {
        wxTheApp->OnExit();
        wxEntryCleanup();
    }
};

[[maybe_unused]] ::testing::Environment* const g_ambiente =
    ::testing::AddGlobalTestEnvironment(new AmbienteWx);

} // namespace
