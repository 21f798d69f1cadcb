// A calculated model built from a public data set and a least-squares fit computed once
// in R (tests/results/oraculo.R): the header holds what the calculation library would
// have written for one equation with every variable untransformed, each observation its
// residual.
#pragma once

#include "../comum/modelo_sintetico.h"
#include "model/ambiente.h"
#include "model/arquivo_modelo.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// The numeric columns of a CSV file of the fixtures, by name.
inline std::vector<std::vector<double>> LeColunasCsv(const std::string& arquivo,
                                                     const std::vector<std::string>& nomes) {
    std::ifstream f(std::string(QLT_FIXTURES_DIR) + "/" + arquivo);
    if (!f)
        throw std::runtime_error("fixture ausente: " + arquivo);
    auto campos = [](const std::string& linha) {
        std::vector<std::string> c;
        std::stringstream ss(linha);
        std::string campo;
        while (std::getline(ss, campo, ',')) {
            if (campo.size() >= 2 && campo.front() == '"')
                campo = campo.substr(1, campo.size() - 2);
            c.push_back(campo);
        }
        return c;
    };
    std::string linha;
    std::getline(f, linha);
    const auto cabecalho = campos(linha);
    std::vector<std::size_t> pos;
    for (const auto& n : nomes)
        for (std::size_t i = 0; i < cabecalho.size(); ++i)
            if (cabecalho[i] == n)
                pos.push_back(i);
    std::vector<std::vector<double>> colunas(nomes.size());
    while (std::getline(f, linha)) {
        const auto c = campos(linha);
        for (std::size_t j = 0; j < pos.size(); ++j)
            colunas[j].push_back(std::stod(c[pos[j]]));
    }
    return colunas;
}

struct AjusteR {
    std::vector<double> coeficientes; // R's order: intercept first
    double sigma;
    double r2;
    std::vector<double> residuos;
};

struct ModeloRegressao {
    std::unique_ptr<CabecalhoModelo> cab = std::make_unique<CabecalhoModelo>();
    ListaDados dados;

    // colunas: the independent variables, then the dependent (last).
    ModeloRegressao(const std::string& arquivo, const std::vector<std::string>& colunas,
                    const std::vector<int>& casas, const AjusteR& ajuste) {
        const auto valores = LeColunasCsv(arquivo, colunas);
        const int k = static_cast<int>(colunas.size());
        const int n = static_cast<int>(valores[0].size());
        IniciaCabecalhoNovo(*cab, 1134, 1134, 1134, 1134);
        cab->nVariaveis = k;
        cab->nDependente = k - 1;
        cab->nDados = n;
        cab->nDadosHabilitados = n;
        AplicaLargurasPadrao(*cab);
        for (int v = 0; v < k; ++v) {
            std::snprintf(cab->szNomes[v], sizeof cab->szNomes[v], "%s", colunas[v].c_str());
            cab->bHabilitada[v] = 1;
            cab->nCasasDecimais[v] = casas[v];
            cab->nTransformacao[v][0] = TRANSF_X;
            cab->dExpoente[v][0] = 1.0;
        }
        cab->nCalculado = 3;
        cab->nEquacoes = 1;
        cab->nEquacaoEscolhida = 0;
        cab->dCoeficiente[k - 1][0] = ajuste.coeficientes[0];
        for (int v = 0; v < k - 1; ++v)
            cab->dCoeficiente[v][0] = ajuste.coeficientes[v + 1];
        cab->dDesvioPadrao[0] = ajuste.sigma;
        cab->dDesvioPadraoEstimativa[0] = ajuste.sigma;
        cab->dCorrelacao[0] = std::sqrt(ajuste.r2);
        cab->dCorrelacaoBruta[0] = std::sqrt(ajuste.r2);
        cab->dDurbinWatson[k - 1][0] = -1.0;
        for (int r = 0; r < n; ++r) {
            auto d = std::make_unique<RegistroDado>();
            std::memset(d.get(), 0, sizeof *d);
            for (int v = 0; v < k; ++v)
                d->dValores[v] = valores[v][r];
            d->dResiduos[0] = ajuste.residuos[r];
            std::snprintf(d->szEndereco, sizeof d->szEndereco, "Rua %d", r + 1);
            dados.push_back(std::move(d));
        }
    }

    // The model written to a file and read back as work records.
    ListaTrabalho Trabalho(const PastaTemporaria& pasta) const {
        const auto arquivo = pasta / "modelo.qlt";
        if (!GravaModelo(arquivo, *cab, &dados, nullptr))
            throw std::runtime_error("GravaModelo");
        ListaTrabalho t;
        if (!LeRegistrosTrabalho(arquivo, *cab, t))
            throw std::runtime_error("LeRegistrosTrabalho");
        return t;
    }

    std::unique_ptr<CabecalhoModelo> Compacto() const {
        auto c = std::make_unique<CabecalhoModelo>();
        CompactaCabecalho(c.get(), *cab);
        return c;
    }
};

// Training options of a small sigmoid network (3 hidden neurons, 2,000 epochs) that the
// result-window tests train on a model's file.
inline void OpcoesRedePequena(CabecalhoModelo& cab) {
    cab.nNeuroniosOcultos = 3;
    cab.nFuncaoAtivacao = ATIV_SIGMOIDE;
    cab.nSaidas = cab.nSaidasIniciar = 1;
    cab.bIniciarPesos = 1;
    cab.dTaxaAprendizagem = 0.2;
    cab.dMomentum = 0.5;
    cab.dTolerancia = 0.01;
    cab.nEpocas = 2000;
}
