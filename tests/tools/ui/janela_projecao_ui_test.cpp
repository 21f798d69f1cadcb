// The projection window in the running program, on eight sales: ln(preço) ~ ln(área) +
// garagem (equation 1) and preço ~ área + garagem (equation 2), área the area variable, a
// total-value model with three properties to appraise. Figures from R, run once:
//   f <- lm(log(preco) ~ log(area) + garagem); s <- summary(f)$sigma
//   exp(predict(f, data.frame(area = 100, garagem = 1), interval = ..., level = ...) + shift)
//   with shift -s^2 (Moda), 0 (Mediana), s^2/2 (Média); the sweep over
//   seq(62, 168, length.out = 11) with garagem = 1, "Moda" at 80 %.
#include "model/ambiente.h"
#include "model/numeros.h"
#include "model/ui/quelto_doc.h"
#include "platform/ctchart.h"
#include "results/ui/impressao_resultado.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/pdf_teste.h"
#include "tests/shell/programa_teste.h"
#include "shell/data/dados_editar_view.h"
#include "results/ui/registro_resultados.h"
#include "resources/textos.h"
#include "shell/grade/grid_modelo.h"
#include "tests/tools/ui/escolha_painel.h"
#include "tests/tools/ui/rotulos_painel.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/paginas_projecao.h"
#include "tools/estatisticas_projecao.h"
#include "tools/relatorio_avaliando.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"

#include <wx/dcclient.h>
#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/propgrid/manager.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>

namespace {

const double kArea[] = {62, 75, 88, 95, 110, 124, 140, 168};
const double kGaragem[] = {0, 1, 1, 0, 1, 2, 1, 2};
const double kPreco[] = {215000, 262000, 318000, 301000, 372000, 455000, 468000, 590000};

// R: coef(f), summary(f)$sigma, sqrt(R²); the same for the linear fit g.
struct Ajuste {
    double b0, bArea, bGaragem, s, r;
};
const Ajuste kLog = {8.68005959686619022, 0.86727986382778000, 0.08177350468150707,
                     0.021608142175348073, 0.99850490163256889};
const Ajuste kLinear = {15149.7637915271043, 3043.5842730874724, 29529.0307832977705,
                        8718.7649490695112, 0.9982441996852085};

// Médio, Mínimo IC, Máximo IC, Mínimo IP, Máximo IP of the property (100, 1).
struct CasoPainel {
    int nivel;    // "Nível de Confiança" index
    int adotada;  // "Estimativa pela" index
    std::array<double, 5> v;
};
const CasoPainel kPainel[] = {
    {4, 0, {346395.88, 342479.83, 350356.71, 334864.21, 358324.67}},
    {4, 1, {346557.65, 342639.78, 350520.33, 335020.60, 358492.01}},
    {4, 2, {346638.57, 342719.78, 350602.17, 335098.82, 358575.71}},
    {0, 0, {346395.88, 335801.61, 357324.39, 315792.02, 379965.61}},
    {0, 1, {346557.65, 335958.44, 357491.26, 315939.50, 380143.06}},
    {0, 2, {346638.57, 336036.88, 357574.73, 316013.26, 380231.82}},
};
// Área, estimate, Máximo IC, Mínimo IC of the 11 sweep points.
const double kVarredura[11][4] = {
    {62.00, 228832.77, 235576.63, 222281.96},  {72.60, 262401.22, 268128.07, 256796.68},
    {83.20, 295323.01, 300053.41, 290667.19},  {93.80, 327691.22, 331738.05, 323693.75},
    {104.40, 359576.49, 363664.51, 355534.42}, {115.00, 391034.19, 396048.97, 386082.91},
    {125.60, 422108.83, 428693.33, 415625.46}, {136.20, 452836.91, 461375.53, 444456.32},
    {146.80, 483248.89, 493985.50, 472745.64}, {157.40, 513370.55, 526478.92, 500588.56},
    {168.00, 543223.96, 558839.87, 528044.42}};

// The table's Student-t values carry a few digits: the bounds agree with R's to about 1.
void EsperaValor(const std::string& texto, double esperado, const std::string& onde) {
    double v = 0;
    ASSERT_TRUE(LeNumero(texto, v)) << onde << ": " << texto;
    EXPECT_NEAR(v, esperado, 0.006 + 3e-6 * std::fabs(esperado)) << onde << ": " << texto;
    const auto virgula = texto.find(',');
    ASSERT_NE(virgula, std::string::npos) << onde;
    EXPECT_EQ(texto.size() - virgula - 1, 2u) << onde << ": " << texto;
}

class JanelaProjecao : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        RegistraJanelasResultados();
    }

    std::filesystem::path Grava(bool bCalculado = true,
                                const std::function<void(CabecalhoModelo&)>& ajusta = {}) {
        ModeloSintetico m(3, 8, 3);
        CabecalhoModelo& c = *m.cab;
        const char* nomes[] = {"Área", "Garagem", "Preço"};
        for (int v = 0; v < 3; ++v) {
            std::snprintf(c.szNomes[v], sizeof c.szNomes[v], "%s", nomes[v]);
            c.bHabilitada[v] = 1;
            c.nCasasDecimais[v] = v == 1 ? 0 : 2;
            for (int e = 0; e < 2; ++e) {
                c.nTransformacao[v][e] = TRANSF_X;
                c.dExpoente[v][e] = 1.0;
            }
        }
        // The names in the file's code page.
        std::snprintf(c.szNomes[0], sizeof c.szNomes[0], "%s", "\xC1rea");
        std::snprintf(c.szNomes[2], sizeof c.szNomes[2], "%s", "Pre\xE7o");
        c.nCalculado = bCalculado ? 3 : 0;
        c.nEquacoes = 2;
        c.nEquacaoEscolhida = 0;
        c.nVariavelArea = 0;
        c.bValorUnitario = 0;
        c.nTransformacao[0][0] = TRANSF_LN;
        c.nTransformacao[2][0] = TRANSF_LN;
        const Ajuste* a[] = {&kLog, &kLinear};
        for (int e = 0; e < 2; ++e) {
            c.dCoeficiente[0][e] = a[e]->bArea;
            c.dCoeficiente[1][e] = a[e]->bGaragem;
            c.dCoeficiente[2][e] = a[e]->b0;
            c.dDesvioPadrao[e] = c.dDesvioPadraoEstimativa[e] = a[e]->s;
            c.dCorrelacao[e] = c.dCorrelacaoBruta[e] = a[e]->r;
        }
        std::snprintf(c.szReferencia, sizeof c.szReferencia, "%s", "Apartamentos de teste");
        for (int r = 0; r < 8; ++r) {
            m.dados[r]->dValores[0] = kArea[r];
            m.dados[r]->dValores[1] = kGaragem[r];
            m.dados[r]->dValores[2] = kPreco[r];
        }
        // The second property's area has more decimals than the two shown.
        const double props[3][2] = {{100, 1}, {62.125, 0}, {168, 2}};
        for (int i = 0; i < 3; ++i) {
            m.avaliandos[i]->dValores[0] = props[i][0];
            m.avaliandos[i]->dValores[1] = props[i][1];
            std::snprintf(m.avaliandos[i]->szEndereco, sizeof m.avaliandos[i]->szEndereco,
                          "Rua %d", i + 1);
        }
        c.nAvaliandoAtual = 0;
        if (ajusta) ajusta(c);
        const auto arquivo = pasta / "precos.qlt";
        EXPECT_EQ(GravaModelo(arquivo, c, &m.dados, &m.avaliandos), 1);
        return arquivo;
    }

    CProjetarFrame* Janela() { return dynamic_cast<CProjetarFrame*>(Doc()->m_pJanelaProjecao); }
    CFrameIntervalo* Painel() { return Janela()->Intervalo(); }
    GradeRegistros& Lista() { return Janela()->Lista()->Editor().Registros(); }
    double Valor(int linha, int v) {
        return Lista().Linha(linha).valores.at(static_cast<std::size_t>(v));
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

    void Abre() {
        Inicia(Grava());
        ASSERT_NE(JanelaModelo(), nullptr);
        ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::PROJETAR));
        EnviaMenu(JanelaModelo(), cmd::PROJETAR);
        ProcessaPendentes();
        ASSERT_NE(Janela(), nullptr);
    }

    // A value chosen in the grid as the user chooses it (the change event follows).
    static void Escolhe(wxPropertyGridManager* g, wxPGProperty* p, const wxVariant& valor) {
        g->GetGrid()->ChangePropertyValue(p, valor);
        ProcessaPendentes();
    }
    void Digita(const std::string& item, const std::string& texto) {
        auto* g = Janela()->Formulario()->Grade();
        wxPGProperty* p = nullptr;
        for (auto it = g->GetGrid()->GetIterator(); !it.AtEnd(); ++it)
            if ((*it)->GetLabel().utf8_string() == item) p = *it;
        ASSERT_NE(p, nullptr) << item;
        Escolhe(g, p, wxString::FromUTF8(texto));
    }
};

