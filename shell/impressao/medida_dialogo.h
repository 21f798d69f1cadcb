// Lengths in dialog fields: a length in twips is shown in the program's measurement unit
// and a typed length (any unit's abbreviation, or none for the program's unit) is read
// back in twips. Used by the margins dialog and the report editor's dialogs.
#pragma once

#include "model/notificador.h"

#include <string>

class wxDialog;
class wxTextCtrl;
class wxWindow;

// A message of a dialog: to the program's notifier when one is set, else a message box.
void AvisaDialogo(wxWindow* pai, const std::string& texto, IconeMensagem icone);

// Moves a length between the text field id of dlg and twips (nUnidade: the program's unit,
// 0..3). Loading: MEDIDA_AUSENTE leaves the field as it is; any other value is written
// with two decimals. Saving: an empty field gives MEDIDA_AUSENTE; a text that is not a
// length shows "Esta não é uma medida válida.", takes the focus to the field and fails;
// a length is stored as the twips of the text it is shown as.
bool ExchangeMeasure(wxWindow* dlg, bool bSalvando, int id, int& twips, int nUnidade);
// When saving: a value outside [menor, maior] shows the range message and fails.
bool ValidateMeasure(wxWindow* dlg, bool bSalvando, int valor, int menor, int maior, int nUnidade);

// When dlg opens, campo takes the keyboard with its text selected (after the values are in).
void FocoInicial(wxDialog* dlg, wxTextCtrl* campo);
