// Real key presses through the X server (wxUIActionSimulator) in the list page "Estimativas"
// of the projection and Monte Carlo windows of the running program, on the example model
// examples/apartamentos.qlt: the unit value under 1/y, "Área privativa" the area variable,
// property 1 = (72,50; 2; 1; 2; 3,20; 10), property 2 = (115,00; 3; 2; 3; 1,80; 4).
// A value typed in a cell must project that row, make it the form's property and show it
// there, so that the pane and the report speak of the property typed. Figures from R, run
// once on the example's 42 sales:
//   f <- lm(I(1/vu) ~ I(1/area) + log(quartos) + vagas + padrao + dist + idade)
//   p <- predict(f, data.frame(area = 80, quartos = 2, vagas = 1, padrao = 2, dist = 3.2,
//                              idade = 10), se.fit = TRUE)
//   1 / p$fit; 1 / (p$fit + c(1, -1) * qt(0.9, 40) * p$se.fit)
// (80 %: the table's t for 35 degrees of freedom is the one of its 40 row.)
// These tests own the keyboard, so they never run beside another test.
#include "model/ambiente.h"
#include "model/numeros.h"
#include "model/ui/quelto_doc.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "results/ui/registro_resultados.h"
#include "shell/data/dados_editar_view.h"
#include "shell/grade/grid_modelo.h"
#include "tests/comum/cabecalhos_grade.h"
#include "tests/comum/dono_area_teste.h"
#include "tests/results/ui/dialogo_teste.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/paginas_projecao.h"

#include <wx/clipbrd.h>
#include <wx/notebook.h>
#include <wx/propgrid/manager.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// "Valor Médio", "Valor Mínimo", "Valor Máximo" (80 %) of a property, from R.
struct Resultado {
    double medio, minimo, maximo;
};
const Resultado kProp1Area80 = {5961.900328, 5794.157003, 6139.645700};
constexpr double kProp1Area72 = 6353.362104;
const Resultado kProp2Area120 = {7965.903873, 7614.657021, 8351.122193};
constexpr double kProp2Area115 = 8153.993175;

enum class Janela { Projecao, MonteCarlo };

