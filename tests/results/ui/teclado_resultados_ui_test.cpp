// The main window's keys reach every control of the model, result and tool windows: Ctrl+S
// typed through the X server, with the focus on each control a click or Tab can reach
// (grids, panes, lists, charts, tabs), sends the window's "Salvar" once. The property grids of
// the panes once took the key for themselves: on the residuals page, the observations
// marked in its pane were not disabled by Ctrl+S. These tests own the keyboard, so they
// never run beside another test.
#include "model/cp1252.h"
#include "results/ui/janela_resultado.h"
#include "results/ui/pagina_residuos.h"
#include "results/ui/registro_resultados.h"
#include "results/ui/residuos_property_grid.h"
#include "shell/controles/itens_grade.h"
#include "shell/grade/grid_modelo.h"
#include "tests/results/ui/janelas_modelo_teste.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"
#include "tools/ui/janela_projecao.h"

#include <wx/notebook.h>
#include <wx/propgrid/manager.h>
#include <wx/uiaction.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

namespace {

// Counts the "Salvar" commands processed, whoever sends them.
class ContaSalvar : public wxEventFilter {
public:
    ContaSalvar() { wxEvtHandler::AddFilter(this); }
    ~ContaSalvar() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& e) override {
        if (e.GetEventType() == wxEVT_MENU && e.GetId() == IdWx(cmd::SALVAR) &&
            dynamic_cast<wxMenu*>(e.GetEventObject()))
            ++n;
        return Event_Skip;
    }
    int n = 0;
};

class TecladoResultados : public ProgramaBase {
protected:
    std::filesystem::path arquivo;

    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
        RegistraJanelasFerramentas();
        arquivo = pasta / "mtcars.qlt";
        ASSERT_TRUE(GravaMtcarsComValidacao(arquivo));
        Inicia(arquivo);
        ASSERT_NE(JanelaModelo(), nullptr);
    }

    // The controls of the window the user can put the focus on, in window order.
    static void Focaveis(wxWindow* w, std::vector<wxWindow*>& lista) {
        for (wxWindow* filho : w->GetChildren()) {
            if (filho->IsTopLevel() || !filho->IsShownOnScreen() || !filho->IsEnabled()) continue;
            if (filho->AcceptsFocus()) lista.push_back(filho);
            Focaveis(filho, lista);
        }
    }

    static bool Foca(wxWindow* c) {
        c->SetFocus();
        // A panel or a grid's inner window hands the focus on at once.
        return Espera([c] { return wxWindow::FindFocus() == c; }, 300);
    }

    // Ctrl+S typed with the focus on each control of the window's shown page (bModificado:
    // the model marked modified before each). The class names of the controls from which
    // "Salvar" was not sent exactly once.
    std::vector<std::string> SalvaDeCadaControle(wxWindow* janela, bool bModificado = false) {
        std::vector<std::string> falhas;
        std::vector<wxWindow*> controles;
        Focaveis(janela, controles);
        EXPECT_FALSE(controles.empty());
        // A save refills the model window, which recreates some of its controls.
        std::vector<wxWeakRef<wxWindow>> vivos(controles.begin(), controles.end());
        wxUIActionSimulator simulador;
        for (const wxWeakRef<wxWindow>& vivo : vivos) {
            wxWindow* c = vivo.get();
            if (!c || !Foca(c)) continue;
            if (bModificado) Doc()->Modify(true);
            ContaSalvar salvar;
            simulador.Char('s', wxMOD_CONTROL);
            Espera([&] { return salvar.n > 0; }, 1000);
            ProcessaPendentes();
            if (salvar.n != 1)
                falhas.push_back(wxString(c->GetClassInfo()->GetClassName()).utf8_string() + " " +
                                 std::to_string(salvar.n));
        }
        Doc()->Modify(false);
        return falhas;
    }
};

