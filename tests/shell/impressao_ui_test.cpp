// The page frame drawn on a rendered A4 page at 600 dpi (header, date, rules, footer), a
// model grid printed across pages, into a PDF, and the page-setup dialog.
#include "model/cp1252.h"
#include "model/ui/quelto_doc.h"
#include "platform/grade/tabela_grade.h"
#include "shell/grade/grid_modelo.h"
#include "shell/impressao/configurar_pagina.h"
#include "shell/impressao/margens_dlg.h"
#include "shell/impressao/servicos_impressao.h"
#include "tests/comum/ambiente_wx.h"
#include "tests/comum/controles_teste.h"
#include "tests/comum/modelo_sintetico.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// A band of the page [y0, y0 + altura) rendered at page pixels.
struct Faixa {
    // The band's pixels; image row 0 is page row y0, so every lookup by page row subtracts y0
    // first.
    wxImage img;
    int y0;
    // Takes page coordinates. A point outside the band counts as light, so probes past its edges
    // read false and never go out of range; dark means all three channels are below 128.
    bool Escuro(int x, int y) const {
        const int yy = y - y0;
        if (x < 0 || x >= img.GetWidth() || yy < 0 || yy >= img.GetHeight()) return false;
        return img.GetRed(x, yy) < 128 && img.GetGreen(x, yy) < 128 && img.GetBlue(x, yy) < 128;
    }
    // First and last rows with a dark pixel between x0 and x1; -1 when none.
    std::pair<int, int> Linhas(int x0, int x1) const {
        // Scans rows top to bottom and leaves a row at its first dark pixel, so it gives page
        // rows: a band drawn from y0 = 6550 with ink first at image row 10 reports 6560.
        int primeira = -1, ultima = -1;
        for (int y = 0; y < img.GetHeight(); ++y)
            for (int x = x0; x < x1; ++x)
                if (Escuro(x, y + y0)) {
                    if (primeira < 0) primeira = y + y0;
                    ultima = y + y0;
                    break;
                }
        return {primeira, ultima};
    }
    // ya and yb are page rows. Each row is scanned from the right edge only down to the best
    // column so far, so later rows look only for ink further right; -1 when no pixel is dark.
    int DireitaMaxima(int ya, int yb) const {
        int maximo = -1;
        for (int y = ya; y < yb; ++y)
            for (int x = img.GetWidth() - 1; x > maximo; --x)
                if (Escuro(x, y)) maximo = x;
        return maximo;
    }
};

// The bitmap is as wide as the page and altura rows tall. The device origin of -y0 moves page row
// y0 to bitmap row 0, so the drawing code keeps page coordinates.
template <typename F> Faixa Desenha(const DispositivoPagina& d, int y0, int altura, F desenho) {
    wxBitmap bmp(d.larguraFisica, altura, 24);
    {
        wxMemoryDC dc(bmp);
        // A white start means only what the drawing adds can read as dark.
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetDeviceOrigin(0, -y0);
        desenho(dc);
    }
    return {bmp.ConvertToImage(), y0};
}

// Each test gets a temporary folder for its model and a notifier that records the document's
// messages and questions.
class ImpressaoTest : public ::testing::Test {
protected:
    PastaTemporaria pasta;
    NotificadorRoteiro ui;
    std::unique_ptr<CQueltoDoc> doc;

    // The services must be in place before a document opens so its messages reach ui; the
    // destructor empties them so no later test keeps this notifier.
    ImpressaoTest() {
        ServicosDocumento s;
        s.notificador = &ui;
        CQueltoDoc::DefineServicos(std::move(s));
    }
    ~ImpressaoTest() override { CQueltoDoc::DefineServicos({}); }

    // Writes a synthetic model to a temporary file with header, footer and date on and two header
    // lines, the first with an accent, then opens it; the returned header lives as long as doc.
    CabecalhoModelo& AbreModelo(int n) {
        ModeloSintetico m(3, n);
        GravaTextoFixo(m.cab->szCabecalho1, "Avaliação de imóveis");
        GravaTextoFixo(m.cab->szCabecalho2, "Segunda linha");
        m.cab->bCabecalho = m.cab->bRodape = m.cab->bImprimirData = 1;
        const fs::path arq = pasta / "m.qlt";
        EXPECT_EQ(GravaModelo(arq, *m.cab, &m.dados, &m.avaliandos), 1);
        doc = std::make_unique<CQueltoDoc>();
        EXPECT_TRUE(doc->OnOpenDocument(wxString(arq.c_str(), *wxConvFileName)));
        return *doc->Cabecalho();
    }
};

