// The texts of the result windows that are not grid numbers: printf formats with the
// user's decimal separator, the transformation names and the model's names as UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

struct CabecalhoModelo;

// printf-style text in which the numbers converted by %f, %e, %g and %a take the user's
// decimal separator; the format's own text and %s arguments are copied unchanged.
std::string FormataC(const char* formato, ...) __attribute__((format(printf, 1, 2)));
// One number through a printf format, or "Erro" when it is not finite.
std::string FormataValor(const char* formato, double x);
// The figures of the result tables: x through its column's format (a printf format, or
// FormataNumero with d decimals and, with bPercentual, a percent sign); a figure that is
// not zero but that the format would show without a nonzero digit ("0,00", "-0,00": the
// observed values of a 1/y equation) is written "%.5G": "4,1234E-06", "2,5E-05%".
std::string FiguraValor(const char* formato, double x);
std::string FiguraNumero(double x, int d, bool bPercentual = false);
// "x^%3.2f" of p for code 0 (and any code below 0); "x", "1/x", "ln(x)", "x²", "x½",
// "1/x²", "1/x½" for codes 1..7; empty otherwise.
std::string TextoTransformacao(int codigo, double p);
// Variable v's name (model order or compact order, as the header is) in UTF-8.
std::string NomeVariavel(const CabecalhoModelo& cab, int v);

// The n rows of N texts that linha(i, celulas) writes, row i into celulas[0..N-1].
template <std::size_t N, class F>
std::vector<std::array<std::string, N>> LinhasDeTexto(std::size_t n, F linha) {
    std::vector<std::array<std::string, N>> linhas(n);
    for (std::size_t i = 0; i < n; ++i)
        linha(static_cast<int>(i), linhas[i].data());
    return linhas;
}
