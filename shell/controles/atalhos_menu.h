// The menu's shortcuts from every control of a window: a control may take a key for
// itself that is the shortcut of a menu item (the property grids of the panes take any
// key to select their first item, so Ctrl+S never reached "Salvar"). Installed on a frame,
// a key with Ctrl or Alt that is the shortcut of an enabled item of the frame's menu bar
// sends that item's command before the focused control sees the key. Edit boxes keep
// every key, and the clipboard and undo keys (Ctrl+C, V, X, Z, Y, A, Insert, Delete) stay
// with the control that has them.
#pragma once

class wxFrame;

void RepassaAtalhosMenu(wxFrame& janela);
