// Closing the windows of the running program as a desktop user does: Ctrl+W and Ctrl+F4
// close the active window, a middle click on a tab closes that tab's window and a right
// click offers "Fechar". Each window closes by its own rule: the residuals window asks
// about its marked observations, the model window asks to save, a result window leaves its
// model open. Also the equation choice (32853) of the result windows, offered whenever the
// model is calculated.
#include "model/numeros.h"
#include "results/ui/janela_residuos.h"
#include "results/ui/pagina_residuos.h"
#include "results/ui/registro_resultados.h"
#include "results/ui/residuos_property_grid.h"
#include "shell/controles/itens_grade.h"
#include "shell/grade/grid_modelo.h"
#include "shell/janelas/abas_mdi.h"
#include "tests/report_editor/relatorio_teste.h"
#include "tests/results/oraculo_r.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"

#include <wx/mdi.h>

#include <dlfcn.h>

namespace {

constexpr const char* PERGUNTA_MARCADOS = "Deseja desativar os dados selecionados?";

// GTK 3's button event (gdk/gdkevents.h), to hand the notebook a press as the toolkit does.
struct EventoBotaoGdk {
    int tipo;
    void* janela;
    signed char enviado;
    unsigned tempo;
    double x, y;
    double* eixos;
    unsigned estado;
    unsigned botao;
    void* dispositivo;
    double xRaiz, yRaiz;
};

template <typename F> F Funcao(const char* nome) {
    return reinterpret_cast<F>(dlsym(RTLD_DEFAULT, nome));
}

// A press of the button at the screen point, delivered to the MDI client's notebook as
// the X server's press would be; false when GTK's functions are not found.
bool SimulaBotaoNaAba(wxMDIParentFrame* principal, int botao, const wxPoint& ponto) {
    auto novo = Funcao<void* (*)(int)>("gdk_event_new");
    auto libera = Funcao<void (*)(void*)>("gdk_event_free");
    auto janelaDe = Funcao<void* (*)(void*)>("gtk_widget_get_window");
    auto origem = Funcao<int (*)(void*, int*, int*)>("gdk_window_get_origin");
    auto ref = Funcao<void* (*)(void*)>("g_object_ref");
    auto evento = Funcao<int (*)(void*, void*)>("gtk_widget_event");
    auto tela = Funcao<void* (*)()>("gdk_display_get_default");
    auto assento = Funcao<void* (*)(void*)>("gdk_display_get_default_seat");
    auto ponteiro = Funcao<void* (*)(void*)>("gdk_seat_get_pointer");
    auto defineDispositivo = Funcao<void (*)(void*, void*)>("gdk_event_set_device");
    if (!novo || !libera || !janelaDe || !origem || !ref || !evento || !tela || !assento ||
        !ponteiro || !defineDispositivo)
        return false;
    void* notebook = principal->GetClientWindow()->GetHandle();
    void* janela = janelaDe(notebook);
    if (!janela)
        return false;
    int ox = 0, oy = 0;
    origem(janela, &ox, &oy);
    auto* e = static_cast<EventoBotaoGdk*>(novo(4)); // GDK_BUTTON_PRESS
    e->janela = ref(janela);
    e->enviado = 1;
    e->tempo = 0;
    e->x = ponto.x - ox;
    e->y = ponto.y - oy;
    e->botao = static_cast<unsigned>(botao);
    e->xRaiz = ponto.x;
    e->yRaiz = ponto.y;
    defineDispositivo(e, ponteiro(assento(tela())));
    evento(notebook, e);
    libera(e);
    return true;
}

class FecharJanelas : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
        ModeloRegressao m = ModeloCars(); // calculated, one equation
        arquivo = pasta / "carros.qlt";
        ASSERT_EQ(GravaModelo(arquivo, *m.cab, &m.dados, nullptr), 1);
        Inicia(arquivo);
        modelo = JanelaModelo();
        ASSERT_NE(modelo, nullptr);
        doc = Doc();
    }
    void TearDown() override {
        EscolhaMenuAba() = nullptr;
        ProgramaBase::TearDown();
    }

    wxMDIParentFrame* Principal() { return dynamic_cast<wxMDIParentFrame*>(programa->Principal()); }
    // The model's document and window (a report window, once open, is the current document).
    wxWindow* Slot(SlotJanela s) { return SlotDoDocumento(*doc, s); }
    bool ModeloAberto() {
        const auto docs = programa->Gerente()->GetDocumentsVector();
        return std::find(docs.begin(), docs.end(), doc) != docs.end();
    }
    // Opens a result window through the model window's menu; it becomes the active one.
    wxMDIChildFrame* Abre(int comando, SlotJanela s) {
        EnviaMenu(modelo, comando);
        ProcessaPendentes();
        return dynamic_cast<wxMDIChildFrame*>(Slot(s));
    }
    // The middle of a window's tab on the screen, once the tabs are drawn.
    wxPoint MeioDaAba(wxMDIChildFrame* janela) {
        wxRect r;
        Espera([&] { return !(r = RetanguloAba(Principal(), janela)).IsEmpty(); }, 5000);
        EXPECT_FALSE(r.IsEmpty());
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    static bool FocoEm(wxWindow* janela) {
        for (wxWindow* f = wxWindow::FindFocus(); f; f = f->GetParent())
            if (f == janela)
                return true;
        return false;
    }
    void MarcaObservacao3() {
        auto* j = dynamic_cast<CJanelaResultado*>(Slot(SlotJanela::Residuos));
        ASSERT_NE(j, nullptr);
        auto* p = dynamic_cast<CResiduosView*>(j->Paginas().at(0));
        for (int r = 1; r < p->Grade()->GetNumberRows(); ++r)
            if (p->Grade()->TextoCelula(r, 1) == "3") {
                p->Grade()->SetGridCursor(r, 2);
                p->Painel()->GetGrid()->ChangePropertyValue(p->Painel()->Marcacao(), false);
            }
        ASSERT_EQ(p->Marcados(), std::vector<int>{3});
    }

    std::filesystem::path arquivo;
    CChildFrame* modelo = nullptr;
    CQueltoDoc* doc = nullptr;
};

} // namespace

