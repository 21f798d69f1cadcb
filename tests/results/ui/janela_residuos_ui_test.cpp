// The residuals window in the running program, opened through the model window's command,
// on calculated cars (dist ~ speed) and mtcars models (mpg ~ wt + hp and log(mpg) ~ wt + hp)
// written as the calculation library would leave them. The figures are R's
// (tests/results/oraculo.R): the observed values, residuals(m), sigma(m) and
// cooks.distance(m) in oraculo_r.h; fitted(m) = observed - residuals(m).
#include "model/ambiente.h"
#include "model/numeros.h"
#include "network/rede_neural.h"
#include "network/treinamento_arquivo.h"
#include "platform/ctchart.h"
#include "platform/grade/tabela_grade.h"
#include "resources/textos.h"
#include "results/formato.h"
#include "shell/controles/itens_grade.h"
#include "results/ui/pagina_cook.h"
#include "results/ui/pagina_residuos.h"
#include "results/ui/registro_resultados.h"
#include "results/ui/residuos_property_grid.h"
#include "shell/controles/ids_comando.h"
#include "shell/grade/grid_modelo.h"
#include "tests/comum/pdf_teste.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/results/oraculo_r.h"
#include "tests/shell/programa_teste.h"

#include <wx/notebook.h>

#include <cmath>

namespace {

struct CasoR {
    const char* nome;
    ModeloRegressao (*modelo)();
    const std::vector<double>* cook; // null: not stored for this fit
};

ModeloRegressao Cars() {
    return ModeloCars();
}
ModeloRegressao Mtcars() {
    return ModeloMtcars();
}
ModeloRegressao MtcarsLog() {
    return ModeloMtcarsLog();
}

class JanelaResiduos : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
    }

    std::filesystem::path Grava(ModeloRegressao& m, const char* nome = "modelo.qlt") {
        std::snprintf(m.cab->szReferencia, sizeof m.cab->szReferencia, "%s", "Residuos R");
        std::snprintf(m.cab->szCabecalho1, sizeof m.cab->szCabecalho1, "%s", "Laudo de teste");
        m.cab->bCabecalho = m.cab->bRodape = 1;
        const auto arquivo = pasta / nome;
        EXPECT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        return arquivo;
    }

    CJanelaResultado* Janela() {
        return Doc() ? dynamic_cast<CJanelaResultado*>(Doc()->m_pJanelaResiduos) : nullptr;
    }
    CResiduosView* Residuos() { return dynamic_cast<CResiduosView*>(Janela()->Paginas().at(0)); }
    CDCookView* Cook() { return dynamic_cast<CDCookView*>(Janela()->Paginas().at(1)); }

    void Abre(const std::filesystem::path& arquivo) {
        Inicia(arquivo);
        ASSERT_NE(JanelaModelo(), nullptr);
        ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::RESIDUOS));
        EnviaMenu(JanelaModelo(), cmd::RESIDUOS);
        ProcessaPendentes();
        ASSERT_NE(Janela(), nullptr);
    }

    static std::string Celula(CPaginaGradeResiduos* p, int linha, int coluna) {
        return p->Grade()->TextoCelula(linha, coluna);
    }
    // The row of the residuals page showing observation numero.
    int Linha(int numero) {
        for (int r = 1; r < Residuos()->Grade()->GetNumberRows(); ++r)
            if (Celula(Residuos(), r, 1) == std::to_string(numero)) return r;
        return -1;
    }
    // A click on the pane's check item for the row of observation numero.
    void Marca(int numero, bool bHabilitado = false) {
        CResiduosView* p = Residuos();
        const int r = Linha(numero);
        p->Grade()->SetGridCursor(r, 2);
        ASSERT_EQ(p->Painel()->LinhaMarcacao(), r);
        p->Painel()->GetGrid()->ChangePropertyValue(p->Painel()->Marcacao(), bHabilitado);
    }
};

