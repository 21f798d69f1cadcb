// The data window's closing question in the running program, whichever tab is shown and
// whichever way the window goes: the bar's Fechar, the tab's close box, Arquivo › Fechar,
// Ctrl+F4 and Ctrl+W, closing the model, quitting, and a model command chosen in the window
// (Ferramentas › Projetar). Edits typed in either tab are asked about once; Sim saves both
// grids, Não drops both, Cancelar keeps the window with its edits; changed observations
// start the calculation where closing the window alone starts it, and where a command's
// save leaves the model it needs not calculated (Projetar, the Estatística bar's Modelos).
// Keys and clicks go through the X server (the program has the display alone).
#include "shell/data/dados_bar.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/grade/grid_modelo.h"
#include "shell/janelas/abas_mdi.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/shell/programa_teste.h"

#include <wx/button.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace {

enum class Estrada {
    BotaoFechar,
    CaixaFechar,
    MenuFechar,
    CtrlF4,
    CtrlW,
    FechaModelo,
    Sai,
    Projetar
};

const char* Nome(Estrada e) {
    switch (e) {
    case Estrada::BotaoFechar:
        return "the bar's Fechar";
    case Estrada::CaixaFechar:
        return "the tab's close box";
    case Estrada::MenuFechar:
        return "Arquivo > Fechar";
    case Estrada::CtrlF4:
        return "Ctrl+F4";
    case Estrada::CtrlW:
        return "Ctrl+W";
    case Estrada::FechaModelo:
        return "the model's Arquivo > Fechar";
    case Estrada::Sai:
        return "Arquivo > Sair";
    case Estrada::Projetar:
        return "Ferramentas > Projetar in the data window";
    }
    return "";
}

const char* Nome(RespostaPergunta r) {
    return r == RespostaPergunta::Sim ? "Sim" : r == RespostaPergunta::Nao ? "Não" : "Cancelar";
}

// The roads that close only the data window, and start the calculation after changed
// observations.
bool FechaSoAJanela(Estrada e) {
    return e == Estrada::BotaoFechar || e == Estrada::CaixaFechar || e == Estrada::MenuFechar ||
           e == Estrada::CtrlF4 || e == Estrada::CtrlW;
}

const double IDADE = ModeloSintetico::Valor(0, 0);           // observation 1's X1
const double AVALIANDO = ModeloSintetico::Valor(0, 0) + 0.5; // property 1's X1

// Chooses a menu item as the user does: only an enabled item sends its command.
bool EscolheMenu(wxFrame* janela, int idWx) {
    wxMenu* menu = nullptr;
    wxMenuItem* item = janela->GetMenuBar()->FindItem(idWx, &menu);
    if (!item) return false;
    menu->UpdateUI(janela->GetEventHandler());
    if (!item->IsEnabled()) return false;
    return menu->SendEvent(idWx);
}

