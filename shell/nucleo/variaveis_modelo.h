// The changes that the model dialogs make to a model's variables: choosing the dependent
// variable, renaming the variables and enabling or disabling them.
#pragma once

#include "shell/nucleo/acesso_modelo.h"

#include <string>
#include <vector>

// The variables' names in model order (UTF-8), one for each index 0..K-1.
std::vector<std::string> NomesVariaveis(const CabecalhoModelo& cab);
// The description of variable i (UTF-8); empty for an index outside the model.
std::string DescricaoVariavel(const CabecalhoModelo& cab, int i);

// The editor of a variable's name accepts at most this many characters.
inline constexpr int MAX_CARACTERES_NOME = 25;
// True when the text fits a variable name: at most 25 characters, all of them
// representable in the model's character set.
bool NomeVariavelValido(const std::string& nome);

enum class ResultadoTermoDependente {
    Inalterado,    // the chosen variable already is the dependent one (or no such index)
    SemDados,      // the records could not be loaded: nothing changed
    FalhaGravacao, // moved, but the save failed: records released, header re-read
    Gravado,       // moved and saved
};
// Makes variable s the dependent one: it changes place with the last variable in the
// header and in every observation, the former dependent variable is disabled, the model
// becomes not calculated and its network not trained, and the document is saved.
ResultadoTermoDependente AplicaTermoDependente(AcessoModelo& doc, int s);

// Copies the names into szNomes[0..K-1]; false (header unchanged) when the list does not
// hold K names or a name cannot be written in the model's character set.
bool GravaNomesVariaveis(CabecalhoModelo& cab, const std::vector<std::string>& nomes);

// Enables or disables variable s at once in the header; false for an index outside the
// model.
bool DefineVariavelHabilitada(CabecalhoModelo& cab, int s, bool bHabilitada);
// After the enabled variables changed: the model is not calculated and its network not
// trained; the document is marked modified and its views get update hint 1.
void ConcluiReconsiderarVariaveis(AcessoModelo& doc);
