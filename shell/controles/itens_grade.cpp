/*
 * Adds two custom property-grid editors and the items that use them. Each editor is registered on
 * first use and kept in a function-local static pointer, and the items' constructors install it.
 * CItemMarcacao draws the toolkit's check box moved left, with its own text beside it.
 * CItemIncremento places a slider right of the number. CItemCor keeps its value as RRGGBB text and
 * the parsed colour in m_crValor, which OnSetValue refreshes whenever the value is set.
 */
#include "shell/controles/itens_grade.h"

#include "shell/nucleo/texto_cor.h"

#include <wx/colordlg.h>
#include <wx/dc.h>
#include <wx/propgrid/propgrid.h>
#include <wx/slider.h>

namespace {

// The slider of CItemIncremento: no edit box, no button; only when it fits right of
// the number ("XXX" wide).
class CEditorIncremento : public wxPGEditor {
public:
    wxString GetName() const override { return "Incremento"; }

    wxPGWindowList CreateControls(wxPropertyGrid* grade, wxPGProperty* item, const wxPoint& pos,
                                  const wxSize& tamanho) const override {
        auto* p = dynamic_cast<CItemIncremento*>(item);
        // No slider is made for read-only items or other item types, so the cell shows only the
        // number.
        if (!p || p->HasFlag(wxPG_PROP_READONLY)) return wxPGWindowList(nullptr);
        const int largura = grade->GetTextExtent("XXX").x;
        // The slider starts right of a gap as wide as "XXX" plus 2 pixels; when the cell is
        // narrower than that, no slider is made.
        const int x = pos.x + largura + 2, direita = pos.x + tamanho.x;
        if (x >= direita) return wxPGWindowList(nullptr);
        auto* s = new wxSlider();
        s->Create(grade->GetPanel(), wxID_ANY, static_cast<int>(p->GetValue().GetLong()),
                  p->Minimo(), p->Maximo(), wxPoint(x, pos.y), wxSize(direita - x, tamanho.y));
        s->SetBackgroundColour(grade->GetCellBackgroundColour());
        return wxPGWindowList(s);
    }
    void UpdateControl(wxPGProperty* item, wxWindow* controle) const override {
        if (auto* s = dynamic_cast<wxSlider*>(controle))
            s->SetValue(static_cast<int>(item->GetValue().GetLong()));
    }
    bool OnEvent(wxPropertyGrid*, wxPGProperty*, wxWindow*, wxEvent& e) const override {
        // Only slider events count as a change, which makes the grid read the value back through
        // GetValueFromControl.
        return e.GetEventType() == wxEVT_SLIDER;
    }
    bool GetValueFromControl(wxVariant& valor, wxPGProperty* item,
                             wxWindow* controle) const override {
        auto* s = dynamic_cast<wxSlider*>(controle);
        // An unchanged position returns false, so no change event is sent. The value is stored as
        // a long, the type wxIntProperty holds.
        if (!s || s->GetValue() == item->GetValue().GetLong()) return false;
        valor = static_cast<long>(s->GetValue());
        return true;
    }
    // The slider takes no text; UpdateControl moves it instead.
    void SetControlStringValue(wxPGProperty*, wxWindow*, const wxString&) const override {}
};

// The check box of CItemMarcacao: the toolkit's box at the left of the value cell, in the
// pixels before the value text, which stands 17 pixels from the cell's left. The toolkit
// draws its box wxPG_XBEFORETEXT pixels into the rectangle it is given, and its check box
// control as far into the control: both are moved left by as much.
class CEditorMarcacao : public wxPGCheckBoxEditor {
public:
    wxString GetName() const override { return "Marcacao"; }

    wxPGWindowList CreateControls(wxPropertyGrid* grade, wxPGProperty* item, const wxPoint& pos,
                                  const wxSize& tamanho) const override {
        wxPGWindowList controles = wxPGCheckBoxEditor::CreateControls(grade, item, pos, tamanho);
        // The box is moved left and widened to cover the MARGEM_TEXTO pixels before the value
        // text, so clicks anywhere there reach it.
        if (wxWindow* caixa = controles.GetPrimary())
            caixa->SetSize(pos.x - wxPG_XBEFORETEXT, caixa->GetPosition().y,
                           wxPG_XBEFORETEXT + CItemMarcacao::MARGEM_TEXTO, caixa->GetSize().y);
        return controles;
    }