class ListaTeclado : public ProgramaBase, public ::testing::WithParamInterface<Janela> {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        RegistraJanelasResultados();
        const auto modelo = pasta / "apartamentos.qlt";
        std::filesystem::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", modelo);
        Inicia(modelo);
        ASSERT_NE(JanelaModelo(), nullptr);
        if (GetParam() == Janela::Projecao) {
            EnviaMenu(JanelaModelo(), cmd::PROJETAR);
        } else {
            // The count dialog closed without its button: one property is drawn.
            AoAbrir dialogo("Incluir Dados", [](wxDialog*) {});
            EnviaMenu(JanelaModelo(), cmd::MONTE_CARLO);
            ProcessaPendentes();
            ASSERT_TRUE(dialogo.abriu);
        }
        ProcessaPendentes();
        ASSERT_NE(Frame(), nullptr);
        Frame()->Abas()->SetSelection(2);
        ProcessaPendentes();
        programa->Principal()->Raise();
        Espera([] { return false; }, 300);
    }

    CProjetarFrame* Frame() {
        return dynamic_cast<CProjetarFrame*>(
            GetParam() == Janela::Projecao ? Doc()->m_pJanelaProjecao : Doc()->m_pJanelaMonteCarlo);
    }
    // The properties to appraise as the saved model file holds them.
    ListaAvaliandos AvaliandosGravados() {
        auto cab = std::make_unique<CabecalhoModelo>();
        ListaDados dados;
        ListaAvaliandos aval;
        EXPECT_EQ(LeCabecalhoModelo(pasta / "apartamentos.qlt", cab.get()), 1);
        EXPECT_EQ(LeRegistrosModelo(pasta / "apartamentos.qlt", *cab, dados, aval), 1);
        return aval;
    }
    CFrameIntervalo* Painel() { return Frame()->Intervalo(); }
    CProjetarFormView* Form() { return Frame()->Formulario(); }
    GradeRegistros& Lista() { return Frame()->Lista()->Editor().Registros(); }
    CGridModelo& Grade() { return Frame()->Lista()->Editor().Grade(); }
    int Resultados() { return PRIMEIRA_COLUNA_VALOR + Lista().PrimeiroResultado(); }
    std::string Celula(int linha, int coluna) { return Lista().Texto(linha, coluna); }
    std::string Item(const char* nome) {
        wxPGProperty* p = Form()->Grade()->GetPropertyByName(nome);
        return p ? p->GetValueAsString().utf8_string() : "?";
    }

    // Typed key by key into the cell, each text ended by Enter (which moves one cell to the
    // right), starting at (linha, coluna); the list's answer runs before it returns.
    void Digita(int linha, int coluna, std::initializer_list<const char*> textos) {
        Grade().SetFocus();
        Grade().SetGridCursor(linha, coluna);
        ProcessaPendentes();
        wxUIActionSimulator simulador;
        for (const char* t : textos) {
            simulador.Text(t);
            ProcessaPendentes();
            simulador.Char(WXK_RETURN);
            Espera([] { return false; }, 100);
        }
    }

    // The report the pane's "Relatório" writes, line by line.
    std::vector<std::string> Relatorio() {
        EnviaMenu(Painel(), cmdproj::RELATORIO);
        ProcessaPendentes();
        CWordPadView* v = nullptr;
        for (wxDocument* d : programa->Gerente()->GetDocumentsVector())
            if (auto* r = dynamic_cast<CWordPadDoc*>(d)) v = r->GetView();
        std::vector<std::string> linhas;
        if (!v) return linhas;
        std::stringstream texto(v->Controle()->GetValue().utf8_string());
        for (std::string l; std::getline(texto, l);) linhas.push_back(l);
        return linhas;
    }

    // The row's three results against R's, "Valor Médio" to the cent, the bounds within the
    // few digits of the table's Student-t value.
    void EsperaResultados(int linha, const Resultado& r) {
        EXPECT_EQ(Celula(linha, Resultados()), FormataNumero(r.medio, 2));
        const double esperados[] = {r.minimo, r.maximo};
        for (int k = 0; k < 2; ++k) {
            double v = 0;
            const std::string t = Celula(linha, Resultados() + 1 + k);
            ASSERT_TRUE(NumeroDigitadoValido(t) && LeNumero(t, v)) << t;
            EXPECT_NEAR(v, esperados[k], 0.02) << k;
        }
    }
};

// Row 1's area typed as 80: the row, the form, the pane and the report all show the
// property with 80 m², valued 5.961,90 (72,50 gave 6.353,36). The Monte Carlo list types
// every characteristic of property 1 into its drawn row.
TEST_P(ListaTeclado, AValueTypedInARowProjectsItAndTheFormAndReportFollow) {
    if (GetParam() == Janela::Projecao) {
        ASSERT_EQ(Celula(1, Resultados()), FormataNumero(kProp1Area72, 2));
        Digita(1, PRIMEIRA_COLUNA_VALOR, {"80"});
    } else {
        Digita(1, PRIMEIRA_COLUNA_VALOR, {"80", "2", "1", "2", "3,2", "10"});
    }
    if (Celula(1, PRIMEIRA_COLUNA_VALOR) != "80,00")
        GTEST_SKIP() << "o servidor X não entregou as teclas simuladas";
    EXPECT_TRUE(avisos.mensagens.empty()) << avisos.mensagens.front();
    EsperaResultados(1, kProp1Area80);

    // The form shows the row typed, with the pane's figures of that row.
    EXPECT_EQ(Form()->Avaliando(), 0);
    EXPECT_EQ(Item("v0"), "80,00");
    EXPECT_EQ(Item("v4"), "3,20");
    EXPECT_EQ(Painel()->Texto("Valor Unitário", "Médio"), "5.961,90");
    EXPECT_EQ(Painel()->Texto("Valor Total", "Médio"), FormataNumero(kProp1Area80.medio * 80, 2));

    // The report pairs the area typed with its own value.
    const auto linhas = Relatorio();
    auto tem = [&](const std::string& l) {
        return std::find(linhas.begin(), linhas.end(), l) != linhas.end();
    };
    EXPECT_TRUE(tem(" Área privativa = 80,00"));
    EXPECT_FALSE(tem(" Área privativa = 72,50"));
    EXPECT_TRUE(tem("\tMédio = 5.961,90"));
    EXPECT_TRUE(tem("\tMédio = " + FormataNumero(kProp1Area80.medio * 80, 2)));
}

