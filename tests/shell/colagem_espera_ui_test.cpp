// A paste that waits for the clipboard's owner (a frozen program that never answers, or one
// that dies during the transfer) while the user goes on: closes the data window, closes the
// model (answering its save question), quits, or leaves the box or the cell. The program
// lives, the paste reaches nothing, and what the user asked for is done once the wait is
// over. Keys and the clipboard go through the X server (the program runs alone on its
// display).
#include "shell/data/dados_bar.h"
#include "shell/grade/grid_modelo.h"
#include "tests/comum/cabecalhos_grade.h"
#include "tests/comum/dono_area_teste.h"
#include "tests/shell/janela_dados_fixture.h"

#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/eventfilter.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Caminho { Editor, Barra, Grade };
enum class Acao { FechaJanela, FechaModelo, Sai, Deixa };

const char* Nome(Caminho c) {
    return c == Caminho::Editor ? "cell editor" : c == Caminho::Barra ? "data bar" : "grid";
}
const char* Nome(Acao a) {
    switch (a) {
    case Acao::FechaJanela: return "closes the window";
    case Acao::FechaModelo: return "closes the model";
    case Acao::Sai: return "quits";
    case Acao::Deixa: return "leaves the box or cell";
    }
    return "";
}

// Runs events until the condition holds or ms pass (a bound for failures only); the
// condition's last value.
bool Espera(const std::function<bool()>& condicao, int ms = 30000) {
    wxStopWatch relogio;
    while (!condicao() && relogio.Time() < ms) {
        ProcessaPendentes();
        wxMilliSleep(5);
    }
    return condicao();
}

// The main window's command that closes the model (the data window passes the menu's own
// on to a model window this fixture has not).
constexpr int ID_FECHA_MODELO = wxID_HIGHEST + 1;

// Notes when a Ctrl+V reaches any window of the program.
class FiltroCtrlV : public wxEventFilter {
public:
    explicit FiltroCtrlV(bool& bChegou) : m_bChegou(bChegou) { wxEvtHandler::AddFilter(this); }
    ~FiltroCtrlV() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& e) override {
        if (e.GetEventType() == wxEVT_KEY_DOWN) {
            const auto& tecla = static_cast<wxKeyEvent&>(e);
            if (tecla.GetKeyCode() == 'V' && tecla.ControlDown())
                m_bChegou = true;
        }
        return Event_Skip;
    }

private:
    bool& m_bChegou;
};

struct EsperaColagem : JanelaDadosTest {
    CDadosFrame* f = nullptr;

