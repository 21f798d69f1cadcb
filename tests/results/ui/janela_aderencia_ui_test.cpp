// The adherence window in the running program, opened through "Gráficos › Aderência" on
// calculated cars and mtcars models written as the calculation library would leave them.
// Figures are R's (tests/results/oraculo.R): fitted(m) = observed - residuals(m), or
// exp(log(observed) - residuals(m)) for log(mpg); z = residuals(m) / sigma(m); the histogram
// heights table(cut(z, breaks, right = FALSE)) / n / w (densities, w the class width) with
// the classes centred from min(z) to max(z) (cars: 7 classes).
#include "model/ambiente.h"
#include "model/numeros.h"
#include "network/rede_neural.h"
#include "network/treinamento_arquivo.h"
#include "platform/ctchart.h"
#include "results/formato.h"
#include "results/ui/pagina_aderencia.h"
#include "results/ui/registro_resultados.h"
#include "shell/grade/grid_modelo.h"
#include "tests/comum/pdf_teste.h"
#include "tests/results/oraculo_r.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"

#include <wx/notebook.h>
#include <wx/spinbutt.h>

#include <cmath>

namespace {

// Fixture for the adherence window. SetUp registers the result windows, Grava writes the model
// file, and Abre starts the program on it and opens the window through the model window's menu.
// Each case must end with EncerraPrograma before Abre is called again.
class JanelaAderencia : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
    }

    // Reference and header text are copied into the fixed fields, with "%s" cutting them to the
    // field size. The printed-page test later looks for both strings. Every call writes the same
    // modelo.qlt, so a second call replaces the first file.
    std::filesystem::path Grava(ModeloRegressao& m) {
        std::snprintf(m.cab->szReferencia, sizeof m.cab->szReferencia, "%s", "Aderencia R");
        std::snprintf(m.cab->szCabecalho1, sizeof m.cab->szCabecalho1, "%s", "Laudo de teste");
        m.cab->bCabecalho = m.cab->bRodape = 1;
        const auto arquivo = pasta / "modelo.qlt";
        EXPECT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        return arquivo;
    }
    // Null when no document is open or the slot holds no result window, so it can be called before
    // the window exists.
    CJanelaResultado* Janela() {
        return Doc() ? dynamic_cast<CJanelaResultado*>(Doc()->m_pJanelaAderencia) : nullptr;
    }
    // Assumes the first page is the regression page. Callers use it only after Abre has checked
    // that the window exists.
    CValoresAjustados* Pagina() { return dynamic_cast<CValoresAjustados*>(Janela()->Paginas().at(0)); }
    // A failing ASSERT here returns from Abre only; the test body goes on after it.
    void Abre(ModeloRegressao& m) {
        Inicia(Grava(m));
        ASSERT_NE(JanelaModelo(), nullptr);
        ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::ADERENCIA));
        EnviaMenu(JanelaModelo(), cmd::ADERENCIA);
        // The menu command opens the window through queued events, so they are handled before the
        // slot is read.
        ProcessaPendentes();
        ASSERT_NE(Janela(), nullptr);
    }
};

TEST_F(JanelaAderencia, GridShowsRsFittedValuesAndStandardisedResiduals) {
    const struct {
        const char* nome;
        ModeloRegressao (*modelo)();
    } casos[] = {{"dist ~ speed", ModeloCars},
                 {"mpg ~ wt + hp", ModeloMtcars},
                 {"log(mpg) ~ wt + hp", ModeloMtcarsLog}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ModeloRegressao m = caso.modelo();
        // The header is copied so that k, n and the transformation are read from the model as
        // built, before the program opens it.
        const CabecalhoModelo cab = *m.cab;
        const int k = cab.nVariaveis, n = cab.nDados;
        // For log(mpg) the fitted value is taken back to the original scale. With y = 20 and
        // residual 0.1, est = exp(ln 20 - 0.1) ≈ 18.10, and column 4 shows (20 - 18.10) / 20 * 100
        // ≈ 9.52.
        const bool bLog = cab.nTransformacao[k - 1][0] == TRANSF_LN;
        Abre(m);
        ASSERT_EQ(Janela()->Abas()->GetPageCount(), 1u);
        EXPECT_EQ(Janela()->Abas()->GetPageText(0), wxString::FromUTF8("Regressão Linear"));
        CGridModelo& g = *Pagina()->Grade();
        ASSERT_EQ(g.GetNumberRows(), n + 1);
        // Row 0 holds the headings, so observation i sits in row i + 1.
        EXPECT_EQ(g.TextoCelula(0, 0), "");
        EXPECT_EQ(g.TextoCelula(0, 5), "Resíduo/DP");
        for (int i = 0; i < n; ++i) {
            const double y = m.dados[i]->dValores[k - 1], res = m.dados[i]->dResiduos[0];
            const double est = bLog ? std::exp(std::log(y) - res) : y - res;
            EXPECT_EQ(g.TextoCelula(i + 1, 0), std::to_string(i + 1));
            EXPECT_EQ(g.TextoCelula(i + 1, 1), FormataNumero(y, 2)) << i;
            EXPECT_EQ(g.TextoCelula(i + 1, 2), FormataNumero(est, 2)) << i;
            EXPECT_EQ(g.TextoCelula(i + 1, 4), FormataNumero((y - est) / y * 100, 2)) << i;
            // Column 5 is the residual divided by the equation's standard deviation, in the
            // "%5.2f" format rather than FormataNumero.
            EXPECT_EQ(g.TextoCelula(i + 1, 5), FormataValor("%5.2f", res / cab.dDesvioPadrao[0]))
                << i;
        }
        // The points and the diagonal of the adherence chart; the trend over the points.
        CTChart& a = *Pagina()->Grafico(0);
        EXPECT_EQ(static_cast<int>(a.Serie(1).Pontos().size()), n);
        EXPECT_EQ(a.Serie(2).Pontos().size(), 2u);
        EXPECT_FALSE(a.Serie(0).Pontos().empty());
        // Closes this program so that the next case's Abre starts a fresh one.
        EncerraPrograma(programa);
    }
}

