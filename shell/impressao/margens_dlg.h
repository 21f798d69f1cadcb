// CMarginsDlg (211 "Configurar Página"): the four page margins, each typed as a length in
// the program's measurement unit (or with any unit's abbreviation) between -31,680 and
// 31,680 twips. Margins that leave no printable area on the sheet are refused.
#pragma once

#include "shell/impressao/nucleo/area_impressao.h"

#include <wx/dialog.h>

class wxTextCtrl;

class CMarginsDlg : public wxDialog {
public:
    // nUnidade: the program's unit (0 inches, 1 centimetres, 2 points, 3 picas); the sheet
    // in twips (A4 by default).
    CMarginsDlg(wxWindow* pai, int nUnidade, int larguraPapel = LARGURA_A4_TWIPS,
               int alturaPapel = ALTURA_A4_TWIPS);

    int m_nSuperior = 0, m_nDireita = 0, m_nEsquerda = 0, m_nInferior = 0; // twips

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;
    wxTextCtrl* Campo(int id) const;

private:
    bool Troca(bool bSalvando, int (&valores)[4]);

    int m_nUnidade;
    int m_nLargura, m_nAltura;
};
