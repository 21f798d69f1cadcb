// The analysis of variance and outliers dialogs, the correlations window and the frequency
// distribution window in the running program, on calculated cars (dist ~ speed) and mtcars
// models written as the calculation library would leave them. R's figures (run once):
//   m <- lm(dist ~ speed, cars); a <- anova(m)        SS 21185.46 / 11353.52, df 1 / 48
//   summary(m)$fstatistic                              89.567
//   m <- lm(mpg ~ wt + hp, mtcars); anova(m)           SS 847.73 + 83.27 = 931.00, 195.05
//   summary(m)$fstatistic                              69.21 on 2 and 29 df
//   which(abs(residuals(m) / sigma(m)) > 2)            cars 23 35 49; mtcars 17 18 20
//   X <- mtcars[, c("wt", "hp", "disp", "qsec", "mpg")]; ceiling(100 * cor(X))
//   P <- solve(cor(X)); ceiling(100 * -P / sqrt(outer(diag(P), diag(P))))
//   table(cut(cars$speed, 2.25 + 3.5 * 0:7, right = FALSE))   2 4 9 13 10 7 5
//   table(cut(cars$dist, 2 - 59/6 + 59/3 * 0:7, right = FALSE)) 4 14 15 10 4 2 1
#include "model/ambiente.h"
#include "model/numeros.h"
#include "results/formato.h"
#include "results/ui/analise_variancia_dlg.h"
#include "results/ui/outliers_dlg.h"
#include "results/ui/pagina_correlacoes.h"
#include "results/ui/pagina_dist_frequencia.h"
#include "platform/ctchart.h"
#include "platform/grafico/geometria_grafico.h"
#include "shell/grade/grid_modelo.h"
#include "tests/comum/pdf_teste.h"
#include "results/ui/registro_resultados.h"
#include "tests/results/oraculo_r.h"
#include "tests/results/ui/dialogo_teste.h"
#include "tests/shell/programa_teste.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>

namespace {

using Linha = std::array<const char*, 5>;

// A grid cell reads whole: its text in its own font fits the column inside the cell's
// pixel and text margins (a figure would show '#' marks, a name be cut).
::testing::AssertionResult CabeNaColuna(CGrade* g, int r, int c) {
    wxClientDC dc(g->GetGridWindow());
    dc.SetFont(g->GetCellFont(r, c));
    const std::string texto = g->TextoCelula(r, c);
    const int largura = dc.GetTextExtent(wxString::FromUTF8(texto)).x;
    if (largura + 5 <= g->GetColSize(c)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << texto << "\" needs " << largura + 5
                                         << " px, column " << c << " has " << g->GetColSize(c);
}

// Every heading and row of a report list fits its column (the list ends a longer text in
// "…"), with the list's own margin beside the text.
void EsperaListaInteira(wxListCtrl* l) {
    for (int c = 0; c < l->GetColumnCount(); ++c) {
        wxListItem coluna;
        coluna.SetMask(wxLIST_MASK_TEXT);
        ASSERT_TRUE(l->GetColumn(c, coluna));
        EXPECT_LE(l->GetTextExtent(coluna.GetText()).x + 8, l->GetColumnWidth(c))
            << coluna.GetText();
        for (long r = 0; r < l->GetItemCount(); ++r)
            EXPECT_LE(l->GetTextExtent(l->GetItemText(r, c)).x + 8, l->GetColumnWidth(c))
                << l->GetItemText(r, c);
    }
}

class Analise : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
    }

    std::filesystem::path Grava(ModeloRegressao& m, const char* nome, int nOutliers) {
        m.cab->nOutliers[0] = nOutliers;
        std::snprintf(m.cab->szReferencia, sizeof m.cab->szReferencia, "%s", nome);
        std::snprintf(m.cab->szCabecalho1, sizeof m.cab->szCabecalho1, "%s", "Laudo de teste");
        m.cab->bCabecalho = m.cab->bRodape = 1;
        const auto arquivo = pasta / (std::string(nome) + ".qlt");
        EXPECT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        return arquivo;
    }
    static void ClicaCabecalho(wxGrid* g, int col, wxEventType tipo) {
        wxGridEvent e(g->GetId(), tipo, g, -1, col);
        g->ProcessWindowEvent(e);
    }
    static std::vector<std::string> Coluna0(wxGrid* g) {
        std::vector<std::string> c;
        for (int r = 0; r < g->GetNumberRows(); ++r)
            c.push_back(g->GetCellValue(r, 0).utf8_string());
        return c;
    }
};

