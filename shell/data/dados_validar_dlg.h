// CDadosValidar (188 "Dados para Validação"): the percentage of the enabled observations
// to draw into the validation sample, 1..50.
#pragma once

#include <wx/dialog.h>

class wxSpinButton;
class wxTextCtrl;

class CDadosValidar : public wxDialog {
public:
    explicit CDadosValidar(wxWindow* pai);

    int m_nPercentual = 25;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    wxTextCtrl* Percentual() const { return m_pPercentual; }
    wxSpinButton* Giro() const { return m_pGiro; }

private:
    wxTextCtrl* m_pPercentual;
    wxSpinButton* m_pGiro;
};
