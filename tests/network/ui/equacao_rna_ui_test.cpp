// The page "Equação RNA" in the running program, on mtcars (wt, am, hp -> mpg) with a
// network whose weights the test writes. The figures are tests/network/oraculo_rna.py's
// (sensibilidade(), run once): the reference estimate 19.3182311476 and per variable
//   wt  mean 3.21725   change -0.1442736488 %  sweep 19.4406819181 .. 19.1629835108
//   am  two-valued (mean shown as its minimum 0)  change -0.5393267126 %
//   hp  mean 146.6875  change +0.0621077266 %  sweep 19.2781179999 .. 19.3975841424
#include "model/ambiente.h"
#include "model/numeros.h"
#include "network/ui/equacao_rna.h"
#include "network/ui/registro_rede.h"
#include "platform/ctchart.h"
#include "results/formato.h"
#include "results/ui/pagina_equacao.h"
#include "results/ui/registro_resultados.h"
#include "tests/comum/pdf_teste.h"
#include "tests/results/modelo_regressao.h"
#include "tests/shell/programa_teste.h"

#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/spinbutt.h>

namespace {

// Number of hidden neurons; the weight table expects one row per neuron plus a Bias row, so 6
// rows.
constexpr int H = 5;
// Hidden weight of neuron h for column k, in tenths from -0.5 to 0.5 because (3h+7k)%11 lies in
// 0..10; h=0, k=0 gives (0-5)/10 = -0.5, the cell checked at the end of the first test.
double PesoOculto(int h, int k) {
    return ((3 * h + 7 * k) % 11 - 5) / 10.0;
}
// Output weight j, from -0.4 to 0.4; j=0 gives (0-4)/10 = -0.4, which the table shows on the Bias
// row, while neuron h gets PesoSaida(h+1).
double PesoSaida(int j) {
    return ((5 * j) % 9 - 4) / 10.0;
}

// One expected row of the sensitivity list; bVermelha says whether the row is drawn red and bold.
struct Figura {
    const char* nome;
    double media, variacao;
    bool bVermelha;
};
// Rows in input order; the asterisk on am is part of the name the list shows.
const Figura kFiguras[] = {
    {"wt", 3.21725, -0.1442736488, true}, // falls against an expected rise
    {"am *", 0.0, -0.5393267126, false},  // falls as expected
    {"hp", 146.6875, 0.0621077266, true}, // rises against an expected fall
};
// Shown in the mean column of the mpg row.
constexpr double kEstimativa = 19.3182311476;

class PaginaRNA : public ProgramaBase {
protected:
    // Comma as the decimal mark, so weights read as -0,5000000000; both window registries are set
    // up before any test opens a window.
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
        RegistraJanelasRede();
    }
    // The page pointer and the dialog factories are global; resetting them after the base teardown
    // keeps one test's window out of the next.
    void TearDown() override {
        ProgramaBase::TearDown();
        PaginaEquacaoRNA() = nullptr;
        DialogosRNA() = {};
    }
    // Writes a trained network over mtcars to rede.qlt, opens it, sends the equation command and
    // selects the third tab, the RNA page.
    void Abre() {
        AjusteR ajuste{{1.0, 0.0, 0.0, 0.0}, 1.0, 0.5, std::vector<double>(32, 0.0)};
        ModeloRegressao m("mtcars.csv", {"wt", "am", "hp", "mpg"}, {3, 0, 0, 1}, ajuste);
        CabecalhoModelo& c = *m.cab;
        // A trained network with H sigmoid hidden neurons and one non-linear output; the oracle
        // figures hold only for exactly these settings and weights.
        c.bRedeTreinada = 1;
        c.nNeuroniosOcultos = H;
        c.nFuncaoAtivacao = ATIV_SIGMOIDE;
        c.bSaidaLinear = 0;
        c.nSaidas = c.nSaidasIniciar = 1;
        // k runs over four columns, one more than the three inputs; the weight table shows only k
        // 0..2.
        for (int h = 0; h < H; ++h)
            for (int k = 0; k < 4; ++k)
                c.dPesosOcultos[h][k] = PesoOculto(h, k);
        // H+1 output weights: index 0 is the one shown on the Bias row, index h+1 against neuron
        // h.
        for (int j = 0; j <= H; ++j)
            c.dPesosSaida[0][j] = PesoSaida(j);
        const double lo[] = {1.0, -0.5, 0.0, 5.0}, hi[] = {6.0, 1.5, 400.0, 40.0};
        for (int k = 0; k < 4; ++k) {
            c.dMinimoEscala[k] = lo[k];
            c.dMaximoEscala[k] = hi[k];
        }
        // Expected signs: wt should raise mpg, am and hp lower it; a row turns red when its
        // computed change has the other sign, as with wt and hp.
        c.nRelacao[0] = RELACAO_POSITIVA;
        c.nRelacao[1] = c.nRelacao[2] = RELACAO_NEGATIVA;
        // The printout header shows this as "Modelo : Rede mtcars".
        std::snprintf(c.szReferencia, sizeof c.szReferencia, "%s", "Rede mtcars");
        const auto arquivo = pasta / "rede.qlt";
        ASSERT_EQ(GravaModelo(arquivo, c, &m.dados, nullptr), 1);
        Inicia(arquivo);
        ASSERT_NE(JanelaModelo(), nullptr);
        // The menu command as the model window would receive it; ProcessaPendentes then lets the
        // equation window finish building.
        wxCommandEvent e(wxEVT_MENU, IdWx(cmd::EQUACAO));
        e.SetEventObject(JanelaModelo());
        JanelaModelo()->ProcessWindowEvent(e);
        ProcessaPendentes();
        ASSERT_NE(Janela(), nullptr);
        ASSERT_EQ(Janela()->Paginas().size(), 3u);
        Janela()->Abas()->SetSelection(2);
        ProcessaPendentes();
    }
    // nullptr when the document has no equation window or it is of another class.
    CJanelaResultado* Janela() { return dynamic_cast<CJanelaResultado*>(Doc()->m_pJanelaEquacao); }
    // at() throws when the window has fewer than three pages.
    CEquacaoViewRNA* Pagina() { return dynamic_cast<CEquacaoViewRNA*>(Janela()->Paginas().at(2)); }
    static std::string Celula(wxListCtrl* t, int linha, int coluna) {
        return t->GetItemText(linha, coluna).utf8_string();
    }
};

