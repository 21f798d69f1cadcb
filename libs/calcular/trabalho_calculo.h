// The working state of one CalculaRegressao call: the working header, the enabled values
// of every observation in compact order, the transformed values of the included ones,
// the sums and the centred matrices. Created at the start of the call, freed at its end.
#pragma once

#include "libs/calcular/busca.h"
#include "model/sistema_linear.h"

#include <cmath>
#include <memory>
#include <vector>

// A vector whose copies share one buffer, written before it is shared (a write to a shared
// one copies it first).
template <typename T> class VetorCompartilhado {
public:
    const T& operator[](std::size_t i) const { return (*m_v)[i]; }
    T& operator[](std::size_t i) { return Proprio()[i]; }
    std::size_t size() const { return m_v->size(); }
    auto begin() const { return m_v->cbegin(); }
    auto end() const { return m_v->cend(); }
    void resize(std::size_t n) { Proprio().resize(n); }
    void clear() { Proprio().clear(); }
    void push_back(const T& x) { Proprio().push_back(x); }

private:
    std::vector<T>& Proprio() {
        if (m_v.use_count() > 1) m_v = std::make_shared<std::vector<T>>(*m_v);
        return *m_v;
    }
    std::shared_ptr<std::vector<T>> m_v = std::make_shared<std::vector<T>>();
};

// What the preparation draws from the records: the same for every equation of one call,
// so it is made once, and every equation's copy shares its values.
struct DadosPreparados {
    int k = 0;      // enabled variables, the dependent last
    int n = 0;      // included observations
    int nDados = 0; // all observations, file order

    // nDados x k untransformed values, compact order.
    VetorCompartilhado<double> valores;
    VetorCompartilhado<uint8_t> excluido;
    // Index (file order) of each included observation.
    VetorCompartilhado<int> incluidos;

    double media[MAX_VARIAVEIS] = {};
    double minimo[MAX_VARIAVEIS] = {};
    double maximo[MAX_VARIAVEIS] = {};
    bool dicotomica[MAX_VARIAVEIS] = {};
    double yMedio = 0.0;
    double SST = 0.0;
    // A value <= 0 among the included ones: the variable is fixed at x.
    bool forcaX[MAX_VARIAVEIS] = {};
    // An independent whose included values are all equal: every system with it is singular.
    bool constante[MAX_VARIAVEIS] = {};

    double Valor(int r, int p) const { return valores[std::size_t(r) * k + p]; }
};

struct TrabalhoCalculo : DadosPreparados {
    std::unique_ptr<CabecalhoModelo> cab; // working header
    int e = 0;                            // equation being calculated

    // n x k transformed values of the included observations; or, when the fast engine
    // evaluated the combination, its columns (one per position, n values each) instead.
    std::vector<double> x;
    const double* colunas[MAX_VARIAVEIS] = {};
    int nAplicado[MAX_VARIAVEIS] = {}; // code each transformed column holds (0 = none yet)
    // Residual of the equation for each included observation.
    std::vector<double> residuos;

    double V[MAX_VARIAVEIS] = {}; // sums of the transformed values
    // Centred sums of products, from the deviations from the means: M is eliminated in
    // place, M2 keeps an intact copy.
    MatrizTrabalho M{}, M2{};
    double b[MAX_VARIAVEIS] = {};

    EstadoBusca busca;

    double& X(int i, int p) { return x[std::size_t(i) * k + p]; }
    // Position p's transformed values: value i at [i * passo].
    const double* ValoresTransformados(int p, std::size_t& passo) const {
        passo = colunas[p] ? 1 : std::size_t(k);
        return colunas[p] ? colunas[p] : x.data() + p;
    }
};

// Solves the combination's centred cross-products w.M (a copy kept in w.M2), quadrados
// holding each independent's raw sum of squares, and writes the coefficients and the
// correlation of equation w.e; a singular system marks the evaluation.
inline Avaliacao ResolveCombinacao(TrabalhoCalculo& w, const double* quadrados) {
    const int k = w.k, dep = k - 1;
    w.M2 = w.M;
    Avaliacao a;
    if (!ResolveSistema(w.M, k, w.b, quadrados, w.constante)) {
        a.bSingular = true;
        return a;
    }
    for (int p = 0; p < dep; ++p)
        w.cab->dCoeficiente[p][w.e] = w.b[p];
    double ssr = 0.0;
    for (int i = 0; i < dep; ++i)
        ssr += w.b[i] * w.M2[i][dep];
    a.dPontuacao = std::sqrt(ssr / w.M2[dep][dep]);
    w.cab->dCorrelacao[w.e] = a.dPontuacao;
    return a;
}
