// Real key presses and clicks through the X server (XTest) on the "Estimativa" page of the
// projection and Monte Carlo windows in the running program. After Enter, a refusal or a "Não"
// the page selects an item by itself; what the user types next must go into that item. These
// tests own the keyboard and the pointer, so they never run beside another test.
#include "model/ambiente.h"
#include "model/numeros.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "results/ui/registro_resultados.h"
#include "shell/data/dados_editar_view.h"
#include "tests/comum/captura_erros.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/results/ui/dialogo_teste.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/paginas_projecao.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"

#include <wx/aui/auibar.h>
#include <wx/menu.h>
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
        Abre(m);
    }

    // The model written and opened in the program, the parameter's window opened on its first
    // page.
    void Abre(ModeloSintetico& m) {
        CabecalhoModelo& c = *m.cab;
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

// The appraiser's road on the example model, with real clicks and keys: Ferramentas ›
// Projetar, "Área privativa" 200 (beyond the sample), Enter, "Não", the pane's "Projetar
// Valores" and "Relatório". The report, read back, names the list's 72,50 beside estimates
// made from it: the property's total is its unit value times 72,50.
struct RelatorioExemplo : ProgramaBase {
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        RegistraJanelasResultados();
        const auto modelo = pasta / "apartamentos.qlt";
        std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", modelo);
        Inicia(modelo);
    }
    static void Clica(wxWindow* janela, const wxPoint& ponto) {
        wxUIActionSimulator simulador;
        simulador.MouseMove(janela->ClientToScreen(ponto));
        ProcessaPendentes();
        simulador.MouseClick();
        Espera([] { return false; }, 300);
    }
};

TEST_F(RelatorioExemplo, ANaoToTheExtrapolationReportsTheListsValueWithItsEstimates) {
    CChildFrame* modelo = JanelaModelo();
    ASSERT_NE(modelo, nullptr);
    wxMenu* menu = nullptr;
    wxMenuItem* item = modelo->GetMenuBar()->FindItem(IdWx(cmd::PROJETAR), &menu);
    ASSERT_NE(item, nullptr);
    menu->UpdateUI(modelo->GetEventHandler());
    ASSERT_TRUE(item->IsEnabled());
    menu->SendEvent(IdWx(cmd::PROJETAR));
    ProcessaPendentes();
    auto* janela = dynamic_cast<CProjetarFrame*>(Doc()->m_pJanelaProjecao);
    ASSERT_NE(janela, nullptr);
    programa->Principal()->Raise();
    Espera([] { return false; }, 300);

    wxPropertyGrid* g = janela->Formulario()->Grade()->GetGrid();
    wxPGProperty* area = g->GetPropertyByLabel(wxString::FromUTF8("Área privativa"));
    ASSERT_NE(area, nullptr);
    ASSERT_EQ(area->GetValueAsString(), "72,50");
    const wxRect r = g->GetPropertyRect(area, area);
    Clica(g, g->CalcScrolledPosition(
                 wxPoint(g->GetSplitterPosition() + 20, r.y + r.height / 2)));
    avisos.respostas = {RespostaPergunta::Nao};
    {
        wxUIActionSimulator simulador;
        simulador.Text("200");
        ProcessaPendentes();
        simulador.Char(WXK_RETURN);
    }
    Espera([&] { return !avisos.perguntas.empty(); }, 5000);
    if (avisos.perguntas.empty()) GTEST_SKIP() << "o servidor X não entregou as teclas simuladas";
    EXPECT_EQ(avisos.perguntas, std::vector<std::string>{"Deseja Extrapolar ?"});
    EXPECT_EQ(area->GetValueAsString(), "72,50");

    CFrameIntervalo* painel = janela->Intervalo();
    wxAuiToolBar* barra = painel->Barra();
    const auto clicaFerramenta = [&](int id) {
        const wxRect f = barra->GetToolRect(IdWx(id));
        ASSERT_FALSE(f.IsEmpty()) << id;
        Clica(barra, wxPoint(f.x + f.width / 2, f.y + f.height / 2));
    };
    clicaFerramenta(cmdproj::PROJETAR_VALORES);
    Espera([&] { return !painel->Texto("Valor Total", "Médio").empty(); }, 5000);
    const std::string unitario = painel->Texto("Valor Unitário", "Médio");
    const std::string total = painel->Texto("Valor Total", "Médio");
    double u = 0, t = 0;
    ASSERT_TRUE(LeNumero(unitario, u)) << unitario;
    ASSERT_TRUE(LeNumero(total, t)) << total;
    EXPECT_NEAR(t / u, 72.5, 72.5 * 0.01 / u) << unitario << " " << total; // cents rounded

    clicaFerramenta(cmdproj::RELATORIO);
    CWordPadView* v = nullptr;
    Espera([&] {
        for (wxDocument* d : programa->Gerente()->GetDocumentsVector())
            if (auto* rel = dynamic_cast<CWordPadDoc*>(d)) v = rel->GetView();
        return v != nullptr;
    }, 5000);
    ASSERT_NE(v, nullptr);
    const std::string relatorio = v->Controle()->GetValue().utf8_string();
    EXPECT_NE(relatorio.find("\n Área privativa = 72,50\n"), std::string::npos) << relatorio;
    EXPECT_EQ(relatorio.find("= 200"), std::string::npos) << relatorio;
    EXPECT_NE(relatorio.find("\tMédio = " + unitario + "\n"), std::string::npos) << relatorio;
    EXPECT_NE(relatorio.find("\tMédio = " + total + "\n"), std::string::npos) << relatorio;
}

