// The variable chart in the running program, on six sales of which the second and the
// fifth are excluded: área, an all-negative "Cota", a disabled "Padrão" and the price.
// Figures from R over the four included rows:
//   x <- rbind(c(62.5, -3.25, 1, 215000), c(88.25, -7.75, 1, 318000),
//              c(95, -2, 3, 301000), c(124, -4.125, 2, 455000))
//   colMeans(x); apply(x, 2, range)
#include "model/ambiente.h"
#include "model/numeros.h"
#include "platform/ctchart.h"
#include "results/ui/registro_resultados.h"
#include "shell/grade/grid_modelo.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/results/ui/dialogo_teste.h"
#include "tools/ui/grafico_variaveis_view.h"
#include "tools/ui/janela_projecao.h"

#include <wx/image.h>
#include <wx/listctrl.h>
#include <wx/spinbutt.h>

#include <cmath>

namespace {

const double kValores[6][4] = {{62.5, -3.25, 1, 215000},  {75, -1.5, 2, 262000},
                               {88.25, -7.75, 1, 318000}, {95, -2, 3, 301000},
                               {110.4, -0.5, 2, 372000},  {124, -4.125, 2, 455000}};
const int kIncluidas[] = {1, 3, 4, 6};
// R: colMeans(x); apply(x, 2, range).
const double kMedia[4] = {92.4375, -4.28125, 1.75, 322250};
const double kMinimo[4] = {62.5, -7.75, 1, 215000};
const double kMaximo[4] = {124, -2, 3, 455000};

double Numero(const std::string& texto) {
    double v = NAN;
    EXPECT_TRUE(LeNumero(texto, v)) << texto;
    return v;
}

class GraficoVariaveis : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        RegistraJanelasResultados();
    }

    std::filesystem::path Grava(ModeloSintetico& m) {
        const auto arquivo = pasta / "variaveis.qlt";
        EXPECT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, &m.avaliandos), 1);
        return arquivo;
    }

    // The six sales, not calculated.
    std::filesystem::path Vendas(bool bCalculado = false) {
        ModeloSintetico m(4, 6);
        CabecalhoModelo& c = *m.cab;
        const char* nomes[] = {"\xC1rea", "Cota", "Padr\xE3o", "Pre\xE7o"};
        const int casas[] = {2, 3, 0, 2};
        for (int v = 0; v < 4; ++v) {
            std::snprintf(c.szNomes[v], sizeof c.szNomes[v], "%s", nomes[v]);
            c.bHabilitada[v] = v != 2;
            c.nCasasDecimais[v] = casas[v];
        }
        c.nCalculado = bCalculado ? 1 : 0;
        c.nEquacoes = bCalculado ? 1 : 0;
        for (int r = 0; r < 6; ++r)
            for (int v = 0; v < 4; ++v)
                m.dados[r]->dValores[v] = kValores[r][v];
        m.Exclui(1);
        m.Exclui(4);
        return Grava(m);
    }

    CJanelaResultado* Janela() {
        return dynamic_cast<CJanelaResultado*>(Doc()->m_pJanelaGraficoVariaveis);
    }
    CGraficoVariaveis* Vista() {
        return dynamic_cast<CGraficoVariaveis*>(Janela()->Paginas().at(0));
    }
    std::string Lista(int linha, int coluna) {
        return Vista()->Lista()->GetItemText(linha, coluna).utf8_string();
    }
    std::string Celula(int linha, int coluna) {
        return Vista()->Grade()->TextoCelula(linha, coluna);
    }

    void Abre(const std::filesystem::path& arquivo) {
        Inicia(arquivo);
        ASSERT_NE(JanelaModelo(), nullptr);
        ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::GRAFICO_VARIAVEIS));
        EnviaMenu(JanelaModelo(), cmd::GRAFICO_VARIAVEIS);
        ProcessaPendentes();
        ASSERT_NE(Janela(), nullptr);
    }
    void Gira(int idSpin, wxEventType tipo) {
        wxSpinButton* s = Vista()->Spin(idSpin);
        wxSpinEvent e(tipo, idSpin);
        e.SetEventObject(s);
        s->ProcessWindowEvent(e);
    }
    bool Foco(wxWindow* w) {
        w->SetFocus();
        return Espera(
            [&] {
                for (wxWindow* f = wxWindow::FindFocus(); f; f = f->GetParent())
                    if (f == w) return true;
                return false;
            },
            3000);
    }
};

