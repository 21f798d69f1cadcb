// The program's main road under a display: start with a model file, calculate it through
// the real libqltCalcular.so with its options dialog answered here, and read the t values
// of the model view (R's lm on the same data gives the figures). Also the second instance
// started on the open model.
#include "model/cp1252.h"
#include "model/numeros.h"
#include "model/ui/quelto_doc.h"
#include "platform/perfil.h"
#include "resources/textos.h"
#include "shell/controles/ids_comando.h"
#include "shell/data/dados_bar.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/grade/grid_modelo.h"
#include "shell/janelas/quelto_view.h"
#include "tests/shell/arvores_teste.h"
#include "tests/shell/programa_teste.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/dialog.h>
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

#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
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

// Clicks a button of the main window's tool bar: its buttons are brought up to date first,
// as at idle time, and only an enabled button sends its command.
bool ClicaFerramenta(wxFrame* principal, int id) {
    wxToolBar* barra = principal->GetToolBar();
    barra->UpdateWindowUI();
    if (!barra->GetToolEnabled(IdWx(id)))
        return false;
    barra->OnLeftClick(IdWx(id), false);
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

std::string Conteudo(const std::filesystem::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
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

struct ProgramaTeste : ProgramaBase {
    void SetUp() override {
        GravaArvores(pasta / "arvores.qlt");
        Inicia(pasta / "arvores.qlt");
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
    // temporary file stays behind.
    EXPECT_EQ(doc->Dados()[3]->bDesabilitado, 1);
    std::ifstream depois(arquivo, std::ios::binary);
    EXPECT_TRUE(std::string(std::istreambuf_iterator<char>(depois), {}) == antes);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta / "cheia"),
                            std::filesystem::directory_iterator()),
              nomesAntes);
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
    const std::string arquivoB = Conteudo(pasta / "outro.qlt");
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
    EXPECT_EQ(Conteudo(pasta / "outro.qlt"), arquivoB);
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
    wxToolBar* barra = programa->Principal()->GetToolBar();
    barra->UpdateWindowUI();
    EXPECT_FALSE(barra->GetToolEnabled(IdWx(cmd::EQUACAO))); // not calculated
    EXPECT_FALSE(barra->GetToolEnabled(IdWx(cmd::EDITAR_DADOS)));
    EXPECT_TRUE(barra->GetToolEnabled(IdWx(cmd::INCLUIR_VARIAVEL)));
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
