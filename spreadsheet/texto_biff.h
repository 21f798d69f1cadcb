// The two BIFF8 string forms: the short string (1-byte character count: font and sheet
// names) and the long string (2-byte count: shared strings, style names). An 8-bit text is
// Windows-1252; one holding a byte 0x80..0x9F is written as UTF-16, because readers take
// BIFF8's 8-bit characters as Latin-1.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class TextoCurtoBiff {
public:
    void DefineTexto(std::string s);
    void DefineTextoUnicode(std::u16string s);
    bool Unicode() const { return m_bUnicode; }
    const std::string& Texto() const { return m_texto; }
    const std::u16string& TextoUnicode() const { return m_textoUnicode; }
    size_t NumeroCaracteres() const;
    size_t Tamanho() const;
    size_t Grava(uint8_t* p) const;
    // Reads from at most n bytes; 0 when they do not hold the string.
    size_t Le(const uint8_t* p, size_t n);

private:
    bool GravaUnicode() const;
    std::string m_texto;
    std::u16string m_textoUnicode;
    bool m_bUnicode = false;
};

class TextoLongoBiff {
public:
    void DefineTexto(std::string s);
    void DefineTextoUnicode(std::u16string s);
    bool Unicode() const { return m_nFlags != 0xFF && (m_nFlags & 1); }
    uint8_t Flags() const { return m_nFlags; }
    const std::string& Texto() const { return m_texto; }
    const std::u16string& TextoUnicode() const { return m_textoUnicode; }
    size_t NumeroCaracteres() const;
    // Whether the written form has 16-bit characters, and its character bytes.
    bool GravaUnicode() const;
    size_t BytesCaracteres() const;
    size_t Tamanho() const;
    size_t Grava(uint8_t* p) const;
    // Writes the characters [de, ate) of the written form (in bytes of that form).
    size_t GravaCaracteres(uint8_t* p, size_t de, size_t ate) const;
    size_t Le(const uint8_t* p, size_t n);

private:
    std::string m_texto;
    std::u16string m_textoUnicode;
    uint8_t m_nFlags = 0xFF;
    uint16_t m_nRuns = 0;
    uint32_t m_nExtendido = 0;
};