// Garagem to the power 0 is a constant beside the intercept: X'X is singular and the window
// says so as it fills. That message's idle time attached the model window's menu bar a
// second time (wx's assertion); the window opens in front with its own menu bar.
TEST_F(JanelaProjecao, AMessageWhileTheWindowFillsLeavesEachMenuBarAttachedOnce) {
    Inicia(Grava(true, [](CabecalhoModelo& c) {
        c.nTransformacao[1][0] = TRANSF_POTENCIA;
        c.dExpoente[1][0] = 0.0;
    }));
    ProcessaPendentes();
    CChildFrame* modelo = JanelaModelo();
    ASSERT_NE(modelo, nullptr);
    ASSERT_EQ(modelo->GetMenuBar()->GetFrame(), modelo);
    NotificadorComOcioso ocioso;
    CQueltoDoc::Servicos().notificador = &ocioso;
    EnviaMenu(modelo, cmd::PROJETAR);
    ProcessaPendentes();
    CQueltoDoc::Servicos().notificador = &avisos;
    EXPECT_EQ(ocioso.mensagens, std::vector<std::string>{MENSAGEM_MATRIZ_SINGULAR});
    ASSERT_NE(Janela(), nullptr);
    EXPECT_TRUE(Janela()->IsShown());
    EXPECT_EQ(programa->Principal()->GetActiveChild(), Janela());
    EXPECT_EQ(Janela()->GetMenuBar()->GetFrame(), Janela());
    EXPECT_TRUE(Janela()->GetMenuBar()->IsShown());
    EXPECT_FALSE(modelo->GetMenuBar()->IsAttached());
    EXPECT_FALSE(modelo->GetMenuBar()->IsShown());
}

TEST_F(JanelaProjecao, ProjetarNeedsACalculatedModel) {
    Inicia(Grava(false));
    ASSERT_NE(JanelaModelo(), nullptr);
    EXPECT_FALSE(Habilitado(JanelaModelo(), cmd::PROJETAR));
}

TEST_F(JanelaProjecao, OpensWithItsPagesAndTheDockedPaneOnce) {
    Abre();
    wxNotebook* abas = Janela()->Abas();
    ASSERT_GE(abas->GetPageCount(), 2u);
    EXPECT_EQ(abas->GetPageText(0), wxString::FromUTF8("Estimativa"));
    EXPECT_EQ(abas->GetPageText(1), wxString::FromUTF8("Pontos Máx/Mín - RL"));
    wxAuiPaneInfo& pane = Janela()->Aui().GetPane("Estimativas");
    ASSERT_TRUE(pane.IsOk());
    EXPECT_EQ(pane.dock_direction, wxAUI_DOCK_LEFT);
    EXPECT_EQ(Janela()->Formulario()->Legenda(), "Dados do imóvel avaliando - 1/3");
    // A second 32860 brings the same window up.
    CProjetarFrame* primeira = Janela();
    EnviaMenu(JanelaModelo(), cmd::PROJETAR);
    ProcessaPendentes();
    EXPECT_EQ(Janela(), primeira);
    // The log dependent lets the adopted estimate change.
    EXPECT_FALSE(Painel()->Item("Parâmetros", "Estimativa pela")->HasFlag(wxPG_PROP_READONLY));
    EXPECT_EQ(Painel()->Texto("Coeficientes", "Correlação"), "1 - 0,9985049 / 0,9985049");
}

