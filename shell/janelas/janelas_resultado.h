// The result windows and model dialogs the program has. A subsystem that builds a
// result window registers how to open it; a command whose window is not registered
// stays disabled. The registry also keeps the hooks of the model dialogs that other
// subsystems provide.
#pragma once

#include "shell/nucleo/comandos_modelo.h"

#include <functional>

class CQueltoDoc;
class wxWindow;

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

// A result window that holds the user's unsaved work asks its closing question before the
// model window closes it for a model command: false (Cancel) stops the command.
using PerguntaFechamentoJanela = std::function<bool(wxWindow* janela)>;
void RegistraPerguntaFechamento(SlotJanela slot, PerguntaFechamentoJanela pergunta);
// Every open window's question in slot order; false as soon as one says stop.
bool PerguntaFechamentoJanelas(CQueltoDoc& doc);

// The document's slot of a result window.
wxWindow*& SlotDoDocumento(CQueltoDoc& doc, SlotJanela slot);
