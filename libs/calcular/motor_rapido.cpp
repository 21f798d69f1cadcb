#include "libs/calcular/motor_rapido.h"

#include "libs/calcular/trabalho_calculo.h"
#include "model/transformacoes.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sched.h>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <new>
#include <thread>

OpcoesMotor OpcoesMotorPadrao() {
    OpcoesMotor o;
    const char* v = std::getenv("QUELTO_MOTOR");
    if (v && std::strcmp(v, "referencia") == 0) o.bRapido = false;
    return o;
}

namespace {

// Runs f(0..total-1) on nThreads threads, each index once, the caller's thread included;
// false when interrompe(), asked by the caller's thread between its indices, stopped it.
template <typename F>
bool ParaCada(int total, int nThreads, const std::function<bool()>& interrompe, F f) {
    std::atomic<int> proximo{0};
    std::atomic<bool> parado{false};
    std::exception_ptr erro;
    std::mutex mErro;
    auto trabalho = [&](bool chamador) {
        try {
            for (int i; (i = proximo.fetch_add(1)) < total;) {
                f(i);
                if (chamador && interrompe && interrompe()) {
                    parado = true;
                    proximo = total;
                }
            }
        } catch (...) {
            std::lock_guard<std::mutex> l(mErro);
            erro = std::current_exception();
            proximo = total;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::min(nThreads, total); ++t)
        threads.emplace_back(trabalho, false);
    trabalho(true);
    for (auto& t : threads)
        t.join();
    if (erro) std::rethrow_exception(erro);
    return !parado;
}

// The sum of x[i] y[i], from 0.0 in index order.
double SomaProdutos(const double* x, const double* y, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i)
        s += x[i] * y[i];
    return s;
}

double SomaSimples(const double* x, int n) {
    double s = 0.0;
    for (int i = 0; i < n; ++i)
        s += x[i];
    return s;
}

// The sum of (x[i] - mx) (y[i] - my) in index order by blocks (BLOCO_SOMA_CENTRADA): a
// centred sum of products as the reference engine forms it.
double SomaDesvios(const double* x, double mx, const double* y, double my, int n) {
    double s = 0.0;
    for (int i0 = 0; i0 < n; i0 += BLOCO_SOMA_CENTRADA) {
        const int i1 = std::min(n, i0 + BLOCO_SOMA_CENTRADA);
        double p = 0.0;
        for (int i = i0; i < i1; ++i)
            p += (x[i] - mx) * (y[i] - my);
        s += p;
    }
    return s;
}

} // namespace

std::size_t AvaliadorRapido::MemoriaNecessaria(int n, int nColunas) {
    const std::size_t c = std::size_t(nColunas), m = std::size_t(n);
    return (c * m + 3 * c + c * c + m) * sizeof(double);
}

