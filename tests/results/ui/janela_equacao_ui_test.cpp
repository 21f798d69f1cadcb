// The equation window in the running program, on two calculated mtcars models written as
// the calculation library would leave them: mpg ~ wt + hp and log(mpg) ~ wt + hp. The
// figures are R's (tests/results/oraculo.R style, run once):
//   m <- lm(mpg ~ wt + hp, mtcars); coef(m); summary(m)$coefficients[, 3]
//   colMeans(mtcars[, c("wt", "hp", "mpg")])
//   x <- min(wt) + (max(wt) - min(wt)) * (0:10) / 10
//   predict(m, data.frame(wt = x, hp = mean(hp)))        (exp(...) for the log model)
// Also the window's command rules, its closing rule and its printout read back from a PDF.
#include "model/ambiente.h"
#include "model/ui/dica_atualizacao.h"
#include "platform/ctchart.h"
#include "results/formato.h"
#include "results/ui/pagina_equacao.h"
#include "results/ui/registro_resultados.h"
#include "resources/textos.h"
#include "shell/controles/ids_comando.h"
#include "tests/comum/pdf_teste.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/results/modelo_regressao.h"
#include "tests/results/ui/dialogo_teste.h"
#include "tests/shell/programa_teste.h"
#include "tests/comum/bytes_arquivo.h"

#include <wx/listctrl.h>
#include <wx/notebook.h>
#include <wx/richtext/richtextctrl.h>

#include <cmath>
#include <fstream>
#include <iterator>

namespace {

struct AjusteMtcars {
    const char* nome;
    bool bLog;
    std::array<double, 3> coef; // intercept, wt, hp
    std::array<double, 3> t;
    double sigma, r2;
    std::array<double, 11> varreduraWt; // mpg (back from logs for the log model)
};

const AjusteMtcars kLinear = {"mpg ~ wt + hp",
                              false,
                              {37.2272701164, -3.8778307424, -0.0317729469822},
                              {23.2846886979, -6.12869521981, -3.51871191021},
                              2.59341177723,
                              0.826785451883,
                              {26.6994180427, 25.1827984394, 23.666178836, 22.1495592327,
                               20.6329396293, 19.116320026, 17.5997004226, 16.0830808193,
                               14.5664612159, 13.0498416126, 11.5332220092}};
const AjusteMtcars kLog = {"log(mpg) ~ wt + hp",
                           true,
                           {3.82910298705, -0.200536800737, -0.0015434960533},
                           {55.7522156408, -7.37783767466, -3.97912493133},
                           0.11140781079,
                           0.869052802522,
                           {27.0931039908, 25.0493852785, 23.1598307468, 21.4128113028,
                            19.7975750731, 18.3041812321, 16.9234388222, 15.6468501888,
                            14.4665586826, 13.3753003059, 12.3663590075}};
constexpr std::array<double, 3> kMedias = {3.21725, 146.6875, 20.090625}; // colMeans
constexpr double kMediaLogMpg = 2.95751438756;                            // mean(log(mpg))

class JanelaEquacao : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
    }
    void TearDown() override {
        ProgramaBase::TearDown();
        PaginaEquacaoRNA() = nullptr;
    }

    // The model file of a fit, calculated, with the page header and footer switched on.
    std::filesystem::path Grava(const AjusteMtcars& a) {
        AjusteR ajuste{{a.coef.begin(), a.coef.end()}, a.sigma, a.r2, {}};
        ajuste.residuos.assign(32, 0.0);
        ModeloRegressao m("mtcars.csv", {"wt", "hp", "mpg"}, {3, 0, 1}, ajuste);
        for (int v = 0; v < 3; ++v)
            m.cab->dT[v][0] = a.t[v == 2 ? 0 : v + 1];
        if (a.bLog) m.cab->nTransformacao[2][0] = TRANSF_LN;
        // Both slopes are negative: wt keeps the default positive relation (a row drawn red
        // and bold on the estimating tab), hp is expected to lower the price.
        m.cab->nRelacao[1] = RELACAO_NEGATIVA;
        std::snprintf(m.cab->szReferencia, sizeof m.cab->szReferencia, "%s", "Consumo mtcars");
        std::snprintf(m.cab->szCabecalho1, sizeof m.cab->szCabecalho1, "%s", "Laudo de teste");
        m.cab->bCabecalho = m.cab->bRodape = 1;
        const auto arquivo = pasta / (std::string(a.bLog ? "log" : "linear") + ".qlt");
        EXPECT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        return arquivo;
    }

    CJanelaResultado* Janela() { return dynamic_cast<CJanelaResultado*>(Doc()->m_pJanelaEquacao); }
    CPaginaEquacao* Pagina(int i) {
        return dynamic_cast<CPaginaEquacao*>(Janela()->Paginas().at(static_cast<std::size_t>(i)));
    }

    // Opens the equation window through the model window's command, as the menu does.
    void AbreEquacao(const AjusteMtcars& a) {
        Inicia(Grava(a));
        ASSERT_NE(JanelaModelo(), nullptr);
        ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::EQUACAO));
        EnviaMenu(JanelaModelo(), cmd::EQUACAO);
        ProcessaPendentes();
        ASSERT_NE(Janela(), nullptr);
    }

    static std::string Celula(wxListCtrl* t, int linha, int coluna) {
        return t->GetItemText(linha, coluna).utf8_string();
    }
};

