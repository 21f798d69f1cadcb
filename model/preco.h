// The prices a projection shows: an estimate, a bound of its intervals or a value derived
// from them. Only a positive finite number is a price. A bound of the transformed estimate
// that the back-transformation turns into zero, a negative number or no number at all
// (under 1/y an interval that reaches 0 has no upper price) is shown as "Indeterminado",
// wherever such a figure is shown or printed; the number itself is kept as computed.
#pragma once

#include <string>
#include <string_view>

inline constexpr char TEXTO_INDETERMINADO[] = "Indeterminado";

bool EhPreco(double valor);
// FormataNumero(valor, casas) for a price, "Indeterminado" otherwise.
std::string FormataPreco(double valor, int casas);
// A displayed figure read back with LeNumero; NaN for "Indeterminado".
double LeTextoPreco(std::string_view texto);
