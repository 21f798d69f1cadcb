// The description box under a property grid manager. Created with the manager, it is laid
// out by the manager's first size event before the manager knows its width, and GTK reports
// the negative widths ("width >= -1"); turned on once the manager has its size, it is laid
// out at that size.
#pragma once

#include <wx/propgrid/manager.h>

inline void MostraDescricao(wxPropertyGridManager* grade) {
    grade->SendSizeEvent(); // its first layout, without the box
    grade->SetWindowStyleFlag(grade->GetWindowStyleFlag() | wxPG_DESCRIPTION);
}
