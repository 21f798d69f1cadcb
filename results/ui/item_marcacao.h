// CItemMarcacao: a property-grid item shown as a check box beside its value text, for the
// option panes of the result windows. A click toggles it and the grid reports the item's
// value as changed, as for any item.
#pragma once

#include <wx/propgrid/props.h>

class CItemMarcacao : public wxBoolProperty {
public:
    CItemMarcacao(const wxString& legenda, const wxString& nome, const wxString& textoValor,
                  bool bMarcado = false)
        : wxBoolProperty(legenda, nome, bMarcado), m_textoValor(textoValor) {
        SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
    }
    bool ObtemMarcacao() const { return GetValue().GetBool(); }
    void DefineMarcacao(bool b) { SetValue(WXVARIANT(b)); }
    wxString ValueToString(wxVariant&, int = 0) const override { return m_textoValor; }

private:
    wxString m_textoValor;
};
