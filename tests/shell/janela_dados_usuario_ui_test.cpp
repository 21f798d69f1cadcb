// The data window as a user meets it: the print and preview commands of its menu, big
// values kept whole, headings and column borders, and the entry bar's companions. Keys
// go through the X server, so the program runs alone on its display; the mouse is given
// to the headings' window as wx delivers it (under Xvfb, simulated pointer motion over a
// grid's frozen window does not arrive).
#include "model/cp1252.h"
#include "report_editor/ui/cores_formato.h"
#include "platform/grade/tabela_grade.h"
#include "resources/textos.h"
#include "shell/controles/ids_comando.h"
#include "shell/data/dados_bar.h"
#include "shell/data/tabela_dados.h"
#include "shell/grade/grid_modelo.h"
#include "tests/comum/cabecalhos_grade.h"
#include "tests/comum/pdf_teste.h"
#include "tests/shell/janela_dados_fixture.h"

#include <wx/checkbox.h>
#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/dcscreen.h>
#include <wx/print.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>


#include <cstdlib>
#include <set>

namespace {

// Prints every page of a job into an A4 PDF as a 72 dpi printer would, and gives the text
// of page 1 read back with pdftotext. Empty when pdftotext is missing (the caller skips).
std::string TextoImpresso(wxPrintout& impressao, const fs::path& pdf, int* paginas = nullptr) {
    const int n = ImprimeEmPdf(impressao, pdf.string(), 72);
    if (paginas) *paginas = n;
    const std::vector<std::string> textos = PaginasPdf(pdf.string());
    return textos.empty() ? std::string() : textos.front();
}

bool TemPdftotext() {
    return std::system("command -v pdftotext >/dev/null 2>&1") == 0;
}

wxPreviewFrame* PreviaAberta() {
    for (wxWindow* w : wxTopLevelWindows)
        if (auto* p = dynamic_cast<wxPreviewFrame*>(w)) return p;
    return nullptr;
}

// The preview a preview window shows, found through its control bar.
wxPrintPreviewBase* PreviaDe(wxPreviewFrame* janela) {
    for (wxWindow* w : janela->GetChildren())
        if (auto* barra = dynamic_cast<wxPreviewControlBar*>(w)) return barra->GetPrintPreview();
    return nullptr;
}

// A menu command of the data window, as its menu bar sends it.
void Comando(CDadosFrame* f, int id) {
    wxCommandEvent e(wxEVT_MENU, id);
    e.SetEventObject(f);
    f->ProcessWindowEvent(e);
    ProcessaPendentes();
}

struct JanelaDadosUsuario : JanelaDadosTest {
    // A model whose price column keeps a new model's 1134 twips (75 pixels at 96 dpi), too
    // narrow for a price at two decimals in this desktop's font, opened in its data window,
    // raised; null when the window did not open.
    CDadosFrame* AbreComPrecoEstreito(int linhas) {
        ModeloSintetico m = Modelo(3, linhas);
        m.cab->nCasasDecimais[1] = 2;
        m.cab->nLarguraDados[1] = 1134;
        Abre(std::move(m));
        CDadosFrame* f = Janela();
        if (f) f->Raise();
        return f;
    }
};

TEST_F(JanelaDadosUsuario, PrintAndPreviewCommandsPrintTheGridWithText) {
    if (!TemPdftotext()) GTEST_SKIP() << "skipped: pdftotext (poppler-utils) is missing";
    ModeloSintetico m = Modelo(3, 120);
    GravaTextoFixo(m.cab->szCabecalho1, "Avaliação de apartamentos");
    m.cab->bCabecalho = m.cab->bRodape = 1;
    Abre(std::move(m));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);

