// The data window over a real model file: opening by command 32831, edits through the
// grid and the bar, saving, the close question, read-only records, the save that fails
// when the grid cannot be written back, and the data dialogs.
#include "model/cp1252.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "shell/controles/botao_plano.h"
#include "shell/data/classificar_dados_dlg.h"
#include "shell/data/dados_adicionar_dlg.h"
#include "shell/data/dados_bar.h"
#include "shell/data/dados_editar_view.h"
#include "shell/data/dados_validar_dlg.h"
#include "shell/data/janela_dados.h"
#include "shell/grade/grid_modelo.h"
#include "tests/comum/captura_erros.h"
#include "tests/comum/controles_teste.h"
#include "tests/shell/janela_dados_fixture.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/listbox.h>
#include <wx/mdi.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

TEST_F(JanelaDadosTest, NewModelOpensWithOneEmptyRowAndTheCommandOnlyBringsItForward) {
    Abre(ModeloSintetico(3, 0));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(doc->m_pJanelaDados, f);
    CGridModelo& g = f->Dados()->Grade();
    EXPECT_EQ(g.GetNumberRows(), 2);
    EXPECT_EQ(g.TextoCelula(1, 1), "   1");
    EXPECT_EQ(g.TextoCelula(0, 7), "X1");
    EXPECT_EQ(f->Barra()->Rotulo()->GetLabel().utf8_string(), "0001/Endereço");
    EXPECT_FALSE(doc->IsModified()); // the first row is shown, not yet a change
    EXPECT_EQ(Janela(), f);
}

// Filling both tabs before the window is on the screen must not scroll their grids: GTK
// answered each such scroll with a burst of criticals ("GTK_IS_WIDGET", "GDK_IS_WINDOW").
TEST_F(JanelaDadosTest, OpeningPrintsNoGtkCriticals) {
    Abre(Modelo(3, 80, 30));
    CapturaErros erros(pasta / "stderr.txt");
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    for (int i = 0; i < 5; ++i) {
        wxMilliSleep(60);
        ProcessaPendentes();
    }
    const std::string texto = erros.Termina();
    EXPECT_EQ(texto.find("GTK_IS_WIDGET"), std::string::npos) << texto;
    EXPECT_EQ(texto.find("GDK_IS_WINDOW"), std::string::npos) << texto;
    // The first cell is current and in view.
    EXPECT_EQ(f->Dados()->Grade().GetGridCursorRow(), 1);
    EXPECT_TRUE(f->Dados()->Grade().IsVisible(1, f->Dados()->Grade().GetGridCursorCol(), false));
}

TEST_F(JanelaDadosTest, ModifiedModelAsksToSaveFirstAndNoLeavesTheWindowClosed) {
    Abre(Modelo(3, 2));
    doc->Modify(true);
    ui.respostas = {RespostaPergunta::Nao};
    EXPECT_EQ(Janela(), nullptr);
    EXPECT_EQ(doc->m_pJanelaDados, nullptr);
    EXPECT_EQ(ui.perguntas.size(), 1u);
}

TEST_F(JanelaDadosTest, EditsAreCheckedStoredAndSaved) {
    ModeloSintetico m = Modelo(3, 3);
    m.cab->nCasasDecimais[0] = m.cab->nCasasDecimais[1] = 2;
    Abre(std::move(m));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    CGridModelo& g = f->Dados()->Grade();
    EXPECT_FALSE(g.AlteraTextoValidado(2, 7, "abc"));
    EXPECT_EQ(ui.mensagens, std::vector<std::string>{Texto(304)});
    EXPECT_FALSE(doc->IsModified());
    // A paste: tabs split fields, commas stay in their number.
    ASSERT_TRUE(g.ColaTexto(1, 7, "1,5\t2,5\r\n3\t4", false));
    EXPECT_EQ(g.TextoCelula(1, 7), "1,50");
    EXPECT_EQ(g.TextoCelula(1, 8), "2,50");
    EXPECT_EQ(g.TextoCelula(2, 7), "3,00");
    EXPECT_EQ(g.TextoCelula(2, 8), "4,00");
    EXPECT_TRUE(doc->IsModified());
    ASSERT_TRUE(f->Dados()->Salva());
    ListaDados dados;
    auto cab = Relido(dados);
    EXPECT_DOUBLE_EQ(dados[0]->dValores[0], 1.5);
    EXPECT_DOUBLE_EQ(dados[1]->dValores[1], 4);
    EXPECT_DOUBLE_EQ(dados[2]->dValores[0], ModeloSintetico::Valor(2, 0));
    EXPECT_EQ(cab->nCalculado, 0);
}

