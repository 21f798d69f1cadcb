// The figures of the scatter views of two variables: the headings and list rows they show,
// the filter that highlights points, the transformed view's decimals and labels, and the
// network-scaled copy of the observations the normalised view draws.
#pragma once

#include "model/arquivo_modelo.h"
#include "network/rede_neural.h"
#include "tools/estatisticas_variaveis.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

// The filter's operators, in the order of the "Filtro" list: " ", "=", "<", ">".
enum OperadorFiltro : int { FILTRO_NENHUM = 0, FILTRO_IGUAL = 1, FILTRO_MENOR = 2, FILTRO_MAIOR = 3 };

// A point is highlighted when the filter is complete (a variable and an operator) and its
// value passes; "=" asks for exact equality.
bool PassaFiltro(int nVariavelFiltro, int nOperador, double dValorFiltro, double v);

// The point grid's heading of an axis: "x = name", or "x = * name" when the variable is
// disabled.
std::string TituloEixoDispersao(const CabecalhoModelo& cab, char eixo, int v);

// The transformed view: 8 decimals for a calculated model's enabled variable whose
// transformation in the chosen equation is not "x", else the variable's own.
int DecimaisTransformada(const CabecalhoModelo& cab, int v);
// Its "Transf." column: the chosen equation's transformation of a calculated model's
// enabled variable, "x" otherwise.
std::string TransformacaoDispersao(const CabecalhoModelo& cab, int v);

// One row of a view's variable list.
struct LinhaListaDispersao {
    std::string nome, transformacao, media, minimo, maximo;
};
// The rows of every model variable from the statistics, each figure with casas(v) decimals;
// bAsterisco: disabled variables' names as "* name" (the transformed view).
std::vector<LinhaListaDispersao> LinhasListaDispersao(const CabecalhoModelo& cab,
                                                      const EstatisticasVariaveis& e,
                                                      const std::function<int(int v)>& casas,
                                                      bool bAsterisco);

// A copy of the observations scaled by the network's rule (enabled variables of the
// included observations); the model's own records stay as they are.
ListaDados CopiaNormalizada(const CabecalhoModelo& cab, const ListaDados& dados);

// The same scaling without a copy: each value is scaled when it is asked for, so the view
// holds the bounds of the variables only.
class EscalaNormalizada {
public:
    EscalaNormalizada(const CabecalhoModelo& cab, const ListaDados& dados);
    // Value v of record d as CopiaNormalizada holds it.
    double Valor(const RegistroDado& d, int v) const;

private:
    std::array<LimitesEscala, MAX_VARIAVEIS> m_limites{};
    std::array<bool, MAX_VARIAVEIS> m_bEscala{};
};