bool AvaliadorRapido::Prepara(const TrabalhoCalculo& w, const EstadoBusca& b, bool estimativa,
                              int nTrabalhadores, std::size_t nLimite,
                              const std::function<bool()>& interrompe) {
    m_w = &w;
    m_n = w.n;
    m_k = w.k;
    m_estimativa = estimativa;
    m_posicao.clear();
    std::vector<int> codigo;
    for (int p = 0; p < m_k; ++p)
        for (int c = 0; c < NUM_TRANSFORMACOES; ++c) {
            const bool usado = b.nFixo[p] != 0 ? c == b.nFixo[p] : c != 0 && b.bPermitido[c];
            m_indice[p][c] = usado ? static_cast<int>(m_posicao.size()) : -1;
            if (usado) {
                m_posicao.push_back(p);
                codigo.push_back(c);
            }
        }
    m_nColunas = m_posicao.size();
    const int C = static_cast<int>(m_nColunas), n = m_n;
    if (MemoriaNecessaria(n, C) > nLimite) return false;
    try {
        m_colunas.reset(new double[m_nColunas * std::size_t(n)]);
        m_soma.assign(m_nColunas, 0.0);
        m_quadrados.assign(m_nColunas, 0.0);
        m_pares.assign(m_nColunas * m_nColunas, 0.0);
        m_y.assign(std::size_t(n), 0.0);
    } catch (const std::bad_alloc&) {
        m_colunas = {}, m_soma = {}, m_quadrados = {}, m_pares = {}, m_y = {};
        return false;
    }
    // Chosen automatically, a thread for every million products, as far as idle cores allow.
    const double produtos = double(C) * C * n / 2.0;
    const int T = nTrabalhadores > 0 ? nTrabalhadores : TrabalhadoresPara(produtos, 1e6);
    const auto desiste = [&] {
        m_colunas = {}, m_soma = {}, m_quadrados = {}, m_pares = {}, m_y = {};
        return false;
    };
    if (!ParaCada(C, T, interrompe, [&](int a) {
            double* x = m_colunas.get() + std::size_t(a) * n;
            const int p = m_posicao[std::size_t(a)];
            for (int i = 0; i < n; ++i)
                x[i] = TransformaValor(w.Valor(w.incluidos[std::size_t(i)], p),
                                       codigo[std::size_t(a)], 1.0);
            m_soma[std::size_t(a)] = SomaSimples(x, n);
            m_quadrados[std::size_t(a)] = SomaProdutos(x, x, n);
        }))
        return desiste();
    // Each column's mean, as the reference engine takes it: the sum over n.
    std::vector<double> media(m_nColunas);
    for (std::size_t a = 0; a < m_nColunas; ++a)
        media[a] = m_soma[a] / n;
    for (int i = 0; i < n; ++i)
        m_y[std::size_t(i)] = w.Valor(w.incluidos[std::size_t(i)], m_k - 1);
    // Row a holds the centred sums of the pairs (a, c) with c <= a of different variables,
    // and (a, a): sums of products of the deviations from the means (S - V V / n would
    // cancel as many digits as a column's mean is large beside its spread), by blocks as
    // SomaDesvios. The longest rows first. Four accumulators run side by side, each in
    // index order.
    if (!ParaCada(C, T, interrompe, [&](int i) {
            const int a = C - 1 - i;
            const double* x = Coluna(a);
            const double mx = media[std::size_t(a)];
            std::vector<int> outros;
            for (int c = 0; c <= a; ++c)
                if (c == a || m_posicao[std::size_t(c)] != m_posicao[std::size_t(a)])
                    outros.push_back(c);
            auto guarda = [&](int c, double m) {
                m_pares[std::size_t(a) * m_nColunas + c] = m;
                m_pares[std::size_t(c) * m_nColunas + a] = m;
            };
            std::size_t j = 0;
            for (; j + 4 <= outros.size(); j += 4) {
                const double *y0 = Coluna(outros[j]), *y1 = Coluna(outros[j + 1]),
                             *y2 = Coluna(outros[j + 2]), *y3 = Coluna(outros[j + 3]);
                const double m0 = media[std::size_t(outros[j])],
                             m1 = media[std::size_t(outros[j + 1])],
                             m2 = media[std::size_t(outros[j + 2])],
                             m3 = media[std::size_t(outros[j + 3])];
                double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
                for (int r0 = 0; r0 < n; r0 += BLOCO_SOMA_CENTRADA) {
                    const int r1 = std::min(n, r0 + BLOCO_SOMA_CENTRADA);
                    double p0 = 0.0, p1 = 0.0, p2 = 0.0, p3 = 0.0;
                    for (int r = r0; r < r1; ++r) {
                        const double dx = x[r] - mx;
                        p0 += dx * (y0[r] - m0);
                        p1 += dx * (y1[r] - m1);
                        p2 += dx * (y2[r] - m2);
                        p3 += dx * (y3[r] - m3);
                    }
                    s0 += p0;
                    s1 += p1;
                    s2 += p2;
                    s3 += p3;
                }
                guarda(outros[j], s0);
                guarda(outros[j + 1], s1);
                guarda(outros[j + 2], s2);
                guarda(outros[j + 3], s3);
            }
            for (; j < outros.size(); ++j)
                guarda(outros[j],
                       SomaDesvios(x, mx, Coluna(outros[j]), media[std::size_t(outros[j])], n));
        }))
        return desiste();
    return true;
}

