// The grid kit's text rules, without windows: the compare functions every grid sorts
// with, the order of rows a sort produces, and the plain text of copy and paste.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Orders two cell texts: negative, 0 or positive.
using FuncaoComparacao = std::function<int(const std::string&, const std::string&)>;

// Byte-wise comparison of the two texts.
int ComparaTexto(const std::string& a, const std::string& b);
// By the numbers LeNumero reads from the two texts: -1, 0 or 1.
int ComparaNumerico(const std::string& a, const std::string& b);
// By the absolute values of those numbers: -1, 0 or 1.
int ComparaModulo(const std::string& a, const std::string& b);

// The new order of rows (indices into chaves) that sorts them by their keys; equal keys
// keep their relative order, in both directions.
std::vector<int> OrdemClassificacao(const std::vector<std::string>& chaves,
                                    const FuncaoComparacao& compara, bool bCrescente);

// Orders two figures a grid keeps beside its texts: -1, 0 or 1.
using FuncaoComparacaoValor = std::function<int(double, double)>;
// By the figures themselves, or by their absolute values.
int ComparaValor(double a, double b);
int ComparaValorModulo(double a, double b);
// As OrdemClassificacao over figures; one that is not finite (a cell without a figure, or
// "Erro") sorts as 0, as its text does.
std::vector<int> OrdemClassificacaoValores(const std::vector<double>& chaves,
                                           const FuncaoComparacaoValor& compara, bool bCrescente);

// Clipboard text split into lines at "\n" and each line into fields at "\t" only (a comma
// is a decimal separator, never a field separator). A field that starts with '"' and whose
// first quote that is not doubled is followed at once by a tab, a line end or the text's end,
// within the 50 characters of the longest cell, is quoted, as sheets write a cell holding a
// tab or a line break: its outer quotes go, "" becomes ", and a tab or line break inside
// becomes one blank; any other field is read as it stands. Fields are trimmed at both ends,
// so a "\r" before the line end goes; a line of blanks and tabs is an empty line. A final
// line end adds no empty line.
std::vector<std::vector<std::string>> DivideColagem(std::string_view texto);

// A field of a paste and the cell it goes to.
struct CampoColagem {
    int linha = 0, coluna = 0;
    std::string texto;
};

// The copied text of a block of cells: fields joined by "\t", lines by "\r\n".
std::string MontaCopia(const std::vector<std::vector<std::string>>& linhas);

// Width of a text in pixels, as the device that shows it measures it.
using MedidaTexto = std::function<int(const std::string&)>;

// A number's text: digits with signs, separators, blanks, a percent sign or the overflow
// brackets of a mask, and at least one digit.
bool EhTextoNumero(std::string_view texto);
// What a cell shows in largura pixels: a number too wide for them becomes '#' marks that
// fill the width (at least one), never a cut number; any other text is left as it is.
std::string TextoVisivel(const std::string& texto, int largura, const MedidaTexto& medida);
// A heading's lines in largura pixels: words as whole as the width allows, a word wider
// than a line split between characters. No line is empty unless the text is.
std::vector<std::string> QuebraTexto(const std::string& texto, int largura,
                                     const MedidaTexto& medida);
// A line cut at its end to fit largura pixels: as many whole characters as fit before "…"
// (just "…" when none does); a line that fits is left as it is.
std::string ReticenciasFinal(const std::string& linha, int largura, const MedidaTexto& medida);
// The lines a cell shows in largura × nMaxLinhas: wrapped at blanks when bQuebra, else the
// one line; with bReticencias a line too wide ends in "…", and when the lines do not all
// fit, the last line that fits takes the rest of the text and ends in "…".
std::vector<std::string> LinhasCelula(const std::string& texto, int largura, int nMaxLinhas,
                                      bool bQuebra, bool bReticencias, const MedidaTexto& medida);
