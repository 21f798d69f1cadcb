/*
 * Keeps a scrolling trace of recent values and computes its line segments. Values are appended at
 * the right and trimmed to what fits, and DefineEscala or Redesenha restarts the trace from the
 * current value.
 */
#include "platform/grafico/traco_rolante.h"

#include "model/ambiente.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void TracoRolante::Escala() {
    const double faixa = m_dSuperior - m_dInferior;
    // The plot height is the window height minus the 10-pixel top and 25-pixel bottom. A zero
    // range gives scale 0, so every value sits on the bottom.
    m_dEscala = faixa != 0 ? (m_nAltura - 35) / faixa : 0;
}

void TracoRolante::DefineTamanho(int largura, int altura) {
    m_nLargura = largura;
    m_nAltura = altura;
    m_nEsquerda = 20;
    m_nTopo = 10;
    m_nDireita = largura - 10;
    m_nInferior = altura - 25;
    Escala();
    Margem();
}

void TracoRolante::DefineEscala(double inferior, double superior, int decimais) {
    m_dInferior = inferior;
    m_dSuperior = superior;
    m_nDecimais = std::clamp(decimais, 0, 11);
    Escala();
    Redesenha();
}

void TracoRolante::Margem() {
    auto digitos = [](double v) {
        if (v == 0 || !std::isfinite(v)) return 0;
        // Counts the integer part of log10 of |v|, so both 1234 and 0.001 count 3. With bounds 0
        // to 1000 and 2 decimals, the left edge is (3 + 2 + 4) * 6 = 54.
        return static_cast<int>(std::fabs(std::trunc(std::log10(std::fabs(v)))));
    };
    const int d = std::max(digitos(m_dInferior), digitos(m_dSuperior));
    m_nEsquerda = (d + m_nDecimais + 4) * 6;
}

void TracoRolante::Redesenha() {
    Margem();
    m_valores.clear();
    // The next first segment starts from the last value before the redraw.
    m_dInicio = m_dAtual;
}

double TracoRolante::AcrescentaPonto(double valor) {
    const double anterior = m_dAtual;
    m_dAtual = valor;
    m_valores.push_back(valor);
    // Only what fits in the plot is kept (two spare segments past the left edge).
    const std::size_t capacidade =
        static_cast<std::size_t>(std::max(0, m_nDireita - m_nEsquerda) / DESLOCAMENTO + 2);
    while (m_valores.size() > capacidade) {
        // The dropped value becomes the start of the oldest kept segment.
        m_dInicio = m_valores.front();
        m_valores.pop_front();
    }
    return anterior;
}

int TracoRolante::Y(double valor) const {
    // The clamp keeps the int conversion in range for huge or infinite values. NaN, including inf
    // times a zero scale, lands on the bottom edge.
    const double d = std::clamp((valor - m_dInferior) * m_dEscala, -1e6, 1e6);
    return m_nInferior - static_cast<int>(std::trunc(std::isfinite(d) ? d : 0));
}

std::vector<TracoRolante::Segmento> TracoRolante::Segmentos() const {
    std::vector<Segmento> s;
    s.reserve(m_valores.size());
    for (std::size_t k = 0; k < m_valores.size(); ++k) {
        // k=0 is the newest value at the right edge. Each older value sits DESLOCAMENTO further
        // left.
        const std::size_t i = m_valores.size() - 1 - k;
        const double de = i > 0 ? m_valores[i - 1] : m_dInicio;
        const int passo = static_cast<int>(k) * DESLOCAMENTO;
        s.push_back({m_nDireita - INICIO_SEGMENTO - passo, Y(de),
                     m_nDireita - MEIO_DESLOCAMENTO - passo, Y(m_valores[i])});
    }
    return s;
}

std::string TextoLimiteRolante(double valor, int decimais) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimais, valor);
    std::string texto(buf);
    // Only the first '.' is replaced, with the decimal separator from Separadores().
    if (const auto ponto = texto.find('.'); ponto != std::string::npos)
        texto[ponto] = Separadores().decimal;
    return texto;
}
