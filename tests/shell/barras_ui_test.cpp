// The main window's tool bars: their buttons in the bars' order, their tips and fly-by texts,
// the two rows they start in, hidden and shown where they stand from the menus, dragged by
// their grippers to every side of the window and out of it into windows of their own or into
// a full row, arranged again by Organizar and at every start, every button on screen at a
// laptop's width and wider, and the edit, sort,
// help and model buttons each sending its command as the active window's menu item of the
// same id does and enabled exactly as that item, docked or floating, in the model window,
// the data window, result windows, the projection and Monte Carlo windows and a report.
#include "report_editor/ui/cores_formato.h"
#include "report_editor/ui/ids_relatorio.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "results/ui/registro_resultados.h"
#include "model/ambiente.h"
#include "shell/data/dados_bar.h"
#include "shell/data/dados_frame.h"
#include "shell/data/dados_editar_view.h"
#include "shell/grade/grid_modelo.h"
#include "shell/nucleo/comandos_modelo.h"
#include "tools/ui/janela_projecao.h"
#include "tests/results/ui/menu_teste.h"
#include "platform/simbolo_gtk.h"
#include "tests/shell/arvores_teste.h"
#include "tests/comum/captura_erros.h"

#include <gtest/gtest.h>

#include <wx/aui/floatpane.h>
#include <wx/aui/framemanager.h>
#include <wx/clipbrd.h>
#include <wx/fdrepdlg.h>
#include <wx/menu.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <typeinfo>
#include <vector>

namespace {

constexpr int BOTOES[] = {cmdrel::LOCALIZAR, cmdrel::DESFAZER, cmdrel::RECORTAR,
                          cmdrel::COLAR,     cmd::CLASSIFICAR, cmd::AJUDA_CONTEXTO};
// The model commands of the "Edição" and "Estatística" bars.
constexpr int BOTOES_MODELO[] = {
    cmd::EDITAR_DADOS,     cmd::OPERAR_DADOS,     cmd::EXIBIR_VARIAVEIS, cmd::INCLUIR_VARIAVEL,
    cmd::EXCLUIR_VARIAVEL, cmd::OPERAR_VARIAVEL,  cmd::CALCULAR,         cmd::MODELOS,
    cmd::PROJETAR,         cmd::EQUACAO,          cmd::RESIDUOS,         cmd::OUTLIERS,
    cmd::CORRELACOES,      cmd::ADERENCIA};
// The bars in the order they are created, and their rows.
constexpr int BARRAS[] = {cmd::BARRA_PADRAO, cmd::BARRA_EDICAO, cmd::BARRA_ESTATISTICA,
                          cmd::BARRA_FORMATACAO, cmd::BARRA_EXIBICAO};

// The state of the active window's menu item with the command's id, brought up to date as
// when its menu opens; nothing when the window's menus have no such item.
std::optional<bool> EstadoItem(wxFrame* janela, int id) {
    wxMenu* menu = nullptr;
    wxMenuItem* item = janela->GetMenuBar()->FindItem(IdWx(id), &menu);
    if (!item) return std::nullopt;
    menu->UpdateUI(janela->GetEventHandler());
    return item->IsEnabled();
}

// What the window itself answers for the command's update, without the main window's
// fallback; nothing when it does not answer. The state of a command that has no menu item
// (32853, the statistics bar's "Modelos").
std::optional<bool> RespostaPropria(wxFrame* janela, int id) {
    wxUpdateUIEvent e(IdWx(id));
    e.SetEventObject(janela);
    if (!janela->ProcessWindowEventLocally(e)) return std::nullopt;
    return !e.GetSetEnabled() || e.GetEnabled();
}

void PoeTexto(const char* texto) {
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->SetData(new wxTextDataObject(texto));
    wxTheClipboard->Close();
    ProcessaPendentes();
}

// Answers each "Classificar" dialog with Cancelar and counts them.
class RespostaClassificar {
public:
    int vezes = 0;
    RespostaClassificar() {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (wxDialog* d = DialogoModal("Classificar")) {
                ++vezes;
                d->EndModal(wxID_CANCEL);
            }
        });
        m_timer.Start(30);
    }

private:
    wxTimer m_timer;
};

// Answers the next modal dialog (the Monte Carlo count) with OK.
void RespondeModal() {
    wxTheApp->CallAfter([] {
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) {
                d->EndModal(wxID_OK);
                return;
            }
        RespondeModal(); // not shown yet
    });
}

// The toolkit's view of a bar's buttons: where GTK put each item of the bar and whether it
// shows it there (an item that does not fit is hidden and listed in the overflow menu).
struct ItensGtk {
    using Tipo = unsigned long;
    struct Alocacao {
        int x, y, width, height;
    };
    Tipo (*tipoBarra)() = nullptr;
    int (*ehDoTipo)(void*, Tipo) = nullptr;
    void* (*filhoBin)(void*) = nullptr;
    int (*nItens)(void*) = nullptr;
    void* (*item)(void*, int) = nullptr;
    int (*visivel)(void*) = nullptr;
    int (*mapeado)(void*) = nullptr;
    void (*alocacao)(void*, Alocacao*) = nullptr;
    int (*traduz)(void*, void*, int, int, int*, int*) = nullptr;
    ItensGtk() {
        Resolve(tipoBarra, "gtk_toolbar_get_type");
        Resolve(ehDoTipo, "g_type_check_instance_is_a");
        Resolve(filhoBin, "gtk_bin_get_child");
        Resolve(nItens, "gtk_toolbar_get_n_items");
        Resolve(item, "gtk_toolbar_get_nth_item");
        Resolve(visivel, "gtk_widget_get_child_visible");
        Resolve(mapeado, "gtk_widget_get_mapped");
        Resolve(alocacao, "gtk_widget_get_allocation");
        Resolve(traduz, "gtk_widget_translate_coordinates");
    }
    bool Completo() const {
        return tipoBarra && ehDoTipo && filhoBin && nItens && item && visivel && mapeado &&
               alocacao && traduz;
    }
    // The GtkToolbar of a wx tool bar (wx may wrap it in a box of its own).
    void* Barra(wxToolBar* b) const {
        void* w = b->GetHandle();
        for (int i = 0; w && i < 3 && !ehDoTipo(w, tipoBarra()); ++i)
            w = filhoBin(w);
        return w && ehDoTipo(w, tipoBarra()) ? w : nullptr;
    }
    // What keeps a bar's buttons from being all on screen inside it; empty when they are.
    std::string Falhas(wxToolBar* b) const {
        void* barra = Barra(b);
        if (!barra) return "no GtkToolbar";
        if (nItens(barra) != static_cast<int>(b->GetToolsCount())) return "item count";
        Alocacao a{};
        alocacao(barra, &a);
        std::string falhas;
        for (int i = 0; i < nItens(barra); ++i) {
            void* it = item(barra, i);
            Alocacao ai{};
            alocacao(it, &ai);
            int x = -1, y = -1;
            traduz(it, barra, 0, 0, &x, &y);
            const wxToolBarToolBase* t = b->GetToolByPos(i);
            if (!visivel(it) || !mapeado(it) || x < 0 || y < 0 || x + ai.width > a.width ||
                y + ai.height > a.height || ai.width <= 1)
                falhas += wxString::Format(" %d(%d+%d/%d)", t->IsSeparator() ? 0 : IdComando(t->GetId()),
                                           x, ai.width, a.width)
                              .utf8_string();
        }
        return falhas;
    }
};

