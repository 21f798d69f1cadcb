// The analysis of variance and outliers dialogs, the correlations window and the frequency
// distribution window in the running program, on calculated cars (dist ~ speed) and mtcars
// models written as the calculation library would leave them. R's figures (run once):
//   m <- lm(dist ~ speed, cars); a <- anova(m)        SS 21185.46 / 11353.52, df 1 / 48
//   summary(m)$fstatistic                              89.567
//   m <- lm(mpg ~ wt + hp, mtcars); anova(m)           SS 847.73 + 83.27 = 931.00, 195.05
//   summary(m)$fstatistic                              69.21 on 2 and 29 df
//   which(abs(residuals(m) / sigma(m)) > 2)            cars 23 35 49; mtcars 17 18 20
#include "model/ambiente.h"
#include "model/numeros.h"
#include "results/formato.h"
#include "results/ui/analise_variancia_dlg.h"
#include "results/ui/outliers_dlg.h"
#include "results/ui/registro_resultados.h"
#include "tests/results/oraculo_r.h"
#include "tests/results/ui/dialogo_teste.h"
#include "tests/shell/programa_teste.h"

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/spinctrl.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

namespace {

using Linha = std::array<const char*, 5>;

class Analise : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
    }

    std::filesystem::path Grava(ModeloRegressao& m, const char* nome, int nOutliers) {
        m.cab->nOutliers[0] = nOutliers;
        std::snprintf(m.cab->szReferencia, sizeof m.cab->szReferencia, "%s", nome);
        m.cab->bCabecalho = m.cab->bRodape = 1;
        const auto arquivo = pasta / (std::string(nome) + ".qlt");
        EXPECT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        return arquivo;
    }
    CQueltoDoc* Doc() {
        return dynamic_cast<CQueltoDoc*>(programa->Gerente()->GetCurrentDocument());
    }
    static bool Habilitado(wxWindow* janela, int id) {
        wxUpdateUIEvent e(IdWx(id));
        e.SetEventObject(janela);
        janela->ProcessWindowEvent(e);
        return e.GetSetEnabled() && e.GetEnabled();
    }
    static void EnviaMenu(wxWindow* janela, int id) {
        wxCommandEvent e(wxEVT_MENU, IdWx(id));
        e.SetEventObject(janela);
        janela->ProcessWindowEvent(e);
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
        {"cars", ModeloCars,
         {{{"Explicada", "21185", "1", "21185,4589", "89,57"},
           {"Não Explicada", "11354", "48", "236,5317", ""},
           {"Total", "32539", "49", "", ""}}}},
        {"mtcars", ModeloMtcars,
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
    dynamic_cast<wxSpinCtrl*>(dlg.FindWindow(1064))->SetValue(70);
    minima->SetValue(true);
    Envia(&dlg, 1038, wxEVT_CHECKBOX);
    EXPECT_TRUE(dlg.FindWindow(1064)->IsEnabled());
    EXPECT_EQ(g->GetColSize(2), 70); // "Graus Liberdade" was 45
    EXPECT_EQ(g->GetColMinimalAcceptableWidth(), 70);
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
                EXPECT_EQ(l->GetItemText(i, 0).utf8_string(), caso.numeros[static_cast<std::size_t>(i)]);
                EXPECT_EQ(l->GetItemText(i, 2).utf8_string(), FormataNumero(r, 8));
                EXPECT_EQ(l->GetItemText(i, 3).utf8_string(), FormataNumero(r / sigma, 2));
            }
            EXPECT_EQ(dlg->Total()->GetLabel(), "3");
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

} // namespace
