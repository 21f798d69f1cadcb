// The program's main road under a display: start with a model file, calculate it through
// the real libqltCalcular.so with its options dialog answered here, and read the t values
// of the model view (R's lm on the same data gives the figures). Also the second instance
// started on the open model.
#include "model/cp1252.h"
#include "model/numeros.h"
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
#include "shell/janelas/report_ctrl_modelo.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/controles_teste.h"
#include "tests/comum/pasta_temporaria.h"

#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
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

struct ProgramaTeste : ::testing::Test {
    PastaTemporaria pasta;
    std::unique_ptr<Programa> programa;
    NotificadorRoteiro avisos;

    void SetUp() override {
        DefineArquivoPerfil(wxString((pasta / "perfil.ini").c_str(), *wxConvFileName));
        std::filesystem::create_directory(pasta / "run", pasta.Caminho());
        std::filesystem::permissions(pasta / "run", std::filesystem::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", (pasta / "run").c_str(), 1);
        GravaArvores(pasta / "arvores.qlt");
        ServicosDocumento s;
        s.notificador = &avisos;
        CQueltoDoc::DefineServicos(std::move(s));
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
