// The main window's tool bars: their buttons in the bars' order, and the edit, sort and help
// buttons each sending its command as the active window's menu item of the same id does and
// enabled exactly as that item, in the model window, the data window, result windows and a
// report.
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
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/arvores_teste.h"

#include <gtest/gtest.h>

#include <wx/clipbrd.h>
#include <wx/fdrepdlg.h>
#include <wx/menu.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace {

constexpr int BOTOES[] = {cmdrel::LOCALIZAR, cmdrel::DESFAZER, cmdrel::RECORTAR,
                          cmdrel::COLAR,     cmd::CLASSIFICAR, cmd::AJUDA_CONTEXTO};

// The state of the active window's menu item with the command's id, brought up to date as
// when its menu opens; nothing when the window's menus have no such item.
std::optional<bool> EstadoItem(wxFrame* janela, int id) {
    wxMenu* menu = nullptr;
    wxMenuItem* item = janela->GetMenuBar()->FindItem(IdWx(id), &menu);
    if (!item) return std::nullopt;
    menu->UpdateUI(janela->GetEventHandler());
    return item->IsEnabled();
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

struct Barras : ProgramaBase {
    CChildFrame* janela = nullptr;
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasResultados();
        GravaArvores(pasta / "arvores.qlt");
        Inicia(pasta / "arvores.qlt");
        janela = JanelaModelo();
        ASSERT_NE(janela, nullptr);
        DialogoEscolhaEquacao() = [](CQueltoDoc&, wxWindow*) { return false; };
    }
    wxToolBar* Barra() { return programa->Principal()->GetToolBar(); }

    // Each button is enabled exactly as the active window's item; a button whose command
    // has no item there is off. ligados: the buttons that must be on here.
    void ComparaComMenus(wxFrame* ativa, const std::vector<int>& ligados) {
        ASSERT_EQ(programa->Principal()->GetActiveChild(), ativa);
        Barra()->UpdateWindowUI();
        for (int id : BOTOES) {
            SCOPED_TRACE(id);
            const bool bBotao = Barra()->GetToolEnabled(IdWx(id));
            EXPECT_EQ(bBotao, EstadoItem(ativa, id).value_or(false));
            EXPECT_EQ(bBotao, std::find(ligados.begin(), ligados.end(), id) != ligados.end());
        }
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
    static bool EscolheMenu(wxFrame* w, int id) {
        if (!EstadoItem(w, id).value_or(false)) return false;
        EnviaMenu(w, id);
        return true;
    }
};

TEST_F(Barras, TheBarsHoldTheirButtonsInOrder) {
    wxToolBar* barra = Barra();
    std::vector<int> ids;
    for (std::size_t i = 0; i < barra->GetToolsCount(); ++i) {
        const wxToolBarToolBase* t = barra->GetToolByPos(static_cast<int>(i));
        if (t->IsControl()) break; // the format bar's boxes
        ids.push_back(t->IsSeparator() ? 0 : IdComando(t->GetId()));
    }
    // The four bars one after the other, a separator between two bars.
    const std::vector<int> esperados = {
        57600, 57601, 0,     57603, 0,     57636, 0,     57643, 0,     57635, 57634,
        57637, 0,     57609, 0,     57607, 0,     32831, 32834, 0,     32830, 0,
        32922, 32923, 32921, 32924, 0,     32849, 32853, 0,     32860, 0,     32852,
        32862, 32858, 32850, 32876, 0,     57669, 0,     32848, 0,     57665};
    EXPECT_EQ(::testing::PrintToString(ids), ::testing::PrintToString(esperados));
    // Context help is off from the start, before any update.
    EXPECT_FALSE(barra->GetToolEnabled(IdWx(cmd::AJUDA_CONTEXTO)));
}

TEST_F(Barras, EachButtonFollowsTheActiveWindowsMenuItem) {
    PoeTexto("12");
    // The model window edits nothing and sorts nothing.
    ComparaComMenus(janela, {});

    // The data window pastes and sorts; its buttons do what its items do.
    ASSERT_TRUE(EscolheMenu(janela, cmd::EDITAR_DADOS));
    ASSERT_TRUE(Espera([&] { return janela->Documento()->m_pJanelaDados != nullptr; }, 5000));
    ProcessaPendentes();
    auto* dados = dynamic_cast<CDadosFrame*>(janela->Documento()->m_pJanelaDados);
    ASSERT_NE(dados, nullptr);
    ComparaComMenus(dados, {cmdrel::COLAR, cmd::CLASSIFICAR});
    // Its own Salvar, Visualizar impressão and Imprimir items answer the buttons of theirs.
    const auto comparaArquivo = [&] {
        Barra()->UpdateWindowUI();
        for (const auto& [botao, item] : {std::pair{cmd::SALVAR, int(wxID_SAVE)},
                                          std::pair{cmd::VISUALIZAR_IMPRESSAO, int(wxID_PREVIEW)},
                                          std::pair{cmd::IMPRIMIR, int(wxID_PRINT)}}) {
            SCOPED_TRACE(botao);
            wxMenu* menu = nullptr;
            wxMenuItem* i = dados->GetMenuBar()->FindItem(item, &menu);
            ASSERT_NE(i, nullptr);
            menu->UpdateUI(dados->GetEventHandler());
            EXPECT_EQ(Barra()->GetToolEnabled(IdWx(botao)), i->IsEnabled());
        }
    };
    comparaArquivo();
    EXPECT_TRUE(Barra()->GetToolEnabled(IdWx(cmd::IMPRIMIR)));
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
    wxFrame* residuos = AbreResultado(cmd::RESIDUOS, SlotJanela::Residuos);
    ASSERT_NE(residuos, nullptr);
    ComparaComMenus(residuos, {cmd::CLASSIFICAR});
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

    // The report edits: its buttons follow the text's selection, undo and clipboard.
    janela->Activate();
    ProcessaPendentes();
    ASSERT_TRUE(EscolheMenu(janela, cmd::RESULTADOS));
    ProcessaPendentes();
    CWordPadView* relatorio = nullptr;
    for (wxDocument* d : programa->Gerente()->GetDocumentsVector())
        if (auto* r = dynamic_cast<CWordPadDoc*>(d)) relatorio = r->GetView();
    ASSERT_NE(relatorio, nullptr);
    auto* quadro = dynamic_cast<wxFrame*>(relatorio->GetFrame());
    ASSERT_NE(quadro, nullptr);
    wxRichTextCtrl* texto = relatorio->Controle();
    PoeTexto("colado");
    ComparaComMenus(quadro, {cmdrel::LOCALIZAR, cmdrel::COLAR});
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