    EsperaColagem() {
        // Arquivo › Fechar and the program's quit, as the document manager carries them out.
        LigaPai();
    }
    void LigaPai() {
        pai->Bind(wxEVT_MENU, [this](wxCommandEvent&) { FechaModelo(); }, ID_FECHA_MODELO);
        pai->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
            if (FechaModelo()) pai->Destroy();
        });
    }
    bool FechaModelo() {
        if (!doc) return true;
        if (!doc->Close()) return false;
        doc->DeleteAllViews(); // the last view takes the document with it
        doc = nullptr;
        visao = nullptr;
        return true;
    }

    // The tab's grid (Projeções when bAvaliandos).
    CGridModelo& Grade(bool bAvaliandos) {
        return (bAvaliandos ? f->Avaliandos() : f->Dados())->Grade();
    }

    // Observation (or property) 6's "Distância" (6,07) current, the road's box open with "9"
    // typed in it.
    void Prepara(Caminho c, bool bAvaliandos = false) {
        if (!pai) {
            pai = new wxMDIParentFrame(nullptr, wxID_ANY, "Quelto", wxDefaultPosition,
                                       wxSize(1000, 700));
            pai->Show();
            LigaPai();
        }
        ModeloSintetico m = Modelo(3, 8, 8);
        for (int v = 0; v < 3; ++v)
            m.cab->nCasasDecimais[v] = 2;
        m.dados[5]->dValores[0] = 6.07;
        m.avaliandos[5]->dValores[0] = 6.07;
        Abre(std::move(m));
        f = Janela();
        ASSERT_NE(f, nullptr);
        f->Raise();
        if (bAvaliandos) f->Abas()->SetSelection(1);
        CGridModelo& g = Grade(bAvaliandos);
        g.SetFocus();
        g.SetGridCursor(6, 7);
        // The keys go to the grid once the display has given it the focus.
        ASSERT_TRUE(Espera([&] { return g.GetGridWindow()->HasFocus(); }));
        wxUIActionSimulator simulador;
        if (c == Caminho::Editor) {
            simulador.Char(WXK_F2);
            ASSERT_TRUE(Espera([&] { return g.IsCellEditControlEnabled(); }));
            wxGridCellEditor* editor = g.GetCellEditor(6, 7);
            auto* caixa = dynamic_cast<wxTextCtrl*>(editor->GetControl());
            editor->DecRef();
            ASSERT_NE(caixa, nullptr);
            ASSERT_TRUE(Espera([&] { return caixa->HasFocus(); }));
            simulador.Text("9");
            ASSERT_TRUE(Espera([&] { return caixa->GetValue().EndsWith("9"); }));
        } else if (c == Caminho::Barra) {
            // The first key typed on the grid moves it to the data bar's box.
            simulador.Text("9");
            ASSERT_TRUE(Espera([&] {
                return f->Barra()->Texto()->HasFocus() &&
                       f->Barra()->Texto()->GetValue().EndsWith("9");
            }));
        }
        // What opening the window and typing queued is done before the paste.
        ProcessaPendentes();
    }

    // What the user asked for is done, and the wait is over.
    bool Feito(Acao a) {
        if (wxIsBusy()) return false;
        switch (a) {
        case Acao::FechaJanela: return !doc || !doc->m_pJanelaDados;
        case Acao::FechaModelo: return !doc;
        case Acao::Sai: return !doc && !pai;
        case Acao::Deixa: return true;
        }
        return true;
    }

    // What the user does while the program waits for the owner.
    void Faz(Acao a) {
        switch (a) {
        case Acao::FechaJanela:
            f->Close(); // the window's close box
            break;
        case Acao::FechaModelo: {
            doc->Modify(true);
            ui.respostas = {RespostaPergunta::Nao};
            wxCommandEvent e(wxEVT_MENU, ID_FECHA_MODELO);
            e.SetEventObject(pai);
            pai->HandleWindowEvent(e);
            break;
        }
        case Acao::Sai:
            pai->Close();
            break;
        case Acao::Deixa: {
            CGridModelo& g = f->Dados()->Grade();
            if (g.IsCellEditControlEnabled())
                g.DescartaEdicao(); // Escape
            else
                g.SetGridCursor(7, 7); // another cell
            break;
        }
        }
    }
};

