/*
 * Compiles an R1C1 formula text into BIFF8 tokens by recursive descent and evaluates the result.
 * Each precedence level, Soma over Produto over Potencia over Operando, compiles its left operand,
 * then each right operand, then emits the operator. Both the token bytes and the steps therefore
 * come out in postfix order, and Avalia runs the steps on a stack. For "=R3C5 ^ 2" the steps are
 * reference (2,4), number 2, then '^', and the tokens are 44 02 00 04 00, 1E 02 00, 07.
 */
#include "spreadsheet/formula_biff.h"

#include "spreadsheet/codec_le.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <utility>
#include <string>

namespace {
constexpr uint8_t PTG_ADD = 0x03, PTG_SUB = 0x04, PTG_MUL = 0x05, PTG_DIV = 0x06,
                  PTG_POWER = 0x07, PTG_PAREN = 0x15, PTG_INT = 0x1E, PTG_NUM = 0x1F,
                  PTG_REF_V = 0x44; // a reference taken as a value

class Compilador {
public:
    explicit Compilador(std::string_view t) : m_t(t) {}

    bool Compila(FormulaBiff& f) {
        m_f = &f;
        // A successful parse must also consume the whole text apart from trailing blanks, so "=1
        // 2" fails.
        return Soma() && (Pula(), m_i == m_t.size());
    }

private:
    void Pula() {
        while (m_i < m_t.size() && (m_t[m_i] == ' ' || m_t[m_i] == '\t')) ++m_i;
    }
    // Consumes c only when it is the next non-blank character; otherwise the position stays after
    // the skipped blanks.
    bool Ve(char c) {
        Pula();
        if (m_i < m_t.size() && m_t[m_i] == c) {
            ++m_i;
            return true;
        }
        return false;
    }
    void Operador(char c, uint8_t ptg) {
        m_f->vTokens.push_back(ptg);
        m_f->vPassos.push_back({c});
    }
    // Binary levels, lowest first: + -, * /, ^; each left to right.
    using Nivel = bool (Compilador::*)();
    // Emitting the operator after both operands gives left-to-right grouping: "1-2-3" compiles to
    // 1 2 - 3 -, so it evaluates to -4. This applies to '^' as well, so 2^3^2 is (2^3)^2 = 64.
    bool Binario(Nivel proximo, std::initializer_list<std::pair<char, uint8_t>> operadores) {
        if (!(this->*proximo)()) return false;
        for (;;) {
            bool achou = false;
            for (auto [c, ptg] : operadores)
                if (Ve(c)) {
                    if (!(this->*proximo)()) return false;
                    Operador(c, ptg);
                    achou = true;
                    break;
                }
            if (!achou) return true;
        }
    }
    bool Soma() { return Binario(&Compilador::Produto, {{'+', PTG_ADD}, {'-', PTG_SUB}}); }
    bool Produto() { return Binario(&Compilador::Potencia, {{'*', PTG_MUL}, {'/', PTG_DIV}}); }
    bool Potencia() { return Binario(&Compilador::Operando, {{'^', PTG_POWER}}); }
    // A run of digits as a positive integer of at most limite.
    bool Inteiro(long limite, long& v) {
        size_t ini = m_i;
        v = 0;
        while (m_i < m_t.size() && std::isdigit(static_cast<unsigned char>(m_t[m_i]))) {
            v = v * 10 + (m_t[m_i++] - '0');
            if (v > limite) return false;
        }
        return m_i > ini && v >= 1;
    }
    bool Operando() {
        // A parenthesised group adds a paren token but no step, since grouping is already fixed by
        // the postfix order Avalia follows.
        if (Ve('(')) {
            if (!Soma() || !Ve(')')) return false;
            m_f->vTokens.push_back(PTG_PAREN); // shown, not evaluated
            return true;
        }
        Pula();
        if (m_i >= m_t.size()) return false;
        const char c = m_t[m_i];
        if (c == 'R' || c == 'r') {
            long l, k;
            ++m_i;
            // Rows are limited to 65536 and columns to 256 before they are stored 0-based, so each
            // fits its 16-bit field.
            if (!Inteiro(65536, l) || m_i >= m_t.size() || (m_t[m_i] != 'C' && m_t[m_i] != 'c'))
                return false;
            ++m_i;
            if (!Inteiro(256, k)) return false;
            FormulaBiff::Passo p{'R'};
            p.linha = static_cast<uint16_t>(l - 1);
            p.coluna = static_cast<uint16_t>(k - 1);
            m_f->vPassos.push_back(p);
            uint8_t b[5] = {PTG_REF_V};
            GravaU16(b + 1, p.linha);
            GravaU16(b + 3, p.coluna); // row and column relative flags clear: absolute
            m_f->vTokens.insert(m_f->vTokens.end(), b, b + 5);
            return true;
        }
        // Only a digit or a dot can start a number, so a sign before an operand, as in "=-1",
        // fails the compile.
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.') return false;
        size_t fim = m_i;
        while (fim < m_t.size() && (std::isdigit(static_cast<unsigned char>(m_t[fim])) ||
                                    m_t[fim] == '.'))
            ++fim;
        // An exponent is taken only when a digit follows the 'e' and its optional sign. Otherwise
        // the 'e' is left unread and the compile then fails on it.
        if (fim < m_t.size() && (m_t[fim] == 'e' || m_t[fim] == 'E')) {
            size_t k = fim + 1;
            if (k < m_t.size() && (m_t[k] == '+' || m_t[k] == '-')) ++k;
            if (k < m_t.size() && std::isdigit(static_cast<unsigned char>(m_t[k]))) {
                fim = k;
                while (fim < m_t.size() && std::isdigit(static_cast<unsigned char>(m_t[fim]))) ++fim;
            }
        }
        std::string s(m_t.substr(m_i, fim - m_i));
        char* resto = nullptr;
        double v = std::strtod(s.c_str(), &resto);
        // strtod must consume the whole scanned run, which rejects "1.2.3"; a value that overflows
        // to infinity is also rejected.
        if (resto != s.c_str() + s.size() || !std::isfinite(v)) return false;
        m_i = fim;
        m_f->vPassos.push_back({0, v});
        // Whole values from 0 to 65535 take the 3-byte integer token and all others the 9-byte
        // double token: 7 becomes 1E 07 00, and 7.5 becomes 1F followed by its eight bytes.
        if (v == std::floor(v) && v >= 0 && v <= 65535) {
            uint8_t b[3] = {PTG_INT};
            GravaU16(b + 1, static_cast<uint16_t>(v));
            m_f->vTokens.insert(m_f->vTokens.end(), b, b + 3);
        } else {
            uint8_t b[9] = {PTG_NUM};
            GravaDouble(b + 1, v);
            m_f->vTokens.insert(m_f->vTokens.end(), b, b + 9);
        }
        return true;
    }

