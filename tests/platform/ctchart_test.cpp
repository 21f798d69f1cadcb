// The chart window: event 3 on a double-click, the repaint switch and calculated series,
// copying its picture (bitmap and SVG), the style with its grey-tone printing rule, what it
// paints after each change of its model, and its screen picture's stamped pointers.
#include <wx/bitmap.h>
#include <wx/image.h>

#include "platform/ctchart.h"
#include "platform/desenho_grafico.h"
#include "platform/simbolo_gtk.h"
#include "imagem_cairo.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/graphics.h>

#include <cairo.h>
#include <cstdint>
#include <memory>

namespace {
struct Janela {
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "CTChart", wxDefaultPosition, wxSize(500, 350));
    CTChart* grafico = new CTChart(frame, 1144);
    Janela() { frame->Show(); }
    ~Janela() { frame->Destroy(); }
};
} // namespace

TEST(CTChart, DoubleClickRaisesEvent3ToTheHost) {
    Janela j;
    int vezes = 0, id = 0;
    j.frame->Bind(EVT_TCHART_EVENTO3, [&](wxCommandEvent& e) {
        ++vezes;
        id = e.GetId();
    });
    wxMouseEvent clique(wxEVT_LEFT_DCLICK);
    clique.SetEventObject(j.grafico);
    j.grafico->ProcessWindowEvent(clique);
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(id, 1144);
    wxMouseEvent simples(wxEVT_LEFT_DOWN);
    j.grafico->ProcessWindowEvent(simples);
    EXPECT_EQ(vezes, 1);
}

TEST(CTChart, SwitchingRepaintOnRecalculatesFunctionSeries) {
    Janela j;
    CTChart& g = *j.grafico;
    g.DefineRepintura(false);
    const int linha = g.AdicionaSerie(SERIE_LINHA_RAPIDA);
    const int pontos = g.AdicionaSerie(SERIE_PONTOS);
    g.DefineFuncao(linha, FUNCAO_TENDENCIA, g.Modelo().IndiceSerie("Series1"));
    g.Serie(pontos).AdicionaPonto(0, 1);
    g.Serie(pontos).AdicionaPonto(2, 5);
    EXPECT_EQ(g.Serie(linha).NumeroPontos(), 0);
    g.DefineRepintura(true);
    ASSERT_EQ(g.Serie(linha).NumeroPontos(), 2);
    EXPECT_DOUBLE_EQ(g.Serie(linha).Pontos()[1].y, 5);
    // A refilled source and an explicit recalculation.
    g.Serie(pontos).AdicionaPonto(4, 1);
    g.RecalculaSerie(linha);
    EXPECT_DOUBLE_EQ(g.Serie(linha).Pontos()[1].x, 4);
    wxYield();
}

TEST(CTChart, StyleAppliesWithTheFullGradientAndPrintingFollowsGreyTones) {
    Janela j;
    CTChart& g = *j.grafico;
    EstiloGrafico e = EstiloGraficoPadrao();
    e.crGradienteFinal = 0x0000FF;
    g.AplicaEstilo(e);
    EXPECT_TRUE(g.Painel().gradienteVisivel);
    EXPECT_EQ(g.Painel().gradienteFinal, 0x0000FFu);
    // Grey-tone printing off: the printed chart keeps its gradient even when the screen has none.
    e.bImpressaoCinza = 0;
    e.bGradiente = 0;
    g.AplicaEstilo(e);
    wxBitmap bmp(300, 200, 24);
    wxMemoryDC dc(bmp);
    g.Imprime(dc, wxRect(0, 0, 300, 200), e);
    dc.SelectObject(wxNullBitmap);
    const wxImage img = bmp.ConvertToImage();
    EXPECT_LT(img.GetBlue(150, 3), 30); // red end colour at the top
    EXPECT_GT(img.GetRed(150, 3), 200);
    EXPECT_FALSE(g.Painel().gradienteVisivel);
}

TEST(CTChart, PictureGoesToTheClipboardAsBitmapAndSvg) {
    Janela j;
    CTChart& g = *j.grafico;
    auto& s = g.Serie(g.AdicionaSerie(SERIE_PONTOS));
    s.AdicionaPonto(1, 1, "Ação");
    s.Marcas().visivel = true;
    const std::string svg = g.ImagemSVG(wxSize(400, 300));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"400"), std::string::npos);
    const wxBitmap bmp = g.Imagem(wxSize(320, 240));
    EXPECT_EQ(bmp.GetWidth(), 320);
    ASSERT_TRUE(g.CopiaImagem());
    wxClipboardLocker trava;
    ASSERT_TRUE(!!trava);
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDataFormat("image/svg+xml")));
}

