/*
 * Draws every icon and picture of the dialogs in code with a graphics context, so no image files
 * are needed. Each drawing starts from a Tela, a fully transparent image with antialiasing on, and
 * ends with its Bitmap call. The icons are laid out on a 32 × 32 grid that IconeFigura scales to
 * the size asked for. Small shape helpers (sheet, folder, circle, stroke, the program's mark) are
 * shared by the icons and by the larger start-up picture.
 */
#include "shell/dialogos/imagens.h"

#include "shell/dialogos/texto_wx.h"

#include <wx/dcmemory.h>
#include <wx/graphics.h>
#include <wx/image.h>

#include <cmath>
#include <memory>

namespace {

// A transparent image to draw on; the picture is written back when the context goes.
struct Tela {
    wxImage imagem;
    std::unique_ptr<wxGraphicsContext> gc;

    Tela(int largura, int altura) : imagem(largura, altura) {
        imagem.InitAlpha();
        // The alpha is zeroed so that every pixel nothing is drawn on stays transparent.
        std::fill_n(imagem.GetAlpha(), std::size_t(largura) * altura, 0);
        gc.reset(wxGraphicsContext::Create(imagem));
        gc->SetAntialiasMode(wxANTIALIAS_DEFAULT);
    }
    // The context is released first, since the image holds the drawing only after that. No drawing
    // can follow, because gc is then null.
    wxBitmap Bitmap() {
        gc.reset();
        return wxBitmap(imagem);
    }
};

wxGraphicsPath Retangulo(wxGraphicsContext& gc, double x, double y, double l, double a,
                         double raio) {
    wxGraphicsPath p = gc.CreatePath();
    p.AddRoundedRectangle(x, y, l, a, raio);
    return p;
}

// A default, invalid border colour leaves the path without an outline; only the fill is drawn.
void Preenche(wxGraphicsContext& gc, const wxGraphicsPath& p, const wxColour& fundo,
              const wxColour& borda, double espessura = 1.0) {
    gc.SetBrush(wxBrush(fundo));
    gc.SetPen(borda.IsOk() ? wxPen(borda, 1) : *wxTRANSPARENT_PEN);
    if (borda.IsOk()) gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(borda).Width(espessura)));
    gc.DrawPath(p);
}

// A sheet of paper with a folded corner, in a 32 × 32 grid.
void Folha(wxGraphicsContext& gc) {
    // The outline cuts the top-right corner from (19, 3) to (26, 10). The folded flap below fills
    // that triangle in a paler blue-grey.
    wxGraphicsPath p = gc.CreatePath();
    p.MoveToPoint(7, 3);
    p.AddLineToPoint(19, 3);
    p.AddLineToPoint(26, 10);
    p.AddLineToPoint(26, 29);
    p.AddLineToPoint(7, 29);
    p.CloseSubpath();
    Preenche(gc, p, wxColour(255, 255, 255), wxColour(96, 110, 130), 1.4);
    wxGraphicsPath dobra = gc.CreatePath();
    dobra.MoveToPoint(19, 3);
    dobra.AddLineToPoint(19, 10);
    dobra.AddLineToPoint(26, 10);
    Preenche(gc, dobra, wxColour(220, 228, 238), wxColour(96, 110, 130), 1.4);
}

void Circulo(wxGraphicsContext& gc, double cx, double cy, double r, const wxColour& cor) {
    wxGraphicsPath p = gc.CreatePath();
    p.AddCircle(cx, cy, r);
    // The white 1.5 border separates the disc from whatever is drawn under it, such as the sheet
    // in the new-model and last-edited icons.
    Preenche(gc, p, cor, wxColour(255, 255, 255), 1.5);
}

void Traco(wxGraphicsContext& gc, const wxColour& cor, double espessura,
           std::initializer_list<wxPoint2DDouble> pontos) {
    gc.SetPen(
        gc.CreatePen(wxGraphicsPenInfo(cor).Width(espessura).Cap(wxCAP_ROUND).Join(wxJOIN_ROUND)));
    wxGraphicsPath p = gc.CreatePath();
    bool primeiro = true;
    // The first point starts the path and each later one adds a segment. A single point gives an
    // empty stroke.
    for (const auto& pt : pontos) {
        if (primeiro)
            p.MoveToPoint(pt);
        else
            p.AddLineToPoint(pt);
        primeiro = false;
    }
    gc.StrokePath(p);
}

