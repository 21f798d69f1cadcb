// Dialog 205 "Nome da variável": asks the name of a new common variable.
#pragma once

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

class CNomeVariavelDlg : public wxDialog {
public:
    enum { ID_NOME = 1068 };
    explicit CNomeVariavelDlg(wxWindow* pai);
    // The typed name, UTF-8.
    std::string Nome() const;
    wxTextCtrl* CampoNome() const { return m_pNome; }

private:
    wxTextCtrl* m_pNome;
};