TEST_F(JanelaEquacao, BothTabsShowRsFitAndSweep) {
    for (const AjusteMtcars* a : {&kLinear, &kLog}) {
        SCOPED_TRACE(a->nome);
        AbreEquacao(*a);
        ASSERT_EQ(Janela()->Abas()->GetPageCount(), 2u);
        EXPECT_EQ(Janela()->Abas()->GetPageText(0), wxString::FromUTF8("Função Estimativa"));
        EXPECT_EQ(Janela()->Abas()->GetPageText(1), wxString::FromUTF8("Equação Regressão"));

        for (int aba = 0; aba < 2; ++aba) {
            SCOPED_TRACE(aba);
            CPaginaEquacao* p = Pagina(aba);
            wxListCtrl* t = p->Tabela();
            ASSERT_EQ(t->GetItemCount(), 3);
            // Rows wt, hp, then the dependent with the intercept.
            EXPECT_EQ(Celula(t, 0, 0), "wt");
            EXPECT_EQ(Celula(t, 2, 2), "T-Indep");
            for (int v = 0; v < 2; ++v) {
                EXPECT_EQ(Celula(t, v, 1), FormataC("%8.4f", kMedias[v]));
                EXPECT_EQ(Celula(t, v, 2), FormataC("%8.2f", a->t[v + 1]));
                EXPECT_EQ(Celula(t, v, 3), FormataC("%+10.6G", a->coef[v + 1]));
            }
            EXPECT_EQ(Celula(t, 2, 3), FormataC("%+10.6G", a->coef[0]));
            EXPECT_EQ(t->GetItemTextColour(0) == *wxRED, aba == 0);
            EXPECT_EQ(t->GetItemFont(0).GetWeight() == wxFONTWEIGHT_BOLD, aba == 0);
            EXPECT_NE(t->GetItemTextColour(1), *wxRED);
            // The dependent's reference: the fitted value at the means, which is the mean
            // of mpg (or of log(mpg) on the regression tab, exp of it on the other).
            const double ref = !a->bLog   ? kMedias[2]
                               : aba == 1 ? kMediaLogMpg
                                          : std::exp(kMediaLogMpg);
            EXPECT_NEAR(p->Resultado().referencia[2], ref, 1e-9 * ref);

            std::string texto = p->Texto()->GetValue().utf8_string();
            while (!texto.empty() && texto.back() == '\n') // the control's closing paragraph
                texto.pop_back();
            for (int c = 0; c < 3; ++c)
                EXPECT_NE(texto.find(FormataC("%-+1.10G", a->coef[c])), std::string::npos) << texto;
            const char* inicio = !a->bLog ? "mpg = " : aba == 0 ? "mpg = e^(" : "ln (mpg) = ";
            EXPECT_NE(texto.find(inicio), std::string::npos) << texto;
            if (a->bLog && aba == 0) {
                EXPECT_EQ(texto.back(), ')');
            }

            // The chart sweeps wt with hp at its mean: R's predictions.
            const auto& pontos = p->Grafico()->Serie(1).Pontos();
            ASSERT_EQ(pontos.size(), 11u);
            for (int s = 0; s < 11; ++s) {
                const double esperado =
                    a->bLog && aba == 1 ? std::log(a->varreduraWt[s]) : a->varreduraWt[s];
                EXPECT_NEAR(pontos[s].y, esperado, 1e-9 * std::abs(esperado)) << s;
            }
        }
        EncerraPrograma(programa);
    }
}

