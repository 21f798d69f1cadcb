// Every window a calculated model opens from its model window, with the slot each fills,
// and the model the tests that go through all of them open: mtcars, calculated, with two
// observations kept for the validation window.
#pragma once

#include "shell/controles/ids_comando.h"
#include "shell/nucleo/comandos_modelo.h"
#include "tests/results/oraculo_r.h"

#include <filesystem>

struct JanelaDoModelo {
    int comando;
    SlotJanela slot;
};

inline constexpr JanelaDoModelo JANELAS_DO_MODELO[] = {
    {cmd::EQUACAO, SlotJanela::Equacao},
    {cmd::RESIDUOS, SlotJanela::Residuos},
    {cmd::RESIDUOS_VARIAVEIS, SlotJanela::ResiduosVariaveis},
    {cmd::CORRELACOES, SlotJanela::Correlacoes},
    {cmd::VALIDACAO, SlotJanela::Validacao},
    {cmd::DIST_FREQUENCIA, SlotJanela::DistFrequencia},
    {cmd::ADERENCIA, SlotJanela::Aderencia},
    {cmd::PROJETAR, SlotJanela::Projecao},
    {cmd::MONTE_CARLO, SlotJanela::MonteCarlo},
    {cmd::PCA, SlotJanela::PCA},
    {cmd::GRAFICO_VARIAVEIS, SlotJanela::GraficoVariaveis},
    {cmd::EXIBIR_VARIAVEIS, SlotJanela::ExibirVariaveis},
    {cmd::NBR, SlotJanela::NBR},
    {cmd::EDITAR_DADOS, SlotJanela::Dados}};

// Writes the model; false when the file could not be written.
inline bool GravaMtcarsComValidacao(const std::filesystem::path& arquivo) {
    ModeloRegressao m = ModeloMtcars(); // calculated
    for (int i : {2, 9})
        m.dados[i]->bValidacao = 1;
    m.cab->nDadosValidacao = 2;
    return GravaModelo(arquivo, *m.cab, &m.dados, nullptr) == 1;
}
