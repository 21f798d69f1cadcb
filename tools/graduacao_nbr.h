// The NBR 14653-2 fundamentals grading of a regression model: the points of the three
// items the model decides (quantity of data, significance of the regressors and of the
// F test), the sum of all six items and the grade. The criteria table ("NBR14653.txt")
// is a text table whose column 6 carries the points: rows 2..7 items 1..6, row 11 the
// sum, row 13 the grade.
#pragma once

#include <array>
#include <string>
#include <string_view>

struct CabecalhoModelo;
class TabelaTexto;

inline constexpr int COLUNA_PONTOS_NBR = 6;
inline constexpr int LINHA_PRIMEIRO_ITEM_NBR = 2; // item i (1..6) is row i + 1
inline constexpr int LINHA_SOMA_NBR = 11;
inline constexpr int LINHA_GRAU_NBR = 13;
inline constexpr char ARQUIVO_NBR[] = "NBR14653.txt";

// Item 2: 3 points when n >= 6K, 2 when n >= 4K, 1 when n >= 3K, else 0 (K counts the
// dependent variable).
int PontosQuantidadeDados(int n, int k);
// Item 5: the worst enabled regressor of the chosen equation; its significance level
// 100 - dSignificancia gives 3 up to 10 %, 2 up to 20 %, 1 up to 30 %. 3 without regressors,
// 0 when the model is not calculated.
int PontosSignificanciaRegressores(const CabecalhoModelo& cab);
// Item 6: the F test's level 100 (1 - dSignificanciaModelo) gives 3 up to 1 %, 2 up to 2 %,
// 1 up to 5 %; 0 when the model is not calculated.
int PontosSignificanciaModelo(const CabecalhoModelo& cab);
// "III", "II", "I" or "s/fundamentação" for the points of items 1..6 and their sum.
std::string GrauFundamentacao(const std::array<int, 6>& pontos, int soma);
// Points typed by the user, limited to 0..3.
int LimitaPontos(double valor);
// The integer a cell's text begins with (blanks and a sign allowed); 0 when none.
int InteiroInicial(std::string_view texto);

// Writes the computed items' points into the table, then the sum of column 6 rows 2..7
// and the grade. Cells the table lacks are neither read nor written.
void GraduaFundamentacao(TabelaTexto& grade, const CabecalhoModelo& cab);