TEST_F(GraficoVariaveis, UncalculatedModelListsTheIncludedRowsAgainstR) {
    Abre(Vendas());
    CGraficoVariaveis* v = Vista();
    // The list: every variable, the disabled one starred.
    ASSERT_EQ(v->Lista()->GetItemCount(), 4);
    ASSERT_EQ(v->Lista()->GetColumnCount(), 4);
    const char* nomes[] = {"Área", "Cota", "* Padrão", "Preço"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Lista(i, 0), nomes[i]);
        const std::string media = Lista(i, 1);
        EXPECT_EQ(media.size(), 15u) << media;
        EXPECT_NEAR(Numero(media), kMedia[i], 5e-5) << i;
        EXPECT_EQ(Numero(Lista(i, 2)), kMinimo[i]) << i;
        EXPECT_EQ(Numero(Lista(i, 3)), kMaximo[i]) << i;
    }
    // Each figure at its variable's decimals; the all-negative maximum is -2, not 0.
    EXPECT_EQ(Lista(0, 1), "        92,4375");
    EXPECT_EQ(Lista(1, 3), "-2,000");
    EXPECT_EQ(Lista(3, 2), "215.000,00");

    // The grid: the included observations with x = Área, y = Preço, z = Cota.
    ASSERT_EQ(v->Grade()->GetNumberRows(), 5);
    EXPECT_EQ(Celula(0, 1), "x = Área");
    EXPECT_EQ(Celula(0, 2), "y = Preço");
    EXPECT_EQ(Celula(0, 3), "z = Cota");
    EXPECT_EQ(Celula(0, 4), "Endereço");
    EXPECT_EQ(Celula(0, 5), "Complemento");
    EXPECT_EQ(Celula(2, 0), "   3");
    EXPECT_EQ(Celula(2, 1), "88,25");
    EXPECT_EQ(Celula(2, 2), "318.000,00");
    EXPECT_EQ(Celula(2, 3), "-7,750");
    EXPECT_EQ(Celula(2, 4), "Rua 3");

    // The chart: one 3-D point per included observation, numbered by its place in the file.
    CTChart& g = *v->Grafico();
    ASSERT_EQ(g.NumeroSeries(), 1);
    const SerieGrafico& s = g.Serie(0);
    EXPECT_EQ(s.Tipo(), SERIE_PONTOS_3D);
    ASSERT_EQ(s.NumeroPontos(), 4);
    for (int i = 0; i < 4; ++i) {
        const PontoGrafico& p = s.Pontos()[i];
        const double* d = kValores[kIncluidas[i] - 1];
        EXPECT_EQ(p.x, d[0]);
        EXPECT_EQ(p.y, d[3]);
        EXPECT_EQ(p.z, d[1]);
        EXPECT_EQ(p.rotulo, std::to_string(kIncluidas[i]));
    }
    EXPECT_FALSE(s.Marcas().visivel);
    EXPECT_EQ(g.Modelo().aspecto.rotacao, 75);
    EXPECT_EQ(g.Modelo().aspecto.elevacao, 30);
    EXPECT_TRUE(g.EixoProfundidade().visivel);
    EXPECT_EQ(g.EixoProfundidade().titulo, "Cota");
    EXPECT_EQ(g.EixoEsquerdo().titulo, "Preço");
    EXPECT_EQ(g.EixoInferior().titulo, "Área");

    // An uncalculated model's results stay out of reach; its data commands do not.
    CJanelaResultado* j = Janela();
    EXPECT_FALSE(Habilitado(j, cmd::CORRELACOES));
    EXPECT_FALSE(Habilitado(j, cmd::PROJETAR));
    EXPECT_TRUE(Habilitado(j, cmd::CALCULAR));
    EXPECT_TRUE(Habilitado(j, NUMERAR_PONTOS));
    // A second 32877 brings the same window up.
    EnviaMenu(JanelaModelo(), cmd::GRAFICO_VARIAVEIS);
    ProcessaPendentes();
    EXPECT_EQ(Janela(), j);
}

