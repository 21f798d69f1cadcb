// The program's menus: the main menu (no model open) and the model menu, which the
// model window shows. Both list the recent files through the document manager.
#pragma once

class wxMenuBar;
class wxMenu;

// bModelo: the model menu; otherwise the main menu.
wxMenuBar* CriaMenu(bool bModelo, wxMenu** arquivo);
