/*
 * Implements the single-chart residuals page, with the observation panel to the right of its
 * chart. Prepara loads the data once and builds the grid. Recalcula computes the residuals and
 * fills the grid and chart, on either scale as toggled by TROCA_ESCALA. Selecting a row shows that
 * observation in the panel. The panel's marking checkbox writes "*" or a blank into column 0. When
 * the window closes, AoFecharJanela deactivates every marked observation in the model and releases
 * the data.
 */
#include "results/ui/pagina_residuos.h"

#include "model/ui/dica_atualizacao.h"
#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "shell/controles/itens_grade.h"
#include "results/ui/residuos_property_grid.h"
#include "shell/controles/ids_comando.h"
#include "shell/data/notificador_janela.h"
#include "shell/grade/grid_modelo.h"
#include "shell/nucleo/comandos_modelo.h"

#include <wx/dcclient.h>

namespace {

constexpr int ID_PAINEL = 1111;

// Twips at the screen's horizontal pixels per inch.
int Pixels(wxWindow* w, int twips) {
    // Integer division truncates. At 96 pixels per inch, 200 twips give 13 pixels and 430 give 28.
    return twips * wxClientDC(w).GetPPI().x / 1440;
}

} // namespace

CResiduosView::CResiduosView(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaGradeResiduos(pai, doc, ModoAtualizacao::PreparaUmaVez, 1) {
    m_pPainel = new CResiduosPropertyGrid(this, ID_PAINEL);
    m_pPainel->Bind(wxEVT_PG_CHANGED, [this](wxPropertyGridEvent& e) {
        // Only a change to the marking property acts; other panel properties are ignored here.
        if (e.GetProperty() == m_pPainel->Marcacao()) AoMarcar(e.GetValue().GetBool());
    });
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { TrocaEscala(); }, IdWx(TROCA_ESCALA));
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        Dispoe(m_pPainel);
        e.Skip();
    });
}

void CResiduosView::Prepara() {
    CQueltoDoc& doc = Documento();
    // If loading fails, m_bCarregado stays false and Recalcula and AoSelecionarLinha do nothing.
    m_bCarregado = doc.DadosCarregados() || doc.CarregaDados();
    if (!m_bCarregado) return;
    m_pPainel->Monta(*doc.Cabecalho());
    PreparaGrafico(0);
    // The blank first heading makes column 0 the centred marking column. Columns 0 and 1 stay
    // fixed while scrolling.
    MontaGrade({{" ", true},
                {"Dado"},
                {"Preço Observado"},
                {"Valor Estimado"},
                {"Resíduo"},
                {"Resíduo Relativo"},
                {"Residuo/DP Estimativa"},
                {"Residuo/DP Regressão"},
                {"Variação Inicial"},
                {"Variação Residual"},
                {"Variação Explicada"}},
               2);
    CGridModelo& g = *Grade();
    g.DefineCabecalhoQuebrado(true);
    g.SetColSize(0, Pixels(this, 200));
    g.SetColSize(1, Pixels(this, 430));
    for (int c = 2; c < 11; ++c)
        g.SetColSize(c, 90);
    // The heading row is made twice as high to hold the wrapped headings.
    g.SetRowSize(0, 2 * g.GetDefaultRowSize());
}

void CResiduosView::Recalcula() {
    if (!m_bCarregado) return;
    CQueltoDoc& doc = Documento();
    // The data may have been released by AoFecharJanela, so it is loaded again here.
    if (!doc.DadosCarregados() && !doc.CarregaDados()) return;
    m_r = CalculaResiduos(*doc.Cabecalho(), doc.Dados());
    Preenche();
}

void CResiduosView::Preenche() {
    PreencheGradePorLinha(m_r.nIncluidos, [this](int i, std::string* celulas) {
        FormataLinhaResiduos(m_r, m_bEscalaRegressao, i, celulas);
    });
    // The scale is captured by value, so sorting uses the scale in force at fill time. m_r is read
    // through this, so it must stay alive as long as the grid can sort.
    DefineValores([this, bEscala = m_bEscalaRegressao](int i, double* valores) {
        FormataLinhaResiduos(m_r, bEscala, i, nullptr, valores);
    });
    Grade()->AlargaAosTextos();
    Redesenha();
    // With rows present, the first data row becomes current and is shown in the panel; otherwise
    // the panel is cleared.
    if (m_r.nIncluidos > 0) {
        Grade()->SetGridCursor(1, 2);
        Grade()->SelectRow(1);
        AoSelecionarLinha(1);
    } else
        m_pPainel->Limpa();
}

