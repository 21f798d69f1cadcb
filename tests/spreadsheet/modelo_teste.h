// Small models for the export tests, built in memory.
#pragma once

#include "model/arquivo_modelo.h"
#include "model/registros.h"

#include <cmath>
#include <cstring>
#include <memory>

struct ModeloTeste {
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();
    ListaDados dados;
};

// K variables (the last the dependent), N observations with values derived from (r, v);
// the dependent variable in ln in the chosen equation 3 when calculated.
inline ModeloTeste CriaModelo(int K, int N, bool bCalculado) {
    ModeloTeste m;
    CabecalhoModelo& c = *m.cab;
    std::memset(&c, 0, sizeof c);
    c.nVariaveis = K;
    c.nDados = N;
    c.nDependente = K - 1;
    c.nCalculado = bCalculado ? 1 : 0;
    c.nEquacoes = bCalculado ? 5 : 0;
    c.nEquacaoEscolhida = bCalculado ? 3 : 0;
    for (int v = 0; v < K; ++v) {
        std::snprintf(c.szNomes[v], sizeof c.szNomes[v], "Var%d", v + 1);
        std::snprintf(c.szDescricoes[v], sizeof c.szDescricoes[v], "Descricao %d", v + 1);
        c.bHabilitada[v] = 1;
        c.nTransformacao[v][3] = TRANSF_X;
    }
    if (K > 0) c.nTransformacao[K - 1][3] = TRANSF_LN;
    for (int r = 0; r < N; ++r) {
        auto d = std::make_unique<RegistroDado>();
        std::memset(d.get(), 0, sizeof *d);
        for (int v = 0; v < K; ++v) d->dValores[v] = 1000.0 * (r + 1) + v * 0.37 + (r % 7) * 0.01;
        for (int e = 0; e < MAX_EQUACOES; ++e) d->dResiduos[e] = 0.001 * (r - N / 2) + e;
        std::snprintf(d->szEndereco, sizeof d->szEndereco, "Rua %d", r + 1);
        std::snprintf(d->szBairro, sizeof d->szBairro, "Bairro %d", r % 5);
        m.dados.push_back(std::move(d));
    }
    return m;
}

// The observed value as the model's transformation gives it for the test models.
inline double ObservadoTeste(const CabecalhoModelo& c, const ListaDados& d, int v, int r) {
    double x = d[r]->dValores[v];
    if (!c.nCalculado || !c.bHabilitada[v]) return x;
    return c.nTransformacao[v][c.nEquacaoEscolhida] == TRANSF_LN ? std::log(x) : x;
}