Avaliacao AvaliadorRapido::Avalia(const int* cur, Rascunho& r) const {
    const TrabalhoCalculo& w = *m_w;
    const int k = m_k, n = m_n, dep = k - 1;
    int col[MAX_VARIAVEIS];
    r.colunas.resize(std::size_t(k));
    for (int p = 0; p < k; ++p) {
        col[p] = cur[p] >= 0 && cur[p] < NUM_TRANSFORMACOES ? m_indice[p][cur[p]] : -1;
        if (col[p] >= 0) {
            r.colunas[std::size_t(p)] = Coluna(col[p]);
            continue;
        }
        // A code the preparation did not foresee: its column here, its sums below.
        r.extras.resize(std::size_t(k));
        auto& x = r.extras[std::size_t(p)];
        x.resize(std::size_t(n));
        for (int i = 0; i < n; ++i)
            x[std::size_t(i)] =
                TransformaValor(w.Valor(w.incluidos[std::size_t(i)], p), cur[p], 1.0);
        r.colunas[std::size_t(p)] = x.data();
    }
    double v[MAX_VARIAVEIS], media[MAX_VARIAVEIS];
    for (int p = 0; p < k; ++p) {
        v[p] = col[p] >= 0 ? Soma(col[p]) : SomaSimples(r.colunas[std::size_t(p)], n);
        media[p] = v[p] / n;
    }

    r.m.resize(std::size_t(k) * k);
    r.linhas.resize(std::size_t(k));
    for (int i = 0; i < k; ++i)
        r.linhas[std::size_t(i)] = &r.m[std::size_t(i) * k];
    auto& M = r.linhas;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j <= i; ++j) {
            M[std::size_t(i)][j] = M[std::size_t(j)][i] =
                col[i] >= 0 && col[j] >= 0 ? Centrado(col[i], col[j])
                                           : SomaDesvios(r.colunas[std::size_t(j)], media[j],
                                                         r.colunas[std::size_t(i)], media[i], n);
        }
    double mdep[MAX_VARIAVEIS], quadrados[MAX_VARIAVEIS];
    for (int i = 0; i < k; ++i) {
        mdep[i] = M[std::size_t(i)][dep];
        quadrados[i] = col[i] >= 0
                           ? Quadrados(col[i])
                           : SomaProdutos(r.colunas[std::size_t(i)], r.colunas[std::size_t(i)], n);
    }

    Avaliacao a;
    double b[MAX_VARIAVEIS];
    if (!ResolveSistema(M, k, b, quadrados, w.constante)) {
        a.bSingular = true;
        return a;
    }
    double ssr = 0.0;
    for (int i = 0; i < dep; ++i)
        ssr += b[i] * mdep[i];
    a.dPontuacao = std::sqrt(ssr / mdep[dep]);
    if (!m_estimativa) return a;

    double somaBV = 0.0;
    for (int i = 0; i < dep; ++i)
        somaBV += b[i] * v[i];
    const double intercepto = (v[dep] - somaBV) / n;
    const double* const* x = r.colunas.data();
    double sse = 0.0;
    for (int i = 0; i < n; ++i) {
        double s = 0.0;
        for (int p = 0; p < dep; ++p)
            s += b[p] * x[p][i];
        const double yh = InverteTransformacao(s + intercepto, cur[dep], 1.0);
        const double d = m_y[std::size_t(i)] - yh;
        sse += d * d;
    }
    const double q = (w.SST - sse) / w.SST;
    a.dPontuacao = q < 0 ? -std::sqrt(std::fabs(q)) : std::sqrt(q);
    return a;
}

