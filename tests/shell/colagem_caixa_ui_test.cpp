// A paste asked for in a box that edits a cell of the data window (the cell's own editor,
// opened with F2, and the entry bar's edit box): Ctrl+V and Shift+Insert typed through the
// X server, the box's own "Colar" (the signal its pop-up menu item sends), the middle
// button, all with the real clipboard. In a value cell, or with tabs or line breaks, the
// grid pastes at that cell (asking what a paste asks) and the box's text is dropped; one
// line for a text cell goes in cut to the field. No paste leaves the box empty. The program
// runs alone on its display.
#include "platform/simbolo_gtk.h"
#include "shell/data/dados_bar.h"
#include "shell/grade/grid_modelo.h"
#include "tests/shell/janela_dados_fixture.h"

#include <wx/clipbrd.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

enum class Caixa { Editor, Barra };
enum class Pedido { CtrlV, ShiftInsert, Colar, BotaoMeio };

const char* Nome(Pedido p) {
    switch (p) {
    case Pedido::CtrlV: return "Ctrl+V";
    case Pedido::ShiftInsert: return "Shift+Insert";
    case Pedido::Colar: return "Colar";
    case Pedido::BotaoMeio: return "middle button";
    }
    return "";
}

void PoeNaAreaDeTransferencia(const std::string& texto, bool bPrimaria = false) {
    wxClipboardLocker trava;
    ASSERT_TRUE(!!trava);
    wxTheClipboard->UsePrimarySelection(bPrimaria);
    wxTheClipboard->SetData(new wxTextDataObject(wxString::FromUTF8(texto)));
    wxTheClipboard->UsePrimarySelection(false);
}

// The text box of the cell's open editor; null when no editor is shown.
wxTextCtrl* EditorAberto(CGridModelo& g) {
    if (!g.IsCellEditControlShown()) return nullptr;
    wxGridCellEditor* e = g.GetCellEditor(g.GetGridCursorRow(), g.GetGridCursorCol());
    auto* caixa = dynamic_cast<wxTextCtrl*>(e->GetControl());
    e->DecRef();
    return caixa;
}

// The paste as the user asks for it in a box that has the focus.
void PedeColagem(Pedido p, wxTextCtrl* caixa) {
    wxUIActionSimulator simulador;
    switch (p) {
    case Pedido::CtrlV:
        simulador.Char('v', wxMOD_CONTROL);
        break;
    case Pedido::ShiftInsert:
        simulador.Char(WXK_INSERT, wxMOD_SHIFT);
        break;
    case Pedido::Colar: {
        // What the item "Colar" of the box's own pop-up menu does.
        void (*emite)(void*, const char*, ...) = nullptr;
        Resolve(emite, "g_signal_emit_by_name");
        ASSERT_NE(emite, nullptr);
        emite(caixa->GetHandle(), "paste-clipboard");
        break;
    }
    case Pedido::BotaoMeio: {
        // Past the end of the text, which is all selected: the selection is replaced.
        const wxSize t = caixa->GetSize();
        simulador.MouseMove(caixa->ClientToScreen(wxPoint(t.x - 8, t.y / 2)));
        ProcessaPendentes();
        simulador.MouseClick(wxMOUSE_BTN_MIDDLE);
        break;
    }
    }
    for (int i = 0; i < 4; ++i)
        ProcessaPendentes();
}

struct ColagemCaixa : JanelaDadosTest {
    CDadosFrame* f = nullptr;

    // Eight observations and three properties of three variables at two decimals;
    // observation 6 has "Distância" (X1) 6,07 and property 1 has 1,50.
    void AbreModelo() {
        ModeloSintetico m = Modelo(3, 8, 3);
        for (int v = 0; v < 3; ++v)
            m.cab->nCasasDecimais[v] = 2;
        m.dados[5]->dValores[0] = 6.07;
        m.avaliandos[0]->dValores[0] = 1.5;
        Abre(std::move(m));
        f = Janela();
        ASSERT_NE(f, nullptr);
        f->Raise();
    }

    // The cell (linha, coluna) of the tab becomes current and its box opens: F2 opens the
    // cell's editor with its text selected; a character typed in the grid goes to the bar.
    // digitado: typed into the box first (replacing its text). The box, or null.
    wxTextCtrl* AbreCaixa(int aba, Caixa c, int linha, int coluna, const char* digitado = "") {
        f->Abas()->SetSelection(static_cast<size_t>(aba));
        ProcessaPendentes();
        CGridModelo& g = f->Ativa()->Grade();
        g.SetFocus();
        g.SetGridCursor(linha, coluna);
        ProcessaPendentes();
        wxUIActionSimulator simulador;
        if (c == Caixa::Editor) {
            simulador.Char(WXK_F2);
            ProcessaPendentes();
            if (*digitado) simulador.Text(digitado);
            ProcessaPendentes();
            return EditorAberto(g);
        }
        if (*digitado) {
            simulador.Text(digitado);
        } else {
            f->Barra()->Texto()->SetFocus(); // a click: the box selects its text
        }
        for (int i = 0; i < 2; ++i)
            ProcessaPendentes();
        return f->Barra()->Texto()->HasFocus() ? f->Barra()->Texto() : nullptr;
    }

