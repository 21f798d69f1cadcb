// The texts and points of the variable chart: three variables chosen by the user (x, y, z)
// drawn as 3-D points, a list of every variable with its mean, minimum and maximum over
// the included observations, and a grid of those observations. No window behind it.
#pragma once

#include "model/arquivo_modelo.h"
#include "tools/estatisticas_variaveis.h"

#include <array>
#include <string>
#include <vector>

// Model indexes of the chosen variables.
struct EixosVariaveis {
    int x = 0, y = 0, z = 0;
};

// x the first variable, y the dependent (the last), z the second, or the only one there is.
EixosVariaveis EixosIniciais(int nVariaveis);
// One step of a spin: the index moved up (delta > 0) or down by one within 0 .. K - 1; at
// either end it stays where it is.
int PassoVariavel(int atual, int delta, int nVariaveis);

// A variable's name as the chart shows it: "* " before a disabled one's.
std::string NomeMarcado(const CabecalhoModelo& cab, int v);
// The grid headings of columns 1 to 3: "x = %s", "y = %s", "z = %s".
std::array<std::string, 3> TitulosColunas(const CabecalhoModelo& cab, const EixosVariaveis& e);

// One row of the variable list: the name, the mean ("%15.4f") and the minimum and maximum
// at the variable's decimals; the figures are empty when no observation is included.
struct LinhaListaVariaveis {
    std::string nome, media, minimo, maximo;
};
std::vector<LinhaListaVariaveis> LinhasListaVariaveis(const CabecalhoModelo& cab,
                                                      const EstatisticasVariaveis& est);

// One included observation: its 1-based number in the file and its x, y and z values.
struct PontoVariaveis {
    int nDado = 0;
    double x = 0, y = 0, z = 0;
};
// The included observations in file order.
std::vector<PontoVariaveis> PontosVariaveis(const CabecalhoModelo& cab, const ListaDados& dados,
                                            const EixosVariaveis& e);

// The grid row of an included observation: "%4d" number, x, y and z at their variables'
// decimals, address and complement.
using LinhaPontoVariaveis = std::array<std::string, 6>;
std::vector<LinhaPontoVariaveis>
LinhasPontosVariaveis(const CabecalhoModelo& cab, const ListaDados& dados, const EixosVariaveis& e);
