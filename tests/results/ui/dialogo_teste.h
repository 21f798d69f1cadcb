// What the result-window tests do in the running program: a window's command as its menu
// sends it and its state as the menu shows it, and answers to the modal dialogs they open.
#pragma once

#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"

#include <wx/timer.h>

#include <functional>

// Runs acao on the modal dialog with the title as soon as it shows (once).
class AoAbrir {
public:
    AoAbrir(const wxString& titulo, std::function<void(wxDialog*)> acao) {
        m_timer.Bind(wxEVT_TIMER, [this, titulo, acao](wxTimerEvent&) {
            if (wxDialog* d = DialogoModal(titulo)) {
                m_timer.Stop();
                abriu = true;
                acao(d);
                if (d->IsModal()) // never leave it open
                    d->EndModal(wxID_CANCEL);
            }
        });
        m_timer.Start(30);
    }
    bool abriu = false;

private:
    wxTimer m_timer;
};

template <typename T> T* Controle(wxDialog* d, int id) {
    T* c = dynamic_cast<T*>(d->FindWindow(id));
    EXPECT_NE(c, nullptr) << id;
    return c;
}