TEST_F(JanelaEquacao, SpinMovesTheChartWithinTheIndependents) {
    AbreEquacao(kLinear);
    CPaginaEquacao* p = Pagina(0);
    p->MudaVariavel(-1);
    EXPECT_EQ(p->VariavelGrafico(), 0);
    p->MudaVariavel(1);
    EXPECT_EQ(p->VariavelGrafico(), 1);
    EXPECT_EQ(p->Grafico()->Titulo().linhas.at(0), "Estimativa p/hp");
    p->MudaVariavel(1); // hp is the last independent
    EXPECT_EQ(p->VariavelGrafico(), 1);
}

TEST_F(JanelaEquacao, CommandRulesAndARelayRunAfterTheHandler) {
    AbreEquacao(kLinear);
    CJanelaResultado* janela = Janela();
    // The window's own command is neither handled nor relayed here; the relayed ones
    // follow the model window's rules; copy, page setup and printing are its own.
    EXPECT_FALSE(Habilitado(janela, cmd::EQUACAO));
    EXPECT_FALSE(Habilitado(janela, cmd::DESPROTEGER));
    for (int id : {cmd::CALCULAR, cmd::PROPRIEDADES, cmd::COPIAR, cmd::CONFIGURAR_PAGINA,
                   cmd::IMPRIMIR, cmd::VISUALIZAR_IMPRESSAO})
        EXPECT_TRUE(Habilitado(janela, id)) << id;

    // A relayed "Calcular" reaches the model window only after this handler returned: the
    // save question of its save gate comes later, and Cancel keeps everything.
    Doc()->Modify(true);
    avisos.respostas.push_back(RespostaPergunta::Cancelar);
    EnviaMenu(janela, cmd::CALCULAR);
    EXPECT_TRUE(avisos.perguntas.empty());
    EXPECT_EQ(Doc()->m_pJanelaEquacao, janela);
    ProcessaPendentes();
    EXPECT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_EQ(Doc()->m_pJanelaEquacao, janela);
}

TEST_F(JanelaEquacao, ModelWindowOpensItOnlyWhileCalculatedAndOnlyOnce) {
    AbreEquacao(kLinear);
    CJanelaResultado* janela = Janela();
    EnviaMenu(JanelaModelo(), cmd::EQUACAO);
    ProcessaPendentes();
    EXPECT_EQ(Doc()->m_pJanelaEquacao, janela); // brought forward, not opened twice
    EXPECT_TRUE(JanelaModelo()->GetTitle().EndsWith(":1"));
    EXPECT_TRUE(janela->GetTitle().EndsWith(":2"));

    // No longer calculated: the window asks to close after the update and goes.
    Doc()->Cabecalho()->nCalculado = 0;
    Doc()->Atualiza(3);
    EXPECT_EQ(Doc()->m_pJanelaEquacao, janela);
    ProcessaPendentes();
    EXPECT_EQ(Doc()->m_pJanelaEquacao, nullptr);
    EXPECT_FALSE(JanelaModelo()->GetTitle().EndsWith(":1"));
    EXPECT_FALSE(Habilitado(JanelaModelo(), cmd::EQUACAO));
    Doc()->Cabecalho()->nCalculado = 3;
    EXPECT_TRUE(Habilitado(JanelaModelo(), cmd::EQUACAO));
    // Closed, it opens again (its slot was cleared).
    EnviaMenu(JanelaModelo(), cmd::EQUACAO);
    ProcessaPendentes();
    EXPECT_NE(Doc()->m_pJanelaEquacao, nullptr);
}