    Comando(f, wxID_PREVIEW);
    wxPreviewFrame* previa = PreviaAberta();
    ASSERT_NE(previa, nullptr);
    ASSERT_NE(PreviaDe(previa), nullptr);
    wxPrintout* naTela = PreviaDe(previa)->GetPrintout();
    ASSERT_NE(naTela, nullptr);
    int paginas = 0;
    const std::string texto = TextoImpresso(*naTela, pasta / "previa.pdf", &paginas);
    previa->Destroy();
    ProcessaPendentes();
    EXPECT_NE(texto.find("Avaliação de apartamentos"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Endereço"), std::string::npos) << texto;
    EXPECT_NE(texto.find("Rua 34"), std::string::npos) << texto;
    EXPECT_GE(paginas, 2) << texto;
    EXPECT_NE(texto.find("Página 1 de " + std::to_string(paginas)), std::string::npos) << texto;

    std::string impresso;
    CDadosEditarView::ExecutaImpressao() = [&](wxPrintout& p) {
        impresso = TextoImpresso(p, pasta / "impresso.pdf");
        return true;
    };
    Comando(f, wxID_PRINT);
    CDadosEditarView::ExecutaImpressao() = nullptr;
    EXPECT_NE(impresso.find("Rua 34"), std::string::npos) << impresso;
}

TEST_F(JanelaDadosUsuario, BigValuesAndTheCellBeingEditedAreKeptAndNoNumberIsShownCut) {
    ModeloSintetico m = Modelo(3, 3);
    m.cab->nCasasDecimais[1] = 2;
    m.dados[0]->dValores[0] = 123456789012; // twelve digits: the largest a user may type
    m.dados[1]->dValores[1] = 1250000;
    Abre(std::move(m));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    f->Raise();
    CGridModelo& g = f->Dados()->Grade();
    const std::string grande = g.TextoCelula(1, 7);
    ASSERT_EQ(grande, "123456789012,000000000");

    // The bar shows the whole text of the current cell; leaving it changes nothing.
    g.SetFocus();
    g.SetGridCursor(1, 7);
    ProcessaPendentes();
    EXPECT_EQ(f->Barra()->Texto()->GetValue().utf8_string(), grande);
    f->Barra()->Texto()->SetFocus();
    ProcessaPendentes();
    g.SetFocus();
    ProcessaPendentes();
    EXPECT_EQ(g.TextoCelula(1, 7), grande);

    // F2 opens the cell's own edit box with the whole text; Esc leaves the value alone.
    wxUIActionSimulator simulador;
    simulador.Char(WXK_F2);
    ProcessaPendentes();
    ASSERT_TRUE(g.IsCellEditControlShown());
    wxGridCellEditor* editor = g.GetCellEditor(1, 7);
    auto* caixa = dynamic_cast<wxTextCtrl*>(editor->GetControl());
    EXPECT_EQ(caixa ? caixa->GetValue().utf8_string() : "", grande);
    editor->DecRef();
    simulador.Char(WXK_ESCAPE);
    ProcessaPendentes();
    EXPECT_FALSE(g.IsCellEditControlShown());
    EXPECT_EQ(g.TextoCelula(1, 7), grande);
    EXPECT_EQ(f->Dados()->Registros().Linha(0).valores[0], 123456789012.0);
    EXPECT_FALSE(doc->IsModified());

    // "Salvar" while a cell is being edited saves the text being typed.
    simulador.Char(WXK_F2);
    simulador.Text("77");
    ProcessaPendentes();
    ASSERT_TRUE(g.IsCellEditControlShown());
    Comando(f, wxID_SAVE);
    ListaDados dados;
    Relido(dados);
    EXPECT_EQ(dados[0]->dValores[0], 77); // the box opens with its text selected
    EXPECT_FALSE(doc->IsModified());

    // A number is shown whole or as '#' marks, never cut: in a narrow and a wide column.
    const std::string preco = g.TextoCelula(2, 8);
    ASSERT_EQ(preco, "1.250.000,00");
    for (const int largura : {30, 60, 75, 90, 200}) {
        g.SetColSize(8, largura);
        const std::string visto = g.TextoMostrado(2, 8);
        EXPECT_TRUE(visto == preco ||
                    (!visto.empty() && visto.find_first_not_of('#') == std::string::npos))
            << largura << ": " << visto;
    }
    EXPECT_EQ(g.TextoMostrado(2, 8), preco);
}

// A new model's columns are 1134 twips wide (75 pixels at 96 dpi), narrower than a price
// at two decimals in this desktop's font: the price just typed widens its column instead of
// turning into '#' marks; a column narrowed by hand afterwards still shows the marks.
TEST_F(JanelaDadosUsuario, ANumberJustTypedWidensItsColumnToReadWhole) {
    CDadosFrame* f = AbreComPrecoEstreito(3);
    ASSERT_NE(f, nullptr);
    CGridModelo& g = f->Dados()->Grade();
    const int antes = g.GetColSize(8);
    // Typed in the cell's own edit box (F2) in row 1 and, as a user types, through the bar
    // in row 2.
    for (const int linha : {1, 2}) {
        SCOPED_TRACE(linha);
        g.SetColSize(8, antes);
        g.SetFocus();
        g.SetGridCursor(linha, 8);
        ProcessaPendentes();
        wxUIActionSimulator simulador;
        if (linha == 1) simulador.Char(WXK_F2);
        simulador.Text("1250000");
        simulador.Char(WXK_RETURN);
        ProcessaPendentes();
        ASSERT_EQ(g.TextoCelula(linha, 8), "1.250.000,00");
        EXPECT_EQ(g.TextoMostrado(linha, 8), "1.250.000,00");
        EXPECT_GT(g.GetColSize(8), antes);
    }
    g.SetColSize(8, 30);
    EXPECT_EQ(g.TextoMostrado(1, 8).find_first_not_of('#'), std::string::npos);
}

// A paste widens each column of its block once, to the widest number the block's cells
// show afterwards: a pasted one, or one a short line or a refused field left in its cell.
// A number below the block leaves the column as it was.
TEST_F(JanelaDadosUsuario, APasteWidensItsColumnsToEveryNumberOfTheBlock) {
    ModeloSintetico m = Modelo(3, 8);
    m.cab->nCasasDecimais[1] = 2;
    m.cab->nLarguraDados[1] = 1134;
    for (const int r : {4, 6, 8}) // rows of the grid: 1,250,000.00 does not fit
        m.dados[static_cast<std::size_t>(r - 1)]->dValores[1] = 1250000;
    Abre(std::move(m));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    CGridModelo& g = f->Dados()->Grade();
    const int antes = g.GetColSize(8);
    ASSERT_NE(g.TextoMostrado(4, 8), "1.250.000,00");
    struct Caso {
        int linha;
        const char* colagem;
        int larga; // the row whose number widens the column; 0: none
    };
    const Caso casos[] = {
        {1, "1\t9999999,5", 1},       // the pasted value
        {3, "1\t2\r\n3", 4},          // row 4's own price, after a short line
        {5, "1\t2\r\n3\tabc", 6},     // row 6's own price, the field refused
        {7, "1\t2", 0},                // row 8 lies outside the block
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.colagem);
        g.SetColSize(8, antes);
        g.SetGridCursor(c.linha, 7);
        f->Dados()->Cola(c.colagem);
        ProcessaPendentes();
        if (c.larga > 0) {
            EXPECT_GT(g.GetColSize(8), antes);
            EXPECT_EQ(g.TextoMostrado(c.larga, 8), g.TextoCelula(c.larga, 8));
        } else {
            EXPECT_EQ(g.GetColSize(8), antes);
        }
    }
    EXPECT_EQ(g.TextoCelula(6, 8), "1.250.000,00");
}

TEST_F(JanelaDadosUsuario, HeadingsWrapWholeAndADraggedBorderResizesWhileAClickStillSorts) {
    ModeloSintetico m = Modelo(3, 4);
    GravaTextoFixo(m.cab->szNomes[0], "Área privativa");
    GravaTextoFixo(m.cab->szNomes[1], "Valor unitário");
    m.cab->nLarguraDados[0] = m.cab->nLarguraDados[1] = 900; // 60 pixels at 96 dpi
    m.dados[0]->dValores[1] = 1e6; // the first observation sorts last by the second variable
    Abre(std::move(m));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    f->Raise();
    ProcessaPendentes();
    CGridModelo& g = f->Dados()->Grade();
    EXPECT_EQ(g.GetNumberFrozenRows(), 1); // the headings stay when the rows scroll
    EXPECT_EQ(g.GetNumberFrozenCols(), 2);

    // Every heading's lines fit its column, the row is tall enough for them, and together
    // they hold the whole heading.
    {
        wxClientDC dc(g.GetGridWindow());
        for (int c = 1; c < g.GetNumberCols(); ++c) {
            const std::string visto = g.TextoMostrado(0, c);
            dc.SetFont(g.GetCellFont(0, c));
            wxString junto;
            int nLinhas = 0;
            for (const wxString& linha : wxSplit(wxString::FromUTF8(visto), '\n')) {
                EXPECT_LE(dc.GetTextExtent(linha).x, g.CellToRect(0, c).width - 4) << visto;
                junto += linha;
                ++nLinhas;
            }
            wxString inteiro = wxString::FromUTF8(g.TextoCelula(0, c));
            inteiro.Replace(" ", "");
            junto.Replace(" ", "");
            EXPECT_EQ(junto, inteiro);
            EXPECT_GE(g.GetRowSize(0), nLinhas * dc.GetCharHeight()) << visto;
        }
    }
    EXPECT_NE(g.TextoMostrado(0, 8).find('\n'), std::string::npos);

    // A drag on the border between the two headings widens the first; nothing is sorted.
    const wxRect celula = g.CellToRect(0, 7);
    const int antes = g.GetColSize(7);
    // (wx takes a press within a pixel of the line between two columns as a border's.)
    wxWindow* cabecalhos = g.GetFrozenRowGridWindow();
    ASSERT_NE(cabecalhos, nullptr);
    const wxPoint borda =
        NosCabecalhos(g, wxPoint(celula.GetRight() + 1, celula.y + celula.height / 2));
    const auto mouse = [&](wxEventType tipo, const wxPoint& p, bool bApertado) {
        wxMouseEvent e(tipo);
        e.SetPosition(p);
        e.m_leftDown = bApertado;
        e.SetEventObject(cabecalhos);
        cabecalhos->GetEventHandler()->ProcessEvent(e);
        ProcessaPendentes();
    };
    for (const int dx : {-6, -3, 0}) // the pointer comes to the border, then drags it
        mouse(wxEVT_MOTION, borda + wxPoint(dx, 0), false);
    mouse(wxEVT_LEFT_DOWN, borda, true);
    for (int dx = 10; dx <= 60; dx += 10)
        mouse(wxEVT_MOTION, borda + wxPoint(dx, 0), true);
    mouse(wxEVT_LEFT_UP, borda + wxPoint(60, 0), false);
    EXPECT_NEAR(g.GetColSize(7), antes + 60, 3);
    EXPECT_EQ(g.ColunaClassificada(), -1);
    EXPECT_EQ(g.TextoCelula(1, 1), "   1");
    EXPECT_TRUE(doc->IsModified());
    const int largura = g.GetColSize(7);

    // A click in the middle of a heading still sorts. The bar then shows the row now
    // under the cursor, and leaving it writes nothing.
    EXPECT_EQ(f->Barra()->Texto()->GetValue(), "Rua 1");
    const wxRect outra = g.CellToRect(0, 8);
    const wxPoint meio = NosCabecalhos(g, outra.GetPosition() + outra.GetSize() / 2);
    mouse(wxEVT_MOTION, meio, false);
    mouse(wxEVT_LEFT_DOWN, meio, true);
    mouse(wxEVT_LEFT_UP, meio, false);
    EXPECT_EQ(g.ColunaClassificada(), 8);
    EXPECT_TRUE(g.ClassificacaoCrescente());
    EXPECT_EQ(g.TextoCelula(1, 1), "   2");
    EXPECT_EQ(f->Barra()->Texto()->GetValue(), "Rua 2");
    f->Barra()->Texto()->SetFocus();
    ProcessaPendentes();
    g.SetFocus();
    ProcessaPendentes();
    EXPECT_EQ(g.TextoCelula(1, 2), "Rua 2");

    // Saving stores the new width in twips.
    ASSERT_TRUE(f->Dados()->Salva());
    ListaDados dados;
    const auto cab = Relido(dados);
    const int dpi = std::max(1, wxScreenDC().GetPPI().x);
    EXPECT_EQ(cab->nLarguraDados[0], largura * 1440 / dpi);
}

// A press on the headings takes the focus from the bar, whose text then goes to its cell
// while wx is still handling the press. A price too wide for its column widens the column
// there, which once rebuilt the frozen headings' window under that very press (a crash).
TEST_F(JanelaDadosUsuario, AHeadingClickThatCommitsAWideningPriceKeepsTheHeadingsWindow) {
    CDadosFrame* f = AbreComPrecoEstreito(4); // too narrow for 1.250.000,00
    ASSERT_NE(f, nullptr);
    CGridModelo& g = f->Dados()->Grade();
    const int antes = g.GetColSize(8);
    g.SetFocus();
    g.SetGridCursor(3, 8);
    ProcessaPendentes();
    wxUIActionSimulator simulador;
    simulador.Text("1250000"); // typed into the bar, not yet entered
    ProcessaPendentes();
    ASSERT_TRUE(f->Barra()->Texto()->HasFocus());
    ASSERT_NE(g.TextoCelula(3, 8), "1.250.000,00");

    wxWindow* cabecalhos = g.GetFrozenRowGridWindow();
    ASSERT_NE(cabecalhos, nullptr);
    const wxRect titulo = g.CellToRect(0, 7); // left of the widening column: it stays put
    const wxPoint meio = NosCabecalhos(g, titulo.GetPosition() + titulo.GetSize() / 2);
    const auto mouse = [&](wxEventType tipo, bool bApertado) {
        wxMouseEvent e(tipo);
        e.SetPosition(meio);
        e.m_leftDown = bApertado;
        e.SetEventObject(cabecalhos);
        cabecalhos->GetEventHandler()->ProcessEvent(e);
    };
    mouse(wxEVT_MOTION, false);
    mouse(wxEVT_LEFT_DOWN, true);
    // All of it happened inside the press: the text reached its cell, the column grew, the
    // rows were sorted, and the headings are still the window that got the press.
    EXPECT_EQ(g.GetFrozenRowGridWindow(), cabecalhos);
    EXPECT_GT(g.GetColSize(8), antes);
    EXPECT_EQ(g.ColunaClassificada(), 7);
    mouse(wxEVT_LEFT_UP, false);
    ProcessaPendentes();
    EXPECT_EQ(g.GetFrozenRowGridWindow(), cabecalhos);
    EXPECT_EQ(g.GetNumberFrozenRows(), 1);
    EXPECT_EQ(g.GetNumberFrozenCols(), 2);

    // The price belongs to observation 3, wherever the sort put it.
    int linha = -1;
    for (int r = 1; r < g.GetNumberRows(); ++r)
        if (g.TextoCelula(r, 1) == "   3") linha = r;
    ASSERT_GE(linha, 1);
    EXPECT_EQ(g.TextoCelula(linha, 8), "1.250.000,00");
    EXPECT_EQ(g.TextoMostrado(linha, 8), "1.250.000,00");
    EXPECT_TRUE(doc->IsModified());
}

// Puts a text, or something that is not text, on the clipboard.
void PoeNaAreaDeTransferencia(wxDataObject* dados) {
    wxClipboardLocker trava;
    ASSERT_TRUE(!!trava);
    wxTheClipboard->SetData(dados);
}

TEST_F(JanelaDadosUsuario, TypingGoesToTheBarAndTheBarsCompanionsFollowTheCell) {
    ModeloSintetico m = Modelo(3, 3);
    m.dados[0]->fmtFixas[0].bNegrito = 1;
    Abre(std::move(m));
    doc->Cabecalho()->bProtegido = 1; // protected, unlocked for this session
    doc->Cabecalho()->bDesbloqueado = 1;
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    f->Raise();
    CGridModelo& g = f->Dados()->Grade();
    CDadosBar* barra = f->Barra();
    wxMenuBar* menus = f->GetMenuBar();

    // A character typed in a cell goes to the bar's edit box and replaces its text; the
    // cell takes the text when the box lets the focus go.
    g.SetFocus();
    g.SetGridCursor(2, 2);
    ProcessaPendentes();
    wxUIActionSimulator simulador;
    simulador.Text("Av");
    ProcessaPendentes();
    EXPECT_FALSE(g.IsCellEditControlShown());
    EXPECT_EQ(barra->Texto()->GetValue(), "Av");
    EXPECT_TRUE(barra->Texto()->HasFocus());
    g.SetFocus();
    ProcessaPendentes();
    EXPECT_EQ(g.TextoCelula(2, 2), "Av");

    // Tab stores what was typed and moves on, so the next keys land in the next cell:
    // text then a value, each kept in its own cell.
    g.SetGridCursor(2, 6);
    ProcessaPendentes();
    simulador.Text("Rua B");
    simulador.Char(WXK_TAB);
    simulador.Text("12");
    simulador.Char(WXK_TAB);
    ProcessaPendentes();
    EXPECT_EQ(g.TextoCelula(2, 6), "Rua B");
    EXPECT_EQ(f->Dados()->Registros().Linha(1).valores[0], 12.0);
    EXPECT_EQ(g.GetGridCursorRow(), 2);
    EXPECT_EQ(g.GetGridCursorCol(), 8);
    // Shift+Tab goes back; past a row's ends Tab wraps to the neighbouring row, from the
    // grid and from the bar's edit box alike.
    struct Passo {
        int linha, coluna;
        bool bAnterior, bDaBarra;
        int linhaFinal, colunaFinal;
    };
    const int ultima = g.GetNumberCols() - 1;
    for (const Passo& p : {Passo{2, 8, true, false, 2, 7}, Passo{1, ultima, false, false, 2, 2},
                           Passo{2, 2, true, false, 1, ultima}, Passo{2, 2, true, true, 1, ultima},
                           Passo{1, ultima, false, true, 2, 2}}) {
        g.SetFocus();
        g.SetGridCursor(p.linha, p.coluna);
        ProcessaPendentes();
        if (p.bDaBarra) {
            barra->Texto()->SetFocus();
            ProcessaPendentes();
        }
        simulador.Char(WXK_TAB, p.bAnterior ? wxMOD_SHIFT : wxMOD_NONE);
        ProcessaPendentes();
        EXPECT_EQ(g.GetGridCursorRow(), p.linhaFinal) << p.linha << "," << p.coluna;
        EXPECT_EQ(g.GetGridCursorCol(), p.colunaFinal) << p.linha << "," << p.coluna;
        EXPECT_TRUE(g.HasFocus());
    }

    // Bold, italic and underline show the current cell's state.
    struct Estilos {
        int linha;
        bool negrito, italico, sublinhado;
    };
    const auto marcados = [&] {
        menus->UpdateMenus();
        return Estilos{g.GetGridCursorRow(), menus->IsChecked(IdWx(32806)),
                       menus->IsChecked(IdWx(32808)), menus->IsChecked(IdWx(32809))};
    };
    g.SetGridCursor(1, 2);
    ProcessaPendentes();
    Estilos e = marcados();
    EXPECT_TRUE(e.negrito && !e.italico && !e.sublinhado);
    EXPECT_TRUE(menus->IsEnabled(IdWx(32806)));
    f->Dados()->AlternaEstilo(EstiloCelula::Italico);
    e = marcados();
    EXPECT_TRUE(e.negrito && e.italico && !e.sublinhado);
    g.SetGridCursor(3, 2);
    ProcessaPendentes();
    e = marcados();
    EXPECT_TRUE(!e.negrito && !e.italico && !e.sublinhado);

    // "Colar" is greyed while the clipboard holds no text, in the menu and the pop-up.
    for (const bool bTexto : {true, false, true}) {
        if (bTexto)
            PoeNaAreaDeTransferencia(new wxTextDataObject("1,5"));
        else
            PoeNaAreaDeTransferencia(new wxBitmapDataObject(wxBitmap(4, 4)));
        // Once the program has the new owner's answer.
        for (int i = 0; i < 500 && CGridModelo::AreaTransferenciaTemTexto() != bTexto; ++i) {
            ProcessaPendentes();
            wxMilliSleep(10);
        }
        menus->UpdateMenus();
        EXPECT_EQ(menus->IsEnabled(IdWx(57637)), bTexto);
        wxMenu contexto;
        f->Dados()->MontaMenuContexto(contexto);
        EXPECT_EQ(contexto.IsEnabled(wxID_PASTE), bTexto);
    }

    // "Habilitado" follows the lock on every update, as the bar's edit box does.
    for (const uint8_t desbloqueado : {0, 1, 0}) {
        doc->Cabecalho()->bDesbloqueado = desbloqueado;
        doc->Atualiza(DICA_RECALCULO);
        ProcessaPendentes();
        EXPECT_EQ(barra->Habilitado()->IsEnabled(), desbloqueado != 0);
        EXPECT_EQ(barra->Texto()->IsEnabled(), desbloqueado != 0);
    }
    menus->UpdateMenus();
    EXPECT_FALSE(menus->IsEnabled(IdWx(32806))); // no styles on a locked model
}

// A sheet copied from an English spreadsheet, a column rounded to three decimals: "6.575"
// was stored as 6.575 thousands without a word. Pasted with Ctrl+V through the clipboard,
// the question comes first, before the one about adding rows; "Não" refuses those values
// and says why (a new row left without one is excluded), "Cancelar" pastes nothing and adds
// no row.
TEST_F(JanelaDadosUsuario, APasteWhoseDotsMayBeDecimalMarksAsksFirst) {
    ModeloSintetico m = Modelo(3, 2);
    for (int v = 0; v < 3; ++v)
        m.cab->nCasasDecimais[v] = 3;
    Abre(std::move(m));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    f->Raise();
    CGridModelo& g = f->Dados()->Grade();
    const std::string pergunta = "Nos dados colados, o ponto em 6.575 separa os milhares?";
    const auto cola = [&](const char* texto) {
        PoeNaAreaDeTransferencia(new wxTextDataObject(texto));
        g.SetFocus();
        g.SetGridCursor(1, 7);
        ProcessaPendentes();
        wxUIActionSimulator().Char('v', wxMOD_CONTROL);
        ProcessaPendentes();
    };
    const char* planilha = "12\t6.575\t-93.620\n24\t1.250\t3\n36\t42.054\t7\n";

    ui.respostas = {RespostaPergunta::Cancelar};
    cola(planilha);
    EXPECT_EQ(ui.perguntas, std::vector<std::string>{pergunta});
    EXPECT_TRUE(ui.mensagens.empty());
    EXPECT_EQ(g.GetNumberRows(), 3);
    EXPECT_EQ(g.TextoCelula(1, 7), "1,000");
    EXPECT_EQ(g.TextoCelula(1, 8), "2,000");
    EXPECT_FALSE(doc->IsModified());

    ui.perguntas.clear();
    ui.respostas = {RespostaPergunta::Nao, RespostaPergunta::Sim};
    cola(planilha);
    ASSERT_EQ(ui.perguntas.size(), 2u);
    EXPECT_EQ(ui.perguntas[0], pergunta);
    EXPECT_EQ(ui.perguntas[1], GradeRegistros::PerguntaColagem(1));
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0],
              std::string("4 valores colados foram recusados e as células mantiveram os seus "
                          "valores; o primeiro na linha 1, coluna X2:\n") +
                  Texto(304) +
                  "\n\nComo os dados colados usam o ponto como separador decimal, valores como "
                  "6.575 também foram recusados."
                  "\n\n1 linha nova ficou excluída do cálculo (marcada com \"*\"), pois a "
                  "colagem não lhe deu valor em todas as variáveis coladas; preencha os valores "
                  "que faltam e habilite-a.");
    ASSERT_EQ(g.GetNumberRows(), 4);
    EXPECT_EQ(g.TextoCelula(3, 0), "*"); // the new row, its 42.054 refused
    EXPECT_EQ(g.TextoCelula(2, 0), " ");
    EXPECT_EQ(g.TextoCelula(1, 7), "12,000");
    EXPECT_EQ(g.TextoCelula(1, 8), "2,000"); // kept
    EXPECT_EQ(g.TextoCelula(1, 9), "3,000");
    EXPECT_EQ(g.TextoCelula(2, 9), "3,000");
    EXPECT_EQ(g.TextoCelula(3, 7), "36,000");
    EXPECT_EQ(g.TextoCelula(3, 9), "7,000");
    EXPECT_TRUE(doc->IsModified());
}

