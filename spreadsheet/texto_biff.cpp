/*
 * Sizes, writes and reads the two BIFF string forms. Each object holds either an 8-bit text or a
 * UTF-16 text, never both, because each Define call clears the other. Grava widens an 8-bit text
 * to UTF-16 whenever ExigeUnicode requires it, and Tamanho checks the same condition, so size and
 * output agree. Le parses a buffer and returns the bytes it consumed, or 0 when they run out.
 */
#include "spreadsheet/texto_biff.h"

#include "spreadsheet/codec_le.h"
#include "spreadsheet/texto_utf16.h"

void TextoCurtoBiff::DefineTexto(std::string s) {
    m_texto = std::move(s);
    m_textoUnicode.clear();
    m_bUnicode = false;
}

void TextoCurtoBiff::DefineTextoUnicode(std::u16string s) {
    m_textoUnicode = std::move(s);
    m_texto.clear();
    m_bUnicode = true;
}

bool TextoCurtoBiff::GravaUnicode() const { return m_bUnicode || ExigeUnicode(m_texto); }

size_t TextoCurtoBiff::NumeroCaracteres() const {
    return m_bUnicode ? m_textoUnicode.size() : m_texto.size();
}

size_t TextoCurtoBiff::Tamanho() const {
    size_t n = NumeroCaracteres();
    return 2 + (GravaUnicode() ? 2 * n : n);
}

size_t TextoCurtoBiff::Grava(uint8_t* p) const {
    size_t n = NumeroCaracteres();
    p[0] = static_cast<uint8_t>(n);
    // Byte 1 is the option byte, and only its bit 0 (16-bit characters) is set here.
    if (!GravaUnicode()) {
        p[1] = 0;
        return 2 + GravaBytes(p + 2, m_texto.data(), n);
    }
    p[1] = 1;
    std::u16string u = m_bUnicode ? m_textoUnicode : Cp1252ParaUtf16(m_texto);
    return 2 + GravaU16Seq(p + 2, u.data(), n);
}

// Returns 0 without touching the object when the two-byte header or the characters overrun n. The
// other option bits are ignored.
size_t TextoCurtoBiff::Le(const uint8_t* p, size_t n) {
    if (n < 2) return 0;
    size_t c = p[0];
    bool u = p[1] & 1;
    size_t bytes = u ? 2 * c : c;
    if (2 + bytes > n) return 0;
    if (u) DefineTextoUnicode(LeU16Seq(p + 2, c));
    else DefineTexto(std::string(reinterpret_cast<const char*>(p + 2), c));
    return 2 + bytes;
}

void TextoLongoBiff::DefineTexto(std::string s) {
    m_texto = std::move(s);
    m_textoUnicode.clear();
    m_nFlags = 0;
}

void TextoLongoBiff::DefineTextoUnicode(std::u16string s) {
    m_textoUnicode = std::move(s);
    m_texto.clear();
    // m_nFlags becomes 0 or 1 here. Its starting 0xFF means unset, which Unicode() treats as
    // 8-bit.
    m_nFlags = 1;
}

size_t TextoLongoBiff::NumeroCaracteres() const {
    return Unicode() ? m_textoUnicode.size() : m_texto.size();
}

bool TextoLongoBiff::GravaUnicode() const { return Unicode() || ExigeUnicode(m_texto); }

size_t TextoLongoBiff::BytesCaracteres() const {
    return GravaUnicode() ? 2 * NumeroCaracteres() : NumeroCaracteres();
}

size_t TextoLongoBiff::Tamanho() const {
    size_t t = 3 + BytesCaracteres();
    // Example: 5 characters of 8-bit text with 2 formatting runs take 3 + 5 + 2 + 8 = 18 bytes.
    if (m_nRuns) t += 2 + 4 * size_t{m_nRuns};
    if (m_nExtendido) t += 4 + m_nExtendido;
    return t;
}

// The offsets are in bytes of the written form, so a caller can cut the characters at a record
// boundary. For 16-bit text they are halved into character indexes: bytes [4, 10) are characters 2
// to 4.
size_t TextoLongoBiff::GravaCaracteres(uint8_t* p, size_t de, size_t ate) const {
    if (!GravaUnicode()) return GravaBytes(p, m_texto.data() + de, ate - de);
    if (Unicode()) return GravaU16Seq(p, m_textoUnicode.data() + de / 2, (ate - de) / 2);
    std::u16string u = Cp1252ParaUtf16(m_texto);
    return GravaU16Seq(p, u.data() + de / 2, (ate - de) / 2);
}

size_t TextoLongoBiff::Grava(uint8_t* p) const {
    GravaU16(p, static_cast<uint16_t>(NumeroCaracteres()));
    p[2] = GravaUnicode() ? 1 : 0;
    return 3 + GravaCaracteres(p + 3, 0, BytesCaracteres());
}

// The optional fields follow the flag byte in a fixed order: the run count (flag 0x08), then the
// extended size (0x04), then the characters. After those come 4 bytes per run and the extended
// bytes, which are skipped. Example: flags 0x09, 3 characters, 1 run gives 3 + 2 + 6 + 4 = 15
// bytes.
size_t TextoLongoBiff::Le(const uint8_t* p, size_t n) {
    if (n < 3) return 0;
    size_t c = LeU16(p);
    uint8_t flags = p[2];
    size_t pos = 3;
    uint16_t runs = 0;
    uint32_t ext = 0;
    if (flags & 0x08) {
        if (pos + 2 > n) return 0;
        runs = LeU16(p + pos);
        pos += 2;
    }
    if (flags & 0x04) {
        if (pos + 4 > n) return 0;
        ext = LeU32(p + pos);
        pos += 4;
    }
    size_t bytes = (flags & 1) ? 2 * c : c;
    if (pos + bytes > n) return 0;
    if (flags & 1) DefineTextoUnicode(LeU16Seq(p + pos, c));
    else DefineTexto(std::string(reinterpret_cast<const char*>(p + pos), c));
    pos += bytes;
    // Computed in 64 bits, so 4 × runs + ext cannot wrap before the bound check.
    uint64_t resto = uint64_t{4} * runs + ext;
    if (pos + resto > n) return 0;
    m_nRuns = runs;
    m_nExtendido = ext;
    return pos + static_cast<size_t>(resto);
}
