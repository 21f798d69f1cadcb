// CClassificarDados (182 "Classificar"): the sort key of a data grid (the number, the
// address, the complement or a variable) and its order, written into the caller's
// variables as the choices change; the caller acts only on "&Classificar".
#pragma once

#include <wx/dialog.h>

class CQueltoDoc;
class wxListBox;
class wxRadioButton;
class wxStaticText;

class CClassificarDados : public wxDialog {
public:
    CClassificarDados(CQueltoDoc* doc, int* pChave, int* pOrdem, wxWindow* pai);

    wxRadioButton* Opcao(int id) const;
    wxListBox* Variaveis() const { return m_pLista; }

private:
    void Atualiza();

    int* m_pChave;
    int* m_pOrdem;
    wxListBox* m_pLista;
    wxStaticText* m_pRotulo;
};
