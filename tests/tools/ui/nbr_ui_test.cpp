// The NBR 14653 window in the running program: command 32857 opens the shipped criteria table
// graded for the model; the user's points are typed into column 6 (one character, limited
// to 0..3); format commands change the selected cells; the table prints with the model's
// page header. Models of K = 4 enabled variables with 24 observations, some excluded.
#include "model/ambiente.h"
#include "model/ui/quelto_doc.h"
#include "report_editor/ui/cores_formato.h"
#include "shell/grade/grid_modelo.h"
#include "shell/grade/impressao_grade.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/pdf_teste.h"
#include "tests/shell/programa_teste.h"
#include "tools/tabela_texto.h"
#include "tools/ui/janela_projecao.h"
#include "tools/ui/nbr_view.h"

#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace {

// The model's figures that the grading reads.
struct Figuras {
    int nUsados = 24;            // included observations
    double dPiorRegressor = 90;  // dSignificancia of the worst regressor (level 100 − it, %)
    double dModelo = 0.99;       // dSignificanciaModelo (level 100 (1 − it), %)
    bool bCalculado = true;
};

class JanelaNBR : public ProgramaBase {
protected:
    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
    }

    std::filesystem::path Grava(const Figuras& f, const std::string& nome = "nbr.qlt") {
        ModeloSintetico m(4, 24);
        CabecalhoModelo& c = *m.cab;
        for (int v = 0; v < 4; ++v)
            c.bHabilitada[v] = 1;
        for (int r = f.nUsados; r < 24; ++r)
            m.Exclui(r);
        c.nCalculado = f.bCalculado ? 1 : 0;
        c.nEquacoes = 1;
        c.nEquacaoEscolhida = 0;
        for (int v = 0; v < 3; ++v)
            c.dSignificancia[v][0] = 99.0;
        c.dSignificancia[1][0] = f.dPiorRegressor;
        c.dSignificanciaModelo[0] = f.dModelo;
        c.bCabecalho = 1;
        std::snprintf(c.szCabecalho1, sizeof c.szCabecalho1, "%s", "Laudo 77 - Apartamentos");
        const auto arquivo = pasta / nome;
        EXPECT_EQ(GravaModelo(arquivo, c, &m.dados, &m.avaliandos), 1);
        return arquivo;
    }

    wxWindow* Janela() { return Doc() ? Doc()->m_pJanelaNBR : nullptr; }
    CNBRView* Vista() {
        auto* j = dynamic_cast<CJanelaResultado*>(Janela());
        return j && !j->Paginas().empty() ? dynamic_cast<CNBRView*>(j->Paginas().front())
                                          : nullptr;
    }
    CGridModelo& Grade() { return *Vista()->Grade(); }
    std::string Pontos(int linha) { return Grade().TextoCelula(linha, 6); }

    void Envia(wxWindow* janela, int id) {
        wxCommandEvent e(wxEVT_MENU, IdWx(id));
        e.SetEventObject(janela);
        janela->GetEventHandler()->ProcessEvent(e);
        ProcessaPendentes();
    }
    void Abre(const std::filesystem::path& modelo,
              const std::filesystem::path& pastaPrograma = QLT_BIN_DIR) {
        Inicia(modelo, pastaPrograma);
        ASSERT_NE(JanelaModelo(), nullptr);
        Envia(JanelaModelo(), cmd::NBR);
        ASSERT_NE(Vista(), nullptr);
    }
    // Types into the cell as the user does: a key opens its edit box, Enter ends the edit.
    void Digita(int linha, int coluna, const std::string& texto) {
        Grade().SetFocus();
        Grade().SetGridCursor(linha, coluna);
        Tecla(texto);
    }
    static void Tecla(const std::string& texto) {
        ProcessaPendentes();
        wxUIActionSimulator simulador;
        simulador.Text(texto.c_str());
        ProcessaPendentes();
        simulador.Char(WXK_RETURN);
        ProcessaPendentes();
    }
};

