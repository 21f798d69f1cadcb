// The key engine of the program's four-function calculator: every key goes through
// ProcessaTecla and the display text is read back with Visor. It always writes and reads
// numbers with a decimal comma, whatever the user's locale.
#pragma once

#include <string>

class MotorCalculadora {
public:
    enum Estado { ESTADO_RESULTADO = 0, ESTADO_DIGITANDO = 1, ESTADO_ERRO = 2 };

    // Key codes that are not their own character.
    static constexpr char TECLA_APAGA = 8;    // "<-"
    static constexpr char TECLA_ENTER = '\r'; // acts as '='
    static constexpr char TECLA_SINAL = '_';  // "+/-"

    MotorCalculadora();

    // One key: a digit, ',', an operator (+ - * / % = Enter), 'C', Backspace or '_'.
    void ProcessaTecla(char tecla);
    // The display: "-" when negative, then the digits; "Erro" in the error state.
    std::string Visor() const;

    int Estado() const { return m_nEstado; }
    char Operacao() const { return m_cOperacao; }
    double Acumulador() const { return m_dAcumulador; }

    // Shows x rounded to 7 decimals; the error for a value that cannot be shown.
    void FormataResultado(double x);

private:
    void IniciaNumero();
    void MostraErro();
    void ProcessaOperador(char tecla);
    double ValorVisor() const;

    int m_nEstado = ESTADO_RESULTADO;
    char m_cOperacao = '=';
    std::string m_szVisor = "0";
    bool m_bNegativo = false;
    double m_dAcumulador = 0.0;
};
