#include "results/formato.h"

#include "model/ambiente.h"
#include "model/cp1252.h"
#include "model/registros.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <vector>

std::string FormataC(const char* formato, ...) {
    va_list args;
    va_start(args, formato);
    va_list copia;
    va_copy(copia, args);
    const int n = std::vsnprintf(nullptr, 0, formato, copia);
    va_end(copia);
    std::string s;
    if (n > 0) {
        std::vector<char> buf(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), formato, args);
        s.assign(buf.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
    std::replace(s.begin(), s.end(), '.', Separadores().decimal);
    return s;
}

std::string FormataValor(const char* formato, double x) {
    if (!std::isfinite(x))
        return "Erro";
    return FormataC(formato, x);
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
