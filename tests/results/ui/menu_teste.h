// A window's menu commands as the result-window tests send them: the enabling the menu
// would show, and the command as a menu choice.
#pragma once

#include "shell/controles/ids_comando.h"

#include <wx/event.h>
#include <wx/window.h>

inline bool Habilitado(wxWindow* janela, int id) {
    wxUpdateUIEvent e(IdWx(id));
    e.SetEventObject(janela);
    janela->ProcessWindowEvent(e);
    return e.GetSetEnabled() && e.GetEnabled();
}

inline void EnviaMenu(wxWindow* janela, int id) {
    wxCommandEvent e(wxEVT_MENU, IdWx(id));
    e.SetEventObject(janela);
    janela->ProcessWindowEvent(e);
}
