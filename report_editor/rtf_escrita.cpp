// Our RTF writer and the text forms of a report.
#include "report_editor/texto_rico.h"

#include "model/cp1252.h"

#include <algorithm>
#include <cmath>

// Concatenates the runs' texts with no separator; formats are dropped.
std::string Paragrafo::Texto() const {
    std::string t;
    for (const Trecho& r : trechos)
        t += r.texto;
    return t;
}

// Decodes one UTF-8 code point at s[i] and advances i past it; i must be below s.size(). Malformed
// input yields U+FFFD.
char32_t LeCodigoUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80)
        return b0;
    // n is the number of continuation bytes; lead bytes 0x80 to 0xC1 and from 0xF5 fit none and
    // are consumed alone as U+FFFD.
    int n = b0 >= 0xF0 && b0 < 0xF5 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : -1;
    if (n < 0 || b0 >= 0xF5)
        return 0xFFFD;
    // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07. Example C3 A9: 0x03, then
    // (0x03 << 6) | 0x29 = 0xE9.
    char32_t c = b0 & (0x3F >> n);
    for (int k = 0; k < n; ++k) {
        // A missing or wrong continuation byte is not consumed, so the next call starts at it.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    // Rejects overlong three- and four-byte forms, values above 0x10FFFF and surrogates.
    if ((n == 2 && c < 0x800) || (n == 3 && (c < 0x10000 || c > 0x10FFFF)) ||
        (c >= 0xD800 && c < 0xE000))
        return 0xFFFD;
    return c;
}

