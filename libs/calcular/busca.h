// The transformation search: the enumeration of combinations of codes, the solution of
// the centred normal equations and the ranked candidate list. Pure functions over plain
// arrays, so the order of a search can be checked with scripted scores.
#pragma once

#include "model/sistema_linear.h"

#include "libs/calcular/contexto_calculo.h"

#include <array>

using MatrizTrabalho = std::array<std::array<double, MAX_VARIAVEIS>, MAX_VARIAVEIS>;

// The counter and the total of a search. The general method counts up to 7^40 (about
// 6.4e33) combinations: a double stops counting exactly at 2^53, a 128-bit integer holds
// every one of them. Signed: the simplified method's planned total can be negative.
__extension__ typedef __int128 ContadorBusca;

// Enumeration state of one search. Positions are compact (the dependent is k-1); a fixed
// code of 0 leaves the position free.
struct EstadoBusca {
    int nMetodo = METODO_DIRIGIDO;
    int k = 0;
    int nFixo[MAX_VARIAVEIS] = {};
    bool bPermitido[NUM_TRANSFORMACOES] = {};
    int t = 0;
    ContadorBusca nTotal = 0;
    ContadorBusca nContador = 0;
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
    virtual void Contada(ContadorBusca nContador, ContadorBusca nTotal) {}
    // The counted combinations nDe..nAte, none of them evaluated, counted in one step and
    // reported at once. By default Contada of the last.
    virtual void Saltadas(ContadorBusca nDe, ContadorBusca nAte, ContadorBusca nTotal) {
        Contada(nAte, nTotal);
    }
    // After each counted combination, on the caller's thread: true stops the search.
    virtual bool Interrompe() { return false; }
};

// Runs the loop until the counter reaches the total or the enumeration is exhausted.
// false when an evaluation found a singular system or the observer stopped the search.
// Each run of combinations the general method counts without evaluating them is counted in
// one step (SaltaNaoAvaliadas) and reported with Saltadas.
bool PercorreBusca(EstadoBusca& b, ObservadorBusca& obs);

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
void SaltaNaoAvaliadas(EstadoBusca& b);
// The combinations the general method evaluates (those whose fixed positions hold their
// codes); for the other methods the planned total. An estimate of the work: a double.
double AvaliacoesPrevistas(const EstadoBusca& b);
// Reports the counted combinations nDe..nAte: Contada for one, Saltadas for a run.
inline void InformaContadas(ObservadorBusca& obs, ContadorBusca nDe, ContadorBusca nAte,
                            ContadorBusca nTotal) {
    if (nDe < nAte)
        obs.Saltadas(nDe, nAte, nTotal);
    else
        obs.Contada(nAte, nTotal);
}
// A finite score above the best becomes the best (NovoMelhor), then Avaliada.
void RegistraAvaliacao(EstadoBusca& b, ObservadorBusca& obs, const int* cur, double dPontuacao);

// Adds a combination's score to the ranked list: dropped when it is not finite, when it
// lies within 1e-8 of a listed score, or when the full list's last score is not lower.
void InsereCandidato(ContextoCalculo& ctx, double dPontuacao, const int* cur, int k);