TEST_F(JanelaEquacao, ClosingTheWindowKeepsTheModelAndClosingTheModelTakesTheWindow) {
    AbreEquacao(kLinear);
    Janela()->Close(true);
    ProcessaPendentes();
    EXPECT_EQ(Doc()->m_pJanelaEquacao, nullptr);
    ASSERT_NE(Doc(), nullptr);
    EXPECT_NE(JanelaModelo(), nullptr);

    // "Fechar" chosen in the equation window's menu closes the model and both windows.
    EnviaMenu(JanelaModelo(), cmd::EQUACAO);
    ProcessaPendentes();
    wxWeakRef<wxWindow> janela(Janela());
    ASSERT_TRUE(janela);
    EnviaMenu(janela.get(), cmd::FECHAR);
    ProcessaPendentes();
    EXPECT_FALSE(janela);
    EXPECT_EQ(programa->Gerente()->GetDocumentsVector().size(), 0u);
}

TEST_F(JanelaEquacao, ChoosingTheSameEquationSavesNothingAndALockedModelRefuses) {
    AbreEquacao(kLinear);
    const auto arquivo = Doc()->Modelo().Caminho();
    const std::string antes = LeBytes(arquivo);
    int chamadas = 0;
    DialogoEscolhaEquacao() = [&](CQueltoDoc&, wxWindow*) { return ++chamadas, true; };
    Doc()->Cabecalho()->nEquacoes = 2; // the choice needs two candidates
    EnviaMenu(Janela(), cmd::MODELOS);
    EXPECT_EQ(chamadas, 1);
    EXPECT_EQ(LeBytes(arquivo), antes);
    EXPECT_FALSE(Doc()->IsModified());

    Doc()->Cabecalho()->bProtegido = 1;
    Doc()->Cabecalho()->bDesbloqueado = 0;
    EnviaMenu(Janela(), cmd::MODELOS);
    EXPECT_EQ(chamadas, 1);
    ASSERT_EQ(avisos.mensagens.size(), 1u);
    EXPECT_EQ(avisos.mensagens[0], Texto(312));
}

TEST_F(JanelaEquacao, PrintoutHasTablePagesThenOneSensitivityPagePerVariable) {
    AbreEquacao(kLog);
    CPaginaEquacao* p = Pagina(0);
    const std::string pdf = (pasta / "equacao.pdf").string();
    CImpressaoResultado impressao(*Doc(), *p->Impressao(), "equacao");
    const int n = ImprimeEmPdf(impressao, pdf);
    const auto paginas = PaginasPdf(pdf);
    ASSERT_EQ(static_cast<int>(paginas.size()), n);
    // K = 3: table pages (one per column band here), then wt and hp.
    ASSERT_GE(n, 3);
    const int tabela = n - 2;
    for (int i = 0; i < n; ++i) {
        SCOPED_TRACE(i);
        const std::string& pg = paginas[static_cast<std::size_t>(i)];
        EXPECT_NE(pg.find("Laudo de teste"), std::string::npos);
        EXPECT_NE(pg.find("Página " + std::to_string(i + 1) + " de " + std::to_string(n)),
                  std::string::npos);
        EXPECT_NE(pg.find("Modelo : Consumo mtcars"), std::string::npos);
        EXPECT_NE(pg.find(i < tabela ? "Função Estimativa" : "Análise de Sensibilidade"),
                  std::string::npos);
    }
    EXPECT_NE(paginas[0].find("mpg = e^("), std::string::npos);
    EXPECT_NE(paginas[0].find("Variável"), std::string::npos);
    EXPECT_NE(paginas[0].find("Valor Médio"), std::string::npos);
    EXPECT_NE(paginas[0].find(FormataC("%8.4f", kMedias[1]).substr(1)), std::string::npos);
    EXPECT_NE(paginas[static_cast<std::size_t>(tabela)].find("Variável: wt"), std::string::npos);
    EXPECT_NE(paginas[static_cast<std::size_t>(tabela + 1)].find("Variável: hp"),
              std::string::npos);
    EXPECT_NE(paginas[static_cast<std::size_t>(tabela)].find("Amplitude: de 1,513 a 5,424"),
              std::string::npos);
    // The chart is back on the variable the screen shows.
    EXPECT_EQ(p->Grafico()->Titulo().linhas.at(0), "Estimativa p/wt");
}

} // namespace

