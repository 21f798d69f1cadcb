// The principal-component window in the running program, on the example model (figures from
// R in pca_exemplo_r.h) and on a small model with a disabled variable and an excluded
// observation.
#include "model/ambiente.h"
#include "model/numeros.h"
#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "results/formato.h"
#include "results/ui/impressao_resultado.h"
#include "results/ui/registro_resultados.h"
#include "shell/grade/grid_modelo.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/pdf_teste.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"
#include "tests/tools/pca_exemplo_r.h"
#include "tools/ui/janela_pca.h"
#include "tools/ui/janela_projecao.h"

#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/spinbutt.h>

#include <cmath>

namespace {

class JanelaPCA : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        RegistraJanelasResultados();
    }
    // The model opened, then the window through the model window's menu.
    CPCAView* Abre(const std::filesystem::path& modelo) {
        Inicia(modelo);
        if (!Habilitado(JanelaModelo(), cmd::PCA)) return nullptr;
        EnviaMenu(JanelaModelo(), cmd::PCA);
        ProcessaPendentes();
        auto* j = dynamic_cast<CPCAFrameWnd*>(Doc()->m_pJanelaPCA);
        return j ? j->Vista() : nullptr;
    }
    std::filesystem::path Exemplo() {
        const auto arquivo = pasta / "apartamentos.qlt";
        std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", arquivo);
        return arquivo;
    }
};

