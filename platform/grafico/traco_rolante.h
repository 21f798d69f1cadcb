// The geometry and the values of the strip chart (CGraficoRolante): frame and margins,
// the vertical scale, and the trace of the latest values, newest at the right edge, each
// new value moving the trace left by a fixed shift. The window redraws from these values.
#pragma once

#include <deque>
#include <string>
#include <vector>

class TracoRolante {
public:
    static constexpr int DESLOCAMENTO = 4;       // pixels per new value
    static constexpr int MEIO_DESLOCAMENTO = 2;  // right end of the newest segment
    static constexpr int INICIO_SEGMENTO = 6;    // left end of the newest segment

    // Size change: the client size. The trace is kept.
    void DefineTamanho(int largura, int altura);
    // Range and label decimals; a full redraw.
    void DefineEscala(double inferior, double superior, int decimais);
    // Full redraw: recomputes the left margin from the range labels and erases the trace;
    // the next segment starts at the last value appended.
    void Redesenha();
    // Appends a value; returns the current value from before the call.
    double AcrescentaPonto(double valor);

    // The row of a value: bottom - trunc((v - lower) * vertical scale).
    int Y(double valor) const;

    struct Segmento {
        int x0, y0, x1, y1;
    };
    // The segments of the trace, newest first, unclipped (the window clips them to the
    // frame's inside: rows top + 1 .. bottom).
    std::vector<Segmento> Segmentos() const;

    int Esquerda() const { return m_nEsquerda; }
    int Topo() const { return m_nTopo; }
    int Direita() const { return m_nDireita; }
    int Inferior() const { return m_nInferior; }
    int LarguraCliente() const { return m_nLargura; }
    int AlturaCliente() const { return m_nAltura; }
    double LimiteInferior() const { return m_dInferior; }
    double LimiteSuperior() const { return m_dSuperior; }
    int Decimais() const { return m_nDecimais; }
    double EscalaVertical() const { return m_dEscala; }
    double ValorAtual() const { return m_dAtual; }

private:
    int m_nLargura = 0, m_nAltura = 0;
    int m_nEsquerda = 20, m_nTopo = 10, m_nDireita = 0, m_nInferior = 0;
    double m_dInferior = -10, m_dSuperior = 10, m_dEscala = 0;
    int m_nDecimais = 3;
    double m_dAtual = 0;
    double m_dInicio = 0; // the value the oldest kept segment starts from
    std::deque<double> m_valores;
    void Escala();
    // Left edge of the plot: room for the longer range label.
    void Margem();
};

// The text of a range label: the value with the given decimals and the user's decimal
// separator, no thousands grouping.
std::string TextoLimiteRolante(double valor, int decimais);
