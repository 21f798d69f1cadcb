// Report lists open with every column heading whole: a column narrower than its heading
// (or its present rows) is widened to fit them; a wider one keeps its width.
#pragma once

#include <wx/listctrl.h>

inline void AlargaColunasAosTitulos(wxListCtrl* lista) {
    for (int c = 0; c < lista->GetColumnCount(); ++c) {
        const int minimo = lista->GetColumnWidth(c);
        lista->SetColumnWidth(c, wxLIST_AUTOSIZE_USEHEADER);
        if (lista->GetColumnWidth(c) < minimo) lista->SetColumnWidth(c, minimo);
    }
}
