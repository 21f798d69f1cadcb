/*
 * Converts between Windows-1252 bytes and UTF-8 through one 32-entry table for 0x80..0x9F; every
 * other byte is its own code point. The fixed-field helpers apply these conversions at the edge of
 * a NUL-padded field, bounding reads by the field's width and writes by that width minus one.
 */
#include "model/cp1252.h"

#include <cstdint>
#include <cstring>

namespace {

// Code points of bytes 0x80..0x9F; the five undefined bytes keep their C1 value.
constexpr char32_t kAltos[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Only one- to three-byte forms are needed, because every code point passed here is at most 0xFFFF
// (a byte or a table entry). Example: 0x20AC gives E2 82 AC.
void AcrescentaUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | (c >> 6));
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xE0 | (c >> 12));
        s += char(0x80 | ((c >> 6) & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

// Next code point of a UTF-8 text; false on a malformed sequence.
bool LeCodigo(std::string_view s, std::size_t& i, char32_t& c) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int n;
    if (b0 < 0x80) {
        c = b0;
        n = 0;
    } else if ((b0 & 0xE0) == 0xC0) {
        c = b0 & 0x1F;
        n = 1;
    } else if ((b0 & 0xF0) == 0xE0) {
        c = b0 & 0x0F;
        n = 2;
    } else if ((b0 & 0xF8) == 0xF0) {
        c = b0 & 0x07;
        n = 3;
    } else {
        return false;
    }
    // The n continuation bytes must all lie inside the text; a sequence cut off by the end of the
    // text is malformed.
    if (i + n >= s.size())
        return false;
    for (int k = 1; k <= n; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80)
            return false;
        c = (c << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMinimo[4] = {0, 0x80, 0x800, 0x10000};
    // Rejects overlong forms (for example C0 80 for 0), values past 0x10FFFF and surrogate halves.
    if (c < kMinimo[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return false;
    i += n + 1;
    return true;
}

} // namespace

std::string Cp1252ParaUtf8(std::string_view cp1252) {
    std::string s;
    s.reserve(cp1252.size() + cp1252.size() / 4);
    for (char ch : cp1252) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            s += ch;
        else if (b < 0xA0)
            AcrescentaUtf8(s, kAltos[b - 0x80]);
        else
            AcrescentaUtf8(s, b);
    }
    return s;
}

std::optional<std::string> Utf8ParaCp1252(std::string_view utf8) {
    std::string s;
    s.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        char32_t c;
        if (!LeCodigo(utf8, i, c))
            return std::nullopt;
        // Code points 0xA0..0xFF are the same byte in Windows-1252. Only 0x80..0x9F need the
        // table, which also maps the five C1 values back to themselves.
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            s += char(c);
            continue;
        }
        int b = -1;
        // A linear search of the 32 entries: U+20AC is found at k = 0 and becomes byte 0x80.
        for (int k = 0; k < 32; ++k)
            if (kAltos[k] == c)
                b = 0x80 + k;
        if (b < 0)
            return std::nullopt;
        s += char(b);
    }
    return s;
}

std::string LeTextoFixo(const char* campo, std::size_t largura) {
    if (!campo)
        return {};
    const void* nul = std::memchr(campo, 0, largura);
    const std::size_t n = nul ? static_cast<const char*>(nul) - campo : largura;
    return Cp1252ParaUtf8(std::string_view(campo, n));
}

ResultadoTexto GravaTextoFixo(char* campo, std::size_t largura, std::string_view utf8) {
    if (!campo || largura == 0)
        return ResultadoTexto::Invalido;
    auto texto = Utf8ParaCp1252(utf8);
    if (!texto)
        return ResultadoTexto::Invalido;
    // A NUL inside the text would end it early: keep what precedes it.
    const std::size_t nul = texto->find('\0');
    if (nul != std::string::npos)
        texto->resize(nul);
    // Every Windows-1252 character is one byte, so a cut by bytes never splits one. Example: width
    // 4 and text "abcde" keep "abc" and a NUL, and give Cortado.
    const bool cortado = texto->size() > largura - 1;
    const std::size_t n = cortado ? largura - 1 : texto->size();
    std::memset(campo, 0, largura);
    std::memcpy(campo, texto->data(), n);
    return cortado ? ResultadoTexto::Cortado : ResultadoTexto::Ok;
}
