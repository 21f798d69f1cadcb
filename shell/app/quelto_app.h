// CQueltoApp: the one application object; start-up and shutdown are Programa's.
#pragma once

#include "shell/app/programa.h"

#include <wx/app.h>

class CQueltoApp : public wxApp {
public:
    bool OnInit() override;
    int OnExit() override;
    // After handing the file to a running instance the program ends at once, successfully.
    int OnRun() override;
    int FilterEvent(wxEvent& evento) override;

private:
    std::unique_ptr<Programa> m_pPrograma;
};
