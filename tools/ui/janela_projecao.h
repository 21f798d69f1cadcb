// The projection window: the estimate of one property being appraised, the sweep of its
// area over the sample's range, and the docked interval frame with the results, the
// confidence level, the adopted estimate and the choice of the equation.
#pragma once

#include "results/ui/janela_resultado.h"
#include "tools/estatisticas_projecao.h"
#include "tools/publicacao_projecao.h"

#include <wx/aui/framemanager.h>
#include <wx/panel.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

class CQueltoDoc;
class CProjetarFormView;
class CProjetarGrafView;
class CProjetarDadosView;
class wxPropertyGridManager;
class wxPGProperty;
class wxAuiToolBar;

// Commands of the interval frame's tool bar.
namespace cmdproj {
inline constexpr int AVANCAR = 32903;
inline constexpr int ADICIONAR = 32904;
inline constexpr int EXCLUIR = 32905;
inline constexpr int PROJETAR_VALORES = 32906;
inline constexpr int VOLTAR = 32907;
inline constexpr int RELATORIO = 32908;
} // namespace cmdproj

// A page's state of the interval frame's record commands: enabled when the page lists it,
// nothing for other commands.
std::optional<CPaginaResultado::EstadoComando> EstadoBarraProjecao(int id,
                                                                   std::initializer_list<int> ativos);

// The model commands the projection pages pass on to the model window.
const std::vector<int>& RepassadosProjecao();

// The commands every projection page carries out the same way (Calculadora shows the
// program's calculator when it is hidden and hides it when it is shown); false for others.
bool ComandoComumProjecao(CQueltoDoc& doc, int id);

// The results, parameters and equation list beside the pages.
class CFrameIntervalo : public wxPanel {
public:
    CFrameIntervalo(wxWindow* pai, CQueltoDoc& doc);

    int NivelConfianca() const;
    int EstimativaAdotada() const;
    void EstimativaSomenteLeitura(bool b);
    void PreencheCorrelacao(const CabecalhoModelo& cab);

    // The 16 result items emptied, the bound captions plain.
    void LimpaResultados();
    void MostraRNA(const ValoresRNA& v);
    // The own and derived categories (derived only when pub.bDerivado), the arbitration field.
    void MostraPublicacao(const PublicacaoProjecao& p, bool bValorUnitario, int casas);
    // Captions with the bounds' distance from the estimate, red beyond 15 %.
    void AtualizaRotulos(bool bValorUnitario);
    // The pane's width that shows a result's label with its percentage and, beside it, the
    // equation's correlations whole.
    int LarguraSugerida() const;

    // 32908: the report of the property being appraised in a new report.
    void GeraRelatorioAvaliando();

    // An item by its category and caption role ("Valor Unitário", "Médio").
    wxPGProperty* Item(const std::string& categoria, const std::string& item) const;
    std::string Texto(const std::string& categoria, const std::string& item) const;
    wxPropertyGridManager* Grade() const { return m_pGrade; }
    wxAuiToolBar* Barra() const { return m_pBarra; }

private:
    void DefineTexto(const std::string& categoria, const std::string& item, const std::string& t);
    void AjustaDivisao();
    void AoMudar(class wxPropertyGridEvent& e);
    void AoMudando(class wxPropertyGridEvent& e);
    void EscolheEquacao(int indice);

    CQueltoDoc& m_doc;
    wxPropertyGridManager* m_pGrade = nullptr;
    wxAuiToolBar* m_pBarra = nullptr;
};

// The projection window lists the model's properties to appraise; the Monte Carlo window,
// the same frame and pages, lists properties drawn from the sample instead.
enum class TipoJanelaProjecao { Projecao, MonteCarlo };

class CProjetarFrame : public CJanelaResultado {
public:
    // nLinhasMonteCarlo: the size of the Monte Carlo window's list.
    CProjetarFrame(CQueltoDoc& doc, wxMDIParentFrame* pai,
                   TipoJanelaProjecao tipo = TipoJanelaProjecao::Projecao, int nLinhasMonteCarlo = 1);
    ~CProjetarFrame() override;
    bool Destroy() override;

    CFrameIntervalo* Intervalo() const { return m_pIntervalo; }
    CProjetarFormView* Formulario() const { return m_pForm; }
    CProjetarGrafView* Pontos() const { return m_pGraf; }
    CProjetarDadosView* Lista() const { return m_pDados; }
    wxAuiManager& Aui() { return m_aui; }
    // Posts a command to a page, run later unless the page is gone by then.
    void PostaPagina(CPaginaResultado* pagina, int id);

private:
    wxAuiManager m_aui;
    CFrameIntervalo* m_pIntervalo = nullptr;
    CProjetarFormView* m_pForm = nullptr;
    CProjetarGrafView* m_pGraf = nullptr;
    CProjetarDadosView* m_pDados = nullptr;
};

// Registers the tools' windows with the model window (the projection, 32860; Monte Carlo,
// 32856; principal components, 32859; NBR, 32857; the variable chart, 32877) and the main
// window's normal table.
void RegistraJanelasFerramentas();
