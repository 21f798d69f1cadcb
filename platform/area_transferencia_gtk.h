// The clipboard read through GTK itself (the program is built without GTK's headers): the
// owner's bytes as they come. wx's GetData asserts when an owner that offered a format does
// not deliver it (an application that quit between the offer and the transfer), and its text
// object turns megabytes into a wide string and back.
#pragma once

#include <optional>
#include <string>

// The clipboard's contents in one format (a target such as "text/rtf"). False when nothing
// came, or GTK's functions are missing.
bool LeAreaTransferencia(const char* formato, std::string& bytes);

// The clipboard's text in UTF-8; GTK falls back on the older text targets (Latin-1 "STRING")
// itself. False when the clipboard holds no text; nullopt when GTK's functions are missing.
std::optional<bool> LeTextoAreaTransferencia(std::string& texto);
