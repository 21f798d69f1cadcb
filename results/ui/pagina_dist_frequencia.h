// The frequency distribution window: for one enabled variable at a time, its classes over
// the included observations as a table and a histogram, beside a grid of the included
// observations. The class count of each variable is kept in the model header.
#pragma once

#include "model/arquivo_modelo.h"
#include "results/distribuicao_frequencia.h"
#include "results/ui/impressao_resultado.h"
#include "results/ui/janela_resultado.h"

class CGridModelo;
class CTChart;
class wxListCtrl;
class wxSpinButton;

class CDistFrequencia : public CPaginaResultado, private PaginasImpressao {
public:
    CDistFrequencia(wxWindow* pai, CQueltoDoc& doc);

    CGridModelo* Grade() const { return m_pGrade; }
    wxListCtrl* Tabela() const { return m_pTabela; }
    CTChart* Grafico() const { return m_pGrafico; }
    wxSpinButton* GiroVariavel() const { return m_pGiroVariavel; }
    wxSpinButton* GiroClasses() const { return m_pGiroClasses; }
    int Variavel() const { return m_nVariavelDistribuicao; }
    const DistribuicaoFrequencia& Distribuicao() const { return m_dist; }
    // Spin 1134: a negative delta to the next variable, any other to the previous one.
    void MudaVariavel(int delta);
    // Spin 1135: a positive delta adds a class (up to 64), any other removes one (down to 2).
    void MudaClasses(int delta);

    const std::vector<int>& Repassados() const override;
    bool EscolheEquacao() const override { return false; }
    void Copia() override;
    PaginasImpressao* Impressao() override { return this; }
    wxString TituloImpressao() const override;
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;

private:
    void Recalcula() override;
    int Prepara(ContextoImpressao& c) override;
    void ImprimePagina(ContextoImpressao& c, int pagina) override;
    void Termina() override;

    void PreparaGrafico();
    void PreencheGrade();
    void CalculaClasses();
    void Dispoe();

    CGridModelo* m_pGrade;
    wxListCtrl* m_pTabela;
    CTChart* m_pGrafico;
    wxSpinButton* m_pGiroVariavel;
    wxSpinButton* m_pGiroClasses;
    ListaTrabalho m_registros;
    DistribuicaoFrequencia m_dist;
    int m_nVariaveis = 0;
    int m_nVariavelDistribuicao = 0;
    bool m_bNumeros = false;
};

// The frequency distribution window of the document, shown and filled.
wxWindow* AbreJanelaDistFrequencia(CQueltoDoc& doc, wxWindow* principal);
