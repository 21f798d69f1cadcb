// Cell formulas in the R1C1 form the exports write ("=R3C5 ^ 2"): compiled into BIFF8
// parsed-expression tokens and evaluated for the result the FORMULA record caches.
// Operands: absolute references RnCm (1-based), numbers; operators + - * / ^ with the
// spreadsheet's precedence (left to right within one level), parentheses; blanks skipped.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

struct FormulaBiff {
    std::vector<uint8_t> vTokens; // the rgce bytes
    // The tokens in evaluation order: an operator, a number or a reference (0-based).
    struct Passo {
        char op = 0; // 0 number, 'R' reference, else the operator's character
        double valor = 0.0;
        uint16_t linha = 0, coluna = 0;
    };
    std::vector<Passo> vPassos;

    // The value with each reference's value from celula (row, column, 0-based).
    double Avalia(const std::function<double(int, int)>& celula) const;
};

// Nothing when the text is not such a formula (it must begin with "=").
std::optional<FormulaBiff> CompilaFormula(std::string_view texto);