std::optional<Avaliacao> AvaliadorRapido::AvaliaTrabalho(const int* cur, TrabalhoCalculo& w) const {
    const int k = w.k;
    if (k != m_k || w.n != m_n) return std::nullopt;
    int col[MAX_VARIAVEIS];
    for (int p = 0; p < k; ++p) {
        col[p] = cur[p] >= 0 && cur[p] < NUM_TRANSFORMACOES ? m_indice[p][cur[p]] : -1;
        if (col[p] < 0) return std::nullopt;
    }
    // The statistics read the columns themselves: x is not filled, and no position counts
    // as applied to it.
    double quadrados[MAX_VARIAVEIS];
    for (int p = 0; p < k; ++p) {
        w.colunas[p] = Coluna(col[p]);
        w.nAplicado[p] = 0;
        w.V[p] = Soma(col[p]);
        quadrados[p] = Quadrados(col[p]);
    }
    for (int i = 0; i < k; ++i)
        for (int j = 0; j <= i; ++j)
            w.M[i][j] = w.M[j][i] = Centrado(col[i], col[j]);
    return ResolveCombinacao(w, quadrados);
}

namespace {

// The search loop's observer with the evaluations of the fast engine.
class ObservadorRapido : public ObservadorBusca {
public:
    ObservadorRapido(ObservadorBusca& obs, const AvaliadorRapido& av) : m_obs(obs), m_av(av) {}
    Avaliacao Avalia(const int* cur) override { return m_av.Avalia(cur, m_rascunho); }
    void NovoMelhor(double d) override { m_obs.NovoMelhor(d); }
    void Avaliada(const int* cur, double d) override { m_obs.Avaliada(cur, d); }
    void Contada(ContadorBusca c, ContadorBusca t) override { m_obs.Contada(c, t); }
    void Saltadas(ContadorBusca de, ContadorBusca ate, ContadorBusca t) override {
        m_obs.Saltadas(de, ate, t);
    }
    bool Interrompe() override { return m_obs.Interrompe(); }

private:
    ObservadorBusca& m_obs;
    const AvaliadorRapido& m_av;
    AvaliadorRapido::Rascunho m_rascunho;
};

// A run of consecutive counted combinations and, once evaluated, its results. Whoever
// takes it from the queue (a worker, or the caller's thread) owns it until it is ready.
struct Bloco {
    enum Estado { LIVRE, TOMADO, PRONTO };
    // One evaluated combination, or a run of combinations not evaluated.
    struct Passo {
        ContadorBusca nDe, nContador; // the counters of the first and the last
        int nAvaliacao;               // index into the evaluations, -1 when not evaluated
        bool bFim;                    // the counter reached the total
    };
    std::vector<Passo> passos;
    std::vector<int> codigos; // k codes per evaluation
    std::vector<Avaliacao> resultados;
    std::atomic<int> estado{LIVRE};

