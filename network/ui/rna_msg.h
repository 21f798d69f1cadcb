// The training's progress dialog (230): modeless above the main window while the loop runs;
// the training and validation errors and the epoch counter as texts and in two strip
// charts, "Congelar painel" to hold the display and "Finalizar" to stop the run. The loop
// calls AtualizaTreinamento after every pattern; the dialog's events are handled there.
#pragma once

#include "network/treinamento_rna.h"

#include <wx/dialog.h>
#include <wx/longlong.h>

#include <memory>

class CBotaoPlano;
class CGraficoRolante;
class wxCheckBox;
class wxTextCtrl;
class wxWindowDisabler;

class CRNAMsg : public wxDialog, public ProgressoTreinamento {
public:
    // cab: the header being trained ("Finalizar" stops its run).
    CRNAMsg(wxWindow* pai, CabecalhoModelo& cab);
    ~CRNAMsg() override;

    static constexpr int ID_TREINAMENTO = 1068;
    static constexpr int ID_VALIDACAO = 1070;
    static constexpr int ID_CONTADOR = 1069;
    static constexpr int ID_CONGELAR = 1033;
    static constexpr int ID_GRAFICO_TREINAMENTO = 1103;
    static constexpr int ID_GRAFICO_VALIDACAO = 1104;

    void AtualizaTreinamento(CabecalhoModelo& cab, bool bFimEpoca) override;
    // The run is over: the other windows take input again (before the dialog goes away,
    // which waits for idle time).
    void EncerraAtendimento();

    wxTextCtrl* Campo(int id) const;
    CGraficoRolante* Grafico(int i) const { return m_pGraficos[i]; }
    wxCheckBox* Congelar() const { return m_pCongelar; }
    CBotaoPlano* BotaoFinalizar() const { return m_pFinalizar; }
    // The chart's upper limit (0 training, 1 validation).
    double Limite(int i) const { return m_limites[i]; }

private:
    void Mostra(CabecalhoModelo& cab);
    void Escala(int i, double tolerancia);
    void Atende(bool bFimEpoca);

    CabecalhoModelo& m_cab;
    CGraficoRolante* m_pGraficos[2] = {};
    double m_limites[2] = {2.0, 2.0};
    bool m_bPrimeira = true;
    wxCheckBox* m_pCongelar = nullptr;
    CBotaoPlano* m_pFinalizar = nullptr;
    wxTextCtrl* m_pTreinamento = nullptr;
    wxTextCtrl* m_pValidacao = nullptr;
    wxTextCtrl* m_pContador = nullptr;
    std::unique_ptr<wxWindowDisabler> m_pDesabilitador;
    wxLongLong m_ultimoAtendimento = 0;
};
