// The program's main road under a display: start with a model file, calculate it through
// the real libqltCalcular.so with its options dialog answered here, and read the t values
// of the model view (R's lm on the same data gives the figures). Also the second instance
// started on the open model.
#include "model/cp1252.h"
#include "model/numeros.h"
#include "model/ui/assistente_modelo.h"
#include "model/ui/quelto_doc.h"
#include "platform/perfil.h"
#include "resources/textos.h"
#include "shell/janelas/abas_mdi.h"
#include "shell/controles/ids_comando.h"
#include "shell/data/dados_bar.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/data/nucleo/grade_registros.h"
#include "shell/grade/grid_modelo.h"
#include "shell/impressao/configurar_pagina.h"
#include "shell/impressao/margens_dlg.h"
#include "shell/janelas/quelto_view.h"
#include "shell/nucleo/opcoes_programa.h"
#include "shell/janelas/report_ctrl_modelo.h"
#include "tests/shell/arvores_teste.h"
#include "tests/shell/programa_teste.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/process.h>
#include <wx/radiobut.h>
#include <wx/stopwatch.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <utility>
#include <vector>
#include <sys/un.h>
#include <sys/socket.h>
#include <wx/fileconf.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// R: summary(lm(Volume ~ Girth + Height, trees))$coefficients[, "t value"]
constexpr double T_GIRTH = 17.81608408834;
constexpr double T_HEIGHT = 2.60659359692;

// Chooses a menu item of a window as the user does: the menu brings its items up to date
// when it opens, and only an enabled item sends its command. False when the item is
// missing or disabled.
bool EscolheMenu(wxFrame* janela, int id) {
    wxMenu* menu = nullptr;
    wxMenuItem* item = janela->GetMenuBar()->FindItem(IdWx(id), &menu);
    if (!item)
        return false;
    menu->UpdateUI(janela->GetEventHandler());
    if (!item->IsEnabled())
        return false;
    wxCommandEvent e(wxEVT_MENU, IdWx(id));
    e.SetEventObject(menu);
    janela->ProcessWindowEvent(e);
    return true;
}

// Types a value into the data window's entry bar (for its current cell); Enter stores it.
void DigitaNaBarra(CDadosFrame* dados, const char* texto, bool bEnter) {
    wxTextCtrl* t = dados->Barra()->Texto();
    t->SetValue(texto);
    if (bEnter) {
        wxCommandEvent e(wxEVT_TEXT_ENTER, t->GetId());
        e.SetEventObject(t);
        t->ProcessWindowEvent(e);
    }
}

// The file's calculated flag and the first tree's Girth.
std::pair<bool, double> CalculadoEGirth(const std::filesystem::path& arquivo) {
    auto cab = std::make_unique<CabecalhoModelo>();
    ListaDados lidos;
    ListaAvaliandos aval;
    if (LeCabecalhoModelo(arquivo, cab.get()) != 1 ||
        LeRegistrosModelo(arquivo, *cab, lidos, aval) != 1 || lidos.empty())
        return {false, -1};
    return {cab->nCalculado != 0, lidos[0]->dValores[0]};
}

// Starts build/bin/Quelto on a model as a user does, with the test's folder as HOME.
std::pair<long, wxProcess*> LancaQuelto(const PastaTemporaria& pasta,
                                        const std::filesystem::path& arquivo) {
    const wxString programa((std::filesystem::path(QLT_BIN_DIR) / "Quelto").c_str(), *wxConvFileName);
    const wxString caminho(arquivo.c_str(), *wxConvFileName);
    const wchar_t* args[] = {programa.wc_str(), caminho.wc_str(), L"-nosplash", nullptr};
    wxExecuteEnv env;
    wxGetEnvMap(&env.env);
    env.env["HOME"] = wxString(pasta.Caminho().c_str(), *wxConvFileName);
    auto* processo = new wxProcess;
    processo->Redirect();
    const long pid = wxExecute(args, wxEXEC_ASYNC, processo, &env);
    return std::make_pair(pid, processo);
}


struct ProgramaTeste : ProgramaBase {
    void SetUp() override {
        GravaArvores(pasta / "arvores.qlt");
        Inicia(pasta / "arvores.qlt", PastaPrograma());
    }
    virtual std::filesystem::path PastaPrograma() const { return QLT_BIN_DIR; }
    std::filesystem::path CopiaExemplo() {
        const auto exemplo = pasta / "apartamentos.qlt";
        std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", exemplo);
        return exemplo;
    }
    // Opens a model file as the program does and returns its model window.
    CChildFrame* AbreModelo(const std::filesystem::path& arquivo) {
        if (!programa->Gerente()->CreateDocument(wxString(arquivo.c_str(), *wxConvFileName),
                                                 wxDOC_SILENT))
            return nullptr;
        ProcessaPendentes();
        return JanelaModelo();
    }
    // "Editar ..." in the model window's menu; the first tree's Girth made current.
    CDadosFrame* AbreDados(CChildFrame* janela) {
        CQueltoDoc* doc = janela->Documento();
        if (!EscolheMenu(janela, cmd::EDITAR_DADOS) ||
            !Espera([&] { return doc->m_pJanelaDados != nullptr; }, 5000))
            return nullptr;
        ProcessaPendentes();
        auto* dados = dynamic_cast<CDadosFrame*>(doc->m_pJanelaDados);
        dados->Dados()->Grade().SetGridCursor(1, 7);
        EXPECT_EQ(dados->Barra()->Rotulo()->GetLabel(), "0001/Girth");
        return dados;
    }
};

} // namespace

TEST_F(ProgramaTeste, CalculateThroughTheLibraryShowsTheTValuesOfR) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CQueltoDoc* doc = janela->Documento();
    int escolhas = 0;
    DialogoEscolhaEquacao() = [&](CQueltoDoc&, wxWindow*) {
        ++escolhas;
        return false;
    };
    RespostaOpcoes resposta;
    wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CALCULAR));
    ASSERT_TRUE(Espera([&] { return doc->Cabecalho()->nCalculado != 0; }));
    ProcessaPendentes();
    EXPECT_TRUE(resposta.respondeu);
    EXPECT_EQ(doc->Cabecalho()->nEquacoes, 1);
    EXPECT_EQ(escolhas, 0); // the posted equation choice was dropped by its rule
    EXPECT_TRUE(avisos.mensagens.empty());

    CReportCtrlModelo* lista = janela->Vista()->Lista();
    ASSERT_EQ(lista->GetItemCount(), 3);
    double t = 0;
    ASSERT_TRUE(LeNumero(lista->GetItemText(0, 6).utf8_string(), t));
    EXPECT_NEAR(t, T_GIRTH, 0.01);
    ASSERT_TRUE(LeNumero(lista->GetItemText(1, 6).utf8_string(), t));
    EXPECT_NEAR(t, T_HEIGHT, 0.01);
    EXPECT_EQ(lista->GetItemText(2, 4), "x");
    EXPECT_EQ(lista->GetItemText(2, 6), "");
}

