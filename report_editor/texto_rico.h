// The report's rich text as plain data: paragraphs with their format and runs of
// characters with theirs, all lengths in twips. RTF in and out of it, and the two text
// forms of a report (UTF-8 with LF, code page 850 with CR LF).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int MAX_TABULACOES = 32;

struct FormatoCaractere {
    std::string face = "Arial";
    int nMeiosPontos = 20;      // size in half points
    bool bNegrito = false, bItalico = false, bSublinhado = false, bTachado = false;
    std::int32_t cor = -1;      // 0xRRGGBB, -1 the window-text colour
    int nElevacao = 0;          // half points, positive up (superscript)
    bool operator==(const FormatoCaractere&) const = default;
};

enum class Alinhamento { Esquerda = 0, Direita = 1, Centro = 2 };

struct FormatoParagrafo {
    Alinhamento alinhamento = Alinhamento::Esquerda;
    int nRecuoInicial = 0;  // start indent: the first line from the left margin
    int nDeslocamento = 0;  // offset of the following lines from the first
    int nRecuoDireito = 0;
    std::vector<int> tabulacoes; // ascending, at most MAX_TABULACOES
    bool bMarcador = false;      // bullet
    bool operator==(const FormatoParagrafo&) const = default;
};

struct Trecho {
    FormatoCaractere formato;
    std::string texto; // UTF-8; '\t' is a tab
    bool operator==(const Trecho&) const = default;
};

struct Paragrafo {
    FormatoParagrafo formato;
    std::vector<Trecho> trechos;
    std::string Texto() const;
    bool operator==(const Paragrafo&) const = default;
};

struct MargensRelatorio {
    int esquerda = 1700, topo = 1440, direita = 1700, base = 1440;
    bool operator==(const MargensRelatorio&) const = default;
};

// A document always holds at least one paragraph.
struct DocumentoRico {
    std::vector<Paragrafo> paragrafos{1};
    int nLarguraPapel = 11906, nAlturaPapel = 16838; // A4
    MargensRelatorio margens;
    bool operator==(const DocumentoRico&) const = default;
};

// Limits of the RTF reader: past any of them the whole text is refused.
struct LimitesRtf {
    std::size_t nBytes = 64u << 20;
    int nProfundidade = 200;
    std::size_t nCaracteres = 16u << 20;
};

std::string EscreveRtf(const DocumentoRico& doc);
// False (doc left empty, motivo in Portuguese) when the text is not RTF or passes a limit.
bool LeRtf(std::string_view rtf, DocumentoRico& doc, std::string* motivo = nullptr,
           const LimitesRtf& limites = {});

// Text document (type 7): UTF-8, paragraphs joined by LF. MS-DOS text (type 8): code page
// 850, joined by CR LF, "?" for what the code page lacks.
std::string EscreveTextoUtf8(const DocumentoRico& doc);
std::string EscreveTextoOem(const DocumentoRico& doc);
std::string EscreveTextoCrLf(const DocumentoRico& doc); // UTF-8 joined by CR LF
std::string Utf8ParaCp850(std::string_view utf8);
std::string Cp850ParaUtf8(std::string_view cp850);

// The defaults of a new report: 10-point Courier New for text, 10-point Arial for rich text.
FormatoCaractere FormatoPadraoTexto();
FormatoCaractere FormatoPadraoRico();
// True when every run has the plain-text default format and every paragraph the default
// paragraph format (no tab stops, no indents, left aligned, no bullet).
bool EhTextoSimples(const DocumentoRico& doc);

// wx keeps lengths in tenths of a millimetre: twips <-> tenths of mm, rounded to nearest.
int TwipsParaDecimosMm(int twips);
int DecimosMmParaTwips(int decimos);

// UTF-8 decoding and encoding of one code point; invalid bytes give U+FFFD.
char32_t LeCodigoUtf8(std::string_view s, std::size_t& i);
void AcrescentaUtf8(std::string& s, char32_t c);
