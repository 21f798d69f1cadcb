// The network's training options (dialog 229): the activation, the linear output, the
// learning rate, tolerance, epochs, momentum and hidden neurons, and whether training
// starts from random weights. It works on the header it is given (the command gives it a
// copy) and writes the options there only when "Iniciar" accepts them.
#pragma once

#include "model/registros.h"
#include "network/opcoes_rna.h"

#include <wx/dialog.h>

class CBotaoPlano;
class wxCheckBox;
class wxRadioButton;
class wxSpinButton;
class wxTextCtrl;

class CTreinamentoRNADlg : public wxDialog {
public:
    CTreinamentoRNADlg(wxWindow* pai, CabecalhoModelo& cab);

    static constexpr int ID_LINEAR = 1113;
    static constexpr int ID_SIGMOIDE = 1114;
    static constexpr int ID_TANGENTE = 1115;
    static constexpr int ID_SAIDA_LINEAR = 1034;
    static constexpr int ID_INICIAR_PESOS = 1033;
    static constexpr int ID_TAXA = 1068;
    static constexpr int ID_TOLERANCIA = 1069;
    static constexpr int ID_EPOCAS = 1072;
    static constexpr int ID_MOMENTUM = 1074;
    static constexpr int ID_NEURONIOS = 1070;
    static constexpr int ID_GIRO = 1134;

    wxTextCtrl* Campo(int id) const;
    wxSpinButton* Giro() const { return m_pGiro; }
    wxCheckBox* IniciarPesos() const { return m_pIniciarPesos; }
    CBotaoPlano* BotaoIniciar() const { return m_pIniciar; }
    CBotaoPlano* BotaoFechar() const { return m_pFechar; }
    int FuncaoAtivacao() const { return m_nFuncao; }

private:
    void Inicia();
    void AoIniciar(wxCommandEvent& e);
    void AoIniciarPesos(wxCommandEvent& e);
    void HabilitaNeuronios(bool b);

    CabecalhoModelo& m_cab;
    EstadoInicialOpcoesRNA m_estado;
    int m_nFuncao = ATIV_LINEAR;
    wxRadioButton* m_pFuncoes[3] = {};
    wxCheckBox* m_pSaidaLinear = nullptr;
    wxCheckBox* m_pIniciarPesos = nullptr;
    wxTextCtrl* m_pTaxa = nullptr;
    wxTextCtrl* m_pTolerancia = nullptr;
    wxTextCtrl* m_pEpocas = nullptr;
    wxTextCtrl* m_pMomentum = nullptr;
    wxTextCtrl* m_pNeuronios = nullptr;
    wxSpinButton* m_pGiro = nullptr;
    CBotaoPlano* m_pIniciar = nullptr;
    CBotaoPlano* m_pFechar = nullptr;
};