TEST_F(TecladoResultados, CtrlSReachesSalvarFromEveryControlOfEachWindow) {
    {
        SCOPED_TRACE("model window");
        // The model window offers "Salvar" only while the model is modified.
        EXPECT_EQ(SalvaDeCadaControle(JanelaModelo(), true), std::vector<std::string>{});
    }
    for (const JanelaDoModelo& j : JANELAS_DO_MODELO) {
        // Monte Carlo opens with a question first; the data window has its own menu.
        if (j.comando == cmd::MONTE_CARLO || j.comando == cmd::EDITAR_DADOS) continue;
        SCOPED_TRACE(j.comando);
        ASSERT_TRUE(Habilitado(JanelaModelo(), j.comando));
        EnviaMenu(JanelaModelo(), j.comando);
        ASSERT_TRUE(Espera([&] { return SlotDoDocumento(*Doc(), j.slot) != nullptr; }, 10000));
        ProcessaPendentes();
        wxWindow* janela = SlotDoDocumento(*Doc(), j.slot);
        auto* resultado = dynamic_cast<CJanelaResultado*>(janela);
        const std::size_t paginas =
            resultado && resultado->Abas() ? resultado->Abas()->GetPageCount() : 1;
        for (std::size_t p = 0; p < paginas; ++p) {
            SCOPED_TRACE(p);
            if (paginas > 1) {
                resultado->Abas()->SetSelection(p);
                ProcessaPendentes();
            }
            EXPECT_EQ(SalvaDeCadaControle(janela), std::vector<std::string>{});
        }
        janela->Close();
        ASSERT_TRUE(Espera([&] { return SlotDoDocumento(*Doc(), j.slot) == nullptr; }, 10000));
    }
}

// On the residuals page an observation is marked in the pane and the focus goes to the
// pane (no item of it selected); Ctrl+S closes the window and the observation is disabled
// in the file.
TEST_F(TecladoResultados, CtrlSFromTheObservationPaneDisablesTheMarkedObservation) {
    EnviaMenu(JanelaModelo(), cmd::RESIDUOS);
    ASSERT_TRUE(Espera([&] { return Doc()->m_pJanelaResiduos != nullptr; }, 10000));
    auto* janela = dynamic_cast<CJanelaResultado*>(Doc()->m_pJanelaResiduos);
    ASSERT_NE(janela, nullptr);
    auto* residuos = dynamic_cast<CResiduosView*>(janela->Paginas().at(0));
    ASSERT_NE(residuos, nullptr);
    CGridModelo& g = *residuos->Grade();
    int linha = -1; // the row of observation 4
    for (int r = 1; r < g.GetNumberRows(); ++r)
        if (g.TextoCelula(r, 1) == "4") linha = r;
    ASSERT_GT(linha, 0);
    g.SetGridCursor(linha, 2);
    ProcessaPendentes();
    CResiduosPropertyGrid* painel = residuos->Painel();
    ASSERT_EQ(painel->LinhaMarcacao(), linha);
    painel->GetGrid()->ChangePropertyValue(painel->Marcacao(), false);
    ProcessaPendentes();
    ASSERT_EQ(residuos->Marcados(), std::vector<int>{4});
    ASSERT_TRUE(Foca(painel->GetGrid()));

    avisos.respostas.push_back(RespostaPergunta::Sim);
    wxUIActionSimulator().Char('s', wxMOD_CONTROL);
    EXPECT_TRUE(Espera([&] { return Doc()->m_pJanelaResiduos == nullptr; }, 5000));
    EXPECT_EQ(avisos.perguntas,
              (std::vector<std::string>{"Deseja desativar os dados selecionados?"}));
    auto lido = std::make_unique<CabecalhoModelo>();
    ASSERT_TRUE(LeCabecalhoModelo(arquivo, lido.get()));
    ListaDados dados;
    ListaAvaliandos avaliandos;
    ASSERT_TRUE(LeRegistrosModelo(arquivo, *lido, dados, avaliandos));
    ASSERT_EQ(dados.size(), 32u);
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(dados[i]->bDesabilitado != 0, i == 3) << i;
}

} // namespace