// The pane's labels are whole once the bounds carry their distances ("Máximo IP (10,63%)"),
// and the equation's correlations fit beside them: the splitter used to sit in the middle.
TEST_F(JanelaProjecao, PaneShowsItsLabelsWholeAndTheCorrelationBeside) {
    Abre();
    ProcessaPendentes();
    wxPropertyGrid* pg = Painel()->Grade()->GetGrid();
    const int divisao = pg->GetSplitterPosition();
    int maiorValor = 0;
    for (auto it = pg->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
        if (!(*it)->IsCategory())
            maiorValor = std::max(maiorValor, pg->GetTextExtent((*it)->GetValueAsString()).x);
    EXPECT_NE(Painel()->Item("Valor Total", "Máximo IP")->GetLabel().Find('%'), wxNOT_FOUND);
    EXPECT_EQ(RotulosCortados(pg), std::vector<std::string>{});
    EXPECT_GE(pg->GetClientSize().x, divisao + maiorValor);
}

TEST_F(JanelaProjecao, PaneEqualsRsPredictAtEachLevelAndEstimate) {
    Abre();
    auto* g = Painel()->Grade();
    for (const CasoPainel& c : kPainel) {
        const std::string onde = std::string(ROTULOS_NIVEL_CONFIANCA[c.nivel]) + " estimativa " +
                                 std::to_string(c.adotada);
        Escolhe(g, Painel()->Item("Parâmetros", "Nível de Confiança"), wxVariant(long(c.nivel)));
        Escolhe(g, Painel()->Item("Parâmetros", "Estimativa pela"), wxVariant(long(c.adotada)));
        const char* itens[] = {"Médio", "Mínimo IC", "Máximo IC", "Mínimo IP", "Máximo IP"};
        for (int i = 0; i < 5; ++i) {
            EsperaValor(Painel()->Texto("Valor Total", itens[i]), c.v[i], onde + " " + itens[i]);
            EsperaValor(Painel()->Texto("Valor Unitário", itens[i]), c.v[i] / 100,
                        onde + " unit " + itens[i]);
        }
        EsperaValor(Painel()->Texto("Campo de Arbítrio", "RL Mínimo"), 0.85 * c.v[0], onde);
        EsperaValor(Painel()->Texto("Campo de Arbítrio", "RL Máximo"), 1.15 * c.v[0], onde);
        // The own bounds' captions carry their distance; the derived ones stay plain.
        double m = 0, lo = 0;
        LeNumero(Painel()->Texto("Valor Total", "Médio"), m);
        LeNumero(Painel()->Texto("Valor Total", "Mínimo IC"), lo);
        EXPECT_EQ(Painel()->Item("Valor Total", "Mínimo IC")->GetLabel().utf8_string(),
                  "Mínimo IC (" + FormataPercentualRotulo((m - lo) / m * 100) + "%)");
        EXPECT_EQ(Painel()->Item("Valor Unitário", "Mínimo IC")->GetLabel().utf8_string(),
                  "Mínimo IC");
    }
}

TEST_F(JanelaProjecao, SweepListAndChartsEqualRsPredict) {
    Abre();
    Janela()->Abas()->SetSelection(1);
    ProcessaPendentes();
    CProjetarGrafView* graf = Janela()->Pontos();
    wxListCtrl* lista = graf->Lista();
    ASSERT_EQ(lista->GetItemCount(), 11);
    for (int j = 0; j < 11; ++j) {
        const std::string onde = "ponto " + std::to_string(j);
        EsperaValor(lista->GetItemText(j, 0).utf8_string(), kVarredura[j][0], onde);
        EsperaValor(lista->GetItemText(j, 1).utf8_string(), kVarredura[j][1], onde);
        EsperaValor(lista->GetItemText(j, 2).utf8_string(), kVarredura[j][2], onde);
        EsperaValor(lista->GetItemText(j, 3).utf8_string(), kVarredura[j][3], onde);
    }
    // A second refresh replaces the points.
    EnviaMenu(Janela(), cmdproj::PROJETAR_VALORES);
    ProcessaPendentes();
    for (CTChart* c : {graf->GraficoEsquerdo(), graf->GraficoDireito()}) {
        ASSERT_EQ(c->NumeroSeries(), 5);
        for (int s = 0; s < 5; ++s)
            EXPECT_EQ(c->Serie(s).NumeroPontos(), 11);
    }
    // Total-value model: the right chart in own units, the left one per unit of area.
    EXPECT_NEAR(graf->GraficoDireito()->Serie(1).Pontos()[0].y, 228832.77, 0.01);
    EXPECT_NEAR(graf->GraficoEsquerdo()->Serie(1).Pontos()[0].y, 228832.77 / 62, 0.001);
    // The sweep page answers only "Projetar Valores".
    EXPECT_TRUE(Habilitado(Janela(), cmdproj::PROJETAR_VALORES));
    EXPECT_FALSE(Habilitado(Janela(), cmdproj::AVANCAR));
    EXPECT_FALSE(Habilitado(Janela(), cmdproj::ADICIONAR));
}

TEST_F(JanelaProjecao, ExtrapolationIsAskedOutsideTheSampleOnly) {
    Abre();
    Digita("Área", "168");
    EXPECT_TRUE(avisos.perguntas.empty());
    EXPECT_EQ(Valor(0, 0), 168.0);
    avisos.respostas = {RespostaPergunta::Nao};
    Digita("Área", "200,5");
    ASSERT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_EQ(avisos.perguntas[0], "Deseja Extrapolar ?");
    EXPECT_EQ(Valor(0, 0), 168.0);
    avisos.respostas = {RespostaPergunta::Sim};
    Digita("Área", "200,5");
    EXPECT_EQ(avisos.perguntas.size(), 2u);
    EXPECT_EQ(Valor(0, 0), 200.5);
    // The results wait for the next projection.
    EXPECT_EQ(Painel()->Texto("Valor Total", "Médio"), "");
    EnviaMenu(Janela(), cmdproj::PROJETAR_VALORES);
    ProcessaPendentes();
    EXPECT_NE(Painel()->Texto("Valor Total", "Médio"), "");
}

// "Não" to the extrapolation leaves the list's value, and the item shows it again: the
// report and the printed page pair each characteristic with the estimates made from it.
// Property 1 at área 168 and garagem 1 is the sweep's last point (R, above).
TEST_F(JanelaProjecao, ANaoShowsTheListsValueAgainAndTheReportPairsItWithItsEstimates) {
    Abre();
    auto* form = Janela()->Formulario();
    wxPGProperty* area = form->Grade()->GetPropertyByLabel(wxString::FromUTF8("Área"));
    ASSERT_NE(area, nullptr);
    Digita("Área", "168");
    ASSERT_TRUE(avisos.perguntas.empty());
    avisos.respostas = {RespostaPergunta::Nao};
    Digita("Área", "200,5");
    ASSERT_EQ(avisos.perguntas, std::vector<std::string>{"Deseja Extrapolar ?"});
    EXPECT_EQ(Valor(0, 0), 168.0);
    EXPECT_EQ(area->GetValueAsString().utf8_string(), "168,00");
    EXPECT_EQ(form->Grade()->GetSelection(), area); // selected for correction
    EXPECT_EQ(Painel()->Texto("Valor Total", "Médio"), "");
    EnviaMenu(Janela(), cmdproj::PROJETAR_VALORES);
    ProcessaPendentes();
    const std::string total = Painel()->Texto("Valor Total", "Médio");
    EsperaValor(total, kVarredura[10][1], "168");

    EnviaMenu(Painel(), cmdproj::RELATORIO);
    ProcessaPendentes();
    CWordPadView* v = nullptr;
    for (wxDocument* d : programa->Gerente()->GetDocumentsVector())
        if (auto* r = dynamic_cast<CWordPadDoc*>(d)) v = r->GetView();
    ASSERT_NE(v, nullptr);
    const std::string relatorio = v->Controle()->GetValue().utf8_string();
    EXPECT_NE(relatorio.find("\n Área = 168,00\n"), std::string::npos) << relatorio;
    EXPECT_EQ(relatorio.find("200"), std::string::npos) << relatorio;
    EXPECT_NE(relatorio.find("\tMédio = " + total + "\n"), std::string::npos) << relatorio;

    const auto linhas = form->LinhasImpressao();
    const auto tem = [&](const std::string& t) {
        return std::any_of(linhas.begin(), linhas.end(), [&](const auto& l) { return l.second == t; });
    };
    EXPECT_TRUE(tem("Área = 168,00"));
    EXPECT_FALSE(tem("Área = 200,5"));
    EXPECT_TRUE(tem("Médio: " + total)) << total;
}

TEST_F(JanelaProjecao, TextThatIsNotANumberIsRefusedWithoutAQuestion) {
    Abre();
    const std::string medio = Painel()->Texto("Valor Total", "Médio");
    ASSERT_NE(medio, "");
    for (const char* texto : {"tres", "1O0", "12a", "2.5", "1.00,5"}) {
        avisos.mensagens.clear();
        Digita("Área", texto);
        EXPECT_TRUE(avisos.perguntas.empty()) << texto;
        EXPECT_EQ(avisos.mensagens, std::vector<std::string>{Texto(304)}) << texto;
        EXPECT_EQ(Valor(0, 0), 100.0) << texto;
        EXPECT_EQ(Janela()->Formulario()->Grade()->GetPropertyByLabel(wxString::FromUTF8("Área"))
                      ->GetValueAsString().utf8_string(),
                  "100,00")
            << texto;
        EXPECT_EQ(Painel()->Texto("Valor Total", "Médio"), medio) << texto;
    }
}

// Equation 1 takes ln of the area: an area of 0 has no estimate.
TEST_F(JanelaProjecao, AValueTheTransformationRefusesIsNamedAndLeavesNoFigure) {
    Abre();
    ASSERT_GT(Valor(0, 2), 0.0);
    avisos.respostas = {RespostaPergunta::Sim};
    Digita("Área", "0");
    ASSERT_EQ(avisos.perguntas.size(), 1u); // 0 is outside the sample
    EXPECT_EQ(Valor(0, 0), 0.0);
    avisos.mensagens.clear();
    EnviaMenu(Janela(), cmdproj::PROJETAR_VALORES);
    ProcessaPendentes();
    EXPECT_EQ(avisos.mensagens, std::vector<std::string>{"A transformação de Área não admite o valor 0,00."});
    for (const char* item : {"Médio", "Mínimo IC", "Máximo IC", "Mínimo IP", "Máximo IP"})
        EXPECT_EQ(Painel()->Texto("Valor Total", item), "") << item;
    EXPECT_EQ(Painel()->Texto("Campo de Arbítrio", "RL Mínimo"), "");
    for (int v = 2; v <= 4; ++v)
        EXPECT_EQ(Valor(0, v), 0.0) << v;
    // Back to a value it takes: the figures return.
    Digita("Área", "100");
    EnviaMenu(Janela(), cmdproj::PROJETAR_VALORES);
    ProcessaPendentes();
    EXPECT_NE(Painel()->Texto("Valor Total", "Médio"), "");
    EXPECT_GT(Valor(0, 2), 0.0);
}

// Numbers formatted before and addresses keep their points in the descriptions and the
// printed lines.
TEST_F(JanelaProjecao, DescriptionsAndPrintedLinesKeepFormattedNumbersAndAddresses) {
    Abre();
    auto* form = Janela()->Formulario();
    wxPGProperty* area = form->Grade()->GetPropertyByLabel(wxString::FromUTF8("Área"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetHelpString().utf8_string(), "Valor Médio: 107,75, Mínimo: 62,00, Máximo: 168,00");
    Digita("Endereço", "Av. Pres. Vargas, 1.200");
    const auto linhas = form->LinhasImpressao();
    auto tem = [&](const std::string& t) {
        for (const auto& l : linhas)
            if (l.second == t) return true;
        return false;
    };
    EXPECT_TRUE(tem("Endereço: Av. Pres. Vargas, 1.200"));
    const std::string medio = Painel()->Texto("Valor Total", "Médio");
    ASSERT_NE(medio.find('.'), std::string::npos) << medio; // a six-figure price
    EXPECT_TRUE(tem("Médio: " + medio)) << medio;
    EXPECT_TRUE(tem("Área = 100,00"));
}

TEST_F(JanelaProjecao, WalksThroughTheListWithoutWrapping) {
    Abre();
    CProjetarFormView* f = Janela()->Formulario();
    EnviaMenu(Janela(), cmdproj::VOLTAR);
    ProcessaPendentes();
    EXPECT_EQ(f->Avaliando(), 0);
    EnviaMenu(Janela(), cmdproj::AVANCAR);
    EnviaMenu(Janela(), cmdproj::AVANCAR);
    EnviaMenu(Janela(), cmdproj::AVANCAR);
    ProcessaPendentes();
    EXPECT_EQ(f->Avaliando(), 2);
    EXPECT_EQ(f->Legenda(), "Dados do imóvel avaliando - 3/3");
    // Property 3 (168, 2) at 80 %, Moda: R's exp(fit - s^2).
    EsperaValor(Painel()->Texto("Valor Total", "Médio"),
                std::exp(kLog.b0 + kLog.bArea * std::log(168.0) + 2 * kLog.bGaragem -
                         kLog.s * kLog.s),
                "3/3");
}

TEST_F(JanelaProjecao, ChoosingAnotherEquationSavesTheModel) {
    Abre();
    Escolhe(Painel()->Grade(), Painel()->Item("Coeficientes", "Correlação"), wxVariant(long(1)));
    ProcessaPendentes();
    EXPECT_EQ(Doc()->Cabecalho()->nEquacaoEscolhida, 1);
    auto lido = std::make_unique<CabecalhoModelo>();
    ASSERT_EQ(LeCabecalhoModelo(pasta / "precos.qlt", lido.get()), 1);
    EXPECT_EQ(lido->nEquacaoEscolhida, 1);
    // The linear equation: the three estimates coincide and cannot be chosen.
    EXPECT_TRUE(Painel()->Item("Parâmetros", "Estimativa pela")->HasFlag(wxPG_PROP_READONLY));
    EsperaValor(Painel()->Texto("Valor Total", "Médio"),
                kLinear.b0 + kLinear.bArea * 100 + kLinear.bGaragem, "linear");
}

// An equation picked in the pane while the model has unsaved changes: "Não" and
// "Cancelar" leave the file, the equation and the modified mark as they were; "Sim" saves
// the changes with the new equation.
TEST_F(JanelaProjecao, AnEquationPickedOverUnsavedChangesIsSavedOnlyOnYes) {
    Abre();
    const auto arquivo = pasta / "precos.qlt";
    const std::string antes = LeBytes(arquivo);
    CabecalhoModelo& cab = *Doc()->Cabecalho();
    std::snprintf(cab.szReferencia, sizeof cab.szReferencia, "%s", "Casas revistas");
    Doc()->Modify(true);
    wxPGProperty* lista = Painel()->Item("Coeficientes", "Correlação");
    const std::string pergunta = "Deseja salvar as alterações em precos.qlt?";
    for (RespostaPergunta r : {RespostaPergunta::Nao, RespostaPergunta::Cancelar}) {
        SCOPED_TRACE(static_cast<int>(r));
        avisos.perguntas.clear();
        avisos.respostas = {r};
        EscolheNaLista(Painel()->Grade(), lista, 1);
        EXPECT_EQ(avisos.perguntas, std::vector<std::string>{pergunta});
        EXPECT_TRUE(avisos.respostas.empty());
        EXPECT_EQ(LeBytes(arquivo), antes);
        EXPECT_TRUE(Doc()->IsModified());
        EXPECT_EQ(cab.nEquacaoEscolhida, 0);
        EXPECT_EQ(lista->GetValue().GetLong(), 0);
        EXPECT_EQ(Painel()->Texto("Coeficientes", "Correlação"), "1 - 0,9985049 / 0,9985049");
        // The drop-down still open on the item shows it too.
        auto* editor = dynamic_cast<wxOwnerDrawnComboBox*>(Painel()->Grade()->GetGrid()->GetEditorControl());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->GetValue().utf8_string(), "1 - 0,9985049 / 0,9985049");
        EXPECT_STREQ(cab.szReferencia, "Casas revistas");
        // Nothing recomputed: the logarithmic equation's estimate stays.
        EsperaValor(Painel()->Texto("Valor Total", "Médio"), kPainel[0].v[0], "log");
    }
    avisos.perguntas.clear();
    avisos.respostas = {RespostaPergunta::Sim};
    EscolheNaLista(Painel()->Grade(), lista, 1);
    EXPECT_EQ(avisos.perguntas, std::vector<std::string>{pergunta});
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_EQ(cab.nEquacaoEscolhida, 1);
    EXPECT_EQ(lista->GetValue().GetLong(), 1);
    auto lido = std::make_unique<CabecalhoModelo>();
    ASSERT_EQ(LeCabecalhoModelo(arquivo, lido.get()), 1);
    EXPECT_EQ(lido->nEquacaoEscolhida, 1);
    EXPECT_STREQ(lido->szReferencia, "Casas revistas");
    EsperaValor(Painel()->Texto("Valor Total", "Médio"),
                kLinear.b0 + kLinear.bArea * 100 + kLinear.bGaragem, "linear");
}

// 32908 from the pane's bar: a new report linked to the model through this window, holding
// the property's characteristics and the pane's values as they are shown.
TEST_F(JanelaProjecao, ReportOfThePropertyFromThePane) {
    Abre();
    CQueltoDoc* doc = Doc();
    CProjetarFrame* janela = Janela();
    CFrameIntervalo* painel = Painel();
    EXPECT_TRUE(Habilitado(painel, cmdproj::RELATORIO));
    janela->Abas()->SetSelection(1); // on every page
    ProcessaPendentes();
    EXPECT_TRUE(Habilitado(janela, cmdproj::RELATORIO));
    EnviaMenu(painel, cmdproj::RELATORIO);
    ProcessaPendentes();
    CWordPadView* v = nullptr;
    for (wxDocument* d : programa->Gerente()->GetDocumentsVector())
        if (auto* r = dynamic_cast<CWordPadDoc*>(d)) v = r->GetView();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Documento_()->TipoAtual(), 4);
    EXPECT_EQ(v->ModeloVinculado(), doc);
    std::vector<std::string> linhas;
    std::stringstream texto(v->Controle()->GetValue().utf8_string());
    for (std::string l; std::getline(texto, l);) linhas.push_back(l);
    auto tem = [&](const std::string& l) { return std::find(linhas.begin(), linhas.end(), l) != linhas.end(); };
    const std::string total = painel->Texto("Valor Total", "Médio");
    const std::string maximo = painel->Item("Valor Total", "Máximo IC")->GetLabel().utf8_string();
    EXPECT_FALSE(total.empty());
    for (const std::string& l :
         {std::string("Modelo:"), std::string("Apartamentos de teste"),
          DataPorExtenso(doc->Cabecalho()->szData), std::string("Logradouro: Rua 1"),
          std::string(" Área = 100,00"), std::string(" Garagem = 1"),
          std::string("Valores da Moda para Nível de Confiança de 80%"), "\tMédio = " + total,
          "\t" + maximo + " = " + painel->Texto("Valor Total", "Máximo IC")})
        EXPECT_TRUE(tem(l)) << l << "\n" << v->Controle()->GetValue();
    EXPECT_NE(maximo.find('%'), std::string::npos) << maximo;
    // The link lasts while the projection window does.
    janela->Close(true);
    ProcessaPendentes();
    EXPECT_EQ(v->ModeloVinculado(), nullptr);
}

