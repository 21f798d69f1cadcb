// Focus for a window GTK has not realized yet.
#pragma once

class wxWindow;

// A window just built, not yet realized by GTK, whose control took the focus while it was
// built: GTK sends every key to that control and, until it is realized, drops each with a
// critical (the release of the menu key that opened the window came first). The focus
// goes back to `anterior` (the control that had it before, or none) and moves to the
// window's control once GTK has realized it.
void FocoAoRealizar(wxWindow* janela, wxWindow* anterior);

// Focuses the control now when GTK has it on the screen (mapped, so realized), otherwise
// once it is.
void FocaQuandoRealizado(wxWindow* controle);

// A top-level window the program shows and hides at a click: GTK's late report that the
// server mapped it (sent for a show already undone by a quick hide) makes wx count the hidden
// window as shown, and the next click would "hide" it. The window's shown state follows GTK's
// own from then on.
void VisivelComoGtk(wxWindow* janela);
