/*
 * Counts steps between clock reads and adapts that count: reads closer than 0.5 ms double it (up
 * to 65536), and reads more than 4 ms apart halve it. The interface's Cancelado is asked at most
 * once per 25 ms.
 */
#include "libs/calcular/interrupcao.h"

#include "libs/calcular/interface_calculo.h"

namespace {
constexpr auto PAUSA_PERGUNTA = std::chrono::milliseconds(25);
constexpr auto LEITURA_MINIMA = std::chrono::microseconds(500);
constexpr auto LEITURA_MAXIMA = std::chrono::milliseconds(4);
constexpr unsigned INTERVALO_MAXIMO = 1u << 16;
} // namespace

Interrupcao::Interrupcao(InterfaceCalculo& ui)
    : m_ui(ui), m_leitura(Relogio::now()), m_pergunta(m_leitura) {}

bool Interrupcao::Verifica() {
    m_passos = 0;
    const auto agora = Relogio::now();
    const auto desde = agora - m_leitura;
    if (desde < LEITURA_MINIMA && m_intervalo < INTERVALO_MAXIMO)
        m_intervalo *= 2;
    else if (desde > LEITURA_MAXIMA && m_intervalo > 1)
        m_intervalo /= 2;
    m_leitura = agora;
    // Within 25 ms of the last question, the answer stays false.
    if (agora - m_pergunta < PAUSA_PERGUNTA) return false;
    m_pergunta = agora;
    m_pedida = m_ui.Cancelado();
    return m_pedida;
}
