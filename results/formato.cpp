/*
 * Builds printf-style text piece by piece: FormataC copies the format's literal characters,
 * LeConversao cuts out each conversion, and FormataConversao takes that conversion's arguments
 * from the shared va_list, formats it alone through snprintf in Converte and swaps '.' for the
 * user's decimal separator only on floating conversions. Because one va_list is consumed across
 * these calls, conversions must be handled strictly in format order. FormataValor, FiguraValor and
 * FiguraNumero add "Erro" for non-finite values and a "%.5G" fallback; TextoTransformacao and
 * NomeVariavel give labels.
 */
#include "results/formato.h"

#include "model/ambiente.h"
#include "model/cp1252.h"
#include "model/numeros.h"
#include "model/registros.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// One conversion of a printf format: its text (from '%' to the conversion letter), the
// letter and its length modifier.
struct Conversao {
    std::string texto;
    char letra = 0;
    // Compared whole in FormataConversao: "ll" picks long long, while "h" or "hh" match no branch
    // and read int or unsigned, as default argument promotion passes them.
    std::string tamanho;
};

// Reads the conversion that starts at f[i] == '%'; i ends past its letter. An incomplete
// one at the end of the format is taken as literal text (letra 0).
Conversao LeConversao(const char* f, std::size_t& i) {
    Conversao c;
    const std::size_t inicio = i++;
    while (f[i] && std::strchr("-+ #0'", f[i]))
        ++i;
    while (f[i] == '*' || (f[i] >= '0' && f[i] <= '9'))
        ++i;
    if (f[i] == '.') {
        ++i;
        while (f[i] == '*' || (f[i] >= '0' && f[i] <= '9'))
            ++i;
    }
    const std::size_t inicioTamanho = i;
    while (f[i] && std::strchr("hlLqjzt", f[i]))
        ++i;
    c.tamanho.assign(f + inicioTamanho, i - inicioTamanho);
    // At the terminator letra stays 0 and i stays on the '\0', so FormataC copies the piece as
    // text and stops; "50%" ends with the literal "%".
    if (f[i])
        c.letra = f[i++];
    c.texto.assign(f + inicio, i - inicio);
    return c;
}

template <typename... T>
std::string Converte(const std::string& formato, T... valores) {
    // A null buffer of size 0 makes snprintf return the needed length; n <= 0 (empty output or an
    // encoding error) gives an empty string.
    const int n = std::snprintf(nullptr, 0, formato.c_str(), valores...);
    if (n <= 0)
        return {};
    std::vector<char> buf(static_cast<std::size_t>(n) + 1);
    std::snprintf(buf.data(), buf.size(), formato.c_str(), valores...);
    return std::string(buf.data(), static_cast<std::size_t>(n));
}

// The text of one conversion with its '*' width and precision taken from the arguments.
std::string FormataConversao(const Conversao& c, va_list& args) {
    // '*' width and precision arguments come before the value in the va_list, so they are read
    // first and in order.
    int estrelas[2] = {0, 0};
    int nEstrelas = 0;
    for (char ch : c.texto)
        if (ch == '*' && nEstrelas < 2)
            estrelas[nEstrelas++] = va_arg(args, int);
    auto formata = [&](auto valor) {
        if (nEstrelas == 2)
            return Converte(c.texto, estrelas[0], estrelas[1], valor);
        if (nEstrelas == 1)
            return Converte(c.texto, estrelas[0], valor);
        return Converte(c.texto, valor);
    };
    const std::string& t = c.tamanho;
    switch (c.letra) {
    case 'd': case 'i': case 'c':
        if (t == "ll" || t == "q") return formata(va_arg(args, long long));
        if (t == "l") return formata(va_arg(args, long));
        if (t == "z") return formata(va_arg(args, std::size_t));
        if (t == "j") return formata(va_arg(args, intmax_t));
        if (t == "t") return formata(va_arg(args, std::ptrdiff_t));
        return formata(va_arg(args, int));
    case 'u': case 'o': case 'x': case 'X':
        if (t == "ll" || t == "q") return formata(va_arg(args, unsigned long long));
        if (t == "l") return formata(va_arg(args, unsigned long));
        if (t == "z") return formata(va_arg(args, std::size_t));
        if (t == "j") return formata(va_arg(args, uintmax_t));
        if (t == "t") return formata(va_arg(args, std::ptrdiff_t));
        return formata(va_arg(args, unsigned));
    case 'f': case 'F': case 'e': case 'E': case 'g': case 'G': case 'a': case 'A': {
        // Only here does the separator change: "%3.2f" of 1.5 gives "1.50", then "1,50" when the
        // user's separator is a comma.
        std::string s = t == "L" ? formata(va_arg(args, long double)) : formata(va_arg(args, double));
        std::replace(s.begin(), s.end(), '.', Separadores().decimal);
        return s;
    }
    case 's': return formata(va_arg(args, const char*));
    case 'p': return formata(va_arg(args, void*));
    // The pointer is still consumed so later arguments stay aligned; nothing is written through
    // it.
    case 'n': (void)va_arg(args, void*); return {};
    case '%': return "%";
    // An unknown letter is copied as written and takes no argument.
    default: return c.texto;
    }
}

} // namespace

// Only the numbers that the format itself converts get the user's decimal separator: the
// format's own text and the texts passed through %s (names, addresses, numbers already
// formatted) stay as they are.
std::string FormataC(const char* formato, ...) {
    va_list args;
    va_start(args, formato);
    std::string s;
    for (std::size_t i = 0; formato[i];) {
        if (formato[i] != '%') {
            s += formato[i++];
            continue;
        }
        const Conversao c = LeConversao(formato, i);
        s += c.letra ? FormataConversao(c, args) : c.texto;
    }
    va_end(args);
    return s;
}

std::string FormataValor(const char* formato, double x) {
    if (!std::isfinite(x))
        return "Erro";
    return FormataC(formato, x);
}

namespace {

bool SemDigitoSignificativo(double x, const std::string& texto) {
    // Zero is excluded because "0,00" is right for it, and non-finite values because their text is
    // "Erro". Example: 4.1234E-06 through "%.2f" is "0.00", so the "%.5G" text is used.
    return x != 0.0 && std::isfinite(x) && texto.find_first_of("123456789") == std::string::npos;
}

} // namespace

std::string FiguraValor(const char* formato, double x) {
    std::string texto = FormataValor(formato, x);
    if (SemDigitoSignificativo(x, texto)) texto = FormataValor("%.5G", x);
    return texto;
}

std::string FiguraNumero(double x, int d, bool bPercentual) {
    std::string texto = FormataNumero(x, d);
    if (SemDigitoSignificativo(x, texto)) texto = FormataValor("%.5G", x);
    if (bPercentual && std::isfinite(x)) texto += '%';
    return texto;
}

std::string TextoTransformacao(int codigo, double p) {
    static const char* const nomes[] = {"x", "1/x", "ln(x)", "x²", "x½", "1/x²", "1/x½"};
    if (codigo < 1)
        return std::isfinite(p) ? FormataC("x^%3.2f", p) : std::string("x^Erro");
    if (codigo <= 7)
        return nomes[codigo - 1];
    return {};
}

std::string NomeVariavel(const CabecalhoModelo& cab, int v) {
    if (v < 0 || v >= MAX_VARIAVEIS)
        return {};
    return LeTextoFixo(cab.szNomes[v]);
}