struct Barras : ProgramaBase {
    CChildFrame* janela = nullptr;
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
        RegistraJanelasFerramentas();
        GravaArvores(pasta / "arvores.qlt");
        Inicia(pasta / "arvores.qlt");
        janela = JanelaModelo();
        ASSERT_NE(janela, nullptr);
        DialogoEscolhaEquacao() = [](CQueltoDoc&, wxWindow*) { return false; };
    }
    bool Habilitada(int id) { return FerramentaHabilitada(programa->Principal(), id); }

    // Each button is enabled exactly as the active window's item; a button whose command
    // has no item there is off. ligados: the edit, sort and help buttons that must be on
    // here. The model buttons that are on come back.
    std::vector<int> ComparaComMenus(wxFrame* ativa, const std::vector<int>& ligados) {
        SCOPED_TRACE(typeid(*ativa).name());
        EXPECT_EQ(programa->Principal()->GetActiveChild(), ativa);
        for (int id : BOTOES) {
            SCOPED_TRACE(id);
            const bool bBotao = Habilitada(id);
            EXPECT_EQ(bBotao, EstadoItem(ativa, id).value_or(false));
            EXPECT_EQ(bBotao, std::find(ligados.begin(), ligados.end(), id) != ligados.end());
        }
        std::vector<int> modelo;
        for (int id : BOTOES_MODELO) {
            SCOPED_TRACE(id);
            const bool bBotao = Habilitada(id);
            const std::optional<bool> item = EstadoItem(ativa, id);
            EXPECT_EQ(bBotao, item ? *item : RespostaPropria(ativa, id).value_or(false));
            if (bBotao) modelo.push_back(id);
        }
        return modelo;
    }
    // Calculates the model through the model window's command.
    void Calcula() {
        RespostaOpcoes resposta;
        wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CALCULAR));
        ASSERT_TRUE(Espera([&] { return janela->Documento()->Cabecalho()->nCalculado != 0; }));
        ProcessaPendentes();
    }
    // The report of the model's results, opened from the model window; its frame, active.
    wxFrame* AbreRelatorio(CWordPadView** vista = nullptr) {
        janela->Activate();
        ProcessaPendentes();
        if (!EscolheMenu(janela, cmd::RESULTADOS)) return nullptr;
        ProcessaPendentes();
        for (wxDocument* d : programa->Gerente()->GetDocumentsVector())
            if (auto* r = dynamic_cast<CWordPadDoc*>(d)) {
                if (vista) *vista = r->GetView();
                return dynamic_cast<wxFrame*>(r->GetView()->GetFrame());
            }
        return nullptr;
    }
    // The main window at this size, its bars laid out by the toolkit.
    void Dimensiona(const wxSize& tamanho) {
        wxFrame* principal = programa->Principal();
        principal->SetSize(tamanho);
        EXPECT_TRUE(Espera([&] { return principal->GetSize() == tamanho; }, 5000));
    }
    // Every bar shown, inside the main window's width, every button of it on screen inside
    // it; what fails, per bar.
    std::string ForaDeVista() {
        CMainFrame* principal = programa->Principal();
        const ItensGtk gtk;
        if (!gtk.Completo()) return "GTK functions not found";
        std::string falhas;
        for (int id : BARRAS) {
            wxToolBar* b = principal->Barra(id);
            if (!b || !b->IsShown()) {
                falhas += wxString::Format("%d hidden; ", id).utf8_string();
                continue;
            }
            const wxRect r = b->GetRect();
            if (r.x < 0 || r.GetRight() >= principal->GetClientSize().x)
                falhas += wxString::Format("%d outside the window; ", id).utf8_string();
            if (const std::string f = gtk.Falhas(b); !f.empty())
                falhas += wxString::Format("%d:", id).utf8_string() + f + "; ";
        }
        return falhas;
    }
    // Opens a window of the model through its menu; the window, active.
    wxFrame* AbreResultado(int comando, SlotJanela slot) {
        if (!EscolheMenu(janela, comando)) return nullptr;
        wxFrame* r = nullptr;
        Espera(
            [&] {
                return (r = dynamic_cast<wxFrame*>(SlotDoDocumento(*janela->Documento(), slot))) !=
                       nullptr;
            },
            5000);
        ProcessaPendentes();
        return r;
    }
    // The bar's pane in the manager.
    wxAuiPaneInfo& Painel(int barra) {
        CMainFrame* principal = programa->Principal();
        return principal->GerenteBarras().GetPane(principal->Barra(barra));
    }
    // Exibir's item of the bar, checked, brought up to date as when its menu opens.
    bool Marcado(int barra) {
        wxMenu* menu = nullptr;
        wxMenuItem* item = janela->GetMenuBar()->FindItem(IdWx(barra), &menu);
        if (!item) return false;
        menu->UpdateUI(janela->GetEventHandler());
        return item->IsChecked();
    }
    // The main window away from the screen's edges, so that the pointer can pass beyond each
    // side of its tabs.
    void Posiciona() {
        wxFrame* principal = programa->Principal();
        const wxRect r(120, 90, 1300, 800);
        principal->SetSize(r);
        EXPECT_TRUE(Espera([&] { return principal->GetRect() == r; }, 5000));
        ProcessaPendentes();
    }
    // Moves the pointer and waits until it stands there.
    static void Move(wxUIActionSimulator& s, const wxPoint& p) {
        s.MouseMove(p);
        Espera([&] { return wxGetMousePosition() == p; }, 2000);
        ProcessaPendentes();
    }
    // Presses the pointer on a docked bar's gripper (before it in a row, above it in a
    // column), moves it past the drag threshold, through the point on the way if one is
    // given, and then to the target in screen coordinates, and lets go there.
    void ArrastaAlca(int id, const wxPoint& alvo, std::optional<wxPoint> passando = std::nullopt) {
        wxToolBar* barra = programa->Principal()->Barra(id);
        const wxRect r = barra->GetScreenRect();
        const wxPoint alca = barra->IsVertical() ? wxPoint(r.x + r.width / 2, r.y - 4)
                                                 : wxPoint(r.x - 4, r.y + r.height / 2);
        wxUIActionSimulator s;
        Move(s, alca);
        s.MouseDown();
        ProcessaPendentes();
        Move(s, alca + wxPoint(6, 6));
        if (passando) {
            Move(s, *passando);
            Move(s, *passando + wxPoint(2, 2));
        }
        Move(s, alvo);
        Move(s, alvo + wxPoint(2, 2));
        s.MouseUp();
        ProcessaPendentes();
    }
    // The middle of the bar's button, in screen coordinates, where GTK put it.
    static wxPoint CentroFerramenta(wxToolBar* barra, int id) {
        const ItensGtk gtk;
        void* b = gtk.Barra(barra);
        const int pos = barra->GetToolPos(IdWx(id));
        if (!b || pos < 0) return wxDefaultPosition;
        void* item = gtk.item(b, pos);
        ItensGtk::Alocacao a{};
        gtk.alocacao(item, &a);
        int x = -1, y = -1;
        gtk.traduz(item, b, a.width / 2, a.height / 2, &x, &y);
        ItensGtk::Alocacao ab{};
        gtk.alocacao(b, &ab);
        // The GtkToolbar's own place inside the wx window.
        int bx = 0, by = 0;
        void* w = barra->GetHandle();
        if (w != b) gtk.traduz(b, w, 0, 0, &bx, &by);
        return barra->ClientToScreen(wxPoint(x + bx, y + by));
    }
    static bool EscolheMenu(wxFrame* w, int id) {
        if (!EstadoItem(w, id).value_or(false)) return false;
        EnviaMenu(w, id);
        return true;
    }
};

