// "Enviar...": a copy of the report, named by its title (with the type's extension when the
// title has none), handed to the user's mail client through xdg-email.
#pragma once

#include <wx/string.h>

class CWordPadDoc;

// The xdg-email program found on PATH; empty when there is none (the command is disabled).
wxString ProgramaEmail();
// False when the copy could not be written or the mail client not started.
bool EnviaRelatorio(CWordPadDoc* doc);