TEST_F(JanelaPCA, ExampleGridsAgainstRAndTheCharts) {
    namespace r = pca_exemplo_r;
    CPCAView* p = Abre(Exemplo());
    ASSERT_NE(p, nullptr);
    // Each chart's buttons lie inside it and cover neither its title nor its plot nor its axis
    // labels (the chart is drawn above them), nor one another; the bar chart's button used to
    // sit on its title band, touching the scatter's vertical-axis button.
    {
        const std::pair<CPCAView::Giro, CTChart*> giros[] = {
            {CPCAView::VARIAVEL, p->GraficoCorrelacoes()},
            {CPCAView::EIXO_Y, p->GraficoDispersao()},
            {CPCAView::EIXO_X, p->GraficoDispersao()}};
        std::vector<wxRect> naTela;
        for (const auto& [giro, grafico] : giros) {
            wxSpinButton* b = p->Girador(giro);
            const wxRect botao(grafico->ScreenToClient(b->GetScreenPosition()), b->GetSize());
            EXPECT_TRUE(grafico->GetClientRect().Contains(botao)) << giro;
            EXPECT_FALSE(botao.Intersects(grafico->AreaDesenho())) << giro << " " << botao.y;
            naTela.emplace_back(b->GetScreenPosition(), b->GetSize());
        }
        for (std::size_t i = 0; i < naTela.size(); ++i)
            for (std::size_t j = i + 1; j < naTela.size(); ++j)
                EXPECT_FALSE(wxRect(naTela[i]).Inflate(2).Intersects(naTela[j])) << i << " " << j;
    }
    EXPECT_EQ(p->Abas()->GetPageText(0), wxString::FromUTF8("Correlação"));
    EXPECT_EQ(p->Abas()->GetPageText(1), "AutoVetores");
    CGridModelo* c = p->GradeCorrelacao();
    CGridModelo* a = p->GradeAutovetores();
    ASSERT_EQ(c->GetNumberRows(), r::M + 1);
    ASSERT_EQ(c->GetNumberCols(), r::M + 3);
    ASSERT_EQ(a->GetNumberRows(), r::M + 1);
    ASSERT_EQ(a->GetNumberCols(), r::M + 5);
    EXPECT_EQ(a->TextoCelula(0, 3), "PCA");
    EXPECT_EQ(a->TextoCelula(0, 4), "AutoValores");
    // Every heading reads whole: no word is wider than its column.
    for (CGridModelo* g : {c, a}) {
        wxClientDC dc(g->GetGridWindow());
        dc.SetFont(g->GetDefaultCellFont().Bold());
        for (int col = 1; col < g->GetNumberCols(); ++col)
            EXPECT_GE(g->GetColSize(col), LarguraMaiorPalavra(dc, g->TextoCelula(0, col)))
                << g->TextoCelula(0, col);
    }
    for (int i = 0; i < r::M; ++i) {
        SCOPED_TRACE(i);
        for (CGridModelo* g : {c, a}) {
            EXPECT_EQ(g->TextoCelula(i + 1, 0), std::to_string(i + 1));
            EXPECT_EQ(g->TextoCelula(i + 1, 1), r::kFormas[i]);
            EXPECT_EQ(g->TextoCelula(i + 1, 2), r::kNomes[i]);
        }
        EXPECT_EQ(c->TextoCelula(0, i + 3), r::kNomes[i]);
        EXPECT_EQ(a->TextoCelula(0, i + 5), "PCA" + std::to_string(i + 1));
        for (int j = 0; j < r::M; ++j)
            EXPECT_EQ(c->TextoCelula(i + 1, j + 3), r::kCorrelacoes[i][j]) << j;
    }
    // Row e of the eigenvector grid: eigenvalue e and its share; column j + 4 eigenvector j.
    // Each (value, vector) pair must be one of R's, up to order and sign, to 4 decimals.
    double soma = 0;
    for (int j = 1; j <= r::M; ++j) {
        SCOPED_TRACE(j);
        double valor = 0, parte = 0;
        ASSERT_TRUE(LeNumero(a->TextoCelula(j, 4), valor));
        std::string texto = a->TextoCelula(j, 3);
        ASSERT_EQ(texto.back(), '%');
        texto.pop_back();
        ASSERT_TRUE(LeNumero(texto, parte));
        soma += parte;
        std::size_t k = 0;
        for (std::size_t q = 1; q < r::kAutovalores.size(); ++q)
            if (std::fabs(r::kAutovalores[q] - valor) < std::fabs(r::kAutovalores[k] - valor)) k = q;
        EXPECT_NEAR(valor, r::kAutovalores[k], 5e-5);
        EXPECT_NEAR(parte, 100 * r::kAutovalores[k] / r::M, 5e-5); // the sum of C's eigenvalues is m
        double sinal = 0;
        for (int i = 1; i <= r::M; ++i) {
            double x = 0;
            ASSERT_TRUE(LeNumero(a->TextoCelula(i, j + 4), x));
            const double y = r::kAutovetores[k][static_cast<std::size_t>(i - 1)];
            if (sinal == 0 && std::fabs(y) > 0.1) sinal = x * y < 0 ? -1 : 1;
            if (sinal != 0) { EXPECT_NEAR(x, sinal * y, 5e-5) << i; }
        }
    }
    EXPECT_NEAR(soma, 100, 5e-4);

    // The bars of the first variable: ceiling(100 * C[1, ]) in R, each row heading in its
    // bar's colour; the scatter: the dependent (1/y) against the first variable (1/x).
    const double barras[r::M] = {100, -96, -77, -1, 7, 3, 8};
    SerieGrafico& b = p->GraficoCorrelacoes()->Serie(0);
    ASSERT_EQ(b.NumeroPontos(), r::M);
    for (int i = 0; i < r::M; ++i) {
        EXPECT_DOUBLE_EQ(b.Pontos()[static_cast<std::size_t>(i)].y, barras[i]) << i;
        EXPECT_EQ(c->FormatoCelula(i + 1, 0).crFundo, b.CorDoPonto(i));
        EXPECT_EQ(a->FormatoCelula(i + 1, 0).crFundo, b.CorDoPonto(i));
    }
    EXPECT_NE(b.CorDoPonto(0), b.CorDoPonto(1));
    EXPECT_EQ(p->GraficoCorrelacoes()->Titulo().linhas.at(0),
              "Correlações Isoladas p/Área privativa");
    SerieGrafico& d = p->GraficoDispersao()->Serie(0);
    ASSERT_EQ(d.NumeroPontos(), r::N);
    EXPECT_DOUBLE_EQ(d.Pontos()[0].x, 1 / 118.98);
    EXPECT_DOUBLE_EQ(d.Pontos()[0].y, 1 / 3570.88);
    EXPECT_EQ(d.CorDoPonto(0), b.CorDoPonto(r::M - 1));
    EXPECT_EQ(p->GraficoDispersao()->EixoEsquerdo().titulo, "Valor unitário");
    EXPECT_EQ(p->GraficoDispersao()->EixoInferior().titulo, "Área privativa");
    EXPECT_TRUE(p->GraficoDispersao()->Titulo().linhas.empty());

    // The spins stay within the variables; the vertical axis steps down to "Idade".
    p->MudaPosicao(CPCAView::VARIAVEL, -1);
    EXPECT_EQ(p->Posicao(CPCAView::VARIAVEL), 0);
    for (int i = 0; i < 9; ++i)
        p->MudaPosicao(CPCAView::VARIAVEL, 1);
    EXPECT_EQ(p->Posicao(CPCAView::VARIAVEL), r::M - 1);
    EXPECT_EQ(p->Girador(CPCAView::VARIAVEL)->GetValue(), r::M);
    EXPECT_EQ(p->GraficoCorrelacoes()->Titulo().linhas.at(0),
              "Correlações Isoladas p/Valor unitário");
    EXPECT_DOUBLE_EQ(b.Pontos()[3].y, -69); // ceiling(-69.56)
    p->MudaPosicao(CPCAView::EIXO_Y, 1);
    EXPECT_EQ(p->Posicao(CPCAView::EIXO_Y), r::M - 1);
    p->MudaPosicao(CPCAView::EIXO_Y, -1);
    EXPECT_EQ(p->GraficoDispersao()->EixoEsquerdo().titulo, "Idade");
    EXPECT_DOUBLE_EQ(d.Pontos()[0].y, 27);
}