TEST_F(ImpressaoTest, HeaderAndFooterLandAtTheirCoordinatesOnA4At600Dpi) {
    CabecalhoModelo& cab = AbreModelo(2);
    const DispositivoPagina d = DispositivoA4(600);
    int h = 0, hRodape = 0;
    const Faixa topo = Desenha(d, 0, 800, [&](wxDC& dc) {
        // h is the line height the printing code itself computes for this page device, so the
        // checks below follow the real font.
        h = AlturaLinhaImpressao(dc, d, 12, true);
        ImprimeCabecalho(cab, dc, d);
    });
    // 12 points at 600 dpi is 100 pixels of em: the line is a little more.
    EXPECT_GE(h, 95);
    EXPECT_LE(h, 160);
    // The rule along the top margin, 473 px, from the left margin (473) to the right (4488).
    EXPECT_TRUE(topo.Escuro(2000, 473));
    EXPECT_TRUE(topo.Escuro(480, 473));
    EXPECT_TRUE(topo.Escuro(4480, 473));
    EXPECT_FALSE(topo.Escuro(460, 473));
    EXPECT_FALSE(topo.Escuro(4500, 473));
    EXPECT_FALSE(topo.Escuro(2000, 480));
    // First line from y = h, second from 2h, all above the rule; nothing left of the margin.
    const Faixa linhas = Desenha(d, 0, 470, [&](wxDC& dc) { ImprimeCabecalho(cab, dc, d); });
    // (An accent may rise a few pixels above the line's box.)
    const auto [primeira, ultima] = linhas.Linhas(473, 2400);
    // With h = 120 the first dark row must fall in 108..179; the lower slack is for the accent.
    EXPECT_GE(primeira, h - h / 10);
    EXPECT_LT(primeira, h + h / 2);
    EXPECT_GT(ultima, 2 * h);
    // Columns 0..469 lie left of the margin and must hold no ink at all.
    EXPECT_EQ(topo.Linhas(0, 470).first, -1);
    // The date ends at the right margin, on the first line.
    const int direita = topo.DireitaMaxima(h, 2 * h);
    EXPECT_LE(direita, 4488);
    EXPECT_GE(direita, 4400);

    // The footer: its rule along the bottom margin (6543 px), the page text from 6543 + h.
    const Faixa base = Desenha(d, 6400, 500, [&](wxDC& dc) {
        hRodape = AlturaLinhaImpressao(dc, d, 10, true);
        ImprimeRodape(cab, dc, d, 1, 3);
    });
    EXPECT_TRUE(base.Escuro(2000, 6543));
    EXPECT_FALSE(base.Escuro(2000, 6550));
    // Starting at 6550 leaves the rule out, so Linhas finds only the footer text.
    const Faixa pagina = Desenha(d, 6550, 350, [&](wxDC& dc) { ImprimeRodape(cab, dc, d, 1, 3); });
    const auto [inicioTexto, fimTexto] = pagina.Linhas(473, 2400);
    EXPECT_GE(inicioTexto, 6543 + hRodape);
    EXPECT_LT(inicioTexto, 6543 + hRodape + hRodape / 2);
    // Ending before three footer lines bounds the text's height.
    EXPECT_LT(fimTexto, 6543 + 3 * hRodape);
    EXPECT_EQ(pagina.Linhas(0, 470).first, -1);
}

