// The page "Equação RNA" of the equation window: the trained network's sensitivity list
// (each enabled variable's mean and the change of the estimate when it grows by a tenth of
// its range), the table of the network's weights, and the estimate as one independent
// variable sweeps its observed range, chosen with the spin button; its printout (table
// pages, then one chart page per independent variable).
#pragma once

#include "results/sensibilidade.h"
#include "results/ui/impressao_resultado.h"
#include "results/ui/janela_resultado.h"

#include <wx/textctrl.h>

#include <memory>
#include <string>
#include <vector>

class CTChart;
class wxListCtrl;
class wxSpinButton;

// The table pages of the sensitivity list: rows per page, and the value columns ("Valor
// Médio" 20 characters, "Cresc" 16) grouped so that each group fits beside the name column
// (32 characters); all row pages of the first group first.
struct PlanoImpressaoRNA {
    int nLinhasPagina = 1;
    int nPaginasLinhas = 1;
    std::vector<std::pair<int, int>> grupos; // first and last value column (1..2)
    int PaginasTabela() const { return nPaginasLinhas * static_cast<int>(grupos.size()); }
};
PlanoImpressaoRNA PlanejaImpressaoRNA(int nVariaveis, int linhasPorPagina, int larguraArea,
                                      int larguraCaractere);

class CEquacaoViewRNA : public CPaginaResultado, private PaginasImpressao {
public:
    CEquacaoViewRNA(wxWindow* pai, CQueltoDoc& doc);
    ~CEquacaoViewRNA() override;

    static constexpr int ID_SENSIBILIDADE = 1087;
    static constexpr int ID_PESOS = 1088;
    static constexpr int ID_GRAFICO = 1144;
    static constexpr int ID_GIRO = 1134;

    wxListCtrl* Sensibilidade() const { return m_pSensibilidade; }
    wxListCtrl* Pesos() const { return m_pPesos; }
    CTChart* Grafico() const { return m_pGrafico; }
    wxSpinButton* Giro() const { return m_pGiro; }
    const ResultadoSensibilidade& Resultado() const { return m_r; }
    const std::vector<LinhaEquacao>& Linhas() const { return m_linhas; }
    int VariavelGrafico() const { return m_nVariavel; }
    // A positive delta selects the next independent variable, any other the previous one.
    void MudaVariavel(int delta);
    // The character format the formatting bar reads; setting one is accepted and ignored.
    const wxTextAttr& FormatoCaractere() const { return m_formato; }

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

    void PreencheListas();
    void PreencheGrafico(int v);
    void Dispoe();
    std::string Nome(int j) const;

    wxListCtrl* m_pSensibilidade;
    wxListCtrl* m_pPesos;
    CTChart* m_pGrafico;
    wxSpinButton* m_pGiro;
    std::unique_ptr<CabecalhoModelo> m_pCompacto;
    ResultadoSensibilidade m_r;
    std::vector<LinhaEquacao> m_linhas;
    int m_nVariavel = 0;
    bool m_bFechando = false;
    wxTextAttr m_formato;
    PlanoImpressaoRNA m_plano;
};

// The page for the equation window's hook.
CPaginaResultado* CriaPaginaEquacaoRNA(wxWindow* pai, CQueltoDoc& doc);