// A new row shows no number until one is typed; with a characteristic still empty it is not
// projected: its results stay empty, and the pane shows no figure of another property.
TEST_P(ListaTeclado, ARowWithAnEmptyValueIsNotProjected) {
    EnviaMenu(Frame(), cmdproj::ADICIONAR);
    ProcessaPendentes();
    const int nova = Lista().Linhas();
    for (int c = PRIMEIRA_COLUNA_VALOR; c < Lista().Colunas(); ++c)
        EXPECT_EQ(Celula(nova, c), "") << c;
    Digita(nova, PRIMEIRA_COLUNA_VALOR, {"80"});
    if (Celula(nova, PRIMEIRA_COLUNA_VALOR) != "80,00")
        GTEST_SKIP() << "o servidor X não entregou as teclas simuladas";
    EXPECT_EQ(Form()->Avaliando(), nova - 1);
    EXPECT_EQ(Item("v0"), "80,00");
    EXPECT_EQ(Item("v1"), "");
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(Celula(nova, Resultados() + k), "") << k;
    EXPECT_EQ(Painel()->Texto("Valor Unitário", "Médio"), "");
    EXPECT_EQ(Painel()->Texto("Valor Total", "Médio"), "");

    // Every characteristic typed: the row is projected as property 1 with 80 m².
    Digita(nova, PRIMEIRA_COLUNA_VALOR + 1, {"2", "1", "2", "3,2", "10"});
    EsperaResultados(nova, kProp1Area80);
    EXPECT_EQ(Painel()->Texto("Valor Unitário", "Médio"), "5.961,90");

    // Emptied again, the row loses its figures rather than keep them beside the blank.
    Digita(nova, PRIMEIRA_COLUNA_VALOR + 2, {" "});
    EXPECT_EQ(Celula(nova, PRIMEIRA_COLUNA_VALOR + 2), "");
    EXPECT_EQ(Celula(nova, Resultados()), "");
    EXPECT_EQ(Painel()->Texto("Valor Unitário", "Médio"), "");
    EXPECT_TRUE(avisos.mensagens.empty()) << avisos.mensagens.front();
}

// The form shows property 1; values typed in row 2 project row 2 (not the form's row) and
// the form moves to it (the Monte Carlo list types property 2 into a row added to its one).
// An address typed afterwards shows in the form at once.
TEST_P(ListaTeclado, AnEditedRowThatIsNotTheFormsBecomesIt) {
    const bool bProjecao = GetParam() == Janela::Projecao;
    ASSERT_EQ(Form()->Avaliando(), 0);
    const int atual = Doc()->Cabecalho()->nAvaliandoAtual;
    std::string primeira = Celula(1, Resultados());
    if (bProjecao) {
        ASSERT_EQ(Celula(2, Resultados()), FormataNumero(kProp2Area115, 2));
        Digita(2, PRIMEIRA_COLUNA_VALOR, {"120"});
    } else {
        EnviaMenu(Frame(), cmdproj::ADICIONAR);
        ProcessaPendentes();
        ASSERT_EQ(Form()->Avaliando(), 0);
        primeira = Celula(1, Resultados()); // the form projected its row again
        Digita(2, PRIMEIRA_COLUNA_VALOR, {"120", "3", "2", "3", "1,8", "4"});
    }
    if (Celula(2, PRIMEIRA_COLUNA_VALOR) != "120,00")
        GTEST_SKIP() << "o servidor X não entregou as teclas simuladas";
    EsperaResultados(2, kProp2Area120);
    EXPECT_EQ(Celula(1, Resultados()), primeira);
    EXPECT_EQ(Form()->Avaliando(), 1);
    // The model keeps its own list's place, never the place in a drawn list.
    EXPECT_EQ(Doc()->Cabecalho()->nAvaliandoAtual, bProjecao ? 1 : atual);
    EXPECT_EQ(Item("v0"), "120,00");
    EXPECT_EQ(Painel()->Texto("Valor Unitário", "Médio"), FormataNumero(kProp2Area120.medio, 2));
    EXPECT_TRUE(Doc()->IsModified());
    if (!bProjecao) return; // the drawn list hides its address columns

    Digita(2, PRIMEIRA_COLUNA_TEXTO, {"Rua Nova"});
    EXPECT_EQ(Celula(2, PRIMEIRA_COLUNA_TEXTO), "Rua Nova");
    EXPECT_EQ(Item("e0"), "Rua Nova");
    EXPECT_EQ(Form()->Avaliando(), 1);
}