    // Leaves any box: the grid has the focus, no editor open.
    void Fecha() {
        CGridModelo& g = f->Ativa()->Grade();
        if (g.IsCellEditControlEnabled()) g.DisableCellEditControl();
        g.SetFocus();
        ProcessaPendentes();
    }
};

// Issue's case: observation 6's "Distância" (6,07), its editor open, a sheet of four values
// on the clipboard, Ctrl+V: the field went empty (the editor's 18-character limit dropped
// the whole insertion after GTK deleted the selection) and Enter stored 0,00. Now the grid
// pastes the block at that cell, from the editor and from the bar, by every way of asking,
// in both tabs; a line with tabs in a text cell's box too.
TEST_F(ColagemCaixa, APasteInAValueCellsBoxIsTheGridsPasteAtThatCell) {
    AbreModelo();
    ASSERT_NE(f, nullptr);
    struct Caso {
        int aba;
        Caixa caixa;
        Pedido pedido;
        int coluna;
    };
    std::vector<Caso> casos;
    for (const int aba : {0, 1})
        for (const Caixa c : {Caixa::Editor, Caixa::Barra})
            for (const Pedido p : {Pedido::CtrlV, Pedido::ShiftInsert, Pedido::Colar})
                casos.push_back({aba, c, p, 7});
    casos.push_back({0, Caixa::Editor, Pedido::CtrlV, 2});
    casos.push_back({0, Caixa::Barra, Pedido::ShiftInsert, 2});
    int i = 0;
    for (const Caso& c : casos) {
        ++i;
        SCOPED_TRACE(std::string(c.aba ? "Projeções, " : "Dados, ") +
                     (c.caixa == Caixa::Editor ? "editor, " : "bar, ") + Nome(c.pedido) +
                     ", column " + std::to_string(c.coluna));
        const int linha = c.aba == 0 ? 6 : 1;
        const std::string a = std::to_string(10 + i);
        const std::string planilha =
            c.coluna == 7 ? a + ",25\t42,5\n-93,5\t3,75\n" : "Rua " + a + "\tApto 3\nRua Velha\tCasa 2\n";
        PoeNaAreaDeTransferencia(planilha);
        wxTextCtrl* caixa = AbreCaixa(c.aba, c.caixa, linha, c.coluna, "9");
        ASSERT_NE(caixa, nullptr);
        PedeColagem(c.pedido, caixa);
        CGridModelo& g = f->Ativa()->Grade();
        EXPECT_FALSE(g.IsCellEditControlEnabled());
        if (c.coluna == 7) {
            EXPECT_EQ(g.TextoCelula(linha, 7), a + ",25");
            EXPECT_EQ(g.TextoCelula(linha, 8), "42,50");
            EXPECT_EQ(g.TextoCelula(linha + 1, 7), "-93,50");
            EXPECT_EQ(g.TextoCelula(linha + 1, 8), "3,75");
        } else {
            EXPECT_EQ(g.TextoCelula(linha, 2), "Rua " + a);
            EXPECT_EQ(g.TextoCelula(linha, 3), "Apto 3");
            EXPECT_EQ(g.TextoCelula(linha + 1, 2), "Rua Velha");
            EXPECT_EQ(g.TextoCelula(linha + 1, 3), "Casa 2");
        }
        // The bar shows the current cell's new text, and leaving it changes nothing.
        EXPECT_EQ(f->Barra()->Texto()->GetValue().utf8_string(), g.TextoCelula(linha, c.coluna));
        Fecha();
        EXPECT_EQ(g.TextoCelula(linha, c.coluna), c.coluna == 7 ? a + ",25" : "Rua " + a);
        EXPECT_TRUE(ui.perguntas.empty());
        EXPECT_TRUE(ui.mensagens.empty());
    }
    // What reached the file.
    ASSERT_TRUE(f->Ativa()->Salva());
    ListaDados dados;
    Relido(dados);
    EXPECT_DOUBLE_EQ(dados[5]->dValores[0], 10 + 6 + 0.25);
    EXPECT_DOUBLE_EQ(dados[6]->dValores[1], 3.75);
    EXPECT_STREQ(dados[5]->szEndereco, "Rua 24");
    EXPECT_STREQ(dados[6]->szComplemento, "Casa 2");
}