TEST_F(Barras, TheBarsHoldTheirButtonsInOrderOnTwoRows) {
    CMainFrame* principal = programa->Principal();
    const std::map<int, std::vector<int>> esperados = {
        {cmd::BARRA_PADRAO,
         {57600, 57601, 0, 57603, 0, 57636, 0, 57643, 0, 57635, 57634, 57637, 0, 57609, 0, 57607}},
        {cmd::BARRA_EDICAO, {32831, 32834, 0, 32830, 0, 32922, 32923, 32921, 32924}},
        {cmd::BARRA_ESTATISTICA, {32849, 32853, 0, 32860, 0, 32852, 32862, 32858, 32850, 32876}},
        {cmd::BARRA_FORMATACAO,
         {1078, 1079, 0, 32806, 32808, 32809, 0, 32807, 32801, 0, 32891, 32890, 32892, 32878}},
        {cmd::BARRA_EXIBICAO, {57669, 0, 32848, 0, 57665}}};
    for (const auto& [barra, botoes] : esperados) {
        SCOPED_TRACE(barra);
        wxToolBar* b = principal->Barra(barra);
        ASSERT_NE(b, nullptr);
        std::vector<int> ids;
        for (std::size_t i = 0; i < b->GetToolsCount(); ++i) {
            const wxToolBarToolBase* t = b->GetToolByPos(static_cast<int>(i));
            ids.push_back(t->IsSeparator() ? 0 : IdComando(t->GetId()));
        }
        EXPECT_EQ(::testing::PrintToString(ids), ::testing::PrintToString(botoes));
    }
    // Context help is off from the start, before any update.
    EXPECT_FALSE(principal->Barra(cmd::BARRA_EXIBICAO)->GetToolEnabled(IdWx(cmd::AJUDA_CONTEXTO)));
}

// Every button has a tool tip, which also names it in a bar's overflow menu, and every
// button with a framework id (Novo ... Colar, the two printer buttons, Ajuda, Sair) a
// fly-by text; the pointer resting on a button shows its fly-by in the status bar.
TEST_F(Barras, EveryButtonHasItsTipAndTheFrameworkOnesTheirFlyBy) {
    CMainFrame* principal = programa->Principal();
    std::vector<int> framework;
    for (int barra : {cmd::BARRA_PADRAO, cmd::BARRA_EDICAO, cmd::BARRA_ESTATISTICA, cmd::BARRA_EXIBICAO}) {
        wxToolBar* b = principal->Barra(barra);
        ASSERT_NE(b, nullptr);
        for (std::size_t i = 0; i < b->GetToolsCount(); ++i) {
            const wxToolBarToolBase* t = b->GetToolByPos(static_cast<int>(i));
            if (t->IsSeparator()) continue;
            const int id = IdComando(t->GetId());
            SCOPED_TRACE(id);
            EXPECT_FALSE(t->GetShortHelp().empty());
            EXPECT_EQ(t->GetLabel(), t->GetShortHelp());
            if (id >= 0xE000) {
                framework.push_back(id);
                EXPECT_FALSE(t->GetLongHelp().empty());
                EXPECT_NE(t->GetLongHelp(), t->GetShortHelp());
            }
        }
    }
    EXPECT_EQ(::testing::PrintToString(framework),
              ::testing::PrintToString(std::vector<int>{57600, 57601, 57603, 57636, 57643, 57635,
                                                        57634, 57637, 57609, 57607, 57669, 57665}));
    wxToolBar* padrao = principal->Barra(cmd::BARRA_PADRAO);
    const wxToolBarToolBase* previa = padrao->FindById(IdWx(cmd::VISUALIZAR_IMPRESSAO));
    EXPECT_EQ(previa->GetShortHelp(), wxString::FromUTF8("Visualizar Impressão"));
    EXPECT_EQ(previa->GetLongHelp(), wxString::FromUTF8("Exibir as páginas como serão impressas"));

    wxUIActionSimulator s;
    for (const auto& [barra, id] : {std::pair{cmd::BARRA_PADRAO, cmd::VISUALIZAR_IMPRESSAO},
                                    std::pair{cmd::BARRA_PADRAO, cmd::NOVO},
                                    std::pair{cmd::BARRA_EXIBICAO, cmd::SAIR}}) {
        SCOPED_TRACE(id);
        wxToolBar* b = principal->Barra(barra);
        const wxToolBarToolBase* t = b->FindById(IdWx(id));
        // Out of the bars first, so that entering the button is an event of its own.
        Move(s, principal->ClientToScreen(wxPoint(principal->GetClientSize().x / 2,
                                                  principal->GetClientSize().y / 2)));
        Move(s, CentroFerramenta(b, id));
        EXPECT_TRUE(Espera([&] { return principal->GetStatusBar()->GetStatusText(0) == t->GetLongHelp(); },
                           5000))
            << principal->GetStatusBar()->GetStatusText(0);
    }
}