TEST_F(Analise, VarianceDialogShowsRsTableAndSortsByHeadingClicks) {
    struct Caso {
        const char* nome;
        ModeloRegressao (*modelo)();
        std::array<Linha, 3> linhas;
    };
    const Caso casos[] = {
        {"cars",
         ModeloCars,
         {{{"Explicada", "21185", "1", "21185,4589", "89,57"},
           {"Não Explicada", "11354", "48", "236,5317", ""},
           {"Total", "32539", "49", "", ""}}}},
        {"mtcars",
         ModeloMtcars,
         {{{"Explicada", "931", "2", "465,4997", "69,21"},
           {"Não Explicada", "195", "29", "6,7258", ""},
           {"Total", "1126", "31", "", ""}}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto m = caso.modelo();
        Inicia(Grava(m, caso.nome, 3));
        ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::ANALISE_VARIANCIA));
        AoAbrir resposta(wxString::FromUTF8("Análise da Variância"), [&](wxDialog* d) {
            auto* dlg = dynamic_cast<CAnaliseVariancia*>(d);
            ASSERT_NE(dlg, nullptr);
            wxGrid* g = dlg->Tabela();
            ASSERT_EQ(g->GetNumberRows(), 3);
            EXPECT_EQ(g->GetColLabelValue(1), wxString::FromUTF8("Soma Quadrados"));
            EXPECT_EQ(g->GetLabelFont().GetWeight(), wxFONTWEIGHT_BOLD);
            // Every heading reads whole at opening ("Graus Liberdade" was cut at 45 pixels).
            wxClientDC dc(g->GetGridColLabelWindow());
            dc.SetFont(g->GetLabelFont());
            for (int c = 0; c < 5; ++c)
                EXPECT_LE(dc.GetTextExtent(g->GetColLabelValue(c)).x + 4, g->GetColSize(c)) << c;
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 5; ++c)
                    EXPECT_EQ(g->GetCellValue(r, c).utf8_string(),
                              caso.linhas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                        << r << "," << c;
            // Sums of squares: ascending, then descending; a right click keeps the order.
            ClicaCabecalho(g, 1, wxEVT_GRID_LABEL_LEFT_CLICK);
            EXPECT_EQ(Coluna0(g),
                      (std::vector<std::string>{"Não Explicada", "Explicada", "Total"}));
            ClicaCabecalho(g, 1, wxEVT_GRID_LABEL_LEFT_CLICK);
            EXPECT_EQ(Coluna0(g),
                      (std::vector<std::string>{"Total", "Explicada", "Não Explicada"}));
            ClicaCabecalho(g, 0, wxEVT_GRID_LABEL_RIGHT_CLICK);
            EXPECT_FALSE(dlg->Crescente());
            EXPECT_EQ(Coluna0(g),
                      (std::vector<std::string>{"Total", "Não Explicada", "Explicada"}));
            EXPECT_EQ(dlg->ColunaClassificada(), 0);
            d->EndModal(wxID_OK);
        });
        EnviaMenu(JanelaModelo(), cmd::ANALISE_VARIANCIA);
        EXPECT_TRUE(resposta.abriu);
        EXPECT_FALSE(Doc()->IsModified()); // it writes nothing
        EncerraPrograma(programa);
    }
}

