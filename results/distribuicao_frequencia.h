// The frequency distribution window: the class counts of each enabled variable, the
// class table, the histogram and the grid of the included observations.
#pragma once

#include "model/arquivo_modelo.h"
#include "results/grafico.h"

#include <array>
#include <string>
#include <vector>

inline constexpr int MIN_CLASSES_FREQUENCIA = 2;
inline constexpr int MAX_CLASSES_FREQUENCIA = 64;

// Gives every enabled variable (by its position among the enabled ones) whose stored
// class count lies outside 2..64 the default floor(sqrt(n)), n the included
// observations, bounded to 2..40.
void AjustaClassesFrequencia(CabecalhoModelo& cab, int nIncluidos);
// Stores a class count for position v, clamped to 2..64 (the spin button's steps).
void DefineClassesFrequencia(CabecalhoModelo& cab, int v, int nClasses);

struct DistribuicaoFrequencia {
    int nClasses = 0;
    double largura = 0.0;
    std::vector<double> limiteInferior, absoluta, relativa, acumulada; // per class
    // "Classe", "Intervalo de Classe", "Freq. Absoluta", "Freq. Relativa", "Freq. Acumulada"
    std::vector<std::array<std::string, 5>> linhas;
    DadosGrafico histograma; // series 0 the classes (green), series 1 the line (empty)
};

// The classes of the variable at position v among the enabled variables, over the
// included work records. The classes are sized anew on every call; when every value is
// the same (width 0) all of them fall in the first class.
DistribuicaoFrequencia CalculaDistFrequencia(const CabecalhoModelo& cab,
                                             const ListaTrabalho& registros, int v);

// The data grid: per included observation its number ("%d") and the values of every
// enabled variable with their decimals.
std::vector<std::vector<std::string>> LinhasDadosFrequencia(const CabecalhoModelo& cab,
                                                            const ListaTrabalho& registros);
