// CClassificarGrade (183 "Classificar"): one of four sort columns of a result grid or a
// scatter view, and the order. Labels come from the caller, or from a grid's headings.
#pragma once

#include <wx/dialog.h>

class CGridModelo;
class wxRadioButton;

class CClassificarGrade : public wxDialog {
public:
    CClassificarGrade(int* pChave, int* pOrdem, const wxString& rotulo1, const wxString& rotulo2,
                      wxWindow* pai);
    CClassificarGrade(int* pChave, int* pOrdem, CGridModelo& grade, wxWindow* pai);

    wxRadioButton* Opcao(int id) const;

private:
    void Monta(const wxString rotulos[4]);
    void Atualiza();

    int* m_pChave;
    int* m_pOrdem;
};