TEST_F(JanelaResiduos, PagesShowRsResidualsAndCooksDistances) {
    const CasoR casos[] = {{"dist ~ speed", Cars, &COOK_CARS},
                           {"mpg ~ wt + hp", Mtcars, &COOK_MTCARS},
                           {"log(mpg) ~ wt + hp", MtcarsLog, nullptr}};
    for (const CasoR& caso : casos) {
        SCOPED_TRACE(caso.nome);
        ModeloRegressao m = caso.modelo();
        const CabecalhoModelo cab = *m.cab;
        const bool bLog = cab.nTransformacao[cab.nVariaveis - 1][0] == TRANSF_LN;
        const int n = cab.nDados;
        std::vector<double> y(n), res(n);
        for (int i = 0; i < n; ++i) {
            y[i] = m.dados[i]->dValores[cab.nVariaveis - 1];
            res[i] = m.dados[i]->dResiduos[0];
        }
        const double sigma = cab.dDesvioPadrao[0];
        Abre(Grava(m));
        ASSERT_EQ(Janela()->Abas()->GetPageCount(), 2u);
        EXPECT_EQ(Janela()->Abas()->GetPageText(0), wxString::FromUTF8("Resíduos Regressão"));
        EXPECT_EQ(Janela()->Abas()->GetPageText(1), wxString::FromUTF8("Distância de Cook"));

        // Regression scale: observed, fitted = observed - residual, residual / sigma.
        CResiduosView* p = Residuos();
        ASSERT_EQ(p->Grade()->GetNumberRows(), n + 1);
        EXPECT_EQ(Celula(p, 0, 4), "Resíduo");
        for (int i = 0; i < n; ++i) {
            const double yt = bLog ? std::log(y[i]) : y[i];
            EXPECT_EQ(Celula(p, i + 1, 1), std::to_string(i + 1));
            EXPECT_EQ(Celula(p, i + 1, 2), FiguraNumero(yt, 2)) << i;
            EXPECT_EQ(Celula(p, i + 1, 3), FiguraNumero(yt - res[i], 2)) << i;
            EXPECT_EQ(Celula(p, i + 1, 4), FiguraNumero(res[i], 2)) << i;
            EXPECT_EQ(Celula(p, i + 1, 7), FiguraNumero(res[i] / sigma, 2)) << i;
        }
        // Points at |z| >= 2 are red, the others in the style's colour.
        const auto& pontos = p->Grafico(0)->Serie(3).Pontos();
        ASSERT_EQ(static_cast<int>(pontos.size()), n);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(pontos[i].cor == RGBGrafico(255, 0, 0), std::abs(res[i] / sigma) >= 2.0) << i;

        // Estimate scale: exp(fitted) and the differences, when the dependent is in logs.
        EnviaMenu(p->Painel(), TROCA_ESCALA); // as the pane's tool passes it on
        EXPECT_FALSE(p->EscalaRegressao());
        for (int i = 0; i < n; ++i) {
            const double est = bLog ? std::exp(std::log(y[i]) - res[i]) : y[i] - res[i];
            EXPECT_EQ(Celula(p, i + 1, 2), FiguraNumero(y[i], 2)) << i;
            EXPECT_EQ(Celula(p, i + 1, 3), FiguraNumero(est, 2)) << i;
            EXPECT_EQ(Celula(p, i + 1, 4), FiguraNumero(y[i] - est, 2)) << i;
        }

        // Cook's distance page: z and R's cooks.distance. It is filled when first shown.
        CDCookView* c = Cook();
        EXPECT_LE(c->Grade()->GetNumberRows(), 1);
        Janela()->Abas()->SetSelection(1);
        ASSERT_EQ(c->Grade()->GetNumberRows(), n + 1);
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(Celula(c, i + 1, 5), FiguraNumero(res[i] / sigma, 2)) << i;
            if (caso.cook) {
                EXPECT_EQ(Celula(c, i + 1, 6), FiguraNumero((*caso.cook)[i], 4)) << i;
            }
        }
        const auto& distancias = c->Grafico(1)->Serie(1).Pontos();
        ASSERT_EQ(static_cast<int>(distancias.size()), n);
        for (int i = 0; i < n; ++i)
            EXPECT_EQ(distancias[i].cor == RGBGrafico(255, 0, 0),
                      c->Resultado().distancia[i] >= 1.0);
        // All distances are small here: the axis still shows the line at 1.
        EXPECT_GE(c->Grafico(1)->EixoEsquerdo().maximo, 1.1 - 1e-12);
        EncerraPrograma(programa);
    }
}

