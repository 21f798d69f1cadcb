/*
 * Converts between the rich-text control's attribute objects and the program's character and
 * paragraph formats, and between a whole buffer and a DocumentoRico. AtributosCaractere and
 * AtributosParagrafo go from model to wx, and FormatoDeAtributos and ParagrafoDeAtributos come
 * back. PreencheBuffer builds a buffer paragraph by paragraph from the first pair.
 * DocumentoDoBuffer walks a buffer's paragraphs and text objects through the second pair. Sizes
 * pass through whole points and lengths through tenths of a millimetre, so a round trip can shift
 * them slightly.
 */
#include "report_editor/ui/conversao_rica.h"

#include "report_editor/ui/editor_programa.h"

#include <wx/font.h>

wxRichTextAttr AtributosCaractere(const FormatoCaractere& f) {
    wxRichTextAttr a;
    a.SetFontFaceName(U8(f.face));
    // Half points become whole points, rounding up: 21 half points give (21 + 1) / 2 = 11 points,
    // which read back as 22.
    a.SetFontSize((f.nMeiosPontos + 1) / 2);
    a.SetFontWeight(f.bNegrito ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    a.SetFontStyle(f.bItalico ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
    a.SetFontUnderlined(f.bSublinhado);
    // All three effect flags are marked as present, so applying this attribute also clears any
    // strikethrough, superscript or subscript that the model lacks.
    a.SetTextEffectFlags(wxTEXT_ATTR_EFFECT_STRIKETHROUGH | wxTEXT_ATTR_EFFECT_SUPERSCRIPT |
                         wxTEXT_ATTR_EFFECT_SUBSCRIPT);
    a.SetTextEffects((f.bTachado ? wxTEXT_ATTR_EFFECT_STRIKETHROUGH : 0) |
                     (f.nElevacao > 0 ? wxTEXT_ATTR_EFFECT_SUPERSCRIPT : 0) |
                     (f.nElevacao < 0 ? wxTEXT_ATTR_EFFECT_SUBSCRIPT : 0));
    // A colour of 0 or above is packed RGB with red in bits 16 to 23: 0x336699 gives red 0x33,
    // green 0x66 and blue 0x99. A negative value is written as black.
    a.SetTextColour(f.cor >= 0 ? wxColour((f.cor >> 16) & 255, (f.cor >> 8) & 255, f.cor & 255)
                               : *wxBLACK);
    return a;
}

wxRichTextAttr AtributosRecuos(const FormatoParagrafo& f) {
    wxRichTextAttr a;
    // The second argument is the left sub-indent, taken from the model's nDeslocamento.
    a.SetLeftIndent(TwipsParaDecimosMm(f.nRecuoInicial), TwipsParaDecimosMm(f.nDeslocamento));
    a.SetRightIndent(TwipsParaDecimosMm(f.nRecuoDireito));
    wxArrayInt tabs;
    for (int t : f.tabulacoes)
        tabs.Add(TwipsParaDecimosMm(t));
    a.SetTabs(tabs);
    return a;
}

wxRichTextAttr AtributosParagrafo(const FormatoParagrafo& f) {
    wxRichTextAttr a = AtributosRecuos(f);
    a.SetAlignment(f.alinhamento == Alinhamento::Centro    ? wxTEXT_ALIGNMENT_CENTRE
                   : f.alinhamento == Alinhamento::Direita ? wxTEXT_ALIGNMENT_RIGHT
                                                           : wxTEXT_ALIGNMENT_LEFT);
    a.SetBulletStyle(f.bMarcador ? wxTEXT_ATTR_BULLET_STYLE_STANDARD : wxTEXT_ATTR_BULLET_STYLE_NONE);
    // The bullet name is set only when there is a bullet; otherwise the NONE style alone removes
    // it.
    if (f.bMarcador)
        a.SetBulletName("standard/circle");
    return a;
}

FormatoCaractere FormatoDeAtributos(const wxRichTextAttr& a) {
    FormatoCaractere f;
    // A field the attribute does not carry, or an empty face name, keeps FormatoCaractere's
    // default.
    if (a.HasFontFaceName() && !a.GetFontFaceName().empty())
        f.face = a.GetFontFaceName().utf8_string();
    if (a.HasFontPointSize())
        f.nMeiosPontos = a.GetFontSize() * 2;
    // Any weight from bold upward counts as bold.
    f.bNegrito = a.HasFontWeight() && a.GetFontWeight() >= wxFONTWEIGHT_BOLD;
    f.bItalico = a.HasFontItalic() && a.GetFontStyle() == wxFONTSTYLE_ITALIC;
    f.bSublinhado = a.HasFontUnderlined() && a.GetFontUnderlined();
    const int ef = a.HasTextEffects() ? a.GetTextEffects() : 0;
    f.bTachado = (ef & wxTEXT_ATTR_EFFECT_STRIKETHROUGH) != 0;
    // Elevation comes back only as +6 or -6. A model elevation of 3 is written as superscript and
    // read back as 6.
    f.nElevacao = (ef & wxTEXT_ATTR_EFFECT_SUPERSCRIPT) ? 6 : (ef & wxTEXT_ATTR_EFFECT_SUBSCRIPT) ? -6 : 0;
    // Black, like a missing or invalid colour, leaves f.cor at its default. Any other colour is
    // packed back as (red << 16) | (green << 8) | blue.
    if (a.HasTextColour() && a.GetTextColour().IsOk() && a.GetTextColour() != *wxBLACK) {
        const wxColour c = a.GetTextColour();
        f.cor = (c.Red() << 16) | (c.Green() << 8) | c.Blue();
    }
    return f;
}

FormatoParagrafo ParagrafoDeAtributos(const wxRichTextAttr& a) {
    FormatoParagrafo f;
    if (a.HasAlignment()) {
        const auto al = a.GetAlignment();
        f.alinhamento = al == wxTEXT_ALIGNMENT_CENTRE  ? Alinhamento::Centro
                        : al == wxTEXT_ALIGNMENT_RIGHT ? Alinhamento::Direita
                                                       : Alinhamento::Esquerda;
    }
    if (a.HasLeftIndent()) {
        f.nRecuoInicial = DecimosMmParaTwips(a.GetLeftIndent());
        // The sub-indent is read together with the left indent because SetLeftIndent writes both.
        f.nDeslocamento = DecimosMmParaTwips(a.GetLeftSubIndent());
    }
    if (a.HasRightIndent())
        f.nRecuoDireito = DecimosMmParaTwips(a.GetRightIndent());
    // Non-positive stops are dropped, and at most MAX_TABULACOES are kept, in the buffer's order.
    if (a.HasTabs())
        for (int t : a.GetTabs())
            if (f.tabulacoes.size() < MAX_TABULACOES && t > 0)
                f.tabulacoes.push_back(DecimosMmParaTwips(t));
    f.bMarcador = a.HasBulletStyle() && a.GetBulletStyle() != wxTEXT_ATTR_BULLET_STYLE_NONE;
    return f;
}

DocumentoRico DocumentoDoBuffer(wxRichTextParagraphLayoutBox& buffer) {
    DocumentoRico doc;
    // The list is emptied first, so the result holds only the buffer's paragraphs whatever a
    // default DocumentoRico contains.
    doc.paragrafos.clear();
    const wxRichTextAttr base = buffer.GetAttributes();
    for (wxRichTextObject* o : buffer.GetChildren()) {
        auto* par = dynamic_cast<wxRichTextParagraph*>(o);
        if (!par)
            continue;
        Paragrafo p;
        // Each paragraph format is the buffer's base attributes overlaid with the paragraph's own,
        // so values set only on the buffer still reach the model.
        wxRichTextAttr pa = base;
        wxRichTextApplyStyle(pa, par->GetAttributes());
        p.formato = ParagrafoDeAtributos(pa);
        for (wxRichTextObject* filho : par->GetChildren()) {
            auto* texto = dynamic_cast<wxRichTextPlainText*>(filho);
            // Only non-empty plain-text objects become runs; any other kind of child is skipped.
            if (!texto || texto->GetText().empty())
                continue;
            const Trecho t{FormatoDeAtributos(par->GetCombinedAttributes(texto->GetAttributes())),
                           texto->GetText().utf8_string()};
            // Neighbouring runs with equal formats are merged: "ab" followed by "cd" in the same
            // format gives one run "abcd".
            if (!p.trechos.empty() && p.trechos.back().formato == t.formato)
                p.trechos.back().texto += t.texto;
            else
                p.trechos.push_back(t);
        }
        doc.paragrafos.push_back(std::move(p));
    }
    // An empty buffer still yields one default paragraph, so the document never has zero
    // paragraphs.
    if (doc.paragrafos.empty())
        doc.paragrafos.emplace_back();
    return doc;
}

void PreencheBuffer(wxRichTextBuffer& buffer, const DocumentoRico& doc) {
    // After Reset the buffer holds one empty paragraph. It is reused for the first model
    // paragraph, and the rest are appended.
    buffer.Reset();
    // Undo is suppressed so that loading is not recorded as an edit the user could undo.
    buffer.BeginSuppressUndo();
    bool primeiro = true;
    for (const Paragrafo& p : doc.paragrafos) {
        wxRichTextParagraph* par;
        if (primeiro) {
            par = dynamic_cast<wxRichTextParagraph*>(buffer.GetChild(0));
            primeiro = false;
        } else {
            par = new wxRichTextParagraph(&buffer);
            buffer.AppendChild(par);
        }
        if (!par)
            continue;
        par->SetAttributes(AtributosParagrafo(p.formato));
        par->DeleteChildren();
        for (const Trecho& t : p.trechos) {
            wxRichTextAttr a = AtributosCaractere(t.formato);
            par->AppendChild(new wxRichTextPlainText(U8(t.texto), par, &a));
        }
        // A paragraph with no runs still gets an empty text object, so every paragraph built here
        // has a child.
        if (p.trechos.empty())
            par->AppendChild(new wxRichTextPlainText(wxString(), par));
    }
    buffer.EndSuppressUndo();
    // The children were attached directly, so character ranges are recomputed and the whole layout
    // is invalidated before the buffer is used.
    buffer.UpdateRanges();
    buffer.InvalidateHierarchy(wxRICHTEXT_ALL);
}
