// The grid kit's text rules, without windows: the compare functions every grid sorts
// with, the order of rows a sort produces, and the plain text of copy and paste.
#pragma once

#include <deque>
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
class LinhasColagem;
LinhasColagem DivideColagem(std::string_view texto);

// The lines of a split paste, each a list of fields. A field is a view into the text that was
// split, which must outlive the lines, or into the copy kept here of a quoted field without
// its quotes. A sheet of 60,000 lines holds 720,000 fields: they lie in one array, with no
// string or list of their own.
class LinhasColagem {
public:
    // The fields of one line.
    class Linha {
    public:
        Linha(const std::string_view* inicio, const std::string_view* fim)
            : m_inicio(inicio), m_fim(fim) {}
        std::size_t size() const { return static_cast<std::size_t>(m_fim - m_inicio); }
        bool empty() const { return m_inicio == m_fim; }
        std::string_view operator[](std::size_t j) const { return m_inicio[j]; }
        const std::string_view* begin() const { return m_inicio; }
        const std::string_view* end() const { return m_fim; }

    private:
        const std::string_view* m_inicio;
        const std::string_view* m_fim;
    };
    class Iterador {
    public:
        Iterador(const LinhasColagem& linhas, std::size_t i) : m_linhas(&linhas), m_i(i) {}
        Linha operator*() const { return (*m_linhas)[m_i]; }
        Iterador& operator++() {
            ++m_i;
            return *this;
        }
        bool operator!=(const Iterador& outro) const { return m_i != outro.m_i; }

    private:
        const LinhasColagem* m_linhas;
        std::size_t m_i;
    };

    LinhasColagem() = default;
    // Moved, the views stay good (the copies of quoted fields do not move); never copied.
    LinhasColagem(LinhasColagem&&) = default;
    LinhasColagem& operator=(LinhasColagem&&) = default;
    LinhasColagem(const LinhasColagem&) = delete;
    LinhasColagem& operator=(const LinhasColagem&) = delete;

    std::size_t size() const { return m_fimLinha.size(); }
    bool empty() const { return m_fimLinha.empty(); }
    Linha operator[](std::size_t i) const {
        return {m_campos.data() + (i == 0 ? 0 : m_fimLinha[i - 1]),
                m_campos.data() + m_fimLinha[i]};
    }
    Linha back() const { return (*this)[size() - 1]; }
    void pop_back() {
        m_fimLinha.pop_back();
        m_campos.resize(m_fimLinha.empty() ? 0 : m_fimLinha.back());
    }
    Iterador begin() const { return {*this, 0}; }
    Iterador end() const { return {*this, size()}; }
    // Every field as a string of its own.
    std::vector<std::vector<std::string>> Textos() const;

private:
    friend LinhasColagem DivideColagem(std::string_view texto);
    std::vector<std::string_view> m_campos;
    std::vector<std::size_t> m_fimLinha; // the fields of line i end at m_campos[m_fimLinha[i]]
    std::deque<std::string> m_entreAspas;
};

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
