// CMarginsDlg (211 "Configurar Página"): the four page margins typed in centimetres or
// inches. The members hold twips; what the user sees is each margin in the dialog's unit
// (hundredths of a millimetre or thousandths of an inch, to the nearest ten) so that a
// margin confirmed unchanged comes back as the page-setup conversion gives it. Margins
// that leave no printable area on the sheet are refused.
#pragma once

#include <wx/dialog.h>

class wxTextCtrl;

class CMarginsDlg : public wxDialog {
public:
    // fator: FATOR_CENTIMETROS or FATOR_POLEGADAS; the sheet in twips (A4 by default).
    CMarginsDlg(wxWindow* pai, int fator, int larguraPapel = 11906, int alturaPapel = 16838);

    int m_nSuperior = 0, m_nDireita = 0, m_nEsquerda = 0, m_nInferior = 0; // twips

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    wxTextCtrl* Campo(int id) const;

private:
    int m_nFator;
    int m_nLargura, m_nAltura;
};
