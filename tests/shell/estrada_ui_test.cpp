// The program's main road under a display: start with a model file, calculate it through
// the real libqltCalcular.so with its options dialog answered here, and read the t values
// of the model view (R's lm on the same data gives the figures). Also the second instance
// started on the open model.
#include "model/cp1252.h"
#include "model/numeros.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/grade/grid_modelo.h"
#include "shell/janelas/quelto_view.h"
#include "tests/shell/programa_teste.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/filehistory.h>
#include <wx/listctrl.h>
#include <wx/process.h>
#include <wx/radiobut.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cstring>
#include <fstream>
#include <sstream>

namespace {

// R: summary(lm(Volume ~ Girth + Height, trees))$coefficients[, "t value"]
constexpr double T_GIRTH = 17.81608408834;
constexpr double T_HEIGHT = 2.60659359692;

// The trees data as a model: Girth, Height and Volume (dependent).
void GravaArvores(const std::filesystem::path& arquivo) {
    std::ifstream csv(QLT_FIXTURES_DIR "/trees.csv");
    std::string linha;
    std::getline(csv, linha);
    auto cab = std::make_unique<CabecalhoModelo>();
    IniciaCabecalhoNovo(*cab, 1700, 1440, 1700, 1440);
    AplicaLargurasPadrao(*cab);
    ListaDados dados;
    while (std::getline(csv, linha)) {
        auto d = std::make_unique<RegistroDado>();
        std::memset(d.get(), 0, sizeof *d);
        std::stringstream s(linha);
        std::string campo;
        for (int v = 0; v < 3 && std::getline(s, campo, ','); ++v)
            d->dValores[v] = std::stod(campo);
        dados.push_back(std::move(d));
    }
    cab->nVariaveis = 3;
    cab->nDependente = 2;
    cab->nDados = cab->nDadosHabilitados = static_cast<int>(dados.size());
    const char* nomes[] = {"Girth", "Height", "Volume"};
    for (int v = 0; v < 3; ++v) {
        std::snprintf(cab->szNomes[v], sizeof cab->szNomes[v], "%s", nomes[v]);
        cab->bHabilitada[v] = 1;
        cab->nTipo[v] = TIPO_QUANTITATIVA;
    }
    ListaAvaliandos avaliandos;
    ASSERT_EQ(GravaModelo(arquivo, *cab, &dados, &avaliandos), 1);
}

// Answers the library's options dialog (by default the directed method with every variable
// as x; else "Calcular" on the model's stored options) and its variable analysis.
class RespostaOpcoes {
public:
    bool respondeu = false;
    explicit RespostaOpcoes(bool bDirigido = true) {
        m_timer.Bind(wxEVT_TIMER, [this, bDirigido](wxTimerEvent&) {
            if (wxDialog* d = DialogoModal(wxString::FromUTF8("Opções de cálculo")); d && !respondeu) {
                respondeu = true;
                if (bDirigido) {
                    Envia(d, 1032, wxEVT_RADIOBUTTON); // Dirigido
                    Envia(d, 1002, wxEVT_BUTTON);      // every variable x
                }
                d->CallAfter([d] { Envia(d, wxID_OK, wxEVT_BUTTON); });
            } else if (wxDialog* a = DialogoModal(wxString::FromUTF8("Analisar variáveis"))) {
                Envia(a, wxID_OK, wxEVT_BUTTON);
            }
        });
        m_timer.Start(50);
    }

private:
    wxTimer m_timer;
};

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

    wxListView* lista = janela->Vista()->Lista();
    ASSERT_EQ(lista->GetItemCount(), 3);
    double t = 0;
    ASSERT_TRUE(LeNumero(lista->GetItemText(0, 6).utf8_string(), t));
    EXPECT_NEAR(t, T_GIRTH, 0.01);
    ASSERT_TRUE(LeNumero(lista->GetItemText(1, 6).utf8_string(), t));
    EXPECT_NEAR(t, T_HEIGHT, 0.01);
    EXPECT_EQ(lista->GetItemText(2, 4), "x");
    EXPECT_EQ(lista->GetItemText(2, 6), "");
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
}

TEST_F(ProgramaTeste, TheExampleModelOpensCalculatedWithTransformationsAndTValues) {
    CChildFrame* janela = AbreModelo(CopiaExemplo());
    ASSERT_NE(janela, nullptr);
    const CabecalhoModelo& cab = *janela->Documento()->Cabecalho();
    ASSERT_NE(cab.nCalculado, 0);
    ASSERT_GE(cab.nEquacoes, 1);
    wxListView* lista = janela->Vista()->Lista();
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

TEST_F(ProgramaTeste, SecondInstanceOnTheActiveModelExitsAndOnAnotherOpenModelStarts) {
    std::filesystem::copy_file(pasta / "arvores.qlt", pasta / "outro.qlt");
    auto executa = [&](const std::filesystem::path& arquivo) {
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
    };
    // The active model: the new instance hands it over and ends.
    auto [pid1, p1] = executa(pasta / "arvores.qlt");
    ASSERT_GT(pid1, 0);
    EXPECT_TRUE(Espera([&] { return !wxProcess::Exists(static_cast<int>(pid1)); }, 15000));

    // Another model becomes active: the first one is open but not active any more.
    ASSERT_NE(programa->Gerente()->CreateDocument(
                  wxString((pasta / "outro.qlt").c_str(), *wxConvFileName), wxDOC_SILENT),
              nullptr);
    ProcessaPendentes();
    auto [pid2, p2] = executa(pasta / "arvores.qlt");
    ASSERT_GT(pid2, 0);
    Espera([] { return false; }, 3000);
    EXPECT_TRUE(wxProcess::Exists(static_cast<int>(pid2)));
    wxProcess::Kill(static_cast<int>(pid2), wxSIGKILL);
    Espera([&] { return !wxProcess::Exists(static_cast<int>(pid2)); }, 5000);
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