// Under 1/y the interval of the transformed estimate of a property far above the sample
// (área 210, garagem 1) reaches below 0: it has no upper price. R:
//   f <- lm(1/preco ~ area + garagem); predict(f, data.frame(area = 210, garagem = 1),
//   interval = "confidence", level = 0.8): fit 6.69328e-07, lwr -7.62728e-08, upr 1.41493e-06
// so "Médio" 1/fit = 1.494.034,75 and "Mínimo IC" 1/upr = 706.748,87, and both upper bounds
// are "Indeterminado" in the pane, in its captions (no distance), in the list (which
// keeps the number and stores it), and in the report.
TEST_F(JanelaProjecao, AnUpperBoundThatIsNoPriceIsIndeterminateEverywhere) {
    Inicia(Grava(true, [](CabecalhoModelo& c) {
        c.nTransformacao[0][0] = TRANSF_X;
        c.nTransformacao[2][0] = TRANSF_INVERSO;
        c.dCoeficiente[0][0] = -2.2369051041541093e-08;
        c.dCoeficiente[1][0] = -2.6522064606569085e-07;
        c.dCoeficiente[2][0] = 5.6320498382783369e-06;
        c.dDesvioPadrao[0] = c.dDesvioPadraoEstimativa[0] = 3.0892593445304761e-07;
    }));
    EnviaMenu(JanelaModelo(), cmd::PROJETAR);
    ProcessaPendentes();
    ASSERT_NE(Janela(), nullptr);
    avisos.respostas = {RespostaPergunta::Sim};
    Digita("Área", "210");
    ASSERT_EQ(Valor(0, 0), 210.0);
    CQueltoDoc* doc = Doc();
    EnviaMenu(Janela(), cmdproj::PROJETAR_VALORES);
    ProcessaPendentes();
    CFrameIntervalo* painel = Painel();
    double medio = 0, minimo = 0;
    ASSERT_TRUE(LeNumero(painel->Texto("Valor Total", "Médio"), medio));
    ASSERT_TRUE(LeNumero(painel->Texto("Valor Total", "Mínimo IC"), minimo));
    // The table's Student-t value carries a few digits.
    EXPECT_NEAR(medio, 1494034.75, 0.01);
    EXPECT_NEAR(minimo, 706748.87, 706748.87 * 2e-4);
    for (const char* cat : {"Valor Total", "Valor Unitário"})
        for (const char* item : {"Máximo IC", "Máximo IP"}) {
            EXPECT_EQ(painel->Texto(cat, item), "Indeterminado") << cat << " " << item;
            EXPECT_EQ(painel->Item(cat, item)->GetLabel().utf8_string(), item) << cat;
        }
    EXPECT_NE(painel->Item("Valor Total", "Mínimo IC")->GetLabel().Find('%'), wxNOT_FOUND);
    EXPECT_EQ(painel->Item("Valor Total", "Máximo IP")->GetCell(1).GetFgCol(), *wxRED);
    // The list shows what the pane shows and keeps the number.
    const int res = Lista().PrimeiroResultado();
    EXPECT_EQ(Lista().Texto(1, PRIMEIRA_COLUNA_VALOR + res + 2), "Indeterminado");
    EXPECT_EQ(Lista().Texto(1, PRIMEIRA_COLUNA_VALOR + res), painel->Texto("Valor Total", "Médio"));
    const double maximo = Valor(0, res + 2);
    EXPECT_LT(maximo, 0.0);
    CGridModelo& grade = Janela()->Lista()->Editor().Grade();
    {
        wxClientDC dc(&grade);
        dc.SetFont(grade.GetDefaultCellFont());
        EXPECT_GT(grade.GetColSize(PRIMEIRA_COLUNA_VALOR + res + 2),
                  dc.GetTextExtent("Indeterminado").x)
            << "the column shows the whole word";
    }
    // The report prints the pane's lines.
    EnviaMenu(painel, cmdproj::RELATORIO);
    ProcessaPendentes();
    CWordPadView* v = nullptr;
    for (wxDocument* d : programa->Gerente()->GetDocumentsVector())
        if (auto* r = dynamic_cast<CWordPadDoc*>(d)) v = r->GetView();
    ASSERT_NE(v, nullptr);
    const std::string relatorio = v->Controle()->GetValue().utf8_string();
    EXPECT_NE(relatorio.find("\tMáximo IC = Indeterminado\n"), std::string::npos) << relatorio;
    EXPECT_EQ(relatorio.find("-1"), std::string::npos) << relatorio;
    // Saved, the record keeps the negative number.
    doc->Modify(true);
    ASSERT_TRUE(doc->Save());
    auto cab = std::make_unique<CabecalhoModelo>();
    ListaDados d;
    ListaAvaliandos a;
    ASSERT_EQ(LeCabecalhoModelo(pasta / "precos.qlt", cab.get()), 1);
    ASSERT_EQ(LeRegistrosModelo(pasta / "precos.qlt", *cab, d, a), 1);
    EXPECT_EQ(a[0]->dValores[4], maximo);
}

