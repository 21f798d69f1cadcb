#pragma once
// The labels of the projection windows' estimates pane that its splitter cuts.

#include <wx/propgrid/manager.h>

#include <string>
#include <vector>

inline std::vector<std::string> RotulosCortados(wxPropertyGrid* pg) {
    std::vector<std::string> cortados;
    for (auto it = pg->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
        const wxPGProperty* p = *it;
        if (!p->IsCategory() &&
            pg->GetMarginWidth() + pg->GetTextExtent(p->GetLabel()).x > pg->GetSplitterPosition())
            cortados.push_back(p->GetLabel().utf8_string());
    }
    return cortados;
}
