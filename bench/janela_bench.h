// What the window benchmarks share: a model file of the largest size in a temporary
// folder, documents that tell nothing, the main window the windows open in, and the main
// function that runs the benchmarks inside a wx application.
#pragma once

#include "bench/medida_abertura.h"
#include "model/ui/quelto_doc.h"
#include "tests/comum/modelo_sintetico.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/mdi.h>

class VisaoModelo : public wxView {
public:
    void OnDraw(wxDC*) override {}
};

struct AmbienteJanela {
    PastaTemporaria pasta;
    std::filesystem::path arquivo = pasta / "grande.qlt";
    NotificadorSilencioso silencio;
    wxDocManager gerente;
    wxMDIParentFrame* pai = nullptr;

    // The model m is written to arquivo.
    explicit AmbienteJanela(const ModeloSintetico& m) {
        GravaModelo(arquivo, *m.cab, &m.dados, &m.avaliandos);
        Inicia();
    }
    // A model file written before (by an earlier run of the benchmark).
    explicit AmbienteJanela(std::filesystem::path existente) : arquivo(std::move(existente)) {
        Inicia();
    }

private:
    void Inicia() {
        ServicosDocumento s;
        s.notificador = &silencio;
        CQueltoDoc::DefineServicos(std::move(s));
        pai =
            new wxMDIParentFrame(nullptr, wxID_ANY, "Quelto", wxDefaultPosition, wxSize(1200, 800));
        pai->Show();
    }
};

// Runs f inside a wx application (a benchmark's one-opening mode), then destroys the main
// window; f's result is the exit status.
inline int ExecutaNoWx(int argc, char** argv, int (*f)(), wxWindow* (*principal)()) {
    wxApp::SetInstance(new medida_abertura::AppMedida);
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    const int r = f();
    principal()->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxEntryCleanup();
    return r;
}

// Runs the registered benchmarks, then destroys the main window.
inline int ExecutaBenchJanela(int argc, char** argv, wxWindow* (*principal)()) {
    wxApp::SetInstance(new medida_abertura::AppMedida);
    if (!wxEntryStart(argc, argv)) return 1;
    wxTheApp->CallOnInit();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    principal()->Destroy();
    wxTheApp->ProcessPendingEvents();
    wxEntryCleanup();
    return 0;
}