// A sheet copied from an English spreadsheet, whole numbers with the comma between thousands:
// "297,000" was stored as 297 without a word. Pasted with Ctrl+V through the clipboard, into
// columns of fewer than three decimals, the question comes first, "Não" its default; "Sim"
// refuses the values holding a comma and says why, "Cancelar" pastes nothing and adds no row.
// Beside a value that reads only with the dot, a comma can only part thousands: refused.
TEST_F(JanelaDadosUsuario, APasteWhoseCommasMayPartThousandsAsksFirst) {
    ModeloSintetico m = Modelo(3, 2);
    m.cab->nCasasDecimais[0] = 0;
    m.cab->nCasasDecimais[1] = 2;
    m.cab->nCasasDecimais[2] = 0;
    Abre(std::move(m));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    f->Raise();
    CGridModelo& g = f->Dados()->Grade();
    const auto cola = [&](const char* texto) {
        PoeNaAreaDeTransferencia(new wxTextDataObject(texto));
        g.SetFocus();
        g.SetGridCursor(1, 7);
        ProcessaPendentes();
        wxUIActionSimulator().Char('v', wxMOD_CONTROL);
        ProcessaPendentes();
    };
    const std::string x1 = g.TextoCelula(1, 7), x2 = g.TextoCelula(1, 8), x3 = g.TextoCelula(1, 9);
    const char* planilha = "297,000\t68,212\t12\n1,104\t2\t7\n1,250\t3\t8\n";
    const std::string pergunta = "Nos dados colados, a vírgula em 297,000 separa os milhares?";

    ui.respostas = {RespostaPergunta::Cancelar};
    cola(planilha);
    EXPECT_EQ(ui.perguntas, std::vector<std::string>{pergunta});
    EXPECT_EQ(ui.botoes, std::vector<BotoesPergunta>{BotoesPergunta::SimNaoCancelarPadraoNao});
    EXPECT_TRUE(ui.mensagens.empty());
    EXPECT_EQ(g.GetNumberRows(), 3);
    EXPECT_EQ(g.TextoCelula(1, 7), x1);
    EXPECT_EQ(g.TextoCelula(1, 9), x3);
    EXPECT_FALSE(doc->IsModified());

    ui.perguntas.clear();
    ui.respostas = {RespostaPergunta::Sim, RespostaPergunta::Sim};
    cola(planilha);
    ASSERT_EQ(ui.perguntas.size(), 2u);
    EXPECT_EQ(ui.perguntas[0], pergunta);
    EXPECT_EQ(ui.perguntas[1], GradeRegistros::PerguntaColagem(1));
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0],
              std::string("4 valores colados foram recusados e as células mantiveram os seus "
                          "valores; o primeiro na linha 1, coluna X1:\n") +
                  Texto(304) +
                  "\n\nComo os dados colados usam a vírgula para separar os milhares, valores "
                  "como 297,000 foram recusados."
                  "\n\n1 linha nova ficou excluída do cálculo (marcada com \"*\"), pois a "
                  "colagem não lhe deu valor em todas as variáveis coladas; preencha os valores "
                  "que faltam e habilite-a.");
    ASSERT_EQ(g.GetNumberRows(), 4);
    EXPECT_EQ(g.TextoCelula(3, 0), "*"); // the new row, its 1,250 refused
    EXPECT_EQ(g.TextoCelula(1, 0), " ");
    EXPECT_EQ(g.TextoCelula(1, 7), x1); // kept
    EXPECT_EQ(g.TextoCelula(1, 8), x2); // kept
    EXPECT_EQ(g.TextoCelula(1, 9), "12");
    EXPECT_EQ(g.TextoCelula(2, 8), "2,00");
    EXPECT_EQ(g.TextoCelula(3, 8), "3,00");
    EXPECT_EQ(g.TextoCelula(3, 9), "8");
    EXPECT_TRUE(doc->IsModified());

    // "Não" reads the comma as the user's decimal separator, as a paste always did.
    ui.perguntas.clear();
    ui.mensagens.clear();
    ui.respostas = {RespostaPergunta::Nao};
    cola("297,000\t68,212\n");
    EXPECT_EQ(ui.perguntas, std::vector<std::string>{pergunta});
    EXPECT_EQ(g.TextoCelula(1, 7), "297");
    EXPECT_EQ(g.TextoCelula(1, 8), "68,21"); // cut to X2's two decimals, and told
    EXPECT_EQ(ui.mensagens,
              std::vector<std::string>{
                  "O valor colado na linha 1, coluna X2 tem mais casas decimais do que a "
                  "variável e foi cortado: 68,212 foi guardado como 68,21.\nPara guardar o "
                  "valor como foi colado, aumente as casas decimais da variável em "
                  "\"Propriedades do Modelo\" e cole de novo."});

    ui.perguntas.clear();
    ui.mensagens.clear();
    cola("-22.912345\t1,167\t5\n");
    EXPECT_TRUE(ui.perguntas.empty());
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_EQ(ui.mensagens[0],
              std::string("2 valores colados foram recusados e as células mantiveram os seus "
                          "valores; o primeiro na linha 1, coluna X1:\n") +
                  Texto(304) +
                  "\n\nComo os dados colados usam o ponto como separador decimal, valores como "
                  "1,167 também foram recusados.");
    EXPECT_EQ(g.TextoCelula(1, 7), "297");
    EXPECT_EQ(g.TextoCelula(1, 8), "68,21");
    EXPECT_EQ(g.TextoCelula(1, 9), "5");
}

