// The chart window: event 3 on a double-click, the repaint switch and calculated series,
// copying its picture (bitmap and SVG), and the style with its grey-tone printing rule.
#include <wx/bitmap.h>
#include <wx/image.h>

#include "platform/ctchart.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <wx/clipbrd.h>
#include <wx/dcmemory.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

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
// What the screen shows of the chart window.
wxImage NaTela(CTChart& g) {
    int pinturas = 0;
    auto conta = [&pinturas](wxPaintEvent& e) {
        ++pinturas;
        e.Skip();
    };
    g.Bind(wxEVT_PAINT, conta);
    g.Refresh(false);
    g.Update();
    // GTK draws at its next frame, later on a loaded machine: wait for the paint, then a
    // few more rounds for the frame to reach the screen.
    for (int i = 0; i < 250 && pinturas == 0; ++i) {
        wxYield();
        wxMilliSleep(20);
    }
    for (int i = 0; i < 5; ++i) {
        wxYield();
        wxMilliSleep(20);
    }
    if (!g.Unbind(wxEVT_PAINT, conta)) ADD_FAILURE() << "paint counter left bound";
    const wxSize t = g.GetClientSize();
    wxBitmap bmp(t, 24);
    wxMemoryDC m(bmp);
    wxClientDC tela(&g);
    m.Blit(0, 0, t.x, t.y, &tela, 0, 0);
    m.SelectObject(wxNullBitmap);
    return bmp.ConvertToImage();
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
    const wxImage antes = NaTela(g);
    ASSERT_TRUE(antes.IsOk());
    auto difere = [&](const wxImage& depois) {
        return !std::equal(antes.GetData(),
                           antes.GetData() + 3 * antes.GetWidth() * antes.GetHeight(),
                           depois.GetData());
    };
    EXPECT_FALSE(difere(NaTela(g)));
    // A series changed through the control, without Atualiza.
    g.Serie(0).AdicionaPonto(25, 30);
    EXPECT_TRUE(difere(NaTela(g)));
    // The title, then a new size.
    g.AdicionaLinhaTitulo("Resíduos");
    const wxImage comTitulo = NaTela(g);
    EXPECT_TRUE(difere(comTitulo));
    // A strip left at the bottom for the controls placed over the chart.
    g.ReservaFaixaInferior(40);
    const wxImage comFaixa = NaTela(g);
    EXPECT_FALSE(std::equal(comTitulo.GetData(),
                            comTitulo.GetData() + 3 * comTitulo.GetWidth() * comTitulo.GetHeight(),
                            comFaixa.GetData()));
    j.frame->SetSize(wxSize(420, 300));
    wxYield();
    EXPECT_NE(NaTela(g).GetWidth(), comTitulo.GetWidth());
}