TEST_F(JanelaProjecao, PagesPrintTheirLines) {
    Abre();
    const std::string pdf = (pasta / "estimativa.pdf").string();
    CImpressaoResultado impressao(*Doc(), *Janela()->Formulario()->Impressao(), "estimativa");
    ASSERT_EQ(ImprimeEmPdf(impressao, pdf), 1);
    const auto paginas = PaginasPdf(pdf);
    ASSERT_EQ(paginas.size(), 1u);
    for (const char* t : {"Estimativas", "Apartamentos de teste", "Endereço: Rua 1", "Área = 100,00",
                          "Garagem = 1", "Valor Unitário", "Máximo IC (1,14%)", "Nível de Confiança: 80%",
                          "Estimativa pela: Moda"})
        EXPECT_NE(paginas[0].find(t), std::string::npos) << t << "\n" << paginas[0];

    const std::string pdf2 = (pasta / "pontos.pdf").string();
    CImpressaoResultado imp2(*Doc(), *Janela()->Pontos()->Impressao(), "pontos");
    ASSERT_EQ(ImprimeEmPdf(imp2, pdf2), 1);
    const auto p2 = PaginasPdf(pdf2);
    ASSERT_EQ(p2.size(), 1u);
    EXPECT_NE(p2[0].find("Pontos Máx/Mín - RL"), std::string::npos) << p2[0];
    EXPECT_NE(p2[0].find("Modelo : Apartamentos de teste"), std::string::npos) << p2[0];
    // The title line is not repeated as a header.
    EXPECT_EQ(paginas[0].find("Modelo : "), std::string::npos) << paginas[0];
}