// The file lost its records after the model opened: the data window says so as it reads
// them. That message's idle time, with the window still hidden, attached the model window's
// menu bar a second time (wx's assertion); the window opens in front with its own menu bar.
TEST_F(ProgramaTeste, AMessageWhileTheDataWindowReadsLeavesEachMenuBarAttachedOnce) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CQueltoDoc* doc = janela->Documento();
    ProcessaPendentes();
    ASSERT_EQ(janela->GetMenuBar()->GetFrame(), janela);
    std::filesystem::resize_file(pasta / "arvores.qlt", TAMANHO_CABECALHO);
    NotificadorComOcioso ocioso;
    CQueltoDoc::Servicos().notificador = &ocioso;
    ASSERT_TRUE(EscolheMenu(janela, cmd::EDITAR_DADOS));
    ProcessaPendentes();
    CQueltoDoc::Servicos().notificador = &avisos;
    EXPECT_NE(std::find(ocioso.mensagens.begin(), ocioso.mensagens.end(), MSG_ACESSO_NEGADO),
              ocioso.mensagens.end());
    auto* dados = dynamic_cast<CDadosFrame*>(doc->m_pJanelaDados);
    ASSERT_NE(dados, nullptr);
    EXPECT_EQ(programa->Principal()->GetActiveChild(), dados);
    EXPECT_EQ(dados->GetMenuBar()->GetFrame(), dados);
    EXPECT_TRUE(dados->GetMenuBar()->IsShown());
    EXPECT_FALSE(janela->GetMenuBar()->IsAttached());
}

// A window opened and gone again before the next idle time: a new model whose wizard is
// cancelled (its model window is made first), the data window closed by itself or with the
// model's windows right behind its opening. wx still meant to bring the newest tab forward
// and attach its menu bar, and attached the model window's, already attached, a second time
// (wx's assertion). The model window stays in front with its bar.
TEST_F(ProgramaTeste, AWindowGoneBeforeIdleTimeLeavesTheModelMenuBarAttachedOnce) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CQueltoDoc* doc = janela->Documento();
    const auto abreDados = [&] {
        EXPECT_TRUE(EscolheMenu(janela, cmd::EDITAR_DADOS));
        return doc->m_pJanelaDados;
    };
    const std::vector<std::pair<const char*, std::function<void()>>> casos = {
        {"a new model's wizard cancelled", [&] {
             CQueltoDoc::Servicos().assistente = [](CabecalhoModelo&, const ListaDefinicoes&,
                                                    SenhaSessao&) { return false; };
             wxCommandEvent novo(wxEVT_MENU, cmd::NOVO);
             programa->Principal()->ProcessWindowEvent(novo);
             CQueltoDoc::Servicos().assistente = nullptr;
         }},
        {"the data window's own close", [&] {
             if (wxWindow* dados = abreDados()) dados->Close(true);
         }},
        {"the model's windows closed", [&] {
             if (abreDados()) janela->FechaJanelasResultado();
         }},
    };
    for (const auto& [nome, abreEFecha] : casos) {
        SCOPED_TRACE(nome);
        ProcessaPendentes();
        ASSERT_EQ(janela->GetMenuBar()->GetFrame(), janela);
        abreEFecha();
        ASSERT_EQ(programa->Principal()->GetClientWindow()->GetChildren().size(), 1u);
        wxTheApp->ProcessIdle();
        ProcessaPendentes();
        EXPECT_EQ(programa->Principal()->GetActiveChild(), janela);
        EXPECT_EQ(janela->GetMenuBar()->GetFrame(), janela);
        EXPECT_TRUE(janela->GetMenuBar()->IsShown());
    }
}

// A window closed (Ctrl+W) hands the main window the menu bar of the window that comes
// forward at once, before the event loop runs again: wx showed it only at its next idle time,
// and the main window stood without a menu bar meanwhile (its bars and tabs jumped up). The
// last window closed leaves the main window's own menu bar.
TEST_F(ProgramaTeste, AClosedWindowLeavesTheNextWindowsMenuBarShownAtOnce) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CMainFrame* principal = programa->Principal();
    // The menu bars shown in the main window, by their frames.
    const auto mostradas = [&] {
        std::vector<wxFrame*> r;
        if (principal->GetMenuBar()->IsShown()) r.push_back(principal);
        for (wxWindow* w : principal->GetClientWindow()->GetChildren())
            if (auto* f = dynamic_cast<wxMDIChildFrame*>(w); f && f->GetMenuBar() && f->GetMenuBar()->IsShown())
                r.push_back(f);
        return r;
    };
    ASSERT_NE(AbreDados(janela), nullptr);
    ProcessaPendentes();
    wxMDIChildFrame* dados = principal->GetActiveChild();
    ASSERT_NE(dados, janela);
    ASSERT_EQ(mostradas(), std::vector<wxFrame*>{dados});
    ASSERT_TRUE(FechaJanelaFilha(dados));
    EXPECT_EQ(mostradas(), std::vector<wxFrame*>{janela});
    EXPECT_EQ(janela->GetMenuBar()->GetFrame(), janela);
    ProcessaPendentes();
    EXPECT_EQ(mostradas(), std::vector<wxFrame*>{janela});

    ASSERT_TRUE(FechaJanelaFilha(janela));
    EXPECT_EQ(mostradas(), std::vector<wxFrame*>{principal});
    EXPECT_EQ(principal->GetMenuBar()->GetFrame(), principal);
    ProcessaPendentes();
    EXPECT_EQ(mostradas(), std::vector<wxFrame*>{principal});
}

TEST_F(ProgramaTeste, CalculationWaitsForTheOpenDataWindowAndRunsOnItsSavedEdits) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CQueltoDoc* doc = janela->Documento();
    DialogoEscolhaEquacao() = [](CQueltoDoc&, wxWindow*) { return false; };
    wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::EDITAR_DADOS));
    ASSERT_TRUE(Espera([&] { return doc->m_pJanelaDados != nullptr; }, 5000));
    auto* dados = dynamic_cast<CDadosFrame*>(doc->m_pJanelaDados);
    ASSERT_NE(dados, nullptr);
    CGridModelo& grade = dados->Dados()->Grade();
    EXPECT_EQ(grade.GetNumberRows(), 1 + 31); // the title row and the 31 trees
    EXPECT_EQ(grade.TextoCelula(0, 7), "Girth");
    EXPECT_TRUE(avisos.perguntas.empty());
    // Typing goes to the grid at once. Test programs share one display, so the check is
    // made only while this program's window has the keyboard.
    const auto focoNaGrade = [&] {
        for (wxWindow* f = wxWindow::FindFocus(); f; f = f->GetParent())
            if (f == &grade) return true;
        return false;
    };
    auto* principal = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(&grade));
    ASSERT_NE(principal, nullptr);
    if (Espera([&] { return principal->IsActive(); }, 3000)) {
        EXPECT_TRUE(Espera(focoNaGrade, 3000) || !principal->IsActive());
    }

    // An edited cell: Cancel at the question keeps the window, its edit, and no calculation.
    ASSERT_TRUE(grade.AlteraTextoValidado(1, 7, "9"));
    ASSERT_TRUE(doc->IsModified());
    avisos.respostas = {RespostaPergunta::Cancelar};
    wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CALCULAR));
    ASSERT_TRUE(Espera([&] { return !avisos.perguntas.empty(); }, 5000));
    Espera([] { return false; }, 300);
    EXPECT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_EQ(doc->Cabecalho()->nCalculado, 0);
    EXPECT_EQ(doc->m_pJanelaDados, dados);
    EXPECT_EQ(grade.TextoCelula(1, 7), "9");

    // Yes: the edit is saved, the window closes and the calculation runs on the saved file.
    avisos.perguntas.clear();
    avisos.respostas = {RespostaPergunta::Sim, RespostaPergunta::Sim};
    RespostaOpcoes resposta;
    wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CALCULAR));
    ASSERT_TRUE(Espera([&] { return doc->Cabecalho()->nCalculado != 0; }));
    ProcessaPendentes();
    EXPECT_TRUE(resposta.respondeu);
    EXPECT_EQ(doc->m_pJanelaDados, nullptr);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(avisos.mensagens.empty());
    auto cab = std::make_unique<CabecalhoModelo>();
    ListaDados lidos;
    ListaAvaliandos aval;
    ASSERT_EQ(LeCabecalhoModelo(pasta / "arvores.qlt", cab.get()), 1);
    ASSERT_EQ(LeRegistrosModelo(pasta / "arvores.qlt", *cab, lidos, aval), 1);
    EXPECT_DOUBLE_EQ(lidos[0]->dValores[0], 9);
    EXPECT_NE(cab->nCalculado, 0);
}