TEST_F(PaginaRNA, ListsShowTheOraclesFiguresAndTheWeights) {
    Abre();
    CEquacaoViewRNA* p = Pagina();
    ASSERT_NE(p, nullptr);
    wxListCtrl* s = p->Sensibilidade();
    ASSERT_EQ(s->GetItemCount(), 4);
    for (int i = 0; i < 3; ++i) {
        const Figura& f = kFiguras[i];
        SCOPED_TRACE(f.nome);
        // Columns are name, mean and change; the mean with four decimals, the change with two.
        EXPECT_EQ(Celula(s, i, 0), f.nome);
        EXPECT_EQ(Celula(s, i, 1), FormataC("%8.4f", f.media));
        EXPECT_EQ(Celula(s, i, 2), FormataC("%8.2f", f.variacao));
        // The unrounded change in the page's result must match the oracle to 1e-8, beyond what the
        // text shows.
        EXPECT_NEAR(p->Resultado().variacao[static_cast<std::size_t>(i)], f.variacao, 1e-8);
        // Red text and bold font go together, and only on the rows marked bVermelha.
        EXPECT_EQ(s->GetItemTextColour(i) == wxColour(255, 0, 0), f.bVermelha);
        EXPECT_EQ(s->GetItemFont(i).GetWeight() == wxFONTWEIGHT_BOLD, f.bVermelha);
    }
    // The fourth row is the dependent variable, with the reference estimate and a single space for
    // the change.
    EXPECT_EQ(Celula(s, 3, 0), "mpg");
    EXPECT_EQ(Celula(s, 3, 1), FormataC("%8.4f", kEstimativa));
    EXPECT_EQ(Celula(s, 3, 2), " ");

    // 3 inputs and 5 neurons: rows 1..5 and "Bias"; "Neuronio" and one column per variable.
    wxListCtrl* w = p->Pesos();
    // 5 neurons plus Bias; columns Neuronio, wt, am, hp and the output weight.
    ASSERT_EQ(w->GetItemCount(), 6);
    ASSERT_EQ(w->GetColumnCount(), 5);
    for (int h = 0; h < H; ++h) {
        EXPECT_EQ(Celula(w, h, 0), std::to_string(h + 1));
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(Celula(w, h, k + 1), FormataNumero(PesoOculto(h, k), 10));
        EXPECT_EQ(Celula(w, h, 4), FormataNumero(PesoSaida(h + 1), 10));
    }
    EXPECT_EQ(Celula(w, 5, 0), "Bias");
    EXPECT_EQ(Celula(w, 5, 1), "");
    // PesoSaida(0) = -0.4 on the Bias row, and PesoOculto(0, 0) = -0.5 for neuron 1 and wt.
    EXPECT_EQ(Celula(w, 5, 4), "-0,4000000000");
    EXPECT_EQ(Celula(w, 0, 1), "-0,5000000000");
}