void CResiduosView::Redesenha() {
    if (m_r.nIncluidos > 0) MostraGrafico(0, PreencheGraficoResiduos(m_r, m_bEscalaRegressao));
}

void CResiduosView::TrocaEscala() {
    m_bEscalaRegressao = !m_bEscalaRegressao;
    Recalcula();
}

void CResiduosView::AoSelecionarLinha(int linha) {
    CGridModelo& g = *Grade();
    if (linha < 1 || linha >= g.GetNumberRows() || !m_bCarregado) return;
    CQueltoDoc& doc = Documento();
    if (!doc.DadosCarregados() && !doc.CarregaDados()) return;
    // Column 1 holds the 1-based observation number, which the panel takes as a 0-based index.
    const int numero = std::atoi(g.TextoCelula(linha, 1).c_str());
    m_pPainel->DefineLinhaMarcacao(linha);
    // "*" means marked, so the checkbox is ticked only for rows without it.
    m_pPainel->Marcacao()->DefineMarcacao(g.TextoCelula(linha, 0) != "*");
    m_pPainel->MostraDadoSelecionado(*doc.Cabecalho(), doc.Dados(), numero - 1);
    g.ForceRefresh();
}

void CResiduosView::AoMarcar(bool bHabilitado) {
    const int linha = m_pPainel->LinhaMarcacao();
    // No row has been shown in the panel yet.
    if (linha < 1) return;
    if (const auto msg = GuardaProtecao(*Documento().Cabecalho())) {
        // A locked model refuses every change: the row stays as it was.
        m_pPainel->Marcacao()->DefineMarcacao(Grade()->TextoCelula(linha, 0) != "*");
        NotificadorJanela(this).Mensagem(*msg, IconeMensagem::Exclamacao, {});
        return;
    }
    // A blank means the row stays enabled; "*" marks it for deactivation when the window closes.
    Grade()->DefineTextoCelula(linha, 0, bHabilitado ? " " : "*");
    Grade()->ForceRefresh();
}

std::vector<int> CResiduosView::Marcados() const {
    std::vector<int> numeros;
    const CGridModelo& g = *Grade();
    for (int r = 1; r < g.GetNumberRows(); ++r)
        if (g.TextoCelula(r, 0) == "*") numeros.push_back(std::atoi(g.TextoCelula(r, 1).c_str()));
    return numeros;
}

bool CResiduosView::ExecutaComando(int id) {
    switch (id) {
    case SALVAR_RESIDUOS:
        // The window closes; the marked observations are handled on its way out.
        if (!Marcados().empty())
            if (CJanelaResultado* j = Janela()) j->CallAfter([j] { j->Close(); });
        return true;
    case SALVAR_COMO_RESIDUOS:
        return true;
    default:
        return CPaginaGradeResiduos::ExecutaComando(id);
    }
}

std::optional<CPaginaResultado::EstadoComando> CResiduosView::Estado(int id) const {
    switch (id) {
    case SALVAR_RESIDUOS:
        return EstadoComando{true, false};
    case SALVAR_COMO_RESIDUOS:
        return EstadoComando{false, false};
    default:
        return CPaginaGradeResiduos::Estado(id);
    }
}

void CResiduosView::AoFecharJanela() {
    const std::vector<int> numeros = Marcados();
    // If deactivation fails, the marks stay and the data is kept.
    if (numeros.empty()) return;
    CQueltoDoc& doc = Documento();
    NotificadorJanela avisos(this);
    if (!DesativaDadosMarcados(doc.Modelo().Caminho(), *doc.Cabecalho(), doc.Dados(),
                               &doc.Avaliandos(), numeros, avisos))
        return;
    for (int r = 1; r < Grade()->GetNumberRows(); ++r) // handled once
        Grade()->DefineTextoCelula(r, 0, " ");
    // After the marked data are deactivated, the loaded data are released and the document is
    // marked unmodified before it refreshes.
    doc.LiberaDados();
    doc.Modify(false);
    doc.Atualiza(4);
}