// A property's row copied from a sheet, pasted with Ctrl+V into the open editor of row 1's
// area after a digit typed there: the list's own paste fills the row from that cell and the
// digit is not stored (the editor's 18 characters dropped the whole insertion before, after
// GTK had deleted the selected text, and the field went empty).
TEST_P(ListaTeclado, APasteInACellsOpenEditorFillsTheRowFromThatCell) {
    {
        wxClipboardLocker trava;
        ASSERT_TRUE(!!trava);
        wxTheClipboard->SetData(new wxTextDataObject("80\t2\t1\t2\t3,2\t10\n"));
    }
    Grade().SetFocus();
    Grade().SetGridCursor(1, PRIMEIRA_COLUNA_VALOR);
    ProcessaPendentes();
    wxUIActionSimulator simulador;
    simulador.Char(WXK_F2);
    simulador.Text("9");
    ProcessaPendentes();
    if (!Grade().IsCellEditControlShown())
        GTEST_SKIP() << "o servidor X não entregou as teclas simuladas";
    simulador.Char('v', wxMOD_CONTROL);
    Espera([] { return false; }, 100);
    EXPECT_FALSE(Grade().IsCellEditControlEnabled());
    EXPECT_EQ(Celula(1, PRIMEIRA_COLUNA_VALOR), "80,00");
    EXPECT_EQ(Celula(1, PRIMEIRA_COLUNA_VALOR + 4), "3,20");
    EXPECT_TRUE(avisos.mensagens.empty()) << avisos.mensagens.front();
}

// A property copied from a sheet with the area to the millimetre and half a bedroom, pasted
// with Ctrl+V on row 1: the list keeps the area and the bedrooms cut to their variables'
// decimals (2 and 0), as before, but now says so, naming the first value cut; the projection's
// list writes the cut values into the model file.
TEST_P(ListaTeclado, APasteSaysWhichValuesTheVariablesDecimalsCut) {
    {
        wxClipboardLocker trava;
        ASSERT_TRUE(!!trava);
        wxTheClipboard->SetData(new wxTextDataObject("80,125\t2,5\t1\t2\t3,2\t10\n"));
    }
    Grade().SetFocus();
    Grade().SetGridCursor(1, PRIMEIRA_COLUNA_VALOR);
    ProcessaPendentes();
    wxUIActionSimulator().Char('v', wxMOD_CONTROL);
    Espera([] { return false; }, 100);
    if (Celula(1, PRIMEIRA_COLUNA_VALOR + 4) != "3,20")
        GTEST_SKIP() << "o servidor X não entregou as teclas simuladas";
    EXPECT_EQ(Celula(1, PRIMEIRA_COLUNA_VALOR), "80,12");
    EXPECT_EQ(Celula(1, PRIMEIRA_COLUNA_VALOR + 1), "2");
    EXPECT_EQ(avisos.mensagens,
              std::vector<std::string>{
                  "2 valores colados têm mais casas decimais do que as suas variáveis e foram "
                  "cortados; o primeiro na linha 1, coluna " +
                  Lista().Texto(0, PRIMEIRA_COLUNA_VALOR) +
                  ": 80,125 foi guardado como 80,12.\nPara guardar os valores como foram "
                  "colados, aumente as casas decimais das variáveis em \"Propriedades do "
                  "Modelo\" e cole de novo."});
    if (GetParam() == Janela::MonteCarlo) return; // a drawn list is never stored
    ASSERT_TRUE(Frame()->Lista()->Editor().Salva());
    const ListaAvaliandos aval = AvaliandosGravados();
    ASSERT_FALSE(aval.empty());
    EXPECT_EQ(aval[0]->dValores[0], 80.12);
    EXPECT_EQ(aval[0]->dValores[1], 2.0);
    EXPECT_EQ(aval[0]->dValores[4], 3.2);
}

