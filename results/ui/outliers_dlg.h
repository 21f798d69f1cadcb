// Dialog 210 "Outliers do Modelo": the observations whose residual in the chosen equation
// exceeds twice the equation's standard deviation, and the stored outlier count.
#pragma once

#include <wx/dialog.h>

class CQueltoDoc;
class wxListCtrl;
class wxStaticText;

class COutliersModelo : public wxDialog {
public:
    COutliersModelo(CQueltoDoc* doc, wxWindow* pai);

    wxListCtrl* Lista() const { return m_pLista; }
    wxStaticText* Total() const { return m_pTotal; }

private:
    wxListCtrl* m_pLista;
    wxStaticText* m_pTotal;
};