// "8a,5" typed where 85,5 was meant is refused, and the cursor stays on its cell whatever
// key or click ended the entry: the correction typed next goes into the same variable, not
// into the next column's.
TEST_F(JanelaDadosUsuario, ARefusedEntryKeepsTheCursorOnItsCell) {
    ModeloSintetico m = Modelo(3, 3);
    m.cab->nCasasDecimais[0] = 2;
    Abre(std::move(m));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    f->Raise();
    CGridModelo& g = f->Dados()->Grade();
    wxUIActionSimulator simulador;
    enum class Fim { TabDaBarra, EnterDaBarra, TabDoEditor, EnterDoEditor, Clique };
    for (const Fim fim : {Fim::TabDaBarra, Fim::EnterDaBarra, Fim::TabDoEditor,
                          Fim::EnterDoEditor, Fim::Clique}) {
        SCOPED_TRACE(static_cast<int>(fim));
        g.SetFocus();
        g.SetGridCursor(2, 7);
        ProcessaPendentes();
        const double antes = f->Dados()->Registros().Linha(1).valores[0];
        ui.mensagens.clear();
        const bool bEditor = fim == Fim::TabDoEditor || fim == Fim::EnterDoEditor;
        if (bEditor) simulador.Char(WXK_F2);
        simulador.Text("8a,5");
        ProcessaPendentes();
        if (fim == Fim::Clique) {
            const wxRect r = g.CellToRect(1, 8);
            const wxPoint p = g.GetGridWindow()->ClientToScreen(
                g.CalcScrolledPosition(r.GetPosition()) + wxPoint(r.width / 2, r.height / 2));
            simulador.MouseMove(p);
            ProcessaPendentes();
            simulador.MouseClick();
        } else {
            simulador.Char(fim == Fim::TabDaBarra || fim == Fim::TabDoEditor ? WXK_TAB
                                                                             : WXK_RETURN);
        }
        ProcessaPendentes();
        EXPECT_EQ(ui.mensagens, std::vector<std::string>{Texto(304)});
        EXPECT_EQ(g.GetGridCursorRow(), 2);
        EXPECT_EQ(g.GetGridCursorCol(), 7);
        EXPECT_EQ(f->Dados()->Registros().Linha(1).valores[0], antes);
        EXPECT_EQ(f->Barra()->Texto()->GetValue().utf8_string(), g.TextoCelula(2, 7));

        // The correction lands in the same cell, and the next Tab moves on as usual.
        if (g.IsCellEditControlEnabled()) g.DisableCellEditControl();
        g.SetFocus();
        ProcessaPendentes();
        simulador.Text("85,5");
        simulador.Char(WXK_TAB);
        ProcessaPendentes();
        EXPECT_EQ(f->Dados()->Registros().Linha(1).valores[0], 85.5);
        EXPECT_EQ(g.GetGridCursorCol(), 8);
    }
}

