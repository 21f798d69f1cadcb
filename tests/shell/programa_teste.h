// Helpers of the tests that start the real program object: waiting for what it does after
// the events run, and ending it as the user's exit does.
#pragma once

#include "shell/app/programa.h"
#include "shell/janelas/main_frame.h"
#include "tests/comum/controles_teste.h"

#include <wx/docview.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <functional>
#include <memory>

// Runs the events until the condition holds or the time is up; the condition's last value.
inline bool Espera(const std::function<bool()>& condicao, int ms = 20000) {
    wxStopWatch relogio;
    while (!condicao() && relogio.Time() < ms) {
        ProcessaPendentes();
        wxMilliSleep(10);
    }
    return condicao();
}

// Documents closed, profile written, main window destroyed and its deletion run.
inline void EncerraPrograma(std::unique_ptr<Programa>& programa) {
    if (programa->Gerente())
        programa->Gerente()->CloseDocuments(true);
    programa->Encerra();
    if (programa->Principal())
        programa->Principal()->Destroy();
    ProcessaPendentes();
    programa.reset();
}