TEST_F(GraficoVariaveis, SpinsStepTheAxesAndStopAtBothEnds) {
    Abre(Vendas());
    CGraficoVariaveis* v = Vista();
    using V = CGraficoVariaveis;
    // The x axis's button in the chart's corner leaves the axis labels uncovered: the chart is
    // drawn above it.
    {
        CTChart* grafico = v->Grafico();
        const wxRect botao(grafico->ScreenToClient(v->Spin(V::ID_SPIN_X)->GetScreenPosition()),
                           v->Spin(V::ID_SPIN_X)->GetSize());
        EXPECT_FALSE(botao.Intersects(grafico->AreaDesenho())) << botao.y;
    }
    // The z axis's button in the chart's corner leaves the axis labels uncovered: the chart is
    // drawn above it.
    {
        CTChart* grafico = v->Grafico();
        const wxRect botao(grafico->ScreenToClient(v->Spin(V::ID_SPIN_Z)->GetScreenPosition()),
                           v->Spin(V::ID_SPIN_Z)->GetSize());
        EXPECT_FALSE(botao.Intersects(grafico->AreaDesenho())) << botao.y;
    }
    // x at the first variable: down does nothing.
    Gira(V::ID_SPIN_X, wxEVT_SPIN_DOWN);
    EXPECT_EQ(v->Eixos().x, 0);
    // y at the last: up does nothing.
    Gira(V::ID_SPIN_Y, wxEVT_SPIN_UP);
    EXPECT_EQ(v->Eixos().y, 3);
    for (int i = 0; i < 5; ++i)
        Gira(V::ID_SPIN_X, wxEVT_SPIN_UP);
    EXPECT_EQ(v->Eixos().x, 3);
    EXPECT_EQ(v->Spin(V::ID_SPIN_X)->GetValue(), 4);
    Gira(V::ID_SPIN_Z, wxEVT_SPIN_DOWN);
    Gira(V::ID_SPIN_Z, wxEVT_SPIN_DOWN);
    EXPECT_EQ(v->Eixos().z, 0);
    // The grid, the axis titles and the points follow; the list stays.
    EXPECT_EQ(Celula(0, 1), "x = Preço");
    EXPECT_EQ(Celula(0, 3), "z = Área");
    EXPECT_EQ(Celula(4, 1), "455.000,00");
    EXPECT_EQ(v->Grafico()->EixoInferior().titulo, "Preço");
    EXPECT_EQ(v->Grafico()->Serie(0).Pontos()[3].x, 455000);
    EXPECT_EQ(v->Grafico()->Serie(0).Pontos()[3].z, 124);
    EXPECT_EQ(Lista(2, 0), "* Padrão");
    // A disabled variable is starred in the heading.
    Gira(V::ID_SPIN_Y, wxEVT_SPIN_DOWN);
    EXPECT_EQ(Celula(0, 2), "y = * Padrão");

    // Saving the model releases its records: the next step reads them again.
    Doc()->Modify(true);
    ASSERT_TRUE(Doc()->Save());
    EXPECT_FALSE(Doc()->DadosCarregados());
    Gira(V::ID_SPIN_X, wxEVT_SPIN_DOWN);
    EXPECT_EQ(Celula(0, 1), "x = * Padrão");
    EXPECT_EQ(Celula(4, 1), "2");
    EXPECT_EQ(v->Grafico()->Serie(0).Pontos()[3].x, 2);
}