void Pasta(wxGraphicsContext& gc) {
    wxGraphicsPath aba = gc.CreatePath();
    aba.MoveToPoint(3, 8);
    aba.AddLineToPoint(12, 8);
    aba.AddLineToPoint(15, 11);
    aba.AddLineToPoint(29, 11);
    aba.AddLineToPoint(29, 27);
    aba.AddLineToPoint(3, 27);
    aba.CloseSubpath();
    // The back with its tab is drawn first, so the lighter front, slanting from (7, 15) down to
    // the bottom, covers its lower part.
    Preenche(gc, aba, wxColour(226, 160, 40), wxColour(170, 110, 20), 1.2);
    wxGraphicsPath frente = gc.CreatePath();
    frente.MoveToPoint(3, 27);
    frente.AddLineToPoint(7, 15);
    frente.AddLineToPoint(31, 15);
    frente.AddLineToPoint(29, 27);
    frente.CloseSubpath();
    Preenche(gc, frente, wxColour(250, 200, 80), wxColour(170, 110, 20), 1.2);
}

void MarcaQuelto(wxGraphicsContext& gc) {
    gc.SetBrush(
        gc.CreateLinearGradientBrush(0, 0, 32, 32, wxColour(32, 110, 200), wxColour(18, 60, 130)));
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.DrawPath(Retangulo(gc, 1, 1, 30, 30, 7));
    gc.SetBrush(wxBrush(wxColour(255, 255, 255, 200)));
    // Six translucent dots rising to the right, with a line crossing them.
    for (auto [x, y] : {std::pair{8.0, 22.0},
                        {12.0, 19.5},
                        {15.0, 20.5},
                        {19.0, 14.0},
                        {22.0, 13.5},
                        {25.0, 9.0}})
        gc.DrawEllipse(x - 1.6, y - 1.6, 3.2, 3.2);
    Traco(gc, wxColour(255, 184, 60), 2.4, {{6, 25}, {27, 7}});
}

} // namespace