// Padrão, Edição and Estatística side by side on the first row, the format bar and Exibição
// on the second, the windows' tabs below and down to the window's bottom.
void EsperaDuasFilas(CMainFrame* principal, std::map<int, wxRect>* retangulos = nullptr) {
    std::map<int, wxRect> r;
    for (int barra : BARRAS) {
        const wxAuiPaneInfo& painel = principal->GerenteBarras().GetPane(principal->Barra(barra));
        EXPECT_TRUE(painel.IsDocked()) << barra;
        EXPECT_TRUE(painel.IsShown()) << barra;
        EXPECT_EQ(painel.dock_direction, wxAUI_DOCK_TOP) << barra;
        EXPECT_FALSE(principal->Barra(barra)->IsVertical()) << barra;
        EXPECT_EQ(wxGetTopLevelParent(principal->Barra(barra)), principal) << barra;
        r[barra] = principal->Barra(barra)->GetRect();
    }
    const wxRect p = r[cmd::BARRA_PADRAO], e = r[cmd::BARRA_EDICAO], s = r[cmd::BARRA_ESTATISTICA],
                 f = r[cmd::BARRA_FORMATACAO], x = r[cmd::BARRA_EXIBICAO];
    const wxRect abas = principal->GetClientWindow()->GetRect();
    // Each bar after its gripper; a row's bars at one height, one after the other.
    EXPECT_GT(p.x, 4);
    EXPECT_LT(p.x, 20);
    EXPECT_LT(p.y, 6);
    EXPECT_GT(p.height, 16);
    EXPECT_EQ(e.y, p.y);
    EXPECT_EQ(s.y, p.y);
    EXPECT_GT(e.x, p.GetRight() + 4);
    EXPECT_LT(e.x, p.GetRight() + 24);
    EXPECT_GT(s.x, e.GetRight() + 4);
    EXPECT_LT(s.x, e.GetRight() + 24);
    EXPECT_EQ(f.x, p.x);
    EXPECT_GT(f.y, p.GetBottom());
    EXPECT_LT(f.y, p.GetBottom() + 8);
    EXPECT_GT(f.height, 16);
    EXPECT_EQ(x.y, f.y);
    EXPECT_GT(x.x, f.GetRight() + 4);
    EXPECT_LT(x.x, f.GetRight() + 24);
    EXPECT_GT(abas.y, f.GetBottom());
    EXPECT_LT(abas.y, f.GetBottom() + 8);
    EXPECT_EQ(abas.x, 0);
    EXPECT_EQ(abas.GetBottom(), principal->GetClientSize().y - 1);
    if (retangulos) *retangulos = r;
}

// Exibir's items hide a bar, which leaves its row (an empty row takes no height), and
// "Organizar Barras de Ferramentas" puts back the two rows of the start.
TEST_F(Barras, StartsInTwoRowsHiddenBarsLeaveThemAndOrganizarPutsThemBack) {
    CMainFrame* principal = programa->Principal();
    Dimensiona(wxSize(1366, 768));
    const auto retangulo = [&](int barra) { return principal->Barra(barra)->GetRect(); };
    const auto abas = [&] { return principal->GetClientWindow()->GetRect(); };
    // Every bar a tool-bar pane with a gripper and its caption, dockable on every side and
    // floatable.
    const std::map<int, std::string> nomes = {
        {cmd::BARRA_PADRAO, "Padrão"}, {cmd::BARRA_EDICAO, "Edição"},
        {cmd::BARRA_ESTATISTICA, "Estatística"}, {cmd::BARRA_FORMATACAO, "Formatar"},
        {cmd::BARRA_EXIBICAO, "Exibição"}};
    for (int barra : BARRAS) {
        SCOPED_TRACE(barra);
        const wxAuiPaneInfo& p = Painel(barra);
        ASSERT_TRUE(p.IsOk());
        EXPECT_TRUE(p.IsToolbar());
        EXPECT_TRUE(p.HasGripper());
        EXPECT_EQ(p.caption.utf8_string(), nomes.at(barra));
        EXPECT_TRUE(p.IsTopDockable() && p.IsBottomDockable() && p.IsLeftDockable() &&
                    p.IsRightDockable() && p.IsFloatable() && p.IsMovable());
    }
    EXPECT_EQ(principal->GerenteBarras().GetPane(principal->GetClientWindow()).dock_direction,
              wxAUI_DOCK_CENTER);
    std::map<int, wxRect> inicio;
    EsperaDuasFilas(principal, &inicio);
    for (int barra : BARRAS) EXPECT_TRUE(Marcado(barra)) << barra;
    const wxRect p = inicio[cmd::BARRA_PADRAO], f = inicio[cmd::BARRA_FORMATACAO];

    // Edição hidden: the other bars keep their places.
    EnviaMenu(janela, cmd::BARRA_EDICAO);
    EXPECT_FALSE(principal->Barra(cmd::BARRA_EDICAO)->IsShown());
    EXPECT_FALSE(Marcado(cmd::BARRA_EDICAO));
    EXPECT_EQ(retangulo(cmd::BARRA_ESTATISTICA), inicio[cmd::BARRA_ESTATISTICA]);
    EXPECT_EQ(retangulo(cmd::BARRA_PADRAO), p);
    // The second row emptied: the tabs come up to the first.
    EnviaMenu(janela, cmd::BARRA_FORMATACAO);
    EnviaMenu(janela, cmd::BARRA_EXIBICAO);
    EXPECT_FALSE(Marcado(cmd::BARRA_FORMATACAO));
    EXPECT_GT(abas().y, p.GetBottom());
    EXPECT_LT(abas().y, f.y);
    // The first row emptied too: the tabs take the whole height.
    EnviaMenu(janela, cmd::BARRA_PADRAO);
    EnviaMenu(janela, cmd::BARRA_ESTATISTICA);
    EXPECT_EQ(abas().y, 0);
    EXPECT_EQ(abas().GetBottom(), principal->GetClientSize().y - 1);
    // Exibição alone: at the top, at its place along the row.
    EnviaMenu(janela, cmd::BARRA_EXIBICAO);
    EXPECT_EQ(retangulo(cmd::BARRA_EXIBICAO).GetTopLeft(),
              wxPoint(inicio[cmd::BARRA_EXIBICAO].x, p.y));
    EXPECT_GT(abas().y, retangulo(cmd::BARRA_EXIBICAO).GetBottom());

    EnviaMenu(janela, cmd::ORGANIZAR_BARRAS);
    std::map<int, wxRect> depois;
    EsperaDuasFilas(principal, &depois);
    for (int barra : BARRAS) {
        EXPECT_TRUE(Marcado(barra)) << barra;
        EXPECT_EQ(depois[barra], inicio[barra]) << barra;
    }
}

