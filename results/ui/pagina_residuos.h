// "Resíduos Regressão": every included observation of the chosen equation with its
// observed value, estimate, residuals and shares of variation, on the regression scale or
// in the price's own units; the standardised residuals against the estimates; and the
// observation pane, in which observations are marked to be disabled when the window closes.
#pragma once

#include "results/residuos.h"
#include "results/ui/pagina_grade_residuos.h"

class CResiduosPropertyGrid;

class CResiduosView : public CPaginaGradeResiduos {
public:
    CResiduosView(wxWindow* pai, CQueltoDoc& doc);

    CResiduosPropertyGrid* Painel() const { return m_pPainel; }
    const ResultadoResiduos& Resultado() const { return m_r; }
    bool EscalaRegressao() const { return m_bEscalaRegressao; }
    // 32917: the other scale; the table and chart are refilled (marks are lost).
    void TrocaEscala();
    // The check item of the pane as a click leaves it: the row shown is marked "*" when
    // unticked; a locked model refuses (312) and the row stays as it was.
    void AoMarcar(bool bHabilitado);
    // The 1-based file positions of the rows marked "*".
    std::vector<int> Marcados() const;

    void AoSelecionarLinha(int linha) override;
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;
    void AoFecharJanela() override;

private:
    void Prepara() override;
    void Recalcula() override;
    void Redesenha() override;
    void Preenche();

    CResiduosPropertyGrid* m_pPainel;
    ResultadoResiduos m_r;
    bool m_bEscalaRegressao = true;
    bool m_bCarregado = false;
};
