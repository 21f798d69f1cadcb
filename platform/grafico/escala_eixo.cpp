/*
 * Builds axis scales. PassoEscala picks a round step, DecimaisDoPasso the label decimals it needs,
 * and Marcas the tick values. EscalaManual and EscalaAutomatica combine these after repairing
 * non-finite, reversed or empty ranges; the automatic one widens the range to whole steps.
 * FormataRotuloEixo writes a tick with the separators from Separadores, and MapeamentoEixo
 * converts linearly between values and pixels.
 */
#include "platform/grafico/escala_eixo.h"

#include "model/ambiente.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Divides the span by the division count and takes the first of 1, 2, 2.5, 5, 10 times that power
// of ten that reaches it. Example: 37 over 5 gives 7.4, power 1, step 10; 0.9 over 4 gives 0.225,
// power 0.1, step 0.25.
double PassoEscala(double amplitude, int nMaximoDivisoes) {
    nMaximoDivisoes = std::max(1, nMaximoDivisoes);
    // A span that is zero, negative, NaN or infinite gives a step of 1.
    if (!(amplitude > 0) || !std::isfinite(amplitude)) return 1;
    const double bruto = amplitude / nMaximoDivisoes;
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0}) {
        const double passo = m * potencia;
        // A small tolerance: 1.0000000001 divisions still count as one.
        if (passo >= bruto * (1 - 1e-9)) return passo;
    }
    return 10 * potencia;
}

// The first power of ten that makes the step whole: 0.25 gives 2 (25). The tolerance grows with
// the scaled value, so large steps with rounding residue still count as whole.
int DecimaisDoPasso(double passo) {
    if (!(passo > 0) || !std::isfinite(passo)) return 0;
    for (int d = 0; d <= 11; ++d) {
        const double escalado = passo * std::pow(10.0, d);
        if (std::fabs(escalado - std::round(escalado)) < 1e-6 * std::max(1.0, escalado)) return d;
    }
    return 11;
}

namespace {
// Ticks are whole multiples of the step from the first one at or above minimo, with a small
// tolerance at both ends; the loop stops after about 1,000 ticks.
std::vector<double> Marcas(double minimo, double maximo, double passo) {
    std::vector<double> marcas;
    const double tolerancia = passo * 1e-9;
    const double primeiro = std::ceil((minimo - tolerancia) / passo);
    for (double k = primeiro;; k += 1) {
        double v = k * passo;
        if (v > maximo + tolerancia || marcas.size() > 1000) break;
        // The ceiling of a small negative quotient is -0.0, which would give a tick of negative
        // zero; this turns it into 0.
        if (std::fabs(v) < tolerancia) v = 0;
        marcas.push_back(v);
    }
    return marcas;
}
} // namespace

EscalaEixo EscalaManual(double minimo, double maximo, int nMaximoDivisoes, bool bMaximoNaMarca) {
    if (!std::isfinite(minimo) || !std::isfinite(maximo)) minimo = 0, maximo = 1;
    if (maximo < minimo) std::swap(minimo, maximo);
    // A one-valued range is opened by 10% of the value each way (5 gives 4.5 to 5.5), or by 1
    // around zero.
    if (maximo == minimo) {
        const double folga = minimo == 0 ? 1 : std::fabs(minimo) * 0.1;
        minimo -= folga;
        maximo += folga;
    }
    EscalaEixo e;
    e.minimo = minimo;
    e.maximo = maximo;
    e.passo = PassoEscala(maximo - minimo, nMaximoDivisoes);
    // The raised maximum may add a division; the step stays.
    if (bMaximoNaMarca) e.maximo = std::ceil(maximo / e.passo - 1e-9) * e.passo;
    e.decimais = DecimaisDoPasso(e.passo);
    e.marcas = Marcas(e.minimo, e.maximo, e.passo);
    return e;
}

// Example: data 3 to 37 with 5 divisions gives step 10, range 0 to 40, ticks 0, 10, 20, 30, 40.
EscalaEixo EscalaAutomatica(double dadosMin, double dadosMax, int nMaximoDivisoes) {
    if (!std::isfinite(dadosMin) || !std::isfinite(dadosMax)) return EscalaManual(0, 1, nMaximoDivisoes);
    if (dadosMax < dadosMin) std::swap(dadosMin, dadosMax);
    if (dadosMax == dadosMin) {
        const double folga = dadosMin == 0 ? 1 : std::fabs(dadosMin) * 0.1;
        dadosMin -= folga;
        dadosMax += folga;
    }
    const double passo = PassoEscala(dadosMax - dadosMin, nMaximoDivisoes);
    const double minimo = std::floor(dadosMin / passo + 1e-9) * passo;
    const double maximo = std::ceil(dadosMax / passo - 1e-9) * passo;
    // Widening to whole steps may add a division; the data's step stays.
    EscalaEixo e;
    e.minimo = minimo;
    e.maximo = maximo;
    e.passo = passo;
    e.decimais = DecimaisDoPasso(passo);
    e.marcas = Marcas(minimo, maximo, passo);
    return e;
}

// Formats the absolute value, groups the whole digits in threes from the right, joins the decimal
// separator, and adds the sign last. A non-finite value gives "Erro", and decimals are held to
// 0..11.
std::string FormataRotuloEixo(double valor, int decimais) {
    if (!std::isfinite(valor)) return "Erro";
    decimais = std::clamp(decimais, 0, 11);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimais, std::fabs(valor));
    std::string digitos(buf);
    std::string inteira = digitos, fracao;
    if (const auto ponto = digitos.find('.'); ponto != std::string::npos) {
        inteira = digitos.substr(0, ponto);
        fracao = digitos.substr(ponto + 1);
    }
    const SeparadoresNumero sep = Separadores();
    std::string texto;
    for (std::size_t i = 0; i < inteira.size(); ++i) {
        if (i > 0 && (inteira.size() - i) % 3 == 0 && sep.milhar) texto += sep.milhar;
        texto += inteira[i];
    }
    if (!fracao.empty()) texto += sep.decimal + fracao;
    // The minus is added only when the printed digits are not all zero, so -0.004 with 2 decimals
    // prints as zero without a sign.
    const bool zero = std::all_of(buf, buf + std::char_traits<char>::length(buf),
                                  [](char c) { return c == '0' || c == '.'; });
    if (valor < 0 && !zero) texto.insert(texto.begin(), '-');
    return texto;
}

// An empty value range is widened to one unit so Pixel never divides by zero.
MapeamentoEixo::MapeamentoEixo(double vMin, double vMax, double pMin, double pMax)
    : m_vMin(vMin), m_vMax(vMax), m_pMin(pMin), m_pMax(pMax) {
    if (!(m_vMax != m_vMin)) m_vMax = m_vMin + 1;
}

// Example: values 0..100 on pixels 300..50, value 40 gives 300 + 0.4 × (−250) = 200.
double MapeamentoEixo::Pixel(double valor) const {
    return m_pMin + (valor - m_vMin) / (m_vMax - m_vMin) * (m_pMax - m_pMin);
}

// A zero pixel span returns vMin rather than dividing by zero.
double MapeamentoEixo::Valor(double pixel) const {
    if (m_pMax == m_pMin) return m_vMin;
    return m_vMin + (pixel - m_pMin) / (m_pMax - m_pMin) * (m_vMax - m_vMin);
}