TEST_F(ProgramaTeste, PageSetupWritesTheHeaderFieldsAndLeavesTheModelModified) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CQueltoDoc* doc = janela->Documento();
    CabecalhoModelo& cab = *doc->Cabecalho();
    cab.bRodape = 1;
    cab.bCabecalho = 1;
    // The footer switched off, then the dialog closed by Escape: the switch stays.
    wxTimer escape;
    escape.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (wxDialog* d = DialogoModal(wxString::FromUTF8("Configurar Página"))) {
            escape.Stop();
            auto* rodape = dynamic_cast<wxCheckBox*>(d->FindWindow(1036));
            ASSERT_NE(rodape, nullptr);
            rodape->SetValue(true);
            Envia(d, 1036, wxEVT_CHECKBOX);
            d->EndModal(wxID_CANCEL);
        }
    });
    escape.Start(50);
    wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CONFIGURAR_PAGINA));
    ASSERT_TRUE(Espera([&] { return !escape.IsRunning(); }, 5000));
    ProcessaPendentes();
    EXPECT_EQ(cab.bRodape, 0);
    EXPECT_EQ(cab.bCabecalho, 1);
    EXPECT_TRUE(doc->IsModified());

    // A header line typed and "Fechar": the line is stored and the save question is asked.
    avisos.respostas = {RespostaPergunta::Sim};
    wxTimer fechar;
    fechar.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (wxDialog* d = DialogoModal(wxString::FromUTF8("Configurar Página"))) {
            fechar.Stop();
            auto* linha = dynamic_cast<wxTextCtrl*>(d->FindWindow(1068));
            ASSERT_NE(linha, nullptr);
            linha->SetValue(wxString::FromUTF8("Avaliação Árvores"));
            Envia(d, wxID_OK, wxEVT_BUTTON);
        }
    });
    fechar.Start(50);
    wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CONFIGURAR_PAGINA));
    ASSERT_TRUE(Espera([&] { return !fechar.IsRunning(); }, 5000));
    ProcessaPendentes();
    EXPECT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_FALSE(doc->IsModified());
    auto lido = std::make_unique<CabecalhoModelo>();
    ASSERT_EQ(LeCabecalhoModelo(pasta / "arvores.qlt", lido.get()), 1);
    EXPECT_EQ(LeTextoFixo(lido->szCabecalho1), "Avaliação Árvores");
    EXPECT_EQ(lido->bRodape, 0);

    // Answered "Não": the model stays modified, so its other changes are still asked about
    // when it closes, and the file is untouched.
    avisos.respostas = {RespostaPergunta::Nao};
    fechar.Start(50);
    wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CONFIGURAR_PAGINA));
    ASSERT_TRUE(Espera([&] { return !fechar.IsRunning(); }, 5000));
    ProcessaPendentes();
    EXPECT_EQ(avisos.perguntas.size(), 2u);
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(ProgramaTeste, TheExampleModelOpensCalculatedWithTransformationsAndTValues) {
    CChildFrame* janela = AbreModelo(CopiaExemplo());
    ASSERT_NE(janela, nullptr);
    const CabecalhoModelo& cab = *janela->Documento()->Cabecalho();
    ASSERT_NE(cab.nCalculado, 0);
    ASSERT_GE(cab.nEquacoes, 1);
    CReportCtrlModelo* lista = janela->Vista()->Lista();
    ASSERT_EQ(lista->GetItemCount(), cab.nVariaveis);
    int comT = 0;
    for (int v = 0; v < cab.nVariaveis; ++v) {
        EXPECT_NE(lista->GetItemText(v, 4), "") << v; // every variable shows its transformation
        double t = 0;
        if (v != cab.nDependente && LeNumero(lista->GetItemText(v, 6).utf8_string(), t))
            ++comT;
    }
    EXPECT_GE(comT, 1);
    EXPECT_EQ(lista->GetItemText(cab.nDependente, 6), "");
}

// The search shows the library's progress window. It must be gone before the library is
// unloaded: deleted later, at idle time, it ran into unmapped code seconds after every
// calculation and took the other models' unsaved edits with the program.
TEST_F(ProgramaTeste, CalculatingTheExampleBySearchLeavesNothingOfTheLibraryBehind) {
    CQueltoDoc* outro = JanelaModelo()->Documento();
    outro->Cabecalho()->bCabecalho = 1;
    outro->Modify(true);
    const auto exemplo = CopiaExemplo();
    auto cab = std::make_unique<CabecalhoModelo>();
    ASSERT_EQ(LeCabecalhoModelo(exemplo, cab.get()), 1);
    ASSERT_EQ(cab->opcoes.nMetodo, METODO_GERAL);
    {
        ListaDados dados;
        ListaAvaliandos avaliandos;
        ASSERT_EQ(LeRegistrosModelo(exemplo, *cab, dados, avaliandos), 1);
        cab->nCalculado = 0; // so that the file shows the new calculation
        cab->nEquacoes = 0;
        ASSERT_EQ(GravaModelo(exemplo, *cab, &dados, &avaliandos), 1);
    }
    CChildFrame* janela = AbreModelo(exemplo);
    ASSERT_NE(janela, nullptr);
    CQueltoDoc* doc = janela->Documento();
    ASSERT_NE(doc, outro);
    const std::size_t janelasAntes = wxTopLevelWindows.size();
    int escolhas = 0;
    DialogoEscolhaEquacao() = [&](CQueltoDoc&, wxWindow*) {
        ++escolhas;
        return false;
    };
    RespostaOpcoes resposta(false);
    wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CALCULAR));
    ASSERT_TRUE(Espera([&] { return escolhas > 0; }, 60000));
    EXPECT_TRUE(resposta.respondeu);
    wxStopWatch relogio;
    while (relogio.Time() < 5000) { // idle time, as the program's loop gives it
        ProcessaEventosPendentes();
        wxMilliSleep(20);
    }
    EXPECT_EQ(wxTopLevelWindows.size(), janelasAntes);
    EXPECT_EQ(doc->Cabecalho()->nCalculado, METODO_GERAL);
    EXPECT_GE(doc->Cabecalho()->nEquacoes, 1);
    ASSERT_EQ(LeCabecalhoModelo(exemplo, cab.get()), 1);
    EXPECT_EQ(cab->nCalculado, METODO_GERAL);
    EXPECT_EQ(cab->nEquacoes, doc->Cabecalho()->nEquacoes);
    EXPECT_TRUE(outro->IsModified());
    EXPECT_TRUE(avisos.mensagens.empty());
}

namespace {
struct ProgramaComBibliotecaDesleixada : ProgramaTeste {
    std::filesystem::path PastaPrograma() const override { return QLT_FALSA_JANELAS_DIR; }
};
} // namespace