// The data window's title carries the model's mark of unsaved changes, as the model's own
// window does; it used to stay plain, the toolkit retitling only the model's first view.
TEST_F(JanelaDadosTest, TitleMarksUnsavedChangesAsTheModelsWindowDoes) {
    Abre(Modelo(3, 3));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    const wxString nome = doc->GetUserReadableName();
    EXPECT_EQ(f->GetTitle(), nome + " - Editar Dados");
    ASSERT_TRUE(f->Dados()->Grade().AlteraTextoValidado(1, 7, "5"));
    ASSERT_TRUE(doc->IsModified());
    EXPECT_EQ(f->GetTitle(), nome + "* - Editar Dados");
    ASSERT_TRUE(f->Dados()->Salva());
    EXPECT_EQ(f->GetTitle(), nome + " - Editar Dados");
}

TEST_F(JanelaDadosTest, EnterFromTheBarMovesButFromTheGridAppendsAtTheLastCell) {
    Abre(Modelo(2, 2));
    CDadosFrame* f = Janela();
    CDadosEditarView* v = f->Dados();
    CGridModelo& g = v->Grade();
    g.SetGridCursor(2, 8);
    v->AtualizaBarra(2, 8);
    v->TeclaEnter(true);
    EXPECT_EQ(g.GetNumberRows(), 3);
    g.SetGridCursor(2, 8);
    v->TeclaEnter(false);
    EXPECT_EQ(g.GetNumberRows(), 4);
    EXPECT_EQ(g.GetGridCursorRow(), 3);
    EXPECT_EQ(g.TextoCelula(3, 1), "   3");
    // The bar's text goes to the current cell.
    v->AtualizaBarra(3, 2);
    f->Barra()->Texto()->ChangeValue("Rua Nova");
    v->AplicaEdicao("Rua Nova");
    EXPECT_EQ(g.TextoCelula(3, 2), "Rua Nova");
}

TEST_F(JanelaDadosTest, ProjectionsTabTakesTheBarWithoutItsCheckBoxes) {
    Abre(Modelo(3, 2, 1));
    CDadosFrame* f = Janela();
    EXPECT_TRUE(f->Barra()->Validacao()->IsEnabled());
    f->Abas()->SetSelection(1);
    ProcessaPendentes();
    EXPECT_EQ(f->Ativa(), f->Avaliandos());
    EXPECT_FALSE(f->Barra()->Validacao()->IsEnabled());
    EXPECT_FALSE(f->Barra()->Habilitado()->IsEnabled());
    EXPECT_EQ(f->Avaliandos()->Grade().GetNumberCols(), 7 + 2);
}

TEST_F(JanelaDadosTest, CloseQuestionCancelKeepsTheWindowAndItsChanges) {
    Abre(Modelo(2, 3));
    CDadosFrame* f = Janela();
    ASSERT_TRUE(f->Dados()->Grade().AlteraTextoValidado(1, 2, "Av. Central"));
    ui.respostas = {RespostaPergunta::Cancelar};
    EXPECT_FALSE(FechaJanelaDados(doc));
    EXPECT_EQ(doc->m_pJanelaDados, f);
    EXPECT_EQ(f->Dados()->Grade().TextoCelula(1, 2), "Av. Central");
    ui.respostas = {RespostaPergunta::Sim};
    EXPECT_TRUE(FechaJanelaDados(doc));
    ProcessaPendentes();
    EXPECT_EQ(doc->m_pJanelaDados, nullptr);
    ListaDados dados;
    Relido(dados);
    EXPECT_EQ(LeTextoFixo(dados[0]->szEndereco), "Av. Central");
}

TEST_F(JanelaDadosTest, RecordsThatCannotBeLoadedOpenReadOnlyAndAreNeverOverwritten) {
    Abre(Modelo(2, 3));
    fs::resize_file(arquivo, TAMANHO_CABECALHO + 10); // the records are gone
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ui.mensagens, std::vector<std::string>{MSG_ACESSO_NEGADO});
    CGridModelo& g = f->Dados()->Grade();
    EXPECT_EQ(g.GetNumberRows(), 4);
    EXPECT_FALSE(g.AlteraTextoValidado(1, 2, "x"));
    EXPECT_FALSE(g.IsEditable());
}

