// The pages of the projection window: "Estimativa" (the characteristics and the estimate
// of one property being appraised) and "Pontos Máx/Mín - RL" (the area sweep).
#pragma once

#include "results/ui/impressao_resultado.h"
#include "results/ui/janela_resultado.h"
#include "tools/estatisticas_projecao.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class CDadosEditarView;
class CFrameIntervalo;
class GradeRegistros;
class CProjetarFrame;
class CTChart;
class wxListCtrl;
class wxPGProperty;
class wxPropertyGridEvent;
class wxPropertyGridManager;
class wxStaticText;

class CProjetarFormView : public CPaginaResultado {
public:
    CProjetarFormView(wxWindow* pai, CQueltoDoc& doc);
    ~CProjetarFormView() override;

    const std::vector<int>& Repassados() const override;
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;
    PaginasImpressao* Impressao() override;
    int PaginaAtiva() const { return 0; }

    // The current property and the list's size.
    int Avaliando() const { return m_nAvaliando; }
    int NumeroAvaliandos() const;
    const PontosProjecao& Pontos() const { return m_Pontos; }
    const CEstatisticasProjecao& Estatisticas() const { return m_est; }
    wxPropertyGridManager* Grade() const { return m_pGrade; }
    std::string Legenda() const;
    // The address items and the characteristics (caption, value) as the page shows them.
    void PreencheRelatorio(struct DadosRelatorioAvaliando& d) const;
    // The printed page's lines: font index (0 text, 3 heading) and text.
    std::vector<std::pair<int, std::string>> LinhasImpressao() const;

    void ProjetaValores();
    // Every listed property's results (the list's "Projetar Valores").
    void ProjetaTodos();
    void NavegaRegistro(int id);
    // Makes property i (0-based) the current one and shows it with its results.
    void SelecionaAvaliando(int i);
    // Shows the current property; its results too unless !bProjeta.
    void CarregaAvaliando(bool bProjeta = true);

protected:
    void Prepara() override;
    void Recalcula() override;

private:
    CFrameIntervalo* Intervalo() const;
    GradeRegistros& Registros() const;
    void AtualizaLista() const;
    // Projects row linha (0-based) into its result cells; the pane and the sweep only
    // for the current property. False when nothing was estimated.
    bool ProjetaLinha(int linha, bool bAtual);
    void PreparaEstatisticas();
    void AoMudar(wxPropertyGridEvent& e);
    void AoDigitarNaGrade(wxKeyEvent& e);
    void AlteraVariavel(int v, wxString texto);
    void AtualizaLegenda();

    wxStaticText* m_pLegenda = nullptr;
    wxPropertyGridManager* m_pGrade = nullptr;
    std::vector<wxPGProperty*> m_pItens; // per model variable, null when not shown
    CEstatisticasProjecao m_est;
    PontosProjecao m_Pontos{};
    int m_nAvaliando = 0;
    int m_nVariavelArea = -1;
    int m_nIndiceArea = -1;
    bool m_bValorUnitario = false;
    std::unique_ptr<PaginasImpressao> m_pImpressao;
};

class CProjetarGrafView : public CPaginaResultado {
public:
    CProjetarGrafView(wxWindow* pai, CQueltoDoc& doc, CProjetarFormView& form);
    ~CProjetarGrafView() override;

    const std::vector<int>& Repassados() const override;
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;
    PaginasImpressao* Impressao() override;
    int PaginaAtiva() const { return 1; }

    // Refreshes the list and charts from the form page's last sweep.
    void AtualizaPontos();
    wxListCtrl* Lista() const { return m_pLista; }
    CTChart* GraficoEsquerdo() const { return m_pEsquerdo; }
    CTChart* GraficoDireito() const { return m_pDireito; }

protected:
    void Prepara() override;
    void Recalcula() override {}

private:
    CProjetarFormView& m_form;
    wxListCtrl* m_pLista = nullptr;
    CTChart* m_pEsquerdo = nullptr;
    CTChart* m_pDireito = nullptr;
    std::unique_ptr<PaginasImpressao> m_pImpressao;
};

// The page "Estimativas": the list of the properties to appraise with their results, the
// working copy of the model's list while the window is open.
class CProjetarDadosView : public CPaginaResultado {
public:
    CProjetarDadosView(wxWindow* pai, CQueltoDoc& doc, CProjetarFormView& form);

    const std::vector<int>& Repassados() const override;
    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;
    PaginasImpressao* Impressao() override;
    void AoAtualizar(int nDica) override;
    int PaginaAtiva() const { return 2; }

    CDadosEditarView& Editor() const { return *m_pEditor; }
    // The closing question when the list has changes; false when the window must stay.
    virtual bool PerguntaFechamento();
    // "Projetar Valores": every row's results, then the form shows its property again.
    virtual void ProjetaGrade();
    // Whether the window's first update projects the rows (a generated list keeps its
    // drawn values until the user asks).
    virtual bool ProjetaAoAbrir() const { return true; }

protected:
    // The page with its editor, the list not yet filled.
    struct SemRegistros {};
    CProjetarDadosView(wxWindow* pai, CQueltoDoc& doc, CProjetarFormView& form, SemRegistros);
    void Recalcula() override {}
    CProjetarFormView& Formulario() const { return m_form; }

private:
    // The user's edit of a cell ended: a value's row is projected and becomes the form's
    // property; after an address the form shows its property again.
    void TerminaEdicao(int linha, int coluna);

    CProjetarFormView& m_form;
    CDadosEditarView* m_pEditor = nullptr;
    std::unique_ptr<PaginasImpressao> m_pImpressao;
};

// The Monte Carlo window's list: properties to appraise drawn from the sample's
// distributions, asked for by count when the page is made. Nothing of it is ever stored.
class CMonteCarloSimulaView : public CProjetarDadosView {
public:
    // nLinhas rows (1..1,000), drawn when the page is made.
    CMonteCarloSimulaView(wxWindow* pai, CQueltoDoc& doc, CProjetarFormView& form, int nLinhas);
    // How many properties, by the count dialog: at most 1,000; closing it any other way
    // than by its button gives one. Asked before the window exists.
    static int PerguntaQuantidade(wxWindow* pai);

    bool ExecutaComando(int id) override;
    std::optional<EstadoComando> Estado(int id) const override;
    void AoAtualizar(int nDica) override {}
    bool PerguntaFechamento() override { return true; }
    bool ProjetaAoAbrir() const override { return false; }
    // As the projection's, with "Valor RNA" read from the cells by the network.
    void ProjetaGrade() override;

private:
    // The rows: nLinhas draws from the saved file's included observations.
    void SimulaMonteCarlo(int nLinhas);
};
