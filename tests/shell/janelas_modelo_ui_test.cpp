// The model dialogs, the calculator and the bitmap dialog base under a display, driven
// the way a user drives them; the model dialogs work on a model file.
#include "shell/dialogos/alterar_nome_variaveis_dlg.h"
#include "shell/dialogos/calculadora.h"
#include "shell/dialogos/reconsiderar_variaveis_dlg.h"
#include "shell/dialogos/termo_dependente_dlg.h"
#include "shell/nucleo/variaveis_modelo.h"
#include "model/cp1252.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/controles_teste.h"
#include "tests/shell/documento_arquivo.h"
#include "tests/shell/notificador_teste.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

struct ModeloAberto : ::testing::Test {
    PastaTemporaria pasta;
    // Declared after pasta on purpose: default member initializers run in declaration order, so
    // the folder exists before this path is built from it.
    std::filesystem::path arquivo = pasta / "m.qlt";
    std::unique_ptr<DocumentoArquivo> doc;

    void SetUp() override {
        // A model whose three variables the dialogs below list as X1, X2 and X3, with the last
        // one, index 2, as the dependent.
        ModeloSintetico mod(3, 2);
        for (int v = 0; v < 3; ++v)
            GravaTextoFixo(mod.cab->szDescricoes[v], "Descrição de X" + std::to_string(v + 1));
        // Both flags start at 1 so a test can see a dialog reset them to 0.
        mod.cab->nCalculado = 1;
        mod.cab->bRedeTreinada = 1;
        // A fatal failure here skips the test body, so no test runs against a file that was never
        // written.
        ASSERT_EQ(GravaModelo(arquivo, *mod.cab, &mod.dados, &mod.avaliandos), 1);
        doc = std::make_unique<DocumentoArquivo>(arquivo);
    }
    // The in-memory header of the open document. Tests that must prove a save re-read the file
    // into a second DocumentoArquivo instead.
    CabecalhoModelo& Cab() { return doc->Cabecalho(); }
};

// The list preselects index 2, the last of the three variables, and the label follows the
// selection.
TEST_F(ModeloAberto, DependentTermOpensOnTheLastVariableAndShowsDescriptions) {
    CTermoDependenteDlg dlg(nullptr, *doc);
    EXPECT_EQ(dlg.Lista()->GetCount(), 3u);
    EXPECT_EQ(dlg.Lista()->GetSelection(), 2);
    EXPECT_EQ(dlg.Descricao()->GetLabelText(), wxString::FromUTF8("Descrição de X3"));
    Seleciona(dlg.Lista(), 0);
    EXPECT_EQ(dlg.Descricao()->GetLabelText(), wxString::FromUTF8("Descrição de X1"));
}

// Applying X1 (index 0) swaps it with X3, giving X3, X2, X1. Re-reading the file shows the swap
// was saved: the entry now at index 0 is disabled, and the calculated and trained flags are
// cleared.
TEST_F(ModeloAberto, DependentTermAppliedBelowTheLastSavesTheSwapAndEndsOk) {
    CTermoDependenteDlg dlg(nullptr, *doc);
    auto* aplicar = dynamic_cast<wxButton*>(dlg.FindWindow(wxID_OK));
    EXPECT_EQ(ExecutaModal(dlg,
                           [&] {
                               Seleciona(dlg.Lista(), 0);
                               Clica(aplicar);
                           }),
              wxID_OK);
    DocumentoArquivo relido(arquivo);
    EXPECT_EQ(NomesVariaveis(relido.Cabecalho()), (std::vector<std::string>{"X3", "X2", "X1"}));
    EXPECT_EQ(relido.Cabecalho().bHabilitada[0], 0);
    EXPECT_EQ(relido.Cabecalho().nCalculado, 0);
    EXPECT_EQ(relido.Cabecalho().bRedeTreinada, 0);
}