namespace {
// The toolkit's own call that draws a widget, as its paint, into any cairo context.
void DesenhaWidget(void* widget, cairo_t* cr) {
    static void (*desenha)(void*, cairo_t*) = nullptr;
    if (!desenha) Resolve(desenha, "gtk_widget_draw");
    ASSERT_TRUE(desenha);
    desenha(widget, cr);
}

// Yields until the toolkit has laid the chart out at the size wx reports for it, filling
// its frame: a frame just shown or resized gets its layout at a later frame of the toolkit,
// later still on a loaded machine.
void EsperaDisposicao(CTChart& g) {
    static int (*largura)(void*) = nullptr;
    static int (*altura)(void*) = nullptr;
    if (!largura) {
        Resolve(largura, "gtk_widget_get_allocated_width");
        Resolve(altura, "gtk_widget_get_allocated_height");
    }
    ASSERT_TRUE(largura && altura);
    auto pronta = [&] {
        const wxSize t = g.GetClientSize();
        return t == g.GetParent()->GetClientSize() && t.x > 1 && largura(g.GetHandle()) == t.x &&
               altura(g.GetHandle()) == t.y;
    };
    for (int i = 0; i < 1000 && !pronta(); ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    ASSERT_TRUE(pronta()) << "the chart was not laid out in 10 s";
}

// What the chart window paints, made by one paint of the window into an off-screen surface
// of the display. Not read back from the window: the virtual display is shared by every GUI
// test program, whose windows may lie over this one when its pixels are read.
wxImage Pintura(CTChart& g) {
    EsperaDisposicao(g);
    int pinturas = 0;
    auto conta = [&pinturas](wxPaintEvent& e) {
        ++pinturas;
        e.Skip();
    };
    g.Bind(wxEVT_PAINT, conta);
    const wxSize t = g.GetClientSize();
    // An off-screen surface of the display's (the window's text settings), then read back.
    cairo_surface_t* tela = nullptr;
    {
        wxClientDC dc(&g);
        auto* crJanela = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
        tela = cairo_surface_create_similar(cairo_get_target(crJanela), CAIRO_CONTENT_COLOR, t.x, t.y);
    }
    cairo_t* cr = cairo_create(tela);
    DesenhaWidget(g.GetHandle(), cr);
    cairo_destroy(cr);
    const wxImage img = ImagemDaSuperficie(tela, t);
    cairo_surface_destroy(tela);
    if (!g.Unbind(wxEVT_PAINT, conta)) ADD_FAILURE() << "paint counter left bound";
    EXPECT_EQ(pinturas, 1);
    return img;
}

bool Iguais(const wxImage& a, const wxImage& b) {
    return a.GetSize() == b.GetSize() &&
           std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
}
} // namespace

// The window keeps its last picture while nothing changes (its charts repaint several
// times while a window opens); a change through any of its ways to the model shows.
TEST(CTChart, RepaintShowsEveryChangeOfTheModel) {
    Janela j;
    CTChart& g = *j.grafico;
    auto& s = g.Serie(g.AdicionaSerie(SERIE_PONTOS));
    for (int i = 0; i < 50; ++i)
        s.AdicionaPonto(i, i % 7);
    g.Atualiza();
    const wxImage antes = Pintura(g);
    ASSERT_TRUE(antes.IsOk());
    EXPECT_TRUE(Iguais(antes, Pintura(g)));
    // A series changed through the control, without Atualiza.
    g.Serie(0).AdicionaPonto(25, 30);
    EXPECT_FALSE(Iguais(antes, Pintura(g)));
    // The title, then a new size.
    g.AdicionaLinhaTitulo("Resíduos");
    const wxImage comTitulo = Pintura(g);
    EXPECT_FALSE(Iguais(antes, comTitulo));
    // A strip left at the bottom for the controls placed over the chart.
    g.ReservaFaixaInferior(40);
    const wxImage comFaixa = Pintura(g);
    EXPECT_FALSE(Iguais(comTitulo, comFaixa));
    // A new size: the picture is drawn anew at that size, not the old one cut.
    j.frame->SetSize(wxSize(420, 300));
    const wxImage menor = Pintura(g);
    EXPECT_NE(menor.GetWidth(), comTitulo.GetWidth());
    g.Atualiza();
    EXPECT_TRUE(Iguais(menor, Pintura(g)));
}

// On the screen the pointers are stamped on a region of the display's surface lent as an
// image and written back: every other pixel (text, lines, grid) is the vector drawing's to
// the bit, and each pointer sits on the whole pixel nearest its point, filled with its
// colour. Its antialiased edge is cairo's and not the X server's rasteriser, so within the
// pointers' boxes only the centres are compared.
TEST(CTChart, ScreenPictureStampsPointersAndLeavesEverythingElseAsDrawn) {
    Janela j;
    CTChart& g = *j.grafico;
    g.AdicionaLinhaTitulo("Resíduos x Valores Estimados");
    g.EixoInferior().titulo = "Valores Estimados";
    g.EixoEsquerdo().titulo = "Resíduos Padronizados";
    CTChart::DefineMinMax(g.EixoInferior(), 0, 20);
    CTChart::DefineMinMax(g.EixoEsquerdo(), 0, 12);
    auto& linha = g.Serie(g.AdicionaSerie(SERIE_LINHA));
    for (int i = 0; i < 20; ++i) linha.AdicionaPonto(i, (i * 7) % 11);
    auto& pontos = g.Serie(g.AdicionaSerie(SERIE_PONTOS));
    pontos.DefineCor(RGBGrafico(0, 0, 255));
    pontos.Ponteiro() = {PONTEIRO_CIRCULO, 3, 3, true};
    for (int i = 0; i < 6; ++i)
        pontos.AdicionaPonto(1.3 + 3.1 * i, 1.7 + (i * 5) % 9, "", i == 2 ? RGBGrafico(220, 0, 0) : COR_DA_SERIE);
    EsperaDisposicao(g);
    const wxSize t = g.GetClientSize();
    wxClientDC dc(&g);
    cairo_surface_t* janela = cairo_get_target(static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext()));
    cairo_surface_t* vetorial = DesenhaImagemTela(janela, t, wxRect(t), g.Modelo(), 96.0 / 72.0, false);
    cairo_surface_t* carimbada = DesenhaImagemTela(janela, t, wxRect(t), g.Modelo(), 96.0 / 72.0, true);
    ASSERT_TRUE(vetorial && carimbada);
    const wxImage a = ImagemDaSuperficie(vetorial, t), b = ImagemDaSuperficie(carimbada, t);
    cairo_surface_destroy(vetorial);
    cairo_surface_destroy(carimbada);
    GeometriaGrafico geo;
    {
        wxBitmap bmp(t, 24);
        wxMemoryDC m(bmp);
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(m));
        geo = GeometriaDoDesenho(*gc, wxRect2DDouble(0, 0, t.x, t.y), g.Modelo(), 96.0 / 72.0);
    }
    std::vector<wxPoint> centros;
    for (const auto& p : pontos.Pontos())
        centros.emplace_back(int(std::lround(geo.mapaX.Pixel(p.x))), int(std::lround(geo.mapaY.Pixel(p.y))));
    int diferentes = 0, nosPonteiros = 0;
    for (int y = 0; y < t.y; ++y)
        for (int x = 0; x < t.x; ++x) {
            const bool noPonteiro = std::any_of(centros.begin(), centros.end(), [&](const wxPoint& c) {
                return std::abs(x - c.x) <= 5 && std::abs(y - c.y) <= 5;
            });
            if (a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                a.GetBlue(x, y) != b.GetBlue(x, y))
                ++(noPonteiro ? nosPonteiros : diferentes);
        }
    EXPECT_EQ(diferentes, 0);
    // The points lie off whole pixels: the stamped pointers are not the vector ones.
    EXPECT_GT(nosPonteiros, 0);
    for (std::size_t i = 0; i < centros.size(); ++i) {
        const wxPoint c = centros[i];
        const int vermelho = i == 2 ? 220 : 0, azul = i == 2 ? 0 : 255;
        for (int d = -1; d <= 1; ++d) {
            EXPECT_EQ(b.GetRed(c.x + d, c.y), vermelho) << "point " << i;
            EXPECT_EQ(b.GetBlue(c.x, c.y + d), azul) << "point " << i;
        }
    }
}