// The user's road: observation 6's "Distância" in the cell's editor (F2) or the data bar's box,
// or the cell selected in the grid, Ctrl+V while another program owns the clipboard and does
// not answer, or dies once asked for the text; the user closes the data window, or the model
// (Arquivo › Fechar, "Não" to saving), or quits. The program died about 30 s after the
// Ctrl+V (the grid and its editor were freed under the waiting paste), and every unsaved
// change with it. Now each request is carried out once the wait has been given up, the
// program lives under the busy cursor meanwhile, and the paste reaches nothing: the cell and
// the file keep 6,07. Leaving the box or the cell gives the wait up as well.
TEST_F(EsperaColagem, ClosingOrQuittingWhileAPasteWaitsForTheOwnerLosesNothing) {
    for (const bool bMorre : {false, true})
        for (const Caminho c : {Caminho::Editor, Caminho::Barra, Caminho::Grade})
            for (const Acao a : {Acao::FechaJanela, Acao::FechaModelo, Acao::Sai, Acao::Deixa}) {
                SCOPED_TRACE(std::string(bMorre ? "dying owner, " : "silent owner, ") +
                             Nome(c) + ", the user " + Nome(a));
                Prepara(c);
                ASSERT_NE(f, nullptr);
                DonoMudo dono(bMorre);
                ASSERT_TRUE(dono.Pronto());
                ui.perguntas.clear();
                ui.mensagens.clear();
                // The user acts once the program has the Ctrl+V and the owner has been asked
                // for the text (by a read given up in an earlier case, too: the program
                // waits all the same), and the owner is ended right after (a silent one
                // would keep GTK waiting for 30 s a format).
                bool bTecla = false, bFez = false, bOcupado = false;
                FiltroCtrlV filtro(bTecla);
                wxTimer relogio;
                relogio.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                    if (!bFez && bTecla && dono.Pediu()) {
                        bFez = true;
                        bOcupado = wxIsBusy();
                        Faz(a);
                    } else if (bFez) {
                        dono.Termina();
                    }
                });
                dono.Esquece();
                relogio.Start(50);
                wxUIActionSimulator().Char('v', wxMOD_CONTROL);
                Espera([&] { return bFez; }, 120000);
                relogio.Stop();
                dono.Termina();
                ASSERT_TRUE(bFez);
                // The requests held back during the wait are carried out.
                Espera([&] { return Feito(a); });
                if (!bMorre) {
                    EXPECT_TRUE(bOcupado);
                }
                EXPECT_FALSE(wxIsBusy());
                EXPECT_TRUE(ui.mensagens.empty());
                switch (a) {
                case Acao::FechaJanela:
                    ASSERT_NE(doc, nullptr);
                    EXPECT_EQ(doc->m_pJanelaDados, nullptr);
                    EXPECT_FALSE(doc->IsModified());
                    break;
                case Acao::FechaModelo:
                    EXPECT_EQ(doc, nullptr);
                    EXPECT_EQ(ui.perguntas.size(), 1u);
                    EXPECT_TRUE(pai);
                    break;
                case Acao::Sai:
                    EXPECT_EQ(doc, nullptr);
                    EXPECT_FALSE(pai);
                    break;
                case Acao::Deixa: {
                    ASSERT_NE(doc, nullptr);
                    ASSERT_EQ(doc->m_pJanelaDados, f);
                    CGridModelo& g = f->Dados()->Grade();
                    EXPECT_FALSE(g.IsCellEditControlEnabled());
                    EXPECT_EQ(g.TextoCelula(6, 7), "6,07");
                    EXPECT_FALSE(doc->IsModified());
                    break;
                }
                }
                ListaDados dados;
                Relido(dados);
                ASSERT_EQ(dados.size(), 8u);
                EXPECT_DOUBLE_EQ(dados[5]->dValores[0], 6.07);
                if (doc) {
                    if (auto* aberta = dynamic_cast<CDadosFrame*>(doc->m_pJanelaDados))
                        aberta->FechaSemPergunta();
                    ProcessaPendentes();
                    FechaModelo();
                    ProcessaPendentes();
                }
                f = nullptr;
            }
}

// What the user does while a slow owner is awaited: nothing, or a change of the rows that
// leaves the cursor on the same row and column (a heading's click, clicked through the X
// server; a row added at the end, or row 2 deleted, and the cursor put back).
enum class Mudanca { Nenhuma, Classifica, Inclui, Exclui };

const char* Nome(Mudanca m) {
    switch (m) {
    case Mudanca::Nenhuma:
        return "nothing";
    case Mudanca::Classifica:
        return "sorts by the heading";
    case Mudanca::Inclui:
        return "adds a row";
    case Mudanca::Exclui:
        return "deletes row 2";
    }
    return "";
}