// The main window's format bar reaches the current cell: its style buttons toggle it and a
// colour picked there, text or background, colours it.
TEST_F(JanelaDadosUsuario, FormatBarButtonsAndColoursReachTheCurrentCell) {
    Abre(Modelo(3, 3));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    f->Raise();
    CGridModelo& g = f->Dados()->Grade();
    g.SetFocus();
    g.SetGridCursor(1, 2);
    ProcessaPendentes();
    // The main window hands the bar's clicks on with the command numbers themselves.
    const auto clica = [f](int comando) {
        wxCommandEvent ev(wxEVT_MENU, comando);
        f->HandleWindowEvent(ev);
    };
    const auto estado = [f](int comando, bool& ativo) {
        wxUpdateUIEvent ev(comando);
        f->HandleWindowEvent(ev);
        ativo = ev.GetEnabled();
        return ev.GetChecked();
    };
    bool ativo = false;
    EXPECT_FALSE(estado(cmdfmt::NEGRITO, ativo));
    clica(cmdfmt::NEGRITO);
    EXPECT_TRUE(estado(cmdfmt::NEGRITO, ativo));
    EXPECT_TRUE(ativo);
    estado(cmdfmt::COR_FUNDO, ativo);
    EXPECT_TRUE(ativo);

    const auto formato = [&g](int linha) {
        return dynamic_cast<CTabelaDados*>(g.GetTable())->Formato(linha, 2);
    };
    // The pick's pop-up menu takes the focus from the grid; the pick still reaches the cell.
    f->Barra()->Texto()->SetFocus();
    ProcessaPendentes();
    EscolheCor(cmdfmt::COR_FUNDO, *wxBLUE);
    EXPECT_EQ(formato(1).crFundo, wxBLUE->GetRGB());
    EscolheCor(cmdfmt::COR, *wxRED);
    EXPECT_EQ(formato(1).crTexto, wxRED->GetRGB());
    // The buttons apply the colours kept to another cell.
    g.SetGridCursor(2, 2);
    ProcessaPendentes();
    clica(cmdfmt::COR_FUNDO);
    clica(cmdfmt::COR);
    EXPECT_EQ(formato(2).crFundo, wxBLUE->GetRGB());
    EXPECT_EQ(formato(2).crTexto, wxRED->GetRGB());
    EscolheCor(cmdfmt::COR, *wxBLACK);
    EscolheCor(cmdfmt::COR_FUNDO, *wxWHITE);
}

