// The rules of the network's training options: what the options window starts with and
// which typed values it accepts, as functions of the header and of the values read.
#pragma once

#include "model/registros.h"

// Accepted ranges. The learning rate and the epochs follow their messages (strings 275
// and 268); the neurons follow the spin control: twice the inputs up to 160, never below 2.
inline constexpr double TAXA_APRENDIZAGEM_MINIMA = 0.0000001;
inline constexpr double TAXA_APRENDIZAGEM_MAXIMA = 100.0;
inline constexpr int EPOCAS_MINIMO = 1;
inline constexpr int NEURONIOS_MINIMO_OPCOES = 2;

struct FaixaNeuronios {
    int minimo;
    int maximo;
};

// Enabled variables, the dependent included (m), over the model's nVariaveis.
int VariaveisHabilitadasOpcoes(const CabecalhoModelo& cab);
// The spin range for m enabled variables: max(2, 2m - 2) .. 160.
FaixaNeuronios FaixaNeuroniosOpcoes(int nHabilitadas);
// The hidden neurons the window opens with: the stored count when it lies in 2m - 2 .. 160,
// otherwise 2m - 1 (kept within 2 .. 160).
int NeuroniosIniciais(int nArmazenados, int nHabilitadas);
// The activation the window shows: the stored one, or 1 when outside 1..3.
int FuncaoAtivacaoOpcoes(int nArmazenada);

// How the options window opens, after it has written its corrections into the header.
struct EstadoInicialOpcoesRNA {
    int nHabilitadas = 0;
    FaixaNeuronios faixa{NEURONIOS_MINIMO_OPCOES, MAX_NEURONIOS_OCULTOS};
    int nFuncao = ATIV_LINEAR;
    bool bIniciarPesos = true;            // "Inicialização aleatória dos pesos" checked
    bool bIniciarPesosHabilitado = false; // the box can be changed (a trained network)
    bool bNeuroniosHabilitados = true;    // neurons edit and spin
    bool bSaidaLinear = false;
};
// Corrects nNeuroniosOcultos and bIniciarPesos in the header as the window does on opening.
EstadoInicialOpcoesRNA IniciaOpcoesRNA(CabecalhoModelo& cab);

// The string id a refused value shows, 0 when accepted.
int VerificaTaxaAprendizagem(double taxa);
int VerificaTolerancia(double tolerancia);
int VerificaEpocas(int nEpocas);
int VerificaNeuronios(int nNeuronios, int nHabilitadas);

// The values typed, already read (LeNumero for the decimals, LeInteiroDigitado for counts).
struct ValoresOpcoesRNA {
    double dTaxaAprendizagem = 0.0;
    double dTolerancia = 0.0;
    double dMomentum = 0.0;
    int nEpocas = 0;
    int nNeuronios = 0;
    int nFuncao = ATIV_SIGMOIDE;
    bool bIniciarPesos = true;
    bool bSaidaLinear = false;
};
enum class CampoOpcoesRNA { Nenhum, Taxa, Tolerancia, Epocas, Neuronios };
struct ResultadoOpcoesRNA {
    int nMensagem = 0; // string id of the refusal, 0 when accepted
    CampoOpcoesRNA campo = CampoOpcoesRNA::Nenhum;
    bool Aceito() const { return nMensagem == 0; }
};
// "Iniciar": checks in the window's order; an accepted learning rate is stored at once,
// and only when everything is accepted the rest of the options reach the header
// (nSaidasIniciar and nSaidas become 1).
ResultadoOpcoesRNA ConfirmaOpcoesRNA(CabecalhoModelo& cab, const ValoresOpcoesRNA& valores,
                                     int nHabilitadas);

// The upper limit of a progress chart's range after an epoch's error: raised to an error
// above it, then dropped to a tenth of itself while that tenth is above the error and the
// error is above the tolerance (once per epoch). True when the limit changed, so the range
// is set again (lower limit the tolerance), which clears the plotted history.
bool AjustaLimiteProgresso(double& limite, double erro, double tolerancia);
