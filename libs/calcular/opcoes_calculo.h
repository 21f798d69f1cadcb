// The rules of the options dialog and of the variable analysis, without windows: what the
// dialog shows when it opens, what its commands write into the working header, and the
// analysis text.
#pragma once

#include "model/arquivo_modelo.h"

#include <string>
#include <vector>

// Names of the transformation codes 0..7 as every list of the dialog shows them.
extern const char* const NOMES_TRANSFORMACAO[NUM_TRANSFORMACOES];

// Rows of the dialog's variable lists and what depends on the header.
struct EstadoOpcoes {
    std::vector<std::string> nomes; // enabled variables, model order (UTF-8)
    std::vector<int> escolhas;      // the code chosen for each row, 0 "Auto" .. 7
    bool bReconsiderarHabilitado = true;
    bool bSelecaoHabilitada = true;
};

// What the dialog does as it opens; it also normalises the working header (method,
// code x allowed, reconsider cleared when nothing is excluded, ordering row clamped).
EstadoOpcoes IniciaOpcoes(CabecalhoModelo& trabalho);
// "&Geral", "&Simplificado" or "&Dirigido" (the last forces "Regressão").
void EscolheMetodo(CabecalhoModelo& trabalho, EstadoOpcoes& estado, int nMetodo);
// "&Calcular": the choices become the per-variable choices and the fixed codes of
// equation 0 (compact order); the switches and the ordering row are stored.
void ConfirmaOpcoes(CabecalhoModelo& trabalho, const EstadoOpcoes& estado, bool bAnalisar,
                    bool bDurbinWatson, int nLinhaDW, bool bReconsiderar);

// The analysis text of every enabled variable (a value equal in every record, excluded
// or not, is constant; with one record or none every variable is). True when some
// variable is constant.
bool AnalisaVariaveis(const CabecalhoModelo& cab, const ListaDados& dados, std::string& texto);
