// Closing the MDI windows as a desktop user expects: Ctrl+W and Ctrl+F4 close the active
// window, and on the tabs of GTK's notebook of windows a middle click closes the window of
// that tab and a right click offers "Fechar". Every way closes the window as its close box
// does (Close, not forced): the window's own questions run and may keep it open, and a
// result window never takes its model with it.
#pragma once

#include <wx/gdicmn.h>

#include <functional>

class wxMDIChildFrame;
class wxMDIParentFrame;
class wxWindow;

// Binds the keys on the main window and the clicks on its tabs.
void InstalaFechamentoAbas(wxMDIParentFrame* principal);

// Closes the window as its close box would; false when it was kept open.
bool FechaJanelaFilha(wxMDIChildFrame* janela);

// The window whose tab is under the screen point, or null.
wxMDIChildFrame* JanelaDaAba(wxMDIParentFrame* principal, const wxPoint& pontoTela);
// The screen rectangle of a window's tab label (empty when it is not shown).
wxRect RetanguloAba(wxMDIParentFrame* principal, wxMDIChildFrame* janela);

// A press of a mouse button (1 left, 2 middle, 3 right) at the screen point on the tab
// row: true when it was taken (the middle button closes the tab's window, the right one
// offers its menu).
bool TrataCliqueAba(wxMDIParentFrame* principal, int botao, const wxPoint& pontoTela);

// The tab menu's run: true when "Fechar" was chosen. Empty: the real pop-up menu.
std::function<bool(wxWindow* pai)>& EscolhaMenuAba();