// The user's road: another program owns the clipboard and answers late (a busy spreadsheet, a
// remote desktop); observation (or property) 6's first variable selected, Ctrl+V, and within
// the wait a click on that variable's heading sorts the rows under the unmoved cursor: the
// value was stored in the record the sort had brought under the cursor (observation 3 here),
// and nothing was said. A paste is now given up when the rows were sorted, added or deleted
// during the wait, in either tab: no record receives it, and the file keeps every value.
// Without such a change the late text lands where it was asked for.
TEST_F(EsperaColagem, APasteWhoseRowsChangeDuringTheWaitIsGivenUp) {
    const fs::path texto = pasta / "colado.txt";
    {
        std::ofstream f(texto);
        f << "7,25";
    }
    for (const bool bAvaliandos : {false, true})
        for (const Mudanca mudanca :
             {Mudanca::Nenhuma, Mudanca::Classifica, Mudanca::Inclui, Mudanca::Exclui}) {
            SCOPED_TRACE(std::string(bAvaliandos ? "Projeções, " : "Dados, ") + "the user " +
                         Nome(mudanca));
            ModeloSintetico m = Modelo(3, 8, 8);
            // The first variable falls as the records go on: an ascending sort reverses them.
            for (int r = 0; r < 8; ++r) {
                m.dados[static_cast<std::size_t>(r)]->dValores[0] = 50 - 5 * r;
                m.avaliandos[static_cast<std::size_t>(r)]->dValores[0] = 60 - 5 * r;
            }
            for (int v = 0; v < 3; ++v)
                m.cab->nCasasDecimais[v] = 2;
            Abre(std::move(m));
            f = Janela();
            ASSERT_NE(f, nullptr);
            f->Raise();
            if (bAvaliandos) f->Abas()->SetSelection(1);
            CDadosEditarView* visaoGrade = bAvaliandos ? f->Avaliandos() : f->Dados();
            CGridModelo& g = visaoGrade->Grade();
            g.SetFocus();
            g.SetGridCursor(6, 7);
            for (int i = 0; i < 5; ++i) {
                wxMilliSleep(20);
                ProcessaPendentes();
            }
            ASSERT_EQ(g.TextoCelula(6, 1), "   6");
            DonoMudo dono(false, texto.c_str());
            ASSERT_TRUE(dono.Pronto());
            ui.perguntas.clear();
            ui.mensagens.clear();
            ui.respostas = {RespostaPergunta::Sim}; // to the deletion's question

            // Once the owner is asked for the text the user acts; once the change is seen,
            // the owner answers.
            enum { Aguarda, Mudando, Respondido } etapa = Aguarda;
            bool bOcupado = false;
            const wxRect titulo = g.CellToRect(0, 7);
            const wxPoint cabecalho = g.GetFrozenRowGridWindow()->ClientToScreen(
                NosCabecalhos(g, titulo.GetPosition() + titulo.GetSize() / 2));
            const auto mudou = [&] {
                switch (mudanca) {
                case Mudanca::Classifica:
                    return g.ColunaClassificada() == 7;
                case Mudanca::Inclui:
                    return visaoGrade->Registros().Linhas() == 9;
                case Mudanca::Exclui:
                    return visaoGrade->Registros().Linhas() == 7;
                default:
                    return true;
                }
            };
            wxTimer relogio;
            relogio.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                if (etapa == Aguarda && dono.Pediu()) {
                    etapa = Mudando;
                    bOcupado = wxIsBusy();
                    wxUIActionSimulator simulador;
                    switch (mudanca) {
                    case Mudanca::Classifica:
                        simulador.MouseMove(cabecalho);
                        simulador.MouseClick();
                        break;
                    case Mudanca::Inclui:
                        visaoGrade->IncluiDado();
                        g.SetGridCursor(6, 7);
                        break;
                    case Mudanca::Exclui:
                        g.ClearSelection();
                        g.SetGridCursor(2, 7);
                        visaoGrade->ExcluiDados();
                        g.SetGridCursor(6, 7);
                        break;
                    default:
                        break;
                    }
                } else if (etapa == Mudando && mudou()) {
                    etapa = Respondido;
                    dono.Responde();
                }
            });
            relogio.Start(50);
            wxUIActionSimulator().Char('v', wxMOD_CONTROL);
            for (int i = 0; i < 1000 && etapa != Respondido; ++i) {
                ProcessaPendentes();
                wxMilliSleep(10);
            }
            relogio.Stop();
            ASSERT_EQ(etapa, Respondido);
            for (int i = 0; i < 50 && wxIsBusy(); ++i) {
                ProcessaPendentes();
                wxMilliSleep(10);
            }
            EXPECT_TRUE(bOcupado);
            EXPECT_FALSE(wxIsBusy());
            EXPECT_TRUE(ui.mensagens.empty());
            EXPECT_EQ(g.GetGridCursorRow(), 6);
            EXPECT_EQ(g.GetGridCursorCol(), 7);

            // Record i's first variable, as the file reads after saving: what it held, or
            // 7,25 for record 6 when the rows stayed as they were.
            ASSERT_TRUE(visaoGrade->Salva());
            dono.Termina();
            ListaDados dados;
            ListaAvaliandos aval;
            Relido(dados, &aval);
            std::vector<double> lidos;
            if (bAvaliandos)
                for (const auto& a : aval)
                    lidos.push_back(a->dValores[0]);
            else
                for (const auto& d : dados)
                    lidos.push_back(d->dValores[0]);
            std::vector<double> esperados;
            for (int r = 0; r < 8; ++r)
                if (!(mudanca == Mudanca::Exclui && r == 1))
                    esperados.push_back(mudanca == Mudanca::Nenhuma && r == 5
                                            ? 7.25
                                            : (bAvaliandos ? 60 : 50) - 5 * r);
            if (mudanca == Mudanca::Inclui) esperados.push_back(0);
            // A sort moves the rows on screen only; a deletion writes them in the grid's order.
            EXPECT_EQ(lidos, esperados);

            f->FechaSemPergunta();
            ProcessaPendentes();
            FechaModelo();
            ProcessaPendentes();
            f = nullptr;
        }
}

