// The strip chart window: drawn into a bitmap, the trace sits at the right edge, moves
// left with each value, is cut at the frame and erased by a change of range.
#include <wx/bitmap.h>
#include <wx/image.h>

#include "platform/grafico_rolante.h"

#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

namespace {
wxImage Foto(const CGraficoRolante& g) {
    wxBitmap bmp(g.Traco().LarguraCliente(), g.Traco().AlturaCliente(), 24);
    wxMemoryDC dc(bmp);
    g.Desenha(dc);
    dc.SelectObject(wxNullBitmap);
    return bmp.ConvertToImage();
}
// The trace is white on black; its anti-aliased edges are a little darker.
bool Branco(const wxImage& i, int x, int y) {
    return i.GetRed(x, y) > 200 && i.GetGreen(x, y) > 200 && i.GetBlue(x, y) > 200;
}
bool ColunaTemTraco(const wxImage& i, int x) {
    for (int y = 0; y < i.GetHeight(); ++y)
        if (Branco(i, x, y)) return true;
    return false;
}
} // namespace

TEST(CGraficoRolante, TraceEntersAtTheRightAndIsCutAtTheFrame) {
    wxFrame* f = new wxFrame(nullptr, wxID_ANY, "rolante", wxDefaultPosition, wxSize(400, 260));
    auto* g = new CGraficoRolante;
    ASSERT_TRUE(g->Cria(0, wxRect(0, 0, 320, 160), f, 1200));
    f->Show();
    const TracoRolante& t = g->Traco();
    ASSERT_GT(t.LarguraCliente(), 100);
    g->DefineEscala(0, 10, 1);
    g->AcrescentaPonto(5);
    EXPECT_DOUBLE_EQ(g->AcrescentaPonto(5), 5);
    wxImage img = Foto(*g);
    // The newest segment: a horizontal run at y(5) from right - 6 to right - 2.
    EXPECT_TRUE(Branco(img, t.Direita() - 4, t.Y(5)));
    EXPECT_TRUE(Branco(img, t.Direita() - 6, t.Y(5)));
    EXPECT_TRUE(Branco(img, t.Direita() - 10, t.Y(0)) || t.Y(0) > t.Inferior() - 1);
    EXPECT_FALSE(ColunaTemTraco(img, t.Direita() - 20));

    // Far above the range: drawn to the frame and no further.
    g->AcrescentaPonto(1e9);
    img = Foto(*g);
    // The segment rises almost vertically at right - 6.
    EXPECT_TRUE(Branco(img, t.Direita() - 6, t.Topo() + 1) || Branco(img, t.Direita() - 5, t.Topo() + 1));
    for (int y = 0; y < t.Topo(); ++y)
        for (int x = t.Direita() - 7; x <= t.Direita(); ++x) EXPECT_FALSE(Branco(img, x, y)) << x << "," << y;

    // A new range erases the trace.
    g->DefineEscala(-1, 1, 2);
    img = Foto(*g);
    for (int x = t.Esquerda() + 2; x < t.Direita(); x += 3) ASSERT_FALSE(ColunaTemTraco(img, x)) << x;
    f->Destroy();
}

TEST(CGraficoRolante, LabelsAndColoursFollowTheSetters) {
    wxFrame* f = new wxFrame(nullptr, wxID_ANY, "rolante");
    auto* g = new CGraficoRolante;
    ASSERT_TRUE(g->Cria(0, wxRect(0, 0, 300, 140), f, wxID_ANY));
    g->DefineEscala(0.5, 250, 3);
    EXPECT_EQ(g->Traco().Esquerda(), 54);
    g->DefineCorFundo(wxColour(0, 0, 80));
    g->DefineCorGrade(wxColour(255, 255, 0));
    const wxImage img = Foto(*g);
    const TracoRolante& t = g->Traco();
    EXPECT_EQ(img.GetBlue(t.Esquerda() + 10, t.Topo() + 10), 80);
    // The frame in the grid colour.
    EXPECT_EQ(img.GetRed(t.Esquerda(), t.Topo() + 20), 255);
    EXPECT_EQ(img.GetBlue(t.Esquerda(), t.Topo() + 20), 0);
    f->Destroy();
}
