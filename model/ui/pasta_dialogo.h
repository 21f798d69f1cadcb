#pragma once
// The folder a file dialog starts in, shared by every save and export dialog of the program.

#include <wx/string.h>

// The folder of arquivo when it names one that exists (the model being exported, the
// report being saved again), else the last folder the user chose in a file dialog, else
// empty (the desktop's own choice).
wxString PastaInicialDialogo(const wxString& arquivo = wxString());

// Remembers the folder of a file the user chose in a file dialog (opening or saving), for
// the next dialog that has no file of its own.
void LembraPastaDialogo(const wxString& arquivo);

class wxFileDialog;

// Shows a save dialog whose name follows the type the user picks in it (as desktop save
// dialogs do on other systems): the name in the dialog takes the type's extension when the
// type changes (NomeDoTipo). The name accepted decides the type to write when its extension
// is one of the dialog's, else the type chosen, whose extension a name without one gets
// (ArquivoDoDialogo); tipo receives that type's index in the filter. A changed name that
// names an existing file is asked about before it is returned. Empty when the user cancels.
// bSoTiposOferecidos (the exports): a name whose extension none of the dialog's types lists
// is refused with a message naming the extensions written (RecusaExtensao), and the dialog
// shows again.
wxString MostraDialogoSalvar(wxFileDialog& dlg, int* tipo = nullptr, bool bSoTiposOferecidos = false);