// Dragged by its gripper with the pointer, a bar docks on each side of the window (in a
// column on the left and right) and floats over the tabs in a window of its own named as the
// bar; Exibir's item follows it there, closing that window hides the bar, the item shows it
// again where it was, every button keeps its enabling rule wherever its bar stands, and
// Organizar and a new start bring back the two rows.
TEST_F(Barras, DraggedByTheGripperABarDocksOnEverySideAndFloats) {
    CMainFrame* principal = programa->Principal();
    Posiciona();
    std::map<int, wxRect> inicio;
    EsperaDuasFilas(principal, &inicio);
    const wxSize cliente = principal->GetClientSize();
    const wxSize emFila = principal->Barra(cmd::BARRA_PADRAO)->GetSize();

    // Just outside the tabs' area on each side, where the pointer docks a bar, and on the
    // left and right the last pixels of the area (a maximized window leaves the pointer no
    // room beyond them). A bar docks where it is dropped along its side: high enough for the
    // column to fit, and back at the top at the start of the row.
    struct Lado {
        const char* nome;
        int direcao;
        wxPoint alvo;
    };
    const Lado lados[] = {
        {"left", wxAUI_DOCK_LEFT, {-12, cliente.y / 4}},
        {"right", wxAUI_DOCK_RIGHT, {cliente.x - 1, cliente.y / 4}},
        {"left, its last pixel", wxAUI_DOCK_LEFT, {0, cliente.y / 4}},
        {"right, beyond it", wxAUI_DOCK_RIGHT, {cliente.x + 12, cliente.y / 4}},
        {"bottom", wxAUI_DOCK_BOTTOM, {cliente.x / 2, cliente.y + 10}},
        {"top", wxAUI_DOCK_TOP, {20, -10}},
    };
    for (const Lado& lado : lados) {
        SCOPED_TRACE(lado.nome);
        ArrastaAlca(cmd::BARRA_PADRAO, principal->ClientToScreen(lado.alvo));
        ASSERT_TRUE(Espera([&] { return Painel(cmd::BARRA_PADRAO).dock_direction == lado.direcao; }, 5000));
        const wxAuiPaneInfo& p = Painel(cmd::BARRA_PADRAO);
        EXPECT_TRUE(p.IsDocked());
        EXPECT_TRUE(Marcado(cmd::BARRA_PADRAO));
        wxToolBar* barra = principal->Barra(cmd::BARRA_PADRAO);
        const wxRect r = barra->GetRect();
        const bool bColuna = lado.direcao == wxAUI_DOCK_LEFT || lado.direcao == wxAUI_DOCK_RIGHT;
        EXPECT_EQ(barra->IsVertical(), bColuna);
        const wxRect abas = principal->GetClientWindow()->GetRect();
        switch (lado.direcao) {
        case wxAUI_DOCK_LEFT: EXPECT_LT(r.GetRight(), abas.x); break;
        case wxAUI_DOCK_RIGHT: EXPECT_GT(r.x, abas.GetRight()); break;
        case wxAUI_DOCK_BOTTOM: EXPECT_GT(r.y, abas.GetBottom()); break;
        case wxAUI_DOCK_TOP: EXPECT_LT(r.GetBottom(), abas.y); break;
        }
        if (bColuna) {
            // A column as tall as the buttons: each of them on screen inside it.
            EXPECT_GT(r.height, 8 * r.width);
            EXPECT_EQ(ItensGtk().Falhas(barra), "");
        } else {
            EXPECT_EQ(r.GetSize(), emFila);
        }
        // Wherever it stands, each button follows the window's menu.
        ComparaComMenus(janela, {});
    }

    // Over the tabs it floats, in a window named as the bar.
    ArrastaAlca(cmd::BARRA_ESTATISTICA, principal->ClientToScreen(wxPoint(cliente.x / 2, cliente.y / 2)));
    ASSERT_TRUE(Espera([&] { return Painel(cmd::BARRA_ESTATISTICA).IsFloating(); }, 5000));
    wxToolBar* estatistica = principal->Barra(cmd::BARRA_ESTATISTICA);
    auto* flutuante = dynamic_cast<wxAuiFloatingFrame*>(wxGetTopLevelParent(estatistica));
    ASSERT_NE(flutuante, nullptr);
    EXPECT_TRUE(Espera([&] { return flutuante->IsShown(); }, 5000));
    EXPECT_EQ(flutuante->GetTitle(), wxString::FromUTF8("Estatística"));
    EXPECT_FALSE(estatistica->IsVertical());
    EXPECT_TRUE(Marcado(cmd::BARRA_ESTATISTICA));
    EXPECT_EQ(ItensGtk().Falhas(estatistica), "");
    // Its buttons still follow the model window, and send their commands to it.
    EXPECT_TRUE(Habilitada(cmd::CALCULAR));
    EXPECT_FALSE(Habilitada(cmd::EQUACAO));
    {
        RespostaOpcoes resposta;
        ASSERT_TRUE(ClicaFerramenta(principal, cmd::CALCULAR));
        ASSERT_TRUE(Espera([&] { return janela->Documento()->Cabecalho()->nCalculado != 0; }));
        ProcessaPendentes();
    }
    EXPECT_TRUE(Habilitada(cmd::EQUACAO));
    ComparaComMenus(janela, {});

    // Exibir hides it and shows it again in its window, where it was.
    const wxPoint onde = flutuante->GetPosition();
    EnviaMenu(janela, cmd::BARRA_ESTATISTICA);
    EXPECT_FALSE(Marcado(cmd::BARRA_ESTATISTICA));
    EXPECT_TRUE(Espera([&] {
        const wxWindow* t = wxGetTopLevelParent(estatistica);
        return !estatistica->IsShown() || !t->IsShown();
    }, 5000));
    EnviaMenu(janela, cmd::BARRA_ESTATISTICA);
    EXPECT_TRUE(Marcado(cmd::BARRA_ESTATISTICA));
    ASSERT_TRUE(Painel(cmd::BARRA_ESTATISTICA).IsFloating());
    flutuante = dynamic_cast<wxAuiFloatingFrame*>(wxGetTopLevelParent(estatistica));
    ASSERT_NE(flutuante, nullptr);
    EXPECT_TRUE(Espera([&] { return flutuante->IsShown(); }, 5000));
    EXPECT_EQ(flutuante->GetPosition(), onde);
    // Its window closed: the bar hidden, its item cleared; chosen again, it floats where it was.
    flutuante->Close();
    ProcessaPendentes();
    EXPECT_FALSE(Marcado(cmd::BARRA_ESTATISTICA));
    EXPECT_FALSE(Painel(cmd::BARRA_ESTATISTICA).IsShown());
    EnviaMenu(janela, cmd::BARRA_ESTATISTICA);
    EXPECT_TRUE(Marcado(cmd::BARRA_ESTATISTICA));
    flutuante = dynamic_cast<wxAuiFloatingFrame*>(wxGetTopLevelParent(estatistica));
    ASSERT_NE(flutuante, nullptr);
    EXPECT_TRUE(Espera([&] { return flutuante->IsShown(); }, 5000));
    EXPECT_EQ(flutuante->GetPosition(), onde);
    EXPECT_TRUE(Habilitada(cmd::EQUACAO));

    // Organizar: the two rows again, every bar shown, none floating.
    EnviaMenu(janela, cmd::BARRA_EXIBICAO);
    EnviaMenu(janela, cmd::ORGANIZAR_BARRAS);
    ProcessaPendentes();
    std::map<int, wxRect> depois;
    EsperaDuasFilas(principal, &depois);
    for (int barra : BARRAS) {
        EXPECT_TRUE(Marcado(barra)) << barra;
        EXPECT_EQ(depois[barra], inicio[barra]) << barra;
    }

    // Moved again and the program closed: the next start begins with the two rows.
    ArrastaAlca(cmd::BARRA_EDICAO, principal->ClientToScreen(wxPoint(-12, cliente.y / 2)));
    ASSERT_TRUE(Espera([&] { return Painel(cmd::BARRA_EDICAO).dock_direction == wxAUI_DOCK_LEFT; }, 5000));
    ArrastaAlca(cmd::BARRA_EXIBICAO, principal->ClientToScreen(wxPoint(cliente.x / 2, cliente.y / 2)));
    ASSERT_TRUE(Espera([&] { return Painel(cmd::BARRA_EXIBICAO).IsFloating(); }, 5000));
    EnviaMenu(janela, cmd::BARRA_FORMATACAO);
    EncerraPrograma(programa);
    Inicia(pasta / "arvores.qlt");
    janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    principal = programa->Principal();
    Posiciona();
    EsperaDuasFilas(principal, &depois);
    for (int barra : BARRAS) {
        EXPECT_TRUE(Marcado(barra)) << barra;
        EXPECT_EQ(depois[barra], inicio[barra]) << barra;
    }
}

