/*
 * Accumulates the sum, minimum and maximum of each variable over the records that are present and
 * not disabled. It answers mean, minimum and maximum queries, returning nothing when no
 * observation was included. The general form takes any value function. The ValorEstatistica form
 * chooses between stored values and TransformaDado values and passes that choice to the general
 * form.
 */
#include "tools/estatisticas_variaveis.h"

#include "model/transformacoes.h"

#include <algorithm>

std::optional<double> EstatisticasVariaveis::Media(int v) const {
    // An out-of-range v also gives nothing.
    if (nIncluidas <= 0 || v < 0 || v >= static_cast<int>(vars.size()))
        return std::nullopt;
    return vars[v].dSoma / nIncluidas;
}

std::optional<double> EstatisticasVariaveis::Minimo(int v) const {
    if (nIncluidas <= 0 || v < 0 || v >= static_cast<int>(vars.size()))
        return std::nullopt;
    return vars[v].dMinimo;
}

std::optional<double> EstatisticasVariaveis::Maximo(int v) const {
    if (nIncluidas <= 0 || v < 0 || v >= static_cast<int>(vars.size()))
        return std::nullopt;
    return vars[v].dMaximo;
}

EstatisticasVariaveis CalculaEstatisticasVariaveis(
    const CabecalhoModelo& cab, const ListaDados& dados,
    const std::function<double(int v, int r)>& valor) {
    EstatisticasVariaveis est;
    // The variable count is clamped to 0..MAX_VARIAVEIS, so a bad header yields at most that many
    // entries.
    const int k = std::clamp(static_cast<int>(cab.nVariaveis), 0, MAX_VARIAVEIS);
    est.vars.resize(k);
    for (int r = 0; r < static_cast<int>(dados.size()); ++r) {
        // Null and disabled records are skipped and never reach the value function.
        if (!dados[r] || dados[r]->bDesabilitado)
            continue;
        // bPrimeira seeds the minimum and maximum with the first included value instead of the
        // zero defaults.
        const bool bPrimeira = est.nIncluidas == 0;
        ++est.nIncluidas;
        for (int v = 0; v < k; ++v) {
            const double x = valor(v, r);
            EstatisticaVariavel& e = est.vars[v];
            if (bPrimeira) {
                e.dMinimo = e.dMaximo = x;
            } else {
                e.dMinimo = std::min(e.dMinimo, x);
                e.dMaximo = std::max(e.dMaximo, x);
            }
            e.dSoma += x;
        }
    }
    return est;
}

EstatisticasVariaveis CalculaEstatisticasVariaveis(const CabecalhoModelo& cab,
                                                   const ListaDados& dados,
                                                   ValorEstatistica valor) {
    if (valor == ValorEstatistica::Transformado)
        return CalculaEstatisticasVariaveis(cab, dados, [&](int v, int r) {
            return TransformaDado(&cab, &dados, v, r);
        });
    // Bruto reads dValores directly, so each record it reaches must be non-null; the loop above
    // guarantees this.
    return CalculaEstatisticasVariaveis(cab, dados,
                                        [&](int v, int r) { return dados[r]->dValores[v]; });
}
