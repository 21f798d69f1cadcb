#pragma once
// A choice in a list item of the projection windows' estimates pane as the user makes it:
// the row selected with its editor, an entry picked in the editor's drop-down; what the
// pane does after the grid's own event runs before this returns.

#include "tests/comum/controles_teste.h"

#include <gtest/gtest.h>

#include <wx/odcombo.h>
#include <wx/propgrid/manager.h>

inline void EscolheNaLista(wxPropertyGridManager* grade, wxPGProperty* item, int entrada) {
    wxPropertyGrid* g = grade->GetGrid();
    g->EnsureVisible(item);
    ASSERT_TRUE(g->SelectProperty(item, true));
    auto* lista = dynamic_cast<wxOwnerDrawnComboBox*>(g->GetEditorControl());
    ASSERT_NE(lista, nullptr);
    lista->SetSelection(entrada);
    wxCommandEvent e(wxEVT_COMBOBOX, lista->GetId());
    e.SetEventObject(lista);
    e.SetInt(entrada);
    lista->ProcessWindowEvent(e);
    ProcessaPendentes();
}
