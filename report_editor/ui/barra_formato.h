// The format bar: its font-name and font-size boxes and its character, colour and paragraph
// buttons, added to a tool bar of the main window. The boxes show the character format at
// the active report's insertion point and apply a typed or chosen face or size to its
// selection; they are enabled only while a report view is active.
#pragma once

#include "report_editor/ui/cores_formato.h"

class wxToolBar;
class wxComboBox;
class wxRichTextCtrl;
class wxRichTextAttr;
class CWordPadView;


inline constexpr int ID_CAIXA_FONTE = 1078;
inline constexpr int ID_CAIXA_TAMANHO = 1079;

void AcrescentaBarraFormato(wxToolBar* barra);

// The active report view of the program, if any.
CWordPadView* VistaRelatorioAtiva();
// Enter or a pick from a box's list: the box's text goes to the active report's selection (or
// to what is typed next) and the focus back to the text; false when a size was refused (after
// its message). Leaving a box otherwise applies its text to the selection that stood when the
// box took the focus.
bool AplicaCaixaFonte(wxComboBox* caixa);
bool AplicaCaixaTamanho(wxComboBox* caixa);

// Applies character attributes to the control's selection, else to what is typed next.
void AplicaFormatoCaractere(wxRichTextCtrl* c, const wxRichTextAttr& a);
