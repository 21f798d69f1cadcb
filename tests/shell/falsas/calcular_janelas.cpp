// A calculation library that leaves its windows to wx when its entry returns: a dialog
// closed with Destroy() (deleted at idle time) and a frame still open with a running timer.
// The program unloads the library right after the call, so it must delete both first.
// The call leaves a file "<model>.chamada" behind for the test.
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <fstream>
#include <string>

namespace {

class ProgressoDeixado : public wxDialog {
public:
    ProgressoDeixado() : wxDialog(nullptr, wxID_ANY, "Progresso deixado") {}
};

class QuadroDeixado : public wxFrame {
public:
    QuadroDeixado() : wxFrame(nullptr, wxID_ANY, "Quadro deixado") {
        m_relogio.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { SetTitle(GetTitle()); });
        m_relogio.Start(10);
    }

private:
    wxTimer m_relogio;
};

} // namespace

extern "C" __attribute__((visibility("default"))) unsigned char Calcula(const char* arquivo) {
    std::ofstream(std::string(arquivo) + ".chamada") << "1";
    auto* progresso = new ProgressoDeixado;
    progresso->Show();
    progresso->Destroy();
    (new QuadroDeixado)->Show();
    return 1;
}