wxBitmap IconeFigura(Figura figura, int tamanho) {
    Tela tela(tamanho, tamanho);
    wxGraphicsContext& gc = *tela.gc;
    // Maps the 32 grid onto the requested size. At 16 the factor is 0.5, so a point at 26 lands at
    // 13; stroke widths scale with it.
    gc.Scale(tamanho / 32.0, tamanho / 32.0);
    const wxColour azul(30, 110, 210), verde(40, 160, 90), vermelho(210, 60, 60);
    // A figure with no case here returns the transparent image untouched.
    switch (figura) {
    case Figura::NovoModelo:
        Folha(gc);
        Circulo(gc, 23, 23, 7.5, verde);
        Traco(gc, *wxWHITE, 2.4, {{23, 19}, {23, 27}});
        Traco(gc, *wxWHITE, 2.4, {{19, 23}, {27, 23}});
        break;
    case Figura::AbrirModelo:
        Pasta(gc);
        break;
    case Figura::UltimoEditado:
        Folha(gc);
        Circulo(gc, 22, 22, 8, azul);
        Traco(gc, *wxWHITE, 2, {{22, 17.5}, {22, 22}, {25.5, 24}});
        break;
    case Figura::ProjecaoValores:
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(wxColour(255, 255, 255)));
        gc.DrawPath(Retangulo(gc, 3, 4, 26, 24, 3));
        Preenche(gc, Retangulo(gc, 3, 4, 26, 24, 3), *wxWHITE, wxColour(96, 110, 130), 1.4);
        for (auto [x, a] : {std::pair{7.0, 8.0}, {13.0, 12.0}, {19.0, 16.0}}) {
            gc.SetPen(*wxTRANSPARENT_PEN);
            gc.SetBrush(wxBrush(wxColour(120, 170, 230)));
            gc.DrawRectangle(x, 25 - a, 4, a);
        }
        Traco(gc, wxColour(230, 120, 30), 2.4, {{6, 20}, {13, 14}, {18, 16}, {26, 7}});
        Traco(gc, wxColour(230, 120, 30), 2.4, {{21, 7}, {26, 7}, {26, 12}});
        break;
    case Figura::Ajuda: {
        Circulo(gc, 16, 16, 13, azul);
        wxFont fonte(wxFontInfo(18).Bold().Family(wxFONTFAMILY_SWISS));
        gc.SetFont(fonte, *wxWHITE);
        double l, a;
        gc.GetTextExtent("?", &l, &a);
        // Centres the question mark on the disc's centre, (16, 16), using the measured text size.
        gc.DrawText("?", 16 - l / 2, 16 - a / 2);
        break;
    }
    case Figura::Fechar:
        Circulo(gc, 16, 16, 12, vermelho);
        Traco(gc, *wxWHITE, 3, {{11, 11}, {21, 21}});
        Traco(gc, *wxWHITE, 3, {{21, 11}, {11, 21}});
        break;
    case Figura::Confirmar:
        Circulo(gc, 16, 16, 12, verde);
        Traco(gc, *wxWHITE, 3.2, {{10, 16.5}, {14.5, 21}, {22, 11.5}});
        break;
    case Figura::Cancelar: // a no-entry sign: leave without changing anything
        Circulo(gc, 16, 16, 12, wxColour(120, 128, 140));
        Traco(gc, *wxWHITE, 3.2, {{9.5, 16}, {22.5, 16}});
        break;
    case Figura::Linearizar: { // points on a bending curve and the straight line it becomes
        Traco(gc, wxColour(96, 110, 130), 1.6, {{4, 4}, {4, 28}, {28, 28}});
        Traco(gc, wxColour(230, 120, 30), 2.2, {{6, 26}, {14, 24}, {20, 19}, {24, 12}, {27, 5}});
        Traco(gc, azul, 2.4, {{6, 25}, {27, 8}});
        break;
    }
    case Figura::ProximaDica:
        Circulo(gc, 16, 16, 12, azul);
        Traco(gc, *wxWHITE, 3, {{10, 16}, {21, 16}});
        Traco(gc, *wxWHITE, 3, {{16, 11}, {21, 16}, {16, 21}});
        break;
    case Figura::Quelto:
        MarcaQuelto(gc);
        break;
    case Figura::Documento: // lines of mixed colour and weight
    case Figura::DocumentoTexto: // even grey lines
    case Figura::DocumentoWrite: // with a pen over them
        Folha(gc);
        for (int i = 0; i < 5; ++i) {
            // The lines fall at y 14, 17.2, 20.4, 23.6 and 26.8. Their ends alternate 21 and 23,
            // and the last one stops short at 17.
            const double y = 14 + i * 3.2, fim = i == 4 ? 17 : (i % 2 ? 23 : 21);
            // The plain text document gets even grey lines. The other two get a thicker red first
            // line and thin blue ones after it.
            if (figura == Figura::DocumentoTexto)
                Traco(gc, wxColour(130, 130, 130), 1.2, {{10, y}, {fim, y}});
            else
                Traco(gc, i == 0 ? vermelho : azul, i == 0 ? 2 : 1.2, {{10, y}, {fim, y}});
        }
        if (figura == Figura::DocumentoWrite) {
            Traco(gc, wxColour(230, 120, 30), 3, {{15, 28}, {29, 14}});
            Traco(gc, wxColour(60, 60, 60), 2, {{13, 30}, {15, 28}});
        }
        break;
    }
    return tela.Bitmap();
}

wxBitmap CopiaCinza(const wxBitmap& bitmap) {
    // Greyscale, then lightened; a lightness above 100 brightens.
    return wxBitmap(bitmap.ConvertToImage().ConvertToGreyscale().ChangeLightness(130));
}

wxBitmap CopiaEscura(const wxBitmap& bitmap) {
    // A lightness below 100 darkens the copy.
    return wxBitmap(bitmap.ConvertToImage().ChangeLightness(75));
}

