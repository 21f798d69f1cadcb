// Small look-ups on a model that every result computation shares.
#pragma once

#include "model/arquivo_modelo.h"

#include <functional>
#include <vector>

// Model indices of the enabled variables in model order (the dependent, K-1, last).
std::vector<int> IndicesHabilitadas(const CabecalhoModelo& cab);
// Number of observations of the list whose excluded flag is clear (at most nDados).
int ContaIncluidos(const CabecalhoModelo& cab, const ListaDados& dados);
int ContaIncluidos(const CabecalhoModelo& cab, const ListaTrabalho& registros);
// The records that exist, at most nDados of them.
int NumeroRegistros(const CabecalhoModelo& cab, std::size_t tamanho);

// Hands each work record, with its index, to the function it is given: from a list in
// memory or one at a time from the model file.
using PercorreTrabalho =
    std::function<void(const std::function<void(int i, const RegistroTrabalho& t)>& f)>;
// The records of the list in order, the missing ones skipped.
PercorreTrabalho PercorreLista(const ListaTrabalho& registros);
