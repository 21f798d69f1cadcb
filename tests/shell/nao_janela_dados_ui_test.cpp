// "Não" to the data window's closing question while the model also holds a change made in the
// model window, in the running program: the grids' edits are dropped, the model's own change
// stays marked, and closing the model asks about it. Keys and clicks go through the X server
// (the program has the display alone).
#include "shell/data/dados_bar.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_frame.h"
#include "shell/grade/grid_modelo.h"
#include "shell/janelas/quelto_view.h"
#include "shell/janelas/report_ctrl_modelo.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/shell/programa_teste.h"

#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/uiaction.h>

#include <string>
#include <vector>

namespace {

const double IDADE = ModeloSintetico::Valor(0, 0); // observation 1's X1
const char PERGUNTA_DADOS[] = "Deseja salvar as alterações do modelo m.qlt ?";
const char PERGUNTA_MODELO[] = "Deseja salvar as alterações em m.qlt?";

const char* Nome(RespostaPergunta r) {
    return r == RespostaPergunta::Sim ? "Sim" : r == RespostaPergunta::Nao ? "Não" : "nothing";
}

wxPoint Centro(const wxRect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// What the file holds of the road: observation 1's X1, whether X2 is enabled, nCalculado.
struct Relido {
    double idade = -1;
    int habilitada = -1, calculado = -1;
};

struct NaoJanelaDados : ProgramaBase {
    std::filesystem::path arquivo;
    CChildFrame* janela = nullptr;
    CDadosFrame* dados = nullptr;
    int nCalculos = 0;

    void SetUp() override {
        arquivo = pasta / "m.qlt";
        EscreveModelo();
        Inicia(arquivo);
        janela = JanelaModelo();
        ASSERT_NE(janela, nullptr);
        // The calculation that closing the window after changed observations starts is
        // counted, not run.
        janela->Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { ++nCalculos; }, cmd::CALCULAR);
    }

    void EscreveModelo() {
        ModeloSintetico m(3, 4, 2);
        m.cab->nCalculado = 1;
        m.cab->nEquacoes = 1;
        ASSERT_EQ(::GravaModelo(arquivo, *m.cab, &m.dados, &m.avaliandos), 1);
    }

    void Pausa() {
        for (int i = 0; i < 10; ++i) {
            wxMilliSleep(20);
            ProcessaPendentes();
        }
    }

    // Dados › Editar in the model window.
    void AbreDados() {
        wxCommandEvent editar(wxEVT_MENU, IdWx(cmd::EDITAR_DADOS));
        editar.SetEventObject(janela);
        janela->HandleWindowEvent(editar);
        ASSERT_TRUE(Espera([&] { return Doc()->m_pJanelaDados != nullptr; }, 5000));
        dados = dynamic_cast<CDadosFrame*>(Doc()->m_pJanelaDados);
        ASSERT_NE(dados, nullptr);
        Pausa();
    }

    // In the model window, X2's row chosen and its box unticked with the space bar.
    void DesmarcaX2() {
        janela->Activate();
        Pausa();
        CReportCtrlModelo* lista = janela->Vista()->Lista();
        lista->Select(1);
        lista->Corpo()->SetFocus();
        ASSERT_TRUE(Espera([&] { return lista->Corpo()->HasFocus(); }, 5000));
        wxUIActionSimulator().Char(WXK_SPACE);
        ASSERT_TRUE(Espera([&] { return Doc()->Cabecalho()->bHabilitada[1] == 0; }, 5000));
        EXPECT_TRUE(janela->GetLabel().EndsWith("*"));
    }

    // In the data window, observation 1's X1 typed as 99 and Enter.
    void DigitaIdade() {
        dados->Activate();
        Pausa();
        CGridModelo& g = dados->Dados()->Grade();
        g.SetFocus();
        g.SetGridCursor(1, 7);
        ASSERT_TRUE(Espera([&] { return g.GetGridWindow()->HasFocus(); }, 5000));
        wxUIActionSimulator simulador;
        simulador.Text("99");
        ProcessaPendentes();
        simulador.Char(WXK_RETURN);
        ASSERT_TRUE(Espera([&] { return g.TextoCelula(1, 7).substr(0, 2) == "99"; }, 5000));
    }

    // The data bar's Fechar, clicked.
    void Fecha() {
        dados->Activate();
        Pausa();
        wxWindow* b = dados->Barra()->FindWindow(ID_FECHAR_DADOS);
        ASSERT_NE(b, nullptr);
        wxUIActionSimulator simulador;
        simulador.MouseMove(Centro(b->GetScreenRect()));
        ProcessaPendentes();
        simulador.MouseClick();
        ASSERT_TRUE(Espera([&] { return Doc() && Doc()->m_pJanelaDados == nullptr; }, 5000));
        Pausa();
    }

    // The model's Arquivo › Fechar.
    void FechaModelo() {
        wxCommandEvent fechar(wxEVT_MENU, cmd::FECHAR);
        programa->Principal()->ProcessWindowEvent(fechar);
        ProcessaPendentes();
    }

    Relido Arquivo() {
        Relido r;
        auto cab = std::make_unique<CabecalhoModelo>();
        ListaDados lidos;
        ListaAvaliandos aval;
        EXPECT_EQ(LeCabecalhoModelo(arquivo, cab.get()), 1);
        EXPECT_EQ(LeRegistrosModelo(arquivo, *cab, lidos, aval), 1);
        if (lidos.empty()) return r;
        return {lidos[0]->dValores[0], cab->bHabilitada[1], cab->nCalculado};
    }
};

// The road that dropped a change without a word: Dados › Editar, observation 1's X1 changed;
// in the model window X2 unticked; the data bar's Fechar, "Não". The model's tab lost its "*"
// while X2 still showed unticked, closing the model asked nothing, and the file kept X2
// ticked. Now "Não" drops the grid's 99 only: the model keeps its "*", closing it asks the
// model's own question, and its answer decides X2 (Sim: unticked and not calculated; Não:
// as it was). Either order of the two changes; "Sim" to the data window's question saves
// both at once, and nothing is left to ask.
TEST_F(NaoJanelaDados, NaoDropsTheGridsEditsAndKeepsTheModelsOwnChange) {
    struct Caso {
        bool bDesmarcaPrimeiro;
        RespostaPergunta dados, modelo;
    };
    const Caso casos[] = {
        {true, RespostaPergunta::Nao, RespostaPergunta::Sim},
        {true, RespostaPergunta::Nao, RespostaPergunta::Nao},
        {false, RespostaPergunta::Nao, RespostaPergunta::Sim},
        {false, RespostaPergunta::Nao, RespostaPergunta::Nao},
        {false, RespostaPergunta::Sim, RespostaPergunta::Cancelar},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.bDesmarcaPrimeiro ? "X2 unticked first" : "X1 typed first") +
                     ", " + Nome(c.dados) + " to the data window, " + Nome(c.modelo) +
                     " to the model");
        if (!Doc()) {
            EscreveModelo();
            programa->Gerente()->CreateDocument(wxString(arquivo.c_str(), *wxConvFileName),
                                                wxDOC_SILENT);
            ProcessaPendentes();
            janela = JanelaModelo();
            ASSERT_NE(janela, nullptr);
            janela->Bind(
                wxEVT_MENU, [this](wxCommandEvent&) { ++nCalculos; }, cmd::CALCULAR);
        }
        AbreDados();
        if (c.bDesmarcaPrimeiro) {
            DesmarcaX2();
            DigitaIdade();
        } else {
            DigitaIdade();
            DesmarcaX2();
        }
        ASSERT_TRUE(Doc()->IsModified());
        nCalculos = 0;
        avisos.perguntas.clear();
        avisos.respostas = {c.dados};
        Fecha();
        EXPECT_EQ(avisos.perguntas, std::vector<std::string>{PERGUNTA_DADOS});
        EXPECT_EQ(nCalculos, 1); // the observations changed
        const bool bSalvou = c.dados == RespostaPergunta::Sim;
        // The model window still shows X2 unticked, and its tab says whether it is saved.
        EXPECT_EQ(Doc()->Cabecalho()->bHabilitada[1], 0);
        EXPECT_EQ(Doc()->IsModified(), !bSalvou);
        EXPECT_EQ(janela->GetLabel().EndsWith("*"), !bSalvou);
        if (bSalvou) {
            const Relido r = Arquivo();
            EXPECT_EQ(r.idade, 99.0);
            EXPECT_EQ(r.habilitada, 0);
            EXPECT_EQ(r.calculado, 0);
        } else {
            // Nothing written yet.
            const Relido r = Arquivo();
            EXPECT_EQ(r.idade, IDADE);
            EXPECT_EQ(r.habilitada, 1);
        }

        avisos.perguntas.clear();
        avisos.respostas = {c.modelo};
        FechaModelo();
        ASSERT_EQ(Doc(), nullptr);
        if (bSalvou) {
            EXPECT_TRUE(avisos.perguntas.empty());
            continue;
        }
        EXPECT_EQ(avisos.perguntas, std::vector<std::string>{PERGUNTA_MODELO});
        const Relido r = Arquivo();
        EXPECT_EQ(r.idade, IDADE); // the grid's edit is gone either way
        if (c.modelo == RespostaPergunta::Sim) {
            EXPECT_EQ(r.habilitada, 0);
            EXPECT_EQ(r.calculado, 0);
        } else {
            EXPECT_EQ(r.habilitada, 1);
            EXPECT_EQ(r.calculado, 1);
        }
    }
}

} // namespace
