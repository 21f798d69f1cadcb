/*
 * Converts between a paragraph's format and the ruler's markers, in twips from the left margin,
 * and applies the drag limits; a drag edits MarcadoresRegua and FormatoDaRegua turns it back into
 * a format on release.
 */
#include "report_editor/regua.h"

#include <algorithm>

MarcadoresRegua MarcadoresDoParagrafo(const FormatoParagrafo& f, int W) {
    MarcadoresRegua m;
    // The pair marker sits at the wrapped lines' left indent: start indent 720 with offset 360
    // puts it at 1080, while the first-line marker stays at 720.
    m.nPar = f.nRecuoInicial + f.nDeslocamento;
    m.nPrimeira = f.nRecuoInicial;
    m.nDireito = W - f.nRecuoDireito;
    for (std::size_t i = 0; i < f.tabulacoes.size() && i < m.tabs.size(); ++i)
        m.tabs[i] = f.tabulacoes[i];
    return m;
}

FormatoParagrafo FormatoDaRegua(const MarcadoresRegua& m, int W) {
    FormatoParagrafo f;
    f.nRecuoInicial = m.nPrimeira;
    // Inverse of the conversion above: nPar 1080 and nPrimeira 720 give back offset 360.
    f.nDeslocamento = m.nPar - m.nPrimeira;
    f.nRecuoDireito = W - m.nDireito;
    for (int t : m.tabs)
        if (t > 0)
            f.tabulacoes.push_back(t);
    std::sort(f.tabulacoes.begin(), f.tabulacoes.end());
    f.tabulacoes.erase(std::unique(f.tabulacoes.begin(), f.tabulacoes.end()), f.tabulacoes.end());
    return f;
}

int AjustaPasso(int p, int s) {
    if (s <= 0)
        return p;
    // Rounds to the nearest multiple of s, halves up: p 100 and s 144 give q 172, less 28, so 144.
    const int q = p + s / 2;
    return q - (q % s);
}

int NovaTabulacao(MarcadoresRegua& m, int pos) {
    for (std::size_t i = 0; i < m.tabs.size(); ++i)
        if (m.tabs[i] == 0) {
            m.tabs[i] = std::max(pos, 1);
            return static_cast<int>(i);
        }
    return -1;
}

void MoveMarcador(MarcadoresRegua& m, Marcador qual, int nTab, int p, int P, bool bDentro,
                  int inicioPar, int inicioPrimeira) {
    switch (qual) {
    case Marcador::Par: {
        // Both markers move by the same distance, within the room both have.
        int d = p - inicioPar;
        // Both markers stay within 0 and nDireito; std::max keeps the upper bound not below the
        // lower one, as std::clamp requires.
        const int minimo = -std::min(inicioPar, inicioPrimeira);
        const int maximo = m.nDireito - std::max(inicioPar, inicioPrimeira);
        d = std::clamp(d, minimo, std::max(minimo, maximo));
        m.nPar = inicioPar + d;
        m.nPrimeira = inicioPrimeira + d;
        break;
    }
    case Marcador::ParSozinho:
        m.nPar = std::clamp(p, 0, std::max(0, m.nDireito));
        break;
    case Marcador::Primeira:
        m.nPrimeira = std::clamp(p, 0, std::max(0, m.nDireito));
        break;
    case Marcador::Direito:
        // The right marker stays right of both left markers and goes up to P, or only to them when
        // they lie past P.
        m.nDireito = std::clamp(p, std::max(m.nPar, m.nPrimeira), std::max(P, std::max(m.nPar, m.nPrimeira)));
        break;
    case Marcador::Tab:
        if (nTab >= 0 && nTab < MAX_TABULACOES)
            m.tabs[static_cast<std::size_t>(nTab)] = bDentro ? std::clamp(p, 0, std::max(0, P)) : 0;
        break;
    case Marcador::Nenhum:
        break;
    }
}

std::vector<NumeroRegua> NumerosRegua(const MeasurementUnit& u, int P, int W) {
    std::vector<NumeroRegua> numeros;
    for (int x = u.nPassoGrande; x < P; x += u.nPassoGrande)
        if (x != W)
            numeros.push_back({x, std::to_string(x / u.nTwipsPorUnidade)});
    return numeros;
}