// The user's road: another program owns the clipboard and answers late (a busy spreadsheet, a
// remote desktop); observation (or property) 6's "Distância" selected in the grid, or "9"
// typed in its open editor (F2) or in the data bar's box; Ctrl+V, and "5" typed within the
// wait (typed on the grid it goes to the bar's box). The late "7,25" took the place of the
// "5" with the box's cursor at its start, so that "6" and Enter stored 67,25, a number
// nobody typed or pasted; in the open editor the typed text was thrown away. A paste is now
// given up once the user types in the grid, its editor or the bar's box, in either tab: "6"
// and Enter store what was typed (56, or 956 after the "9"), and the file reads it back.
TEST_F(EsperaColagem, TypingWhileAPasteWaitsGivesThePasteUp) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is missing (apt-get install xdotool)";
    const fs::path texto = pasta / "colado.txt";
    {
        std::ofstream arquivoColado(texto);
        arquivoColado << "7,25";
    }
    for (const bool bAvaliandos : {false, true})
        for (const Caminho c : {Caminho::Grade, Caminho::Barra, Caminho::Editor}) {
            SCOPED_TRACE(std::string(bAvaliandos ? "Projeções, " : "Dados, ") + Nome(c));
            Prepara(c, bAvaliandos);
            ASSERT_NE(f, nullptr);
            CDadosEditarView* visaoGrade = bAvaliandos ? f->Avaliandos() : f->Dados();
            CGridModelo& g = visaoGrade->Grade();
            // Where the keys go: the cell's open editor, or the bar's box.
            wxTextCtrl* caixa = f->Barra()->Texto();
            if (c == Caminho::Editor) {
                wxGridCellEditor* editor = g.GetCellEditor(6, 7);
                caixa = dynamic_cast<wxTextCtrl*>(editor->GetControl());
                editor->DecRef();
                ASSERT_NE(caixa, nullptr);
            }
            const std::string antes = c == Caminho::Grade ? "" : "9";
            DonoMudo dono(false, texto.c_str());
            ASSERT_TRUE(dono.Pronto());
            ui.perguntas.clear();
            ui.mensagens.clear();

            // Once the program waits and the owner has been asked for the text (by a read
            // given up in an earlier case, too: GTK asks again 30 s later), the user types
            // (through the X server: wx's simulator would yield inside the program's wait);
            // once the digit shows, the owner answers.
            enum { Aguarda, Digitando, Respondido } etapa = Aguarda;
            wxTimer relogio;
            relogio.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
                if (etapa == Aguarda && wxIsBusy() && dono.Pediu()) {
                    etapa = Digitando;
                    EXPECT_EQ(std::system("xdotool type 5"), 0);
                } else if (etapa == Digitando && caixa->GetValue().EndsWith("5")) {
                    etapa = Respondido;
                    dono.Responde();
                }
            });
            dono.Esquece();
            relogio.Start(50);
            wxUIActionSimulator().Char('v', wxMOD_CONTROL);
            Espera([&] { return etapa == Respondido && !wxIsBusy(); }, 20000);
            relogio.Stop();
            ASSERT_EQ(etapa, Respondido);
            // The owner's late answer, had it been taken, would show by now.
            Espera([] { return false; }, 300);
            EXPECT_EQ(caixa->GetValue().utf8_string(), antes + "5");
            EXPECT_EQ(g.TextoCelula(6, 7), "6,07");

            wxUIActionSimulator simulador;
            simulador.Text("6");
            ASSERT_TRUE(Espera([&] { return caixa->GetValue().EndsWith("56"); }));
            simulador.Char(WXK_RETURN);
            const std::string guardado = antes + "56,00";
            Espera([&] { return g.TextoCelula(6, 7) == guardado; }, 5000);
            EXPECT_EQ(g.TextoCelula(6, 7), guardado);
            EXPECT_TRUE(ui.mensagens.empty());

            ASSERT_TRUE(visaoGrade->Salva());
            dono.Termina();
            ListaDados dados;
            ListaAvaliandos aval;
            Relido(dados, &aval);
            ASSERT_EQ(aval.size(), 8u);
            const double esperado = c == Caminho::Grade ? 56 : 956;
            EXPECT_EQ((bAvaliandos ? aval[5]->dValores[0] : dados[5]->dValores[0]), esperado);
            EXPECT_EQ((bAvaliandos ? dados[5]->dValores[0] : aval[5]->dValores[0]), 6.07);

            f->FechaSemPergunta();
            ProcessaPendentes();
            FechaModelo();
            ProcessaPendentes();
            f = nullptr;
        }
}

