// "Data e Hora": the current time in the user's short date, long date, date-and-time and
// time formats (each text once); the chosen text goes into the report.
#pragma once

#include <wx/datetime.h>
#include <wx/dialog.h>

#include <functional>

class wxListBox;

// The texts of the list for a given moment, in the order shown.
wxArrayString TextosDataHora(const wxDateTime& quando);

class CDateTimeDlg : public wxDialog {
public:
    enum { ID_LISTA = 1052 };
    explicit CDateTimeDlg(wxWindow* pai, const wxDateTime& quando = wxDateTime::Now());
    wxString Escolhido() const;
    wxListBox* Lista() const { return m_pLista; }
    // Stand-in for ShowModal in tests: answers the open dialog.
    static std::function<int(CDateTimeDlg&)>& Executa();
    int Mostra();

private:
    wxListBox* m_pLista;
};
