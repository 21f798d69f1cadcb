// Shared pieces of the network tests: a zeroed header with the network's shape, work rows
// built in memory, and a scripted source of random draws.
#pragma once

#include "model/aleatorio.h"
#include "model/arquivo_modelo.h"
#include "model/registros.h"

#include <cstring>
#include <memory>
#include <random>
#include <vector>

namespace teste_rede {

// A header of nVariaveis variables, all enabled, with the given network shape.
inline std::unique_ptr<CabecalhoModelo> Cabecalho(int nVariaveis, int nOcultos, int nFuncao,
                                                  bool bSaidaLinear = false) {
    auto cab = std::make_unique<CabecalhoModelo>();
    std::memset(cab.get(), 0, sizeof(CabecalhoModelo));
    cab->nVariaveis = nVariaveis;
    for (int v = 0; v < nVariaveis; ++v)
        cab->bHabilitada[v] = 1;
    cab->nNeuroniosOcultos = nOcultos;
    cab->nFuncaoAtivacao = nFuncao;
    cab->bSaidaLinear = bSaidaLinear ? 1 : 0;
    cab->nSaidas = 1;
    cab->nSaidasIniciar = 1;
    cab->bIniciarPesos = 1;
    return cab;
}

// Work rows with the enabled values packed, the dependent last.
inline ListaTrabalho Linhas(const std::vector<std::vector<double>>& valores) {
    ListaTrabalho linhas;
    int numero = 1;
    for (const auto& v : valores) {
        auto r = std::make_unique<RegistroTrabalho>();
        std::memset(r.get(), 0, sizeof(RegistroTrabalho));
        for (std::size_t k = 0; k < v.size(); ++k)
            r->dValores[k] = v[k];
        r->nNumero = numero++;
        linhas.push_back(std::move(r));
    }
    return linhas;
}

// Draws given in advance, repeated from the start when they run out.
struct RoteiroSorteios : FonteAleatoria {
    std::vector<uint32_t> valores;
    std::size_t i = 0;
    explicit RoteiroSorteios(std::vector<uint32_t> v) : valores(std::move(v)) {}
    uint32_t Proximo() override { return valores[i++ % valores.size()]; }
};

// A fixed-seed engine, so that a run does not depend on the clock's seeding.
struct FonteFixa : FonteAleatoria {
    std::mt19937 motor;
    explicit FonteFixa(uint32_t semente) : motor(semente) {}
    uint32_t Proximo() override { return static_cast<uint32_t>(motor()); }
};

// Puts a source in place for the scope of a test.
struct FonteEmUso {
    explicit FonteEmUso(FonteAleatoria* f) { DefineFonteAleatoria(f); }
    ~FonteEmUso() { DefineFonteAleatoria(nullptr); }
};

} // namespace teste_rede
