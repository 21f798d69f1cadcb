// "Não" to the data window's closing question while the model also holds a change made in the
// model window, in the running program: the grids' edits are dropped (a sort made there too),
// the model's own change stays marked, and closing the model asks about it. Quitting asks every
// document (the data window's question, the model's, a report's) before any window closes.
// Keys and clicks go through the X server (the program has the display alone).
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "shell/data/classificar_dados_dlg.h"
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
#include <wx/radiobut.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const double IDADE = ModeloSintetico::Valor(0, 0); // observation 1's X1
const char PERGUNTA_DADOS[] = "Deseja salvar as alterações do modelo m.qlt ?";
const char PERGUNTA_MODELO[] = "Deseja salvar as alterações em m.qlt?";

const char* Nome(RespostaPergunta r) {
    return r == RespostaPergunta::Sim ? "Sim" : r == RespostaPergunta::Nao ? "Não" : "Cancelar";
}

wxPoint Centro(const wxRect& r) {
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// What the file holds of the road: observation 1's X1, whether X2 is enabled, nCalculado, and
// the sort (bClassificado, bClassificacaoCrescente, nChaveClassificacao).
struct Relido {
    double idade = -1;
    int habilitada = -1, calculado = -1;
    std::array<int, 3> classificacao{-1, -1, -1};
};

std::array<int, 3> Classificacao(const CabecalhoModelo& c) {
    return {c.bClassificado, c.bClassificacaoCrescente, c.nChaveClassificacao};
}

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

    // The data bar's Fechar, clicked; the window goes unless the question is cancelled.
    void Fecha(bool bFecha = true) {
        dados->Activate();
        Pausa();
        wxWindow* b = dados->Barra()->FindWindow(ID_FECHAR_DADOS);
        ASSERT_NE(b, nullptr);
        const std::size_t antes = avisos.perguntas.size();
        wxUIActionSimulator simulador;
        simulador.MouseMove(Centro(b->GetScreenRect()));
        ProcessaPendentes();
        simulador.MouseClick();
        if (bFecha)
            ASSERT_TRUE(Espera([&] { return Doc() && Doc()->m_pJanelaDados == nullptr; }, 5000));
        else
            ASSERT_TRUE(Espera([&] { return avisos.perguntas.size() > antes; }, 5000));
        Pausa();
    }

    // The model opened afresh from a new file, when the last case closed it.
    void Reabre() {
        if (Doc()) return;
        EscreveModelo();
        programa->Gerente()->CreateDocument(wxString(arquivo.c_str(), *wxConvFileName),
                                            wxDOC_SILENT);
        ProcessaPendentes();
        janela = JanelaModelo();
        ASSERT_NE(janela, nullptr);
        janela->Bind(
            wxEVT_MENU, [this](wxCommandEvent&) { ++nCalculos; }, cmd::CALCULAR);
    }

    // A sort in the data window: a click on X1's heading, or Dados › Classificar on X2,
    // highest first.
    void Classifica(bool bCabecalho) {
        dados->Activate();
        Pausa();
        CabecalhoModelo& cab = *Doc()->Cabecalho();
        if (!bCabecalho) {
            CDadosEditarView::ExecutaDialogo() = [](wxDialog& d) {
                auto& c = static_cast<CClassificarDados&>(d);
                Seleciona(c.Variaveis(), 1);
                c.Opcao(1117)->SetValue(true);
                wxCommandEvent e(wxEVT_RADIOBUTTON, 1117);
                c.Opcao(1117)->ProcessWindowEvent(e);
                return static_cast<int>(wxID_OK);
            };
            wxCommandEvent classificar(wxEVT_MENU, IdWx(cmd::CLASSIFICAR));
            classificar.SetEventObject(dados);
            dados->HandleWindowEvent(classificar);
            CDadosEditarView::ExecutaDialogo() = nullptr;
            ASSERT_EQ(cab.nChaveClassificacao, 8);
            return;
        }
        CGridModelo& g = dados->Dados()->Grade();
        g.MakeCellVisible(1, 7);
        Pausa();
        const wxRect celula = g.CellToRect(1, 7);
        int x = 0, y = 0;
        g.CalcScrolledPosition(celula.x + celula.width / 2, 0, &x, &y);
        wxUIActionSimulator simulador;
        simulador.MouseMove(
            g.GetGridColLabelWindow()->ClientToScreen(wxPoint(x, g.GetColLabelSize() / 2)));
        ProcessaPendentes();
        simulador.MouseClick();
        ASSERT_TRUE(Espera([&] { return cab.nChaveClassificacao == 7; }, 5000));
        Pausa();
    }

    // The report of the model's results, opened from the model window, with a word typed.
    CWordPadDoc* AbreRelatorio() {
        janela->Activate();
        Pausa();
        wxCommandEvent resultados(wxEVT_MENU, IdWx(cmd::RESULTADOS));
        resultados.SetEventObject(janela);
        janela->HandleWindowEvent(resultados);
        CWordPadDoc* relatorio = nullptr;
        Espera([&] {
            for (wxDocument* d : programa->Gerente()->GetDocumentsVector())
                if (auto* r = dynamic_cast<CWordPadDoc*>(d)) relatorio = r;
            return relatorio != nullptr;
        }, 5000);
        if (!relatorio) return nullptr;
        Pausa();
        wxRichTextCtrl* texto = relatorio->GetView()->Controle();
        texto->SetFocus();
        Espera([&] { return texto->HasFocus(); }, 5000);
        wxUIActionSimulator().Text("abc");
        Espera([&] { return relatorio->IsModified(); }, 5000);
        return relatorio;
    }

    // Arquivo › Sair, or the main window's close box (the request a window manager sends).
    // True when the program quit: its main window is gone, and the program ends as it does.
    bool Sai(bool bMenu) {
        CMainFrame* principal = programa->Principal();
        if (bMenu) {
            wxCommandEvent sair(wxEVT_MENU, cmd::SAIR);
            principal->ProcessWindowEvent(sair);
        } else {
            principal->Close();
        }
        if (!wxTheApp->IsScheduledForDestruction(principal)) {
            Pausa();
            return false;
        }
        ProcessaPendentes();
        programa->Encerra();
        programa.reset();
        return true;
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
        return {lidos[0]->dValores[0], cab->bHabilitada[1], cab->nCalculado, Classificacao(*cab)};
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
        ASSERT_NO_FATAL_FAILURE(Reabre());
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

// A sort made in the data window (a heading click, Dados › Classificar) was written into the
// model as a change of its own: "Não" on closing the window kept it, and closing the model
// asked again. Now it is one of the window's edits: Sim saves it, Não puts the model's sort
// back as the window found it (nothing left to ask, unless X2 was unticked in the model
// window before: then the model's question comes, once, and its Sim saves X2 without the
// sort), Cancelar keeps the window with its sort.
TEST_F(NaoJanelaDados, ASortInTheDataWindowIsOneOfItsEdits) {
    struct Caso {
        bool bCabecalho, bDesmarca;
        RespostaPergunta dados;
    };
    const Caso casos[] = {
        {true, false, RespostaPergunta::Sim},       {true, false, RespostaPergunta::Nao},
        {true, false, RespostaPergunta::Cancelar},  {false, false, RespostaPergunta::Sim},
        {false, false, RespostaPergunta::Nao},      {false, false, RespostaPergunta::Cancelar},
        {true, true, RespostaPergunta::Nao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.bCabecalho ? "heading click" : "Dados > Classificar") +
                     (c.bDesmarca ? ", X2 unticked first, " : ", ") + Nome(c.dados));
        ASSERT_NO_FATAL_FAILURE(Reabre());
        const std::array<int, 3> original = Classificacao(*Doc()->Cabecalho());
        ASSERT_EQ(Arquivo().classificacao, original);
        AbreDados();
        if (c.bDesmarca) DesmarcaX2();
        Classifica(c.bCabecalho);
        const std::array<int, 3> classificada = Classificacao(*Doc()->Cabecalho());
        ASSERT_NE(classificada, original);
        ASSERT_TRUE(Doc()->IsModified());

        avisos.perguntas.clear();
        avisos.respostas = {c.dados};
        Fecha(c.dados != RespostaPergunta::Cancelar);
        EXPECT_EQ(avisos.perguntas, std::vector<std::string>{PERGUNTA_DADOS});
        if (c.dados == RespostaPergunta::Cancelar) {
            EXPECT_NE(Doc()->m_pJanelaDados, nullptr);
            EXPECT_EQ(Classificacao(*Doc()->Cabecalho()), classificada);
            EXPECT_TRUE(Doc()->IsModified());
            EXPECT_EQ(Arquivo().classificacao, original);
            avisos.respostas = {RespostaPergunta::Nao};
            Fecha();
        }
        const bool bSalvou = c.dados == RespostaPergunta::Sim;
        EXPECT_EQ(Classificacao(*Doc()->Cabecalho()), bSalvou ? classificada : original);
        EXPECT_EQ(Arquivo().classificacao, bSalvou ? classificada : original);
        EXPECT_EQ(Doc()->IsModified(), c.bDesmarca);
        EXPECT_EQ(janela->GetLabel().EndsWith("*"), c.bDesmarca);

        avisos.perguntas.clear();
        avisos.respostas = {RespostaPergunta::Sim};
        FechaModelo();
        ASSERT_EQ(Doc(), nullptr);
        const Relido r = Arquivo();
        if (c.bDesmarca) {
            EXPECT_EQ(avisos.perguntas, std::vector<std::string>{PERGUNTA_MODELO});
            EXPECT_EQ(r.habilitada, 0);
        } else {
            EXPECT_TRUE(avisos.perguntas.empty());
        }
        EXPECT_EQ(r.classificacao, bSalvou ? classificada : original);
    }
}

// Quitting with observation 1's X1 typed in the data window, X2 unticked in the model window
// and a word typed in a report: the program closed the documents one at a time, each right
// after its own question, so a Cancelar on the report's question came after the model was
// gone. Now every question comes first: the data window's, the model's own when a change of
// its own is left, the report's; a Cancelar keeps every window and every edit, even those an
// earlier "Não" of the same round answered, and the next quit asks them again. Arquivo › Sair
// and the main window's close box alike.
TEST_F(NaoJanelaDados, QuittingAsksEveryDocumentBeforeAnyWindowCloses) {
    using R = RespostaPergunta;
    struct Caso {
        bool bMenu;
        std::vector<R> respostas;
        std::vector<std::string> perguntas;
        bool bSai;
    };
    // The report's question, its name numbered as reports are opened: "Relatorio1"...
    const std::string RELATORIO = "relatório";
    const std::vector<std::string> todas = {PERGUNTA_DADOS, PERGUNTA_MODELO, RELATORIO};
    const Caso casos[] = {
        {true, {R::Nao, R::Nao, R::Cancelar}, todas, false},
        {false, {R::Nao, R::Cancelar}, {PERGUNTA_DADOS, PERGUNTA_MODELO}, false},
        {true, {R::Cancelar}, {PERGUNTA_DADOS}, false},
        {false, {R::Sim, R::Cancelar}, {PERGUNTA_DADOS, RELATORIO}, false},
        {true, {R::Nao, R::Sim, R::Cancelar}, todas, false},
        {true, {R::Nao, R::Sim, R::Nao}, todas, true},
        {false, {R::Nao, R::Nao, R::Nao}, todas, true},
    };
    for (const Caso& c : casos) {
        std::string respostas;
        for (R r : c.respostas) respostas += std::string(" ") + Nome(r);
        SCOPED_TRACE(std::string(c.bMenu ? "Arquivo > Sair," : "close box,") + respostas);
        if (!programa) {
            EscreveModelo();
            Inicia(arquivo);
            janela = JanelaModelo();
            ASSERT_NE(janela, nullptr);
        }
        ASSERT_NO_FATAL_FAILURE(Reabre());
        // The report first: unticking X2 leaves the model not calculated, without results.
        CWordPadDoc* relatorio = AbreRelatorio();
        ASSERT_NE(relatorio, nullptr);
        ASSERT_TRUE(relatorio->IsModified());
        AbreDados();
        DigitaIdade();
        DesmarcaX2();
        wxWindow* quadroRelatorio = relatorio->GetView()->GetFrame();
        const std::string perguntaRelatorio =
            "Deseja salvar as alterações em " + relatorio->GetUserReadableName().utf8_string() + "?";
        std::vector<std::string> esperadas = c.perguntas;
        std::replace(esperadas.begin(), esperadas.end(), RELATORIO, perguntaRelatorio);

        avisos.perguntas.clear();
        avisos.respostas.assign(c.respostas.begin(), c.respostas.end());
        const bool bSaiu = Sai(c.bMenu);
        EXPECT_EQ(avisos.perguntas, esperadas);
        EXPECT_EQ(bSaiu, c.bSai);
        const bool bSalvouDados = c.respostas[0] == R::Sim;
        const bool bSalvouModelo = bSalvouDados || (c.respostas.size() > 1 && c.respostas[1] == R::Sim);
        Relido r = Arquivo();
        EXPECT_EQ(r.idade, bSalvouDados ? 99.0 : IDADE);
        EXPECT_EQ(r.habilitada, bSalvouModelo ? 0 : 1);
        if (bSaiu) continue;

        // Nothing closed and nothing dropped: the next quit asks the same again.
        ASSERT_NE(Doc(), nullptr);
        ASSERT_EQ(Doc()->m_pJanelaDados, dados);
        EXPECT_EQ(dados->Dados()->Grade().TextoCelula(1, 7).substr(0, 2), "99");
        // The grid's 99 is unsaved again unless the data window's Sim saved it.
        EXPECT_EQ(dados->Dados()->Registros().Modificado(), !bSalvouDados);
        EXPECT_EQ(Doc()->IsModified(), !bSalvouDados);
        EXPECT_TRUE(relatorio->IsModified());
        EXPECT_TRUE(quadroRelatorio->GetLabel().EndsWith("*"));
        EXPECT_EQ(janela->GetLabel().EndsWith("*"), !bSalvouDados);
        avisos.perguntas.clear();
        avisos.respostas = {R::Nao, R::Nao, R::Nao};
        ASSERT_TRUE(Sai(true));
        std::vector<std::string> perguntas;
        if (!bSalvouDados) perguntas.push_back(PERGUNTA_DADOS);
        if (!bSalvouModelo) perguntas.push_back(PERGUNTA_MODELO);
        perguntas.push_back(perguntaRelatorio);
        EXPECT_EQ(avisos.perguntas, perguntas);
        r = Arquivo();
        EXPECT_EQ(r.idade, bSalvouDados ? 99.0 : IDADE);
        EXPECT_EQ(r.habilitada, bSalvouModelo ? 0 : 1);
    }
}

} // namespace
