// The format bar's font-name and font-size boxes, added to the main window's tool bar: they
// show the character format at the active report's insertion point and apply a typed or
// chosen face or size to its selection. Enabled only while a report view is active.
#pragma once

#include <wx/colour.h>
#include <wx/event.h>

class wxToolBar;
class wxComboBox;
class wxRichTextCtrl;
class wxRichTextAttr;
class CWordPadView;

// Commands of the format bar's buttons.
namespace cmdfmt {
inline constexpr int NEGRITO = 32806;
inline constexpr int COR = 32807;
inline constexpr int ITALICO = 32808;
inline constexpr int SUBLINHADO = 32809;
inline constexpr int COR_FUNDO = 32801;
} // namespace cmdfmt

// Sent to the active window when a colour is picked on the bar: GetInt() is the command
// (cmdfmt::COR or cmdfmt::COR_FUNDO), GetExtraLong() the colour as RGB.
wxDECLARE_EVENT(EVT_COR_FORMATO, wxCommandEvent);

inline constexpr int ID_CAIXA_FONTE = 1078;
inline constexpr int ID_CAIXA_TAMANHO = 1079;

void AcrescentaBarraFormato(wxToolBar* barra);

// The active report view of the program, if any.
CWordPadView* VistaRelatorioAtiva();
// What leaving a box does (also for tests): false when a size was refused (after its message).
bool AplicaCaixaFonte(wxComboBox* caixa);
bool AplicaCaixaTamanho(wxComboBox* caixa);

// The last colours picked on the bar's colour buttons (at first the window's text and
// background colours).
wxColour CorTextoEscolhida();
wxColour CorFundoEscolhida();
// A pick on a colour button: the colour is kept as the last one of that button and the
// active window gets EVT_COR_FORMATO.
void EscolheCor(int comando, const wxColour& cor);
// Applies character attributes to the control's selection, else to what is typed next.
void AplicaFormatoCaractere(wxRichTextCtrl* c, const wxRichTextAttr& a);
