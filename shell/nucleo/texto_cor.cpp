/*
 * Converts 0xRRGGBB to six upper-case hexadecimal digits and back. strtoul stops at the first
 * non-hexadecimal character, so "12zz" gives 0x000012.
 */
#include "shell/nucleo/texto_cor.h"

#include <cstdio>
#include <cstdlib>

std::string TextoCor(std::uint32_t rgb) {
    char s[8];
    std::snprintf(s, sizeof s, "%02X%02X%02X", static_cast<unsigned>((rgb >> 16) & 0xFF),
                  static_cast<unsigned>((rgb >> 8) & 0xFF), static_cast<unsigned>(rgb & 0xFF));
    return s;
}

std::uint32_t CorDoTexto(const std::string& texto) {
    const unsigned long v = std::strtoul(texto.c_str(), nullptr, 16);
    return static_cast<std::uint32_t>(v & 0xFFFFFF);
}
