// Lets GTK draw while a long piece of work runs on the UI thread: pending paint and size
// events and the input of the enabled windows are handled; timers, posted commands and idle
// handlers wait until the work returns.
#pragma once

#include <wx/evtloop.h>

inline void AtendeSoInterface() {
    const long categorias = wxEVT_CATEGORY_UI | wxEVT_CATEGORY_USER_INPUT;
    if (wxEventLoopBase* laco = wxEventLoopBase::GetActive()) {
        laco->YieldFor(categorias);
    } else {
        wxEventLoop temporario;
        wxEventLoopActivator ativo(&temporario);
        temporario.YieldFor(categorias);
    }
}