TEST_F(ImpressaoTest, SwitchesLeaveOutTheirParts) {
    CabecalhoModelo& cab = AbreModelo(2);
    const DispositivoPagina d = DispositivoA4(600);
    cab.bImprimirData = 0;
    const Faixa semData = Desenha(d, 0, 800, [&](wxDC& dc) { ImprimeCabecalho(cab, dc, d); });
    // Without the date, no ink on the header rows reaches column 3000, yet the rule is still
    // drawn.
    EXPECT_LT(semData.DireitaMaxima(0, 470), 3000);
    EXPECT_TRUE(semData.Escuro(2000, 473));
    // With both switches off the header band is blank across the whole page width, and so is the
    // footer band.
    cab.bCabecalho = 0;
    cab.bRodape = 0;
    const Faixa nada = Desenha(d, 0, 800, [&](wxDC& dc) { ImprimeCabecalho(cab, dc, d); });
    EXPECT_EQ(nada.Linhas(0, d.larguraFisica).first, -1);
    const Faixa semRodape =
        Desenha(d, 6400, 500, [&](wxDC& dc) { ImprimeRodape(cab, dc, d, 1, 1); });
    EXPECT_EQ(semRodape.Linhas(0, d.larguraFisica).first, -1);
}

class GradeImpressa : public ImpressaoTest {
protected:
    // The grid is a child of the frame; destroying the frame in the destructor takes the grid with
    // it.
    wxFrame* janela = new wxFrame(nullptr, wxID_ANY, "grade", wxDefaultPosition, wxSize(600, 400));
    CGridModelo* grade = new CGridModelo(janela, wxID_ANY);
    ~GradeImpressa() override { janela->Destroy(); }

    void Preenche(int linhas) {
        // One row more than linhas: row 0 carries the heading, and each row r holds its number in
        // column 0 and an address in column 1.
        auto* t = new CTabelaGradeTexto(linhas + 1, 4);
        t->DefineTexto(0, 1, "Endereço");
        for (int r = 1; r <= linhas; ++r) {
            t->DefineTexto(r, 0, std::to_string(r));
            t->DefineTexto(r, 1, "Rua São João " + std::to_string(r));
        }
        grade->DefineTabela(t, 1, 1);
        // doc must already be open, so AbreModelo runs before Preenche in every test here.
        grade->m_pDocumento = doc.get();
        grade->DefineImpressaoWysiwyg(true);
    }
};

TEST_F(GradeImpressa, EmptyGridPrintsOnePageWithHeadingsAndNoFooter) {
    AbreModelo(2);
    Preenche(0);
    const DispositivoPagina d = DispositivoA4(600);
    // A small memory bitmap gives PreparaImpressao a DC to measure with; its return is the page
    // count.
    wxBitmap bmp(10, 10);
    wxMemoryDC medida(bmp);
    EXPECT_EQ(grade->PreparaImpressao(medida, d, 96), 1);
    const Faixa base = Desenha(d, 6400, 500, [&](wxDC& dc) { grade->ImprimePagina(dc, d, 1); });
    // An empty grid prints one page whose footer band is blank, while the top band has ink below
    // the rule.
    EXPECT_EQ(base.Linhas(0, d.larguraFisica).first, -1);
    const Faixa topo = Desenha(d, 0, 1200, [&](wxDC& dc) { grade->ImprimePagina(dc, d, 1); });
    EXPECT_GT(topo.Linhas(473, 4488).second, 473); // the column headings below the rule
}

TEST_F(GradeImpressa, EveryPageMovesOnEvenPastARowTallerThanThePage) {
    AbreModelo(2);
    Preenche(200);
    // Row 5 is made 5000 pixels tall; paging must still advance past it, so the count stays
    // bounded.
    grade->SetRowSize(5, 5000);
    const DispositivoPagina d = DispositivoA4(600);
    wxBitmap bmp(10, 10);
    wxMemoryDC medida(bmp);
    const int paginas = grade->PreparaImpressao(medida, d, 96);
    EXPECT_GE(paginas, 3);
    EXPECT_LE(paginas, 200);
    // The last page still holds rows and its footer.
    const Faixa base =
        Desenha(d, 6400, 500, [&](wxDC& dc) { grade->ImprimePagina(dc, d, paginas); });
    // Ink in the last page's footer band shows the last page was laid out and printed.
    EXPECT_NE(base.Linhas(0, d.larguraFisica).first, -1);
}

