// The program's command ids are the numbers of its command table (32831, 57600, ...);
// wx menus and tool bars take ids below 0x7FFF only. Menu items and tools carry the
// number less 30000, and the frames turn it back before any handler sees the event.
#pragma once

#include <wx/event.h>

constexpr int IdWx(int id) { return id >= 0x7FFF ? id - 30000 : id; }

// The command number of a menu item or tool id (the inverse of IdWx).
constexpr int IdComando(int idWx) {
    return (idWx >= 2800 && idWx < 2960) || (idWx >= 27600 && idWx < 29600) ? idWx + 30000 : idWx;
}

// Restores the command number of a menu, tool or update event from a menu item or tool.
inline void TraduzIdComando(wxEvent& e) {
    const wxEventType t = e.GetEventType();
    if (t != wxEVT_MENU && t != wxEVT_UPDATE_UI && t != wxEVT_TOOL)
        return;
    e.SetId(IdComando(e.GetId()));
}
