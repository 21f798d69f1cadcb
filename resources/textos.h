// The numbered string table: the program's messages and labels, in UTF-8.
#pragma once

#include <string>
#include <string_view>

// The text of string id, or an empty text for an id the table does not hold.
const char* Texto(int id);
// The text with %1 (and %2 when given) replaced.
std::string TextoFormatado(int id, std::string_view arg1, std::string_view arg2 = {});
