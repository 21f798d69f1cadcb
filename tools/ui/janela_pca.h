// The principal-component window of a calculated model: the correlation matrix of the
// enabled variables and its eigenvalues, shares and eigenvectors in two grids on tabs; below,
// the bars of one variable's correlations with all others and the scatter of two variables,
// each chosen with spin buttons; printed one page per variable with its bar chart; a tool
// bar with the workbook export.
#pragma once

#include "results/ui/impressao_resultado.h"
#include "results/ui/janela_resultado.h"
#include "tools/tabela_pca.h"

#include <vector>

class CGridModelo;
class CTChart;
class wxNotebook;
class wxSpinButton;
class wxToolBar;

// The export command of the window's tool bar.
inline constexpr int EXPORTAR_PCA = 32909;

class CPCAView : public CPaginaResultado, private PaginasImpressao {
public:
    CPCAView(wxWindow* pai, CQueltoDoc& doc);

    // The spins' positions, 0-based among the enabled variables.
    enum Giro { VARIAVEL = 0, EIXO_Y = 1, EIXO_X = 2 };

    wxNotebook* Abas() const { return m_pAbas; }
    CGridModelo* GradeCorrelacao() const { return m_pGradeCorrelacao; }
    CGridModelo* GradeAutovetores() const { return m_pGradeAutovetores; }
    CTChart* GraficoCorrelacoes() const { return m_pGraficoCorrelacoes; }
    CTChart* GraficoDispersao() const { return m_pGraficoDispersao; }
    wxSpinButton* Girador(Giro g) const { return m_pGiros[g]; }
    const TabelaPCA& Tabela() const { return m_tabela; }
    int Variaveis() const { return m_nVariaveis; }
    int Posicao(Giro g) const { return m_nPosicao[g]; }
    // A spin's step: a positive delta to the next variable, otherwise to the previous one,
    // within 0..m - 1; then both charts are redrawn.
    void MudaPosicao(Giro g, int delta);

    const std::vector<int>& Repassados() const override;
    void Copia() override;
    PaginasImpressao* Impressao() override { return this; }
    wxString TituloImpressao() const override;
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;

private:
    void Prepara() override;
    void Recalcula() override;
    int Prepara(ContextoImpressao& c) override;
    void ImprimePagina(ContextoImpressao& c, int pagina) override;
    void Termina() override;

    void ExibeAutoValores();
    void ExibeCorrelacoesIsoladas();
    void Dispoe();

    wxNotebook* m_pAbas;
    CGridModelo* m_pGradeCorrelacao;
    CGridModelo* m_pGradeAutovetores;
    CTChart* m_pGraficoCorrelacoes;
    CTChart* m_pGraficoDispersao;
    wxSpinButton* m_pGiros[3];
    TabelaPCA m_tabela;
    int m_nVariaveis = 0;
    int m_nPosicao[3] = {0, 0, 0};
    wxSize m_ppi;
};

// The frame: the tool bar with the export above the view.
class CPCAFrameWnd : public CJanelaResultado {
public:
    CPCAFrameWnd(CQueltoDoc& doc, wxMDIParentFrame* pai);
    CPCAView* Vista() const { return m_pVista; }
    wxToolBar* Barra() const { return m_pBarra; }

private:
    CPCAView* m_pVista;
    wxToolBar* m_pBarra;
};

// The window of the document, shown and filled.
wxWindow* AbreJanelaPCA(CQueltoDoc& doc, wxWindow* principal);
