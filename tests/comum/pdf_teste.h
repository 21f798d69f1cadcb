// A printout rendered into a PDF file as a printer would print it (a cairo PDF surface
// under a wxGCDC, one page per PDF page), and the text of each page read back with
// pdftotext (poppler-utils).
#pragma once

#include <wx/dcgraph.h>
#include <wx/graphics.h>
#include <wx/print.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

// wx cannot read a PDF surface's size; a printer's context knows its page, and wxGCDC
// clips to that size whenever a clipping region ends, so the context is told.
struct TamanhoContextoPdf : wxGraphicsContext {
    static void Define(wxGraphicsContext& g, double largura, double altura) {
        g.*(&TamanhoContextoPdf::m_width) = largura;
        g.*(&TamanhoContextoPdf::m_height) = altura;
    }
};

// Prints every page of the printout on A4 at dpi; the number of pages printed.
inline int ImprimeEmPdf(wxPrintout& impressao, const std::string& arquivo, int dpi = 600) {
    const int largura = dpi * 210 * 10 / 254, altura = dpi * 297 * 10 / 254;
    const double pt = 72.0 / dpi;
    cairo_surface_t* sup = cairo_pdf_surface_create(arquivo.c_str(), largura * pt, altura * pt);
    cairo_t* cr = cairo_create(sup);
    int paginas = 0;
    {
        wxGraphicsContext* gc =
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
        TamanhoContextoPdf::Define(*gc, largura * pt, altura * pt);
        wxGCDC dc(gc);
        dc.SetUserScale(pt, pt);
        impressao.SetDC(&dc);
        impressao.SetPPIScreen(96, 96);
        impressao.SetPPIPrinter(dpi, dpi);
        impressao.SetPageSizePixels(largura, altura);
        impressao.SetPageSizeMM(210, 297);
        impressao.SetPaperRectPixels(wxRect(0, 0, largura, altura));
        impressao.OnPreparePrinting();
        int minimo = 1, maximo = 1, de = 1, ate = 1;
        impressao.GetPageInfo(&minimo, &maximo, &de, &ate);
        impressao.OnBeginPrinting();
        impressao.OnBeginDocument(de, ate);
        for (int p = de; p <= ate && impressao.HasPage(p); ++p) {
            dc.SetUserScale(pt, pt);
            impressao.OnPrintPage(p);
            dc.GetGraphicsContext()->Flush();
            cairo_show_page(cr);
            ++paginas;
        }
        impressao.OnEndDocument();
        impressao.OnEndPrinting();
        impressao.SetDC(nullptr);
    }
    cairo_destroy(cr);
    cairo_surface_finish(sup);
    cairo_surface_destroy(sup);
    return paginas;
}

// The text of each page of a PDF file, in reading layout (empty when pdftotext fails).
inline std::vector<std::string> PaginasPdf(const std::string& arquivo) {
    std::vector<std::string> paginas;
    const std::string comando = "pdftotext -layout '" + arquivo + "' - 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> saida(popen(comando.c_str(), "r"), pclose);
    if (!saida) return paginas;
    std::string texto;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, saida.get())) > 0)
        texto.append(buf, n);
    size_t inicio = 0;
    for (size_t fim; (fim = texto.find('\f', inicio)) != std::string::npos; inicio = fim + 1)
        paginas.push_back(texto.substr(inicio, fim - inicio));
    return paginas;
}