TEST_F(GradeImpressa, PagePrintsIntoAPdfWithRealText) {
    AbreModelo(2);
    Preenche(30);
    const std::string arquivo = (pasta / "grade.pdf").string();
    // 72/600 turns 600-dpi page pixels into PDF points: 4961 x 0.12 = 595.3 and 7016 x 0.12 =
    // 841.9, the A4 page in points.
    const double pt = 72.0 / 600;
    cairo_surface_t* sup = cairo_pdf_surface_create(arquivo.c_str(), 4961 * pt, 7016 * pt);
    cairo_t* cr = cairo_create(sup);
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        // The user scale lets the printing code draw in page pixels while cairo receives points.
        dc.SetUserScale(pt, pt);
        const DispositivoPagina d = DispositivoA4(600);
        ASSERT_EQ(grade->PreparaImpressao(dc, d, 96), 1);
        grade->ImprimePagina(dc, d, 1);
    }
    cairo_destroy(cr);
    // Finishing the surface writes the file; its status is checked only afterwards.
    cairo_surface_finish(sup);
    EXPECT_EQ(cairo_surface_status(sup), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(sup);
    std::ifstream in(arquivo, std::ios::binary);
    std::stringstream conteudo;
    conteudo << in.rdbuf();
    // rfind at position 0 tests the prefix; a /FontFile entry means a font was embedded, so the
    // text went in as text.
    EXPECT_EQ(conteudo.str().rfind("%PDF", 0), 0u);
    EXPECT_NE(conteudo.str().find("/FontFile"), std::string::npos);
}

TEST_F(ImpressaoTest, PageSetupOfALockedModelKeepsFooterAndMarginsOpen) {
    CabecalhoModelo& cab = AbreModelo(1);
    cab.bProtegido = 1;
    cab.nMargemEsquerda = 1000;
    CConfigurarPagina::DefineUnidade(1); // centimetres
    CConfigurarPagina dlg(doc.get(), nullptr);
    // For a protected model the controls with these five ids must be disabled.
    for (int id : {1033, 1034, 1035, 1068, 1069})
        EXPECT_FALSE(dlg.FindWindow(id)->IsEnabled()) << id;
    auto* rodape = static_cast<wxCheckBox*>(dlg.FindWindow(1036));
    ASSERT_TRUE(rodape->IsEnabled());
    Marca(rodape, true);
    EXPECT_EQ(cab.bRodape, 0); // written at once

    std::string mostrado;
    // The hook runs in place of the modal margins dialog: it fills the fields, reads the left
    // margin as shown, and accepts only if the values transfer back.
    CConfigurarPagina::ExecutaMargens() = [&](CMarginsDlg& m) {
        m.TransferDataToWindow();
        mostrado = m.Campo(1063)->GetValue().utf8_string();
        return m.TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
    };
    MargensPagina padrao;
    // Captures the margins handed on as defaults, to compare with the model's.
    CConfigurarPagina::AoDefinirMargens() = [&](const MargensPagina& m) { padrao = m; };
    dlg.ConfiguraMargens();
    // 1000 twips are 1.7606 cm; 1.76 x 568 = 999.7 twips are taken back.
    EXPECT_EQ(mostrado, "1,76 cm");
    EXPECT_EQ(cab.nMargemEsquerda, 1000);
    EXPECT_EQ(padrao.nEsquerda, 1000);
    EXPECT_TRUE(dlg.Alterado());

    // Margins that leave no room are refused and the model keeps its margins.
    CConfigurarPagina::ExecutaMargens() = [&](CMarginsDlg& m) {
        m.TransferDataToWindow();
        m.Campo(1063)->ChangeValue("12");
        m.Campo(1066)->ChangeValue("12");
        return m.TransferDataFromWindow() ? wxID_OK : wxID_CANCEL;
    };
    dlg.ConfiguraMargens();
    EXPECT_EQ(cab.nMargemEsquerda, 1000);
    // Exactly one message: the refusal of the margins that leave no room.
    EXPECT_EQ(ui.mensagens.size(), 1u);
    // The hooks are static and outlive the test, so they are cleared for the tests that follow.
    CConfigurarPagina::ExecutaMargens() = nullptr;
    CConfigurarPagina::AoDefinirMargens() = nullptr;
}

} // namespace