void AcrescentaUtf8(std::string& s, char32_t c) {
    // Surrogates have no UTF-8 form, so they are written as U+FFFD.
    if (c >= 0xD800 && c < 0xE000)
        c = 0xFFFD;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {

// Writes a control word with its number and no delimiter; the caller adds the space, semicolon or
// next control that ends it.
void Palavra(std::string& s, const char* p, int n) {
    s += '\\';
    s += p;
    s += std::to_string(n);
}

// The text of a run in RTF: ASCII as is, Windows-1252 as \'hh, the rest as \uN?.
void EscreveTexto(std::string& s, std::string_view texto) {
    static const char* HEX = "0123456789abcdef";
    for (std::size_t i = 0; i < texto.size();) {
        const char32_t c = LeCodigoUtf8(texto, i);
        if (c == '\t') {
            s += "\\tab ";
        } else if (c == '\\' || c == '{' || c == '}') {
            s += '\\';
            s += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x80) {
            s += static_cast<char>(c);
        } else if (c < 0x20) {
            // Other control characters, line breaks included, are dropped.
            continue;
        } else {
            std::string u;
            AcrescentaUtf8(u, c);
            // A character with a single Windows-1252 byte is written as that byte in lowercase
            // hex.
            auto b = Utf8ParaCp1252(u);
            if (b && b->size() == 1) {
                const auto v = static_cast<unsigned char>((*b)[0]);
                s += "\\'";
                s += HEX[v >> 4];
                s += HEX[v & 15];
            } else if (c < 0x10000) {
                Palavra(s, "u", static_cast<std::int16_t>(static_cast<std::uint16_t>(c)));
                s += '?';
            } else {
                const char32_t v = c - 0x10000;
                Palavra(s, "u", static_cast<std::int16_t>(0xD800 + (v >> 10)));
                s += '?';
                Palavra(s, "u", static_cast<std::int16_t>(0xDC00 + (v & 0x3FF)));
                s += '?';
            }
        }
    }
}

// Returns v's position in lista, appending it when missing, so numbers follow first appearance and
// a later call finds the same number.
template <class T> int Indice(std::vector<T>& lista, const T& v) {
    auto it = std::find(lista.begin(), lista.end(), v);
    if (it != lista.end())
        return static_cast<int>(it - lista.begin());
    lista.push_back(v);
    return static_cast<int>(lista.size() - 1);
}

const char* FamiliaFonte(const std::string& face) {
    if (face == "Courier New" || face == "Courier")
        return "\\fmodern";
    if (face == "Times New Roman")
        return "\\froman";
    if (face == "Symbol")
        return "\\ftech";
    return "\\fswiss";
}

} // namespace

std::string EscreveRtf(const DocumentoRico& doc) {
    std::vector<std::string> fontes;
    std::vector<std::int32_t> cores;
    bool marcador = false;
    // First pass: collect every run's face and each set color, and note whether any paragraph has
    // a bullet.
    for (const Paragrafo& p : doc.paragrafos) {
        marcador = marcador || p.formato.bMarcador;
        for (const Trecho& r : p.trechos) {
            Indice(fontes, r.formato.face);
            if (r.formato.cor >= 0)
                Indice(cores, r.formato.cor);
        }
    }
    // Font 0 is the default (\deff0), so a document with no runs still declares one.
    if (fontes.empty())
        fontes.push_back("Arial");
    // The bullet glyph is written in Symbol; without bullets the index stays unused.
    const int fSimbolo = marcador ? Indice(fontes, std::string("Symbol")) : 0;

    std::string s = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
    for (std::size_t i = 0; i < fontes.size(); ++i) {
        s += "{";
        Palavra(s, "f", static_cast<int>(i));
        s += FamiliaFonte(fontes[i]);
        s += fontes[i] == "Symbol" ? "\\fcharset2 " : "\\fcharset0 ";
        EscreveTexto(s, fontes[i]);
        s += ";}";
    }
    // The color table opens with an empty entry, the automatic color, so a color's \cf is its
    // index plus one.
    s += "}\n{\\colortbl ;";
    for (std::int32_t c : cores) {
        // Colors are packed as 0xRRGGBB; a negative one means no color and was never collected.
        Palavra(s, "red", (c >> 16) & 255);
        Palavra(s, "green", (c >> 8) & 255);
        Palavra(s, "blue", c & 255);
        s += ";";
    }
    s += "}\n";
    Palavra(s, "paperw", doc.nLarguraPapel);
    Palavra(s, "paperh", doc.nAlturaPapel);
    Palavra(s, "margl", doc.margens.esquerda);
    Palavra(s, "margr", doc.margens.direita);
    Palavra(s, "margt", doc.margens.topo);
    Palavra(s, "margb", doc.margens.base);
    s += "\\viewkind4\\uc1\n";

    for (std::size_t n = 0; n < doc.paragrafos.size(); ++n) {
        const Paragrafo& p = doc.paragrafos[n];
        const FormatoParagrafo& f = p.formato;
        s += "\\pard";
        s += f.alinhamento == Alinhamento::Centro    ? "\\qc"
             : f.alinhamento == Alinhamento::Direita ? "\\qr"
                                                      : "\\ql";
        // li is the wrapped lines' indent and fi the first line's offset from it: start indent 720
        // with offset 360 gives \li1080\fi-360, so the first line starts at 720.
        if (f.nRecuoInicial + f.nDeslocamento)
            Palavra(s, "li", f.nRecuoInicial + f.nDeslocamento);
        if (f.nRecuoDireito)
            Palavra(s, "ri", f.nRecuoDireito);
        if (f.nDeslocamento)
            Palavra(s, "fi", -f.nDeslocamento);
        for (int t : f.tabulacoes)
            Palavra(s, "tx", t);
        // The visible \pntext with the Symbol glyph and a tab, then the \*\pn destination the
        // reader turns back into bMarcador.
        if (f.bMarcador) {
            s += "{\\pntext";
            Palavra(s, "f", fSimbolo);
            s += "\\'b7\\tab}{\\*\\pn\\pnlvlblt";
            Palavra(s, "pnf", fSimbolo);
            s += "\\pnindent0{\\pntxtb\\'b7}}";
        }
        for (const Trecho& r : p.trechos) {
            const FormatoCaractere& c = r.formato;
            // Each run is its own group starting with \plain, so no attribute carries into the
            // next run.
            s += "{\\plain";
            Palavra(s, "f", Indice(fontes, c.face));
            Palavra(s, "fs", c.nMeiosPontos);
            if (c.bNegrito) s += "\\b";
            if (c.bItalico) s += "\\i";
            if (c.bSublinhado) s += "\\ul";
            if (c.bTachado) s += "\\strike";
            if (c.cor >= 0)
                Palavra(s, "cf", Indice(cores, c.cor) + 1);
            if (c.nElevacao > 0)
                Palavra(s, "up", c.nElevacao);
            else if (c.nElevacao < 0)
                Palavra(s, "dn", -c.nElevacao);
            s += ' ';
            EscreveTexto(s, r.texto);
            s += '}';
        }
        // No \par after the last paragraph: the reader stores the last one when the document
        // closes, so reading adds no empty paragraph.
        s += n + 1 < doc.paragrafos.size() ? "\\par\n" : "\n";
    }
    s += "}\n";
    return s;
}

FormatoCaractere FormatoPadraoTexto() {
    FormatoCaractere f;
    f.face = "Courier New";
    return f;
}

FormatoCaractere FormatoPadraoRico() { return FormatoCaractere{}; }

// True when every paragraph has the default format and every run the plain-text format; an empty
// document counts as plain.
bool EhTextoSimples(const DocumentoRico& doc) {
    const FormatoCaractere simples = FormatoPadraoTexto();
    for (const Paragrafo& p : doc.paragrafos) {
        if (!(p.formato == FormatoParagrafo{}))
            return false;
        for (const Trecho& r : p.trechos)
            if (!(r.formato == simples))
                return false;
    }
    return true;
}

int TwipsParaDecimosMm(int twips) {
    // 1440 twips and 254 tenths of a millimetre both make one inch: 1440 twips give 254, 567 give
    // 100.
    return static_cast<int>(std::lround(twips * 254.0 / 1440.0));
}
int DecimosMmParaTwips(int decimos) {
    return static_cast<int>(std::lround(decimos * 1440.0 / 254.0));
}