// The format bar floating over a report: its Negrito, clicked with the pointer, bolds the
// selected word.
TEST_F(Barras, NegritoOnAFloatingFormatBarBoldsTheSelectedWord) {
    CMainFrame* principal = programa->Principal();
    Posiciona();
    Calcula();
    CWordPadView* vista = nullptr;
    wxFrame* quadro = AbreRelatorio(&vista);
    ASSERT_NE(quadro, nullptr);
    wxRichTextCtrl* texto = vista->Controle();
    ASSERT_TRUE(principal->BarraVisivel(cmd::BARRA_FORMATACAO));
    const wxSize cliente = principal->GetClientSize();
    // Out over the tabs, then below the main window, where no window covers it.
    const wxRect quadroPrincipal = principal->GetScreenRect();
    ArrastaAlca(cmd::BARRA_FORMATACAO,
                wxPoint(quadroPrincipal.x + 40, quadroPrincipal.GetBottom() + 30),
                principal->ClientToScreen(wxPoint(cliente.x / 2, cliente.y / 2)));
    ASSERT_TRUE(Espera([&] { return Painel(cmd::BARRA_FORMATACAO).IsFloating(); }, 5000));
    wxToolBar* formato = principal->Barra(cmd::BARRA_FORMATACAO);
    wxTopLevelWindow* flutuante = dynamic_cast<wxAuiFloatingFrame*>(wxGetTopLevelParent(formato));
    ASSERT_NE(flutuante, nullptr);
    EXPECT_EQ(flutuante->GetTitle(), "Formatar");
    ASSERT_TRUE(Espera([&] { return flutuante->IsShown() && ItensGtk().Falhas(formato).empty(); }, 5000));

    // The report's first word that is not bold.
    const wxString conteudo = texto->GetValue();
    long inicio = -1, fim = -1;
    for (long i = 0; i < static_cast<long>(conteudo.length()) && fim < 0; ++i) {
        wxRichTextAttr a;
        if (!wxIsalpha(conteudo[i]) || !texto->GetStyle(i, a) || a.GetFontWeight() == wxFONTWEIGHT_BOLD) {
            inicio = -1;
            continue;
        }
        if (inicio < 0) inicio = i;
        if (i - inicio >= 4 && (i + 1 >= static_cast<long>(conteudo.length()) || !wxIsalpha(conteudo[i + 1])))
            fim = i + 1;
    }
    ASSERT_GT(fim, inicio);
    ASSERT_GE(inicio, 0);
    texto->SetFocus();
    texto->SetSelection(inicio, fim);
    ProcessaPendentes();
    const wxPoint botao = CentroFerramenta(formato, cmdfmt::NEGRITO);
    ASSERT_NE(botao, wxDefaultPosition);
    ASSERT_TRUE(formato->GetScreenRect().Contains(botao));
    ASSERT_FALSE(quadroPrincipal.Contains(botao));
    ASSERT_TRUE(FerramentaHabilitada(principal, cmdfmt::NEGRITO));
    wxUIActionSimulator simulador;
    Move(simulador, botao);
    simulador.MouseDown();
    ProcessaPendentes();
    simulador.MouseUp();
    ProcessaPendentes();
    EXPECT_TRUE(Espera([&] {
        wxRichTextAttr a;
        return texto->GetStyle(inicio + 1, a) && a.GetFontWeight() == wxFONTWEIGHT_BOLD;
    }, 5000)) << conteudo.Mid(inicio, fim - inicio);
    for (long i = inicio; i < fim; ++i) {
        wxRichTextAttr a;
        ASSERT_TRUE(texto->GetStyle(i, a));
        EXPECT_EQ(a.GetFontWeight(), wxFONTWEIGHT_BOLD) << i;
    }
    wxRichTextAttr antes;
    if (inicio > 0 && texto->GetStyle(inicio - 1, antes)) {
        EXPECT_NE(antes.GetFontWeight(), wxFONTWEIGHT_BOLD);
    }
    EXPECT_EQ(texto->GetValue(), conteudo);
    vista->GetDocument()->Modify(false);
}

// On a laptop's screen and a wider one every button of the five bars is on screen inside its
// bar, whichever window is in front: none is left to the bars' overflow menus.
// The format bar dragged into the first row, which it does not fit: the bars that no longer
// fit go to a row of their own, between the first row and the next, and every button of
// every bar stays on screen. Organizar brings back the two rows.
TEST_F(Barras, ABarDroppedIntoAFullRowSendsWhatNoLongerFitsToARowOfItsOwn) {
    CMainFrame* principal = programa->Principal();
    Posiciona();
    std::map<int, wxRect> inicio;
    EsperaDuasFilas(principal, &inicio);
    int soma = 0;
    for (int id : {cmd::BARRA_PADRAO, cmd::BARRA_EDICAO, cmd::BARRA_ESTATISTICA, cmd::BARRA_FORMATACAO})
        soma += principal->Barra(id)->GetBestSize().x;
    ASSERT_GT(soma, principal->GetClientSize().x) << "the row fits: nothing to test at this width";
    // Dropped on the first row just right of Padrão.
    const wxRect padrao = inicio[cmd::BARRA_PADRAO];
    ArrastaAlca(cmd::BARRA_FORMATACAO,
                principal->ClientToScreen(wxPoint(padrao.GetRight() + 12, padrao.y + padrao.height / 2)));
    const auto linha = [&](int id) { return Painel(id).dock_row; };
    ASSERT_TRUE(Espera([&] {
        std::set<int> linhas;
        for (int id : BARRAS) linhas.insert(linha(id));
        return linhas.size() == 3 && ForaDeVista().empty();
    }, 5000)) << ForaDeVista();
    for (int id : BARRAS) {
        SCOPED_TRACE(id);
        EXPECT_TRUE(Painel(id).IsDocked());
        EXPECT_EQ(Painel(id).dock_direction, wxAUI_DOCK_TOP);
        EXPECT_LT(principal->Barra(id)->GetRect().GetBottom(), principal->GetClientWindow()->GetRect().y);
    }
    // Padrão where it was; Exibição on the last row, the format bar before it.
    EXPECT_EQ(principal->Barra(cmd::BARRA_PADRAO)->GetRect(), padrao);
    EXPECT_EQ(linha(cmd::BARRA_EXIBICAO), linha(cmd::BARRA_PADRAO) + 2);
    EXPECT_LT(linha(cmd::BARRA_FORMATACAO), linha(cmd::BARRA_EXIBICAO));

    // Organizar: the two rows of the start.
    EnviaMenu(janela, cmd::ORGANIZAR_BARRAS);
    ProcessaPendentes();
    std::map<int, wxRect> depois;
    EsperaDuasFilas(principal, &depois);
    for (int barra : BARRAS) EXPECT_EQ(depois[barra], inicio[barra]) << barra;
}

