/*
 * Drops character keys aimed at a report-view wxListCtrl that has items but whose page holds no
 * line; the event's object is the list's inner window, so the list is found as its parent.
 */
#include "platform/teclas_lista.h"

#include <wx/event.h>
#include <wx/listctrl.h>

FiltroTeclasLista::FiltroTeclasLista() { wxEvtHandler::AddFilter(this); }

FiltroTeclasLista::~FiltroTeclasLista() { wxEvtHandler::RemoveFilter(this); }

int FiltroTeclasLista::FilterEvent(wxEvent& e) {
    if (e.GetEventType() != wxEVT_CHAR)
        return Event_Skip;
    // The key goes to the list's inner window.
    auto* janela = dynamic_cast<wxWindow*>(e.GetEventObject());
    auto* lista = janela ? dynamic_cast<wxListCtrl*>(janela->GetParent()) : nullptr;
    if (!lista || !lista->InReportView() || lista->GetItemCount() == 0 ||
        lista->GetCountPerPage() > 0 || static_cast<wxKeyEvent&>(e).GetKeyCode() == WXK_TAB)
        return Event_Skip;
    return Event_Ignore;
}
