/*
 * Converts between UTF-8, UTF-16 and Windows-1252. Each decoder walks its input one sequence at a
 * time and puts U+FFFD in place of any malformed one instead of failing. The two private helpers
 * each append one code point in the target encoding. Windows-1252 reaches UTF-16 by way of UTF-8,
 * through the model's converter.
 */
#include "spreadsheet/texto_utf16.h"

#include "model/cp1252.h"

namespace {
void AcrescentaPonto(std::u16string& s, char32_t c) {
    // A point above U+FFFF becomes a surrogate pair. U+1F600 minus 0x10000 is 0xF600, which gives
    // 0xD83D and 0xDE00.
    if (c >= 0x10000) {
        c -= 0x10000;
        s.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        s.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    } else {
        s.push_back(static_cast<char16_t>(c));
    }
}
void AcrescentaUtf8(std::string& s, char32_t c) {
    if (c < 0x80) {
        s.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        s.push_back(static_cast<char>(0xC0 | (c >> 6)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}
} // namespace

std::u16string Utf8ParaUtf16(std::string_view utf8) {
    std::u16string s;
    s.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char b = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the number of continuation bytes: 110xxxxx gives 1,
        // 1110xxxx gives 2, 11110xxx gives 3. A stray continuation byte, or 0xF8 and above, gives
        // -1.
        int n = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        // Only one byte is skipped, so decoding resumes at the very next byte. The check also
        // catches a sequence cut off by the end of the input.
        if (n < 0 || i + n >= utf8.size()) {
            AcrescentaPonto(s, 0xFFFD);
            ++i;
            continue;
        }
        char32_t c = n == 0 ? b : n == 1 ? (b & 0x1F) : n == 2 ? (b & 0x0F) : (b & 0x07);
        bool valido = true;
        for (int k = 1; k <= n; ++k) {
            unsigned char cont = static_cast<unsigned char>(utf8[i + k]);
            if ((cont & 0xC0) != 0x80) valido = false;
            c = (c << 6) | (cont & 0x3F);
        }
        static const char32_t minimo[] = {0, 0x80, 0x800, 0x10000};
        // This rejects overlong forms (C0 80 decodes to 0, below the minimum 0x80), values past
        // U+10FFFF, and encoded surrogates. The continuation bytes left behind then each become
        // another U+FFFD.
        if (!valido || c < minimo[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            AcrescentaPonto(s, 0xFFFD);
            ++i;
            continue;
        }
        AcrescentaPonto(s, c);
        i += n + 1;
    }
    return s;
}

std::string Utf16ParaUtf8(std::u16string_view utf16) {
    std::string s;
    s.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t c = utf16[i];
        // Example: D83D DE00 combines to 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AcrescentaUtf8(s, c);
    }
    return s;
}

std::u16string Cp1252ParaUtf16(std::string_view cp1252) {
    return Utf8ParaUtf16(Cp1252ParaUtf8(cp1252));
}

bool ExigeUnicode(std::string_view cp1252) {
    for (char ch : cp1252) {
        unsigned char b = static_cast<unsigned char>(ch);
        if (b >= 0x80 && b <= 0x9F) return true;
    }
    return false;
}