TEST_F(JanelaResiduos, MarkedObservationsAreDisabledOnYesAndKeptOnNo) {
    ModeloRegressao m = ModeloCars();
    const auto arquivo = Grava(m);
    const std::string antes = LeBytes(arquivo);

    // No: nothing is written.
    Abre(arquivo);
    Marca(3);
    Marca(7);
    EXPECT_EQ(Residuos()->Marcados(), (std::vector<int>{3, 7}));
    EXPECT_EQ(Celula(Residuos(), Linha(3), 0), "*");
    avisos.respostas.push_back(RespostaPergunta::Nao);
    Janela()->Close(true);
    ProcessaPendentes();
    EXPECT_EQ(avisos.perguntas,
              (std::vector<std::string>{"Deseja desativar os dados selecionados?"}));
    EXPECT_EQ(Doc()->m_pJanelaResiduos, nullptr);
    EXPECT_EQ(LeBytes(arquivo), antes);
    EXPECT_NE(Doc()->Cabecalho()->nCalculado, 0);

    // Unmarking a row takes it out; 57603 closes the window when a row is marked; Yes.
    EnviaMenu(JanelaModelo(), cmd::RESIDUOS);
    ProcessaPendentes();
    Marca(3);
    Marca(5);
    Marca(5, true);
    Marca(7);
    EXPECT_EQ(Residuos()->Marcados(), (std::vector<int>{3, 7}));
    EXPECT_FALSE(Habilitado(Janela(), SALVAR_COMO_RESIDUOS));
    avisos.perguntas.clear();
    avisos.respostas.push_back(RespostaPergunta::Sim);
    EnviaMenu(Janela(), SALVAR_RESIDUOS);
    ProcessaPendentes();
    EXPECT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_EQ(Doc()->m_pJanelaResiduos, nullptr);
    EXPECT_EQ(Doc()->Cabecalho()->nCalculado, 0);
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_FALSE(Habilitado(JanelaModelo(), cmd::RESIDUOS)); // not calculated any more

    auto lido = std::make_unique<CabecalhoModelo>();
    ASSERT_TRUE(LeCabecalhoModelo(arquivo, lido.get()));
    ListaDados dados;
    ListaAvaliandos avaliandos;
    ASSERT_TRUE(LeRegistrosModelo(arquivo, *lido, dados, avaliandos));
    EXPECT_EQ(lido->nCalculado, 0);
    EXPECT_EQ(lido->nDadosHabilitados, 48);
    ASSERT_EQ(dados.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(dados[i]->bDesabilitado != 0, i == 2 || i == 6) << i;
}

TEST_F(JanelaResiduos, LockedModelRefusesTheMarkAndClosingTheModelAsksFirst) {
    ModeloRegressao m = ModeloCars();
    Abre(Grava(m));
    Doc()->Cabecalho()->bProtegido = 1;
    Doc()->Cabecalho()->bDesbloqueado = 0;
    Marca(3);
    ASSERT_EQ(avisos.mensagens.size(), 1u);
    EXPECT_EQ(avisos.mensagens[0], Texto(312));
    EXPECT_TRUE(Residuos()->Marcados().empty());
    EXPECT_TRUE(Residuos()->Painel()->Marcacao()->ObtemMarcacao());

    // Unlocked, a mark; closing the model window asks about it before the save question.
    Doc()->Cabecalho()->bProtegido = 0;
    Marca(3);
    Doc()->Modify(true);
    avisos.respostas = {RespostaPergunta::Nao, RespostaPergunta::Nao};
    JanelaModelo()->Close(true);
    ProcessaPendentes();
    ASSERT_EQ(avisos.perguntas.size(), 2u);
    EXPECT_EQ(avisos.perguntas[0], "Deseja desativar os dados selecionados?");
    EXPECT_EQ(programa->Gerente()->GetDocumentsVector().size(), 0u);
}

TEST_F(JanelaResiduos, LeavingTheProgramAsksAboutMarksBeforeTheSaveQuestion) {
    ModeloRegressao m = ModeloCars();
    const auto arquivo = Grava(m);
    Abre(arquivo);
    Marca(3);
    Doc()->Modify(true);
    avisos.respostas = {RespostaPergunta::Sim, RespostaPergunta::Nao};
    EXPECT_TRUE(programa->Gerente()->CloseDocuments(false));
    ProcessaPendentes();
    ASSERT_EQ(avisos.perguntas.size(), 1u); // disabled and written: nothing left to save
    EXPECT_EQ(avisos.perguntas[0], "Deseja desativar os dados selecionados?");
    auto lido = std::make_unique<CabecalhoModelo>();
    ASSERT_TRUE(LeCabecalhoModelo(arquivo, lido.get()));
    EXPECT_EQ(lido->nCalculado, 0);
    EXPECT_EQ(lido->nDadosHabilitados, 49);
}

TEST_F(JanelaResiduos, SortingByAbsoluteValueAndTheScaleSwitchClearsMarks) {
    // Three observations whose residuals are -0.5, 1.0 and -3.0.
    ModeloRegressao m = ModeloCars();
    m.dados.resize(3);
    m.cab->nDados = m.cab->nDadosHabilitados = 3;
    const double residuos[3] = {1.0, -3.0, -0.5};
    for (int i = 0; i < 3; ++i)
        m.dados[i]->dResiduos[0] = residuos[i];
    Abre(Grava(m));
    CResiduosView* p = Residuos();

    // "&Classificar ..." through the menu: the fourth option is "Resíduo", ascending.
    Janela()->CallAfter([] {
        wxDialog* d = DialogoModal("Classificar");
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->FindWindow(1116)->GetLabel(), wxString::FromUTF8("Resíduo"));
        Envia(d, 1116, wxEVT_RADIOBUTTON);
        d->EndModal(wxID_OK);
    });
    EnviaMenu(Janela(), CLASSIFICAR);
    EXPECT_EQ(Celula(p, 1, 4), "-0,50");
    EXPECT_EQ(Celula(p, 2, 4), "1,00");
    EXPECT_EQ(Celula(p, 3, 4), "-3,00");
    // The pane follows the cursor.
    const int r = p->Grade()->GetGridCursorRow();
    EXPECT_EQ(p->Painel()->TextoItem("dado").Trim(false).utf8_string(), Celula(p, r, 1));
    p->Classifica(2, 1); // descending
    EXPECT_EQ(Celula(p, 1, 4), "-3,00");

    Marca(2);
    EXPECT_FALSE(p->Marcados().empty());
    p->TrocaEscala();
    EXPECT_TRUE(p->Marcados().empty());
}