// Both keys close the active result window, with its question, and leave the model open;
// on the model window they run the model's save question, whose Cancel keeps everything.
TEST_F(FecharJanelas, CtrlWAndCtrlF4CloseTheActiveWindowByItsOwnRule) {
    for (int tecla : {int('W'), int(WXK_F4)}) {
        SCOPED_TRACE(tecla);
        avisos.perguntas.clear();
        ASSERT_NE(Abre(cmd::RESIDUOS, SlotJanela::Residuos), nullptr);
        EXPECT_EQ(Principal()->GetActiveChild(), Slot(SlotJanela::Residuos));
        MarcaObservacao3();
        avisos.respostas = {RespostaPergunta::Nao};
        PressionaTecla(Principal(), tecla, wxMOD_CONTROL);
        ProcessaPendentes();
        EXPECT_EQ(Slot(SlotJanela::Residuos), nullptr);
        EXPECT_EQ(avisos.perguntas, std::vector<std::string>{PERGUNTA_MARCADOS});
        ASSERT_TRUE(ModeloAberto());
        EXPECT_NE(doc->Cabecalho()->nCalculado, 0);

        // Without Ctrl, or with Shift too, the key is not a close.
        ASSERT_NE(Abre(cmd::EQUACAO, SlotJanela::Equacao), nullptr);
        PressionaTecla(Principal(), tecla);
        PressionaTecla(Principal(), tecla, wxMOD_CONTROL | wxMOD_SHIFT);
        ProcessaPendentes();
        EXPECT_NE(Slot(SlotJanela::Equacao), nullptr);
        PressionaTecla(Principal(), tecla, wxMOD_CONTROL);
        ProcessaPendentes();
        EXPECT_EQ(Slot(SlotJanela::Equacao), nullptr);
        ASSERT_TRUE(ModeloAberto());
        // The window brought forward has the focus, so the next key reaches it. Test programs
        // share one display: the check is made only while this program has the keyboard.
        if (Espera([&] { return Principal()->IsActive(); }, 3000)) {
            EXPECT_TRUE(Espera([&] { return FocoEm(modelo); }, 3000) || !Principal()->IsActive());
        }

        // The model window itself: its save question; Cancel keeps it.
        modelo->Activate();
        ProcessaPendentes();
        ASSERT_EQ(Principal()->GetActiveChild(), modelo);
        doc->Modify(true);
        avisos.perguntas.clear();
        avisos.respostas = {RespostaPergunta::Cancelar};
        PressionaTecla(Principal(), tecla, wxMOD_CONTROL);
        ProcessaPendentes();
        EXPECT_EQ(avisos.perguntas.size(), 1u);
        ASSERT_TRUE(ModeloAberto());
        doc->Modify(false);
    }
    // Answered, the model goes.
    PressionaTecla(Principal(), 'W', wxMOD_CONTROL);
    ProcessaPendentes();
    EXPECT_EQ(programa->Gerente()->GetDocumentsVector().size(), 0u);
    // With no window open the key does nothing.
    PressionaTecla(Principal(), 'W', wxMOD_CONTROL);
}

