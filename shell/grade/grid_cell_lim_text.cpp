#include "shell/grade/grid_cell_lim_text.h"

#include <wx/textctrl.h>

#include <algorithm>

int CGridCellLimText::LimiteValido(int nLimite) {
    return std::clamp(nLimite, 1, 50);
}

void CGridCellLimText::DefineLimite(int nLimite) {
    m_nLimite = LimiteValido(nLimite);
}

void CGridCellLimText::BeginEdit(int row, int col, wxGrid* grid) {
    wxGridCellTextEditor::BeginEdit(row, col, grid);
    m_nLimite = LimiteValido(m_nLimite);
    Text()->SetMaxLength(static_cast<unsigned long>(m_nLimite));
}

wxGridCellEditor* CGridCellLimText::Clone() const {
    auto* e = new CGridCellLimText;
    e->m_nLimite = m_nLimite;
    return e;
}
