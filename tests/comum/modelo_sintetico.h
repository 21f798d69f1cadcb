// A small model built in memory for tests: K variables (the dependent last), N
// observations and M properties to appraise, with values that follow a known rule.
#pragma once

#include "model/arquivo_modelo.h"
#include "tests/comum/pasta_temporaria.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

struct ModeloSintetico {
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();
    ListaDados dados;
    ListaAvaliandos avaliandos;

    // Value of variable v in observation r: 100 r + v + 1 (never zero).
    static double Valor(int r, int v) { return 100.0 * r + v + 1; }

    ModeloSintetico(int k, int n, int m = 0) {
        IniciaCabecalhoNovo(*cab, 1134, 1134, 1134, 1134);
        cab->nVariaveis = k;
        cab->nDependente = k - 1;
        cab->nDados = n;
        cab->nDadosHabilitados = n;
        cab->nAvaliandos = m;
        AplicaLargurasPadrao(*cab);
        for (int v = 0; v < k; ++v)
            std::snprintf(cab->szNomes[v], sizeof cab->szNomes[v], "X%d", v + 1);
        for (int r = 0; r < n; ++r) {
            auto d = std::make_unique<RegistroDado>();
            std::memset(d.get(), 0, sizeof *d);
            for (int v = 0; v < k; ++v)
                d->dValores[v] = Valor(r, v);
            for (int e = 0; e < MAX_EQUACOES; ++e)
                d->dResiduos[e] = r + e / 1000.0;
            std::snprintf(d->szEndereco, sizeof d->szEndereco, "Rua %d", r + 1);
            dados.push_back(std::move(d));
        }
        for (int i = 0; i < m; ++i) {
            auto a = std::make_unique<RegistroAvaliando>();
            std::memset(a.get(), 0, sizeof *a);
            for (int v = 0; v < k - 1; ++v)
                a->dValores[v] = Valor(i, v) + 0.5;
            avaliandos.push_back(std::move(a));
        }
    }

    void Exclui(int r) {
        if (!dados[r]->bDesabilitado) {
            dados[r]->bDesabilitado = 1;
            --cab->nDadosHabilitados;
        }
    }
};
