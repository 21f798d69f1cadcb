/*
 * Shared look-ups: which variables are enabled, how many records exist and are included, and a
 * walk over the work records. Each count is capped by both nDados and the list's size.
 */
#include "results/variaveis.h"

#include <algorithm>

std::vector<int> IndicesHabilitadas(const CabecalhoModelo& cab) {
    std::vector<int> idx;
    const int k = NumeroVariaveis(cab);
    for (int v = 0; v < k; ++v)
        if (cab.bHabilitada[v] == 1)
            idx.push_back(v);
    return idx;
}

int NumeroRegistros(const CabecalhoModelo& cab, std::size_t tamanho) {
    // nDados 50 with 40 records gives 40; a negative nDados gives 0.
    return std::min<int>(std::clamp(cab.nDados, 0, MAX_DADOS), static_cast<int>(tamanho));
}

int ContaIncluidos(const CabecalhoModelo& cab, const ListaDados& dados) {
    int c = 0;
    const int n = NumeroRegistros(cab, dados.size());
    for (int r = 0; r < n; ++r)
        c += dados[r] && dados[r]->bDesabilitado == 0;
    return c;
}

int ContaIncluidos(const CabecalhoModelo& cab, const ListaTrabalho& registros) {
    int c = 0;
    const int n = NumeroRegistros(cab, registros.size());
    for (int r = 0; r < n; ++r)
        c += registros[r] && registros[r]->bExcluido == 0;
    return c;
}

PercorreTrabalho PercorreLista(const ListaTrabalho& registros) {
    // The returned function holds the list by reference, so the list must outlive it.
    return [&registros](const std::function<void(int, const RegistroTrabalho&)>& f) {
        for (std::size_t i = 0; i < registros.size(); ++i)
            if (registros[i])
                f(static_cast<int>(i), *registros[i]);
    };
}
