// The result windows and model dialogs the program has. A subsystem that builds a
// result window registers how to open it; a command whose window is not registered
// stays disabled. The registry also keeps the hooks of the model dialogs that other
// subsystems provide.
#pragma once

#include "shell/nucleo/comandos_modelo.h"

#include <functional>
#include <memory>

class CQueltoDoc;
class wxWindow;
class ProgressoTreinamento;
struct CabecalhoModelo;

// Creates the window of a slot for the document as a child of the main window and
// returns it (it must clear its slot when it is destroyed; the model window also
// watches for that).
using FabricaJanela = std::function<wxWindow*(CQueltoDoc& doc, wxWindow* principal)>;

void RegistraJanelaResultado(SlotJanela slot, FabricaJanela fabrica);
const FabricaJanela* JanelaResultado(SlotJanela slot);

// Command 32853, the choice of the equation, as the model window and the result views run
// it: refuses a locked model, runs dialog 219, and when the choice changed saves the model
// and sends update hint 3; true then. Empty while the results subsystem has not provided it.
std::function<bool(CQueltoDoc& doc, wxWindow* pai)>& DialogoEscolhaEquacao();
// The model dialogs of the analysis of variance (199; also opened by the summary pane's
// "F Calculado", which has no button while it is empty) and of the outliers (210), modal,
// for the document. Empty while the results subsystem has not provided them.
std::function<void(CQueltoDoc& doc, wxWindow* pai)>& DialogoAnaliseVariancia();
std::function<void(CQueltoDoc& doc, wxWindow* pai)>& DialogoOutliers();

// Command 32911: opens a new window of the standard normal table beside the model windows.
// Empty while the tools subsystem has not provided it.
std::function<void(wxWindow* principal)>& JanelaTabelaNormal();

// Command 32867's two dialogs, as the network windows provide them: the training options
// (229) on a copy of the header, true on "Iniciar"; the progress dialog (230) of one run,
// shown above the main window and destroyed when released. Empty while not provided.
struct DialogosTreinamentoRNA {
    std::function<bool(CQueltoDoc& doc, CabecalhoModelo& copia, wxWindow* pai)> opcoes;
    std::function<std::unique_ptr<ProgressoTreinamento>(CQueltoDoc& doc, wxWindow* principal)>
        progresso;
};
DialogosTreinamentoRNA& DialogosRNA();

// A result window that holds the user's unsaved work asks its closing question before the
// model window closes it for a model command: false (Cancel) stops the command.
using PerguntaFechamentoJanela = std::function<bool(wxWindow* janela)>;
void RegistraPerguntaFechamento(SlotJanela slot, PerguntaFechamentoJanela pergunta);
// Every open window's question in slot order; false as soon as one says stop.
bool PerguntaFechamentoJanelas(CQueltoDoc& doc);

// The document's slot of a result window.
wxWindow*& SlotDoDocumento(CQueltoDoc& doc, SlotJanela slot);
