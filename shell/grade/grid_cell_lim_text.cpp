#include "shell/grade/grid_cell_lim_text.h"

#include "shell/controles/limite_texto.h"

#include <algorithm>

int CGridCellLimText::LimiteValido(int nLimite) {
    return std::clamp(nLimite, 1, 50);
}

void CGridCellLimText::DefineLimite(int nLimite) {
    m_nLimite = LimiteValido(nLimite);
}

unsigned long CGridCellLimText::LimiteCaixa(int nLimite, const wxString& texto) {
    return std::max(static_cast<unsigned long>(LimiteValido(nLimite)),
                    static_cast<unsigned long>(texto.length()));
}

void CGridCellLimText::BeginEdit(int row, int col, wxGrid* grid) {
    m_nLimite = LimiteValido(m_nLimite);
    // The limit is set before the box takes the text: a box limited below the text's
    // length would cut the text.
    LimitaTexto(*Text(), LimiteCaixa(m_nLimite, grid->GetCellValue(row, col)));
    wxGridCellTextEditor::BeginEdit(row, col, grid);
}

wxGridCellEditor* CGridCellLimText::Clone() const {
    auto* e = new CGridCellLimText;
    e->m_nLimite = m_nLimite;
    return e;
}