TEST_F(JanelaPCA, PrintoutCommandsEquationChoiceAndClosing) {
    CPCAView* p = Abre(Exemplo());
    ASSERT_NE(p, nullptr);
    wxWindow* janela = Doc()->m_pJanelaPCA;
    // Relayed with the model window's rules; the page's own commands.
    EXPECT_TRUE(Habilitado(janela, cmd::EQUACAO));
    EXPECT_TRUE(Habilitado(janela, cmd::CALCULAR));
    EXPECT_FALSE(Habilitado(janela, cmd::PCA));
    EXPECT_FALSE(Habilitado(janela, cmd::CORRELACOES));
    EXPECT_TRUE(Habilitado(janela, cmd::IMPRIMIR));
    EXPECT_TRUE(Habilitado(janela, EXPORTAR_PCA));

    // One page per enabled variable with its bars; the bars stay on the last page's variable.
    Doc()->Cabecalho()->bCabecalho = Doc()->Cabecalho()->bRodape = 1;
    const std::string pdf = (pasta / "pca.pdf").string();
    CImpressaoResultado impressao(*Doc(), *p->Impressao(), "pca");
    ASSERT_EQ(ImprimeEmPdf(impressao, pdf), 7);
    const auto paginas = PaginasPdf(pdf);
    ASSERT_EQ(paginas.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        const std::string& pg = paginas[static_cast<std::size_t>(i)];
        EXPECT_NE(pg.find("Correlações Isoladas"), std::string::npos) << i;
        EXPECT_NE(pg.find("Modelo : Apartamentos - exemplo"), std::string::npos) << i;
        EXPECT_NE(pg.find(std::string("Correlações Isoladas p/") + pca_exemplo_r::kNomes[i]),
                  std::string::npos)
            << i;
    }
    EXPECT_EQ(p->Posicao(CPCAView::VARIAVEL), 6);

    // 32853 goes through the program's choice of the equation; the window is recomputed with
    // the new equation's forms.
    CabecalhoModelo& cab = *Doc()->Cabecalho();
    ASSERT_GE(cab.nEquacoes, 2);
    const int outra = cab.nEquacaoEscolhida == 0 ? 1 : 0;
    bool bDifere = false; // the other equation transforms some variable otherwise
    for (int v = 0; v < 7; ++v)
        bDifere |= p->GradeCorrelacao()->TextoCelula(v + 1, 1) !=
                   TextoTransformacao(cab.nTransformacao[v][outra], cab.dExpoente[v][outra]);
    ASSERT_TRUE(bDifere);
    int chamadas = 0;
    DialogoEscolhaEquacao() = [&](CQueltoDoc& doc, wxWindow*) {
        ++chamadas;
        doc.Cabecalho()->nEquacaoEscolhida = outra;
        doc.Modify(true);
        doc.Save();
        doc.Atualiza(3);
        return true;
    };
    ASSERT_TRUE(Habilitado(janela, cmd::MODELOS));
    EnviaMenu(janela, cmd::MODELOS);
    ProcessaPendentes();
    EXPECT_EQ(chamadas, 1);
    for (int v = 0; v < 7; ++v) // every variable of the example is enabled
        EXPECT_EQ(p->GradeCorrelacao()->TextoCelula(v + 1, 1),
                  TextoTransformacao(cab.nTransformacao[v][outra], cab.dExpoente[v][outra]))
            << v;

    // A model no longer calculated closes the window and frees its slot.
    cab.nCalculado = 0;
    Doc()->UpdateAllViews(nullptr, nullptr);
    EXPECT_TRUE(Espera([&] { return Doc()->m_pJanelaPCA == nullptr; }, 5000));
}