TEST_F(JanelaDadosTest, SaveFailsWhenTheGridCannotBeWrittenBack) {
    Abre(Modelo(2, 3));
    CDadosFrame* f = Janela();
    ASSERT_TRUE(f->Dados()->Grade().AlteraTextoValidado(1, 7, "99"));
    fs::resize_file(arquivo, TAMANHO_CABECALHO + 10);
    EXPECT_FALSE(f->Dados()->Salva());
    EXPECT_EQ(fs::file_size(arquivo), TAMANHO_CABECALHO + 10); // nothing written
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(JanelaDadosTest, AddDialogOffersWhatIsLeftAndValidationPercentIsBounded) {
    Abre(Modelo(2, 3));
    CDadosFrame* f = Janela();
    {
        CDadosAdicionar dlg(f);
        dlg.m_nQuantidade = 0;
        dlg.m_bSemCancelar = true;
        const int r = ExecutaModal(dlg, [&] {
            EXPECT_FALSE(dlg.Cancelar()->IsShown());
            dlg.Confirma(); // 1 > 0: refused
            EXPECT_TRUE(dlg.IsModal());
            dlg.Numero()->ChangeValue("0");
            dlg.EndModal(wxID_CANCEL);
        });
        EXPECT_EQ(r, wxID_CANCEL);
        EXPECT_EQ(ui.mensagens.back(), Texto(304));
    }
    {
        CDadosValidar dlg(f);
        dlg.TransferDataToWindow();
        for (const auto& [texto, ok] : std::vector<std::pair<const char*, bool>>{
                 {"0", false}, {"51", false}, {"1", true}, {"50", true}}) {
            dlg.Percentual()->SetValue(wxString(texto));
            EXPECT_EQ(dlg.TransferDataFromWindow(), ok) << texto;
        }
        EXPECT_EQ(dlg.m_nPercentual, 50);
    }
    {
        int chave = 0, ordem = 1;
        CClassificarDados dlg(doc, &chave, &ordem, f);
        EXPECT_EQ(chave, 7);
        EXPECT_EQ(ordem, 0);
        dlg.Opcao(1118)->SetValue(true);
        wxCommandEvent e(wxEVT_RADIOBUTTON, 1118);
        dlg.Opcao(1118)->ProcessWindowEvent(e);
        EXPECT_EQ(chave, 1);
        EXPECT_FALSE(dlg.Variaveis()->IsEnabled());
    }
    // "Adicionar ..." offers 60,000 - N.
    int oferecido = -1;
    CDadosEditarView::ExecutaDialogo() = [&](wxDialog& d) {
        auto& a = static_cast<CDadosAdicionar&>(d);
        oferecido = a.m_nQuantidade;
        a.m_nQuantidade = 2;
        return static_cast<int>(wxID_OK);
    };
    f->Dados()->AdicionaDados();
    EXPECT_EQ(oferecido, MAX_DADOS - 3);
    EXPECT_EQ(f->Dados()->Grade().GetNumberRows(), 6);
}

// Whether the whole text of a field is selected (ready to be typed over); an empty one,
// with the caret at its start.
bool TextoSelecionado(wxTextCtrl* campo) {
    long ini = -1, fim = -1; // the caret's position twice when nothing is selected
    campo->GetSelection(&ini, &fim);
    return ini == 0 && fim == campo->GetLastPosition();
}

// A count is read whole or refused: an empty field once added nothing without a word. A
// refusal keeps the dialog open with the text selected in the focused field; 0 and below
// are taken, the caller adding nothing. The fields take any key, so the texts are set as
// typing or a paste leaves them (typing through the keyboard has its own test).
TEST_F(JanelaDadosTest, CountDialogsRefuseWhatIsNotAWholeNumberAndStayOpen) {
    Abre(Modelo(2, 3));
    CDadosFrame* f = Janela();
    const std::string m304 = Texto(304), m188 = "Digite um número inteiro entre 1 e 50.";
    struct Caso {
        const char* texto;
        std::string mensagem; // empty: accepted
        int valor;
    };
    const Caso adicionar[] = {
        {"", m304, 0},  {"1.5", m304, 0}, {"abc", m304, 0}, {"11", m304, 0},
        {"10", "", 10}, {"0", "", 0},     {"-2", "", -2},
    };
    // Types c.texto into the dialog's field, presses its button, and checks what it said
    // and, when it refused, that it stayed open with the text selected in the focused field.
    auto Confere = [&](wxDialog& dlg, wxTextCtrl* campo, wxControl* botao, const Caso& c,
                       const int& valorLido) {
        ui.mensagens.clear();
        bool bAberto = false, bFoco = false, bSelecionado = false;
        ExecutaModal(dlg, [&] {
            campo->ChangeValue(wxString::FromUTF8(c.texto));
            Clica(botao);
            bAberto = dlg.IsModal();
            bFoco = wxWindow::FindFocus() == campo;
            bSelecionado = TextoSelecionado(campo);
            if (bAberto) dlg.EndModal(wxID_CANCEL);
        });
        EXPECT_EQ(ui.mensagens, c.mensagem.empty() ? std::vector<std::string>{}
                                                   : std::vector<std::string>{c.mensagem})
            << c.texto;
        EXPECT_EQ(bAberto, !c.mensagem.empty()) << c.texto;
        if (c.mensagem.empty()) {
            EXPECT_EQ(valorLido, c.valor) << c.texto;
        } else {
            EXPECT_TRUE(bFoco) << c.texto;
            EXPECT_TRUE(bSelecionado) << c.texto;
        }
    };
    for (const Caso& c : adicionar) {
        CDadosAdicionar dlg(f);
        dlg.m_nQuantidade = 10;
        Confere(dlg, dlg.Numero(), dlg.Adicionar(), c, dlg.m_nQuantidade);
    }
    const Caso validar[] = {
        {"", m304, 0}, {"abc", m304, 0}, {"0", m188, 0}, {"51", m188, 0}, {"50", "", 50},
    };
    for (const Caso& c : validar) {
        CDadosValidar dlg(f);
        Confere(dlg, dlg.Percentual(), dynamic_cast<wxButton*>(dlg.FindWindow(wxID_OK)), c,
                dlg.m_nPercentual);
    }
}

// The count field shows its five digits whole, and its spin button both its arrows (GTK
// draws them side by side: a width fixed for one hides the other).
TEST_F(JanelaDadosTest, CountFieldsShowTheirDigitsAndBothSpinButtons) {
    Abre(Modelo(2, 3));
    CDadosFrame* f = Janela();
    CDadosAdicionar adicionar(f);
    CDadosValidar validar(f);
    const std::pair<wxTextCtrl*, wxSpinButton*> pares[] = {
        {adicionar.Numero(), adicionar.Giro()}, {validar.Percentual(), validar.Giro()}};
    for (const auto& [campo, giro] : pares) {
        const wxString titulo = campo->GetParent()->GetLabel();
        EXPECT_GE(campo->GetClientSize().x, campo->GetTextExtent("99999").x) << titulo;
        wxSpinButton natural(giro->GetParent(), wxID_ANY);
        EXPECT_GE(giro->GetSize().x, natural.GetBestSize().x) << titulo;
        EXPECT_GE(giro->GetSize().y, natural.GetBestSize().y) << titulo;
    }
    EXPECT_EQ(adicionar.Numero()->GetValue(), "1");
    EXPECT_EQ(validar.Giro()->GetMin(), 1);
    EXPECT_EQ(validar.Giro()->GetMax(), 50);
}

TEST_F(JanelaDadosTest, SortChosenInTheDialogSurvivesReopening) {
    Abre(Modelo(2, 4));
    CDadosFrame* f = Janela();
    CDadosEditarView::ExecutaDialogo() = [](wxDialog& d) {
        auto& c = static_cast<CClassificarDados&>(d);
        Seleciona(c.Variaveis(), 1);
        c.Opcao(1117)->SetValue(true);
        wxCommandEvent e(wxEVT_RADIOBUTTON, 1117);
        c.Opcao(1117)->ProcessWindowEvent(e);
        return static_cast<int>(wxID_OK);
    };
    f->Dados()->Classifica();
    EXPECT_EQ(f->Dados()->Grade().TextoCelula(1, 1), "   4");
    ASSERT_TRUE(f->Dados()->Salva());
    f->FechaSemPergunta();
    ProcessaPendentes();
    CDadosFrame* g = Janela();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->Dados()->Grade().TextoCelula(1, 1), "   4");
    EXPECT_EQ(doc->Cabecalho()->nChaveClassificacao, 8);
}

} // namespace