// The example model's chosen equation has 1/y as its dependent: its sums and mean squares
// (R: 6.269e-08, 3.4818e-09, 6.6172e-08; 1.0448e-08, 9.948e-11) are written "%.5G", and a
// heading click sorts them by value, though their texts do not read back as numbers.
TEST_F(Analise, VarianceDialogOfAOneOverYEquationShowsAndSortsTinyFigures) {
    const auto arquivo = pasta / "apartamentos.qlt";
    std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", arquivo);
    Inicia(arquivo);
    AoAbrir resposta(wxString::FromUTF8("Análise da Variância"), [&](wxDialog* d) {
        auto* dlg = dynamic_cast<CAnaliseVariancia*>(d);
        ASSERT_NE(dlg, nullptr);
        wxGrid* g = dlg->Tabela();
        const std::array<Linha, 3> linhas = {
            {{"Explicada", "6,269E-08", "6", "1,0448E-08", "105,03"},
             {"Não Explicada", "3,4818E-09", "35", "9,948E-11", ""},
             {"Total", "6,6172E-08", "41", "", ""}}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ(g->GetCellValue(r, c).utf8_string(),
                          linhas[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)])
                    << r << "," << c;
        ClicaCabecalho(g, 3, wxEVT_GRID_LABEL_LEFT_CLICK); // the empty cell sorts as 0
        EXPECT_EQ(Coluna0(g), (std::vector<std::string>{"Total", "Não Explicada", "Explicada"}));
        EXPECT_EQ(g->GetCellValue(1, 3).utf8_string(), "9,948E-11");
        ClicaCabecalho(g, 1, wxEVT_GRID_LABEL_LEFT_CLICK);
        ClicaCabecalho(g, 1, wxEVT_GRID_LABEL_LEFT_CLICK);
        EXPECT_EQ(Coluna0(g), (std::vector<std::string>{"Total", "Explicada", "Não Explicada"}));
        EXPECT_EQ(g->GetCellValue(2, 1).utf8_string(), "3,4818E-09");
        d->EndModal(wxID_OK);
    });
    EnviaMenu(JanelaModelo(), cmd::ANALISE_VARIANCIA);
    EXPECT_TRUE(resposta.abriu);
}

TEST_F(Analise, VarianceDialogStylingControls) {
    auto m = ModeloCars();
    Inicia(Grava(m, "cars", 3));
    CAnaliseVariancia dlg(Doc(), JanelaModelo());
    wxGrid* g = dlg.Tabela();
    auto* negrito = dynamic_cast<wxCheckBox*>(dlg.FindWindow(1037));
    negrito->SetValue(false);
    Envia(&dlg, 1037, wxEVT_CHECKBOX);
    EXPECT_NE(g->GetLabelFont().GetWeight(), wxFONTWEIGHT_BOLD);
    // The minimum width applies only while its switch is on.
    auto* minima = dynamic_cast<wxCheckBox*>(dlg.FindWindow(1038));
    EXPECT_FALSE(dlg.FindWindow(1064)->IsEnabled());
    dynamic_cast<wxSpinCtrl*>(dlg.FindWindow(1064))->SetValue(100);
    g->SetColSize(2, 45);
    minima->SetValue(true);
    Envia(&dlg, 1038, wxEVT_CHECKBOX);
    EXPECT_TRUE(dlg.FindWindow(1064)->IsEnabled());
    EXPECT_EQ(g->GetColSize(2), 100); // "Graus Liberdade" was set to 45
    EXPECT_EQ(g->GetColMinimalAcceptableWidth(), 100);
    minima->SetValue(false);
    Envia(&dlg, 1038, wxEVT_CHECKBOX);
    EXPECT_EQ(g->GetColMinimalAcceptableWidth(), 0);
    // The sort arrow shows only while its switch is on.
    ClicaCabecalho(g, 2, wxEVT_GRID_LABEL_LEFT_CLICK);
    EXPECT_EQ(g->GetSortingColumn(), wxNOT_FOUND);
    dynamic_cast<wxCheckBox*>(dlg.FindWindow(1039))->SetValue(true);
    Envia(&dlg, 1039, wxEVT_CHECKBOX);
    EXPECT_EQ(g->GetSortingColumn(), 2);
    // "Ajustar colunas" on one column fits only that one.
    dynamic_cast<wxComboBox*>(dlg.FindWindow(1045))->SetValue("2");
    const int larguraF = g->GetColSize(4);
    g->SetColSize(1, 5);
    Envia(&dlg, 1007, wxEVT_BUTTON);
    EXPECT_GT(g->GetColSize(1), 5);
    EXPECT_EQ(g->GetColSize(4), larguraF);
}