TEST_F(JanelaProjecao, FortyVariablesPrintOnTwoPages) {
    ModeloSintetico m(40, 60, 1);
    m.cab->nCalculado = 3;
    m.cab->nEquacoes = 1;
    for (int v = 0; v < 40; ++v) {
        m.cab->bHabilitada[v] = 1;
        m.cab->nTransformacao[v][0] = TRANSF_X;
        m.cab->dExpoente[v][0] = 1.0;
    }
    const auto arquivo = pasta / "quarenta.qlt";
    ASSERT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, &m.avaliandos), 1);
    Inicia(arquivo);
    EnviaMenu(JanelaModelo(), cmd::PROJETAR);
    ProcessaPendentes();
    ASSERT_NE(Janela(), nullptr);
    const std::string pdf = (pasta / "quarenta.pdf").string();
    CImpressaoResultado impressao(*Doc(), *Janela()->Formulario()->Impressao(), "quarenta");
    ASSERT_EQ(ImprimeEmPdf(impressao, pdf), 2);
    const auto paginas = PaginasPdf(pdf);
    ASSERT_EQ(paginas.size(), 2u);
    // Every variable's line once, the parameters at the end of the second page.
    std::string tudo = paginas[0] + paginas[1];
    for (int v = 1; v <= 39; ++v)
        EXPECT_NE(tudo.find("X" + std::to_string(v) + " = "), std::string::npos) << v;
    EXPECT_NE(paginas[1].find("Estimativa pela"), std::string::npos) << paginas[1];
    EXPECT_EQ(paginas[0].find("Estimativa pela"), std::string::npos);
}

