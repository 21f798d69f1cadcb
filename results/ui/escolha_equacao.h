// "Opções - Equações de regressão": the candidate equations of a calculated model, each
// one's figures and the values it gives the properties to appraise with their 80 %
// interval; makes the one shown the chosen equation or starts the linearisation search on
// it. Also the choice of the equation as the model window and the result views run it.
#pragma once

#include "results/escolha_equacao.h"
#include "shell/controles/ids_comando.h"

#include <wx/dialog.h>

#include <array>

class CQueltoDoc;
class wxChoice;
class wxListCtrl;
class wxTextCtrl;
class wxButton;

class COpcoesEquacoes : public wxDialog {
public:
    // Loads the document's records when they are not loaded.
    COpcoesEquacoes(CQueltoDoc& doc, wxWindow* pai = nullptr);

    // The combo in equation order, the given row selected.
    void PreencheEquacoes(int linha);
    void MostraEquacao(int e);
    // The chosen index differs from the one at opening, or a linearisation was applied
    // (the file then already holds it).
    bool Alterada() const;

    // Every close but "&Aplicar" restores the index found at opening, unless a
    // linearisation was applied meanwhile.
    void EndModal(int retorno) override;

    enum {
        ID_EQUACOES = 1049,
        ID_ORDEM = IdWx(32810), // wx refuses window ids from 0x7FFF on
        ID_DETERMINACAO = 1055,
        ID_FISHER = 1076,
        ID_DURBIN_WATSON = 1058,
        ID_DESVIO_PADRAO = 1057,
        ID_OUTLIERS = 1105,
        ID_DIST_RESIDUOS = 1125,
        ID_VARIAVEIS = 1089,
        ID_AVALIANDOS = 1090,
        ID_LINEARIZAR = 1166,
    };

private:
    void Preenche(const ListaEquacoes& lista, int linha);
    int EquacaoMostrada() const;
    void OnOrdem();
    void OnAplicar();
    void OnLinearizar();

    CQueltoDoc& m_doc;
    int m_nEscolhidaAbertura;
    double m_dT; // Student t for 80 % confidence, taken at opening
    bool m_bOrdemBruta;
    bool m_bLinearizada = false;
    ListaEquacoes m_equacoes; // the combo's rows
    wxChoice* m_pEquacoes;
    wxButton* m_pOrdem;
    std::array<wxTextCtrl*, 6> m_edicoes; // 1055, 1076, 1058, 1057, 1105, 1125
    wxListCtrl* m_pVariaveis;
    wxListCtrl* m_pAvaliandos;
};

// Command 32853: a locked model is refused with message 312; otherwise the dialog runs,
// and when the choice changed the model is saved to its own file and every view of the
// document gets update hint 3. True when the choice changed.
bool EscolheEquacaoModelo(CQueltoDoc& doc, wxWindow* pai);