// The grid's keys that jump move the cursor among the cells of data. wx aims Home, Ctrl+Home,
// Page Up and Ctrl+Up at the grid's first row or column, which are headings here: the
// cursor used to stay where it was. Nothing ever lands on a heading or a hidden column.
struct TeclaGrade {
    const char* nome;
    int linha, coluna; // the cell the key is pressed on
    int tecla, modificadores;
    int linhaFinal, colunaFinal; // -1: the grid's last
};

void ConfereTeclas(wxGrid& g, const std::vector<TeclaGrade>& casos) {
    const int ultimaLinha = g.GetNumberRows() - 1, ultimaColuna = g.GetNumberCols() - 1;
    wxUIActionSimulator simulador;
    for (const TeclaGrade& c : casos) {
        g.SetFocus();
        g.GoToCell(c.linha < 0 ? ultimaLinha : c.linha, c.coluna < 0 ? ultimaColuna : c.coluna);
        ProcessaPendentes();
        simulador.Char(c.tecla, c.modificadores);
        ProcessaPendentes();
        const int linha = c.linhaFinal < 0 ? ultimaLinha : c.linhaFinal;
        const int coluna = c.colunaFinal < 0 ? ultimaColuna : c.colunaFinal;
        EXPECT_EQ(g.GetGridCursorRow(), linha) << c.nome;
        EXPECT_EQ(g.GetGridCursorCol(), coluna) << c.nome;
        EXPECT_TRUE(g.IsVisible(linha, coluna)) << c.nome;
    }
}