wxBitmap BitmapAbertura() {
    const int L = 480, A = 280;
    Tela tela(L, A);
    wxGraphicsContext& gc = *tela.gc;
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(
        gc.CreateLinearGradientBrush(0, 0, L, A, wxColour(20, 58, 120), wxColour(16, 120, 150)));
    gc.DrawRectangle(0, 0, L, A);
    // A scatter of observations and the fitted line, on the right.
    gc.SetBrush(wxBrush(wxColour(255, 255, 255, 150)));
    const double pontos[][2] = {{260, 220}, {285, 200}, {300, 212}, {318, 185}, {340, 190},
                                {352, 160}, {370, 168}, {388, 140}, {402, 150}, {420, 118},
                                {436, 126}, {450, 96},  {330, 170}, {395, 128}, {275, 226}};
    for (const auto& p : pontos)
        gc.DrawEllipse(p[0] - 4, p[1] - 4, 8, 8);
    // The line runs from the lower left to the upper right through the scatter of points.
    Traco(gc, wxColour(255, 184, 60), 3.5, {{240, 236}, {466, 86}});
    // The program's mark and name.
    gc.PushState();
    // Doubled, the 32 grid mark covers x 36 to 100, leaving room for the name drawn at x 112.
    gc.Translate(36, 40);
    gc.Scale(2.0, 2.0);
    MarcaQuelto(gc);
    gc.PopState();
    gc.SetFont(wxFont(wxFontInfo(34).Bold().Family(wxFONTFAMILY_SWISS)), *wxWHITE);
    gc.DrawText("Quelto", 112, 44);
    gc.SetFont(wxFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS)), wxColour(220, 235, 250));
    gc.DrawText(TextoWx("Redes Neurais e Regressão Linear"), 36, 124);
    gc.DrawText(TextoWx("Avaliação de imóveis pela NBR 14653"), 36, 146);
    gc.SetFont(wxFont(wxFontInfo(9).Family(wxFONTFAMILY_SWISS)), wxColour(190, 210, 235));
    // Placed 34 pixels above the bottom edge, at y 246.
    gc.DrawText("Orvel", 36, A - 34);
    return tela.Bitmap();
}

wxBitmap BitmapFundo() {
    const int T = 96;
    Tela tela(T, T);
    wxGraphicsContext& gc = *tela.gc;
    gc.SetPen(*wxTRANSPARENT_PEN);
    gc.SetBrush(wxBrush(wxColour(243, 246, 250)));
    gc.DrawRectangle(0, 0, T, T);
    // A faint grid of dots that joins seamlessly from tile to tile.
    gc.SetBrush(wxBrush(wxColour(214, 223, 235)));
    // Dots sit at 8, 24, … 88 on both axes. The gap across a tile edge is 8 + 8 = 16, the same as
    // inside the tile, so tiles join without a seam.
    for (int y = 8; y < T; y += 16)
        for (int x = 8; x < T; x += 16)
            gc.DrawEllipse(x - 1, y - 1, 2, 2);
    wxBitmap b = tela.Bitmap();
    wxImage img = b.ConvertToImage();
    // The tile is made fully opaque, so laid tiles cover the background colour completely.
    img.ClearAlpha();
    return wxBitmap(img);
}

wxBitmap BitmapLampada() {
    const int L = 40, A = 56;
    Tela tela(L, A);
    wxGraphicsContext& gc = *tela.gc;
    // Glow, glass, socket.
    gc.SetPen(*wxTRANSPARENT_PEN);
    // The glow fades to zero alpha at a radius of 20, so it ends inside the 40-pixel width.
    gc.SetBrush(gc.CreateRadialGradientBrush(20, 18, 20, 18, 20, wxColour(255, 230, 120, 180),
                                             wxColour(255, 230, 120, 0)));
    gc.DrawEllipse(0, 0, 40, 40);
    wxGraphicsPath vidro = gc.CreatePath();
    // The bulb's round top is an arc of radius 12 around (20, 19). The path then narrows down to
    // the neck from x 15 to 25 at y 38.
    vidro.AddArc(20, 19, 12, M_PI * 0.80, M_PI * 0.20, true);
    vidro.AddLineToPoint(25, 38);
    vidro.AddLineToPoint(15, 38);
    vidro.CloseSubpath();
    gc.SetBrush(gc.CreateRadialGradientBrush(16, 14, 20, 19, 14, wxColour(255, 250, 200),
                                             wxColour(250, 200, 40)));
    gc.SetPen(gc.CreatePen(wxGraphicsPenInfo(wxColour(190, 140, 20)).Width(1.2)));
    gc.DrawPath(vidro);
    Traco(gc, wxColour(190, 140, 20), 1.2, {{17, 37}, {18, 28}, {20, 31}, {22, 28}, {23, 37}});
    // Three bands of the socket, four pixels apart from y 39, in alternating greys. The dark tip
    // below ends at y 54, within the 56-pixel height that the tip dialog's header is measured
    // from.
    for (int i = 0; i < 3; ++i) {
        gc.SetPen(*wxTRANSPARENT_PEN);
        gc.SetBrush(wxBrush(i % 2 ? wxColour(150, 155, 165) : wxColour(120, 126, 138)));
        gc.DrawRoundedRectangle(14, 39 + i * 4, 12, 4, 1.5);
    }
    gc.SetBrush(wxBrush(wxColour(90, 95, 105)));
    gc.DrawEllipse(17, 50, 6, 4);
    return tela.Bitmap();
}
