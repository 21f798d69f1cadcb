// The correlations window: the isolated and partial correlations between the enabled
// variables (as the chosen equation transforms them) in two grids on bottom tabs, and
// for one variable chosen with the spin button, two bar charts; printed one page per
// variable with both charts.
#pragma once

#include "model/arquivo_modelo.h"
#include "results/correlacoes.h"
#include "results/ui/impressao_resultado.h"
#include "results/ui/janela_resultado.h"

#include <vector>

class CGridModelo;
class CTChart;
class wxNotebook;
class wxSpinButton;

class CCorrelacoesView : public CPaginaResultado, private PaginasImpressao {
public:
    CCorrelacoesView(wxWindow* pai, CQueltoDoc& doc);

    wxNotebook* Abas() const { return m_pAbas; }
    CGridModelo* Grade(int i) const { return i == 0 ? m_pIsoladas : m_pParciais; }
    CTChart* Grafico(int i) const { return i == 0 ? m_pGraficoIsoladas : m_pGraficoParciais; }
    wxSpinButton* Giro() const { return m_pGiro; }
    int Variaveis() const { return m_nVariaveis; }
    int VariavelGrafico() const { return m_nVariavelGrafico; }
    // The spin's step: a positive delta to the next variable, otherwise to the previous
    // one, within the enabled variables (the dependent last).
    void MudaVariavel(int delta);

    const std::vector<int>& Repassados() const override;
    void Copia() override;
    PaginasImpressao* Impressao() override { return this; }
    wxString TituloImpressao() const override;

private:
    void Prepara() override;
    void Recalcula() override;
    int Prepara(ContextoImpressao& c) override;
    void ImprimePagina(ContextoImpressao& c, int pagina) override;
    void Termina() override;

    void PreencheGrade(CGridModelo& grade, const double* matriz);
    void PreencheGraficos();
    void Dispoe();

    wxNotebook* m_pAbas;
    CGridModelo* m_pIsoladas;
    CGridModelo* m_pParciais;
    CTChart* m_pGraficoIsoladas;
    CTChart* m_pGraficoParciais;
    wxSpinButton* m_pGiro;
    std::vector<double> m_dCorrelacoesIsoladas;
    std::vector<double> m_dCorrelacoesParciais;
    int m_nVariaveis = 0;
    int m_nVariavelGrafico = 0;
    wxSize m_ppi;
};

// The correlations window of the document, shown and filled.
wxWindow* AbreJanelaCorrelacoes(CQueltoDoc& doc, wxWindow* principal);
