// Whether the user stopped a long calculation. The interface is asked at most every 25 ms,
// and the clock is read about once a millisecond whatever a step costs, so a step of a few
// hundred nanoseconds pays next to nothing for the question.
#pragma once

#include <chrono>

class InterfaceCalculo;

class Interrupcao {
public:
    explicit Interrupcao(InterfaceCalculo& ui);

    // After each step of the work, on the caller's thread; true once the user stopped the
    // calculation, and from then on.
    bool Pedida() {
        if (m_pedida) return true;
        if (++m_passos < m_intervalo) return false;
        return Verifica();
    }
    // The same after a step long enough to read the clock each time (a candidate, a wait).
    bool PedidaAgora() { return m_pedida || Verifica(); }
    bool Ocorreu() const { return m_pedida; }

private:
    using Relogio = std::chrono::steady_clock;
    bool Verifica();

    InterfaceCalculo& m_ui;
    bool m_pedida = false;
    unsigned m_passos = 0, m_intervalo = 1;
    Relogio::time_point m_leitura, m_pergunta;
};
