/*
 * Keeps the last colours picked on the format bar's text and background buttons, and passes each
 * pick to the main window's active child as an EVT_COR_FORMATO event.
 */
#include "report_editor/ui/cores_formato.h"

#include <wx/app.h>
#include <wx/mdi.h>
#include <wx/settings.h>

namespace {
// These stay invalid until the first pick; until then the getters fall back to the system text and
// window colours.
wxColour g_corTexto, g_corFundo;
}

wxDEFINE_EVENT(EVT_COR_FORMATO, wxCommandEvent);

wxColour CorTextoEscolhida() {
    return g_corTexto.IsOk() ? g_corTexto : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
}

wxColour CorFundoEscolhida() {
    return g_corFundo.IsOk() ? g_corFundo : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
}

void EscolheCor(int comando, const wxColour& cor) {
    (comando == cmdfmt::COR ? g_corTexto : g_corFundo) = cor;
    auto* principal = dynamic_cast<wxMDIParentFrame*>(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    wxWindow* ativa = principal ? principal->GetActiveChild() : nullptr;
    if (!ativa)
        return;
    wxCommandEvent ev(EVT_COR_FORMATO);
    ev.SetInt(comando);
    ev.SetExtraLong(static_cast<long>(cor.GetRGB()));
    ativa->GetEventHandler()->ProcessEvent(ev);
}
