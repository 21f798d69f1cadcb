// The export with the model's own transformation of the observed values; its own unit, so
// code that injects the transformation does not link the model's transformations.
#include "model/transformacoes.h"
#include "spreadsheet/exporta_modelo.h"

bool ExportaModeloPlanilha(const std::filesystem::path& arquivo, const CabecalhoModelo& cab,
                           const ListaDados& dados) {
    return ExportaModeloPlanilha(
        arquivo, cab, dados, [](const CabecalhoModelo& c, const ListaDados& d, int v, int r) {
            return TransformaDado(&c, &d, v, r);
        });
}
