// CGridCellLimText: the grid's in-place edit box that accepts at most m_nLimite typed
// characters, the limit kept within 1..50. The host sets the limit as an edit starts.
#pragma once

#include <wx/grid.h>

class CGridCellLimText : public wxGridCellTextEditor {
public:
    CGridCellLimText() = default;

    void DefineLimite(int nLimite);
    int Limite() const { return m_nLimite; }
    // The limit a request becomes: 1..50.
    static int LimiteValido(int nLimite);
    // What an edit box holding texto is limited to: the limit, or the text's length when a
    // stored text is longer (a big number's full text is never cut).
    static unsigned long LimiteCaixa(int nLimite, const wxString& texto);

    void BeginEdit(int row, int col, wxGrid* grid) override;
    wxGridCellEditor* Clone() const override;

private:
    int m_nLimite = 50;
};