TEST_F(JanelaAderencia, HistogramHeightsAreRsClassFrequencies) {
    ModeloRegressao m = ModeloCars();
    Abre(m);
    // Shares per class for cars' 50 residuals: counts 1, 11, 18, 13, 4, 1 and 2. They add to 1.
    const double freq[] = {0.02, 0.22, 0.36, 0.26, 0.08, 0.02, 0.04};
    const double centro[] = {-1.890108022193854,  -1.1069230755518489, -0.32373812890984377,
                             0.45944681773216134, 1.2426317643741664,  2.0258167110161716,
                             2.8090016576581767};
    EXPECT_EQ(Pagina()->Classes(), 7);
    const auto& h = Pagina()->Grafico(1)->Serie(0).Pontos();
    ASSERT_EQ(h.size(), 7u);
    // The seven centres are evenly spaced, so w ≈ 4.6991 / 6 ≈ 0.7832. The middle class's height
    // is then 0.36 / 0.7832 ≈ 0.4597.
    const double w = (centro[6] - centro[0]) / 6; // the class width
    for (std::size_t j = 0; j < 7; ++j) {
        EXPECT_NEAR(h[j].y, freq[j] / w, 1e-9) << j;
        EXPECT_NEAR(h[j].x, centro[j], 1e-9) << j;
    }
    EXPECT_EQ(Pagina()->Grafico(1)->Serie(1).Pontos().size(), 61u);
}

TEST_F(JanelaAderencia, ClassSpinFollowsTheIncludedCount) {
    // cars with only the first 15 or 16 observations included.
    for (const int incluidos : {15, 16}) {
        SCOPED_TRACE(incluidos);
        ModeloRegressao m = ModeloCars();
        // Observations past the first few are excluded. nDadosHabilitados is set by hand to match
        // the count of included ones.
        for (int i = incluidos; i < m.cab->nDados; ++i)
            m.dados[i]->bDesabilitado = 1;
        m.cab->nDadosHabilitados = incluidos;
        Abre(m);
        CValoresAjustados& p = *Pagina();
        // Excluded observations get no row: the grid holds the included ones plus the heading row.
        EXPECT_EQ(p.Grade()->GetNumberRows(), incluidos + 1);
        if (incluidos == 15) {
            // With 15 observations the count is fixed at 3 and no maximum is reported, so the spin
            // is hidden and a step changes nothing.
            EXPECT_EQ(p.Classes(), 3);
            EXPECT_EQ(p.ClassesMaximo(), -1);
            EXPECT_FALSE(p.Spin()->IsShown());
            p.MudaClasses(1);
            EXPECT_EQ(p.Classes(), 3);
        } else {
            EXPECT_EQ(p.Classes(), 4);
            EXPECT_TRUE(p.Spin()->IsShown());
            // Pairs of step and expected count. At 16 observations the count stays within 3 to 4,
            // so a step past either end leaves it unchanged, and the histogram's bar count follows
            // it each time.
            const int passos[][2] = {{1, 4}, {-1, 3}, {-1, 3}, {0, 3}, {1, 4}, {1, 4}};
            for (const auto& passo : passos) {
                p.MudaClasses(passo[0]);
                EXPECT_EQ(p.Classes(), passo[1]) << passo[0];
                EXPECT_EQ(static_cast<int>(p.Grafico(1)->Serie(0).Pontos().size()), passo[1]);
            }
        }
        EncerraPrograma(programa);
    }
}

