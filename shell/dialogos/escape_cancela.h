// Escape and the close box end a modal dialog as Cancel, even when the dialog has no
// Cancel button (wx would otherwise press its OK button).
#pragma once

#include <wx/dialog.h>

inline void EscapeCancela(wxDialog* dlg) {
    dlg->Bind(wxEVT_CHAR_HOOK, [dlg](wxKeyEvent& e) {
        if (e.GetKeyCode() == WXK_ESCAPE && dlg->IsModal())
            dlg->EndModal(wxID_CANCEL);
        else
            e.Skip();
    });
    dlg->Bind(wxEVT_CLOSE_WINDOW, [dlg](wxCloseEvent& e) {
        if (dlg->IsModal())
            dlg->EndModal(wxID_CANCEL);
        else
            e.Skip();
    });
}
