// What the three pages of the residuals window share: a read-only result grid of texts
// (whole rows, sorted by absolute values on a heading click or through "&Classificar ..."),
// one or two residual charts, "&Numerar pontos", copy of the chart or of the grid, and the
// printout (the grid's pages, then one page "Análise dos Resíduos" with the charts).
#pragma once

#include "model/arquivo_modelo.h"
#include "results/avaliador_rede.h"
#include "results/grafico.h"
#include "results/ui/grade_resultado.h"
#include "results/ui/impressao_resultado.h"
#include "results/ui/janela_resultado.h"
#include "results/variaveis.h"

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CGridModelo;
class OuvinteGrade;
class CTabelaGradeTexto;
class CTChart;

// 57603 "&Salvar" and 57604 "Salvar &Como ..." as the residual pages answer them.
inline constexpr int SALVAR_RESIDUOS = 57603;
inline constexpr int SALVAR_COMO_RESIDUOS = 57604;

class CPaginaGradeResiduos : public CPaginaResultado, protected PaginasImpressao {
public:
    // nGraficos: 1 (the residual chart, the second one hidden) or 2.
    CPaginaGradeResiduos(wxWindow* pai, CQueltoDoc& doc, ModoAtualizacao modo, int nGraficos);
    ~CPaginaGradeResiduos() override;

    CGridModelo* Grade() const { return m_pGrade; }
    CTChart* Grafico(int i) const { return m_pGraficos[static_cast<std::size_t>(i)]; }
    bool NumeraPontos() const { return m_bNumerarPontos; }

    const std::vector<int>& Repassados() const override;
    void Copia() override;
    PaginasImpressao* Impressao() override { return this; }
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;

    // "&Classificar ...": key 1..4 of dialog 183 (columns 3, 4, 1, 2), order 0 ascending.
    void Classifica(int chave, int ordem);
    // A data row became current (after a sort, a click or the keyboard).
    virtual void AoSelecionarLinha(int linha) {}

protected:
    struct Coluna {
        const char* titulo;
        bool bCentro = false;
    };
    // The grid's columns and fixed columns; heading row 0.
    void MontaGrade(const std::vector<Coluna>& colunas, int colunasFixas);
    // Rows 1..n from the texts; the headings stay.
    template <std::size_t N> void PreencheGrade(const std::vector<std::array<std::string, N>>& l) {
        PreencheGradeResultado(*m_pGrade, *m_pTabela, l, Alinhamento());
    }
    // The rows are freed as they go into the grid.
    void PreencheLinhas(std::vector<std::vector<std::string>> linhas);
    // Rows 1..n from the texts, each cell with the figure it shows, by which its column
    // sorts (NaN: none).
    template <std::size_t N>
    void PreencheGrade(const std::vector<std::array<std::string, N>>& l,
                       std::vector<std::array<double, N>> valores) {
        PreencheGradeResultado(*m_pGrade, *m_pTabela, l, Alinhamento());
        DefineValores([valores = std::move(valores)](int i, double* v) {
            if (static_cast<std::size_t>(i) < valores.size())
                std::copy(valores[static_cast<std::size_t>(i)].begin(),
                          valores[static_cast<std::size_t>(i)].end(), v);
        });
    }
    // Rows 1..n, row i + 1 written by formata(i, celulas) into its texts, a few threads at
    // once on large tables (formata only reads what it shares).
    void PreencheGradePorLinha(int n, const std::function<void(int i, std::string* celulas)>& formata);
    // The figures of the rows just filled, by which their columns sort: valor(i, valores)
    // writes those of the row filled i-th when a sort asks (it must stay valid as long).
    void DefineValores(std::function<void(int i, double* valores)> valor);
    // Every column as wide as its heading and its longest text (measured once per column,
    // not once per cell: the tables reach 60,000 rows).
    void AjustaColunas();
    // Styles chart i (0 the residual chart of kind GRAF_RESIDUOS_CALCULADOS, 1 the chart of
    // kind GRAF_RESIDUOS_OBSERVADOS) with its series: lines 0..2 and points 3, or (bCook)
    // the line 0 and points 1.
    void PreparaGrafico(int i, bool bCook = false);
    void MostraGrafico(int i, const DadosGrafico& dados);
    // The series whose marks "&Numerar pontos" shows or hides.
    virtual int SeriePontos(int grafico) const { return 3; }
    // Grid on top, charts below (the right one may be the observation pane).
    void Dispoe(wxWindow* direita);
    virtual int TipoGrafico(int i) const;

    // The document's header compacted to its enabled variables.
    std::unique_ptr<CabecalhoModelo> CabecalhoCompacto() const;
    // The document's work records handed one at a time from the model file: a computation
    // starts from the file's values and keeps only what it needs of each record.
    PercorreTrabalho PercorreArquivo() const;
    // The document's trained network as the computations take it (0.0 when untrained).
    AvaliadorRede AvaliadorDocumento() const;

    // Printing.
    int Prepara(ContextoImpressao& c) override;
    void ImprimePagina(ContextoImpressao& c, int pagina) override;
    bool MolduraPropria(int pagina) const override { return pagina <= m_nPaginasGrade; }
    // The charts' page: the title, then each chart a third of its height below the last.
    void ImprimeGraficos(ContextoImpressao& c, const std::string& titulo);
    void Termina() override { Redesenha(); }
    // Charts refilled after printing.
    virtual void Redesenha() = 0;

    bool m_bNumerarPontos = false;

private:
    int ColunaDaChave(int chave) const;
    std::function<AlinhamentoGrade(int coluna)> Alinhamento() const;

    CGridModelo* m_pGrade;
    std::unique_ptr<OuvinteGrade> m_pOuvinte;
    CTabelaGradeTexto* m_pTabela = nullptr;
    std::array<CTChart*, 2> m_pGraficos{};
    int m_nGraficos;
    int m_nPaginasGrade = 0;
};