    std::size_t Avaliacoes(int k) const { return codigos.size() / std::size_t(k); }
};

// Fills a block with the next steps of the enumeration; acabou once it is exhausted.
void GeraBloco(EstadoBusca& b, bool& primeira, bool& acabou, Bloco& bloco, std::size_t passos) {
    while (!acabou && bloco.passos.size() < passos) {
        bool avaliar = false;
        if (!ProximoPasso(b, primeira, avaliar)) {
            acabou = true;
            break;
        }
        int indice = -1;
        const ContadorBusca de = b.nContador;
        if (avaliar) {
            indice = static_cast<int>(bloco.codigos.size() / std::size_t(b.k));
            bloco.codigos.insert(bloco.codigos.end(), b.cur, b.cur + b.k);
        } else {
            SaltaNaoAvaliadas(b);
        }
        const bool fim = TerminaPasso(b);
        bloco.passos.push_back({de, b.nContador, indice, fim});
        acabou = fim;
    }
    bloco.resultados.resize(bloco.Avaliacoes(b.k));
}

// Evaluates a block's combinations into resultados, up to the first singular one (nothing
// after it is reported), while continua() holds.
template <typename F>
bool AvaliaBloco(const AvaliadorRapido& av, const Bloco& bloco, int k,
                 std::vector<Avaliacao>& resultados, AvaliadorRapido::Rascunho& r, F continua) {
    const std::size_t n = bloco.Avaliacoes(k);
    for (std::size_t i = 0; i < n; ++i) {
        if (!continua()) return false;
        resultados[i] = av.Avalia(&bloco.codigos[i * std::size_t(k)], r);
        if (resultados[i].bSingular) break;
    }
    return true;
}

// The helpers of the caller's thread. They sleep until a block waits in the queue and take
// the oldest; the caller's thread takes from the same queue and never waits for them.
class Trabalhadores {
public:
    Trabalhadores(const AvaliadorRapido& av, int k, int n) : m_av(av), m_k(k) {
        for (int i = 0; i < n; ++i)
            m_threads.emplace_back([this] { Trabalha(); });
    }
    ~Trabalhadores() {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_parar = true;
            m_fila.clear();
        }
        m_cv.notify_all();
        for (auto& t : m_threads)
            t.join();
    }
    void Entrega(std::shared_ptr<Bloco> bloco) {
        bool acorda;
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_fila.push_back(std::move(bloco));
            acorda = m_nDormindo > 0;
        }
        if (acorda) m_cv.notify_one();
    }
    // The oldest block nobody took yet, now the caller's; empty when there is none.
    std::shared_ptr<Bloco> Toma() {
        std::lock_guard<std::mutex> l(m_mutex);
        return TomaBloqueado();
    }
    void VerificaErro() {
        if (!m_temErro.load(std::memory_order_relaxed)) return;
        std::lock_guard<std::mutex> l(m_mutex);
        std::rethrow_exception(m_erro);
    }

private:
    std::shared_ptr<Bloco> TomaBloqueado() {
        if (m_fila.empty()) return {};
        std::shared_ptr<Bloco> bloco = std::move(m_fila.front());
        m_fila.pop_front();
        bloco->estado.store(Bloco::TOMADO, std::memory_order_relaxed);
        return bloco;
    }
    void Trabalha() {
        AvaliadorRapido::Rascunho rascunho;
        for (;;) {
            std::shared_ptr<Bloco> bloco;
            {
                std::unique_lock<std::mutex> l(m_mutex);
                ++m_nDormindo;
                m_cv.wait(l, [&] { return m_parar || !m_fila.empty(); });
                --m_nDormindo;
                if (m_parar) return;
                bloco = TomaBloqueado();
            }
            try {
                if (AvaliaBloco(m_av, *bloco, m_k, bloco->resultados, rascunho,
                                [&] { return !m_parar.load(std::memory_order_relaxed); }))
                    bloco->estado.store(Bloco::PRONTO, std::memory_order_release);
            } catch (...) {
                std::lock_guard<std::mutex> l(m_mutex);
                m_erro = std::current_exception();
                m_temErro = true;
                return;
            }
        }
    }

    const AvaliadorRapido& m_av;
    const int m_k;
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::deque<std::shared_ptr<Bloco>> m_fila;
    int m_nDormindo = 0;
    std::atomic<bool> m_parar{false};
    std::atomic<bool> m_temErro{false};
    std::exception_ptr m_erro;
    std::vector<std::thread> m_threads;
};

using Relogio = std::chrono::steady_clock;