// Another program owns the clipboard and answers late; row 1's area selected, Ctrl+V, and
// during the wait a click on the area's heading sorts the list (a new row, still empty,
// comes first): the late value went into that new row. The paste is now given up: no row
// takes it, and the projection's file keeps every area.
TEST_P(ListaTeclado, APasteWhoseRowsAreSortedDuringTheWaitIsGivenUp) {
    const auto texto = pasta / "colado.txt";
    {
        std::ofstream f(texto);
        f << "99";
    }
    EnviaMenu(Frame(), cmdproj::ADICIONAR);
    ProcessaPendentes();
    const int nLinhas = Lista().Linhas();
    std::vector<std::string> areas;
    for (int r = 1; r <= nLinhas; ++r)
        areas.push_back(Celula(r, PRIMEIRA_COLUNA_VALOR));
    ASSERT_EQ(areas.back(), "");
    CGridModelo& g = Grade();
    g.SetFocus();
    g.SetGridCursor(1, PRIMEIRA_COLUNA_VALOR);
    Espera([] { return false; }, 100);
    DonoMudo dono(false, texto.c_str());
    ASSERT_TRUE(dono.Pronto());
    const wxRect titulo = g.CellToRect(0, PRIMEIRA_COLUNA_VALOR);
    const wxPoint cabecalho = g.GetFrozenRowGridWindow()->ClientToScreen(
        NosCabecalhos(g, titulo.GetPosition() + titulo.GetSize() / 2));
    enum { Aguarda, Classificando, Respondido } etapa = Aguarda;
    wxTimer relogio;
    relogio.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (etapa == Aguarda && dono.Pediu()) {
            etapa = Classificando;
            wxUIActionSimulator simulador;
            simulador.MouseMove(cabecalho);
            simulador.MouseClick();
        } else if (etapa == Classificando && g.ColunaClassificada() == PRIMEIRA_COLUNA_VALOR) {
            etapa = Respondido;
            dono.Responde();
        }
    });
    relogio.Start(50);
    wxUIActionSimulator().Char('v', wxMOD_CONTROL);
    Espera([&] { return etapa == Respondido && !wxIsBusy(); }, 10000);
    relogio.Stop();
    ASSERT_EQ(etapa, Respondido);
    Espera([] { return false; }, 200);
    EXPECT_EQ(Celula(1, PRIMEIRA_COLUNA_VALOR), ""); // the new row, now first
    std::vector<std::string> depois;
    for (int r = 1; r <= nLinhas; ++r)
        depois.push_back(Celula(r, PRIMEIRA_COLUNA_VALOR));
    std::sort(areas.begin(), areas.end());
    std::sort(depois.begin(), depois.end());
    EXPECT_EQ(depois, areas);
    EXPECT_TRUE(avisos.mensagens.empty()) << avisos.mensagens.front();
    if (GetParam() == Janela::MonteCarlo) return; // a drawn list is never stored
    ASSERT_TRUE(Frame()->Lista()->Editor().Salva());
    dono.Termina();
    const ListaAvaliandos aval = AvaliandosGravados();
    ASSERT_EQ(aval.size(), 3u);
    EXPECT_EQ(aval[0]->dValores[0], 72.5);
    EXPECT_EQ(aval[1]->dValores[0], 115.0);
    EXPECT_EQ(aval[2]->dValores[0], 0.0);
}