// Sale 50 of spData's house with a variable that is 1 there only: its leverage is 1 and R's
// cooks.distance NaN. The page shows "Indeterminado" in its cell, sorts it as no number,
// and leaves it off the Cook chart, whose scale the other sales set; its residual point stays.
TEST_F(JanelaResiduos, ASaleOfLeverageOneShowsNoCookDistance) {
    ModeloRegressao m = ModeloCasasUnico();
    Abre(Grava(m));
    CDCookView* c = Cook();
    Janela()->Abas()->SetSelection(1);
    ProcessaPendentes();
    ASSERT_EQ(c->Grade()->GetNumberRows(), 301);
    EXPECT_EQ(Celula(c, 50, 0), "50");
    EXPECT_EQ(Celula(c, 50, 6), "Indeterminado");
    EXPECT_EQ(Celula(c, 291, 6), "0,1213"); // R's largest, 0.12134680
    EXPECT_EQ(c->Grafico(0)->Serie(3).Pontos().size(), 300u);
    const auto& distancias = c->Grafico(1)->Serie(1).Pontos();
    ASSERT_EQ(distancias.size(), 299u);
    for (const auto& p : distancias)
        EXPECT_NE(p.x, 50.0);
    EXPECT_NEAR(c->Grafico(1)->EixoEsquerdo().maximo, 1.1, 1e-12);
    CGridModelo& k = *c->Grade();
    wxGridEvent e(k.GetId(), wxEVT_GRID_CELL_LEFT_CLICK, &k, 0, 6);
    k.ProcessWindowEvent(e);
    EXPECT_EQ(k.TextoCelula(1, 0), "50");
    EXPECT_EQ(k.TextoCelula(300, 0), "291");
}