// With the current last variable still selected there is nothing to swap, so nothing is saved and
// the dialog reports wxID_CANCEL.
TEST_F(ModeloAberto, DependentTermAppliedOnTheCurrentOneEndsCancel) {
    CTermoDependenteDlg dlg(nullptr, *doc);
    auto* aplicar = dynamic_cast<wxButton*>(dlg.FindWindow(wxID_OK));
    EXPECT_EQ(ExecutaModal(dlg, [&] { Clica(aplicar); }), wxID_CANCEL);
    EXPECT_EQ(doc->nSalvamentos, 0);
}

// When the records cannot load, the dialog still ends with wxID_OK but reports SemDados.
// nDependente stays at index 2 because the chosen variable has moved into the last place.
TEST_F(ModeloAberto, DependentTermWithRecordsThatCannotLoadStillEndsOk) {
    doc->bFalhaCarga = true;
    CTermoDependenteDlg dlg(nullptr, *doc);
    auto* aplicar = dynamic_cast<wxButton*>(dlg.FindWindow(wxID_OK));
    EXPECT_EQ(ExecutaModal(dlg,
                           [&] {
                               Seleciona(dlg.Lista(), 1);
                               Clica(aplicar);
                           }),
              wxID_OK);
    EXPECT_EQ(dlg.Resultado(), ResultadoTermoDependente::SemDados);
    EXPECT_EQ(Cab().nDependente, 2);
}

// Renames are held in the dialog while it is open; the header gets both only when OK is clicked.
// Accented names pass because the model's character set holds them.
TEST_F(ModeloAberto, RenameAppliesTwoEntriesAndCloseWritesBoth) {
    NotificadorTeste notificador;
    CAlterarNomeVariaveis dlg(nullptr, *doc, notificador);
    EXPECT_EQ(dlg.Edicao()->GetValue(), "X1");
    EXPECT_EQ(ExecutaModal(dlg,
                           [&] {
                               dlg.Edicao()->ChangeValue(wxString::FromUTF8("Área"));
                               Clica(dlg.BotaoAplicar());
                               Seleciona(dlg.Lista(), 2); // the dependent variable
                               EXPECT_EQ(dlg.Edicao()->GetValue(), "X3");
                               dlg.Edicao()->ChangeValue(wxString::FromUTF8("Preço"));
                               Clica(dlg.BotaoAplicar());
                               // After Apply the selection stays on the renamed entry instead of
                               // going back to the first.
                               EXPECT_EQ(dlg.Lista()->GetSelection(), 2);
                               // Nothing reaches the header before "Fechar".
                               EXPECT_EQ(NomesVariaveis(Cab())[0], "X1");
                               Clica(dynamic_cast<wxButton*>(dlg.FindWindow(wxID_OK)));
                           }),
              wxID_OK);
    EXPECT_EQ(NomesVariaveis(Cab()), (std::vector<std::string>{"Área", "X2", "Preço"}));
    EXPECT_TRUE(doc->bModificado);
    // Closing after renames records exactly one entry, 0; the reconsider test below records 1
    // instead.
    EXPECT_EQ(doc->dicas, std::vector<int>{0});
    EXPECT_TRUE(notificador.mensagens.empty());
}

// Escape discards an already applied rename: the header keeps X1 and the document is not marked
// modified.
TEST_F(ModeloAberto, RenameEndedWithEscapeWritesNothing) {
    NotificadorTeste notificador;
    CAlterarNomeVariaveis dlg(nullptr, *doc, notificador);
    EXPECT_EQ(ExecutaModal(dlg,
                           [&] {
                               dlg.Edicao()->ChangeValue("Novo");
                               Clica(dlg.BotaoAplicar());
                               PressionaTecla(&dlg, WXK_ESCAPE);
                           }),
              wxID_CANCEL);
    EXPECT_EQ(NomesVariaveis(Cab())[0], "X1");
    EXPECT_FALSE(doc->bModificado);
}