// A disabled variable between enabled ones and an excluded observation: one row and column
// per enabled variable, components numbered without gaps; a constant column correlates 0.
TEST_F(JanelaPCA, DisabledVariableExcludedRowAndConstantColumn) {
    ModeloSintetico m(4, 5);
    CabecalhoModelo& c = *m.cab;
    c.bHabilitada[1] = 0;
    c.nCalculado = 1;
    c.nEquacoes = 1;
    for (int v = 0; v < 4; ++v) {
        c.nTransformacao[v][0] = TRANSF_X;
        c.dExpoente[v][0] = 1;
    }
    const double x1[5] = {3, 9, 4, 1, 7}, y[5] = {10, 30, 12, 50, 25};
    for (int r = 0; r < 5; ++r) {
        m.dados[r]->dValores[0] = x1[r];
        m.dados[r]->dValores[2] = 5; // constant
        m.dados[r]->dValores[3] = y[r];
    }
    m.Exclui(3);
    const auto arquivo = pasta / "pequeno.qlt";
    ASSERT_EQ(GravaModelo(arquivo, c, &m.dados, nullptr), 1);
    CPCAView* p = Abre(arquivo);
    ASSERT_NE(p, nullptr);
    CGridModelo* g = p->GradeCorrelacao();
    ASSERT_EQ(g->GetNumberRows(), 4);
    ASSERT_EQ(p->GradeAutovetores()->GetNumberCols(), 8);
    EXPECT_EQ(g->TextoCelula(0, 3), "X1");
    EXPECT_EQ(g->TextoCelula(0, 4), "X3");
    EXPECT_EQ(g->TextoCelula(0, 5), "X4");
    EXPECT_EQ(p->GradeAutovetores()->TextoCelula(0, 7), "PCA3");
    // R: cor(c(3, 9, 4, 7), c(10, 30, 12, 25)) = 0.993579511294774
    EXPECT_EQ(g->TextoCelula(1, 5), "0,9936");
    EXPECT_EQ(g->TextoCelula(2, 2), "X3");
    EXPECT_EQ(g->TextoCelula(2, 3), "0,0000");
    EXPECT_EQ(g->TextoCelula(2, 4), "1,0000");
    EXPECT_EQ(p->GraficoDispersao()->Serie(0).NumeroPontos(), 4);
}

} // namespace