namespace {

std::string Linhas(int n, const std::string& linha) {
    std::string s;
    for (int i = 0; i < n; ++i)
        s += linha + "\r\n";
    return s;
}

} // namespace

// "Quartos" typed as 2.5 used to be stored as 25 without a word: the bar's text and the
// cell's own editor pass through the same check, and a refusal keeps the old value.
TEST_F(JanelaDadosTest, ATypedDotAsDecimalMarkIsRefusedOnceAndTheOldValueKept) {
    ModeloSintetico m = Modelo(3, 2);
    m.cab->nCasasDecimais[0] = 2;
    Abre(std::move(m));
    CDadosFrame* f = Janela();
    CDadosEditarView* v = f->Dados();
    CGridModelo& g = v->Grade();
    g.SetGridCursor(1, 7);
    v->AtualizaBarra(1, 7);
    const std::string antigo = g.TextoCelula(1, 7);
    for (const char* texto : {"2.5", "x", "abc", "1,234.5"}) {
        ui.mensagens.clear();
        f->Barra()->Texto()->ChangeValue(texto);
        v->AplicaEdicao(texto);
        EXPECT_EQ(ui.mensagens, std::vector<std::string>{Texto(304)}) << texto;
        EXPECT_EQ(g.TextoCelula(1, 7), antigo) << texto;
        EXPECT_EQ(f->Barra()->Texto()->GetValue(), antigo) << texto;
    }
    EXPECT_FALSE(doc->IsModified());
    ui.mensagens.clear();
    v->AplicaEdicao("1.234,5");
    EXPECT_EQ(g.TextoCelula(1, 7), "1.234,50");
    EXPECT_TRUE(ui.mensagens.empty());
}

