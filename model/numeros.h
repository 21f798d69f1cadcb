// Display text of numbers and parsing of typed numbers, with the user's separators
// (Separadores()). No C locale is ever changed: the decimal point is ours to place.
#pragma once

#include <string>
#include <string_view>

// Text of x with d decimals (0..11) cut, not rounded, past the ninth decimal rounding;
// "Erro" for a value that is not finite; unmasked nine decimals beyond ±1e9.
std::string FormataNumero(double x, int d);
// As FormataNumero, with "%" appended when bPercentual is true.
std::string FormataNumeroPercentual(double x, int d, bool bPercentual);
// The picture mask for d decimals, separators already replaced by the user's.
std::string MascaraNumero(int d);
// Fills a picture mask ('#' optional digit, '@' mandatory digit) with a number text.
std::string AplicaMascara(std::string_view numero, std::string_view mascara);
// Reads a typed number: true, or false when the value was clamped to 1e13.
bool LeNumero(std::string_view texto, double& valor);
// Whether a text the user typed or pasted is a number LeNumero reads as written, with
// the user's separators: blanks around it, one leading sign, digits, at most one decimal
// separator, and thousands separators only between groups of three digits of the whole
// part (the first group 1 to 3 digits, not starting with 0). A blank text is a number (0).
// "2.5", "1.2345", "0.500", "1,234.5" (separators ',' and '.') are not: LeNumero would
// read them ten-fold or more. The check for every number field and cell the user fills.
bool NumeroDigitadoValido(std::string_view texto);
// Whether a text is a number written with the dot as decimal mark and the comma between
// thousands ("0.538", "24.0", "1,234.5"), by the rule of NumeroDigitadoValido.
bool NumeroComPontoDecimal(std::string_view texto);
// Reads a whole number the user typed into a count field: blanks around it, one optional
// sign, then digits only. False, valor untouched, for an empty text, any other character
// (separators, a decimal part, letters: "1.5" and "15abc" are not read as 1 or 15) or a
// number an int cannot hold.
bool LeInteiroDigitado(std::string_view texto, int& valor);
// Reads a number the user typed: false, valor untouched, when NumeroDigitadoValido refuses
// the text; otherwise its value, unclamped.
bool LeNumeroDigitado(std::string_view texto, double& valor);
// As LeNumero on at most 49 characters; the text is rewritten with "%4.4f" of the value
// (with the user's decimal separator), cut to nTamanhoBuffer - 1 bytes.
bool LeNumeroTexto(std::string& texto, double& valor, std::size_t nTamanhoBuffer = 50);

struct Retangulo {
    int esquerda, superior, direita, inferior;
};
// Each side to the nearest multiple of 10, halves away from zero.
void ArredondaRetangulo(Retangulo& r);
// Each side scaled by numerador/denominador, rounded to nearest (32-bit MulDiv rule).
void EscalaRetangulo(Retangulo& destino, const Retangulo& origem, int numerador, int denominador);
// The rounding 32-bit multiply-divide: a*b/c rounded to nearest, -1 when c is 0 or the
// result does not fit.
int MultiplicaDivide(int a, int b, int c);