// Whatever a library leaves of its windows (a dialog closed with Destroy(), a frame with a
// running timer) the program deletes before it unloads the library.
TEST_F(ProgramaComBibliotecaDesleixada, WindowsTheLibraryLeftAreGoneBeforeItIsUnloaded) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    const std::size_t janelasAntes = wxTopLevelWindows.size();
    wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CALCULAR));
    ASSERT_TRUE(Espera([&] { return std::filesystem::exists(pasta / "arvores.qlt.chamada"); }));
    wxStopWatch relogio;
    while (relogio.Time() < 2000) {
        ProcessaEventosPendentes();
        wxMilliSleep(20);
    }
    EXPECT_EQ(wxTopLevelWindows.size(), janelasAntes);
    EXPECT_TRUE(avisos.mensagens.empty());
}

TEST_F(ProgramaTeste, EquationChoiceRunsWhenTwoEquationsWereKept) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    int escolhas = 0;
    DialogoEscolhaEquacao() = [&](CQueltoDoc&, wxWindow*) {
        ++escolhas;
        return false;
    };
    CabecalhoModelo& cab = *janela->Documento()->Cabecalho();
    cab.nCalculado = 1;
    cab.nEquacoes = 2;
    wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::MODELOS));
    ProcessaPendentes();
    EXPECT_EQ(escolhas, 1);
    cab.nEquacoes = 1;
    wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::MODELOS));
    ProcessaPendentes();
    EXPECT_EQ(escolhas, 1);
}

TEST_F(ProgramaTeste, UncheckingAVariableMarksTheModelNotCalculatedAndALockedModelRefuses) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CQueltoDoc* doc = janela->Documento();
    CabecalhoModelo& cab = *doc->Cabecalho();
    cab.nCalculado = 1;
    cab.bRedeTreinada = 1;
    janela->Vista()->AlternaVariavel(0, false);
    EXPECT_EQ(cab.bHabilitada[0], 0);
    EXPECT_EQ(cab.nCalculado, 0);
    EXPECT_EQ(cab.bRedeTreinada, 0);
    EXPECT_TRUE(doc->IsModified());
    cab.bProtegido = 1;
    cab.bDesbloqueado = 0;
    janela->Vista()->AlternaVariavel(0, true);
    EXPECT_EQ(cab.bHabilitada[0], 0);
    EXPECT_EQ(avisos.mensagens, std::vector<std::string>{"Modelo protegido por senha !"});
    EXPECT_FALSE(janela->Vista()->Lista()->IsItemChecked(0));
}

TEST_F(ProgramaTeste, SecondInstanceOnAModelOpenInAnyWindowHandsItOverAndExitsWithZero) {
    std::filesystem::copy_file(pasta / "arvores.qlt", pasta / "outro.qlt");
    std::filesystem::copy_file(pasta / "arvores.qlt", pasta / "livre.qlt");
    // Starts the program and returns its exit status once it ends by itself (-1 when it
    // has not ended within two minutes, a bound for failures only: it is then ended).
    auto saida = [&](const std::filesystem::path& arquivo) {
        auto [pid, processo] = LancaQuelto(pasta, arquivo);
        EXPECT_GT(pid, 0);
        auto codigo = std::make_shared<int>(-1);
        processo->Bind(wxEVT_END_PROCESS, [codigo](wxProcessEvent& e) { *codigo = e.GetExitCode(); });
        if (!Espera([&] { return *codigo != -1; }, 120000)) {
            wxProcess::Kill(static_cast<int>(pid), wxSIGKILL);
            Espera([&] { return *codigo != -1; }, 30000);
            return -1;
        }
        return *codigo;
    };
    // The active model.
    EXPECT_EQ(saida(pasta / "arvores.qlt"), 0);

    // Another model becomes active; the first one is still open, in a window behind: the
    // running instance takes it all the same and brings its window forward.
    ASSERT_NE(programa->Gerente()->CreateDocument(
                  wxString((pasta / "outro.qlt").c_str(), *wxConvFileName), wxDOC_SILENT),
              nullptr);
    ProcessaPendentes();
    ASSERT_NE(programa->Principal()->CaminhoAtivo(), (pasta / "arvores.qlt").string());
    EXPECT_EQ(saida(pasta / "arvores.qlt"), 0);
    EXPECT_EQ(CaminhoCanonico(programa->Principal()->CaminhoAtivo()),
              CaminhoCanonico(pasta / "arvores.qlt"));

    // A model open nowhere: the new instance starts on its own, which it shows by opening
    // its own hand-over socket, and keeps running.
    auto [pid, processo] = LancaQuelto(pasta, pasta / "livre.qlt");
    ASSERT_GT(pid, 0);
    auto bTerminou = std::make_shared<bool>(false);
    processo->Bind(wxEVT_END_PROCESS, [bTerminou](wxProcessEvent&) { *bTerminou = true; });
    const auto dele = pasta / "run" / "quelto" / (std::to_string(pid) + ".sock");
    Espera([&] { return *bTerminou || std::filesystem::exists(dele); }, 120000);
    EXPECT_TRUE(std::filesystem::exists(dele));
    EXPECT_FALSE(*bTerminou);
    wxProcess::Kill(static_cast<int>(pid), wxSIGKILL);
    Espera([&] { return *bTerminou; }, 30000);
}

TEST_F(ProgramaTeste, AnEmptyModelFileIsOfTheWrongFormatAndOpensNothing) {
    const auto vazio = pasta / "vazio.qlt";
    std::ofstream(vazio).close();
    wxDocManager* gerente = programa->Gerente();
    const std::size_t documentos = gerente->GetDocuments().size();
    EXPECT_EQ(gerente->CreateDocument(wxString(vazio.c_str(), *wxConvFileName), wxDOC_SILENT),
              nullptr);
    ProcessaPendentes();
    EXPECT_EQ(avisos.mensagens, std::vector<std::string>{Texto(279)});
    EXPECT_EQ(gerente->GetDocuments().size(), documentos);
    EXPECT_EQ(std::filesystem::file_size(vazio), 0u);
}

// A folder where a save of the model fails: a small file system that the model almost
// fills (as the superuser, who may mount one), otherwise a folder without write
// permission. Empty when neither can be had here.
class PastaSemEspaco {
public:
    explicit PastaSemEspaco(const std::filesystem::path& pasta) : m_pasta(pasta) {
        std::filesystem::create_directory(m_pasta);
        if (::geteuid() == 0) {
            m_bMontada = ::mount("tmpfs", m_pasta.c_str(), "tmpfs", 0, "size=1m") == 0;
            m_motivo = "não há espaço livre no disco";
        } else {
            m_motivo = "acesso negado à pasta ou ao arquivo";
        }
    }
    ~PastaSemEspaco() {
        std::filesystem::permissions(m_pasta, std::filesystem::perms::owner_all);
        if (m_bMontada)
            ::umount2(m_pasta.c_str(), MNT_DETACH);
    }
    bool Disponivel() const { return m_bMontada || ::geteuid() != 0; }
    // Puts the model in the folder and takes away what a save of it needs.
    void Recebe(const std::filesystem::path& modelo) {
        const auto destino = m_pasta / modelo.filename();
        std::filesystem::copy_file(modelo, destino);
        if (m_bMontada) {
            // What is left is less than a second copy of the model.
            const auto livre = std::filesystem::space(m_pasta).available;
            const auto enchimento = livre - std::filesystem::file_size(destino) / 2;
            std::ofstream(m_pasta / "enchimento") << std::string(enchimento, 'x');
        } else {
            std::filesystem::permissions(m_pasta, std::filesystem::perms::owner_read |
                                                      std::filesystem::perms::owner_exec);
        }
    }
    const std::string& Motivo() const { return m_motivo; }

private:
    std::filesystem::path m_pasta;
    bool m_bMontada = false;
    std::string m_motivo;
};