TEST_F(Analise, OutliersDialogListsRsObservationsAndClosesTheResultWindows) {
    struct Caso {
        const char* nome;
        ModeloRegressao (*modelo)();
        std::array<const char*, 3> numeros;
    };
    const Caso casos[] = {{"cars", ModeloCars, {"  23", "  35", "  49"}},
                          {"mtcars", ModeloMtcars, {"  17", "  18", "  20"}}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        auto m = caso.modelo();
        const double sigma = m.cab->dDesvioPadrao[0];
        std::vector<double> residuos;
        for (const char* n : caso.numeros)
            residuos.push_back(m.dados[static_cast<std::size_t>(std::atoi(n) - 1)]->dResiduos[0]);
        Inicia(Grava(m, caso.nome, 3));
        // Opened from the equation window, which relays it and is closed afterwards.
        EnviaMenu(JanelaModelo(), cmd::EQUACAO);
        ProcessaPendentes();
        wxWindow* equacao = Doc()->m_pJanelaEquacao;
        ASSERT_NE(equacao, nullptr);
        ASSERT_TRUE(Habilitado(equacao, cmd::OUTLIERS));
        AoAbrir resposta(wxString::FromUTF8("Outliers do Modelo"), [&](wxDialog* d) {
            auto* dlg = dynamic_cast<COutliersModelo*>(d);
            ASSERT_NE(dlg, nullptr);
            wxListCtrl* l = dlg->Lista();
            ASSERT_EQ(l->GetItemCount(), 3);
            EXPECT_EQ(l->GetColumnCount(), 4);
            for (int i = 0; i < 3; ++i) {
                const double r = residuos[static_cast<std::size_t>(i)];
                EXPECT_EQ(l->GetItemText(i, 0).utf8_string(),
                          caso.numeros[static_cast<std::size_t>(i)]);
                EXPECT_EQ(l->GetItemText(i, 2).utf8_string(), FormataNumero(r, 8));
                EXPECT_EQ(l->GetItemText(i, 3).utf8_string(), FormataNumero(r / sigma, 2));
            }
            EXPECT_EQ(dlg->Total()->GetLabel(), "3");
            EsperaListaInteira(l); // "Resíduo" with its 8 decimals
            d->EndModal(wxID_OK);
        });
        EnviaMenu(equacao, cmd::OUTLIERS);
        ASSERT_TRUE(Espera([&] { return resposta.abriu && Doc()->m_pJanelaEquacao == nullptr; }));
        EncerraPrograma(programa);
    }
}

TEST_F(Analise, OutliersNeedAStoredCount) {
    auto m = ModeloCars();
    Inicia(Grava(m, "cars", 0));
    EXPECT_FALSE(Habilitado(JanelaModelo(), cmd::OUTLIERS));
    EXPECT_TRUE(Habilitado(JanelaModelo(), cmd::ANALISE_VARIANCIA));
}

// ceiling(100 * r) of R's isolated and partial correlations of wt, hp, disp, qsec, mpg.
constexpr int kIsoladas[5][5] = {{100, 66, 89, -17, -86},
                                 {66, 100, 80, -70, -77},
                                 {89, 80, 100, -43, -84},
                                 {-17, -70, -43, 100, 42},
                                 {-86, -77, -84, 42, 100}};
constexpr int kParciais[5][5] = {{-100, 10, 68, 57, -57},
                                 {10, -100, 23, -60, -22},
                                 {68, 23, -100, -29, 5},
                                 {57, -60, -29, -100, 22},
                                 {-57, -22, 5, 22, -100}};

ModeloRegressao ModeloCincoVariaveis() {
    return ModeloRegressao(
        "mtcars.csv", {"wt", "hp", "disp", "qsec", "mpg"}, {3, 0, 1, 2, 1},
        AjusteR{{30.0, -3.0, 0.0, 0.0, 0.5}, 2.5, 0.83, std::vector<double>(32, 0.0)});
}

class Correlacoes : public Analise {
protected:
    CCorrelacoesView* Abre(const char* primeiroNome = nullptr) {
        auto m = ModeloCincoVariaveis();
        if (primeiroNome) // Windows-1252 bytes, as the file keeps them
            std::snprintf(m.cab->szNomes[0], sizeof m.cab->szNomes[0], "%s", primeiroNome);
        Inicia(Grava(m, "mtcars5", 0));
        if (!Habilitado(JanelaModelo(), cmd::CORRELACOES)) return nullptr;
        EnviaMenu(JanelaModelo(), cmd::CORRELACOES);
        ProcessaPendentes();
        auto* j = dynamic_cast<CJanelaResultado*>(Doc()->m_pJanelaCorrelacoes);
        return j ? dynamic_cast<CCorrelacoesView*>(j->PaginaAtiva()) : nullptr;
    }
};

