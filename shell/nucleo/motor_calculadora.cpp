/*
 * Drives a pocket calculator from key presses. ProcessaTecla edits the typed number in m_szVisor,
 * a comma-decimal text without sign, with the sign kept in m_bNegativo. Operator keys go to
 * ProcessaOperador, which applies the pending operator to the accumulator and the display's value,
 * then stores the new operator. Results pass through FormataResultado, and any error locks the
 * machine until C.
 */
#include "shell/nucleo/motor_calculadora.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {
constexpr std::size_t MAX_DIGITADOS = 15; // characters a typed number may hold
constexpr std::size_t MAX_VISOR = 16;     // characters a result may show
// A result may have at most 15 digits before the comma.
constexpr std::size_t MAX_INTEIROS = 15;
constexpr int DECIMAIS = 7;
} // namespace

MotorCalculadora::MotorCalculadora() = default;

std::string MotorCalculadora::Visor() const {
    return m_bNegativo ? "-" + m_szVisor : m_szVisor;
}

void MotorCalculadora::IniciaNumero() {
    m_nEstado = ESTADO_DIGITANDO;
    m_szVisor = "0";
    m_bNegativo = false;
}

void MotorCalculadora::MostraErro() {
    m_nEstado = ESTADO_ERRO;
    m_szVisor = "Erro";
    m_bNegativo = false;
}

double MotorCalculadora::ValorVisor() const {
    std::string texto = m_szVisor;
    for (char& c : texto)
        if (c == ',') c = '.';
    double v = 0.0;
    std::from_chars(texto.data(), texto.data() + texto.size(), v);
    return m_bNegativo ? -v : v;
}

void MotorCalculadora::FormataResultado(double x) {
    // Rounded to 7 decimals and written with exactly those, so that no binary noise of
    // the 8th and later decimals reaches the display.
    const double arredondado = std::floor(x * 1e7 + 0.5) / 1e7;
    // A product x * 1e7 beyond the double range becomes infinite and shows as an error.
    if (!std::isfinite(arredondado)) {
        MostraErro();
        return;
    }
    char buf[400];
    const auto [fim, ec] =
        std::to_chars(buf, buf + sizeof buf, arredondado, std::chars_format::fixed, DECIMAIS);
    if (ec != std::errc()) {
        MostraErro();
        return;
    }
    std::string texto(buf, fim);
    m_bNegativo = !texto.empty() && texto.front() == '-';
    if (m_bNegativo) texto.erase(0, 1);
    // Without its sign, the text may hold 15 integer digits, the point and 7 decimals; anything
    // longer is an error.
    if (texto.size() > MAX_INTEIROS + 1 + DECIMAIS) {
        MostraErro();
        return;
    }
    for (char& c : texto)
        if (c == '.') c = ',';
    // Example: 2/3 is written as "0.6666667" and shown as "0,6666667"; 12.5 is written as
    // "12.5000000" and stripped to "12,5".
    while (texto.back() == '0')
        texto.pop_back();
    if (texto.back() == ',') texto.pop_back();
    // A long result is cut to 16 characters, which drops only decimals, since at most 15 integer
    // digits get here; a comma left last by the cut goes too.
    if (texto.size() > MAX_VISOR) texto.resize(MAX_VISOR);
    if (texto.back() == ',') texto.pop_back();
    // A text of "0" is never shown with a minus sign.
    if (texto == "0") m_bNegativo = false;
    m_szVisor = texto;
}

void MotorCalculadora::ProcessaOperador(char tecla) {
    if (m_nEstado == ESTADO_DIGITANDO) {
        m_nEstado = ESTADO_RESULTADO;
        double v = ValorVisor();
        // With * or /, n % is n/100; with + or -, it is n percent of the accumulator: 200 + 10 %
        // gives 200 + 20 = 220.
        if (tecla == '%') {
            if (m_cOperacao == '*' || m_cOperacao == '/')
                v *= 0.01;
            else if (m_cOperacao == '+' || m_cOperacao == '-')
                v = m_dAcumulador * v * 0.01;
        }
        switch (m_cOperacao) {
        case '*':
            FormataResultado(m_dAcumulador * v);
            break;
        case '+':
            FormataResultado(m_dAcumulador + v);
            break;
        case '-':
            FormataResultado(m_dAcumulador - v);
            break;
        case '/':
            if (v == 0.0)
                MostraErro();
            else
                FormataResultado(m_dAcumulador / v);
            break;
        default:
            break;
        }
        if (m_nEstado == ESTADO_ERRO) return;
    }
    // When no number was typed since the last result, only the pending operator is replaced.
    m_cOperacao = tecla;
    m_dAcumulador = ValorVisor();
}

void MotorCalculadora::ProcessaTecla(char tecla) {
    tecla = char(std::toupper(static_cast<unsigned char>(tecla)));
    // Keys are upper-cased so that 'c' also clears; in the error state, C is the only key taken.
    if (m_nEstado == ESTADO_ERRO && tecla != 'C') return;
    if (tecla >= '0' && tecla <= '9') {
        if (m_nEstado == ESTADO_RESULTADO) IniciaNumero();
        // A lone 0 is replaced by the first digit, so leading zeros never pile up.
        if (m_szVisor == "0") m_szVisor.clear();
        if (m_szVisor.size() < MAX_DIGITADOS) m_szVisor += tecla;
        return;
    }
    switch (tecla) {
    case '+':
    case '-':
    case '*':
    case '/':
    case '=':
    case '%':
    case TECLA_ENTER:
        ProcessaOperador(tecla);
        break;
    case TECLA_APAGA:
        if (m_nEstado == ESTADO_RESULTADO) IniciaNumero();
        if (m_szVisor.size() <= 1)
            m_szVisor = "0";
        else
            m_szVisor.pop_back();
        break;
    case ',':
        if (m_nEstado == ESTADO_RESULTADO) IniciaNumero();
        if (m_szVisor.find(',') == std::string::npos && m_szVisor.size() < MAX_DIGITADOS)
            m_szVisor += ',';
        break;
    case 'C':
        m_nEstado = ESTADO_RESULTADO;
        m_szVisor = "0";
        m_bNegativo = false;
        m_cOperacao = '=';
        break;
    case TECLA_SINAL:
        m_bNegativo = !m_bNegativo;
        break;
    default:
        break;
    }
}