namespace {

// A page with a chart's own items, as the residual windows will have them.
class PaginaComItens : public CPaginaResultado {
public:
    using CPaginaResultado::CPaginaResultado;
    int recalculos = 0;
    bool bNumerar = false;
    bool ExecutaComando(int id) override {
        return id == NUMERAR_PONTOS && (bNumerar = !bNumerar, true);
    }
    std::optional<EstadoComando> Estado(int id) const override {
        if (id != NUMERAR_PONTOS) return std::nullopt;
        return EstadoComando{true, bNumerar};
    }

private:
    void Recalcula() override { ++recalculos; }
};

TEST_F(JanelaEquacao, NetworkTabOnlyForATrainedNetworkWhenItsPageIsRegistered) {
    Inicia(Grava(kLinear));
    Doc()->Cabecalho()->bRedeTreinada = 1;
    EnviaMenu(JanelaModelo(), cmd::EQUACAO);
    ProcessaPendentes();
    EXPECT_EQ(Janela()->Abas()->GetPageCount(), 2u); // no network page registered
    Janela()->Destroy();

    PaginaEquacaoRNA() = [](wxWindow* pai, CQueltoDoc& doc) {
        return new PaginaComItens(pai, doc, ModoAtualizacao::PreparaUmaVez);
    };
    EnviaMenu(JanelaModelo(), cmd::EQUACAO);
    ProcessaPendentes();
    ASSERT_EQ(Janela()->Abas()->GetPageCount(), 3u);
    EXPECT_EQ(Janela()->Abas()->GetPageText(2), wxString::FromUTF8("Equação RNA"));
    // The selected tab's view becomes the frame's view.
    Janela()->Abas()->SetSelection(2);
    ProcessaPendentes();
    EXPECT_EQ(Janela()->GetView(), Janela()->Paginas()[2]->Vista());
    Janela()->Destroy();

    Doc()->Cabecalho()->bRedeTreinada = 0;
    EnviaMenu(JanelaModelo(), cmd::EQUACAO);
    ProcessaPendentes();
    EXPECT_EQ(Janela()->Abas()->GetPageCount(), 2u);
}

TEST_F(JanelaEquacao, SkipOncePageAndItsOwnMenuItems) {
    Inicia(Grava(kLinear));
    auto* janela = new CJanelaResultado(
        *Doc(), dynamic_cast<wxMDIParentFrame*>(programa->Principal()), SlotJanela::Residuos,
        [](const CabecalhoModelo& cab) { return cab.nCalculado == 0; }, false, true);
    auto* pagina = new PaginaComItens(janela->PaiPaginas(), *Doc(), ModoAtualizacao::PulaUmaVez);
    janela->AdicionaPagina(pagina, wxString());
    Doc()->m_pJanelaResiduos = janela;
    janela->Inicia();
    // Filled once at the start; the first update after it passes, the next recomputes.
    EXPECT_EQ(pagina->recalculos, 1);
    Doc()->Atualiza(0);
    EXPECT_EQ(pagina->recalculos, 1);
    Doc()->Atualiza(0);
    EXPECT_EQ(pagina->recalculos, 2);

    // Ctrl+N numbers the points here; "Novo" keeps its item without the shortcut.
    wxMenuBar* barra = janela->GetMenuBar();
    EXPECT_EQ(barra->FindItem(IdWx(NUMERAR_PONTOS))->GetItemLabel(),
              wxString::FromUTF8("&Numerar pontos\tCtrl+N"));
    EXPECT_EQ(barra->FindItem(IdWx(cmd::NOVO))->GetItemLabel(), "&Novo");
    EnviaMenu(janela, NUMERAR_PONTOS);
    EXPECT_TRUE(pagina->bNumerar);
    wxUpdateUIEvent e(IdWx(NUMERAR_PONTOS));
    e.SetEventObject(janela);
    janela->ProcessWindowEvent(e);
    EXPECT_TRUE(e.GetEnabled());
    // Page setup is the frame's own; "Resíduos" (its opening command) is not relayed.
    EXPECT_TRUE(Habilitado(janela, cmd::CONFIGURAR_PAGINA));
    EXPECT_FALSE(Habilitado(janela, cmd::RESIDUOS));
    EXPECT_FALSE(Habilitado(janela, cmd::IMPRIMIR)); // the page prints nothing

    janela->Destroy();
    EXPECT_EQ(Doc()->m_pJanelaResiduos, nullptr);
}

} // namespace