// A 546-line sheet pasted two rows from the end kept 2 lines and dropped the rest silently.
TEST_F(JanelaDadosTest, APastePastTheLastRowAddsTheRowsWhenTheUserAgrees) {
    ModeloSintetico m = Modelo(3, 3);
    m.cab->nCasasDecimais[0] = 1;
    Abre(std::move(m));
    CDadosFrame* f = Janela();
    CGridModelo& g = f->Dados()->Grade();
    g.SetGridCursor(2, 7);
    ui.respostas = {RespostaPergunta::Sim};
    f->Dados()->Cola(Linhas(546, "1,5\t2\t3"));
    ASSERT_EQ(ui.perguntas.size(), 1u);
    EXPECT_EQ(ui.perguntas[0], GradeRegistros::PerguntaColagem(544));
    EXPECT_TRUE(ui.mensagens.empty());
    ASSERT_EQ(g.GetNumberRows(), 548);
    EXPECT_EQ(g.TextoCelula(547, 1), " 547");
    EXPECT_EQ(g.TextoCelula(547, 9), "3");
    EXPECT_EQ(g.TextoCelula(547, 7), "1,5");
    EXPECT_EQ(g.TextoCelula(1, 7), "1,0"); // the row above the paste is untouched
    ASSERT_TRUE(f->Dados()->Salva());
    ListaDados dados;
    auto cab = Relido(dados);
    ASSERT_EQ(cab->nDados, 547);
    ASSERT_EQ(dados.size(), 547u);
    EXPECT_DOUBLE_EQ(dados[546]->dValores[0], 1.5);
    EXPECT_DOUBLE_EQ(dados[546]->dValores[2], 3);
    EXPECT_DOUBLE_EQ(dados[0]->dValores[0], ModeloSintetico::Valor(0, 0));
}

TEST_F(JanelaDadosTest, APasteDeclinedOrBeyondTheMaximumSaysHowManyLinesWereLeftOut) {
    Abre(Modelo(3, 3, 2));
    CDadosFrame* f = Janela();
    CGridModelo& g = f->Dados()->Grade();
    // "Não": what fits is pasted; the extra field of each line is past the last variable.
    g.SetGridCursor(2, 8);
    ui.respostas = {RespostaPergunta::Nao};
    f->Dados()->Cola(Linhas(5, "7\t8\t9"));
    EXPECT_EQ(g.GetNumberRows(), 4);
    EXPECT_EQ(g.TextoCelula(3, 8), "7");
    EXPECT_EQ(g.TextoCelula(3, 9), "8");
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0], "3 linhas coladas não couberam na grade e não foram coladas.\n\n"
                               "1 coluna colada passou da última variável e não foi colada.");
    // The properties to be appraised stop at 1,000 rows: the rest is counted.
    ui.mensagens.clear();
    CDadosEditarView* aval = f->Avaliandos();
    aval->Grade().SetGridCursor(2, 7);
    ui.respostas = {RespostaPergunta::Sim};
    aval->Cola(Linhas(1004, "4\t5"));
    EXPECT_EQ(aval->Registros().Linhas(), 1000);
    EXPECT_EQ(aval->Grade().TextoCelula(1000, 8), "5");
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0], "5 linhas coladas não couberam na grade e não foram coladas.");
}

