/*
 * Maps commands to result-window slots and holds the enabling rules and guards, all as plain
 * functions over CabecalhoModelo. ComandosJanela calls RegraHabilitacao for enabling and the
 * Guarda functions before each command; each Guarda function returns its message on failure and
 * nothing when the command may go on.
 */
#include "shell/nucleo/comandos_modelo.h"

#include "model/arquivo_modelo.h"
#include "model/trava_modelo.h"
#include "resources/textos.h"

std::optional<SlotJanela> SlotDoComando(int id) {
    switch (id) {
    case cmd::EDITAR_DADOS:
        return SlotJanela::Dados;
    case cmd::NBR:
        return SlotJanela::NBR;
    case cmd::PROJETAR:
        return SlotJanela::Projecao;
    case cmd::MONTE_CARLO:
        return SlotJanela::MonteCarlo;
    case cmd::EQUACAO:
        return SlotJanela::Equacao;
    case cmd::RESIDUOS:
        return SlotJanela::Residuos;
    case cmd::RESIDUOS_VARIAVEIS:
        return SlotJanela::ResiduosVariaveis;
    case cmd::CORRELACOES:
        return SlotJanela::Correlacoes;
    case cmd::PCA:
        return SlotJanela::PCA;
    case cmd::VALIDACAO:
        return SlotJanela::Validacao;
    case cmd::ADERENCIA:
        return SlotJanela::Aderencia;
    case cmd::GRAFICO_VARIAVEIS:
        return SlotJanela::GraficoVariaveis;
    case cmd::DIST_FREQUENCIA:
        return SlotJanela::DistFrequencia;
    case cmd::EXIBIR_VARIAVEIS:
        return SlotJanela::ExibirVariaveis;
    default:
        return std::nullopt;
    }
}

bool ModeloBloqueado(const CabecalhoModelo& cab) {
    // A protected model counts as locked until unlocked; a read-only model is always locked.
    return (cab.bProtegido && !cab.bDesbloqueado) || ModeloSomenteLeitura(cab);
}

int VariaveisHabilitadas(const CabecalhoModelo& cab) {
    int n = 0;
    // Only indices below NumeroVariaveis are counted.
    for (int v = 0; v < NumeroVariaveis(cab); ++v)
        if (cab.bHabilitada[v])
            ++n;
    return n;
}

bool RegraHabilitacao(int id, const CabecalhoModelo& cab) {
    const bool calculado = cab.nCalculado != 0;
    switch (id) {
    case cmd::CORRELACOES:
    case cmd::EQUACAO:
    case cmd::ANALISE_VARIANCIA:
    case cmd::MONTE_CARLO:
    case cmd::PCA:
    case cmd::PROJETAR:
    case cmd::RESIDUOS:
    case cmd::RESIDUOS_VARIAVEIS:
    case cmd::RESULTADOS:
    case cmd::ADERENCIA:
        return calculado;
    case cmd::MODELOS:
        // The equation choice needs a calculation and at least two equations to choose between.
        return calculado && cab.nEquacoes >= 2;
    case cmd::OUTLIERS:
        // Outliers are counted per equation, so only the chosen equation's count matters.
        return calculado && cab.nOutliers[EquacaoEscolhida(cab)] != 0;
    case cmd::VALIDACAO:
        return calculado && cab.nDadosValidacao != 0;
    case cmd::RECONSIDERAR_DADOS:
        return cab.nDadosHabilitados < cab.nDados;
    case cmd::DESPROTEGER:
        return cab.bProtegido && !cab.bDesbloqueado;
    case cmd::EXIBIR_VARIAVEIS:
        return cab.nDados >= 2;
    case cmd::K_MEDIAS:
        // K_MEDIAS is never enabled, so Executa drops it in its Habilitado check.
        return false;
    default:
        return true;
    }
}

std::optional<std::string> GuardaProtecao(const CabecalhoModelo& cab) {
    if (ModeloSomenteLeitura(cab))
        return TextoSomenteLeitura(cab);
    if (ModeloBloqueado(cab))
        return std::string(Texto(312));
    return std::nullopt;
}

std::optional<std::string> GuardaVariaveis(const CabecalhoModelo& cab) {
    const int dep = cab.nDependente;
    // The dependent index is range-checked before bHabilitada is read; a negative or out-of-range
    // index gets the same message as a disabled dependent.
    if (dep < 0 || dep >= NumeroVariaveis(cab) || !cab.bHabilitada[dep])
        return std::string(textos_comandos::DEPENDENTE_DESABILITADA);
    if (VariaveisHabilitadas(cab) < 2)
        return std::string(textos_comandos::VARIAVEIS_INSUFICIENTES);
    return std::nullopt;
}

std::optional<std::string> GuardaDados(const CabecalhoModelo& cab) {
    // Example: with 3 enabled variables, at least 4 enabled records are needed.
    if (cab.nDadosHabilitados < VariaveisHabilitadas(cab) + 1)
        return std::string(textos_comandos::DADOS_INSUFICIENTES);
    return std::nullopt;
}

std::optional<std::string> GuardaLimiteVariaveis(const CabecalhoModelo& cab) {
    if (cab.nVariaveis >= MAX_VARIAVEIS)
        return TextoFormatado(296, "40");
    return std::nullopt;
}

std::string PerguntaSalvar(const std::string& titulo) {
    return "Deseja salvar as alterações em " + titulo + "?";
}
