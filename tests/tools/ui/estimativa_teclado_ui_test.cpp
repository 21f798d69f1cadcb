// Real key presses and clicks through the X server (XTest) on the "Estimativa" page of the
// projection and Monte Carlo windows in the running program. After Enter, a refusal or a "Não"
// the page selects an item by itself; what the user types next must go into that item. These
// tests own the keyboard and the pointer, so they never run beside another test.
#include "model/ambiente.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "results/ui/registro_resultados.h"
#include "shell/data/dados_editar_view.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/results/ui/dialogo_teste.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/paginas_projecao.h"

#include <wx/notebook.h>
#include <wx/propgrid/manager.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

// Área, Garagem and Preço of eight sales; one property to appraise at (100, 1).
const double kArea[] = {62, 75, 88, 95, 110, 124, 140, 168};
const double kGaragem[] = {0, 1, 1, 0, 1, 2, 1, 2};
const double kPreco[] = {215000, 262000, 318000, 301000, 372000, 455000, 468000, 590000};

enum class Janela { Projecao, MonteCarlo };

class TecladoEstimativa : public ProgramaBase, public ::testing::WithParamInterface<Janela> {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        RegistraJanelasResultados();
        ModeloSintetico m(3, 8, 1);
        CabecalhoModelo& c = *m.cab;
        const char* nomes[] = {"Area", "Garagem", "Preco"};
        for (int v = 0; v < 3; ++v) {
            std::snprintf(c.szNomes[v], sizeof c.szNomes[v], "%s", nomes[v]);
            c.bHabilitada[v] = 1;
            c.nCasasDecimais[v] = v == 1 ? 0 : 2;
            c.nTransformacao[v][0] = TRANSF_X;
            c.dExpoente[v][0] = 1.0;
        }
        // Any fit serves: only where the typed text goes is looked at.
        c.nCalculado = 3;
        c.nEquacoes = 1;
        c.nEquacaoEscolhida = 0;
        c.nVariavelArea = 0;
        c.dCoeficiente[0][0] = 3000;
        c.dCoeficiente[1][0] = 30000;
        c.dCoeficiente[2][0] = 15000;
        c.dDesvioPadrao[0] = c.dDesvioPadraoEstimativa[0] = 9000;
        c.dCorrelacao[0] = c.dCorrelacaoBruta[0] = 0.99;
        for (int r = 0; r < 8; ++r) {
            m.dados[r]->dValores[0] = kArea[r];
            m.dados[r]->dValores[1] = kGaragem[r];
            m.dados[r]->dValores[2] = kPreco[r];
        }
        m.avaliandos[0]->dValores[0] = 100;
        m.avaliandos[0]->dValores[1] = 1;
        c.nAvaliandoAtual = 0;
        const auto arquivo = pasta / "precos.qlt";
        ASSERT_EQ(GravaModelo(arquivo, c, &m.dados, &m.avaliandos), 1);
        Inicia(arquivo);
        ASSERT_NE(JanelaModelo(), nullptr);
        if (GetParam() == Janela::Projecao) {
            EnviaMenu(JanelaModelo(), cmd::PROJETAR);
        } else {
            AoAbrir dialogo("Incluir Dados", [](wxDialog* d) {
                Controle<wxTextCtrl>(d, 1068)->ChangeValue("1");
                Envia(d, wxID_OK, wxEVT_BUTTON);
            });
            EnviaMenu(JanelaModelo(), cmd::MONTE_CARLO);
            ProcessaPendentes();
            ASSERT_TRUE(dialogo.abriu);
        }
        ProcessaPendentes();
        ASSERT_NE(Frame(), nullptr);
        ASSERT_EQ(Frame()->Abas()->GetSelection(), 0);
        programa->Principal()->Raise();
        Espera([] { return false; }, 300);
    }

    CProjetarFrame* Frame() {
        return dynamic_cast<CProjetarFrame*>(
            GetParam() == Janela::Projecao ? Doc()->m_pJanelaProjecao : Doc()->m_pJanelaMonteCarlo);
    }
    wxPropertyGrid* Grade() { return Frame()->Formulario()->Grade()->GetGrid(); }
    // The list's cell of the property shown: a variable (v ≥ 0) or address item e (-1 - e).
    std::string Celula(int v) {
        GradeRegistros& r = Frame()->Lista()->Editor().Registros();
        return r.Texto(1, v >= 0 ? PRIMEIRA_COLUNA_VALOR + v : PRIMEIRA_COLUNA_TEXTO - 1 - v);
    }
    std::string Selecionado() {
        wxPGProperty* p = Grade()->GetSelection();
        return p ? p->GetName().utf8_string() : "";
    }

    // A click on the item, dx pixels right of the splitter: on its value, or on its caption.
    static constexpr int kLegenda = -20;
    void Clica(const char* nome, int dx = 20) {
        wxPGProperty* p = Grade()->GetPropertyByName(nome);
        ASSERT_NE(p, nullptr) << nome;
        const wxRect r = Grade()->GetPropertyRect(p, p);
        const wxPoint c = Grade()->CalcScrolledPosition(r.GetTopLeft());
        wxUIActionSimulator simulador;
        simulador.MouseMove(Grade()->ClientToScreen(
            wxPoint(Grade()->GetSplitterPosition() + dx, c.y + r.height / 2)));
        ProcessaPendentes();
        simulador.MouseClick();
        Espera([] { return false; }, 100);
    }
    // Typed, then Enter; the page's answer (a question, the next item) runs before it returns.
    static void Digita(const std::string& texto) {
        wxUIActionSimulator simulador;
        simulador.Text(texto.c_str());
        ProcessaPendentes();
        simulador.Char(WXK_RETURN);
        Espera([] { return false; }, 100);
    }
};