// Item 2 (rows 3) from n against 6K, 4K, 3K; item 5 (row 6) from the worst regressor's
// level, 10 % or 10,01 %; item 6 (row 7) from the F test's level, 1, 2, 5 or 10 %. Items 1,
// 3 and 4 start at 0, so the sum is the three computed items and no grade is reached.
TEST_F(JanelaNBR, Column6ShowsThePointsTheirSumAndTheGrade) {
    struct Caso {
        Figuras f;
        const char* item2;
        const char* item5;
        const char* item6;
        const char* soma;
    };
    const Caso casos[] = {
        {{24, 90.0, 0.99}, "3", "3", "3", "9"},
        {{23, 89.99, 0.98}, "2", "2", "2", "6"},
        {{12, 90.0, 0.95}, "1", "3", "1", "5"},
        {{11, 89.99, 0.90}, "0", "2", "0", "2"},
        {{24, 90.0, 0.99, false}, "3", "0", "0", "3"},
    };
    int i = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(i);
        Abre(Grava(c.f, "nbr" + std::to_string(i++) + ".qlt"));
        CGridModelo& g = Grade();
        EXPECT_EQ(g.LinhasFixas(), 1);
        EXPECT_EQ(g.ColunasFixas(), 1);
        EXPECT_EQ(g.TextoCelula(4, 1), "Identificação dos dados de mercado");
        EXPECT_EQ(Pontos(2), "0");
        EXPECT_EQ(Pontos(3), c.item2);
        EXPECT_EQ(Pontos(6), c.item5);
        EXPECT_EQ(Pontos(7), c.item6);
        EXPECT_EQ(Pontos(11), c.soma);
        EXPECT_EQ(Pontos(13), "s/fundamentação");
        // The focus starts on item 1's points, selected.
        EXPECT_EQ(g.GetGridCursorRow(), 2);
        EXPECT_EQ(g.GetGridCursorCol(), 6);
        EXPECT_TRUE(g.IsInSelection(2, 6));
        EXPECT_TRUE(avisos.mensagens.empty());
        EncerraPrograma(programa);
    }
}

// The table's sizes were drawn for a narrower font than this desktop's: on the screen every
// cell of the shipped table still shows its whole text, no word split and nothing left to
// "…" (the total rows below the items are one line tall by their own sizes).
TEST_F(JanelaNBR, EveryCellShowsItsWholeText) {
    Abre(Grava({}));
    CGridModelo& g = Grade();
    ASSERT_GT(g.GetNumberRows(), 13);
    for (int r = 0; r < g.GetNumberRows(); ++r)
        for (int c = 0; c < g.GetNumberCols(); ++c) {
            const wxString inteiro = wxString::FromUTF8(g.TextoCelula(r, c));
            const wxString visto = wxString::FromUTF8(g.TextoMostrado(r, c));
            EXPECT_EQ(visto.Find(wxString::FromUTF8("…")), wxNOT_FOUND) << r << "," << c;
            // Lines break only at blanks: rejoined with them, the lines give the text.
            wxString junto = visto;
            junto.Replace("\n", " ");
            EXPECT_EQ(junto, inteiro) << r << "," << c << ": " << visto;
        }
}

// Typed points: one character, limited to 0..3; the computed items are rewritten; every
// edit grades again (3,3,3,3,3,3 → 18 "III"; item 4 at 2 → 17 "II").
TEST_F(JanelaNBR, TypedPointsAreLimitedAndGradedAgain) {
    Abre(Grava({}));
    Tecla("7"); // the window opens with the focus on item 1's points
    EXPECT_EQ(Pontos(2), "3");
    Digita(4, 6, "-1"); // the box takes the "-" only
    EXPECT_EQ(Pontos(4), "0");
    EXPECT_EQ(Pontos(11), "12");
    EXPECT_EQ(Pontos(13), "s/fundamentação");
    Digita(4, 6, "3");
    Digita(5, 6, "3");
    EXPECT_EQ(Pontos(11), "18");
    EXPECT_EQ(Pontos(13), "III");
    Digita(5, 6, "2");
    EXPECT_EQ(Pontos(11), "17");
    EXPECT_EQ(Pontos(13), "II");
    Digita(6, 6, "1"); // a computed item comes back
    EXPECT_EQ(Pontos(6), "3");
    EXPECT_EQ(Pontos(11), "17");
    // Only column 6's item rows (and columns beyond it) take an edit.
    Digita(3, 5, "9");
    EXPECT_EQ(Grade().TextoCelula(3, 5), "Pelo menos 3 (k + 1)");
    Digita(11, 6, "9");
    EXPECT_EQ(Pontos(11), "17");
    EXPECT_FALSE(Doc()->IsModified());
    EXPECT_TRUE(avisos.mensagens.empty());
}

