// The program speaks Brazilian Portuguese whatever the user's locale: wxWidgets' own texts
// (stock buttons, print preview, document names) come from the program's catalog in the
// program folder, GTK's (file chooser, message-box buttons) from GTK's Portuguese catalog.
#pragma once

#include <filesystem>

// Called before GTK starts: asks gettext for Portuguese messages (LANGUAGE) and sets the
// process's messages category, which GTK leaves alone under wxWidgets.
void PreparaIdiomaAmbiente();

// Loads "locale/pt_BR/LC_MESSAGES/quelto-wx.mo" under the program folder as the texts of
// wxWidgets' own windows; false when the catalog is missing (the texts stay English).
bool CarregaTraducoes(const std::filesystem::path& pastaPrograma);
