/*
 * Builds the variable chart's texts and points from the model header, the observation records and
 * the per-variable statistics. EixosIniciais and PassoVariavel keep the chosen x, y and z indexes
 * inside 0 .. K - 1. NomeMarcado labels each variable for both the list and the grid headings.
 * PontosVariaveis collects the included observations, and LinhasPontosVariaveis turns them into
 * grid rows. The grid rows depend on each point's nDado being its 1-based position in dados, so
 * both functions must keep that numbering.
 */
#include "tools/grafico_variaveis.h"

#include "model/cp1252.h"
#include "model/numeros.h"
#include "results/formato.h"

#include <algorithm>

namespace {

// The stored decimal count is held within 0..11, so a header value below 0 or above 11 is
// formatted at 0 or 11 places.
int Casas(const CabecalhoModelo& cab, int v) {
    return std::clamp(static_cast<int>(cab.nCasasDecimais[v]), 0, 11);
}

bool Valido(const CabecalhoModelo& cab, int v) {
    return v >= 0 && v < NumeroVariaveis(cab);
}

} // namespace

// Example: 5 variables give x 0, y 4 and z 1. One variable gives 0 for all three axes. Zero or a
// negative count also gives all zeros, because ultima is clamped at 0.
EixosVariaveis EixosIniciais(int nVariaveis) {
    const int ultima = std::max(nVariaveis - 1, 0);
    return {0, ultima, std::min(1, ultima)};
}

// Only the sign of delta counts, and delta 0 moves down. Example: delta 5 from index 2 with 4
// variables gives 3, but from index 3 it stays at 3.
int PassoVariavel(int atual, int delta, int nVariaveis) {
    const int proxima = atual + (delta > 0 ? 1 : -1);
    return proxima >= 0 && proxima < nVariaveis ? proxima : atual;
}

std::string NomeMarcado(const CabecalhoModelo& cab, int v) {
    if (!Valido(cab, v)) return {};
    return (cab.bHabilitada[v] ? "" : "* ") + NomeVariavel(cab, v);
}

std::array<std::string, 3> TitulosColunas(const CabecalhoModelo& cab, const EixosVariaveis& e) {
    return {"x = " + NomeMarcado(cab, e.x), "y = " + NomeMarcado(cab, e.y),
            "z = " + NomeMarcado(cab, e.z)};
}

std::vector<LinhaListaVariaveis> LinhasListaVariaveis(const CabecalhoModelo& cab,
                                                      const EstatisticasVariaveis& est) {
    std::vector<LinhaListaVariaveis> linhas;
    for (int v = 0; v < NumeroVariaveis(cab); ++v) {
        LinhaListaVariaveis l;
        l.nome = NomeMarcado(cab, v);
        if (const auto media = est.Media(v)) l.media = FormataValor("%15.4f", *media);
        if (const auto minimo = est.Minimo(v)) l.minimo = FormataNumero(*minimo, Casas(cab, v));
        if (const auto maximo = est.Maximo(v)) l.maximo = FormataNumero(*maximo, Casas(cab, v));
        linhas.push_back(std::move(l));
    }
    return linhas;
}

std::vector<PontoVariaveis> PontosVariaveis(const CabecalhoModelo& cab, const ListaDados& dados,
                                            const EixosVariaveis& e) {
    std::vector<PontoVariaveis> pontos;
    // Any axis index outside the model yields no points at all, so dValores is never read at a bad
    // index.
    if (!Valido(cab, e.x) || !Valido(cab, e.y) || !Valido(cab, e.z)) return pontos;
    for (std::size_t r = 0; r < dados.size(); ++r) {
        const RegistroDado* d = dados[r].get();
        // Null and disabled records are skipped, but r still advances, so nDado stays the record's
        // position in the file and not its rank among the included records.
        if (!d || d->bDesabilitado) continue;
        pontos.push_back(
            {static_cast<int>(r) + 1, d->dValores[e.x], d->dValores[e.y], d->dValores[e.z]});
    }
    return pontos;
}

std::vector<LinhaPontoVariaveis> LinhasPontosVariaveis(const CabecalhoModelo& cab,
                                                       const ListaDados& dados,
                                                       const EixosVariaveis& e) {
    std::vector<LinhaPontoVariaveis> linhas;
    for (const PontoVariaveis& p : PontosVariaveis(cab, dados, e)) {
        // Indexes back into dados through nDado - 1 to fetch the address and complement, which
        // PontoVariaveis does not carry.
        const RegistroDado& d = *dados[static_cast<std::size_t>(p.nDado - 1)];
        linhas.push_back({FormataC("%4d", p.nDado), FormataNumero(p.x, Casas(cab, e.x)),
                          FormataNumero(p.y, Casas(cab, e.y)), FormataNumero(p.z, Casas(cab, e.z)),
                          LeTextoFixo(d.szEndereco), LeTextoFixo(d.szComplemento)});
    }
    return linhas;
}