// Steps of the search made one by one on the caller's thread (a run of combinations not
// evaluated is one step), until it ends (false: a singular system or the observer stopped
// it) or, with a time limit, until that passes; avaliadas counts the evaluations.
enum class Sequencia { Terminada, Falhou, Pausada };
Sequencia PercorreEmSequencia(EstadoBusca& b, bool& primeira, ObservadorBusca& obs,
                              const AvaliadorRapido& av, AvaliadorRapido::Rascunho& r,
                              std::optional<Relogio::time_point> limite, double& avaliadas) {
    bool avaliar = false;
    for (unsigned passo = 1; ProximoPasso(b, primeira, avaliar); ++passo) {
        const ContadorBusca de = b.nContador;
        if (avaliar) {
            const Avaliacao a = av.Avalia(b.cur, r);
            if (a.bSingular) return Sequencia::Falhou;
            RegistraAvaliacao(b, obs, b.cur, a.dPontuacao);
            avaliadas += 1.0;
        } else {
            SaltaNaoAvaliadas(b);
        }
        const bool fim = TerminaPasso(b);
        InformaContadas(obs, de, b.nContador, b.nTotal);
        if (fim) return Sequencia::Terminada;
        if (obs.Interrompe()) return Sequencia::Falhou;
        if (limite && passo % 4 == 0 && Relogio::now() >= *limite) return Sequencia::Pausada;
    }
    return Sequencia::Terminada;
}

// The rest of the search with nAjudantes helpers. The caller's thread enumerates the
// blocks, evaluates every block no helper took and reports them in order; a block still
// in a helper's hands when its turn comes is evaluated here too, up to the moment the
// helper finishes it, so a helper the system put aside never holds the search up.
bool PercorreComAjudantes(EstadoBusca& b, bool& primeira, ObservadorBusca& obs,
                          const AvaliadorRapido& av, AvaliadorRapido::Rascunho& rascunho,
                          int nAjudantes, std::size_t passos) {
    Trabalhadores pool(av, b.k, nAjudantes);
    std::deque<std::shared_ptr<Bloco>> emCurso;
    std::vector<std::shared_ptr<Bloco>> livres;
    std::vector<Avaliacao> proprios;
    const std::size_t maxEmCurso = std::size_t(4 * (nAjudantes + 1));
    bool acabou = false;
    int cur[MAX_VARIAVEIS];
    for (;;) {
        pool.VerificaErro();
        while (!acabou && emCurso.size() < maxEmCurso) {
            std::shared_ptr<Bloco> bloco;
            if (livres.empty()) {
                bloco = std::make_shared<Bloco>();
                bloco->passos.reserve(passos);
                bloco->codigos.reserve(passos * std::size_t(b.k));
            } else {
                bloco = std::move(livres.back());
                livres.pop_back();
            }
            GeraBloco(b, primeira, acabou, *bloco, passos);
            if (bloco->passos.empty()) break;
            emCurso.push_back(bloco);
            pool.Entrega(std::move(bloco));
        }
        if (emCurso.empty()) return true;
        Bloco& frente = *emCurso.front();
        const std::vector<Avaliacao>* resultados = &frente.resultados;
        if (frente.estado.load(std::memory_order_acquire) != Bloco::PRONTO) {
            if (std::shared_ptr<Bloco> livre = pool.Toma()) {
                // Still waiting in the queue: this thread evaluates it, the front one or
                // one behind it.
                AvaliaBloco(av, *livre, b.k, livre->resultados, rascunho, [] { return true; });
                livre->estado.store(Bloco::PRONTO, std::memory_order_relaxed);
                continue;
            }
            proprios.resize(frente.resultados.size());
            const bool completo = AvaliaBloco(av, frente, b.k, proprios, rascunho, [&] {
                return frente.estado.load(std::memory_order_acquire) != Bloco::PRONTO;
            });
            if (completo) resultados = &proprios;
        }
        for (const Bloco::Passo& p : frente.passos) {
            if (p.nAvaliacao >= 0) {
                const Avaliacao& a = (*resultados)[std::size_t(p.nAvaliacao)];
                if (a.bSingular) return false;
                std::copy_n(&frente.codigos[std::size_t(p.nAvaliacao) * std::size_t(b.k)], b.k,
                            cur);
                RegistraAvaliacao(b, obs, cur, a.dPontuacao);
            }
            InformaContadas(obs, p.nDe, p.nContador, b.nTotal);
            if (p.bFim) return true;
            if (obs.Interrompe()) return false;
        }
        // Reused once no helper holds it any more; one still evaluating it keeps its own.
        if (frente.estado.load(std::memory_order_acquire) == Bloco::PRONTO) {
            frente.passos.clear();
            frente.codigos.clear();
            frente.estado.store(Bloco::LIVRE, std::memory_order_relaxed);
            livres.push_back(std::move(emCurso.front()));
        }
        emCurso.pop_front();
    }
}

} // namespace

