// Opens a web address or a "mailto:" link with the desktop's handler.
#pragma once

#include <wx/string.h>

// Starts "xdg-open" with the address as its one argument (no shell in between); false
// when the program could not be started.
bool AbreEndereco(const wxString& endereco);

// The maker's addresses shown by the welcome dialog and the about box.
namespace EnderecosOrvel {
inline constexpr const char* SITE = "https://www.orvel.example.com.br";
inline constexpr const char* EMAIL = "mailto:quelto@orvel.example.com.br";
inline constexpr const char* SUPORTE = "https://www.orvel.example.com.br/suporte";
} // namespace EnderecosOrvel