// Every refused cell of a paste used to open its own box; now one message names the first
// refused cell and counts them, and those cells keep their values.
TEST_F(JanelaDadosTest, APasteWithRefusedCellsShowsOneMessage) {
    ModeloSintetico m = Modelo(3, 3);
    m.cab->nCasasDecimais[1] = 2;
    Abre(std::move(m));
    CDadosFrame* f = Janela();
    CGridModelo& g = f->Dados()->Grade();
    const std::string antigo = g.TextoCelula(2, 8), antigo1 = g.TextoCelula(1, 8);
    g.SetGridCursor(1, 7);
    // "2.5" makes the dot this paste's decimal mark: "2,5" beside it is refused too.
    f->Dados()->Cola("1\t2,5\t3\r\n4\t2.5\tabc\r\n7\t8\t9");
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0],
              std::string("3 valores colados foram recusados e as células mantiveram os seus "
                          "valores; o primeiro na linha 1, coluna X2:\n") +
                  Texto(304) +
                  "\n\nComo os dados colados usam o ponto como separador decimal, valores como "
                  "2,5 também foram recusados.");
    EXPECT_EQ(g.TextoCelula(2, 8), antigo);
    EXPECT_EQ(g.TextoCelula(2, 7), "4");
    EXPECT_EQ(g.TextoCelula(1, 8), antigo1);
    EXPECT_EQ(g.TextoCelula(3, 9), "9");
}

// Rows pasted as R writes them, on both tabs: the texts that read only with the dot as
// decimal mark are refused, and so is "6.575", which the user's separators would store as
// 6.575 thousands; the one message says why.
TEST_F(JanelaDadosTest, APasteUsingTheDotAsDecimalMarkRefusesItsThousandsGroupsAndSaysWhy) {
    Abre(Modelo(5, 2, 2));
    CDadosFrame* f = Janela();
    for (CDadosEditarView* v : {f->Dados(), f->Avaliandos()}) {
        CGridModelo& g = v->Grade();
        const std::string antigo = g.TextoCelula(1, 9);
        g.SetGridCursor(1, 7);
        ui.mensagens.clear();
        v->Cola("0.00632\t0.538\t6.575\t24.0\r\n0.02731\t0.469\t6.421\t21.6\r\n");
        ASSERT_EQ(ui.mensagens.size(), 1u);
        EXPECT_EQ(ui.mensagens[0],
                  std::string("8 valores colados foram recusados e as células mantiveram os "
                              "seus valores; o primeiro na linha 1, coluna X1:\n") +
                      Texto(304) +
                      "\n\nComo os dados colados usam o ponto como separador decimal, valores "
                      "como 6.575 também foram recusados.");
        EXPECT_EQ(g.TextoCelula(1, 9), antigo);
    }
}

// The texts of the address columns read whole when the window opens (a long address, a
// district in bold): their columns grow from their stored widths to the texts.
TEST_F(JanelaDadosTest, AddressTextsReadWholeWhenTheWindowOpens) {
    ModeloSintetico m = Modelo(3, 3);
    const char* endereco = "Avenida Presidente Juscelino Kubitschek, 1500";
    const char* bairro = "Jardim Santa Monica do Sul";
    std::snprintf(m.dados[1]->szEndereco, sizeof m.dados[1]->szEndereco, "%s", endereco);
    std::snprintf(m.dados[2]->szBairro, sizeof m.dados[2]->szBairro, "%s", bairro);
    m.dados[2]->fmtFixas[2].bNegrito = 1;
    Abre(std::move(m));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    CGridModelo& g = f->Dados()->Grade();
    ASSERT_EQ(g.TextoCelula(2, 2), endereco);
    ASSERT_EQ(g.TextoCelula(3, 4), bairro);
    wxClientDC dc(g.GetGridWindow());
    for (const auto& [linha, coluna] : {std::pair{2, 2}, std::pair{3, 4}}) {
        dc.SetFont(g.GetCellFont(linha, coluna));
        const int texto = dc.GetTextExtent(wxString::FromUTF8(g.TextoCelula(linha, coluna))).x;
        EXPECT_GE(g.CellToRect(linha, coluna).width - 4, texto) << g.TextoCelula(linha, coluna);
    }
    EXPECT_TRUE(g.GetCellFont(3, 4).GetWeight() >= wxFONTWEIGHT_BOLD);
}