    std::string_view m_t;
    size_t m_i = 0;
    FormulaBiff* m_f = nullptr;
};
} // namespace

std::optional<FormulaBiff> CompilaFormula(std::string_view texto) {
    // The '=' is required and stripped; an empty text or one without it yields nothing.
    if (texto.empty() || texto[0] != '=') return std::nullopt;
    FormulaBiff f;
    if (!Compilador(texto.substr(1)).Compila(f)) return std::nullopt;
    return f;
}

double FormulaBiff::Avalia(const std::function<double(int, int)>& celula) const {
    std::vector<double> pilha;
    for (const Passo& p : vPassos) {
        if (p.op == 0) {
            pilha.push_back(p.valor);
            continue;
        }
        if (p.op == 'R') {
            pilha.push_back(celula(p.linha, p.coluna));
            continue;
        }
        // An operator with fewer than two values on the stack makes the whole result NaN.
        if (pilha.size() < 2) return NAN;
        double b = pilha.back();
        pilha.pop_back();
        double& a = pilha.back();
        switch (p.op) {
        case '+': a += b; break;
        case '-': a -= b; break;
        case '*': a *= b; break;
        // Division by exactly zero gives NaN instead of an infinity.
        case '/': a = b == 0.0 ? NAN : a / b; break;
        case '^': a = std::pow(a, b); break;
        }
    }
    // Any result other than exactly one stacked value is NaN, including an empty step list.
    return pilha.size() == 1 ? pilha[0] : NAN;
}
