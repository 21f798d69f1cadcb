// The pages "Função Estimativa" and "Equação Regressão" of the equation window: the table
// of the chosen equation's variables, its text, and the sweep chart of one independent
// variable chosen with the spin button; their printout (table pages in column bands,
// then one sensitivity page per independent variable).
#pragma once

#include "results/impressao_equacao.h"
#include "results/ui/impressao_resultado.h"
#include "results/ui/janela_resultado.h"

#include <wx/richtext/richtextbuffer.h>

#include <memory>

class CTChart;
class wxListCtrl;
class wxRichTextCtrl;
class wxSpinButton;

class CPaginaEquacao : public CPaginaResultado, private PaginasImpressao {
public:
    // bRegressao: the regression on its transformed scale; otherwise the estimating function.
    CPaginaEquacao(wxWindow* pai, CQueltoDoc& doc, bool bRegressao);
    ~CPaginaEquacao() override;

    wxListCtrl* Tabela() const { return m_pTabela; }
    wxRichTextCtrl* Texto() const { return m_pTexto; }
    CTChart* Grafico() const { return m_pGrafico; }
    wxSpinButton* Giro() const { return m_pGiro; }
    const ResultadoSensibilidade& Resultado() const { return m_r; }
    const std::vector<LinhaEquacao>& Linhas() const { return m_linhas; }
    int VariavelGrafico() const { return m_nVariavelGrafico; }
    // The spin's step: a positive delta to the next independent variable, otherwise to
    // the previous one, within the independents.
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

    void PreencheTabela();
    void PreencheTexto();
    void PreencheGraficoVariavel(int v);
    void Dispoe();
    void DesenhaMoldura(wxPaintEvent& e);
    std::string Nome(int j) const;
    std::string Titulo() const;

    bool m_bRegressao;
    wxListCtrl* m_pTabela;
    wxRichTextCtrl* m_pTexto;
    CTChart* m_pGrafico;
    wxSpinButton* m_pGiro;
    std::unique_ptr<CabecalhoModelo> m_pCompacto;
    ResultadoSensibilidade m_r;
    std::vector<LinhaEquacao> m_linhas;
    TextoEquacao m_texto;
    int m_nVariavelGrafico = 0;
    wxTextAttr m_formato;
    PlanoImpressaoEquacao m_plano;
    std::string m_textoImpressao;
    int m_alturaTexto = 0;
};

// The print fonts of the equation window's pages (Arial 8, 10 bold, 8 bold, 10, 10 bold,
// Symbol 10, Arial 16 bold underlined) and the line height of Arial 10 × 1.1.
void FontesEquacao(ContextoImpressao& c);

// The model commands every page of the equation window passes on to the model window.
const std::vector<int>& ComandosRepassadosEquacao();

// The network page of the equation window ("Equação RNA"): provided by the network
// windows; without it the window has two tabs.
using FabricaPaginaRNA = std::function<CPaginaResultado*(wxWindow* pai, CQueltoDoc& doc)>;
FabricaPaginaRNA& PaginaEquacaoRNA();

// The equation window of the document (its two or three tabs), shown and filled.
wxWindow* AbreJanelaEquacao(CQueltoDoc& doc, wxWindow* principal);