TEST_F(Correlacoes, GridsShowRsCorrelationsAndChartsColourTheRows) {
    CCorrelacoesView* p = Abre();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Abas()->GetPageText(0), "Isoladas");
    EXPECT_EQ(p->Abas()->GetPageText(1), wxString::FromUTF8("Influência"));
    const char* nomes[5] = {"wt", "hp", "disp", "qsec", "mpg"};
    for (int t = 0; t < 2; ++t) {
        SCOPED_TRACE(t);
        CGridModelo* g = p->Grade(t);
        ASSERT_EQ(g->GetNumberRows(), 6);
        ASSERT_EQ(g->GetNumberCols(), 8);
        EXPECT_EQ(g->TextoCelula(0, 1), "Forma");
        EXPECT_EQ(g->TextoCelula(0, 2), "Variável");
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(g->TextoCelula(i + 1, 0), std::to_string(i + 1));
            EXPECT_EQ(g->TextoCelula(i + 1, 1), "x");
            EXPECT_EQ(g->TextoCelula(i + 1, 2), nomes[i]);
            EXPECT_EQ(g->TextoCelula(0, i + 3), nomes[i]);
            for (int j = 0; j < 5; ++j) {
                const int r = t == 0 ? kIsoladas[i][j] : kParciais[i][j];
                EXPECT_EQ(g->TextoCelula(i + 1, j + 3), i == j ? "" : FormataC("%2.0f", double(r)))
                    << i << "," << j;
            }
        }
    }
    // Five bars each; the partial bars and the row numbers take the isolated bars' colours.
    SerieGrafico& isoladas = p->Grafico(0)->Serie(0);
    SerieGrafico& parciais = p->Grafico(1)->Serie(0);
    ASSERT_EQ(isoladas.NumeroPontos(), 5);
    ASSERT_EQ(parciais.NumeroPontos(), 5);
    EXPECT_EQ(parciais.EstiloBarra(), 3);
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(isoladas.Pontos()[static_cast<std::size_t>(i)].y, kIsoladas[0][i]);
        // A variable's own bar is 100 in both charts (R's formula gives -1 for it).
        EXPECT_DOUBLE_EQ(parciais.Pontos()[static_cast<std::size_t>(i)].y,
                         i == 0 ? 100 : kParciais[0][i]);
        EXPECT_EQ(parciais.CorDoPonto(i), isoladas.CorDoPonto(i));
        EXPECT_EQ(p->Grade(1)->FormatoCelula(i + 1, 0).crFundo, isoladas.CorDoPonto(i));
    }
    EXPECT_NE(isoladas.CorDoPonto(0), isoladas.CorDoPonto(1));
    EXPECT_EQ(p->Grafico(0)->Titulo().linhas.at(0), "Correlações Isoladas p/wt");
    // The spin stops at the first variable and at the dependent.
    p->MudaVariavel(-1);
    EXPECT_EQ(p->VariavelGrafico(), 0);
    for (int i = 0; i < 7; ++i)
        p->MudaVariavel(1);
    EXPECT_EQ(p->VariavelGrafico(), 4);
    EXPECT_EQ(p->Grafico(1)->Titulo().linhas.at(0), "Correlações com Influência p/mpg");
    EXPECT_DOUBLE_EQ(parciais.Pontos()[0].y, kParciais[4][0]);
}

// A long accented name in the bold "Variável" column and as a heading reads whole when the
// window opens.
TEST_F(Correlacoes, LongNamesReadWholeAtOpening) {
    CCorrelacoesView* p = Abre("\xE1rea do terreno constru\xED" "da"); // the file's Windows-1252
    ASSERT_NE(p, nullptr);
    for (int t = 0; t < 2; ++t) {
        CGridModelo* g = p->Grade(t);
        ASSERT_EQ(g->TextoCelula(1, 2), "área do terreno construída");
        for (int r = 1; r < g->GetNumberRows(); ++r)
            for (int c = 0; c < g->GetNumberCols(); ++c)
                EXPECT_TRUE(CabeNaColuna(g, r, c)) << t;
    }
}

