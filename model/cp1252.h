// The model's texts are fixed-width, NUL-terminated Windows-1252 fields; the program's
// own texts are UTF-8. These convert between the two at the field's edge.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Windows-1252 bytes to UTF-8 (the five undefined bytes 0x81 0x8D 0x8F 0x90 0x9D map to
// the C1 code points of the same value, as Windows does).
std::string Cp1252ParaUtf8(std::string_view cp1252);
// UTF-8 to Windows-1252; nothing when a character has no Windows-1252 byte or the text is
// not valid UTF-8.
std::optional<std::string> Utf8ParaCp1252(std::string_view utf8);

// A fixed field as UTF-8: read up to its first NUL, and never past its width.
std::string LeTextoFixo(const char* campo, std::size_t largura);
template <std::size_t N> std::string LeTextoFixo(const char (&campo)[N]) {
    return LeTextoFixo(campo, N);
}

enum class ResultadoTexto { Ok, Cortado, Invalido };
// Writes UTF-8 text into a fixed field: converted, cut by bytes to largura - 1, the rest
// of the field zeroed. Invalido (field left unchanged) when the text cannot be held.
ResultadoTexto GravaTextoFixo(char* campo, std::size_t largura, std::string_view utf8);
template <std::size_t N> ResultadoTexto GravaTextoFixo(char (&campo)[N], std::string_view utf8) {
    return GravaTextoFixo(campo, N, utf8);
}