// Another program owns the clipboard and answers late; row 1's area selected, or "9" typed in
// its open editor (F2); Ctrl+V, and "5" typed within the wait. In the open editor the late
// text threw the typed digits away, and "6" and Enter stored 6. The paste is now given up once
// the user types in the list or its editor: "6" and Enter store what was typed (56, or 956
// after the "9"), and the projection's file reads it back.
TEST_P(ListaTeclado, TypingWhileAPasteWaitsGivesThePasteUp) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xdotool is missing (apt-get install xdotool)";
    const auto texto = pasta / "colado.txt";
    {
        std::ofstream f(texto);
        f << "7,25";
    }
    CGridModelo& g = Grade();
    // The text of the cell's open editor, empty when none is open.
    const auto digitado = [&]() -> std::string {
        if (!g.IsCellEditControlEnabled()) return "";
        wxGridCellEditor* editor = g.GetCellEditor(g.GetGridCursorRow(), g.GetGridCursorCol());
        auto* caixa = dynamic_cast<wxTextCtrl*>(editor->GetControl());
        editor->DecRef();
        return caixa ? caixa->GetValue().utf8_string() : "";
    };
    for (const bool bEditor : {false, true}) {
        SCOPED_TRACE(bEditor ? "the cell's open editor" : "the list");
        g.SetFocus();
        g.SetGridCursor(1, PRIMEIRA_COLUNA_VALOR);
        Espera([] { return false; }, 100);
        const std::string area = Celula(1, PRIMEIRA_COLUNA_VALOR);
        wxUIActionSimulator simulador;
        std::string antes;
        if (bEditor) {
            simulador.Char(WXK_F2);
            simulador.Text("9");
            Espera([&] { return digitado() == "9"; }, 2000);
            if (!g.IsCellEditControlShown())
                GTEST_SKIP() << "o servidor X não entregou as teclas simuladas";
            antes = digitado();
            ASSERT_EQ(antes, "9");
        }
        DonoMudo dono(false, texto.c_str());
        ASSERT_TRUE(dono.Pronto());
        // Once the program waits and the owner has been asked for the text, the user types
        // (through the X server: wx's simulator would yield inside the program's wait); once
        // the digit shows, the owner answers.
        enum { Aguarda, Digitando, Respondido } etapa = Aguarda;
        wxTimer relogio;
        relogio.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (etapa == Aguarda && wxIsBusy() && dono.Pediu()) {
                etapa = Digitando;
                EXPECT_EQ(std::system("xdotool type 5"), 0);
            } else if (etapa == Digitando && digitado() == antes + "5") {
                etapa = Respondido;
                dono.Responde();
            }
        });
        dono.Esquece();
        relogio.Start(50);
        simulador.Char('v', wxMOD_CONTROL);
        Espera([&] { return etapa == Respondido && !wxIsBusy(); }, 20000);
        relogio.Stop();
        ASSERT_EQ(etapa, Respondido);
        // The owner's late answer, had it been taken, would show by now.
        Espera([] { return false; }, 300);
        EXPECT_EQ(digitado(), antes + "5");
        EXPECT_EQ(Celula(1, PRIMEIRA_COLUNA_VALOR), area);
        simulador.Text("6");
        ASSERT_TRUE(Espera([&] { return digitado() == antes + "56"; }, 5000));
        simulador.Char(WXK_RETURN);
        const std::string guardado = antes + "56,00";
        Espera([&] { return Celula(1, PRIMEIRA_COLUNA_VALOR) == guardado; }, 5000);
        EXPECT_EQ(Celula(1, PRIMEIRA_COLUNA_VALOR), guardado);
        EXPECT_TRUE(avisos.mensagens.empty()) << avisos.mensagens.front();
        dono.Termina();
    }
    if (GetParam() == Janela::MonteCarlo) return; // a drawn list is never stored
    ASSERT_TRUE(Frame()->Lista()->Editor().Salva());
    const ListaAvaliandos aval = AvaliandosGravados();
    ASSERT_FALSE(aval.empty());
    EXPECT_EQ(aval[0]->dValores[0], 956.0);
}

INSTANTIATE_TEST_SUITE_P(Janelas, ListaTeclado,
                         ::testing::Values(Janela::Projecao, Janela::MonteCarlo),
                         [](const auto& info) {
                             return info.param == Janela::Projecao ? "Projecao" : "MonteCarlo";
                         });

} // namespace