TEST_F(Correlacoes, CommandsPrintoutAndAMissingModelFile) {
    CCorrelacoesView* p = Abre();
    ASSERT_NE(p, nullptr);
    wxWindow* janela = Doc()->m_pJanelaCorrelacoes;
    EXPECT_FALSE(Habilitado(janela, cmd::CORRELACOES)); // its own opening command
    EXPECT_FALSE(Habilitado(janela, cmd::DIST_FREQUENCIA));
    EXPECT_TRUE(Habilitado(janela, cmd::EQUACAO));
    EXPECT_FALSE(Habilitado(janela, cmd::OUTLIERS)); // no outliers stored

    // One page per variable with the model's header and footer; the charts stay on the last.
    const std::string pdf = (pasta / "correlacoes.pdf").string();
    CImpressaoResultado impressao(*Doc(), *p->Impressao(), "correlacoes");
    ASSERT_EQ(ImprimeEmPdf(impressao, pdf), 5);
    const auto paginas = PaginasPdf(pdf);
    ASSERT_EQ(paginas.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const std::string& pg = paginas[static_cast<std::size_t>(i)];
        EXPECT_NE(pg.find("Correlações Isoladas e com Influência"), std::string::npos);
        EXPECT_NE(pg.find("Modelo : mtcars5"), std::string::npos);
        EXPECT_NE(pg.find("Laudo de teste"), std::string::npos);
        EXPECT_NE(pg.find("Página " + std::to_string(i + 1) + " de 5"), std::string::npos);
    }
    EXPECT_EQ(p->VariavelGrafico(), 4);
    EXPECT_EQ(p->Giro()->GetValue(), 5);

    // The saved model gone: a message, and the grids keep what they showed.
    std::filesystem::rename(Doc()->Modelo().Caminho(), pasta / "fora.qlt");
    Doc()->UpdateAllViews(nullptr, nullptr);
    ProcessaPendentes();
    ASSERT_EQ(avisos.mensagens.size(), 1u);
    EXPECT_EQ(avisos.mensagens[0], "Não foi possível executar esta rotina !");
    EXPECT_EQ(p->Grade(0)->TextoCelula(1, 4), "66");
    std::filesystem::rename(pasta / "fora.qlt", pasta / "mtcars5.qlt");
}

class DistFrequencia : public Analise {
protected:
    CDistFrequencia* Abre(const std::filesystem::path& arquivo) {
        Inicia(arquivo);
        if (!Habilitado(JanelaModelo(), cmd::DIST_FREQUENCIA)) return nullptr;
        EnviaMenu(JanelaModelo(), cmd::DIST_FREQUENCIA);
        ProcessaPendentes();
        auto* j = dynamic_cast<CJanelaResultado*>(Doc()->m_pJanelaDistFrequencia);
        return j ? dynamic_cast<CDistFrequencia*>(j->PaginaAtiva()) : nullptr;
    }
    static std::vector<std::string> Coluna(wxListCtrl* l, int c) {
        std::vector<std::string> v;
        for (int i = 0; i < l->GetItemCount(); ++i)
            v.push_back(l->GetItemText(i, c).utf8_string());
        return v;
    }
};

