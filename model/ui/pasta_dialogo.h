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
