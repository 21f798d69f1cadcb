// What the model window calls to open and close a model's data window (command 32831).
#pragma once

class CDadosFrame;
class CQueltoDoc;
class InterfaceJanelaModelo;
class wxMDIParentFrame;

// Command 32831: brings an open data window forward; otherwise asks to save a modified
// model (still modified afterwards: nothing opens), releases the records and opens the
// window in the document's slot m_pJanelaDados. The window, or nullptr when none opened.
// The caller closes the model's result windows first.
CDadosFrame* AbreJanelaDados(CQueltoDoc* doc, wxMDIParentFrame* pai);

// Before a command destroys the model's windows: asks the data window's closing question
// and closes it. False when the user chose Cancel: the command must stop. True when no
// data window was open. Changed observation values post no "Calcular" here: the command
// runs instead (a calculation would otherwise run twice, or close the window just opened).
bool FechaJanelaDados(CQueltoDoc* doc);

// The model's own window (the frame of the document's view that carries the model
// commands): where the data window sends its model commands and follow-ups, whichever
// window is active. nullptr when the model has none.
InterfaceJanelaModelo* JanelaModeloDe(CQueltoDoc* doc);