int NucleosDisponiveis() {
    cpu_set_t conjunto;
    CPU_ZERO(&conjunto);
    if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0)
        return std::max(1, CPU_COUNT(&conjunto));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int NucleosLivres() {
    // /proc/loadavg: the last minute's average of runnable threads, then the threads
    // runnable right now (this one included). A core counts as free only when both leave
    // it idle: a moment's lull on a busy machine frees nothing.
    double l1 = 0.0, l5, l15;
    int rodando = 0;
    if (std::FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf %lf %lf %d", &l1, &l5, &l15, &rodando) != 4) rodando = 0;
        std::fclose(f);
    }
    if (rodando <= 0) return 0;
    const double ocupados = std::max(double(rodando - 1), std::ceil(l1 - 0.5));
    return std::max(0, NucleosDisponiveis() - static_cast<int>(ocupados));
}

int TrabalhadoresPara(double dTrabalho, double dPorTrabalhador) {
    const double porTrabalho = std::floor(dTrabalho / dPorTrabalhador);
    const int livres = 1 + NucleosLivres();
    return static_cast<int>(
        std::clamp(porTrabalho, 1.0, double(std::min(livres, NucleosDisponiveis()))));
}

bool PercorreBuscaRapida(EstadoBusca& b, ObservadorBusca& obs, const AvaliadorRapido& av,
                         int nTrabalhadores) {
    if (b.nMetodo != METODO_GERAL || nTrabalhadores == 1) {
        // The simplified method's next combination depends on the best so far.
        ObservadorRapido rapido(obs, av);
        return PercorreBusca(b, rapido);
    }
    AvaliadorRapido::Rascunho rascunho;
    bool primeira = true;
    if (nTrabalhadores > 1)
        return PercorreComAjudantes(b, primeira, obs, av, rascunho, nTrabalhadores - 1, 256);

    // Chosen from the work: the first 2 ms run here alone and measure an evaluation (the
    // runs not evaluated cost next to nothing); what is left, when it is worth starting and
    // ending threads (10 ms or more), gets a helper for every 5 ms of it, as far as idle
    // cores allow.
    const auto inicio = Relogio::now();
    double avaliadas = 0.0;
    const Sequencia s = PercorreEmSequencia(b, primeira, obs, av, rascunho,
                                            inicio + std::chrono::milliseconds(2), avaliadas);
    if (s != Sequencia::Pausada) return s == Sequencia::Terminada;
    const double porPasso = std::chrono::duration<double>(Relogio::now() - inicio).count() /
                            std::max(avaliadas, 1.0);
    const double resto = std::max(AvaliacoesPrevistas(b) - avaliadas, 0.0) * porPasso;
    const int T = resto >= 10e-3 ? TrabalhadoresPara(resto, 5e-3) : 1;
    if (T <= 1)
        return PercorreEmSequencia(b, primeira, obs, av, rascunho, std::nullopt, avaliadas) ==
               Sequencia::Terminada;
    // Blocks of about 50 microseconds: cheap to hand over, short to redo.
    const auto passos = static_cast<std::size_t>(std::clamp(50e-6 / porPasso, 16.0, 4096.0));
    return PercorreComAjudantes(b, primeira, obs, av, rascunho, T - 1, passos);
}