// A name the model cannot hold, or no name at all, is refused with a message; the entry
// keeps its name.
TEST_F(ModeloAberto, RenameRefusesAnEmptyNameOrOneOutsideTheModelsCharacterSet) {
    // The blank-only case shows that surrounding spaces are trimmed before the empty check. Each
    // case gets a new notifier and dialog, so messages do not pile up. The dialog is driven here
    // without being shown.
    const struct {
        const char* nome;
        const char* mensagem;
    } casos[] = {{"Ω", CAlterarNomeVariaveis::NOME_INVALIDO},
                 {"", CAlterarNomeVariaveis::NOME_VAZIO},
                 {"   ", CAlterarNomeVariaveis::NOME_VAZIO}};
    for (const auto& c : casos) {
        NotificadorTeste notificador;
        CAlterarNomeVariaveis dlg(nullptr, *doc, notificador);
        dlg.Edicao()->ChangeValue(wxString::FromUTF8(c.nome));
        Clica(dlg.BotaoAplicar());
        EXPECT_EQ(notificador.mensagens, std::vector<std::string>{c.mensagem}) << c.nome;
        EXPECT_EQ(dlg.Lista()->GetString(0), "X1");
        EXPECT_FALSE(dlg.Alterado());
    }
}

// Unlike renames, unchecking the box writes to the header at once. Checking it again restores the
// value, but the model still counts as changed. Escape therefore still leaves bModificado set, the
// calculated and trained flags cleared, and one entry, 1, in dicas.
TEST_F(ModeloAberto, ReconsiderMarkAndClearThenEscapeStillCountsAsAChange) {
    CReconsiderarVariaveis dlg(nullptr, *doc);
    EXPECT_TRUE(dlg.Caixa()->GetValue());
    EXPECT_EQ(ExecutaModal(dlg,
                           [&] {
                               Seleciona(dlg.Lista(), 2); // the dependent variable
                               Marca(dlg.Caixa(), false);
                               EXPECT_EQ(Cab().bHabilitada[2], 0); // at once
                               Marca(dlg.Caixa(), true);
                               PressionaTecla(&dlg, WXK_ESCAPE);
                           }),
              wxID_CANCEL);
    EXPECT_EQ(Cab().bHabilitada[2], 1);
    EXPECT_TRUE(doc->bModificado);
    EXPECT_EQ(Cab().nCalculado, 0);
    EXPECT_EQ(Cab().bRedeTreinada, 0);
    EXPECT_EQ(doc->dicas, std::vector<int>{1});
}

// Moving the selection without touching the box is not a change: nCalculado keeps its 1.
TEST_F(ModeloAberto, ReconsiderClosedWithoutChangeLeavesTheModelAlone) {
    CReconsiderarVariaveis dlg(nullptr, *doc);
    EXPECT_EQ(ExecutaModal(dlg,
                           [&] {
                               Seleciona(dlg.Lista(), 1);
                               Clica(dynamic_cast<wxButton*>(dlg.FindWindow(wxID_OK)));
                           }),
              wxID_OK);
    EXPECT_FALSE(doc->bModificado);
    EXPECT_EQ(Cab().nCalculado, 1);
}

// The calculator starts hidden. After 2+3=5, "*4" uses that 5 as the left operand and Enter acts
// as '=', giving 20. The key with code 8 then sets the display back to 0.
TEST(CCalculadora, ButtonsAndKeysDriveTheDisplay) {
    CCalculadora calc(nullptr);
    EXPECT_FALSE(calc.IsShown());
    EXPECT_EQ(calc.TextoVisor(), "0");
    for (char t : std::string("2+3="))
        Clica(calc.Botao(t));
    EXPECT_EQ(calc.TextoVisor(), "5");
    for (char t : std::string("*4"))
        Clica(calc.Botao(t));
    PressionaTecla(&calc, WXK_RETURN);
    EXPECT_EQ(calc.TextoVisor(), "20");
    Clica(calc.Botao(8));
    EXPECT_EQ(calc.TextoVisor(), "0");
}

