/*
 * Implements two residual pages built on the shared grid-and-two-charts page. One shows Cook's
 * distances, read record by record from the model file; the other shows the trained network's
 * residuals, from work records read once at set-up. Each prepares its charts and grid once,
 * refills the grid on every update and then redraws the charts, which keep their last contents
 * when there is nothing to show.
 */
#include "results/ui/pagina_cook.h"

#include "model/ui/quelto_doc.h"
#include "shell/grade/grid_modelo.h"

#include <algorithm>


// --- Cook's distance --------------------------------------------------------------------

CDCookView::CDCookView(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaGradeResiduos(pai, doc, ModoAtualizacao::PreparaUmaVez, 2) {}

void CDCookView::Prepara() {
    PreparaGrafico(0);
    PreparaGrafico(1, true);
    MontaGrade({{"Dado"},
                {"Preço Observado"},
                {"Valor Estimado"},
                {"Resíduo"},
                {"Resíduo Relativo"},
                {"Resíduo/DP"},
                {"Distância de Cook"}},
               1);
}

void CDCookView::Recalcula() {
    // The records are read one at a time from the file: the distances keep only the few
    // figures of each they need, beside the records the first tab may hold.
    m_r = CalculaDistanciaCook(*CabecalhoCompacto(), std::max(Documento().Cabecalho()->nDados, 0),
                               PercorreArquivo());
    PreencheGradePorLinha(static_cast<int>(m_r.distancia.size()),
                          [this](int k, std::string* celulas) { FormataLinhaCook(m_r, k, celulas); });
    DefineValores([this](int k, double* valores) { FormataLinhaCook(m_r, k, nullptr, valores); });
    AjustaColunas();
    Grade()->CongelaFixas();
    Redesenha();
    Grade()->SetFocus();
}

void CDCookView::Redesenha() {
    // With no observations the charts keep whatever they last showed.
    if (m_r.numero.empty()) return;
    const auto graficos = PreencheGraficosCook(m_r);
    for (int i = 0; i < 2; ++i)
        MostraGrafico(i, graficos[static_cast<std::size_t>(i)]);
}

// --- network residuals ------------------------------------------------------------------

CResiduosViewRNA::CResiduosViewRNA(wxWindow* pai, CQueltoDoc& doc)
    : CPaginaGradeResiduos(pai, doc, ModoAtualizacao::PreparaUmaVez, 2) {}

void CResiduosViewRNA::Prepara() {
    // The work records are read once.
    auto copia = std::make_unique<CabecalhoModelo>(*Documento().Cabecalho());
    LeRegistrosTrabalho(Documento().Modelo().Caminho(), *copia, m_registros);
    PreparaGrafico(0);
    PreparaGrafico(1);
    MontaGrade({{"Dado"},
                {"Preço Observado"},
                {"Valor Estimado"},
                {"Resíduo"},
                {"Resíduo Relativo"},
                {"Resíduo/DP"}},
               1);
}

void CResiduosViewRNA::Recalcula() {
    m_r = CalculaResiduosRNA(*Documento().Cabecalho(), m_registros, AvaliadorDocumento());
    // Only the text rows are passed here, with no numeric values.
    PreencheGrade(m_r.linhas);
    AjustaColunas();
    Grade()->CongelaFixas();
    Redesenha();
    Grade()->SetFocus();
}

void CResiduosViewRNA::Redesenha() {
    if (m_r.linhas.empty()) return;
    const auto graficos = PreencheGraficosRNA(m_r.linhas);
    for (int i = 0; i < 2; ++i)
        MostraGrafico(i, graficos[static_cast<std::size_t>(i)]);
}