TEST_F(ProgramaTeste, AFailedSaveSaysWhyKeepsTheModelModifiedAndTheOldFile) {
    PastaSemEspaco cheia(pasta / "cheia");
    if (!cheia.Disponivel())
        GTEST_SKIP() << "no small file system could be mounted, and the superuser writes "
                        "into any folder: no save can be made to fail here";
    const auto arquivo = pasta / "cheia" / "arvores.qlt";
    cheia.Recebe(pasta / "arvores.qlt");
    std::ifstream leitura(arquivo, std::ios::binary);
    const std::string antes{std::istreambuf_iterator<char>(leitura), {}};
    const auto nomesAntes = std::distance(std::filesystem::directory_iterator(pasta / "cheia"),
                                          std::filesystem::directory_iterator());

    auto* doc = dynamic_cast<CQueltoDoc*>(programa->Gerente()->CreateDocument(
        wxString(arquivo.c_str(), *wxConvFileName), wxDOC_SILENT));
    ASSERT_NE(doc, nullptr);
    ProcessaPendentes();
    ASSERT_TRUE(doc->DesabilitaDado(3));
    wxFrame* janela = dynamic_cast<wxFrame*>(doc->GetFirstView()->GetFrame());
    ASSERT_NE(janela, nullptr);
    EXPECT_TRUE(janela->GetTitle().EndsWith("*")) << janela->GetTitle();

    // File > Save, as the menu sends it.
    wxQueueEvent(programa->Principal(), new wxCommandEvent(wxEVT_MENU, IdWx(cmd::SALVAR)));
    ASSERT_TRUE(Espera([&] { return !avisos.mensagens.empty(); }, 5000));
    ProcessaPendentes();
    ASSERT_EQ(avisos.mensagens.size(), 1u);
    const std::string& aviso = avisos.mensagens[0];
    EXPECT_NE(aviso.find(arquivo.string()), std::string::npos) << aviso;
    EXPECT_NE(aviso.find(cheia.Motivo()), std::string::npos) << aviso;
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(janela->GetTitle().EndsWith("*")) << janela->GetTitle();
    // Nothing lost: the change is still in memory, the old file is as it was and no
    // temporary file stays behind (beside the open model's lock file).
    EXPECT_EQ(doc->Dados()[3]->bDesabilitado, 1);
    std::ifstream depois(arquivo, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(depois), {}) == antes);
    EXPECT_TRUE(std::filesystem::exists(pasta / "cheia" / ".arvores.qlt.lock"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta / "cheia"),
                            std::filesystem::directory_iterator()),
              nomesAntes + 1);
    doc->Modify(false);
    doc->DeleteAllViews();
    ProcessaPendentes();
}

TEST_F(ProgramaTeste, ClosingAnEditedDataWindowCalculatesItsOwnModelWhicheverWindowIsActive) {
    CChildFrame* a = JanelaModelo();
    ASSERT_NE(a, nullptr);
    CQueltoDoc* docA = a->Documento();
    std::filesystem::copy_file(pasta / "arvores.qlt", pasta / "outro.qlt");
    ASSERT_NE(programa->Gerente()->CreateDocument(
                  wxString((pasta / "outro.qlt").c_str(), *wxConvFileName), wxDOC_SILENT),
              nullptr);
    ProcessaPendentes();
    CChildFrame* b = JanelaModelo();
    ASSERT_NE(b, a);
    const std::string arquivoB = LeBytes(pasta / "outro.qlt");
    DialogoEscolhaEquacao() = [](CQueltoDoc&, wxWindow*) { return false; };

    a->Activate();
    ProcessaPendentes();
    CDadosFrame* dados = AbreDados(a);
    ASSERT_NE(dados, nullptr);
    DigitaNaBarra(dados, "9", true);
    ASSERT_TRUE(docA->IsModified());

    // "Fechar" on the bar and Yes; model B becomes active before the follow-up runs.
    avisos.respostas = {RespostaPergunta::Sim};
    RespostaOpcoes resposta;
    Clica(dynamic_cast<wxButton*>(dados->Barra()->FindWindow(ID_FECHAR_DADOS)));
    b->Activate();
    ASSERT_TRUE(Espera([&] { return docA->Cabecalho()->nCalculado != 0; }));
    ProcessaPendentes();
    EXPECT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_EQ(docA->m_pJanelaDados, nullptr);
    EXPECT_EQ(CalculadoEGirth(pasta / "arvores.qlt"), std::make_pair(true, 9.0));
    EXPECT_EQ(b->Documento()->Cabecalho()->nCalculado, 0);
    EXPECT_EQ(LeBytes(pasta / "outro.qlt"), arquivoB);
    EXPECT_EQ(programa->Principal()->GetActiveChild(), a); // the closed window's model
}

TEST_F(ProgramaTeste, CalculateOnTheToolBarWhileTheDataWindowIsActiveCalculatesItsModel) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CQueltoDoc* doc = janela->Documento();
    DialogoEscolhaEquacao() = [](CQueltoDoc&, wxWindow*) { return false; };
    CDadosFrame* dados = AbreDados(janela);
    ASSERT_NE(dados, nullptr);
    DigitaNaBarra(dados, "9", false); // typed, still in the bar

    // The tool bar and the data window's menus follow the model window's rules; the model
    // window's own commands do nothing here and are off.
    wxFrame* principal = programa->Principal();
    EXPECT_FALSE(FerramentaHabilitada(principal, cmd::EQUACAO)); // not calculated
    EXPECT_FALSE(FerramentaHabilitada(principal, cmd::EDITAR_DADOS));
    EXPECT_TRUE(FerramentaHabilitada(principal, cmd::INCLUIR_VARIAVEL));
    EXPECT_FALSE(EscolheMenu(dados, cmd::CORRELACOES));

    avisos.respostas = {RespostaPergunta::Sim};
    RespostaOpcoes resposta;
    ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmd::CALCULAR));
    ASSERT_TRUE(Espera([&] { return doc->Cabecalho()->nCalculado != 0; }));
    ProcessaPendentes();
    EXPECT_TRUE(resposta.respondeu);
    // The model window's save question took the typed value into the file first.
    ASSERT_FALSE(avisos.perguntas.empty());
    EXPECT_EQ(avisos.perguntas[0], PerguntaSalvar(doc->GetUserReadableName().utf8_string()));
    EXPECT_EQ(doc->m_pJanelaDados, nullptr);
    EXPECT_EQ(CalculadoEGirth(pasta / "arvores.qlt"), std::make_pair(true, 9.0));

    // The same with the value still in the cell's own editor.
    dados = AbreDados(janela);
    ASSERT_NE(dados, nullptr);
    CGridModelo& grade = dados->Dados()->Grade();
    grade.EnableCellEditControl();
    ASSERT_TRUE(grade.IsCellEditControlEnabled());
    wxGridCellEditor* celula = grade.GetCellEditor(1, 7);
    auto* editor = dynamic_cast<wxTextCtrl*>(celula->GetControl());
    celula->DecRef();
    ASSERT_NE(editor, nullptr);
    editor->SetValue("8");
    avisos.perguntas.clear();
    avisos.respostas = {RespostaPergunta::Sim};
    RespostaOpcoes outra;
    ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmd::CALCULAR));
    ASSERT_TRUE(Espera([&] {
        return CalculadoEGirth(pasta / "arvores.qlt") == std::make_pair(true, 8.0);
    }));
    ProcessaPendentes();
    EXPECT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_EQ(doc->m_pJanelaDados, nullptr);
}

