#include "libs/calcular/motor_rapido.h"

#include "libs/calcular/trabalho_calculo.h"
#include "model/transformacoes.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <exception>
#include <mutex>
#include <new>
#include <thread>

OpcoesMotor OpcoesMotorPadrao() {
    OpcoesMotor o;
    const char* v = std::getenv("QUELTO_MOTOR");
    if (v && std::strcmp(v, "referencia") == 0) o.bRapido = false;
    return o;
}

int TrabalhadoresEfetivos(int n) {
    if (n > 0) return n;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

namespace {

// Runs f(0..total-1) on nThreads threads, each index once, the caller's thread included.
template <typename F> void ParaCada(int total, int nThreads, F f) {
    std::atomic<int> proximo{0};
    std::exception_ptr erro;
    std::mutex mErro;
    auto trabalho = [&] {
        try {
            for (int i; (i = proximo.fetch_add(1)) < total;)
                f(i);
        } catch (...) {
            std::lock_guard<std::mutex> l(mErro);
            erro = std::current_exception();
            proximo = total;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < std::min(nThreads, total); ++t)
        threads.emplace_back(trabalho);
    trabalho();
    for (auto& t : threads)
        t.join();
    if (erro) std::rethrow_exception(erro);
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

} // namespace

std::size_t AvaliadorRapido::MemoriaNecessaria(int n, int nColunas) {
    const std::size_t c = std::size_t(nColunas), m = std::size_t(n);
    return (c * m + c + c * c + m) * sizeof(double);
}

bool AvaliadorRapido::Prepara(const TrabalhoCalculo& w, const EstadoBusca& b, bool estimativa,
                              int nTrabalhadores, std::size_t nLimite) {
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
        m_colunas.assign(m_nColunas * std::size_t(n), 0.0);
        m_soma.assign(m_nColunas, 0.0);
        m_pares.assign(m_nColunas * m_nColunas, 0.0);
        m_y.assign(std::size_t(n), 0.0);
    } catch (const std::bad_alloc&) {
        m_colunas = {}, m_soma = {}, m_pares = {}, m_y = {};
        return false;
    }
    // Chosen automatically, a thread for every million products at most.
    const double produtos = double(C) * C * n / 2.0;
    const int T = nTrabalhadores > 0
                      ? nTrabalhadores
                      : std::clamp(static_cast<int>(produtos / 1e6), 1, TrabalhadoresEfetivos(0));
    ParaCada(C, T, [&](int a) {
        double* x = &m_colunas[std::size_t(a) * n];
        const int p = m_posicao[std::size_t(a)];
        for (int i = 0; i < n; ++i)
            x[i] = TransformaValor(w.Valor(w.incluidos[std::size_t(i)], p), codigo[std::size_t(a)],
                                   1.0);
        m_soma[std::size_t(a)] = SomaSimples(x, n);
    });
    for (int i = 0; i < n; ++i)
        m_y[std::size_t(i)] = w.Valor(w.incluidos[std::size_t(i)], m_k - 1);
    // Row a holds the pairs (a, c) with c <= a of different variables, and (a, a); the
    // longest rows first. Four accumulators run side by side, each in index order.
    ParaCada(C, T, [&](int i) {
        const int a = C - 1 - i;
        const double* x = Coluna(a);
        std::vector<int> outros;
        for (int c = 0; c <= a; ++c)
            if (c == a || m_posicao[std::size_t(c)] != m_posicao[std::size_t(a)])
                outros.push_back(c);
        // Kept centred, as the combination's matrix takes it: S - V V / n.
        auto guarda = [&](int c, double s) {
            const double m = s - m_soma[std::size_t(c)] * m_soma[std::size_t(a)] / n;
            m_pares[std::size_t(a) * m_nColunas + c] = m;
            m_pares[std::size_t(c) * m_nColunas + a] = m;
        };
        std::size_t j = 0;
        for (; j + 4 <= outros.size(); j += 4) {
            const double *y0 = Coluna(outros[j]), *y1 = Coluna(outros[j + 1]),
                         *y2 = Coluna(outros[j + 2]), *y3 = Coluna(outros[j + 3]);
            double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
            for (int r = 0; r < n; ++r) {
                const double xr = x[r];
                s0 += xr * y0[r];
                s1 += xr * y1[r];
                s2 += xr * y2[r];
                s3 += xr * y3[r];
            }
            guarda(outros[j], s0);
            guarda(outros[j + 1], s1);
            guarda(outros[j + 2], s2);
            guarda(outros[j + 3], s3);
        }
        for (; j < outros.size(); ++j)
            guarda(outros[j], SomaProdutos(x, Coluna(outros[j]), n));
    });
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
    double v[MAX_VARIAVEIS];
    for (int p = 0; p < k; ++p)
        v[p] = col[p] >= 0 ? Soma(col[p]) : SomaSimples(r.colunas[std::size_t(p)], n);

    r.m.resize(std::size_t(k) * k);
    r.linhas.resize(std::size_t(k));
    for (int i = 0; i < k; ++i)
        r.linhas[std::size_t(i)] = &r.m[std::size_t(i) * k];
    auto& M = r.linhas;
    for (int i = 0; i < k; ++i)
        for (int j = 0; j <= i; ++j) {
            M[std::size_t(i)][j] = M[std::size_t(j)][i] =
                col[i] >= 0 && col[j] >= 0
                    ? Centrado(col[i], col[j])
                    : SomaProdutos(r.colunas[std::size_t(j)], r.colunas[std::size_t(i)], n) -
                          v[j] * v[i] / n;
        }
    double mdep[MAX_VARIAVEIS];
    for (int i = 0; i < k; ++i)
        mdep[i] = M[std::size_t(i)][dep];

    Avaliacao a;
    double b[MAX_VARIAVEIS];
    if (!ResolveSistema(M, k, b)) {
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
    const int k = w.k, n = w.n, dep = k - 1;
    if (k != m_k || n != m_n) return std::nullopt;
    int col[MAX_VARIAVEIS];
    for (int p = 0; p < k; ++p) {
        col[p] = cur[p] >= 0 && cur[p] < NUM_TRANSFORMACOES ? m_indice[p][cur[p]] : -1;
        if (col[p] < 0) return std::nullopt;
    }
    const double* x[MAX_VARIAVEIS];
    for (int p = 0; p < k; ++p) {
        x[p] = Coluna(col[p]);
        if (p < dep) w.nAplicado[p] = cur[p];
        w.V[p] = Soma(col[p]);
    }
    for (int i = 0; i < n; ++i) {
        double* linha = &w.X(i, 0);
        for (int p = 0; p < k; ++p)
            linha[p] = x[p][i];
    }
    for (int i = 0; i < k; ++i)
        for (int j = 0; j <= i; ++j)
            w.M[i][j] = w.M[j][i] = Centrado(col[i], col[j]);
    return ResolveCombinacao(w);
}

namespace {

// The search loop's observer with the evaluations of the fast engine.
class ObservadorRapido : public ObservadorBusca {
public:
    ObservadorRapido(ObservadorBusca& obs, const AvaliadorRapido& av) : m_obs(obs), m_av(av) {}
    Avaliacao Avalia(const int* cur) override { return m_av.Avalia(cur, m_rascunho); }
    void NovoMelhor(double d) override { m_obs.NovoMelhor(d); }
    void Avaliada(const int* cur, double d) override { m_obs.Avaliada(cur, d); }
    void Contada(double c, double t) override { m_obs.Contada(c, t); }

private:
    ObservadorBusca& m_obs;
    const AvaliadorRapido& m_av;
    AvaliadorRapido::Rascunho m_rascunho;
};

// A run of consecutive counted combinations and, once a worker evaluated it, its results.
struct Bloco {
    struct Passo {
        double dContador;
        int nAvaliacao; // index into the evaluations, -1 when not evaluated
        bool bFim;      // the counter reached the total
    };
    std::vector<Passo> passos;
    std::vector<int> codigos; // k codes per evaluation
    std::vector<Avaliacao> resultados;
    bool bPronto = false;
};

// Blocks of 64 to 2,048 steps, a few per worker for a short search.
std::size_t PassosPorBloco(double dTotal, int nTrabalhadores) {
    return static_cast<std::size_t>(std::clamp(dTotal / (8.0 * nTrabalhadores), 64.0, 2048.0));
}

// Fills a block with the next steps of the enumeration; acabou once it is exhausted.
void GeraBloco(EstadoBusca& b, bool& primeira, bool& acabou, Bloco& bloco, std::size_t passos) {
    while (!acabou && bloco.passos.size() < passos) {
        bool avaliar = false;
        if (!ProximoPasso(b, primeira, avaliar)) {
            acabou = true;
            break;
        }
        int indice = -1;
        if (avaliar) {
            indice = static_cast<int>(bloco.codigos.size() / std::size_t(b.k));
            bloco.codigos.insert(bloco.codigos.end(), b.cur, b.cur + b.k);
        }
        const bool fim = TerminaPasso(b);
        bloco.passos.push_back({b.dContador, indice, fim});
        acabou = fim;
    }
}

// The workers: each takes the oldest waiting block, evaluates it and marks it ready.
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
        m_cvTrabalho.notify_all();
        for (auto& t : m_threads)
            t.join();
    }
    void Entrega(std::shared_ptr<Bloco> bloco) {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_fila.push_back(std::move(bloco));
        }
        m_cvTrabalho.notify_one();
    }
    void Espera(const Bloco& bloco) {
        std::unique_lock<std::mutex> l(m_mutex);
        m_cvPronto.wait(l, [&] { return bloco.bPronto || m_erro; });
        if (m_erro) std::rethrow_exception(m_erro);
    }

private:
    void Trabalha() {
        AvaliadorRapido::Rascunho rascunho;
        for (;;) {
            std::shared_ptr<Bloco> bloco;
            {
                std::unique_lock<std::mutex> l(m_mutex);
                m_cvTrabalho.wait(l, [&] { return m_parar || !m_fila.empty(); });
                if (m_parar) return;
                bloco = std::move(m_fila.front());
                m_fila.pop_front();
            }
            try {
                const std::size_t nAval = bloco->codigos.size() / std::size_t(m_k);
                bloco->resultados.resize(nAval);
                for (std::size_t i = 0; i < nAval; ++i) {
                    bloco->resultados[i] =
                        m_av.Avalia(&bloco->codigos[i * std::size_t(m_k)], rascunho);
                    if (bloco->resultados[i].bSingular) break; // nothing after it is reported
                }
                std::lock_guard<std::mutex> l(m_mutex);
                bloco->bPronto = true;
            } catch (...) {
                std::lock_guard<std::mutex> l(m_mutex);
                m_erro = std::current_exception();
            }
            m_cvPronto.notify_all();
        }
    }

    const AvaliadorRapido& m_av;
    const int m_k;
    std::mutex m_mutex;
    std::condition_variable m_cvTrabalho, m_cvPronto;
    std::deque<std::shared_ptr<Bloco>> m_fila;
    bool m_parar = false;
    std::exception_ptr m_erro;
    std::vector<std::thread> m_threads;
};

} // namespace

