// The edge between the program's UTF-8 texts and wxString: every text with accents goes
// through these, never through the narrow conversion of the C locale.
#pragma once

#include <wx/string.h>

#include <string>
#include <string_view>

inline wxString TextoWx(std::string_view utf8) {
    return wxString::FromUTF8(utf8.data(), utf8.size());
}

inline std::string TextoUtf8(const wxString& texto) {
    return texto.utf8_string();
}