// With every model closed the model commands on the tool bar are off; opening or creating
// a model stays possible.
TEST_F(ProgramaTeste, ModelButtonsOfTheToolBarAreOffWithNoModelOpen) {
    wxFrame* principal = programa->Principal();
    EXPECT_TRUE(FerramentaHabilitada(principal, cmd::CALCULAR));
    EXPECT_TRUE(FerramentaHabilitada(principal, cmd::INCLUIR_VARIAVEL));
    wxQueueEvent(programa->Principal(), new wxCommandEvent(wxEVT_MENU, cmd::FECHAR));
    ASSERT_TRUE(Espera([&] { return programa->Gerente()->GetDocumentsVector().empty(); }));
    for (int id : {cmd::EDITAR_DADOS, cmd::OPERAR_DADOS, cmd::EXIBIR_VARIAVEIS, cmd::INCLUIR_VARIAVEL,
                   cmd::EXCLUIR_VARIAVEL, cmd::OPERAR_VARIAVEL, cmd::CALCULAR, cmd::MODELOS,
                   cmd::PROJETAR, cmd::EQUACAO, cmd::RESIDUOS, cmd::OUTLIERS, cmd::CORRELACOES,
                   cmd::ADERENCIA})
        EXPECT_FALSE(FerramentaHabilitada(principal, id)) << id;
    EXPECT_TRUE(FerramentaHabilitada(principal, cmd::NOVO));
    EXPECT_TRUE(FerramentaHabilitada(principal, cmd::ABRIR));
}

TEST_F(ProgramaTeste, RenamingVariablesAsksAboutTheDataWindowsUnsavedEditsFirst) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CQueltoDoc* doc = janela->Documento();
    CDadosFrame* dados = AbreDados(janela);
    ASSERT_NE(dados, nullptr);
    DigitaNaBarra(dados, "9", true);
    int renomeios = 0;
    wxTimer responde;
    responde.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (wxDialog* d = DialogoModal(wxString::FromUTF8("Alterar Nome das Variáveis"))) {
            ++renomeios;
            d->EndModal(wxID_CANCEL);
        }
    });
    responde.Start(50);

    // From the model window's menu, Cancel: the data window stays with its edit, no rename.
    janela->Activate();
    ProcessaPendentes();
    avisos.respostas = {RespostaPergunta::Cancelar};
    ASSERT_TRUE(EscolheMenu(janela, cmd::ALTERAR_NOME));
    Espera([] { return false; }, 300);
    EXPECT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_EQ(renomeios, 0);
    ASSERT_EQ(doc->m_pJanelaDados, dados);
    EXPECT_EQ(dados->Dados()->Grade().TextoCelula(1, 7), "9");

    // From the data window's menu, Yes: the edit is saved, the window closes, the dialog opens.
    dados->Activate();
    ProcessaPendentes();
    avisos.respostas = {RespostaPergunta::Sim};
    ASSERT_TRUE(EscolheMenu(dados, cmd::ALTERAR_NOME));
    ASSERT_TRUE(Espera([&] { return renomeios == 1; }, 5000));
    ProcessaPendentes();
    EXPECT_EQ(avisos.perguntas.size(), 2u);
    EXPECT_EQ(doc->m_pJanelaDados, nullptr);
    EXPECT_EQ(CalculadoEGirth(pasta / "arvores.qlt"), std::make_pair(false, 9.0));
}

namespace {

// What makes a model window go away before the next open.
enum class SaidaJanela { Fechar, ArquivoRecusado, AssistenteCancelado };

struct JanelaQueSai : ProgramaTeste, ::testing::WithParamInterface<SaidaJanela> {
    // Opens the recent file of that path through its File menu entry, as a user does.
    void AbreRecente(const std::filesystem::path& arquivo) {
        const wxString nome(arquivo.c_str(), *wxConvFileName);
        wxFileHistory* historico = programa->Gerente()->GetFileHistory();
        for (size_t i = 0; i < historico->GetCount(); ++i)
            if (historico->GetHistoryFile(i) == nome) {
                wxQueueEvent(programa->Principal(),
                             new wxCommandEvent(wxEVT_MENU, wxID_FILE1 + static_cast<int>(i)));
                ProcessaPendentes();
                return;
            }
        ADD_FAILURE() << arquivo << " is not among the recent files";
    }
    bool Aberto(const std::filesystem::path& arquivo) {
        const wxString nome(arquivo.c_str(), *wxConvFileName);
        for (wxDocument* d : programa->Gerente()->GetDocumentsVector())
            if (d->GetFilename() == nome)
                return true;
        return false;
    }
};

} // namespace

// The recent-file list writes into the File menu of every frame that shows it. A model
// window that went away must take its menu out of the list first, or the next open (by
// "Abrir" or a recent file) writes into a deleted menu.
TEST_P(JanelaQueSai, OpeningAModelAfterAModelWindowWentAwayOpensIt) {
    const auto outro = pasta / "outro.qlt";
    const auto ruim = pasta / "ruim.qlt";
    std::filesystem::copy_file(pasta / "arvores.qlt", outro);
    std::ofstream(ruim) << "isto não é um modelo";
    for (const auto& a : {outro, ruim})
        programa->Gerente()->AddFileToHistory(wxString(a.c_str(), *wxConvFileName));
    wxDocManager* gerente = programa->Gerente();

    switch (GetParam()) {
    case SaidaJanela::Fechar:
        wxQueueEvent(programa->Principal(), new wxCommandEvent(wxEVT_MENU, cmd::FECHAR));
        ProcessaPendentes();
        EXPECT_FALSE(Aberto(pasta / "arvores.qlt"));
        break;
    case SaidaJanela::ArquivoRecusado:
        AbreRecente(ruim);
        EXPECT_FALSE(Aberto(ruim));
        EXPECT_FALSE(avisos.mensagens.empty());
        break;
    case SaidaJanela::AssistenteCancelado: {
        wxTimer cancela;
        cancela.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            for (wxWindow* w : wxTopLevelWindows)
                if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal()) {
                    cancela.Stop();
                    d->EndModal(wxID_CANCEL);
                    return;
                }
        });
        cancela.Start(50);
        const size_t antes = gerente->GetDocumentsVector().size();
        wxQueueEvent(programa->Principal(), new wxCommandEvent(wxEVT_MENU, cmd::NOVO));
        ASSERT_TRUE(Espera([&] { return !cancela.IsRunning(); }, 10000));
        ProcessaPendentes();
        EXPECT_EQ(gerente->GetDocumentsVector().size(), antes);
        break;
    }
    }
    ProcessaPendentes();
    AbreRecente(outro);
    EXPECT_TRUE(Aberto(outro));
    ASSERT_NE(JanelaModelo(), nullptr);
    EXPECT_EQ(JanelaModelo()->Documento()->GetFilename(), wxString(outro.c_str(), *wxConvFileName));
}

INSTANTIATE_TEST_SUITE_P(Saidas, JanelaQueSai,
                         ::testing::Values(SaidaJanela::Fechar, SaidaJanela::ArquivoRecusado,
                                           SaidaJanela::AssistenteCancelado));

