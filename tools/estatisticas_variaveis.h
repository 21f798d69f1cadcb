// Sum, minimum and maximum of every model variable over the included observations, as the
// variable chart and the scatter views list them beside their points.
#pragma once

#include "model/arquivo_modelo.h"

#include <functional>
#include <optional>
#include <vector>

struct EstatisticaVariavel {
    double dSoma = 0;
    double dMinimo = 0;
    double dMaximo = 0;
};

struct EstatisticasVariaveis {
    int nIncluidas = 0;                     // observations that are not excluded
    std::vector<EstatisticaVariavel> vars;  // one per model variable, model order

    // Sum / included observations; nothing when no observation is included.
    std::optional<double> Media(int v) const;
    // Nothing when no observation is included (there is no first value to start from).
    std::optional<double> Minimo(int v) const;
    std::optional<double> Maximo(int v) const;
};

// Which value of an observation is summed.
enum class ValorEstatistica {
    Bruto,        // as stored
    Transformado, // by the chosen equation's transformations (TransformaDado)
};
// A scaled sample (the network's 0.2..0.8 axis) is summed as Bruto over the caller's scaled
// copy of the records.

// Scans the observations in file order; the minimum and the maximum start at the first
// included observation's value, so an all-negative variable keeps its true maximum.
EstatisticasVariaveis CalculaEstatisticasVariaveis(const CabecalhoModelo& cab,
                                                   const ListaDados& dados,
                                                   ValorEstatistica valor);
// The same with any value of observation r and variable v.
EstatisticasVariaveis CalculaEstatisticasVariaveis(
    const CabecalhoModelo& cab, const ListaDados& dados,
    const std::function<double(int v, int r)>& valor);
