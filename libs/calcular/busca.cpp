#include "libs/calcular/busca.h"

#include <algorithm>
#include <cmath>

void IniciaBusca(EstadoBusca& b, int nMetodo, int k, const int* nFixo, const uint8_t* bPermitido,
                 double dMelhorInicial) {
    b.nMetodo = nMetodo;
    b.k = k;
    b.t = 0;
    for (int c = 0; c < NUM_TRANSFORMACOES; ++c)
        b.bPermitido[c] = c != 0 && bPermitido[c] != 0;
    b.bPermitido[TRANSF_X] = true;
    for (int c = 1; c < NUM_TRANSFORMACOES; ++c)
        b.t += b.bPermitido[c];
    int f = 0;
    for (int p = 0; p < k; ++p) {
        b.nFixo[p] = nFixo[p];
        b.cur[p] = b.best[p] = nFixo[p] != 0 ? nFixo[p] : TRANSF_X;
        f += nFixo[p] != 0;
    }
    b.pos = k - 1;
    b.nContador = 0;
    b.dMelhor = dMelhorInicial;
    const ContadorBusca t = b.t;
    switch (nMetodo) {
    case METODO_GERAL:
        b.nTotal = 1;
        for (int p = 0; p < k; ++p)
            b.nTotal *= t;
        break;
    case METODO_SIMPLIFICADO:
        b.nTotal = t * t * (k - f - 1) - t * (k - f - 2) + t;
        break;
    default:
        b.nTotal = 1;
    }
}

int ProximoPermitido(const EstadoBusca& b, int codigo) {
    for (int c = std::max(codigo + 1, 1); c < NUM_TRANSFORMACOES; ++c)
        if (b.bPermitido[c]) return c;
    return 8;
}

namespace {

bool Fixo(const EstadoBusca& b, int p) {
    return b.nFixo[p] != 0;
}

void DesceAlemDosFixos(EstadoBusca& b) {
    while (b.pos > 0 && Fixo(b, b.pos))
        --b.pos;
}

} // namespace

bool AvancaCombinacao(EstadoBusca& b) {
    const int k = b.k;
    const bool geral = b.nMetodo == METODO_GERAL;
    for (;;) {
        if (b.pos < 0 || (b.pos == 0 && (Fixo(b, 0) || b.cur[0] >= 7))) return false;
        if (geral) {
            for (int p = b.pos; p < k; ++p)
                b.cur[p] = Fixo(b, p) ? b.nFixo[p] : TRANSF_X;
            --b.pos;
            if (b.pos < 0) return false;
        } else {
            if (b.pos == k - 1) --b.pos;
            DesceAlemDosFixos(b);
            if (b.cur[b.pos] >= 7 && !Fixo(b, b.pos)) {
                b.cur[b.pos] = b.best[b.pos];
                b.pos = std::max(b.pos - 1, 0);
                DesceAlemDosFixos(b);
            }
            if (!Fixo(b, k - 1)) b.cur[k - 1] = TRANSF_X;
        }
        if (!Fixo(b, b.pos) || geral) b.cur[b.pos] = ProximoPermitido(b, b.cur[b.pos]);
        if (b.cur[b.pos] != 8) break;
    }
    if (geral) b.pos = k - 1;
    return true;
}

bool ProximoPasso(EstadoBusca& b, bool& primeira, bool& avaliar) {
    const int k = b.k, dep = k - 1;
    if (!primeira && (b.cur[dep] > 7 || Fixo(b, dep)))
        if (!AvancaCombinacao(b)) return false;
    primeira = false;
    ++b.nContador;
    avaliar = true;
    if (b.nMetodo == METODO_GERAL)
        for (int p = 0; p < k && avaliar; ++p)
            avaliar = !Fixo(b, p) || b.cur[p] == b.nFixo[p];
    return true;
}

bool TerminaPasso(EstadoBusca& b) {
    const int dep = b.k - 1;
    if (!Fixo(b, dep) && b.nContador < b.nTotal) b.cur[dep] = ProximoPermitido(b, b.cur[dep]);
    return b.nContador == b.nTotal;
}

namespace {

// The codes position p takes in the general method's odometer, in order: its reset value
// (the fixed code, or x), then the allowed codes above it; a fixed dependent keeps its
// code (the loop advances past it at once).
int CodigosDaPosicao(const EstadoBusca& b, int p, int* codigos) {
    int n = 0;
    codigos[n++] = Fixo(b, p) ? b.nFixo[p] : TRANSF_X;
    if (p == b.k - 1 && Fixo(b, p)) return n;
    for (int c = ProximoPermitido(b, codigos[0]); c != 8; c = ProximoPermitido(b, c))
        codigos[n++] = c;
    return n;
}

} // namespace

