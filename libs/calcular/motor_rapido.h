// The fast search engine. Every (variable, code) column is transformed once over the
// included observations, and every sum and centred sum of products the combinations need
// is accumulated once, in observation order (the centred sums by blocks), exactly as the
// per-combination passes of the reference engine accumulate them: each combination then
// only gathers its k x k block and runs the same elimination and scoring, so every score
// is the same double. The general method's combinations are evaluated by a pool of
// workers in blocks and reported strictly in enumeration order.
#pragma once

#include "libs/calcular/busca.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct TrabalhoCalculo;

// The options of a calculation started by the program: the fast engine on every core,
// unless the environment variable QUELTO_MOTOR is "referencia".
OpcoesMotor OpcoesMotorPadrao();

class AvaliadorRapido {
public:
    // Scratch of one evaluating thread.
    struct Rascunho {
        std::vector<double> m;
        std::vector<double*> linhas;
        std::vector<const double*> colunas;
        std::vector<std::vector<double>> extras;
    };

    // Transforms the columns and accumulates the sums for the search prepared in w and b
    // (nTrabalhadores threads, 0 = as many as the work is worth and idle cores allow).
    // false, with nothing held, when they would need more than nLimite bytes, the memory
    // cannot be had, or interrompe (asked on the caller's thread) stopped the work.
    bool Prepara(const TrabalhoCalculo& w, const EstadoBusca& b, bool estimativa,
                 int nTrabalhadores, std::size_t nLimite,
                 const std::function<bool()>& interrompe = {});

    // The same score, or singular system, as the reference engine's evaluation of cur.
    Avaliacao Avalia(const int* cur, Rascunho& r) const;

    // The reference evaluation of cur in a directed step on the same observations, from the
    // columns and sums: the transformed values, sums, centred matrix and its copy,
    // coefficients and score it leaves in w and w's working header. Empty when a code of
    // cur has no column. (Avalia is for the search itself: w must be the one prepared.)
    std::optional<Avaliacao> AvaliaTrabalho(const int* cur, TrabalhoCalculo& w) const;

    // Bytes the columns and sums of a search would take.
    static std::size_t MemoriaNecessaria(int n, int nColunas);

private:
    double Soma(int a) const { return m_soma[std::size_t(a)]; }
    double Quadrados(int a) const { return m_quadrados[std::size_t(a)]; }
    double Centrado(int a, int b) const { return m_pares[std::size_t(a) * m_nColunas + b]; }
    const double* Coluna(int a) const { return m_colunas.get() + std::size_t(a) * m_n; }

    const TrabalhoCalculo* m_w = nullptr;
    int m_n = 0, m_k = 0;
    bool m_estimativa = false;
    int m_indice[MAX_VARIAVEIS][NUM_TRANSFORMACOES] = {};
    std::vector<int> m_posicao; // position of each column
    std::size_t m_nColunas = 0;
    // Column-major, n values each; every value is written before it is read (no zeroing:
    // the workers that fill the columns fault their memory in side by side).
    std::unique_ptr<double[]> m_colunas;
    std::vector<double> m_soma;      // sum of each column
    std::vector<double> m_quadrados; // raw sum of squares of each column
    // Centred sum of products of each pair of columns: of the deviations from the means.
    std::vector<double> m_pares;
    std::vector<double> m_y;       // the dependent's untransformed values
};

// The search loop of PercorreBusca with the evaluations made by the fast engine: in the
// caller's thread for the simplified method or one worker, otherwise by the caller's
// thread with nTrabalhadores - 1 helpers (0: the first milliseconds measure the search,
// and what is left gets a helper for every 5 ms of it, as far as idle cores allow). Every
// callback of obs is made in the caller's thread in enumeration order (obs.Avalia is not
// called); the caller's thread never waits for a helper. The general method's runs of
// combinations counted without being evaluated are counted in one step and reported with
// obs.Saltadas.
bool PercorreBuscaRapida(EstadoBusca& b, ObservadorBusca& obs, const AvaliadorRapido& av,
                         int nTrabalhadores);

// The cores this process may run on.
int NucleosDisponiveis();
// The cores no other runnable thread needs, now and over the last minute (this thread not
// counted).
int NucleosLivres();
// Threads for dTrabalho: one for every dPorTrabalhador of it, at least one, and no more
// than this thread and the idle cores.
int TrabalhadoresPara(double dTrabalho, double dPorTrabalhador);