TEST_F(GraficoVariaveis, NumerarPontosDrawsTheObservationNumbers) {
    Abre(Vendas(true));
    CJanelaResultado* j = Janela();
    CTChart& g = *Vista()->Grafico();
    const wxImage sem = g.Imagem(wxSize(400, 300)).ConvertToImage();
    EnviaMenu(j, NUMERAR_PONTOS);
    EXPECT_TRUE(g.Serie(0).Marcas().visivel);
    wxUpdateUIEvent e(IdWx(NUMERAR_PONTOS));
    e.SetEventObject(j);
    j->ProcessWindowEvent(e);
    EXPECT_TRUE(e.GetSetChecked() && e.GetChecked());
    // The numbers change the picture.
    const wxImage com = g.Imagem(wxSize(400, 300)).ConvertToImage();
    EXPECT_NE(std::memcmp(sem.GetData(), com.GetData(), 400 * 300 * 3), 0);
    EnviaMenu(j, NUMERAR_PONTOS);
    EXPECT_FALSE(g.Serie(0).Marcas().visivel);
    // A calculated model's results are relayed.
    EXPECT_TRUE(Habilitado(j, cmd::CORRELACOES));
}

TEST_F(GraficoVariaveis, ClassificarSortsThePointGridWhileItHasTheFocus) {
    Abre(Vendas());
    CGraficoVariaveis* v = Vista();
    CJanelaResultado* j = Janela();
    ASSERT_TRUE(Foco(v->Lista()));
    EXPECT_FALSE(Habilitado(j, CLASSIFICAR));
    EXPECT_FALSE(Habilitado(j, cmd::COPIAR));
    ASSERT_TRUE(Foco(v->Grade()));
    EXPECT_TRUE(Habilitado(j, CLASSIFICAR));
    EXPECT_TRUE(Habilitado(j, cmd::COPIAR));
    // y (the price), descending.
    bool bRotulos = false;
    j->CallAfter([&] {
        wxDialog* d = DialogoModal("Classificar");
        ASSERT_NE(d, nullptr);
        bRotulos = d->FindWindow(1113)->GetLabel() == wxString::FromUTF8("&Endereço") &&
                   d->FindWindow(1114)->GetLabel() == "&Complemento" &&
                   d->FindWindow(1116)->GetLabel() == wxString::FromUTF8("y = Preço");
        Envia(d, 1116, wxEVT_RADIOBUTTON);
        Envia(d, 1118, wxEVT_RADIOBUTTON);
        d->EndModal(wxID_OK);
    });
    EnviaMenu(j, CLASSIFICAR);
    EXPECT_TRUE(bRotulos);
    const char* numeros[] = {"   6", "   3", "   4", "   1"};
    for (int r = 0; r < 4; ++r)
        EXPECT_EQ(Celula(r + 1, 0), numeros[r]) << r;
}

TEST_F(GraficoVariaveis, EdgeModelsOpenWithEmptyFigures) {
    // Every observation excluded: the names only, no row, no point.
    ModeloSintetico m(2, 3);
    m.cab->bHabilitada[0] = m.cab->bHabilitada[1] = 1;
    for (int r = 0; r < 3; ++r)
        m.Exclui(r);
    Abre(Grava(m));
    CGraficoVariaveis* v = Vista();
    ASSERT_EQ(v->Lista()->GetItemCount(), 2);
    EXPECT_EQ(Lista(1, 0), "X2");
    for (int c = 1; c < 4; ++c)
        EXPECT_EQ(Lista(1, c), "");
    EXPECT_EQ(v->Grade()->GetNumberRows(), 1);
    EXPECT_EQ(v->Grafico()->Serie(0).NumeroPontos(), 0);
    EXPECT_EQ(v->Eixos().z, 1);
}

TEST_F(GraficoVariaveis, OneVariableModelChartsItAgainstItself) {
    ModeloSintetico m(1, 2);
    m.cab->bHabilitada[0] = 1;
    Abre(Grava(m));
    CGraficoVariaveis* v = Vista();
    EXPECT_EQ(v->Eixos().x, 0);
    EXPECT_EQ(v->Eixos().y, 0);
    EXPECT_EQ(v->Eixos().z, 0);
    EXPECT_EQ(Celula(0, 3), "z = X1");
    EXPECT_EQ(v->Grafico()->Serie(0).NumeroPontos(), 2);
    Gira(CGraficoVariaveis::ID_SPIN_Z, wxEVT_SPIN_UP);
    EXPECT_EQ(v->Eixos().z, 0);
}

} // namespace