void SaltaNaoAvaliadas(EstadoBusca& b) {
    const int k = b.k;
    if (b.nMetodo != METODO_GERAL || k < 2) return;
    // Every combination as the digits of the odometer: the index of each position's code.
    int codigos[MAX_VARIAVEIS][NUM_TRANSFORMACOES + 1], tamanho[MAX_VARIAVEIS];
    int atual[MAX_VARIAVEIS], d[MAX_VARIAVEIS];
    for (int p = 0; p < k; ++p) {
        tamanho[p] = CodigosDaPosicao(b, p, codigos[p]);
        const int* fim = codigos[p] + tamanho[p];
        const int* achado = std::find(static_cast<const int*>(codigos[p]), fim, b.cur[p]);
        if (achado == fim) return; // not a combination of the odometer
        atual[p] = d[p] = static_cast<int>(achado - codigos[p]);
    }
    // The next evaluated combination: the first fixed position off its code goes back to it
    // with every position after it, and the one before it advances (carrying as the
    // odometer does), until every fixed position holds its code or the enumeration ends.
    bool acabou = false;
    for (;;) {
        int q = 0;
        while (q < k && !(Fixo(b, q) && d[q] != 0))
            ++q;
        if (q == k) break;
        for (int p = q; p < k; ++p)
            d[p] = 0;
        int j = q - 1;
        while (j >= 0 && ++d[j] == tamanho[j])
            d[j--] = 0;
        if (j < 0) {
            acabou = true;
            break;
        }
    }
    // The last one not evaluated: the one before it, or the enumeration's last.
    if (acabou) {
        for (int p = 0; p < k; ++p)
            d[p] = tamanho[p] - 1;
    } else {
        int j = k - 1;
        while (d[j] == 0) {
            d[j] = tamanho[j] - 1;
            --j;
        }
        --d[j];
    }
    // The odometer's distance between the two: at most the product of the sizes, which
    // does not exceed t^k.
    ContadorBusca passos = 0, peso = 1;
    for (int p = k - 1; p >= 0; --p) {
        passos += (d[p] - atual[p]) * peso;
        peso *= tamanho[p];
    }
    if (passos < 0 || b.nContador + passos > b.nTotal) return;
    b.nContador += passos;
    for (int p = 0; p < k; ++p)
        b.cur[p] = codigos[p][d[p]];
}

double AvaliacoesPrevistas(const EstadoBusca& b) {
    if (b.nMetodo != METODO_GERAL) return double(b.nTotal);
    int codigos[NUM_TRANSFORMACOES + 1];
    double n = 1.0;
    for (int p = 0; p < b.k; ++p)
        if (!Fixo(b, p)) n *= CodigosDaPosicao(b, p, codigos);
    return std::min(n, double(b.nTotal));
}

void RegistraAvaliacao(EstadoBusca& b, ObservadorBusca& obs, const int* cur, double d) {
    if (std::isfinite(d) && d > b.dMelhor) {
        b.dMelhor = d;
        std::copy(cur, cur + b.k, b.best);
        obs.NovoMelhor(d);
    }
    obs.Avaliada(cur, d);
}

bool PercorreBusca(EstadoBusca& b, ObservadorBusca& obs) {
    bool primeira = true, avaliar = false;
    while (ProximoPasso(b, primeira, avaliar)) {
        const ContadorBusca de = b.nContador;
        if (avaliar) {
            const Avaliacao a = obs.Avalia(b.cur);
            if (a.bSingular) return false;
            RegistraAvaliacao(b, obs, b.cur, a.dPontuacao);
        } else {
            SaltaNaoAvaliadas(b);
        }
        const bool fim = TerminaPasso(b);
        InformaContadas(obs, de, b.nContador, b.nTotal);
        if (fim) return true;
        if (obs.Interrompe()) return false;
    }
    return true;
}

void InsereCandidato(ContextoCalculo& ctx, double dPontuacao, const int* cur, int k) {
    if (!std::isfinite(dPontuacao)) return;
    auto& lista = ctx.aCandidatos;
    const bool cheia = ctx.nCandidatos >= MAX_CANDIDATOS;
    if (cheia && !(dPontuacao > lista[MAX_CANDIDATOS - 1].dPontuacao)) return;
    for (int i = 0; i < ctx.nCandidatos; ++i)
        if (std::fabs(lista[i].dPontuacao - dPontuacao) < 1e-8) return;
    // The listed scores differ by 1e-8 or more, so the order is strict: the new entry
    // goes to its place and the ones below it move down (the last one out when full).
    int destino = cheia ? MAX_CANDIDATOS - 1 : ctx.nCandidatos++;
    while (destino > 0 && lista[destino - 1].dPontuacao < dPontuacao) {
        lista[destino] = lista[destino - 1];
        --destino;
    }
    CandidatoEquacao& c = lista[destino];
    c = CandidatoEquacao{};
    c.dPontuacao = dPontuacao;
    std::copy(cur, cur + k, c.nCodigos);
}