// This instance busy (the test runs no event loop, as in a long calculation) with its
// queue of hand-over requests full: a new launch on the same model must not wait for it
// but start on its own.
TEST_F(ProgramaTeste, SecondLaunchWhileThisInstanceIsBusyStartsOnItsOwn) {
    const auto instancias = pasta / "run" / "quelto";
    const auto meu = instancias / (std::to_string(::getpid()) + ".sock");
    ASSERT_TRUE(std::filesystem::exists(meu));
    std::vector<int> fila;
    for (int i = 0; i < 64; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un end{};
        end.sun_family = AF_UNIX;
        std::strcpy(end.sun_path, meu.c_str());
        if (::connect(fd, reinterpret_cast<sockaddr*>(&end), sizeof end) != 0) {
            ::close(fd);
            break;
        }
        fila.push_back(fd);
    }
    ASSERT_LT(fila.size(), 64u);

    auto [pid, processo] = LancaQuelto(pasta, pasta / "arvores.qlt");
    ASSERT_GT(pid, 0);
    const auto dele = instancias / (std::to_string(pid) + ".sock");
    wxStopWatch relogio;
    while (!std::filesystem::exists(dele) && relogio.Time() < 15000)
        wxMilliSleep(20); // no events: this instance stays deaf
    EXPECT_TRUE(std::filesystem::exists(dele)) << "the new launch still waits on this instance";
    for (int fd : fila)
        ::close(fd);
    wxProcess::Kill(static_cast<int>(pid), wxSIGKILL);
    Espera([&] { return !wxProcess::Exists(static_cast<int>(pid)); }, 5000);
}

TEST_F(ProgramaTeste, RecentFileListKeepsTheFiveLastModels) {
    for (int i = 1; i <= 6; ++i) {
        const auto copia = pasta / ("m" + std::to_string(i) + ".qlt");
        std::filesystem::copy_file(pasta / "arvores.qlt", copia);
        ASSERT_NE(programa->Gerente()->CreateDocument(wxString(copia.c_str(), *wxConvFileName),
                                                      wxDOC_SILENT),
                  nullptr);
        ProcessaPendentes();
    }
    const wxFileHistory* historico = programa->Gerente()->GetFileHistory();
    ASSERT_EQ(historico->GetCount(), 5u);
    EXPECT_TRUE(historico->GetHistoryFile(0).EndsWith("m6.qlt"));
    EXPECT_TRUE(historico->GetHistoryFile(4).EndsWith("m2.qlt"));
    programa->Encerra();
    wxFileConfig perfil("Quelto", "Orvel", ArquivoPerfil(), wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    perfil.SetPath("/Recent File List");
    EXPECT_TRUE(perfil.HasEntry("file5"));
    EXPECT_FALSE(perfil.HasEntry("file6"));
}

TEST_F(ProgramaTeste, LastEditedModelOfTheWelcomeWindowOpensTheFirstRecentFile) {
    const auto outro = pasta / "outro.qlt";
    std::filesystem::copy_file(pasta / "arvores.qlt", outro);
    ASSERT_NE(programa->Gerente()->CreateDocument(wxString(outro.c_str(), *wxConvFileName),
                                                  wxDOC_SILENT),
              nullptr);
    ProcessaPendentes();
    ASSERT_TRUE(programa->Gerente()->CloseDocuments(true));
    ProcessaPendentes();
    ASSERT_TRUE(programa->Gerente()->GetDocuments().empty());
    // "Abrir Último Editado" posts the first recent file's command to the main window.
    wxQueueEvent(programa->Principal(), new wxCommandEvent(wxEVT_MENU, cmd::ARQUIVO_RECENTE_1));
    ASSERT_TRUE(Espera([&] { return programa->Gerente()->GetDocuments().size() == 1; }, 5000));
    EXPECT_TRUE(programa->Gerente()->GetDocumentsVector().front()->GetFilename().EndsWith("outro.qlt"));
}

// A profile left by earlier sessions: a restored window that was not maximized, inches,
// and default margins that differ on every side (left 1000, top 1100, right 1200,
// bottom 1300 twips). "Novo" notes the margins the new model was given, then shows the
// real wizard, which the user cancels.
struct ProgramaPerfilGravado : ProgramaTeste {
    std::vector<MargensPagina> margensNovos;
    wxTimer cancelaAssistente;

    void PreparaPerfil() override {
        GravaPerfilInteiro("Options", "Units", 0);
        GravaPerfilInteiro("Options", "Maximized", 0);
        for (const auto& [nome, r] : {std::pair{"FrameRect", RetanguloPerfil{100, 100, 900, 700}},
                                      std::pair{"PageMargin", RetanguloPerfil{1000, 1100, 1200, 1300}}}) {
            const auto bytes = BytesRetangulo(r);
            GravaPerfilBinario("Options", nome, bytes.data(), bytes.size());
        }
        CQueltoDoc::Servicos().assistente = [this](CabecalhoModelo& cab,
                                                   const ListaDefinicoes& biblioteca,
                                                   SenhaSessao& senha) {
            margensNovos.push_back({.nEsquerda = cab.nMargemEsquerda,
                                    .nDireita = cab.nMargemDireita,
                                    .nSuperior = cab.nMargemSuperior,
                                    .nInferior = cab.nMargemInferior});
            return ExecutaAssistenteNovoModelo(wxTheApp->GetTopWindow(), cab, biblioteca, senha);
        };
        cancelaAssistente.Bind(wxEVT_TIMER, [](wxTimerEvent&) {
            if (wxDialog* d = DialogoModal("Novo Modelo"))
                d->EndModal(wxID_CANCEL);
        });
        cancelaAssistente.Start(50);
    }

    // "Novo" from the menu; the margins the wizard saw.
    MargensPagina NovoModelo() {
        const std::size_t antes = margensNovos.size();
        wxQueueEvent(programa->Principal(), new wxCommandEvent(wxEVT_MENU, cmd::NOVO));
        EXPECT_TRUE(Espera([&] { return margensNovos.size() > antes; }, 5000));
        ProcessaPendentes();
        return margensNovos.empty() ? MargensPagina{} : margensNovos.back();
    }
};

bool operator==(const MargensPagina& a, const MargensPagina& b) {
    return a.nEsquerda == b.nEsquerda && a.nDireita == b.nDireita && a.nSuperior == b.nSuperior &&
           a.nInferior == b.nInferior;
}

TEST_F(ProgramaPerfilGravado, MainWindowStartsMaximized) {
    EXPECT_TRUE(programa->Principal()->IsMaximized());
}

TEST_F(ProgramaPerfilGravado, NewModelTakesTheProfilesMarginsSideBySide) {
    EXPECT_EQ(NovoModelo(), (MargensPagina{.nEsquerda = 1000, .nDireita = 1200, .nSuperior = 1100,
                                           .nInferior = 1300}));
}

// Page setup through the model's menu: the margins show in inches (the profile's unit), a
// margin typed as "abc" is refused and the dialog stays, "1" inch is taken; the margins
// become the program's defaults for the next new model and the profile at exit.
// Arvores' margins: left 1700, right 1440, top 1700, bottom 1440 twips. 1700 twips are
// 1.1806 inches, shown with two decimals as 1,18" and taken back as 1.18 x 1440 = 1699
// twips; 1440 twips are one inch both ways.
TEST_F(ProgramaPerfilGravado, PageSetupMarginsInTheProfilesUnitBecomeTheDefaults) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    int passo = 0;
    std::string mostrado;
    bool bPolegadas = false;
    std::size_t avisosAbc = 0;
    bool bFicouAberto = false;
    bool bEscapeIgnorado = false;
    wxTimer roteiro;
    roteiro.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        wxDialog* dlg = nullptr;
        for (wxWindow* w : wxTopLevelWindows)
            if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal())
                dlg = d; // the innermost modal dialog is the last one made
        if (auto* m = dynamic_cast<CMarginsDlg*>(dlg)) {
            if (passo == 1) {
                passo = 2;
                mostrado = m->Campo(1063)->GetValue().utf8_string();
                bPolegadas = m->Campo(1066)->GetValue() == "1\"";
                m->Campo(1063)->ChangeValue("abc");
                m->CallAfter([m] { Envia(m, wxID_OK, wxEVT_BUTTON); });
            } else if (passo == 2) {
                // A tick can come before the dialog has taken the OK sent above.
                if (avisos.mensagens.empty()) return;
                passo = 3;
                avisosAbc = avisos.mensagens.size();
                bFicouAberto = true;
                m->Campo(1063)->ChangeValue("1");
                m->CallAfter([m] { Envia(m, wxID_OK, wxEVT_BUTTON); });
            }
        } else if (auto* c = dynamic_cast<CConfigurarPagina*>(dlg)) {
            if (passo == 0) {
                passo = 1;
                c->CallAfter([c] { Envia(c, 1881, wxEVT_BUTTON); }); // "&Margens"
            } else if (passo == 2) { // the margins dialog took "abc" and closed
                passo = 4;
                c->EndModal(wxID_CANCEL);
            } else if (passo == 3) {
                passo = 4;
                PressionaTecla(c, WXK_ESCAPE); // the dialog has no Cancel button
            } else if (passo == 4) {
                bEscapeIgnorado = true;
                c->EndModal(wxID_CANCEL);
            }
        }
    });
    roteiro.Start(50);
    wxQueueEvent(janela, new wxCommandEvent(wxEVT_MENU, cmd::CONFIGURAR_PAGINA));
    ASSERT_TRUE(Espera([&] { return passo == 4; }, 10000)) << passo;
    roteiro.Stop();
    EXPECT_FALSE(bEscapeIgnorado);
    ProcessaPendentes();
    EXPECT_TRUE(bPolegadas);
    EXPECT_EQ(mostrado, "1,18\"");
    EXPECT_TRUE(bFicouAberto);
    EXPECT_EQ(avisosAbc, 1u);
    ASSERT_FALSE(avisos.mensagens.empty());
    EXPECT_EQ(avisos.mensagens[0], Texto(290));

    const CabecalhoModelo& cab = *janela->Documento()->Cabecalho();
    EXPECT_EQ(cab.nMargemEsquerda, 1440);
    EXPECT_EQ(cab.nMargemSuperior, 1699);
    const MargensPagina esperadas{.nEsquerda = 1440, .nDireita = 1440, .nSuperior = 1699,
                                  .nInferior = 1440};
    avisos.respostas = {RespostaPergunta::Nao}; // the changed model is closed unsaved
    ASSERT_TRUE(programa->Gerente()->CloseDocuments(false));
    ProcessaPendentes();
    EXPECT_EQ(NovoModelo(), esperadas);
    programa->Encerra();
    std::vector<std::uint8_t> bytes;
    RetanguloPerfil gravado;
    ASSERT_TRUE(LePerfilBinario("Options", "PageMargin", bytes));
    ASSERT_TRUE(RetanguloDeBytes(bytes, gravado));
    EXPECT_EQ(gravado, (RetanguloPerfil{1440, 1699, 1440, 1440}));
}

