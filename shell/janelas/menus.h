// The program's menus: the main menu (no model open) and the model menu, which the
// model window shows. Both list the recent files through the document manager.
#pragma once

class wxDocManager;
class wxMenuBar;
class wxMenu;

// bModelo: the model menu; otherwise the main menu.
wxMenuBar* CriaMenu(bool bModelo, wxMenu** arquivo);

// The recent files in a frame's File menu for as long as the frame lives. The file history
// writes into every menu it was given, so the menu leaves it when the frame is destroyed
// (a member of the frame: it goes before the frame deletes its menu bar).
class HistoricoNoMenu {
public:
    HistoricoNoMenu() = default;
    HistoricoNoMenu(const HistoricoNoMenu&) = delete;
    HistoricoNoMenu& operator=(const HistoricoNoMenu&) = delete;
    ~HistoricoNoMenu();
    void Usa(wxDocManager* gerente, wxMenu* arquivo);

private:
    wxDocManager* m_gerente = nullptr;
    wxMenu* m_menu = nullptr;
};
