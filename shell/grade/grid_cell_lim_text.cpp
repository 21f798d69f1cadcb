/*
 * Wraps wx's text editor for grid cells and caps the typed length. Every limit request is clamped
 * to 1..50, and at BeginEdit the box limit is never shorter than the cell's stored text. A Delete
 * or BackSpace that starts an edit opens an empty box and sets m_bEntradaVazia, and any later text
 * change clears that flag. EndEdit then drops an empty entry left untouched, except in the columns
 * the grid reports as text columns.
 */
#include "shell/grade/grid_cell_lim_text.h"

#include "shell/controles/limite_texto.h"
#include "shell/grade/grid_modelo.h"

#include <wx/textctrl.h>

#include <algorithm>

int CGridCellLimText::LimiteValido(int nLimite) {
    return std::clamp(nLimite, 1, 50);
}

void CGridCellLimText::DefineLimite(int nLimite) {
    m_nLimite = LimiteValido(nLimite);
}

unsigned long CGridCellLimText::LimiteCaixa(int nLimite, const wxString& texto) {
    // Example: with a limit of 10, a cell holding 14 characters gives 14 so the whole text fits,
    // and a cell holding 3 characters gives 10.
    return std::max(static_cast<unsigned long>(LimiteValido(nLimite)),
                    static_cast<unsigned long>(texto.length()));
}

void CGridCellLimText::Create(wxWindow* parent, wxWindowID id, wxEvtHandler* evtHandler) {
    wxGridCellTextEditor::Create(parent, id, evtHandler);
    // Whatever changes the box's text (a key, a paste) is the user's entry. The box goes
    // with this editor.
    Text()->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        m_bEntradaVazia = false;
        e.Skip();
    });
}

void CGridCellLimText::BeginEdit(int row, int col, wxGrid* grid) {
    // m_nLimite is clamped again here because Clone copies the raw value.
    m_nLimite = LimiteValido(m_nLimite);
    // The limit is set before the box takes the text: a box limited below the text's
    // length would cut the text.
    LimitaTexto(*Text(), LimiteCaixa(m_nLimite, grid->GetCellValue(row, col)));
    wxGridCellTextEditor::BeginEdit(row, col, grid);
    // Cleared after the cell's text is loaded; StartingKey, which wx calls after BeginEdit, is the
    // only step that may set the flag again.
    m_bEntradaVazia = false;
}

bool CGridCellLimText::TeclaApagar(const wxKeyEvent& event) {
    int tecla = static_cast<int>(event.GetUnicodeKey());
    // A key with no Unicode character, such as the keypad's Delete, is identified by its key code
    // instead.
    if (tecla == WXK_NONE) tecla = event.GetKeyCode();
    return tecla == WXK_DELETE || tecla == WXK_BACK;
}

void CGridCellLimText::StartingKey(wxKeyEvent& event) {
    if (!TeclaApagar(event)) {
        wxGridCellTextEditor::StartingKey(event);
        return;
    }
    // ChangeValue, unlike SetValue, sends no wxEVT_TEXT, so emptying the box does not clear the
    // flag set on the next line.
    Text()->ChangeValue(wxString());
    m_bEntradaVazia = true;
}

bool CGridCellLimText::EndEdit(int row, int col, const wxGrid* grid, const wxString& oldval,
                               wxString* newval) {
    if (m_bEntradaVazia) {
        m_bEntradaVazia = false;
        const auto* modelo = dynamic_cast<const CGridModelo*>(grid);
        // Returning false reports no change and the cell keeps its old value. A grid that is not a
        // CGridModelo, or has no m_colunaTexto, treats every column this way.
        if (!modelo || !modelo->m_colunaTexto || !modelo->m_colunaTexto(col)) return false;
    }
    return wxGridCellTextEditor::EndEdit(row, col, grid, oldval, newval);
}

wxGridCellEditor* CGridCellLimText::Clone() const {
    // Only the limit is copied; a clone starts with m_bEntradaVazia false.
    auto* e = new CGridCellLimText;
    e->m_nLimite = m_nLimite;
    return e;
}