// The user's road: observation 6's address ("Endereço") in its open editor (F2) or in the data
// bar's box after an "R" typed, Ctrl+V while another program that answers late owns the
// clipboard's one line. The program read the line, then left the box to paste by itself,
// which asked the owner again: a second wait, in which what the user typed mixed with the
// line when it came. The box now takes the line the program read: the owner answers once,
// and the line is in the box in place of its selection.
TEST_F(EsperaColagem, ALineForATextCellsBoxIsAskedOfTheOwnerOnce) {
    const fs::path texto = pasta / "colado.txt";
    {
        std::ofstream arquivoColado(texto);
        arquivoColado << "Rua Nova, 10";
    }
    for (const Caminho c : {Caminho::Barra, Caminho::Editor}) {
        SCOPED_TRACE(Nome(c));
        Prepara(Caminho::Grade);
        ASSERT_NE(f, nullptr);
        CGridModelo& g = f->Dados()->Grade();
        g.SetGridCursor(6, 2);
        ProcessaPendentes();
        wxUIActionSimulator simulador;
        wxTextCtrl* caixa = f->Barra()->Texto();
        if (c == Caminho::Editor) {
            simulador.Char(WXK_F2);
            ASSERT_TRUE(Espera([&] { return g.IsCellEditControlEnabled(); }));
            wxGridCellEditor* editor = g.GetCellEditor(6, 2);
            caixa = dynamic_cast<wxTextCtrl*>(editor->GetControl());
            editor->DecRef();
            ASSERT_NE(caixa, nullptr);
            ASSERT_TRUE(Espera([&] { return caixa->HasFocus(); }));
        } else {
            simulador.Text("R");
            ASSERT_TRUE(Espera([&] { return caixa->HasFocus() && caixa->GetValue() == "R"; }));
        }
        ProcessaPendentes();
        const std::string esperado = c == Caminho::Editor ? "Rua Nova, 10" : "RRua Nova, 10";
        DonoMudo dono(false, texto.c_str());
        ASSERT_TRUE(dono.Pronto());
        // The owner answers what it was asked while the program waits (a request of a read
        // given up in an earlier case, which GTK makes again 30 s later, too); a request made
        // after the wait is never answered.
        bool bRespondeu = false;
        wxTimer relogio;
        relogio.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (wxIsBusy() && dono.Pediu()) {
                bRespondeu = true;
                dono.Responde();
            }
        });
        dono.Esquece();
        relogio.Start(50);
        simulador.Char('v', wxMOD_CONTROL);
        Espera([&] { return caixa->GetValue().utf8_string() == esperado && !wxIsBusy(); }, 10000);
        relogio.Stop();
        EXPECT_TRUE(bRespondeu);
        EXPECT_EQ(caixa->GetValue().utf8_string(), esperado);
        simulador.Char(WXK_RETURN);
        Espera([&] { return g.TextoCelula(6, 2) == esperado; }, 5000);
        EXPECT_EQ(g.TextoCelula(6, 2), esperado);
        EXPECT_TRUE(ui.mensagens.empty());
        dono.Termina();
        f->FechaSemPergunta();
        ProcessaPendentes();
        FechaModelo();
        ProcessaPendentes();
        f = nullptr;
    }
}

} // namespace
