// The format bar's font-name and font-size boxes, added to the main window's tool bar: they
// show the character format at the active report's insertion point and apply a typed or
// chosen face or size to its selection. Enabled only while a report view is active.
#pragma once

class wxToolBar;
class wxComboBox;
class CWordPadView;

inline constexpr int ID_CAIXA_FONTE = 1078;
inline constexpr int ID_CAIXA_TAMANHO = 1079;

void AcrescentaBarraFormato(wxToolBar* barra);

// The active report view of the program, if any.
CWordPadView* VistaRelatorioAtiva();
// What leaving a box does (also for tests): false when a size was refused (after its message).
bool AplicaCaixaFonte(wxComboBox* caixa);
bool AplicaCaixaTamanho(wxComboBox* caixa);