wxPoint Centro(const wxRect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

struct FechamentoDados : ProgramaBase, ::testing::WithParamInterface<Estrada> {
    CChildFrame* janela = nullptr;
    CDadosFrame* dados = nullptr;
    int nCalculos = 0;
    int nProjecoes = 0;
    int nEquacoes = 1;
    bool bSaiu = false;
    std::filesystem::path arquivo;

    void SetUp() override {
        arquivo = pasta / "m.qlt";
        // Projetar's window is not what is tested: its opening is counted.
        RegistraJanelaResultado(SlotJanela::Projecao, [this](CQueltoDoc&, wxWindow*) -> wxWindow* {
            ++nProjecoes;
            return nullptr;
        });
        EscreveModelo();
        Inicia(arquivo);
        // The program's quit as the document manager begins it (its documents closed), the
        // main window kept for the next case.
        programa->Principal()->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
            if (programa->Gerente()->CloseDocuments(!e.CanVeto())) bSaiu = true;
            e.Veto();
        });
        // Each case writes the model and opens it afresh.
        wxCommandEvent fechar(wxEVT_MENU, cmd::FECHAR);
        programa->Principal()->ProcessWindowEvent(fechar);
        ProcessaPendentes();
        ASSERT_EQ(Doc(), nullptr);
    }
    void TearDown() override {
        ProgramaBase::TearDown();
        RegistraJanelaResultado(SlotJanela::Projecao, nullptr);
    }

    void EscreveModelo() {
        ModeloSintetico m(3, 4, 2);
        m.cab->nCalculado = 1;
        m.cab->nEquacoes = nEquacoes;
        ASSERT_EQ(::GravaModelo(arquivo, *m.cab, &m.dados, &m.avaliandos), 1);
    }

    // The model opened afresh from the file, its data window open, the calculation counted
    // instead of run.
    void AbreJanela() {
        if (!Doc()) {
            programa->Gerente()->CreateDocument(wxString(arquivo.c_str(), *wxConvFileName),
                                                wxDOC_SILENT);
            ProcessaPendentes();
        }
        janela = JanelaModelo();
        ASSERT_NE(janela, nullptr);
        janela->Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { ++nCalculos; }, cmd::CALCULAR);
        ASSERT_TRUE(::EscolheMenu(janela, IdWx(cmd::EDITAR_DADOS)));
        ASSERT_TRUE(Espera([&] { return Doc()->m_pJanelaDados != nullptr; }, 5000));
        dados = dynamic_cast<CDadosFrame*>(Doc()->m_pJanelaDados);
        ASSERT_NE(dados, nullptr);
        for (int i = 0; i < 5; ++i) {
            wxMilliSleep(20);
            ProcessaPendentes();
        }
    }

    // Types a value into the first variable of the first row of a tab, as the user does:
    // the tab shown, the cell current, the digits and Enter.
    void Digita(int aba, const char* texto) {
        dados->Abas()->SetSelection(aba);
        ProcessaPendentes();
        CGridModelo& g = dados->Ativa()->Grade();
        g.SetFocus();
        g.SetGridCursor(1, 7);
        ProcessaPendentes();
        wxUIActionSimulator simulador;
        simulador.Text(texto);
        ProcessaPendentes();
        simulador.Char(WXK_RETURN);
        ProcessaPendentes();
        ASSERT_EQ(g.TextoCelula(1, 7).substr(0, 2), std::string(texto).substr(0, 2));
    }

    void Fecha(Estrada e) {
        wxUIActionSimulator simulador;
        switch (e) {
        case Estrada::BotaoFechar: {
            wxWindow* b = dados->Barra()->FindWindow(ID_FECHAR_DADOS);
            ASSERT_NE(b, nullptr);
            simulador.MouseMove(Centro(b->GetScreenRect()));
            ProcessaPendentes();
            simulador.MouseClick();
            break;
        }
        case Estrada::CaixaFechar: {
            const wxRect aba = RetanguloAba(programa->Principal(), dados);
            ASSERT_FALSE(aba.IsEmpty());
            simulador.MouseMove(Centro(aba));
            ProcessaPendentes();
            simulador.MouseClick(wxMOUSE_BTN_MIDDLE);
            break;
        }
        case Estrada::MenuFechar:
            ASSERT_TRUE(EscolheMenu(dados, ID_FECHAR_DADOS));
            break;
        case Estrada::CtrlF4:
            dados->Ativa()->Grade().SetFocus();
            ProcessaPendentes();
            simulador.Char(WXK_F4, wxMOD_CONTROL);
            break;
        case Estrada::CtrlW:
            dados->Ativa()->Grade().SetFocus();
            ProcessaPendentes();
            simulador.Char('w', wxMOD_CONTROL);
            break;
        case Estrada::FechaModelo: {
            wxCommandEvent fechar(wxEVT_MENU, cmd::FECHAR);
            programa->Principal()->ProcessWindowEvent(fechar);
            break;
        }
        case Estrada::Sai: {
            wxCommandEvent sair(wxEVT_MENU, cmd::SAIR);
            programa->Principal()->ProcessWindowEvent(sair);
            break;
        }
        case Estrada::Projetar:
            ASSERT_TRUE(EscolheMenu(dados, IdWx(cmd::PROJETAR)));
            break;
        }
        for (int i = 0; i < 10; ++i) {
            wxMilliSleep(20);
            ProcessaPendentes();
        }
    }

    // Observation 1's and property 1's X1 as the file holds them.
    std::pair<double, double> Relidos() {
        auto cab = std::make_unique<CabecalhoModelo>();
        ListaDados lidos;
        ListaAvaliandos aval;
        EXPECT_EQ(LeCabecalhoModelo(arquivo, cab.get()), 1);
        EXPECT_EQ(LeRegistrosModelo(arquivo, *cab, lidos, aval), 1);
        if (lidos.empty() || aval.empty()) return {-1, -1};
        return {lidos[0]->dValores[0], aval[0]->dValores[0]};
    }
};

