/*
 * Turns the header into the options window's opening state, and checks the values typed back
 * before copying them into the header. IniciaOpcoesRNA counts the enabled variables and derives
 * the neuron range from them. ConfirmaOpcoesRNA checks the typed neurons against that same range
 * through VerificaNeuronios. Each Verifica function returns 0 or a message id.
 */
#include "network/opcoes_rna.h"

#include "network/textos_rede.h"

#include <algorithm>

int VariaveisHabilitadasOpcoes(const CabecalhoModelo& cab) {
    // Clamping keeps the loop inside bHabilitada; a negative count counts nothing.
    const int nVariaveis = std::clamp(cab.nVariaveis, 0, MAX_VARIAVEIS);
    int m = 0;
    for (int v = 0; v < nVariaveis; ++v)
        m += cab.bHabilitada[v] != 0;
    return m;
}

FaixaNeuronios FaixaNeuroniosOpcoes(int nHabilitadas) {
    // Example: 4 enabled variables give 6 .. MAX_NEURONIOS_OCULTOS, while 1 enabled gives 0, which
    // is raised to 2.
    return {std::clamp(2 * nHabilitadas - 2, NEURONIOS_MINIMO_OPCOES, MAX_NEURONIOS_OCULTOS),
            MAX_NEURONIOS_OCULTOS};
}

int NeuroniosIniciais(int nArmazenados, int nHabilitadas) {
    // The stored count is kept only when it fits the spin range. With 4 enabled variables a stored
    // 3 fails, being below 6, and the window opens with 7.
    if (nArmazenados >= 2 * nHabilitadas - 2 && nArmazenados <= MAX_NEURONIOS_OCULTOS &&
        nArmazenados >= NEURONIOS_MINIMO_OPCOES)
        return nArmazenados;
    return std::clamp(2 * nHabilitadas - 1, NEURONIOS_MINIMO_OPCOES, MAX_NEURONIOS_OCULTOS);
}

int FuncaoAtivacaoOpcoes(int nArmazenada) {
    return nArmazenada >= ATIV_LINEAR && nArmazenada <= ATIV_TANGENTE ? nArmazenada : ATIV_LINEAR;
}

EstadoInicialOpcoesRNA IniciaOpcoesRNA(CabecalhoModelo& cab) {
    EstadoInicialOpcoesRNA e;
    e.nHabilitadas = VariaveisHabilitadasOpcoes(cab);
    e.faixa = FaixaNeuroniosOpcoes(e.nHabilitadas);
    cab.nNeuroniosOcultos = NeuroniosIniciais(cab.nNeuroniosOcultos, e.nHabilitadas);
    const bool bTreinada = cab.bRedeTreinada != 0;
    // An untrained network must start from random weights, so the box is checked and locked. Only
    // a trained network lets the user keep its weights, and only an untrained one may change its
    // neuron count.
    e.bIniciarPesos = !bTreinada;
    e.bIniciarPesosHabilitado = bTreinada;
    e.bNeuroniosHabilitados = !bTreinada;
    cab.bIniciarPesos = bTreinada ? 0 : 1;
    e.bSaidaLinear = cab.bSaidaLinear == 1;
    e.nFuncao = FuncaoAtivacaoOpcoes(cab.nFuncaoAtivacao);
    return e;
}

int VerificaTaxaAprendizagem(double taxa) {
    return taxa >= TAXA_APRENDIZAGEM_MINIMA && taxa <= TAXA_APRENDIZAGEM_MAXIMA
               ? 0
               : TXT_TAXA_APRENDIZAGEM_FAIXA;
}

int VerificaTolerancia(double tolerancia) {
    return tolerancia < 1.0 ? 0 : TXT_TOLERANCIA_INFERIOR_1;
}

int VerificaEpocas(int nEpocas) {
    return nEpocas >= EPOCAS_MINIMO ? 0 : TXT_EPOCAS_SUPERIOR_1;
}

int VerificaNeuronios(int nNeuronios, int nHabilitadas) {
    const FaixaNeuronios f = FaixaNeuroniosOpcoes(nHabilitadas);
    return nNeuronios >= f.minimo && nNeuronios <= f.maximo ? 0 : TXT_NEURONIOS_FAIXA;
}

ResultadoOpcoesRNA ConfirmaOpcoesRNA(CabecalhoModelo& cab, const ValoresOpcoesRNA& valores,
                                     int nHabilitadas) {
    ResultadoOpcoesRNA r;
    if ((r.nMensagem = VerificaTaxaAprendizagem(valores.dTaxaAprendizagem)) != 0) {
        r.campo = CampoOpcoesRNA::Taxa;
        return r;
    }
    // The rate is stored before the other checks, so refusing a later field still leaves the new
    // rate in the header.
    cab.dTaxaAprendizagem = valores.dTaxaAprendizagem;
    if ((r.nMensagem = VerificaTolerancia(valores.dTolerancia)) != 0) {
        r.campo = CampoOpcoesRNA::Tolerancia;
        return r;
    }
    if ((r.nMensagem = VerificaEpocas(valores.nEpocas)) != 0) {
        r.campo = CampoOpcoesRNA::Epocas;
        return r;
    }
    if ((r.nMensagem = VerificaNeuronios(valores.nNeuronios, nHabilitadas)) != 0) {
        r.campo = CampoOpcoesRNA::Neuronios;
        return r;
    }
    cab.dTolerancia = valores.dTolerancia;
    cab.nFuncaoAtivacao = FuncaoAtivacaoOpcoes(valores.nFuncao);
    cab.bIniciarPesos = valores.bIniciarPesos ? 1 : 0;
    cab.bSaidaLinear = valores.bSaidaLinear ? 1 : 0;
    cab.nNeuroniosOcultos = valores.nNeuronios;
    cab.nSaidasIniciar = 1;
    cab.nSaidas = 1;
    cab.dMomentum = valores.dMomentum;
    cab.nEpocas = valores.nEpocas;
    return r;
}

bool AjustaLimiteProgresso(double& limite, double erro, double tolerancia) {
    bool bMudou = false;
    if (erro > limite) {
        limite = erro;
        bMudou = true;
    }
    // At most one division per call. A limit of 1.0 with error 0.05 and tolerance 0.01 becomes
    // 0.1, while an error of 2.0 only raises the limit to 2.0.
    if (limite / 10.0 > erro && erro > tolerancia) {
        limite /= 10.0;
        bMudou = true;
    }
    return bMudou;
}