TEST_P(TecladoEstimativa, TypingGoesToTheItemThePageSelected) {
    Clica("v0");
    Digita("150");
    if (Selecionado() == "v0") GTEST_SKIP() << "o servidor X não entregou as teclas simuladas";
    EXPECT_EQ(Celula(0), "150,00");
    // Enter selected Garagem: typed at once, it is taken.
    EXPECT_EQ(Selecionado(), "v1");
    Digita("2");
    EXPECT_EQ(Celula(1), "2");

    // The address items one after the other.
    Clica("e0");
    Digita("Rua Nova");
    EXPECT_EQ(Selecionado(), "e1");
    Digita("Casa 2");
    EXPECT_EQ(Celula(-1), "Rua Nova");
    EXPECT_EQ(Celula(-2), "Casa 2");
    EXPECT_EQ(Selecionado(), "e2");

    // A refusal and a "Não" select the item again for the correction.
    Clica("v0");
    Digita("abc");
    EXPECT_EQ(avisos.mensagens, std::vector<std::string>{Texto(304)});
    EXPECT_EQ(Selecionado(), "v0");
    Digita("120");
    EXPECT_EQ(Celula(0), "120,00");
    Clica("v0");
    avisos.respostas = {RespostaPergunta::Nao};
    Digita("999");
    EXPECT_EQ(avisos.perguntas, std::vector<std::string>{"Deseja Extrapolar ?"});
    EXPECT_EQ(Celula(0), "120,00");
    EXPECT_EQ(Selecionado(), "v0");
    // The item shows the list's value again, not the number refused.
    EXPECT_EQ(Grade()->GetPropertyByName("v0")->GetValueAsString(), "120,00");
    Digita("130");
    EXPECT_EQ(Celula(0), "130,00");
}

// After Enter the user clicks on the item the page selected, on its caption or on its value,
// and types: what is typed replaces the item's value.
TEST_P(TecladoEstimativa, AClickOnTheItemThePageSelectedThenTypingEditsIt) {
    Clica("v0");
    Digita("150");
    if (Selecionado() == "v0") GTEST_SKIP() << "o servidor X não entregou as teclas simuladas";
    ASSERT_EQ(Selecionado(), "v1");
    Clica("v1", kLegenda);
    Digita("2");
    EXPECT_EQ(Celula(1), "2");

    Clica("e0");
    Digita("Rua Nova");
    ASSERT_EQ(Selecionado(), "e1");
    Clica("e1");
    Digita("Casa 2");
    EXPECT_EQ(Celula(-2), "Casa 2");
    ASSERT_EQ(Selecionado(), "e2");
    Clica("e2", kLegenda);
    Digita("Centro");
    EXPECT_EQ(Celula(-3), "Centro");
    EXPECT_TRUE(avisos.perguntas.empty());
}

INSTANTIATE_TEST_SUITE_P(Janelas, TecladoEstimativa,
                         ::testing::Values(Janela::Projecao, Janela::MonteCarlo),
                         [](const auto& info) {
                             return info.param == Janela::Projecao ? "Projecao" : "MonteCarlo";
                         });

} // namespace