// Only a drop breaks a row: the main window is tiny for a moment at start-up, and a window
// made narrow and wide again by the user keeps its two rows (its rows once broke at such a
// moment, and every tab stood a row lower).
TEST_F(Barras, AWindowMadeNarrowAndWideAgainKeepsItsTwoRows) {
    CMainFrame* principal = programa->Principal();
    Posiciona();
    std::map<int, wxRect> inicio;
    EsperaDuasFilas(principal, &inicio);
    const wxRect antes = principal->GetRect();
    Dimensiona(wxSize(360, 300));
    ProcessaPendentes();
    principal->SetSize(antes);
    EXPECT_TRUE(Espera([&] { return principal->GetRect() == antes; }, 5000));
    ProcessaPendentes();
    std::map<int, wxRect> depois;
    EsperaDuasFilas(principal, &depois);
    for (int barra : BARRAS) EXPECT_EQ(depois[barra], inicio[barra]) << barra;
}

TEST_F(Barras, EveryButtonIsOnScreenAtALaptopsWidthAndWiderWithEachWindowInFront) {
    CMainFrame* principal = programa->Principal();
    const auto confere = [&](const char* janelaNaFrente) {
        SCOPED_TRACE(janelaNaFrente);
        for (const wxSize tamanho : {wxSize(1366, 768), wxSize(1600, 1000)}) {
            SCOPED_TRACE(tamanho.x);
            Dimensiona(tamanho);
            Espera([&] { return ForaDeVista().empty(); }, 5000);
            EXPECT_EQ(ForaDeVista(), "");
        }
    };
    confere("model");
    Calcula();
    wxFrame* residuos = AbreResultado(cmd::RESIDUOS, SlotJanela::Residuos);
    ASSERT_NE(residuos, nullptr);
    confere("residuals");
    wxFrame* relatorio = AbreRelatorio();
    ASSERT_NE(relatorio, nullptr);
    ASSERT_EQ(principal->GetActiveChild(), relatorio);
    confere("report");
    janela->Activate();
    ProcessaPendentes();
    ASSERT_TRUE(EscolheMenu(janela, cmd::EDITAR_DADOS));
    ASSERT_TRUE(Espera([&] { return janela->Documento()->m_pJanelaDados != nullptr; }, 5000));
    ProcessaPendentes();
    ASSERT_EQ(principal->GetActiveChild(), janela->Documento()->m_pJanelaDados);
    confere("data");
    for (wxDocument* d : programa->Gerente()->GetDocumentsVector())
        if (dynamic_cast<CWordPadDoc*>(d)) d->Modify(false);
}