TEST_F(JanelaNBR, WithoutTheTableFileTheGridIsEmptyAndNothingIsSaid) {
    std::filesystem::create_directory(pasta / "programa");
    Abre(Grava({}), pasta / "programa");
    EXPECT_EQ(Grade().GetNumberRows(), 0);
    EXPECT_EQ(Grade().GetNumberCols(), 0);
    EXPECT_EQ(Pontos(11), "");
    EXPECT_TRUE(avisos.mensagens.empty());
    // Commands on the empty grid do nothing.
    Envia(Janela(), cmdfmt::NEGRITO);
    Envia(Janela(), cmd::COPIAR);
    EXPECT_TRUE(avisos.mensagens.empty());
}

// Bold, italic and underline follow the focus cell's state over the selected range; the
// colours are the ones last picked on the format bar. Sent to the main window, as its format
// bar sends them, with the NBR window active.
TEST_F(JanelaNBR, FormatCommandsChangeTheSelectedCells) {
    Abre(Grava({}));
    static_cast<wxMDIChildFrame*>(Janela())->Activate();
    ProcessaPendentes();
    CGridModelo& g = Grade();
    g.SetGridCursor(3, 3);
    g.SelectBlock(3, 3, 4, 4);
    wxWindow* principal = programa->Principal();
    for (const int id : {cmdfmt::NEGRITO, cmdfmt::ITALICO, cmdfmt::SUBLINHADO}) {
        SCOPED_TRACE(id);
        Envia(principal, id);
        for (int r = 3; r <= 4; ++r)
            for (int c = 3; c <= 4; ++c) {
                const FormatoGrade f = g.FormatoCelula(r, c);
                EXPECT_TRUE(id == cmdfmt::NEGRITO ? f.bNegrito
                            : id == cmdfmt::ITALICO ? f.bItalico
                                                    : f.bSublinhado);
            }
        EXPECT_TRUE(Vista()->Estado(id)->bMarcado);
        Envia(principal, id);
        EXPECT_FALSE(Vista()->Estado(id)->bMarcado);
        EXPECT_FALSE(g.FormatoCelula(4, 4).bNegrito);
    }
    EXPECT_FALSE(g.FormatoCelula(2, 3).bNegrito);

    EscolheCor(cmdfmt::COR_FUNDO, wxColour(255, 0, 0)); // the pick colours the selection
    EXPECT_EQ(g.FormatoCelula(4, 4).crFundo, 0x0000FFu);
    EXPECT_EQ(g.FormatoCelula(2, 2).crFundo, 0xC0C0C0u); // a shaded cell outside it
    g.SetGridCursor(2, 6);
    g.SelectBlock(2, 6, 2, 6);
    Envia(principal, cmdfmt::COR_FUNDO);
    EXPECT_EQ(g.FormatoCelula(2, 6).crFundo, 0x0000FFu);
    EscolheCor(cmdfmt::COR, wxColour(0, 0, 255));
    Envia(principal, cmdfmt::COR);
    EXPECT_EQ(g.FormatoCelula(2, 6).crTexto, 0xFF0000u);
    // The text stays as the cells had it.
    EXPECT_EQ(Pontos(13), "s/fundamentação");
}

// The table's pages carry the model's page header; the table, wider than the paper between
// the margins, is shrunk to fit it: its last column and its last rows are on the page. The
// preview opens from the menu.
TEST_F(JanelaNBR, PrintsTheTableWithTheModelsPageHeader) {
    Abre(Grava({}));
    Envia(Janela(), cmd::VISUALIZAR_IMPRESSAO);
    ASSERT_TRUE(Espera([] { return JanelaPrevia() != nullptr; }));
    JanelaPrevia()->Close(true);
    ProcessaPendentes();
    CImpressaoGradeModelo impressao(Grade(), "NBR");
    const auto pdf = (pasta / "nbr.pdf").string();
    ASSERT_GE(ImprimeEmPdf(impressao, pdf), 1);
    const auto paginas = PaginasPdf(pdf);
    ASSERT_FALSE(paginas.empty());
    EXPECT_NE(paginas[0].find("Laudo 77 - Apartamentos"), std::string::npos);
    EXPECT_NE(paginas[0].find("Soma obtida"), std::string::npos);
    EXPECT_NE(paginas[0].find("Pontos"), std::string::npos) << paginas[0];
    EXPECT_NE(paginas[0].find("Grau de fundamentação"), std::string::npos);
    EXPECT_NE(paginas[0].find("s/fundamentação"), std::string::npos) << paginas[0];
    EXPECT_TRUE(avisos.mensagens.empty());
}

} // namespace