TEST_F(JanelaDadosUsuario, JumpKeysMoveAmongTheCellsOfData) {
    Abre(Modelo(3, 80));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    f->Raise();
    CGridModelo& g = f->Dados()->Grade();
    ASSERT_EQ(g.LinhasFixas(), 1);
    ASSERT_EQ(g.ColunasFixas(), 2);
    // Row 1, column 2: the first cell of data (the headings are row 0, columns 0 and 1).
    ConfereTeclas(g, {
        {"Ctrl+Home", 50, 7, WXK_HOME, wxMOD_CONTROL, 1, 2},
        {"Ctrl+End", 1, 2, WXK_END, wxMOD_CONTROL, -1, -1},
        {"Home", 40, 7, WXK_HOME, wxMOD_NONE, 40, 2},
        {"End", 40, 2, WXK_END, wxMOD_NONE, 40, -1},
        {"Page Up near the top", 3, 4, WXK_PAGEUP, wxMOD_NONE, 1, 4},
        {"Ctrl+Up", 30, 7, WXK_UP, wxMOD_CONTROL, 1, 7},
        {"Up on the first row", 1, 7, WXK_UP, wxMOD_NONE, 1, 7},
        {"Left on the first column", 9, 2, WXK_LEFT, wxMOD_NONE, 9, 2},
    });
    // Page Down and Page Up go a screen's height, and never past the data.
    g.SetFocus();
    g.GoToCell(1, 4);
    ProcessaPendentes();
    wxUIActionSimulator simulador;
    simulador.Char(WXK_PAGEDOWN);
    ProcessaPendentes();
    const int abaixo = g.GetGridCursorRow();
    EXPECT_GT(abaixo, 2);
    EXPECT_EQ(g.GetGridCursorCol(), 4);
    simulador.Char(WXK_PAGEUP);
    ProcessaPendentes();
    EXPECT_EQ(g.GetGridCursorRow(), 1);
}

// The same keys in a grid laid out as the result and simulation windows lay theirs out:
// one heading column, the next two hidden, whole rows selected.
TEST_F(JanelaDadosUsuario, JumpKeysSkipHiddenColumnsInAResultGrid) {
    auto* janela = new wxFrame(pai, wxID_ANY, "Resultados", wxDefaultPosition, wxSize(700, 500));
    auto* g = new CGridModelo(janela, wxID_ANY);
    auto* tabela = new CTabelaGradeTexto(60, 8);
    for (int l = 0; l < 60; ++l)
        for (int c = 0; c < 8; ++c) tabela->DefineTexto(l, c, std::to_string(l * 10 + c));
    g->DefineTabela(tabela, 1, 1);
    g->EnableEditing(false);
    g->SetSelectionMode(wxGrid::wxGridSelectRows);
    g->SetColSize(1, 0);
    g->SetColSize(2, 0);
    janela->Show();
    janela->Raise();
    ProcessaPendentes();
    ConfereTeclas(*g, {
        {"Ctrl+Home", 40, 6, WXK_HOME, wxMOD_CONTROL, 1, 3},
        {"Home", 20, 6, WXK_HOME, wxMOD_NONE, 20, 3},
        {"Ctrl+End", 1, 3, WXK_END, wxMOD_CONTROL, -1, -1},
        {"Ctrl+Left", 20, 6, WXK_LEFT, wxMOD_CONTROL, 20, 3},
        {"Left on the first shown column", 20, 3, WXK_LEFT, wxMOD_NONE, 20, 3},
        {"Page Up near the top", 2, 5, WXK_PAGEUP, wxMOD_NONE, 1, 5},
    });
    janela->Destroy();
    ProcessaPendentes();
}

