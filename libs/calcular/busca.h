// The transformation search: the enumeration of combinations of codes, the solution of
// the centred normal equations and the ranked candidate list. Pure functions over plain
// arrays, so the order of a search can be checked with scripted scores.
#pragma once

#include "model/sistema_linear.h"

#include "libs/calcular/contexto_calculo.h"

#include <array>

using MatrizTrabalho = std::array<std::array<double, MAX_VARIAVEIS>, MAX_VARIAVEIS>;

// Enumeration state of one search. Positions are compact (the dependent is k-1); a fixed
// code of 0 leaves the position free.
struct EstadoBusca {
    int nMetodo = METODO_DIRIGIDO;
    int k = 0;
    int nFixo[MAX_VARIAVEIS] = {};
    bool bPermitido[NUM_TRANSFORMACOES] = {};
    int t = 0;
    double dTotal = 0.0;
    double dContador = 0.0;
    int pos = 0;
    int cur[MAX_VARIAVEIS] = {};
    int best[MAX_VARIAVEIS] = {};
    double dMelhor = 0.0;
};

// Sets cur, best, pos, t and the planned total from the method, k, the fixed codes and
// the allowed codes (code 1 is always allowed, code 0 never searched).
void IniciaBusca(EstadoBusca& b, int nMetodo, int k, const int* nFixo, const uint8_t* bPermitido,
                 double dMelhorInicial);
// The next allowed code above the given one, or 8 when there is none.
int ProximoPermitido(const EstadoBusca& b, int codigo);
// One advance of the enumeration; false when it is exhausted.
bool AvancaCombinacao(EstadoBusca& b);

struct Avaliacao {
    bool bSingular = false;
    double dPontuacao = 0.0;
};

// What the search loop calls back.
class ObservadorBusca {
public:
    virtual ~ObservadorBusca() = default;
    virtual Avaliacao Avalia(const int* cur) = 0;
    // A new best score (finite, strictly greater than the previous best).
    virtual void NovoMelhor(double dPontuacao) {}
    // Every evaluated combination, after the best was updated.
    virtual void Avaliada(const int* cur, double dPontuacao) {}
    // After each counted combination.
    virtual void Contada(double dContador, double dTotal) {}
    // The counted combinations dDe..dAte, none of them evaluated, reported at once by an
    // engine that counts them in one step; the loop that steps one by one calls Contada for
    // each. By default Contada of the last.
    virtual void Saltadas(double dDe, double dAte, double dTotal) { Contada(dAte, dTotal); }
    // After each counted combination, on the caller's thread: true stops the search.
    virtual bool Interrompe() { return false; }
};

// Runs the loop until the counter reaches the total or the enumeration is exhausted.
// false when an evaluation found a singular system or the observer stopped the search.
// With saltar, each run of combinations the general method counts without evaluating them
// is counted in one step (SaltaNaoAvaliadas) and reported with Saltadas.
bool PercorreBusca(EstadoBusca& b, ObservadorBusca& obs, bool saltar = false);

// The loop in steps, for an engine that evaluates combinations elsewhere and reports them
// in the same order. ProximoPasso moves to the next counted combination (false when the
// enumeration is exhausted), counts it and says whether b.cur is evaluated; after the
// evaluation TerminaPasso prepares the dependent's next code and is true when the counter
// reached the total.
bool ProximoPasso(EstadoBusca& b, bool& primeira, bool& avaliar);
bool TerminaPasso(EstadoBusca& b);
// General method, after ProximoPasso counted a combination it does not evaluate: counts the
// ones after it that are not evaluated either, up to the next one that is or the end of
// the enumeration, and leaves b as ProximoPasso leaves it on the last of them (same cur,
// counter and pos), so that TerminaPasso and the next ProximoPasso go on as one by one.
// Counters from 2^53 on are not exact: there it counts nothing.
void SaltaNaoAvaliadas(EstadoBusca& b);
// The combinations the general method evaluates (those whose fixed positions hold their
// codes); for the other methods the planned total.
double AvaliacoesPrevistas(const EstadoBusca& b);
// Reports the counted combinations dDe..dAte: Contada for one, Saltadas for a run.
inline void InformaContadas(ObservadorBusca& obs, double dDe, double dAte, double dTotal) {
    if (dDe < dAte)
        obs.Saltadas(dDe, dAte, dTotal);
    else
        obs.Contada(dAte, dTotal);
}
// A finite score above the best becomes the best (NovoMelhor), then Avaliada.
void RegistraAvaliacao(EstadoBusca& b, ObservadorBusca& obs, const int* cur, double dPontuacao);

// Adds a combination's score to the ranked list: dropped when it is not finite, when it
// lies within 1e-8 of a listed score, or when the full list's last score is not lower.
void InsereCandidato(ContextoCalculo& ctx, double dPontuacao, const int* cur, int k);
