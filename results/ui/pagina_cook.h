// "Distância de Cook" and "Resíduos RNA": the influence of each included observation on
// the chosen equation (standardised residuals and Cook's distances on the regression
// scale), and the trained network's residuals in the price's own units; each a table and
// two charts.
#pragma once

#include "results/distancia_cook.h"
#include "results/residuos_rna.h"
#include "results/ui/pagina_grade_residuos.h"

#include <memory>

class CDCookView : public CPaginaGradeResiduos {
public:
    CDCookView(wxWindow* pai, CQueltoDoc& doc);
    const ResultadoCook& Resultado() const { return m_r; }

private:
    void Prepara() override;
    void Recalcula() override;
    void Redesenha() override;
    int SeriePontos(int grafico) const override { return grafico == 0 ? 3 : 1; }

    ResultadoCook m_r;
};

class CResiduosViewRNA : public CPaginaGradeResiduos {
public:
    CResiduosViewRNA(wxWindow* pai, CQueltoDoc& doc);
    const ResultadoResiduosRNA& Resultado() const { return m_r; }

private:
    void Prepara() override;
    void Recalcula() override;
    void Redesenha() override;

    ListaTrabalho m_registros;
    ResultadoResiduosRNA m_r;
};
