// The columns of report lists: their headings (UTF-8), alignments and starting widths, and
// the rule that a list opens with every column heading whole.
#pragma once

#include <wx/listctrl.h>

#include <cstddef>

struct ColunaLista {
    const char* titulo;
    wxListColumnFormat alinhamento;
    int largura;
};

template <std::size_t N>
void AcrescentaColunas(wxListCtrl* lista, const ColunaLista (&colunas)[N]) {
    for (const ColunaLista& c : colunas)
        lista->AppendColumn(wxString::FromUTF8(c.titulo), c.alinhamento, c.largura);
}

// A column narrower than its heading (or its present rows) is widened to fit them; a wider
// one keeps its width.
inline void AlargaColunasAosTitulos(wxListCtrl* lista) {
    for (int c = 0; c < lista->GetColumnCount(); ++c) {
        const int minimo = lista->GetColumnWidth(c);
        lista->SetColumnWidth(c, wxLIST_AUTOSIZE_USEHEADER);
        if (lista->GetColumnWidth(c) < minimo) lista->SetColumnWidth(c, minimo);
    }
}
