/*
 * A gtest global environment creates a plain wxApp, runs wxEntryStart and the app's OnInit before
 * any test and wxEntryCleanup after all of them; in between, every wx assert becomes a test
 * failure through FalhaAssercao. PastaTemporaria hands out a directory emptied on each call.
 */
#include "ambiente_wx.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include <filesystem>

#include <unistd.h>

namespace {
void FalhaAssercao(const wxString& arquivo, int linha, const wxString& funcao, const wxString& cond,
                   const wxString& msg) {
    ADD_FAILURE() << "wx assert " << arquivo.utf8_string() << ":" << linha << " " << funcao.utf8_string()
                  << ": " << cond.utf8_string() << " " << msg.utf8_string();
}

class AmbienteWx : public ::testing::Environment {
public:
    void SetUp() override {
        wxApp::SetInstance(new wxApp);
        static char nome[] = "grafico_ui_tests";
        static char* argv[] = {nome, nullptr};
        int argc = 1;
        ASSERT_TRUE(wxEntryStart(argc, argv));
        wxSetAssertHandler(FalhaAssercao);
        // SetActiveTarget returns the previous log target, which is deleted here.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        ASSERT_TRUE(wxTheApp->CallOnInit());
        wxInitAllImageHandlers();
    }
    void TearDown() override { wxEntryCleanup(); }
};

// Registered during static initialization, before main runs the tests; gtest owns the environment
// from then on.
[[maybe_unused]] ::testing::Environment* const g_ambiente =
    ::testing::AddGlobalTestEnvironment(new AmbienteWx);
} // namespace

std::string PastaTemporaria(const std::string& nome) {
    // The process id keeps concurrent runs apart, and remove_all empties a folder left over with
    // the same name.
    const auto pasta = std::filesystem::temp_directory_path() /
                       ("qlt_" + nome + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    return pasta.string();
}
