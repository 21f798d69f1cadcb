// The standard normal table shipped as "TabelaNormal.dat": P(0 <= Z <= z) for z from
// 0,00 to 3,99, one row per tenth (heading "0,0" .. "3,9") and one column per hundredth
// (headings "0,00" .. "0,09"), four decimals with a decimal comma.
#pragma once

#include <string>

class TabelaTexto;

inline constexpr char ARQUIVO_TABELA_NORMAL[] = "TabelaNormal.dat";

// P(0 <= Z <= z) of the standard normal distribution.
double ProbabilidadeNormalCentral(double z);
TabelaTexto MontaTabelaNormal();
// The file's bytes (TAB separated, CR LF).
std::string ConteudoTabelaNormal();