TEST_F(DistFrequencia, ClassesOfSpeedAsRsTableAndTheCountKeptInTheModel) {
    auto m = ModeloCars();
    m.cab->nClassesFrequencia[0] = 0; // a new model's count
    const auto arquivo = Grava(m, "cars", 3);
    CDistFrequencia* p = Abre(arquivo);
    ASSERT_NE(p, nullptr);
    // 50 observations: floor(sqrt(50)) = 7 classes.
    EXPECT_EQ(Doc()->Cabecalho()->nClassesFrequencia[0], 7);
    wxListCtrl* t = p->Tabela();
    EXPECT_EQ(Coluna(t, 2), (std::vector<std::string>{"2", "4", "9", "13", "10", "7", "5"}));
    EXPECT_EQ(Coluna(t, 1).front(), "2,2 - 5,7");
    EXPECT_EQ(Coluna(t, 4).back(), "100%");
    EXPECT_EQ(p->Grafico()->Titulo().linhas.at(0), "Dist. Freqüências - speed");
    EXPECT_EQ(p->Grafico()->Serie(0).NumeroPontos(), 7);
    // The data grid: the included observations with both variables.
    CGridModelo* g = p->Grade();
    ASSERT_EQ(g->GetNumberRows(), 51);
    ASSERT_EQ(g->GetNumberCols(), 3);
    EXPECT_EQ(g->TextoCelula(0, 1), "speed");
    EXPECT_EQ(g->TextoCelula(0, 2), "dist");
    EXPECT_EQ(g->TextoCelula(1, 0), "1");
    EXPECT_EQ(g->TextoCelula(1, 1), "4");
    EXPECT_EQ(g->TextoCelula(1, 2), "2");
    // Both spins lie inside the chart, apart, and cover neither its title nor its plot nor its
    // axis labels (the chart is drawn above them); they used to sit on its title band.
    {
        CTChart* grafico = p->Grafico();
        const wxRect classes(grafico->ScreenToClient(p->GiroClasses()->GetScreenPosition()),
                             p->GiroClasses()->GetSize());
        const wxRect variavel(grafico->ScreenToClient(p->GiroVariavel()->GetScreenPosition()),
                              p->GiroVariavel()->GetSize());
        for (const wxRect& botao : {classes, variavel}) {
            EXPECT_TRUE(grafico->GetClientRect().Contains(botao)) << botao.x;
            EXPECT_FALSE(botao.Intersects(grafico->AreaDesenho())) << botao.x << " " << botao.y;
        }
        EXPECT_FALSE(classes.Intersects(variavel));
    }

    // The class spin stops at 2 and 64.
    for (int i = 0; i < 10; ++i)
        p->MudaClasses(-1);
    EXPECT_EQ(Doc()->Cabecalho()->nClassesFrequencia[0], 2);
    EXPECT_EQ(t->GetItemCount(), 2);
    for (int i = 0; i < 70; ++i)
        p->MudaClasses(1);
    EXPECT_EQ(Doc()->Cabecalho()->nClassesFrequencia[0], 64);
    EXPECT_EQ(t->GetItemCount(), 64);
    for (int i = 0; i < 55; ++i)
        p->MudaClasses(-1);
    EXPECT_EQ(Doc()->Cabecalho()->nClassesFrequencia[0], 9);
    // The variable spin: the down arrow (negative delta) goes to the next variable.
    p->MudaVariavel(1);
    EXPECT_EQ(p->Variavel(), 0);
    p->MudaVariavel(-1);
    p->MudaVariavel(-1);
    EXPECT_EQ(p->Variavel(), 1);
    EXPECT_EQ(p->Grafico()->Titulo().linhas.at(0), "Dist. Freqüências - dist");

    // Saved with the model and read back.
    ASSERT_TRUE(Doc()->IsModified());
    ASSERT_TRUE(Doc()->Save());
    EncerraPrograma(programa);
    p = Abre(arquivo);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Doc()->Cabecalho()->nClassesFrequencia[0], 9);
    EXPECT_EQ(p->Tabela()->GetItemCount(), 9);
}

// The histogram's left axis ends on a labelled tick at or above the tallest bar, on the
// screen and on the small printed chart alike. Cars: the tallest class of speed holds 13 of
// the 50 observations (0.26), of dist 15 (0.30, on a tick).
TEST_F(DistFrequencia, TallestBarEndsAtOrBelowTheAxisTopLabel) {
    struct Medidor : MedidorTexto {
        TamanhoTexto Mede(const std::string& t, double pontos, bool) const override {
            return {0.6 * pontos * t.size(), 1.25 * pontos};
        }
    };
    auto m = ModeloCars();
    CDistFrequencia* p = Abre(Grava(m, "cars", 3));
    ASSERT_NE(p, nullptr);
    for (const double maior : {0.26, 0.30}) {
        double altura = 0;
        for (const auto& ponto : p->Grafico()->Serie(0).Pontos())
            altura = std::max(altura, ponto.y);
        EXPECT_NEAR(altura, maior, 1e-12);
        for (const RetanguloGrafico area : {RetanguloGrafico{0, 0, 200, 130},
                                            RetanguloGrafico{0, 0, 340, 227},
                                            RetanguloGrafico{0, 0, 700, 420}}) {
            const auto geo = CalculaGeometria(p->Grafico()->Modelo(), area, Medidor(), 1);
            ASSERT_FALSE(geo.escalaY.marcas.empty());
            const double topo = geo.escalaY.marcas.back();
            EXPECT_GE(topo, altura - 1e-12) << area.altura;
            EXPECT_LT(topo, altura + geo.escalaY.passo) << area.altura;
            EXPECT_NEAR(geo.escalaY.maximo, topo, 1e-12) << area.altura;
            EXPECT_DOUBLE_EQ(geo.escalaY.minimo, 0);
        }
        p->MudaVariavel(-1); // to dist
    }
}

