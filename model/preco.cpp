/*
 * Tells prices from other numbers, shows non-prices as Indeterminado and reads shown figures back.
 */
#include "model/preco.h"

#include "model/numeros.h"

#include <cmath>

bool EhPreco(double valor) {
    return std::isfinite(valor) && valor > 0;
}

std::string FormataPreco(double valor, int casas) {
    return EhPreco(valor) ? FormataNumero(valor, casas) : TEXTO_INDETERMINADO;
}

double LeTextoPreco(std::string_view texto) {
    if (texto == TEXTO_INDETERMINADO) return std::nan("");
    double v = 0;
    // A clamped read still returns the 1e13 value.
    LeNumero(texto, v);
    return v;
}