// The road that lost an edit: observation 1's X1 typed in "Dados" (the tab marks the model
// "*"), then the "Projeções" tab shown and the bar's Fechar: the window closed without a
// question and the value was gone; the other way round (a property typed, "Dados" shown) the
// same. Closing the model or quitting asked the model's own question instead of the
// window's. Now every road asks the window's question once, whichever tab holds the edits
// and whichever is shown, and the answer holds for both grids.
TEST_P(FechamentoDados, EditsInEitherTabAreAskedAboutOnce) {
    const Estrada estrada = GetParam();
    struct Edicoes {
        bool bDados, bProjecoes;
        int nMostrada;
        const char* nome;
    };
    const Edicoes edicoes[] = {
        {true, false, 1, "Dados edited, Projeções shown"},
        {false, true, 0, "Projeções edited, Dados shown"},
        {true, true, 1, "both edited, Projeções shown"},
    };
    const std::string pergunta = "Deseja salvar as alterações do modelo m.qlt ?";
    for (const Edicoes& ed : edicoes)
        for (const RespostaPergunta resposta :
             {RespostaPergunta::Sim, RespostaPergunta::Nao, RespostaPergunta::Cancelar}) {
            SCOPED_TRACE(std::string(ed.nome) + ", " + Nome(estrada) + ", " + Nome(resposta));
            EscreveModelo();
            AbreJanela();
            ASSERT_NE(dados, nullptr);
            if (ed.bDados) Digita(0, "99");
            if (ed.bProjecoes) Digita(1, "77");
            dados->Abas()->SetSelection(ed.nMostrada);
            ProcessaPendentes();
            ASSERT_TRUE(Doc()->IsModified());
            nCalculos = nProjecoes = 0;
            bSaiu = false;
            avisos.perguntas.clear();
            avisos.respostas = {resposta};
            Fecha(estrada);

            EXPECT_EQ(avisos.perguntas, std::vector<std::string>{pergunta});
            const auto [idade, avaliando] = Relidos();
            const bool bGrava = resposta == RespostaPergunta::Sim;
            EXPECT_EQ(idade, bGrava && ed.bDados ? 99.0 : IDADE);
            EXPECT_EQ(avaliando, bGrava && ed.bProjecoes ? 77.0 : AVALIANDO);
            const bool bFechou = resposta != RespostaPergunta::Cancelar;
            // Projetar's save of changed observations leaves the model not calculated: no
            // projection of the old equation, the calculation instead.
            const bool bProjetar = bFechou && estrada == Estrada::Projetar;
            const bool bDescalculado = bProjetar && bGrava && ed.bDados;
            EXPECT_EQ(nCalculos,
                      (bFechou && ed.bDados && FechaSoAJanela(estrada)) || bDescalculado ? 1 : 0);
            EXPECT_EQ(nProjecoes, bProjetar && !bDescalculado ? 1 : 0);
            if (estrada == Estrada::FechaModelo || estrada == Estrada::Sai) {
                EXPECT_EQ(Doc() == nullptr, bFechou);
                EXPECT_EQ(bSaiu, bFechou && estrada == Estrada::Sai);
            }
            if (bFechou) {
                if (Doc()) {
                    EXPECT_EQ(Doc()->m_pJanelaDados, nullptr);
                    EXPECT_FALSE(Doc()->IsModified());
                }
            } else {
                // Cancelar: the window stays with both grids' edits, still unsaved.
                ASSERT_NE(Doc(), nullptr);
                ASSERT_EQ(Doc()->m_pJanelaDados, dados);
                EXPECT_TRUE(Doc()->IsModified());
                if (ed.bDados) {
                    EXPECT_EQ(dados->Dados()->Grade().TextoCelula(1, 7).substr(0, 2), "99");
                }
                if (ed.bProjecoes) {
                    EXPECT_EQ(dados->Avaliandos()->Grade().TextoCelula(1, 7).substr(0, 2), "77");
                }
                // Asked again, Não lets it go.
                avisos.perguntas.clear();
                avisos.respostas = {RespostaPergunta::Nao};
                dados->Close();
                ProcessaPendentes();
                EXPECT_EQ(avisos.perguntas, std::vector<std::string>{pergunta});
                EXPECT_EQ(Doc()->m_pJanelaDados, nullptr);
            }
            // The next case opens the model afresh.
            if (Doc()) {
                Doc()->Modify(false);
                wxCommandEvent fechar(wxEVT_MENU, cmd::FECHAR);
                programa->Principal()->ProcessWindowEvent(fechar);
                ProcessaPendentes();
            }
            ASSERT_EQ(Doc(), nullptr);
            dados = nullptr;
            janela = nullptr;
        }
}