    void DrawValue(wxDC& dc, const wxRect& r, wxPGProperty* item, const wxString& texto) const override {
        wxRect caixa(r);
        // Shifting the rectangle puts the drawn box at the cell's left edge, matching the control
        // placed by CreateControls.
        caixa.x -= wxPG_XBEFORETEXT;
        wxPGCheckBoxEditor::DrawValue(dc, caixa, item, texto);
        if (auto* m = dynamic_cast<CItemMarcacao*>(item); m && !m->TextoValor().empty())
            dc.DrawText(m->TextoValor(), r.x + CItemMarcacao::MARGEM_TEXTO, r.y);
    }
};

wxPGEditor* EditorMarcacao() {
    static wxPGEditor* editor = nullptr;
    // Registration happens once; later calls return the same editor.
    if (!editor) editor = wxPropertyGrid::RegisterEditorClass(new CEditorMarcacao, "Marcacao");
    return editor;
}

wxPGEditor* EditorIncremento() {
    static wxPGEditor* editor = nullptr;
    if (!editor) editor = wxPropertyGrid::RegisterEditorClass(new CEditorIncremento, "Incremento");
    return editor;
}

wxString U(const std::string& s) {
    return wxString::FromUTF8(s.data(), s.size());
}

std::uint32_t Rgb(const wxColour& c) {
    // Packs the colour as 0xRRGGBB: (255, 128, 0) gives 0xFF8000.
    return (static_cast<std::uint32_t>(c.Red()) << 16) | (c.Green() << 8) | c.Blue();
}

} // namespace

CItemMarcacao::CItemMarcacao(const wxString& legenda, const wxString& textoValor, bool bMarcado)
    : wxBoolProperty(legenda, wxPG_LABEL, bMarcado), m_textoValor(textoValor) {
    SetEditor(EditorMarcacao());
    // Without this attribute the bool item would show a choice list instead of a check box.
    SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
}

wxString CItemMarcacao::ValueToString(wxVariant& valor, int opcoes) const {
    // Without its own text the item falls back to the toolkit's bool text.
    return m_textoValor.empty() ? wxBoolProperty::ValueToString(valor, opcoes) : m_textoValor;
}

int CItemMarcacao::ObtemMarcacao() const {
    return GetValue().GetBool() ? 1 : 0;
}

void CItemMarcacao::DefineMarcacao(bool bMarcado) {
    SetValue(wxVariant(bMarcado));
    // SetValue raises no change event. The live check box of a selected row is redrawn so it shows
    // the new state.
    if (wxPropertyGrid* g = GetGrid(); g && g->GetSelection() == this) g->RefreshEditor();
}

CItemIncremento::CItemIncremento(const wxString& legenda, int nMinimo, int nMaximo)
    : wxIntProperty(legenda, wxPG_LABEL, 0), m_nMinimo(nMinimo), m_nMaximo(nMaximo) {
    SetEditor(EditorIncremento());
    // These bounds let the int item check typed numbers against the slider's range.
    SetAttribute(wxPG_ATTR_MIN, nMinimo);
    SetAttribute(wxPG_ATTR_MAX, nMaximo);
}

CItemCor::CItemCor(const wxString& legenda, const wxColour& cor)
    : wxEditorDialogProperty(legenda, wxPG_LABEL), m_crValor(cor) {
    // The value is held as text; OnSetValue parses it back into m_crValor.
    SetValue(U(TextoCor(Rgb(cor))));
}

wxString CItemCor::ValueToString(wxVariant& valor, int) const {
    return valor.GetString();
}

bool CItemCor::StringToValue(wxVariant& valor, const wxString& texto, int) const {
    // Typed text goes through CorDoTexto and back through TextoCor, so it is stored in one
    // standard form. Text equal to the current value returns false and raises no change event.
    const wxString novo = U(TextoCor(CorDoTexto(texto.utf8_string())));
    if (valor.GetType() == "string" && valor.GetString() == novo) return false;
    valor = novo;
    return true;
}

void CItemCor::OnSetValue() {
    // Only string values are parsed.
    if (m_value.GetType() != "string") return;
    const std::uint32_t rgb = CorDoTexto(m_value.GetString().utf8_string());
    m_crValor = wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    // The value is rewritten in standard form, so the shown text and m_crValor describe the same
    // colour.
    m_value = U(TextoCor(rgb));
}

bool CItemCor::DisplayEditorDialog(wxPropertyGrid* grade, wxVariant& valor) {
    wxColourData dados;
    dados.SetColour(m_crValor);
    wxColourDialog dlg(grade, &dados);
    if (dlg.ShowModal() != wxID_OK) return false;
    // Returning true passes valor to the grid as the new value, which then runs through
    // OnSetValue.
    valor = U(TextoCor(Rgb(dlg.GetColourData().GetColour())));
    grade->Refresh();
    return true;
}