TEST_F(JanelaProjecao, ListAddsUpToTheLimitAndRenumbersAfterADeletion) {
    Abre();
    Janela()->Abas()->SetSelection(2);
    ProcessaPendentes();
    EXPECT_TRUE(Habilitado(Janela(), cmdproj::ADICIONAR));
    EXPECT_FALSE(Habilitado(Janela(), cmdproj::AVANCAR));
    EnviaMenu(Janela(), cmdproj::ADICIONAR);
    EnviaMenu(Janela(), cmdproj::ADICIONAR);
    ProcessaPendentes();
    ASSERT_EQ(Lista().Linhas(), 5);
    EXPECT_EQ(Janela()->Formulario()->NumeroAvaliandos(), 5);
    EXPECT_TRUE(Doc()->IsModified());
    // Row 3 of 5 goes; the rows after it take the numbers down.
    Janela()->Lista()->Editor().Grade().SetGridCursor(3, PRIMEIRA_COLUNA_TEXTO);
    avisos.respostas = {RespostaPergunta::Sim};
    EnviaMenu(Janela(), cmdproj::EXCLUIR);
    ProcessaPendentes();
    ASSERT_EQ(Lista().Linhas(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Lista().Linha(i).nNumero, i + 1);
    EXPECT_EQ(Valor(1, 0), 62.125);
    EXPECT_EQ(Valor(2, 0), 0.0); // a row added before
    // Row 1,001 is refused with the program's message.
    while (Lista().Linhas() < 1000)
        ASSERT_TRUE(Lista().IncluiDado());
    avisos.mensagens.clear();
    EnviaMenu(Janela(), cmdproj::ADICIONAR);
    ProcessaPendentes();
    EXPECT_EQ(Lista().Linhas(), 1000);
    ASSERT_EQ(avisos.mensagens.size(), 1u);
    EXPECT_EQ(avisos.mensagens[0], TextoFormatado(295, "1000"));
}

// "Fechar" with a cell of the list focused: the list's grid, losing the focus as it goes,
// asks the header about the cell it leaves, so the window goes while the header exists.
TEST_F(JanelaProjecao, ClosingTheModelWithTheListFocusedTakesTheWindowBeforeTheHeader) {
    Abre();
    Janela()->Abas()->SetSelection(2);
    ProcessaPendentes();
    CGridModelo& grade = Janela()->Lista()->Editor().Grade();
    grade.SetGridCursor(2, PRIMEIRA_COLUNA_VALOR);
    grade.SetFocus();
    ProcessaPendentes();
    CQueltoDoc* doc = Doc();
    wxWindow* janela = Janela();
    bool bDestruida = false, bComCabecalho = false;
    janela->Bind(wxEVT_DESTROY, [&](wxWindowDestroyEvent& e) {
        if (e.GetWindow() == janela) {
            bDestruida = true;
            bComCabecalho = doc->Cabecalho() != nullptr;
        }
        e.Skip();
    });
    EnviaMenu(programa->Principal(), cmd::FECHAR);
    ProcessaPendentes();
    EXPECT_TRUE(bDestruida);
    EXPECT_TRUE(bComCabecalho);
    EXPECT_EQ(programa->Gerente()->GetDocumentsVector().size(), 0u);
}

TEST_F(JanelaProjecao, SavingStoresEveryRowInPlaceWithItsDecimals) {
    Abre();
    // Sorted by area, highest first: the rows show records 3, 1, 2.
    Lista().Classifica(PRIMEIRA_COLUNA_VALOR, false);
    ASSERT_EQ(Lista().Linha(0).nNumero, 3);
    ASSERT_EQ(Lista().DefineTexto(2, PRIMEIRA_COLUNA_TEXTO, "Rua Nova"), ResultadoEdicao::Alterada);
    Doc()->Modify(true);
    ASSERT_TRUE(Doc()->Save());
    auto cab = std::make_unique<CabecalhoModelo>();
    ListaDados d;
    ListaAvaliandos a;
    ASSERT_EQ(LeCabecalhoModelo(pasta / "precos.qlt", cab.get()), 1);
    ASSERT_EQ(LeRegistrosModelo(pasta / "precos.qlt", *cab, d, a), 1);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_STREQ(a[0]->szEndereco, "Rua Nova");
    EXPECT_STREQ(a[1]->szEndereco, "Rua 2");
    EXPECT_EQ(a[0]->dValores[0], 100.0);
    EXPECT_EQ(a[1]->dValores[0], 62.125);
    EXPECT_EQ(a[2]->dValores[1], 2.0);
    // The results of each row at full precision: "Valor Médio" of property 1, Moda at 80 %.
    EXPECT_NEAR(a[0]->dValores[2], 346395.88, 1.1);
    EXPECT_NE(a[0]->dValores[2], std::round(a[0]->dValores[2] * 100) / 100);
    EXPECT_GT(a[0]->dValores[4], a[0]->dValores[2]);
    EXPECT_LT(a[0]->dValores[3], a[0]->dValores[2]);
}

TEST_F(JanelaProjecao, AModelCommandAsksBeforeDroppingTypedProperties) {
    Abre();
    Digita("Garagem", "2");
    ASSERT_TRUE(Doc()->IsModified());
    avisos.perguntas.clear();
    avisos.respostas = {RespostaPergunta::Cancelar};
    EnviaMenu(JanelaModelo(), cmd::EQUACAO);
    ProcessaPendentes();
    ASSERT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_NE(avisos.perguntas[0].find("Deseja salvar"), std::string::npos);
    EXPECT_NE(Janela(), nullptr);
    EXPECT_EQ(Doc()->m_pJanelaEquacao, nullptr);
    EXPECT_EQ(Valor(0, 1), 2.0);
    // Answering No lets the command go on.
    avisos.respostas = {RespostaPergunta::Nao};
    EnviaMenu(JanelaModelo(), cmd::EQUACAO);
    ProcessaPendentes();
    EXPECT_EQ(Doc()->m_pJanelaProjecao, nullptr);
    EXPECT_NE(Doc()->m_pJanelaEquacao, nullptr);
}

// A property added to the list, or a value typed in the form, then the window closed: the
// list's question ("Deseja salvar as alterações do modelo ...") answered Não kept the model
// modified, and quitting asked again. Now the list's and the form's edits are the list's own:
// Sim saves them, Não drops them and nothing asks about them again (quitting asks nothing),
// Cancelar keeps the window with them. A change of the model itself made before (as the
// model window makes one: its header changed and marked) keeps its one question, asked by
// the quit; its Sim saves that change without the dropped edits.
TEST_F(JanelaProjecao, NaoDropsTheProjectionsEditsOnlyAndNothingAsksAgain) {
    const std::string perguntaLista = "Deseja salvar as alterações do modelo precos.qlt ?";
    const std::string perguntaModelo = "Deseja salvar as alterações em precos.qlt?";
    struct Caso {
        bool bFormulario, bAlteraModelo;
        RespostaPergunta resposta;
    };
    const Caso casos[] = {
        {true, false, RespostaPergunta::Sim},       {true, false, RespostaPergunta::Nao},
        {true, false, RespostaPergunta::Cancelar},  {false, false, RespostaPergunta::Sim},
        {false, false, RespostaPergunta::Nao},      {false, false, RespostaPergunta::Cancelar},
        {true, true, RespostaPergunta::Nao},        {false, true, RespostaPergunta::Nao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.bFormulario ? "Garagem typed" : "a property added") +
                     (c.bAlteraModelo ? " after a change of the model, " : ", ") +
                     std::to_string(static_cast<int>(c.resposta)));
        Abre();
        if (c.bAlteraModelo) {
            std::snprintf(Doc()->Cabecalho()->szReferencia, sizeof Doc()->Cabecalho()->szReferencia,
                          "%s", "Outra referencia");
            Doc()->Modify(true);
        }
        if (c.bFormulario) {
            Digita("Garagem", "2");
            ASSERT_EQ(Valor(0, 1), 2.0);
        } else {
            Janela()->Abas()->SetSelection(2);
            ProcessaPendentes();
            EnviaMenu(Janela(), cmdproj::ADICIONAR);
            ProcessaPendentes();
            ASSERT_EQ(Lista().Linhas(), 4);
        }
        ASSERT_TRUE(Doc()->IsModified());

        avisos.perguntas.clear();
        avisos.respostas = {c.resposta};
        Janela()->Close();
        ProcessaPendentes();
        EXPECT_EQ(avisos.perguntas, std::vector<std::string>{perguntaLista});
        if (c.resposta == RespostaPergunta::Cancelar) {
            ASSERT_NE(Janela(), nullptr);
            EXPECT_TRUE(Doc()->IsModified());
            if (c.bFormulario)
                EXPECT_EQ(Valor(0, 1), 2.0);
            else
                EXPECT_EQ(Lista().Linhas(), 4);
            avisos.respostas = {RespostaPergunta::Nao};
            Janela()->Close();
            ProcessaPendentes();
        }
        ASSERT_EQ(Doc()->m_pJanelaProjecao, nullptr);
        const bool bSalvou = c.resposta == RespostaPergunta::Sim;
        EXPECT_EQ(Doc()->IsModified(), c.bAlteraModelo);

        // Arquivo › Sair: the model's own change only, once.
        avisos.perguntas.clear();
        avisos.respostas = {RespostaPergunta::Sim};
        CMainFrame* principal = programa->Principal();
        wxCommandEvent sair(wxEVT_MENU, cmd::SAIR);
        principal->ProcessWindowEvent(sair);
        ASSERT_TRUE(wxTheApp->IsScheduledForDestruction(principal));
        ProcessaPendentes();
        programa->Encerra();
        programa.reset();
        EXPECT_EQ(avisos.perguntas, c.bAlteraModelo ? std::vector<std::string>{perguntaModelo}
                                                    : std::vector<std::string>{});

        auto cab = std::make_unique<CabecalhoModelo>();
        ListaDados d;
        ListaAvaliandos a;
        ASSERT_EQ(LeCabecalhoModelo(pasta / "precos.qlt", cab.get()), 1);
        ASSERT_EQ(LeRegistrosModelo(pasta / "precos.qlt", *cab, d, a), 1);
        EXPECT_EQ(std::string(cab->szReferencia),
                  c.bAlteraModelo ? "Outra referencia" : "Apartamentos de teste");
        ASSERT_GE(a.size(), 3u);
        if (c.bFormulario)
            EXPECT_EQ(a[0]->dValores[1], bSalvou ? 2.0 : 1.0);
        else
            EXPECT_EQ(a.size(), bSalvou ? 4u : 3u);
    }
}

} // namespace
