// Conversions of the writer's texts: UTF-8 (the program), Windows-1252 (the model's
// fields) and UTF-16 (BIFF8 strings and compound-file names).
#pragma once

#include <string>
#include <string_view>

// UTF-8 to UTF-16; an invalid sequence becomes U+FFFD.
std::u16string Utf8ParaUtf16(std::string_view utf8);
// UTF-16 to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf16ParaUtf8(std::u16string_view utf16);
// Windows-1252 bytes to UTF-16.
std::u16string Cp1252ParaUtf16(std::string_view cp1252);
// True when a Windows-1252 text holds a byte 0x80..0x9F, which BIFF8's 8-bit strings
// (read as Latin-1) cannot carry: such a text must be written as UTF-16.
bool ExigeUnicode(std::string_view cp1252);