// A click on a tab acts on that tab's window, not on the active one: the middle button
// closes it, the right button's "Fechar" closes it, a click beside the tabs does nothing.
TEST_F(FecharJanelas, MiddleClickAndTheTabMenuCloseTheWindowOfTheClickedTab) {
    wxMDIChildFrame* equacao = Abre(cmd::EQUACAO, SlotJanela::Equacao);
    ASSERT_NE(equacao, nullptr);
    CWordPadDoc* relatorio = NovoRelatorioCom(4, "laudo");
    ASSERT_NE(relatorio, nullptr);
    auto* janelaRelatorio = dynamic_cast<wxMDIChildFrame*>(relatorio->GetView()->GetFrame());
    ASSERT_NE(janelaRelatorio, nullptr);
    EXPECT_EQ(Principal()->GetActiveChild(), janelaRelatorio);
    const wxPoint abaModelo = MeioDaAba(modelo);
    const wxPoint abaEquacao = MeioDaAba(equacao);
    const wxPoint abaRelatorio = MeioDaAba(janelaRelatorio);
    EXPECT_EQ(JanelaDaAba(Principal(), abaModelo), modelo);
    EXPECT_EQ(JanelaDaAba(Principal(), abaRelatorio), janelaRelatorio);

    // Beside the tabs: the page area under them, and the left button, do nothing.
    const wxRect pagina = janelaRelatorio->GetScreenRect();
    EXPECT_FALSE(TrataCliqueAba(Principal(), 2, pagina.GetPosition() + wxPoint(40, 60)));
    EXPECT_FALSE(TrataCliqueAba(Principal(), 1, abaEquacao));
    ProcessaPendentes();
    EXPECT_NE(Slot(SlotJanela::Equacao), nullptr);

    EXPECT_TRUE(TrataCliqueAba(Principal(), 2, abaEquacao));
    ProcessaPendentes();
    EXPECT_EQ(Slot(SlotJanela::Equacao), nullptr);
    ASSERT_TRUE(ModeloAberto());
    EXPECT_EQ(programa->Gerente()->GetDocumentsVector().size(), 2u);

    // The menu dismissed closes nothing; "Fechar" on the report's tab asks about its
    // unsaved text.
    int menus = 0;
    EscolhaMenuAba() = [&](wxWindow*) { return ++menus > 1; };
    EXPECT_TRUE(TrataCliqueAba(Principal(), 3, MeioDaAba(janelaRelatorio)));
    ProcessaPendentes();
    EXPECT_EQ(programa->Gerente()->GetDocumentsVector().size(), 2u);
    avisos.perguntas.clear();
    avisos.respostas = {RespostaPergunta::Nao};
    EXPECT_TRUE(TrataCliqueAba(Principal(), 3, MeioDaAba(janelaRelatorio)));
    ProcessaPendentes();
    EXPECT_EQ(menus, 2);
    EXPECT_EQ(avisos.perguntas.size(), 1u);
    ASSERT_EQ(programa->Gerente()->GetDocumentsVector().size(), 1u);
    EXPECT_TRUE(ModeloAberto());

    // The model window's own tab closes the model.
    EXPECT_TRUE(TrataCliqueAba(Principal(), 2, MeioDaAba(modelo)));
    ProcessaPendentes();
    EXPECT_EQ(programa->Gerente()->GetDocumentsVector().size(), 0u);
}

// The middle button as GTK delivers it to the notebook of windows.
TEST_F(FecharJanelas, MiddleButtonPressFromTheToolkitClosesTheTabsWindow) {
    wxMDIChildFrame* equacao = Abre(cmd::EQUACAO, SlotJanela::Equacao);
    ASSERT_NE(equacao, nullptr);
    const wxPoint aba = MeioDaAba(equacao);
    ASSERT_TRUE(SimulaBotaoNaAba(Principal(), 2, aba));
    ProcessaPendentes();
    EXPECT_EQ(Slot(SlotJanela::Equacao), nullptr);
    EXPECT_TRUE(ModeloAberto());
}

// 32853 in a result window: offered and run for a calculated model of one equation; the
// 32853 a calculation posts to the model window is still dropped for it, whatever window is
// active; not offered for a model that is not calculated.
TEST_F(FecharJanelas, EquationChoiceInResultWindowsWheneverTheModelIsCalculated) {
    int escolhas = 0;
    DialogoEscolhaEquacao() = [&](CQueltoDoc&, wxWindow*) {
        ++escolhas;
        return false;
    };
    for (auto [comando, slot] : {std::pair{cmd::EQUACAO, SlotJanela::Equacao},
                                 std::pair{cmd::RESIDUOS, SlotJanela::Residuos},
                                 std::pair{cmd::CORRELACOES, SlotJanela::Correlacoes}}) {
        SCOPED_TRACE(comando);
        escolhas = 0;
        wxMDIChildFrame* j = Abre(comando, slot);
        ASSERT_NE(j, nullptr);
        ASSERT_EQ(doc->Cabecalho()->nEquacoes, 1);
        EXPECT_TRUE(Habilitado(j, cmd::MODELOS));
        EXPECT_FALSE(Habilitado(modelo, cmd::MODELOS));
        EnviaMenu(j, cmd::MODELOS);
        EXPECT_EQ(escolhas, 1);
        modelo->PostaComando(cmd::MODELOS);
        ProcessaPendentes();
        EXPECT_EQ(escolhas, 1);
        EXPECT_TRUE(ClicaFerramenta(programa->Principal(), cmd::MODELOS)); // active window's
        EXPECT_EQ(escolhas, 2);
        doc->Cabecalho()->nCalculado = 0;
        EXPECT_FALSE(Habilitado(j, cmd::MODELOS));
        doc->Cabecalho()->nCalculado = 3;
    }
}
