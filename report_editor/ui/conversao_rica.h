// The rich-text control's buffer and our document model, both ways. wx keeps whole points
// and tenths of a millimetre: half points round up, lengths differ by at most 3 twips.
#pragma once

#include "report_editor/texto_rico.h"

#include <wx/richtext/richtextbuffer.h>

wxRichTextAttr AtributosCaractere(const FormatoCaractere& f);
wxRichTextAttr AtributosParagrafo(const FormatoParagrafo& f);
// Only the indents and the tab stops (what the ruler changes).
wxRichTextAttr AtributosRecuos(const FormatoParagrafo& f);
FormatoCaractere FormatoDeAtributos(const wxRichTextAttr& a);
FormatoParagrafo ParagrafoDeAtributos(const wxRichTextAttr& a);

DocumentoRico DocumentoDoBuffer(wxRichTextParagraphLayoutBox& buffer);
// Replaces the buffer's contents (the paper and margins stay the caller's).
void PreencheBuffer(wxRichTextBuffer& buffer, const DocumentoRico& doc);
