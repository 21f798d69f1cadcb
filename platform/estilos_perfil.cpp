/*
 * Loads and saves the chart-style table as binary profile data under Options/Graficos; when
 * nothing is read, the table gets its defaults and false is returned.
 */
#include "platform/estilos_perfil.h"
#include "platform/perfil.h"

bool LeEstilosGraficos(EstilosGraficos& tabela) {
    std::vector<std::uint8_t> dados;
    if (!LePerfilBinario("Options", "Graficos", dados)) {
        DefinePadroes(tabela);
        return false;
    }
    return LeEstilos(dados.data(), dados.size(), tabela);
}

bool GravaEstilosGraficos(const EstilosGraficos& tabela) {
    const auto dados = SerializaEstilos(tabela);
    return GravaPerfilBinario("Options", "Graficos", dados.data(), dados.size());
}
