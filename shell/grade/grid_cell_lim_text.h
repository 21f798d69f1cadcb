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

    // Delete or BackSpace (the keypad's Delete too), read as wx's editor reads the key that
    // starts an edit: by its character, else by its code.
    static bool TeclaApagar(const wxKeyEvent& event);

    void Create(wxWindow* parent, wxWindowID id, wxEvtHandler* evtHandler) override;
    void BeginEdit(int row, int col, wxGrid* grid) override;
    // Delete and BackSpace on a cell not being edited start a new entry: the box opens
    // empty (not on the cell's text less its first or last character). Other keys as wx.
    void StartingKey(wxKeyEvent& event) override;
    // An entry started so and left with nothing typed changes nothing, except in a column
    // of texts of the grid (CGridModelo::m_colunaTexto), which it empties.
    bool EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval,
                 wxString* newval) override;
    wxGridCellEditor* Clone() const override;

private:
    int m_nLimite = 50;
    bool m_bEntradaVazia = false;
};