TEST_F(PaginaRNA, ChartSweepsTheChosenVariableAndMarksTheEndsOfATwoValuedOne) {
    Abre();
    CEquacaoViewRNA* p = Pagina();
    CTChart* g = p->Grafico();
    // The spin runs 1..3 while VariavelGrafico is 0-based: after stepping to hp it reports 2.
    EXPECT_EQ(p->Giro()->GetMin(), 1);
    EXPECT_EQ(p->Giro()->GetMax(), 3);
    EXPECT_EQ(g->Titulo().linhas.at(0), "Estimativa p/wt");
    // Series 0 holds end points only for a two-valued variable, so it is empty for wt; series 1 is
    // the 11-point sweep whose ends match the oracle's wt sweep.
    EXPECT_EQ(g->Serie(0).NumeroPontos(), 0);
    ASSERT_EQ(g->Serie(1).NumeroPontos(), 11);
    EXPECT_NEAR(g->Serie(1).Pontos()[0].y, 19.4406819181, 1e-8);
    EXPECT_NEAR(g->Serie(1).Pontos()[10].y, 19.1629835108, 1e-8);
    p->MudaVariavel(1);
    EXPECT_EQ(g->Titulo().linhas.at(0), "Estimativa p/am");
    // am's end points sit at x 0 and 1, the two values am takes.
    ASSERT_EQ(g->Serie(0).NumeroPontos(), 2);
    EXPECT_EQ(g->Serie(0).Pontos()[0].x, 0.0);
    EXPECT_EQ(g->Serie(0).Pontos()[1].x, 1.0);
    EXPECT_NEAR(g->Serie(0).Pontos()[1].y, 19.2140427667, 1e-8);
    // From am one step reaches hp; the next step is ignored at the last variable, and series 1
    // ends at the oracle's hp sweep end 19.3975841424.
    p->MudaVariavel(1);
    p->MudaVariavel(1); // stays on the last independent
    EXPECT_EQ(p->VariavelGrafico(), 2);
    EXPECT_NEAR(g->Serie(1).Pontos()[10].y, 19.3975841424, 1e-8);
    p->MudaVariavel(-1);
    EXPECT_EQ(p->VariavelGrafico(), 1);
}

TEST_F(PaginaRNA, UntrainingClosesTheWindowAtTheNextUpdate) {
    Abre();
    wxWeakRef<wxWindow> janela(Janela());
    Doc()->Cabecalho()->bRedeTreinada = 0;
    // The document drops its pointer inside Atualiza, but the window is destroyed only once
    // pending events run, as the weak reference shows; the document itself survives.
    Doc()->Atualiza(0);
    EXPECT_EQ(Doc()->m_pJanelaEquacao, nullptr);
    ProcessaPendentes();
    EXPECT_FALSE(janela);
    ASSERT_NE(Doc(), nullptr);
}

TEST_F(PaginaRNA, PrintoutHasTheTableThenOneChartPagePerIndependentVariable) {
    Abre();
    CEquacaoViewRNA* p = Pagina();
    const std::string pdf = (pasta / "rna.pdf").string();
    CImpressaoResultado impressao(*Doc(), *p->Impressao(), "rna");
    // ImprimeEmPdf returns the page count, compared with the pages read back from the PDF.
    const int n = ImprimeEmPdf(impressao, pdf);
    const auto paginas = PaginasPdf(pdf);
    ASSERT_EQ(n, 4); // one table page, then wt, am and hp
    ASSERT_EQ(paginas.size(), 4u);
    // Every page carries the report title and the model reference.
    for (const auto& pg : paginas) {
        EXPECT_NE(pg.find("Análise de Sensibilidade - RNA"), std::string::npos);
        EXPECT_NE(pg.find("Modelo : Rede mtcars"), std::string::npos);
    }
    EXPECT_NE(paginas[0].find("Valor Médio"), std::string::npos);
    EXPECT_NE(paginas[0].find("Cresc"), std::string::npos);
    EXPECT_NE(paginas[0].find("am *"), std::string::npos);
    // am's change -0.5393 at two decimals with a comma.
    EXPECT_NE(paginas[0].find("-0,54"), std::string::npos);
    EXPECT_NE(paginas[1].find("Variável: wt"), std::string::npos);
    EXPECT_NE(paginas[2].find("Variável: am"), std::string::npos);
    EXPECT_NE(paginas[2].find("Amplitude: de 0 a 1"), std::string::npos);
    // hp's mean 146.6875 printed with three decimals, 146,688.
    EXPECT_NE(paginas[3].find("Valor Médio: 146,688"), std::string::npos);
    // Printing the chart pages moves through all variables; the chart on screen must be back on wt
    // afterwards.
    EXPECT_EQ(p->Grafico()->Titulo().linhas.at(0), "Estimativa p/wt"); // back on screen
}

// Two plans from the same first argument 7: the first keeps columns 1..2 in one group over 3 row
// pages; the narrow one splits them into two one-column groups with one row per page, and its 14
// table pages equal seven one-row pages for each of the two groups.
TEST(PlanoImpressaoRNA, NarrowPagesSplitTheColumnsAndShortOnesTheRows) {
    const PlanoImpressaoRNA largo = PlanejaImpressaoRNA(7, 3, 100, 1);
    EXPECT_EQ(largo.nPaginasLinhas, 3);
    EXPECT_EQ(largo.grupos, (std::vector<std::pair<int, int>>{{1, 2}}));
    const PlanoImpressaoRNA estreito = PlanejaImpressaoRNA(7, 0, 50, 1);
    EXPECT_EQ(estreito.nLinhasPagina, 1);
    EXPECT_EQ(estreito.grupos, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
    EXPECT_EQ(estreito.PaginasTabela(), 14);
}

} // namespace