using FechamentoPorModelos = FechamentoDados;

// The Estatística bar's Modelos, the model window in front, observation 1 typed in the data
// window: the model's save question, Sim, and the save leaves the model not calculated. The
// choice dialog would list the old equations; the calculation starts instead.
TEST_F(FechamentoPorModelos, ModelosAfterSavedObservationsStartsTheCalculation) {
    int nEscolhas = 0;
    DialogoEscolhaEquacao() = [&](CQueltoDoc&, wxWindow*) {
        ++nEscolhas;
        return false;
    };
    nEquacoes = 2;
    EscreveModelo();
    AbreJanela();
    ASSERT_NE(dados, nullptr);
    Digita(0, "99");
    janela->Activate();
    ProcessaPendentes();
    ASSERT_TRUE(FerramentaHabilitada(programa->Principal(), cmd::MODELOS));
    nCalculos = 0;
    avisos.perguntas.clear();
    avisos.respostas = {RespostaPergunta::Sim};
    ASSERT_TRUE(ClicaFerramenta(programa->Principal(), cmd::MODELOS));
    for (int i = 0; i < 10; ++i) {
        wxMilliSleep(20);
        ProcessaPendentes();
    }
    EXPECT_EQ(avisos.perguntas, std::vector<std::string>{"Deseja salvar as alterações em m.qlt?"});
    EXPECT_EQ(Relidos().first, 99.0);
    EXPECT_EQ(nEscolhas, 0);
    EXPECT_EQ(nCalculos, 1);
    ASSERT_NE(Doc(), nullptr);
    EXPECT_EQ(Doc()->m_pJanelaDados, nullptr);
    EXPECT_FALSE(Doc()->IsModified());
}

std::string NomeCaso(const ::testing::TestParamInfo<Estrada>& i) {
    const char* nomes[] = {"BarFechar", "TabCloseBox",     "MenuFechar", "CtrlF4",
                           "CtrlW",     "ClosingTheModel", "Quitting",   "ProjetarInTheWindow"};
    return nomes[static_cast<int>(i.param)];
}

INSTANTIATE_TEST_SUITE_P(Estradas, FechamentoDados,
                         ::testing::Values(Estrada::BotaoFechar, Estrada::CaixaFechar,
                                           Estrada::MenuFechar, Estrada::CtrlF4, Estrada::CtrlW,
                                           Estrada::FechaModelo, Estrada::Sai, Estrada::Projetar),
                         NomeCaso);

} // namespace