TEST_F(Barras, EachButtonFollowsTheActiveWindowsMenuItem) {
    PoeTexto("12");
    // The model window edits nothing and sorts nothing; it offers its own commands.
    const std::vector<int> modelo = ComparaComMenus(janela, {});
    EXPECT_NE(std::find(modelo.begin(), modelo.end(), cmd::CALCULAR), modelo.end());
    EXPECT_EQ(std::find(modelo.begin(), modelo.end(), cmd::EQUACAO), modelo.end());

    // The data window pastes and sorts; its buttons do what its items do.
    ASSERT_TRUE(EscolheMenu(janela, cmd::EDITAR_DADOS));
    ASSERT_TRUE(Espera([&] { return janela->Documento()->m_pJanelaDados != nullptr; }, 5000));
    ProcessaPendentes();
    auto* dados = dynamic_cast<CDadosFrame*>(janela->Documento()->m_pJanelaDados);
    ASSERT_NE(dados, nullptr);
    ComparaComMenus(dados, {cmdrel::COLAR, cmd::CLASSIFICAR});
    // Its own Salvar, Visualizar impressão and Imprimir items answer the buttons of theirs.
    const auto comparaArquivo = [&] {
        for (const auto& [botao, item] : {std::pair{cmd::SALVAR, int(wxID_SAVE)},
                                          std::pair{cmd::VISUALIZAR_IMPRESSAO, int(wxID_PREVIEW)},
                                          std::pair{cmd::IMPRIMIR, int(wxID_PRINT)}}) {
            SCOPED_TRACE(botao);
            wxMenu* menu = nullptr;
            wxMenuItem* i = dados->GetMenuBar()->FindItem(item, &menu);
            ASSERT_NE(i, nullptr);
            menu->UpdateUI(dados->GetEventHandler());
            EXPECT_EQ(Habilitada(botao), i->IsEnabled());
        }
    };
    comparaArquivo();
    EXPECT_TRUE(Habilitada(cmd::IMPRIMIR));
    CGridModelo& grade = dados->Dados()->Grade();
    grade.SetGridCursor(1, 7);
    ASSERT_EQ(dados->Barra()->Rotulo()->GetLabel(), "0001/Girth");
    // The button pastes the clipboard into the grid as the window's Colar does.
    std::vector<std::string> colados;
    const auto cola = grade.m_colagem;
    grade.m_colagem = [&](const std::string& texto) {
        colados.push_back(texto);
        cola(texto);
    };
    ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmdrel::COLAR));
    ProcessaPendentes();
    EXPECT_EQ(colados, std::vector<std::string>{"12"});
    EnviaMenu(dados, cmdrel::COLAR);
    ProcessaPendentes();
    EXPECT_EQ(colados, (std::vector<std::string>{"12", "12"}));
    grade.m_colagem = cola;
    comparaArquivo();
    {
        RespostaClassificar resposta;
        ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmd::CLASSIFICAR));
        ProcessaPendentes();
        EXPECT_EQ(resposta.vezes, 1);
    }
    // Without text on the clipboard the data window's Colar is off, and the button with it.
    ASSERT_TRUE(wxTheClipboard->Open());
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
    Espera([] { return !CGridModelo::AreaTransferenciaTemTexto(); }, 5000);
    ComparaComMenus(dados, {cmd::CLASSIFICAR});

    // Closed, the pasted value saved, the model calculates.
    {
        avisos.respostas = {RespostaPergunta::Sim};
        RespostaOpcoes resposta;
        dados->Close();
        ASSERT_TRUE(Espera([&] { return janela->Documento()->m_pJanelaDados == nullptr; }, 5000));
        if (!Espera([&] { return janela->Documento()->Cabecalho()->nCalculado != 0; }, 3000))
            wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CALCULAR));
        ASSERT_TRUE(Espera([&] { return janela->Documento()->Cabecalho()->nCalculado != 0; }));
        ProcessaPendentes();
    }
    // The residuals sort their table; the frequency distribution has the item but keeps it
    // off.
    EXPECT_NE(ComparaComMenus(janela, {}), std::vector<int>{});
    wxFrame* residuos = AbreResultado(cmd::RESIDUOS, SlotJanela::Residuos);
    ASSERT_NE(residuos, nullptr);
    EXPECT_NE(ComparaComMenus(residuos, {cmd::CLASSIFICAR}), std::vector<int>{});
    // Other result windows keep Calculadora off.
    EXPECT_FALSE(Habilitada(cmd::CALCULADORA));
    {
        RespostaClassificar resposta;
        ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmd::CLASSIFICAR));
        ProcessaPendentes();
        EXPECT_EQ(resposta.vezes, 1);
    }
    janela->Activate();
    ProcessaPendentes();
    wxFrame* distribuicao = AbreResultado(cmd::DIST_FREQUENCIA, SlotJanela::DistFrequencia);
    ASSERT_NE(distribuicao, nullptr);
    EXPECT_EQ(EstadoItem(distribuicao, cmd::CLASSIFICAR), std::optional<bool>(false));
    ComparaComMenus(distribuicao, {});

    // The projection and Monte Carlo windows.
    janela->Activate();
    ProcessaPendentes();
    wxFrame* projecao = AbreResultado(cmd::PROJETAR, SlotJanela::Projecao);
    ASSERT_NE(projecao, nullptr);
    ComparaComMenus(projecao, {});
    // Its Calculadora shows the program's calculator when it is hidden and hides it when it
    // is shown.
    wxWindow* calculadora = wxWindow::FindWindowByName("calculadora", programa->Principal());
    ASSERT_NE(calculadora, nullptr);
    ASSERT_FALSE(calculadora->IsShown());
    // Shown means on the screen (GTK mapped it) and hidden off it. The server's report of
    // the first show arrives after the second click's hide: the window stays hidden.
    const auto AlternaCalculadora = [&](wxWindow* c) {
        const ItensGtk gtk;
        ASSERT_TRUE(gtk.Completo());
        ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmd::CALCULADORA));
        EXPECT_TRUE(Espera([&] { return c->IsShown() && gtk.mapeado(c->GetHandle()); }, 5000));
        ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmd::CALCULADORA));
        EXPECT_TRUE(Espera([&] { return !c->IsShown() && !gtk.mapeado(c->GetHandle()); }, 5000));
    };
    AlternaCalculadora(calculadora);
    janela->Activate();
    ProcessaPendentes();
    RespondeModal();
    wxFrame* monteCarlo = AbreResultado(cmd::MONTE_CARLO, SlotJanela::MonteCarlo);
    ASSERT_NE(monteCarlo, nullptr);
    ComparaComMenus(monteCarlo, {});
    AlternaCalculadora(calculadora);

    // The report edits: its buttons follow the text's selection, undo and clipboard. It
    // handles no model command: those buttons are off, calculated model or not.
    CWordPadView* relatorio = nullptr;
    wxFrame* quadro = AbreRelatorio(&relatorio);
    ASSERT_NE(quadro, nullptr);
    wxRichTextCtrl* texto = relatorio->Controle();
    PoeTexto("colado");
    EXPECT_EQ(ComparaComMenus(quadro, {cmdrel::LOCALIZAR, cmdrel::COLAR}), std::vector<int>{});
    const wxString inteiro = texto->GetValue();
    texto->SetSelection(0, 6);
    ComparaComMenus(quadro, {cmdrel::LOCALIZAR, cmdrel::COLAR, cmdrel::RECORTAR});
    ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmdrel::RECORTAR));
    ProcessaPendentes();
    EXPECT_EQ(texto->GetValue(), inteiro.Mid(6));
    ComparaComMenus(quadro, {cmdrel::LOCALIZAR, cmdrel::COLAR, cmdrel::DESFAZER});
    ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmdrel::DESFAZER));
    ProcessaPendentes();
    EXPECT_EQ(texto->GetValue(), inteiro);
    PoeTexto("colado");
    texto->SetInsertionPoint(0);
    ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmdrel::COLAR));
    ProcessaPendentes();
    EXPECT_EQ(texto->GetValue(), "colado" + inteiro);
    ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmdrel::LOCALIZAR));
    ProcessaPendentes();
    wxFindReplaceDialog* procura = nullptr;
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxFindReplaceDialog*>(w); d && d->IsShown()) procura = d;
    ASSERT_NE(procura, nullptr);
    EXPECT_EQ(procura->GetTitle(), "Localizar");
    procura->Close();
    ProcessaPendentes();
    relatorio->GetDocument()->Modify(false);
}

} // namespace

// A window made smaller than its bars (a column on the left taller than the window, two rows
// wider than it): the manager's layout squeezes what does not fit, but no bar stands in less
// than its own thickness, across its row or column and along it, and GTK has nothing to say.
TEST_F(Barras, NoBarIsGivenLessThanItsOwnThicknessInAWindowTooSmallForThem) {
    CMainFrame* principal = programa->Principal();
    Posiciona();
    EsperaDuasFilas(principal);
    const wxSize cliente = principal->GetClientSize();
    ArrastaAlca(cmd::BARRA_ESTATISTICA, principal->ClientToScreen(wxPoint(-12, cliente.y / 4)));
    ASSERT_TRUE(Espera([&] { return Painel(cmd::BARRA_ESTATISTICA).dock_direction == wxAUI_DOCK_LEFT; }, 5000));
    CapturaErros console(pasta / "console.txt");
    for (const wxSize tamanho : {wxSize(700, 260), wxSize(420, 200), wxSize(330, 245)}) {
        SCOPED_TRACE(tamanho.x);
        principal->SetSize(tamanho);
        Espera([&] { return principal->GetSize() == tamanho; }, 5000);
        ProcessaPendentes();
        principal->Update();
        for (int id : BARRAS) {
            SCOPED_TRACE(id);
            wxToolBar* b = principal->Barra(id);
            if (!b || !b->IsShown()) continue;
            const wxSize melhor = b->GetBestSize();
            const int espessura = b->IsVertical() ? melhor.x : melhor.y;
            EXPECT_GE(b->GetSize().x, espessura);
            EXPECT_GE(b->GetSize().y, espessura);
        }
    }
    const std::string texto = console.Termina();
    EXPECT_EQ(texto.find("Negative content"), std::string::npos) << texto;
}