// A long variable name heads the data grid's narrow first column: it wraps between words and
// the heading row holds its lines; the class table's headings and intervals, and the grid's
// figures, read whole.
TEST_F(DistFrequencia, HeadingsReadWholeAtOpening) {
    auto m = ModeloCars();
    std::snprintf(m.cab->szNomes[0], sizeof m.cab->szNomes[0], "%s",
                  "Velocidade inicial registrada");
    // Millions: the class intervals and the grid's figures are long.
    for (auto& d : m.dados)
        d->dValores[0] *= 100000.37;
    CDistFrequencia* p = Abre(Grava(m, "cars", 3));
    ASSERT_NE(p, nullptr);
    CGridModelo* g = p->Grade();
    ASSERT_EQ(g->TextoCelula(0, 1), "Velocidade inicial registrada");
    wxClientDC dc(g->GetGridWindow());
    dc.SetFont(g->GetDefaultCellFont().Bold());
    for (int c = 1; c < g->GetNumberCols(); ++c) {
        const std::string titulo = g->TextoCelula(0, c);
        const int util = g->GetColSize(c) - 4;
        if (!g->CabecalhoQuebrado()) {
            EXPECT_LE(dc.GetTextExtent(wxString::FromUTF8(titulo)).x, util) << titulo;
            continue;
        }
        for (const wxString& palavra : wxSplit(wxString::FromUTF8(titulo), ' '))
            EXPECT_LE(dc.GetTextExtent(palavra).x, util) << palavra;
        const std::string mostrado = g->TextoMostrado(0, c);
        const int linhas = 1 + static_cast<int>(std::count(mostrado.begin(), mostrado.end(), '\n'));
        EXPECT_GE(g->GetRowSize(0), linhas * dc.GetCharHeight()) << mostrado;
    }
    // The class table's headings and intervals ("10.578,40 - 11.239,30" for large values).
    EsperaListaInteira(p->Tabela());
    for (int r = 1; r < g->GetNumberRows(); ++r)
        for (int c = 0; c < g->GetNumberCols(); ++c)
            EXPECT_TRUE(CabeNaColuna(g, r, c));
}

TEST_F(DistFrequencia, CommandsPrintoutAndClosingWithoutObservations) {
    auto m = ModeloCars();
    CDistFrequencia* p = Abre(Grava(m, "cars", 3));
    ASSERT_NE(p, nullptr);
    wxWindow* janela = Doc()->m_pJanelaDistFrequencia;
    EXPECT_FALSE(Habilitado(janela, cmd::DIST_FREQUENCIA)); // its own opening command
    EXPECT_TRUE(Habilitado(janela, cmd::CORRELACOES));
    EXPECT_FALSE(Habilitado(janela, CLASSIFICAR));
    EXPECT_TRUE(Habilitado(janela, cmd::MODELOS)); // enabled, and does nothing
    EnviaMenu(janela, cmd::MODELOS);
    EXPECT_EQ(Doc()->m_pJanelaDistFrequencia, janela);
    // "Numerar pontos" shows the histogram's marks and carries its check mark.
    EXPECT_FALSE(p->Grafico()->Serie(0).Marcas().visivel);
    EnviaMenu(janela, NUMERAR_PONTOS);
    EXPECT_TRUE(p->Grafico()->Serie(0).Marcas().visivel);
    ASSERT_TRUE(p->Estado(NUMERAR_PONTOS));
    EXPECT_TRUE(p->Estado(NUMERAR_PONTOS)->bMarcado);

    const std::string pdf = (pasta / "freq.pdf").string();
    CImpressaoResultado impressao(*Doc(), *p->Impressao(), "freq");
    ASSERT_EQ(ImprimeEmPdf(impressao, pdf), 1);
    const auto paginas = PaginasPdf(pdf);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_NE(paginas[0].find("Dist. Freqüências - speed"), std::string::npos);
    EXPECT_NE(paginas[0].find("Modelo : cars"), std::string::npos);
    EXPECT_NE(paginas[0].find("Laudo de teste"), std::string::npos);
    EXPECT_NE(paginas[0].find("Página 1 de 1"), std::string::npos);

    // Not calculated: it stays; without observations it closes.
    Doc()->Cabecalho()->nCalculado = 0;
    Doc()->UpdateAllViews(nullptr, nullptr);
    ProcessaPendentes();
    ASSERT_EQ(Doc()->m_pJanelaDistFrequencia, janela);
    Doc()->Cabecalho()->nDados = 0;
    Doc()->UpdateAllViews(nullptr, nullptr);
    ASSERT_TRUE(Espera([&] { return Doc()->m_pJanelaDistFrequencia == nullptr; }));
}

} // namespace
