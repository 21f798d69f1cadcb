// Items of the option panes' property grids: a check box, a number with a slider beside
// it, and a colour typed as RRGGBB or chosen in the colour dialog. Each reports a user's
// change as the grid's ordinary value-changed event of the item.
#pragma once

#include <wx/propgrid/propgriddefs.h> // before editors.h, which reads its switches
#include <wx/propgrid/editors.h>
#include <wx/propgrid/props.h>

// A check box in the value cell; one change event per click.
// The value cell shows textoValor beside the box.
class CItemMarcacao : public wxBoolProperty {
public:
    explicit CItemMarcacao(const wxString& legenda, const wxString& textoValor = wxString(),
                           bool bMarcado = false);
    int ObtemMarcacao() const;
    // Sets the state (and the shown box) without a change event.
    void DefineMarcacao(bool bMarcado);
    wxString ValueToString(wxVariant& valor, int opcoes = 0) const override;
    const wxString& TextoValor() const { return m_textoValor; }

    // Where the value text starts, from the left of the value cell.
    static constexpr int MARGEM_TEXTO = 17;

private:
    wxString m_textoValor;
};

// A whole number from nMinimo to nMaximo: the number at the left of the value cell and,
// while the row is selected and wide enough, a slider right of it; dragging updates the
// number as it goes.
class CItemIncremento : public wxIntProperty {
public:
    CItemIncremento(const wxString& legenda, int nMinimo, int nMaximo);
    int Minimo() const { return m_nMinimo; }
    int Maximo() const { return m_nMaximo; }
    // The slider takes no text validator.
    wxValidator* DoGetValidator() const override { return nullptr; }

private:
    int m_nMinimo, m_nMaximo;
};

// A colour shown and typed as six hexadecimal digits RRGGBB; its button opens the
// colour dialog.
class CItemCor : public wxEditorDialogProperty {
public:
    CItemCor(const wxString& legenda, const wxColour& cor);
    const wxColour& Cor() const { return m_crValor; }

    wxString ValueToString(wxVariant& valor, int flags = 0) const override;
    bool StringToValue(wxVariant& valor, const wxString& texto, int flags = 0) const override;
    void OnSetValue() override;
    const wxPGEditor* DoGetEditorClass() const override { return wxPGEditor_TextCtrlAndButton; }

protected:
    bool DisplayEditorDialog(wxPropertyGrid* grade, wxVariant& valor) override;

private:
    wxColour m_crValor;
};