// ProcessaTecla feeds keys without going through buttons. Escape clears "Erro" back to "0" but
// keeps the window shown; only Alterna hides it.
TEST(CCalculadora, EscapeClearsInsteadOfClosing) {
    CCalculadora calc(nullptr);
    calc.Alterna();
    EXPECT_TRUE(calc.IsShown());
    for (char t : std::string("2/0="))
        calc.ProcessaTecla(t);
    EXPECT_EQ(calc.TextoVisor(), "Erro");
    PressionaTecla(&calc, WXK_ESCAPE);
    EXPECT_EQ(calc.TextoVisor(), "0");
    EXPECT_TRUE(calc.IsShown());
    calc.Alterna();
    EXPECT_FALSE(calc.IsShown());
}

// The calculator is on the heap because the test ends it with Destroy. Close returns false, so
// closing only hides it. ProcessaPendentes lets the deferred deletion run before the test returns.
TEST(CCalculadora, CloseBoxOnlyHides) {
    auto* calc = new CCalculadora(nullptr);
    calc->Mostra();
    EXPECT_FALSE(calc->Close());
    EXPECT_FALSE(calc->IsShown());
    calc->Alterna();
    EXPECT_TRUE(calc->IsShown());
    calc->Destroy();
    ProcessaPendentes();
}

// Records that the background image was handed over.
class DialogoFundo : public CFundoBitmapDlg {
public:
    DialogoFundo() : CFundoBitmapDlg(nullptr, wxID_ANY, "Fundo") {}
    int nRecebidos = 0;

protected:
    // Counts the hand-overs. PintaFundo calls this once when a bitmap is set and never when there
    // is none.
    void RecebeFundo(wxDC&) override { ++nRecebidos; }
};

// Converts the whole bitmap to an image on every call and reads one pixel's RGB.
wxColour Pixel(const wxBitmap& b, int x, int y) {
    const wxImage img = b.ConvertToImage();
    return wxColour(img.GetRed(x, y), img.GetGreen(x, y), img.GetBlue(x, y));
}

// Red is 2x and green is 4y, up to 198 and 236, so each pixel encodes its own tile coordinate. For
// example, (210,70) falls in the tile column that starts at 200 and the row that starts at 60,
// giving (10,10). (249,99) is the far corner of the cut tile, (49,39).
TEST(CFundoBitmapDlg, TilesOneHundredBySixtyOverTwoHundredFiftyByHundred) {
    // A tile whose every pixel tells where in the tile it is.
    wxImage tile(100, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            tile.SetRGB(x, y, x * 2, y * 4, 77);
    DialogoFundo dlg;
    EXPECT_EQ(dlg.DefineBitmap(wxBitmap(tile)), 0);
    wxBitmap destino(250, 100, 24);
    {
        wxMemoryDC dc(destino);
        dlg.PintaFundo(dc, wxSize(250, 100));
    }
    EXPECT_EQ(dlg.nRecebidos, 1);
    struct Caso {
        int x, y, xt, yt;
    } casos[] = {{0, 0, 0, 0},    {99, 59, 99, 59},  {100, 0, 0, 0},
                 {249, 0, 49, 0}, {210, 70, 10, 10}, {249, 99, 49, 39}};
    for (const auto& c : casos)
        EXPECT_EQ(Pixel(destino, c.x, c.y), wxColour(c.xt * 2, c.yt * 4, 77)) << c.x << "," << c.y;
}

// An empty bitmap is still accepted with 0, but TemBitmap is false. Painting then fills with the
// background colour, checked at the far corner, and nothing is handed over.
TEST(CFundoBitmapDlg, WithoutBitmapPaintsThePlainBackground) {
    DialogoFundo dlg;
    dlg.SetBackgroundColour(wxColour(10, 20, 30));
    EXPECT_EQ(dlg.DefineBitmap(wxBitmap()), 0);
    EXPECT_FALSE(dlg.TemBitmap());
    wxBitmap destino(40, 30, 24);
    {
        wxMemoryDC dc(destino);
        dlg.PintaFundo(dc, wxSize(40, 30));
    }
    EXPECT_EQ(Pixel(destino, 39, 29), wxColour(10, 20, 30));
    EXPECT_EQ(dlg.nRecebidos, 0);
}

} // namespace
