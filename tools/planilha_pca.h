// The principal-component workbook: the model's description ("Modelo"), its regression
// results with the analysis of variance ("Resultados"), its observations ("Dados") and the
// principal components with the squares of the eigenvectors as formulas ("PCA"), styled.
#pragma once

#include "model/arquivo_modelo.h"
#include "tools/tabela_pca.h"

#include <filesystem>

class CMotorPlanilha;

// Fills a workbook just created in the engine; false when an engine operation failed or
// the model's counts do not describe the records given.
bool PreenchePlanilhaPCA(CMotorPlanilha& motor, const CabecalhoModelo& cab,
                         const ListaDados& dados, const TabelaPCA& pca);
// Creates, fills and closes the workbook at arquivo (written beside it and renamed, so
// whatever stood there survives a failure); false when anything failed.
bool ExportaPlanilhaPCA(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                        const ListaDados& dados, const TabelaPCA& pca);
