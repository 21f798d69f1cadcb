// CDadosAdicionar (186 "Incluir Dados"): how many rows to add, 1 up to m_nQuantidade.
#pragma once

#include <wx/dialog.h>

class CBotaoPlano;
class wxSpinButton;
class wxTextCtrl;

class CDadosAdicionar : public wxDialog {
public:
    explicit CDadosAdicionar(wxWindow* pai);

    int m_nQuantidade = 1;       // in: the most the user may add; out: the number chosen
    bool m_bSemCancelar = false; // hides "Cancelar"

    int ShowModal() override;
    wxTextCtrl* Numero() const { return m_pNumero; }
    wxSpinButton* Giro() const { return m_pGiro; }
    CBotaoPlano* Adicionar() const { return m_pAdicionar; }
    CBotaoPlano* Cancelar() const { return m_pCancelar; }
    // "Adicionar": a text that is not a whole number, or a number above the maximum, is
    // refused with string 304 and the dialog stays open with the text selected.
    void Confirma();

private:
    wxTextCtrl* m_pNumero;
    wxSpinButton* m_pGiro;
    CBotaoPlano* m_pAdicionar;
    CBotaoPlano* m_pCancelar;
};
