// The data window as a user meets it: the print and preview commands of its menu, big
// values kept whole, headings and column borders, and the entry bar's companions. The
// keys and the mouse go through the X server, so the program runs alone on its display.
#include "model/cp1252.h"
#include "shell/data/dados_bar.h"
#include "shell/grade/grid_modelo.h"
#include "tests/shell/janela_dados_fixture.h"

#include <wx/dcgraph.h>
#include <wx/print.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <array>
#include <cstdio>

namespace {

// wx cannot read a PDF surface's size; a printer's context knows its page, and wxGCDC
// clips to that size whenever a clipping region ends, so the context is told.
struct TamanhoContexto : wxGraphicsContext {
    static void Define(wxGraphicsContext& g, double largura, double altura) {
        g.*(&TamanhoContexto::m_width) = largura;
        g.*(&TamanhoContexto::m_height) = altura;
    }
};

// Prints every page of a job into an A4 PDF as a 72 dpi printer would, and reads the text
// of page 1 back with pdftotext. Empty when pdftotext is missing (the caller skips).
std::string TextoImpresso(wxPrintout& impressao, const fs::path& pdf, int* paginas = nullptr) {
    constexpr int kLargura = 595, kAltura = 842;
    cairo_surface_t* sup = cairo_pdf_surface_create(pdf.c_str(), kLargura, kAltura);
    cairo_t* cr = cairo_create(sup);
    {
        wxGraphicsContext* gc = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
        TamanhoContexto::Define(*gc, kLargura, kAltura);
        wxGCDC dc(gc);
        impressao.SetPPIScreen(96, 96);
        impressao.SetPPIPrinter(72, 72);
        impressao.SetPageSizePixels(kLargura, kAltura);
        impressao.SetPageSizeMM(210, 297);
        impressao.SetPaperRectPixels(wxRect(0, 0, kLargura, kAltura));
        impressao.SetDC(&dc);
        impressao.OnPreparePrinting();
        int minimo = 1, maximo = 1, de = 1, ate = 1;
        impressao.GetPageInfo(&minimo, &maximo, &de, &ate);
        if (paginas) *paginas = maximo;
        impressao.OnBeginPrinting();
        impressao.OnBeginDocument(de, ate);
        for (int p = de; p <= ate && impressao.HasPage(p); ++p) {
            impressao.OnPrintPage(p);
            cairo_show_page(cr);
        }
        impressao.OnEndDocument();
        impressao.OnEndPrinting();
        impressao.SetDC(nullptr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(sup);
    cairo_surface_destroy(sup);
    const std::string comando = "pdftotext -f 1 -l 1 -layout '" + pdf.string() + "' - 2>/dev/null";
    std::string texto;
    if (FILE* f = popen(comando.c_str(), "r")) {
        std::array<char, 4096> bloco{};
        std::size_t n = 0;
        while ((n = std::fread(bloco.data(), 1, bloco.size(), f)) > 0)
            texto.append(bloco.data(), n);
        pclose(f);
    }
    return texto;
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

using JanelaDadosUsuario = JanelaDadosTest;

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

} // namespace