bool PercorreBuscaRapida(EstadoBusca& b, ObservadorBusca& obs, const AvaliadorRapido& av,
                         int nTrabalhadores) {
    // Chosen automatically, a worker for every 2,048 combinations at most: a short search
    // is not worth more.
    const int T = nTrabalhadores > 0 ? nTrabalhadores
                                     : std::clamp(static_cast<int>(b.dTotal / 2048.0), 1,
                                                  TrabalhadoresEfetivos(0));
    if (b.nMetodo != METODO_GERAL || T <= 1) {
        // The simplified method's next combination depends on the best so far.
        ObservadorRapido rapido(obs, av);
        return PercorreBusca(b, rapido);
    }
    Trabalhadores pool(av, b.k, T);
    std::deque<std::shared_ptr<Bloco>> emCurso;
    std::vector<std::shared_ptr<Bloco>> livres;
    const std::size_t maxEmCurso = std::size_t(4 * T);
    const std::size_t passos = PassosPorBloco(b.dTotal, T);
    bool primeira = true, acabou = false;
    int cur[MAX_VARIAVEIS];
    for (;;) {
        while (!acabou && emCurso.size() < maxEmCurso) {
            std::shared_ptr<Bloco> bloco;
            if (livres.empty()) {
                bloco = std::make_shared<Bloco>();
                bloco->passos.reserve(passos);
                bloco->codigos.reserve(passos * std::size_t(b.k));
                bloco->resultados.reserve(passos);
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
        Bloco& bloco = *emCurso.front();
        pool.Espera(bloco);
        for (const Bloco::Passo& p : bloco.passos) {
            if (p.nAvaliacao >= 0) {
                const Avaliacao& a = bloco.resultados[std::size_t(p.nAvaliacao)];
                if (a.bSingular) return false;
                std::copy_n(&bloco.codigos[std::size_t(p.nAvaliacao) * std::size_t(b.k)], b.k, cur);
                RegistraAvaliacao(b, obs, cur, a.dPontuacao);
            }
            obs.Contada(p.dContador, b.dTotal);
            if (p.bFim) return true;
        }
        // Emptied for reuse: the workers no longer hold it.
        bloco.passos.clear();
        bloco.codigos.clear();
        bloco.bPronto = false;
        livres.push_back(std::move(emCurso.front()));
        emCurso.pop_front();
    }
}