// A model at the limit of 40 variables and no property yet: the items run below the page's
// visible rows. A value and Enter, item after item, moves the editor down the whole list
// without a GTK complaint on the console (an editor opened below the visible rows made one at
// each Enter that went past them).
struct TecladoQuarentaVariaveis : TecladoEstimativa {
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        RegistraJanelasResultados();
        // Sixty sales, each variable v spread over 10 + v … 59 + v (no two in step).
        ModeloSintetico m(40, 60, 0);
        for (int r = 0; r < 60; ++r)
            for (int v = 0; v < 40; ++v)
                m.dados[r]->dValores[v] = 10 + (r * 37 + v * 11) % 50 + v;
        CabecalhoModelo& c = *m.cab;
        for (int v = 0; v < 40; ++v) {
            c.bHabilitada[v] = 1;
            c.nTransformacao[v][0] = TRANSF_X;
            c.dExpoente[v][0] = 1.0;
            c.dCoeficiente[v][0] = 1.0;
        }
        c.nCalculado = 3;
        c.nEquacoes = 1;
        c.nEquacaoEscolhida = 0;
        c.dDesvioPadrao[0] = c.dDesvioPadraoEstimativa[0] = 9;
        c.dCorrelacao[0] = c.dCorrelacaoBruta[0] = 0.99;
        Abre(m);
    }
};

TEST_P(TecladoQuarentaVariaveis, EnterItemAfterItemDownTheListKeepsTheConsoleQuiet) {
    const wxRect visivel = Grade()->GetClientRect();
    // Items below the visible rows, or nothing here shows the fault.
    const wxRect ultimo = Grade()->GetPropertyRect(Grade()->GetPropertyByName("v38"),
                                                   Grade()->GetPropertyByName("v38"));
    ASSERT_GT(Grade()->CalcScrolledPosition(ultimo.GetTopLeft()).y, visivel.GetBottom());
    Clica("v0");
    CapturaErros console(pasta / "console.txt");
    // Each value inside the sample's range of its variable, so no question. The Monte Carlo
    // window's property is drawn at random: a value equal to the item's own is no change, and
    // the page stays on the item, so the next one is typed instead.
    const auto valor = [&](int v) {
        const std::string atual = Grade()->GetSelection()->GetValueAsString().utf8_string();
        return std::to_string(atual == std::to_string(35 + v) ? 36 + v : 35 + v);
    };
    Digita(valor(0));
    if (Selecionado() == "v0") GTEST_SKIP() << "o servidor X não entregou as teclas simuladas";
    for (int v = 1; v < 39; ++v) {
        const std::string item = "v" + std::to_string(v);
        // The page selects the next item first and opens its editor after: type once the
        // editor holds the keys.
        ASSERT_TRUE(Espera([&] {
            wxWindow* editor = Grade()->GetEditorControl();
            return Selecionado() == item && editor && wxWindow::FindFocus() == editor;
        })) << item << ": " << Selecionado() << ", foco "
            << (wxWindow::FindFocus() ? wxWindow::FindFocus()->GetClassInfo()->GetClassName() : L"nenhum")
            << ", editor " << (Grade()->GetEditorControl() ? "aberto" : "fechado") << ", valor "
            << (Grade()->GetSelection() ? Grade()->GetSelection()->GetValueAsString().utf8_string() : "");
        Digita(valor(v));
    }
    const std::string texto = console.Termina();
    EXPECT_EQ(texto.find("Gtk-"), std::string::npos) << texto;
    EXPECT_TRUE(avisos.perguntas.empty());
    EXPECT_EQ(avisos.mensagens, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Janelas, TecladoQuarentaVariaveis,
                         ::testing::Values(Janela::Projecao, Janela::MonteCarlo),
                         [](const auto& info) {
                             return info.param == Janela::Projecao ? "Projecao" : "MonteCarlo";
                         });

INSTANTIATE_TEST_SUITE_P(Janelas, TecladoEstimativa,
                         ::testing::Values(Janela::Projecao, Janela::MonteCarlo),
                         [](const auto& info) {
                             return info.param == Janela::Projecao ? "Projecao" : "MonteCarlo";
                         });

} // namespace
