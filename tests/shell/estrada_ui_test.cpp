// The program's main road under a display: start with a model file, calculate it through
// the real libqltCalcular.so with its options dialog answered here, and read the t values
// of the model view (R's lm on the same data gives the figures). Also the second instance
// started on the open model.
#include "model/cp1252.h"
#include "model/numeros.h"
#include "model/ui/assistente_modelo.h"
#include "model/ui/quelto_doc.h"
#include "platform/perfil.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/grade/grid_modelo.h"
#include "shell/app/programa.h"
#include "shell/janelas/child_frame.h"
#include "shell/janelas/janelas_resultado.h"
#include "shell/janelas/main_frame.h"
#include "shell/janelas/quelto_view.h"
#include "shell/impressao/configurar_pagina.h"
#include "shell/impressao/margens_dlg.h"
#include "shell/nucleo/opcoes_programa.h"
#include "resources/textos.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/controles_teste.h"
#include "tests/comum/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/fileconf.h>
#include <wx/filehistory.h>
#include <wx/stattext.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/process.h>
#include <wx/radiobut.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <cstring>
#include <fstream>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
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

wxDialog* DialogoModal(const wxString& titulo) {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<wxDialog*>(w); d && d->IsModal() && d->GetTitle() == titulo)
            return d;
    return nullptr;
}

void Envia(wxWindow* dlg, int id, wxEventType tipo) {
    wxWindow* c = dlg->FindWindow(id);
    ASSERT_NE(c, nullptr) << id;
    wxCommandEvent e(tipo, id);
    e.SetEventObject(c);
    e.SetInt(1);
    if (auto* r = dynamic_cast<wxRadioButton*>(c))
        r->SetValue(true);
    c->ProcessWindowEvent(e);
}

bool Espera(const std::function<bool()>& condicao, int ms = 20000) {
    wxStopWatch relogio;
    while (!condicao() && relogio.Time() < ms) {
        ProcessaPendentes();
        wxMilliSleep(10);
    }
    return condicao();
}

// Answers the library's options dialog (the directed method with every variable as x)
// and its variable analysis while it runs.
class RespostaOpcoes {
public:
    bool respondeu = false;
    RespostaOpcoes() {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (wxDialog* d = DialogoModal(wxString::FromUTF8("Opções de cálculo")); d && !respondeu) {
                respondeu = true;
                Envia(d, 1032, wxEVT_RADIOBUTTON); // Dirigido
                Envia(d, 1002, wxEVT_BUTTON);      // every variable x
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

struct ProgramaTeste : ::testing::Test {
    PastaTemporaria pasta;
    std::unique_ptr<Programa> programa;
    NotificadorRoteiro avisos;

    // What earlier sessions left in the profile, before the program starts.
    virtual void PreparaPerfil() {}

    void SetUp() override {
        DefineArquivoPerfil(wxString((pasta / "perfil.ini").c_str(), *wxConvFileName));
        std::filesystem::create_directory(pasta / "run", pasta.Caminho());
        std::filesystem::permissions(pasta / "run", std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", (pasta / "run").c_str(), 1);
        GravaArvores(pasta / "arvores.qlt");
        ServicosDocumento s;
        s.notificador = &avisos;
        CQueltoDoc::DefineServicos(std::move(s));
        PreparaPerfil();
        programa = std::make_unique<Programa>();
        CLinhaComando linha;
        linha.m_bAbertura = false;
        linha.m_strArquivo = wxString((pasta / "arvores.qlt").c_str(), *wxConvFileName);
        ASSERT_TRUE(programa->Inicia(linha, false, QLT_BIN_DIR));
    }
    void TearDown() override {
        if (programa->Gerente())
            programa->Gerente()->CloseDocuments(true);
        programa->Encerra();
        if (programa->Principal())
            programa->Principal()->Destroy();
        ProcessaPendentes();
        programa.reset();
        CQueltoDoc::DefineServicos({});
        DialogoEscolhaEquacao() = nullptr;
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    CChildFrame* JanelaModelo() {
        wxDocument* doc = programa->Gerente()->GetCurrentDocument();
        return doc ? dynamic_cast<CChildFrame*>(doc->GetFirstView()->GetFrame()) : nullptr;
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
    const auto exemplo = pasta / "apartamentos.qlt";
    std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", exemplo);
    ASSERT_NE(programa->Gerente()->CreateDocument(
                  wxString(exemplo.c_str(), *wxConvFileName), wxDOC_SILENT),
              nullptr);
    ProcessaPendentes();
    CChildFrame* janela = JanelaModelo();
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
    auto executa = [&](const std::filesystem::path& arquivo) { return LancaQuelto(pasta, arquivo); };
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
// 1180.6 thousandths of an inch, shown to the ten as 1,18 and taken back as
// 1180 x 1440 / 1000 = 1699 twips; 1440 twips are one inch both ways.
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
                for (wxWindow* f : m->GetChildren())
                    if (auto* t = dynamic_cast<wxStaticText*>(f); t && t->GetLabel() == "pol")
                        bPolegadas = true;
                m->Campo(1063)->ChangeValue("abc");
                m->CallAfter([m] { Envia(m, wxID_OK, wxEVT_BUTTON); });
            } else if (passo == 2) {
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
    EXPECT_EQ(mostrado, "1,18");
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
