// The residuals per variable window: one enabled variable of the chosen equation at a
// time (the spin button steps through them), either the model's equation solved for it or
// the variable regressed on all the others (the push button), with its residuals, two
// residual charts and the observation pane.
#pragma once

#include "results/residuos_variavel.h"
#include "results/ui/pagina_grade_residuos.h"

#include <memory>

class CResiduosPropertyGrid;
class wxSpinButton;
class wxToggleButton;

wxWindow* AbreJanelaResiduosVariaveis(CQueltoDoc& doc, wxWindow* principal);

class CResiduosVarView : public CPaginaGradeResiduos {
public:
    CResiduosVarView(wxWindow* pai, CQueltoDoc& doc);

    const ResultadoResiduosVariavel& Resultado() const { return m_r; }
    const SelecaoResiduosVariavel& Selecao() const { return m_s; }
    CResiduosPropertyGrid* Painel() const { return m_pPainel; }
    wxToggleButton* Caixa() const { return m_pCaixa; }
    wxSpinButton* Spin() const { return m_pSpin; }
    // The spin button's notification (delta <= 0 down, > 0 up).
    void MoveVariavel(int delta);
    // The push button as a click leaves it: the model's way when set.
    void DefineResiduoModelo(bool b);

    void AoSelecionarLinha(int linha) override;

private:
    void Prepara() override;
    void Recalcula() override;
    void Redesenha() override;
    void Dispoe();

    CResiduosPropertyGrid* m_pPainel;
    wxSpinButton* m_pSpin;
    wxToggleButton* m_pCaixa;
    ResultadoResiduosVariavel m_r;
    SelecaoResiduosVariavel m_s;
    int m_k = 0;
};