// With Shift the same keys stretch the selection up to the first cells of data, not over
// the headings: a copy holds the data alone, and Shift with the next key goes on from there.
TEST_F(JanelaDadosUsuario, ShiftWithJumpKeysSelectsNoHeading) {
    Abre(Modelo(3, 80));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    f->Raise();
    CGridModelo& g = f->Dados()->Grade();
    struct Caso {
        const char* nome;
        int linha, coluna, tecla, modificadores;
        int topo, esquerda, base, direita; // the one block selected
    };
    const int shift = wxMOD_SHIFT, ctrlShift = wxMOD_CONTROL | wxMOD_SHIFT;
    wxUIActionSimulator simulador;
    for (const Caso& c : {Caso{"Ctrl+Shift+Home", 50, 7, WXK_HOME, ctrlShift, 1, 2, 50, 7},
                          Caso{"Shift+Home", 50, 7, WXK_HOME, shift, 50, 2, 50, 7},
                          Caso{"Shift+Page Up", 3, 7, WXK_PAGEUP, shift, 1, 7, 3, 7},
                          Caso{"Ctrl+Shift+Up", 30, 7, WXK_UP, ctrlShift, 1, 7, 30, 7},
                          Caso{"Shift+Up on the first row", 1, 7, WXK_UP, shift, 1, 7, 1, 7},
                          Caso{"Ctrl+Shift+End", 2, 3, WXK_END, ctrlShift, 2, 3, 80,
                               g.GetNumberCols() - 1}}) {
        g.SetFocus();
        g.ClearSelection();
        g.GoToCell(c.linha, c.coluna);
        ProcessaPendentes();
        simulador.Char(c.tecla, c.modificadores);
        ProcessaPendentes();
        const wxGridBlocks blocos = g.GetSelectedBlocks();
        const std::vector<wxGridBlockCoords> lista(blocos.begin(), blocos.end());
        ASSERT_EQ(lista.size(), 1u) << c.nome;
        EXPECT_EQ(lista[0], wxGridBlockCoords(c.topo, c.esquerda, c.base, c.direita)) << c.nome;
        EXPECT_EQ(g.GetGridCursorRow(), c.linha) << c.nome;
        EXPECT_EQ(g.GetGridCursorCol(), c.coluna) << c.nome;
        // The corner the key moved is in view.
        const bool bAcima = c.topo != c.linha || c.esquerda != c.coluna;
        EXPECT_TRUE(bAcima ? g.IsVisible(c.topo, c.esquerda) : g.IsVisible(c.base, c.direita))
            << c.nome;
    }
    g.SetFocus();
    g.ClearSelection();
    g.GoToCell(50, 7);
    ProcessaPendentes();
    simulador.Char(WXK_HOME, ctrlShift);
    ProcessaPendentes();
    EXPECT_EQ(g.TextoSelecao().find("Endere"), std::string::npos);
    simulador.Char(WXK_DOWN, shift);
    ProcessaPendentes();
    const wxGridBlocks blocos = g.GetSelectedBlocks();
    const std::vector<wxGridBlockCoords> lista(blocos.begin(), blocos.end());
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_EQ(lista[0], wxGridBlockCoords(2, 2, 50, 7));
}

// The rows a grid has selected, from its blocks.
std::vector<int> LinhasSelecionadas(CGridModelo& g) {
    std::set<int> linhas;
    for (const wxGridBlockCoords& b : g.GetSelectedBlocks())
        for (int r = b.GetTopRow(); r <= b.GetBottomRow(); ++r)
            linhas.insert(r);
    return {linhas.begin(), linhas.end()};
}

// A click on a row heading selects its row; Shift+click selects every row from the
// cursor's to the one clicked, and a further Shift+click goes on from the same row, as
// Shift+arrows do; Control+click adds one row, Control+Shift+click a range. Excluir then
// deletes exactly the rows selected, as the saved file shows.
TEST_F(JanelaDadosUsuario, ShiftClickOnRowHeadingsSelectsTheRange) {
    Abre(Modelo(3, 10));
    CDadosFrame* f = Janela();
    ASSERT_NE(f, nullptr);
    f->Raise();
    CGridModelo& g = f->Dados()->Grade();
    // The row headings are the frozen columns, below the frozen headings' row.
    wxWindow* numeros = g.GetFrozenColGridWindow();
    ASSERT_NE(numeros, nullptr);
    const auto clica = [&](int linha, int modificadores) {
        const wxRect r = g.CellToRect(linha, 0);
        const wxPoint p(r.x + r.width / 2, r.y + r.height / 2 - g.GetRowSize(0));
        for (const wxEventType tipo : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP}) {
            wxMouseEvent e(tipo);
            e.SetPosition(p);
            e.m_leftDown = tipo == wxEVT_LEFT_DOWN;
            e.m_shiftDown = (modificadores & wxMOD_SHIFT) != 0;
            e.m_controlDown = (modificadores & wxMOD_CONTROL) != 0;
            e.SetEventObject(numeros);
            numeros->GetEventHandler()->ProcessEvent(e);
            ProcessaPendentes();
        }
    };
    const int shift = wxMOD_SHIFT, ctrl = wxMOD_CONTROL;
    struct Caso {
        const char* nome;
        std::vector<std::pair<int, int>> cliques; // row, modifiers
        std::vector<int> linhas;
        int cursor;
    };
    for (const Caso& c :
         {Caso{"3, Shift+5", {{3, 0}, {5, shift}}, {3, 4, 5}, 3},
          Caso{"5, Shift+3", {{5, 0}, {3, shift}}, {3, 4, 5}, 5},
          Caso{"3, Shift+7, Shift+5", {{3, 0}, {7, shift}, {5, shift}}, {3, 4, 5}, 3},
          Caso{"3, Ctrl+5", {{3, 0}, {5, ctrl}}, {3, 5}, 5},
          Caso{"2, Ctrl+5, Ctrl+Shift+7", {{2, 0}, {5, ctrl}, {7, ctrl | shift}}, {2, 5, 6, 7}, 5},
          Caso{"3, click 6", {{3, 0}, {6, 0}}, {6}, 6}}) {
        g.ClearSelection();
        g.SetGridCursor(1, 2);
        for (const auto& [linha, modificadores] : c.cliques)
            clica(linha, modificadores);
        EXPECT_EQ(LinhasSelecionadas(g), c.linhas) << c.nome;
        EXPECT_EQ(g.GetGridCursorRow(), c.cursor) << c.nome;
        for (const wxGridBlockCoords& b : g.GetSelectedBlocks()) {
            EXPECT_EQ(b.GetLeftCol(), 0) << c.nome;
            EXPECT_EQ(b.GetRightCol(), g.GetNumberCols() - 1) << c.nome;
        }
    }

    // Rows 3 to 5 go, and the file keeps the other seven in their order.
    g.ClearSelection();
    clica(3, 0);
    clica(5, shift);
    ui.respostas.push_back(RespostaPergunta::Sim);
    Comando(f, ID_EXCLUIR);
    ASSERT_EQ(ui.perguntas.size(), 1u);
    EXPECT_EQ(ui.perguntas[0], "Deseja excluir os 3 dados selecionados ?");
    ASSERT_TRUE(f->Dados()->Salva());
    ListaDados dados;
    const auto cab = Relido(dados);
    ASSERT_EQ(cab->nDados, 7);
    std::vector<std::string> enderecos;
    for (const auto& d : dados)
        enderecos.push_back(LeTextoFixo(d->szEndereco));
    EXPECT_EQ(enderecos, (std::vector<std::string>{"Rua 1", "Rua 2", "Rua 6", "Rua 7", "Rua 8",
                                                   "Rua 9", "Rua 10"}));
}

} // namespace
