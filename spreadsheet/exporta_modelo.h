// The model export to a workbook: the sample, the variables and, for a calculated model,
// the observed, calculated and residual values of the chosen equation.
#pragma once

#include "model/arquivo_modelo.h"
#include "model/registros.h"

#include <filesystem>
#include <functional>

class CPastaTrabalho;

// The dependent variable's value v of observation r in the scale the equation was fitted in.
using FuncaoObservado =
    std::function<double(const CabecalhoModelo& cab, const ListaDados& dados, int v, int r)>;

// Fills a workbook reset to four sheets with the model; false when the header's counts do
// not describe the records given.
bool PreenchePastaModelo(CPastaTrabalho& pasta, const CabecalhoModelo& cab,
                         const ListaDados& dados, const FuncaoObservado& observado);
// Writes the workbook file (under a temporary name, renamed when complete); false when the
// model is inconsistent or the file could not be written.
bool ExportaModeloPlanilha(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                           const ListaDados& dados, const FuncaoObservado& observado);
// The same with the observed values through the model's own transformation (TransformaDado).
bool ExportaModeloPlanilha(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                           const ListaDados& dados);