// The example's 1/y equation: on the regression scale the figures are of order 1e-4 to
// 1e-7 and are written "%.5G"; a heading click and "&Classificar ..." sort them by their
// figures, not by what LeNumero would read from "-4,545E-07" (4.545). R, with
// m <- lm(I(1/y) ~ I(1/a) + log(q) + v + p + d + i): order(abs(residuals(m))) starts 31, 12,
// 34 (residuals(m)[31] -4.5449903465248339e-07), order(-abs(residuals(m))) 4, 29, 5
// (residuals(m)[4] 2.0918611223383757e-05), order(fitted(m)) 25, 31, 40.
TEST_F(JanelaResiduos, TinyFiguresOfAOneOverYEquationShowTheirDigitsAndSortByValue) {
    const auto arquivo = pasta / "apartamentos.qlt";
    std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", arquivo);
    Abre(arquivo);
    CResiduosView* p = Residuos();
    ASSERT_TRUE(p->EscalaRegressao());
    CGridModelo& g = *p->Grade();
    ASSERT_EQ(g.GetNumberRows(), 43);
    EXPECT_EQ(Celula(p, 1, 2), "0,00028004");
    EXPECT_EQ(Celula(p, 1, 3), "0,00028376");
    EXPECT_EQ(Celula(p, 1, 4), "-3,7189E-06");
    const auto clica = [&g](int coluna) {
        wxGridEvent e(g.GetId(), wxEVT_GRID_CELL_LEFT_CLICK, &g, 0, coluna);
        g.ProcessWindowEvent(e);
    };
    const auto dados = [&](std::initializer_list<int> esperados) {
        int linha = 1;
        for (const int d : esperados)
            EXPECT_EQ(Celula(p, linha++, 1), std::to_string(d));
    };
    clica(4);
    dados({31, 12, 34});
    EXPECT_EQ(Celula(p, 1, 4), "-4,545E-07");
    clica(4);
    dados({4, 29, 5});
    EXPECT_EQ(Celula(p, 1, 4), "2,0919E-05");
    p->Classifica(1, 0); // "Valor Estimado", ascending
    dados({25, 31, 40});
    // The Cook page's residual column sorts the same way.
    CDCookView* c = Cook();
    Janela()->Abas()->SetSelection(1);
    ProcessaPendentes();
    CGridModelo& k = *c->Grade();
    wxGridEvent e(k.GetId(), wxEVT_GRID_CELL_LEFT_CLICK, &k, 0, 3);
    k.ProcessWindowEvent(e);
    EXPECT_EQ(k.TextoCelula(1, 0), "31");
    EXPECT_EQ(k.TextoCelula(2, 0), "12");
}

