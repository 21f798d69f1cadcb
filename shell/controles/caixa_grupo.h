// A group box sizer that is never narrower than its own heading. On GTK the static box's
// best size ignores its label, so a box whose controls are narrower than the heading cut
// it at both ends ("eleção do mode").
#pragma once

#include <wx/sizer.h>
#include <wx/statbox.h>

class CCaixaGrupo : public wxStaticBoxSizer {
public:
    CCaixaGrupo(int orientacao, wxWindow* pai, const wxString& rotulo)
        : wxStaticBoxSizer(orientacao, pai, rotulo) {}
    // The width the heading needs inside the box's frame.
    int LarguraRotulo() const;
    wxSize CalcMin() override;
};
