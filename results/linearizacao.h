// The linearisation search: replaces the transformation of one variable of the chosen
// equation by the power x^p that fits best, stepping p from the variable's current
// transformation, and recomputes the equation's statistics, residuals and Durbin-Watson
// statistic in a working copy of the header; applying writes the model file.
#pragma once

#include "model/arquivo_modelo.h"
#include "model/notificador.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct PassoLinearizacao {
    double expoente;
    double criterio; // q of the fit with that exponent
};

struct ResultadoLinearizacao {
    bool bAlterada = false; // the working copy holds a new exponent
    int nPassos = 0;        // N = trunc(I / P)
    double expoente = 0.0;  // the kept exponent
    std::vector<PassoLinearizacao> passos; // every exponent tried, in order
};

// The number of steps N = trunc(I / P) of the texts of "Incremento" and "Passo" (a P of
// exactly 0 counts as 1); 0 when no step is taken.
int NumeroPassos(const std::string& incremento, const std::string& passo);

// copia: the working copy of the header (its nEquacaoEscolhida is the equation e);
// dados: the document's records, whose residuals of e are rewritten when an exponent is
// kept; variavel: the checked row, a position among the enabled variables, or -1;
// incremento and passo: the texts of "Incremento" and "Passo". progresso receives the
// step number. Nothing changes when no better exponent is found, when a fit cannot be
// computed or when the statistics of the kept exponent are not finite.
ResultadoLinearizacao BuscaPotencias(CabecalhoModelo& copia, ListaDados& dados, int variavel,
                                     const std::string& incremento, const std::string& passo,
                                     Notificador& notificador,
                                     const std::function<void(int)>& progresso = {});

// The property grid of the dialog for equation e: "Coef. Regressão" Correlação and
// Determinação, "Coef. Estimativa" Correlação and Determinação, Fisher, Sig. Modelo,
// Durbin Watson, d Calculado, DP Regressão, DP Estimativa, Outliers, Dist. Residuos
// (Durbin Watson and d Calculado empty when the statistic is off).
std::array<std::string, 12> MostraResultados(const CabecalhoModelo& cab, int e);

// "&Aplicar": the working copy becomes the document's header and the whole model file is
// written; a failed write restores the document's header and returns false.
bool AplicaLinearizacao(const std::filesystem::path& arquivo, CabecalhoModelo& documento,
                        const CabecalhoModelo& copia, const ListaDados& dados,
                        const ListaAvaliandos* avaliandos);
