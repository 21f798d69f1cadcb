// "Exibir Variáveis": two chosen variables of the model's included observations, raw
// ("Direta"), transformed by the chosen equation ("Transformada") and scaled by the
// network's rule ("Normalizada"), each as a point grid, a variable list and a scatter chart
// with the least-squares line. The raw view highlights points by a filter, marks points and
// variables to be disabled by its save command, and groups the shown points by K-means.
#pragma once

#include "model/arquivo_modelo.h"
#include "results/ui/impressao_resultado.h"
#include "results/ui/janela_resultado.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CGridModelo;
class CTabelaGradeTexto;
class CTChart;
class CResiduosPropertyGrid;
class OuvinteGrade;
class wxListCtrl;
class wxSpinButton;
class wxPGProperty;
class wxPropertyGridEvent;

// Commands of the scatter views.
inline constexpr int SALVAR_DISPERSAO = 57603;
inline constexpr int K_MEDIAS_DISPERSAO = 32917;

// What the three views share: the point grid, the variable list, the chart with the x and
// y step buttons, and, on the left, the property pane when the view has one.
class CPaginaDispersao : public CPaginaResultado, protected PaginasImpressao {
public:
    // tipoGrafico: the chart kind of the view's style; colunaX: the grid column of x (the
    // sort dialog's first key), the address and complement two and three columns on.
    CPaginaDispersao(wxWindow* pai, CQueltoDoc& doc, int tipoGrafico, int colunaX);
    ~CPaginaDispersao() override;

    CGridModelo* Grade() const { return m_pGrade; }
    wxListCtrl* Lista() const { return m_pLista; }
    CTChart* Grafico() const { return m_pGrafico; }
    wxSpinButton* PassoX() const { return m_pPassoX; }
    wxSpinButton* PassoY() const { return m_pPassoY; }
    int VariavelX() const { return m_nX; }
    int VariavelY() const { return m_nY; }
    bool NumeraPontos() const { return m_bNumerarPontos; }

    // Steps the x (bX) or the y variable by one, forwards or back; nothing past either end.
    virtual void PassaVariavel(bool bX, bool bAvanca);
    // "&Classificar ..." with the dialog's key (1 x, 2 y, 3 address, 4 complement) and
    // order (0 ascending).
    void Classifica(int chave, int ordem);

    const std::vector<int>& Repassados() const override;
    bool EscolheEquacao() const override { return false; }
    void Copia() override;
    PaginasImpressao* Impressao() override { return this; }
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;
    void AoAtualizar(int nDica) override;
    void AoFecharJanela() override;

    // A data row became current; the pane follows where the view has one.
    virtual void AoSelecionarLinha(int linha) {}

protected:
    void Prepara() override;
    void Recalcula() override;
    // Refills the grid (and with bCompleta the variable list) and redraws the chart.
    virtual void PreencheTabelaPontos(bool bCompleta) = 0;
    // Redraws the points and the line.
    virtual void PreencheDispersao() = 0;

    // The grid's headings and widths; the rows are filled later.
    struct Coluna {
        const char* titulo;
        int largura;
    };
    void MontaGrade(const std::vector<Coluna>& colunas, int colunasFixas);
    // The rows are freed as they go into the grid.
    void PreencheLinhas(std::vector<std::vector<std::string>> linhas);
    void AjustaColunas();
    // The list's columns (heading, alignment, width) and rows.
    void MontaLista(const std::vector<Coluna>& colunas, const std::vector<int>& alinhamentos);
    // The grid of marks, numbers, x, y, address and complement of the included observations
    // of dados, the values with casas(v) decimals; with bCompleta also the variable list of
    // their means, minima and maxima, with check boxes and images.
    // valor: the value shown of variable v of a record (empty: as stored).
    using ValorDado = std::function<double(const RegistroDado& d, int v)>;
    void PreencheGradeMarcada(const ListaDados& dados, const std::function<int(int v)>& casas,
                              bool bCompleta, const ValorDado& valor = {});
    // The variable list with check boxes and the variables' images; the dependent variable's
    // box stays checked.
    void ListaComMarcas();
    // Every list column at least as wide as its texts.
    void AjustaLista();
    // x and y rows in blue.
    void PintaLinhasXY();
    // Axis titles and the line recalculated after the points were added to series 1.
    void TerminaDispersao();
    // The left side shows this pane above the grid (null: the grid takes the left half).
    void DefinePainel(wxWindow* painel) { m_pPainel = painel; }
    void Dispoe();
    // Selects row 1 (columns colunaX..last) as the fills do, and shows it.
    void SelecionaPrimeiraLinha();
    // The document's records in memory (loaded when needed); false when they cannot be.
    bool CarregaRegistros();
    // The window goes, after the update that decided it.
    void FechaJanela();

