// A colour as the option panes show and take it: six hexadecimal digits RRGGBB.
#pragma once

#include <cstdint>
#include <string>

// "RRGGBB", upper case, of 0xRRGGBB.
std::string TextoCor(std::uint32_t rgb);
// The typed text read as one hexadecimal number v: red (v >> 16) & 0xFF, green
// (v >> 8) & 0xFF, blue v & 0xFF; text that is no hexadecimal number gives black.
std::uint32_t CorDoTexto(const std::string& texto);