namespace {

// Pixels of the bitmap inside r whose colour is within tolerancia of cor.
int PixelsDaCor(const wxImage& img, const wxRect& r, const wxColour& cor, int tolerancia) {
    int n = 0;
    for (int y = std::max(r.y, 0); y <= r.GetBottom() && y < img.GetHeight(); ++y)
        for (int x = std::max(r.x, 0); x <= r.GetRight() && x < img.GetWidth(); ++x)
            if (std::abs(img.GetRed(x, y) - cor.Red()) + std::abs(img.GetGreen(x, y) - cor.Green()) +
                    std::abs(img.GetBlue(x, y) - cor.Blue()) <=
                tolerancia)
                ++n;
    return n;
}

wxImage DesenhaLista(const CReportCtrlModelo& lista, int altura) {
    wxBitmap bmp(lista.LarguraTotal(), altura);
    {
        wxMemoryDC dc(bmp);
        lista.Desenha(dc, wxRect(0, 0, bmp.GetWidth(), bmp.GetHeight()));
    }
    return bmp.ConvertToImage();
}

} // namespace

TEST_F(ProgramaTeste, DoubleClickOnARowShowsTheVariablesDescriptionLineUnderIt) {
    CChildFrame* janela = JanelaModelo();
    ASSERT_NE(janela, nullptr);
    CabecalhoModelo& cab = *janela->Documento()->Cabecalho();
    std::snprintf(cab.szDescricoes[0], sizeof cab.szDescricoes[0], "Circunferencia a 1,30 m do solo");
    CReportCtrlModelo* lista = janela->Vista()->Lista();
    const int h = lista->AlturaLinha();
    auto duploClique = [&](long linha) {
        wxMouseEvent e(wxEVT_LEFT_DCLICK);
        e.SetPosition(wxPoint(lista->GetColumnWidth(0) + lista->GetColumnWidth(1) + 20,
                              lista->RetanguloLinha(linha).y + h / 2));
        e.SetEventObject(lista->Corpo());
        lista->Corpo()->ProcessWindowEvent(e);
    };
    const int nLinhas = lista->GetItemCount();
    const wxImage antes = DesenhaLista(*lista, h * 3);
    duploClique(0);
    ASSERT_TRUE(lista->TemDescricao(0));
    EXPECT_TRUE(lista->IsItemChecked(0)); // the click was not on the check box
    EXPECT_EQ(lista->GetItemCount(), nLinhas);
    const wxRect d = lista->RetanguloDescricao(0);
    EXPECT_GT(d.height, 4);
    EXPECT_EQ(lista->RetanguloLinha(1).y, h + d.height); // the next row moves down
    EXPECT_EQ(lista->LinhaEm(d.y + 1), 0);                // the line belongs to its row

    // The description is drawn in the highlight colour, 40 pixels in, where row 1 was
    // before; nothing of it left of that.
    const wxColour destaque = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxImage depois = DesenhaLista(*lista, h * 3 + d.height);
    const wxRect texto(CReportCtrlModelo::RECUO_DESCRICAO, d.y, d.width - 40, d.height);
    EXPECT_GT(PixelsDaCor(depois, texto, destaque, 60),
              PixelsDaCor(antes, texto, destaque, 60) + 20);
    EXPECT_EQ(PixelsDaCor(depois, wxRect(0, d.y, CReportCtrlModelo::RECUO_DESCRICAO - 1, d.height),
                          destaque, 60), 0);

    duploClique(0);
    EXPECT_FALSE(lista->TemDescricao(0));
    EXPECT_EQ(lista->RetanguloLinha(1).y, h);
}

TEST_F(ProgramaTeste, SignificanceColumnIsDrawnBold) {
    CReportCtrlModelo* lista = JanelaModelo()->Vista()->Lista();
    ASSERT_GT(lista->GetItemCount(), 0);
    // The same text in "t Calculado" and "Significância" of an ordinary row: the bold
    // column puts more ink on the page.
    CReportCtrlModelo::Linha l = lista->Row(0);
    l.bNegrito = false;
    l.textos[6] = l.textos[7] = "88,88";
    lista->SetRow(0, l);
    lista->SetColumnWidth(6, 80);
    lista->SetColumnWidth(7, 80);
    const wxImage img = DesenhaLista(*lista, lista->AlturaLinha());
    const int x6 = lista->LarguraTotal() - 160;
    const wxColour tinta = wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT);
    const int normal = PixelsDaCor(img, wxRect(x6, 0, 80, lista->AlturaLinha()), tinta, 200);
    const int negrito = PixelsDaCor(img, wxRect(x6 + 80, 0, 80, lista->AlturaLinha()), tinta, 200);
    EXPECT_GT(normal, 0);
    EXPECT_GT(negrito, normal * 11 / 10);
}
