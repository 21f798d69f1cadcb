// CClassificarGrade (183 "Classificar"): one of four sort columns of a result grid or a
// scatter view, and the order. Labels come from the caller, or from a grid's headings.
#pragma once

#include <wx/dialog.h>

class CGridModelo;
class wxRadioButton;

class CClassificarGrade : public wxDialog {
public:
    // rotulo4: the fourth key's label, "&Observação" unless the caller's table has another.
    CClassificarGrade(int* pChave, int* pOrdem, const wxString& rotulo1, const wxString& rotulo2,
                      wxWindow* pai, const wxString& rotulo4 = wxString::FromUTF8("&Observação"));
    CClassificarGrade(int* pChave, int* pOrdem, CGridModelo& grade, wxWindow* pai);

    wxRadioButton* Opcao(int id) const;

private:
    void Monta(const wxString rotulos[4]);
    void Atualiza();

    int* m_pChave;
    int* m_pOrdem;
};
