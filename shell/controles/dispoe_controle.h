// Children that a window places by hand in its size handler. GTK cannot lay a scrolled
// window out in less room than its scroll bars need, nor a notebook in less than its tabs
// need: given less, it prints criticals at every layout. A child placed here never gets
// less than that least size (what does not fit in its parent is clipped, as when the
// parent itself is too small to show everything).
#pragma once

#include <wx/gdicmn.h>

class wxWindow;

// The least size GTK can lay the control out in; (0, 0) for a control without scroll bars
// or tabs, and on other toolkits.
wxSize TamanhoMinimoGtk(wxWindow* controle);

// The control at (x, y) with the given size, grown to its least size where smaller.
void PoeControle(wxWindow* controle, int x, int y, int largura, int altura);

// Every control under the window that is still smaller than its least size (a control
// created with the default size, whose parent lays it out only once it has its own size)
// grows to it. Called on a window built but not yet laid out by GTK: GTK's first layout
// uses the sizes the controls were created with.
void AjustaTamanhosIniciais(wxWindow* janela);