TEST_F(JanelaResiduos, CommandRulesOfTheWindow) {
    ModeloRegressao m = ModeloCars();
    Abre(Grava(m));
    CJanelaResultado* j = Janela();
    EXPECT_FALSE(Habilitado(j, cmd::RESIDUOS));
    EXPECT_FALSE(Habilitado(j, cmd::RESIDUOS_VARIAVEIS));
    for (int id : {cmd::CALCULAR, cmd::EQUACAO, cmd::PROPRIEDADES, CLASSIFICAR, NUMERAR_PONTOS,
                   cmd::COPIAR, cmd::IMPRIMIR, SALVAR_RESIDUOS})
        EXPECT_TRUE(Habilitado(j, id)) << id;
    // "&Numerar pontos" shows the labels of every chart of the page.
    Janela()->Abas()->SetSelection(1);
    ProcessaPendentes();
    EnviaMenu(j, NUMERAR_PONTOS);
    EXPECT_TRUE(Cook()->Grafico(0)->Serie(3).Marcas().visivel);
    EXPECT_TRUE(Cook()->Grafico(1)->Serie(1).Marcas().visivel);
    EXPECT_FALSE(Residuos()->NumeraPontos());
    // Brought forward, not opened twice.
    EnviaMenu(JanelaModelo(), cmd::RESIDUOS);
    ProcessaPendentes();
    EXPECT_EQ(Janela(), j);
}

TEST_F(JanelaResiduos, EachPagePrintsGridPagesThenTheChartPage) {
    ModeloRegressao m = ModeloMtcars();
    Abre(Grava(m));
    for (int aba = 0; aba < 2; ++aba) {
        SCOPED_TRACE(aba);
        Janela()->Abas()->SetSelection(static_cast<std::size_t>(aba));
        auto* pagina = dynamic_cast<CPaginaGradeResiduos*>(Janela()->Paginas()[aba]);
        const std::string pdf = (pasta / ("residuos" + std::to_string(aba) + ".pdf")).string();
        CImpressaoResultado impressao(*Doc(), *pagina->Impressao(), "residuos");
        const int n = ImprimeEmPdf(impressao, pdf);
        const auto paginas = PaginasPdf(pdf);
        ASSERT_EQ(static_cast<int>(paginas.size()), n);
        ASSERT_GE(n, 2);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(i);
            const std::string& pg = paginas[static_cast<std::size_t>(i)];
            EXPECT_NE(pg.find("Laudo de teste"), std::string::npos);
            EXPECT_NE(pg.find("Análise dos Resíduos") != std::string::npos, i < n - 1);
            // Grid pages and the chart page count the same pages.
            const std::string rodape =
                "Página " + std::to_string(i + 1) + " de " + std::to_string(n);
            EXPECT_NE(pg.find(rodape), std::string::npos) << rodape;
        }
        EXPECT_NE(paginas[0].find("Preço"), std::string::npos);
        EXPECT_NE(paginas[0].find(Celula(pagina, 1, 2)), std::string::npos);
        EXPECT_NE(paginas.back().find("Modelo : Residuos R"), std::string::npos);
    }
}

TEST_F(JanelaResiduos, NetworkPageShowsTheTrainedNetworksEstimates) {
    ModeloRegressao m = ModeloCars();
    CabecalhoModelo& cab = *m.cab;
    OpcoesRedePequena(cab);
    const auto arquivo = Grava(m);
    ASSERT_TRUE(TreinaRNAArquivo(arquivo, cab, nullptr, nullptr));
    ASSERT_EQ(cab.bRedeTreinada, 1);
    Grava(m);
    Abre(arquivo);
    ASSERT_EQ(Janela()->Abas()->GetPageCount(), 3u);
    EXPECT_EQ(Janela()->Abas()->GetPageText(2), wxString::FromUTF8("Resíduos RNA"));
    Janela()->Abas()->SetSelection(2);
    auto* rna = dynamic_cast<CResiduosViewRNA*>(Janela()->Paginas()[2]);
    ASSERT_EQ(rna->Grade()->GetNumberRows(), 51);
    for (int i = 0; i < 50; ++i) {
        const double x = m.dados[i]->dValores[0];
        EXPECT_EQ(Celula(rna, i + 1, 2),
                  FormataNumero(AvaliaRNA(*Doc()->Cabecalho(), std::vector<double>{x}), 2))
            << i;
    }
    EXPECT_EQ(rna->Grafico(0)->Serie(3).Pontos().size(), 50u);
    EXPECT_EQ(rna->Grafico(1)->Serie(3).Pontos().size(), 50u);
}

} // namespace