    int Prepara(ContextoImpressao& c) override;
    void ImprimePagina(ContextoImpressao& c, int pagina) override;
    bool MolduraPropria(int) const override { return true; }

    int m_nDados = 0, m_nVariaveis = 0;
    int m_nX = 0, m_nY = 0;
    int m_nTipoGrafico;
    int m_nColunaX;
    bool m_bNumerarPontos = false;
    CTabelaGradeTexto* m_pTabela = nullptr;

private:
    void Reinicia();

    CGridModelo* m_pGrade;
    std::unique_ptr<OuvinteGrade> m_pOuvinte;
    wxListCtrl* m_pLista;
    CTChart* m_pGrafico;
    wxSpinButton* m_pPassoX;
    wxSpinButton* m_pPassoY;
    wxWindow* m_pPainel = nullptr;
};

// "Direta": the raw values, the filter, the marks, the save and K-means.
class CExibirVariaveis : public CPaginaDispersao {
public:
    CExibirVariaveis(wxWindow* pai, CQueltoDoc& doc);

    CResiduosPropertyGrid* Painel() const { return m_pPainel; }
    wxPGProperty* ItemFiltro(const char* nome) const;
    int VariavelFiltro() const { return m_nVariavelFiltro; }
    int OperadorFiltro() const { return m_nOperadorFiltro; }
    double ValorFiltro() const { return m_dValorFiltro; }

    void PassaVariavel(bool bX, bool bAvanca) override;
    void AoSelecionarLinha(int linha) override;
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;

    // 57603: disables the marked observations and applies the variables' check boxes,
    // writes the model and closes the window.
    void DesativaSelecionados();
    // 32917.
    void AgrupaKMedias();
    // Removes the clusters' series and colours.
    void LimpaAgrupamentos();

protected:
    void PreencheTabelaPontos(bool bCompleta) override;
    void PreencheDispersao() override;

private:
    void MontaPainel();
    void AplicaPropriedade(wxPropertyGridEvent& e);
    // The grid rows of the points shown: included observation and mark " ".
    std::vector<int> LinhasMostradas() const;

    CResiduosPropertyGrid* m_pPainel;
    int m_nVariavelFiltro = 0;
    int m_nOperadorFiltro = 0;
    double m_dValorFiltro = 0;
};

// "Transformada": the chosen equation's transformed values.
class CExibirVariaveisT : public CPaginaDispersao {
public:
    CExibirVariaveisT(wxWindow* pai, CQueltoDoc& doc);

protected:
    void PreencheTabelaPontos(bool bCompleta) override;
    void PreencheDispersao() override;
};

// "Normalizada": the values scaled into 0.2 .. 0.8 by the network's rule, scaled as they
// are shown (the model's records stay as they are).
class CExibirVariaveisN : public CPaginaDispersao {
public:
    CExibirVariaveisN(wxWindow* pai, CQueltoDoc& doc);
    CResiduosPropertyGrid* Painel() const { return m_pPainel; }

protected:
    void PreencheTabelaPontos(bool bCompleta) override;
    void PreencheDispersao() override;

private:
    CResiduosPropertyGrid* m_pPainel;
    // The scaled x and y of each record as the last fill left them (the records
    // themselves may be released after it).
    struct PontoNormalizado {
        double x = 0, y = 0;
        bool bIncluido = false;
    };
    std::vector<PontoNormalizado> m_pontos;
};

// The window: the three views in bottom tabs.
class CExibirVariaveisTab : public CJanelaResultado {
public:
    CExibirVariaveisTab(CQueltoDoc& doc, wxMDIParentFrame* pai);
    CExibirVariaveis* Direta() const { return m_pDireta; }
    CExibirVariaveisT* Transformada() const { return m_pTransformada; }
    CExibirVariaveisN* Normalizada() const { return m_pNormalizada; }

private:
    CExibirVariaveis* m_pDireta;
    CExibirVariaveisT* m_pTransformada;
    CExibirVariaveisN* m_pNormalizada;
};

// Registers the window with the model window (command 32922).
void RegistraExibirVariaveis();