// A clipboard of "6.575" in a value cell's open box went in as 6.575,00 without the question
// a paste asks about such dots. Now the grid's paste asks it; cancelled, nothing is pasted,
// the box's typed text is not stored either, and the cell keeps its value.
TEST_F(ColagemCaixa, ADotThatMayBeADecimalMarkAsksInTheBoxesTooAndCancelKeepsTheCell) {
    AbreModelo();
    ASSERT_NE(f, nullptr);
    for (const Caixa c : {Caixa::Editor, Caixa::Barra}) {
        SCOPED_TRACE(c == Caixa::Editor ? "editor" : "bar");
        ui.perguntas.clear();
        ui.respostas = {RespostaPergunta::Cancelar};
        PoeNaAreaDeTransferencia("6.575");
        wxTextCtrl* caixa = AbreCaixa(0, c, 6, 7, "9");
        ASSERT_NE(caixa, nullptr);
        PedeColagem(Pedido::CtrlV, caixa);
        CGridModelo& g = f->Dados()->Grade();
        EXPECT_EQ(ui.perguntas.size(), 1u);
        EXPECT_FALSE(g.IsCellEditControlEnabled());
        EXPECT_EQ(g.TextoCelula(6, 7), "6,07");
        EXPECT_EQ(f->Barra()->Texto()->GetValue().utf8_string(), "6,07");
        Fecha();
        EXPECT_EQ(g.TextoCelula(6, 7), "6,07");
        EXPECT_EQ(f->Dados()->Registros().Linha(5).valores[0], 6.07);
        EXPECT_FALSE(doc->IsModified());
    }
}

// One line for a text cell's open box goes in cut to the field's 50 characters, however it
// is pasted (the middle button's too): before, the whole insertion was dropped after GTK had
// deleted the selected text, and Enter stored an empty address. A 12-character line still
// goes in whole, and typing past the limit still stops at it.
TEST_F(ColagemCaixa, ALineForATextCellGoesInCutToTheFieldAndNeverEmptiesTheBox) {
    AbreModelo();
    ASSERT_NE(f, nullptr);
    const std::string longa = "Avenida Professor Doutor Joaquim Nabuco de Albuquerque, 1500";
    ASSERT_EQ(longa.size(), 60u);
    const std::string cortada = longa.substr(0, 50);
    struct Caso {
        Caixa caixa;
        Pedido pedido;
        std::string texto, esperado;
    };
    const std::vector<Caso> casos = {
        {Caixa::Editor, Pedido::CtrlV, longa, cortada},
        {Caixa::Editor, Pedido::ShiftInsert, longa, cortada},
        {Caixa::Editor, Pedido::Colar, longa, cortada},
        {Caixa::Editor, Pedido::BotaoMeio, longa, cortada},
        {Caixa::Barra, Pedido::CtrlV, longa, cortada},
        {Caixa::Barra, Pedido::BotaoMeio, longa, cortada},
        {Caixa::Editor, Pedido::CtrlV, "Rua do Porto", "Rua do Porto"},
        {Caixa::Barra, Pedido::Colar, "Rua da Praia", "Rua da Praia"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.caixa == Caixa::Editor ? "editor, " : "bar, ") +
                     Nome(c.pedido) + ", " + c.texto);
        PoeNaAreaDeTransferencia(c.texto, c.pedido == Pedido::BotaoMeio);
        wxTextCtrl* caixa = AbreCaixa(0, c.caixa, 6, 2);
        ASSERT_NE(caixa, nullptr);
        if (c.pedido == Pedido::BotaoMeio) {
            // The box's selection took the primary selection: the text goes back on it.
            PoeNaAreaDeTransferencia(c.texto, true);
            ProcessaPendentes();
        }
        PedeColagem(c.pedido, caixa);
        EXPECT_EQ(caixa->GetValue().utf8_string(), c.esperado);
        wxUIActionSimulator().Char(WXK_RETURN);
        ProcessaPendentes();
        CGridModelo& g = f->Dados()->Grade();
        EXPECT_FALSE(g.IsCellEditControlEnabled());
        EXPECT_EQ(g.TextoCelula(6, 2), c.esperado);
        Fecha();
    }
    EXPECT_TRUE(ui.mensagens.empty());

    // Typed past the limit: the box stops at 50 characters.
    wxTextCtrl* caixa = AbreCaixa(0, Caixa::Editor, 7, 2);
    ASSERT_NE(caixa, nullptr);
    wxUIActionSimulator().Text(std::string(55, 'a').c_str());
    ProcessaPendentes();
    EXPECT_EQ(caixa->GetValue().utf8_string(), std::string(50, 'a'));
    Fecha();

    ASSERT_TRUE(f->Dados()->Salva());
    ListaDados dados;
    Relido(dados);
    EXPECT_STREQ(dados[5]->szEndereco, "Rua da Praia");
    EXPECT_STREQ(dados[6]->szEndereco, std::string(50, 'a').c_str());
}

} // namespace
