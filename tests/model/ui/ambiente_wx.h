// wxWidgets for a GUI test program: the library initialised once, a failed wx assert
// fails the test instead of opening a box, and log messages go to stderr.
#pragma once

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

class AmbienteWx : public ::testing::Environment {
public:
    void SetUp() override {
        static char nome[] = "model_ui_tests";
        static char* argv[] = {nome, nullptr};
        int argc = 1;
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv));
        wxTheApp->SetAppName("quelto-testes");
        wxSetAssertHandler([](const wxString& arquivo, int linha, const wxString& funcao,
                              const wxString& cond, const wxString& msg) {
            ADD_FAILURE() << "wx assert " << arquivo << ":" << linha << " " << funcao << ": "
                          << cond << " " << msg;
        });
        delete wxLog::SetActiveTarget(new wxLogStderr);
    }
    void TearDown() override { wxEntryCleanup(); }
};
