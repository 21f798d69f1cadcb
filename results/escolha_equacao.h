// The choice of the regression equation: the candidates' rows in either order, the
// figures of the candidate shown, and the values it gives the properties to appraise
// with their 80 % interval.
#pragma once

#include "model/arquivo_modelo.h"

#include <array>
#include <string>
#include <vector>

struct ItemEquacao {
    double dCorrelacao = 0.0;
    double dCorrelacaoBruta = 0.0;
    int nEquacao = 0;
};

struct ListaEquacoes {
    std::vector<ItemEquacao> itens;
    std::vector<std::string> textos; // the combo's rows, in the items' order
};

// Equation order, "%i - %8.7f  /  %8.7f".
ListaEquacoes PreencheEquacoes(const CabecalhoModelo& cab);
// Descending by dCorrelacaoBruta (bOrdemBruta) or dCorrelacao, "%i -  %8.7G  /  %8.7G".
ListaEquacoes OrdenaEquacoes(const CabecalhoModelo& cab, bool bOrdemBruta);

struct FigurasEquacao {
    std::string determinacao, fisher, durbinWatson, desvioPadrao, outliers, distribuicao;
    // per enabled variable: "Variáveis", "Transf.", "Relac.", "t Calculado", "Significância"
    std::vector<std::array<std::string, 5>> variaveis;
};
FigurasEquacao MostraEquacao(const CabecalhoModelo& cab, int e);

// Rows "Imovel", "Valor", "Max.", "Min.", "%Amp.", "%Max.", "%Min." for every property to
// appraise under equation e; t the Student value for 80 %. Empty when the centred cross
// products of the transformed independents cannot be inverted or there is nothing to
// appraise.
std::vector<std::array<std::string, 7>> ValoresAvaliandos(const CabecalhoModelo& cab,
                                                          const ListaDados& dados,
                                                          const ListaAvaliandos& avaliandos,
                                                          int e, double t);