TEST_F(JanelaAderencia, CommandsNumberingAndPrintedPage) {
    ModeloRegressao m = ModeloMtcars();
    Abre(m);
    CJanelaResultado* j = Janela();
    // Classifying is not offered in this window.
    EXPECT_FALSE(Habilitado(j, CLASSIFICAR));
    // One equation: the model window does not offer the choice, this window does.
    ASSERT_EQ(Doc()->Cabecalho()->nEquacoes, 1);
    EXPECT_FALSE(Habilitado(JanelaModelo(), cmd::MODELOS));
    EXPECT_TRUE(Habilitado(j, cmd::MODELOS));
    // These commands stay enabled in the result window while it is active.
    for (int id : {cmd::RESIDUOS, cmd::CALCULAR, cmd::EQUACAO, NUMERAR_PONTOS, cmd::IMPRIMIR})
        EXPECT_TRUE(Habilitado(j, id)) << id;
    // Twice: the labels of the adherence points only, then none.
    EnviaMenu(j, NUMERAR_PONTOS);
    EXPECT_TRUE(Pagina()->Grafico(0)->Serie(1).Marcas().visivel);
    EXPECT_FALSE(Pagina()->Grafico(1)->Serie(0).Marcas().visivel);
    EnviaMenu(j, NUMERAR_PONTOS);
    EXPECT_FALSE(Pagina()->Grafico(0)->Serie(1).Marcas().visivel);
    // One page "Testes de Aderência" with the report's header.
    const std::string pdf = (pasta / "aderencia.pdf").string();
    // Prints the regression page with the document's header. A return of 1 means a written PDF.
    CImpressaoResultado impressao(*Doc(), *Pagina()->Impressao(), "aderencia");
    EXPECT_EQ(ImprimeEmPdf(impressao, pdf), 1);
    const auto paginas = PaginasPdf(pdf);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_NE(paginas[0].find("Testes de Aderência"), std::string::npos);
    EXPECT_NE(paginas[0].find("Laudo de teste"), std::string::npos);
    EXPECT_NE(paginas[0].find("Modelo : Aderencia R"), std::string::npos);
    // The model no longer calculated: the window closes.
    Doc()->Cabecalho()->nCalculado = 0;
    // Once the model is no longer calculated, the update closes the window through queued events,
    // and the slot is then cleared.
    Doc()->Atualiza(0);
    ProcessaPendentes();
    EXPECT_EQ(Doc()->m_pJanelaAderencia, nullptr);
}

TEST_F(JanelaAderencia, NetworkPageShowsTheTrainedNetworksEstimates) {
    ModeloRegressao m = ModeloCars();
    CabecalhoModelo& cab = *m.cab;
    // A small network is trained on 49 of the 50 observations, with the second one excluded.
    // Training updates cab, and Abre's Grava writes the model again with the trained network in
    // it.
    OpcoesRedePequena(cab);
    m.dados[1]->bDesabilitado = 1;
    cab.nDadosHabilitados = 49;
    ASSERT_TRUE(TreinaRNAArquivo(Grava(m), cab, nullptr, nullptr));
    ASSERT_EQ(cab.bRedeTreinada, 1);
    Abre(m);
    ASSERT_EQ(Janela()->Abas()->GetPageCount(), 2u);
    EXPECT_EQ(Janela()->Abas()->GetPageText(1), wxString::FromUTF8("Redes Neurais Artificiais"));
    Janela()->Abas()->SetSelection(1);
    auto* rna = dynamic_cast<CValoresAjustadosRNA*>(Janela()->Paginas()[1]);
    ASSERT_NE(rna, nullptr);
    EXPECT_FALSE(rna->Spin()->IsShown());
    CGridModelo& g = *rna->Grade();
    // 49 included rows plus the heading row; linha skips the excluded observation.
    ASSERT_EQ(g.GetNumberRows(), 50);
    ASSERT_EQ(g.GetNumberCols(), 5);
    int linha = 1;
    for (int i = 0; i < 50; ++i) {
        if (i == 1) continue; // excluded
        const double x = m.dados[i]->dValores[0];
        EXPECT_EQ(g.TextoCelula(linha, 0), std::to_string(i + 1));
        // Column 2 is the network's output for speed, evaluated from the header as the program
        // loaded it, with 4 decimals.
        EXPECT_EQ(g.TextoCelula(linha, 2),
                  FormataNumero(AvaliaRNA(*Doc()->Cabecalho(), std::vector<double>{x}), 4))
            << i;
        ++linha;
    }
    EXPECT_EQ(rna->Grafico(0)->Serie(1).Pontos().size(), 49u);
    EXPECT_EQ(rna->Grafico(1)->Serie(1).Pontos().size(), 49u);
    // The numbering marks the adherence chart's points only.
    Janela()->Abas()->SetSelection(1);
    ProcessaPendentes();
    EnviaMenu(Janela(), NUMERAR_PONTOS);
    EXPECT_TRUE(rna->Grafico(0)->Serie(1).Marcas().visivel);
    EXPECT_FALSE(rna->Grafico(1)->Serie(1).Marcas().visivel);
}

} // namespace
