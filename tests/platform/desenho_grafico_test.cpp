// Each series kind drawn into a bitmap: pixel probes find the points, bars and lines where
// the layout puts the model's values; a chart prints into a PDF page at 9 x 6 cm.
#include "tests/comum/pasta_temporaria.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include "model/ambiente.h"
#include "platform/ctchart.h"
#include "platform/desenho_grafico.h"
#include "imagem_cairo.h"

#include <gtest/gtest.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/graphics.h>

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>

namespace {
constexpr double PPP = 96.0 / 72.0;

struct Quadro {
    wxImage imagem;
    GeometriaGrafico geo;
};

Quadro Desenha(const ModeloGrafico& m, wxSize tamanho = wxSize(600, 400)) {
    Quadro q;
    wxBitmap bmp(tamanho, 24);
    {
        wxMemoryDC dc(bmp);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::Create(dc));
        const wxRect2DDouble r(0, 0, tamanho.x, tamanho.y);
        q.geo = GeometriaDoDesenho(*gc, r, m, PPP);
        DesenhaGrafico(*gc, r, m, PPP);
    }
    q.imagem = bmp.ConvertToImage();
    return q;
}

// True when a pixel within one pixel of (x, y) is within tol of the colour in every channel.
bool TemCor(const wxImage& img, double x, double y, CorGrafico cor, int tol = 40) {
    const int cx = static_cast<int>(std::lround(x)), cy = static_cast<int>(std::lround(y));
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int px = cx + dx, py = cy + dy;
            if (px < 0 || py < 0 || px >= img.GetWidth() || py >= img.GetHeight()) continue;
            if (std::abs(img.GetRed(px, py) - VermelhoDe(cor)) <= tol &&
                std::abs(img.GetGreen(px, py) - VerdeDe(cor)) <= tol &&
                std::abs(img.GetBlue(px, py) - AzulDe(cor)) <= tol)
                return true;
        }
    return false;
}

const CorGrafico AZUL = RGBGrafico(0, 0, 255);
const CorGrafico VERMELHO = RGBGrafico(220, 0, 0);
const CorGrafico VERDE = RGBGrafico(0, 200, 0);
} // namespace

TEST(DesenhoGrafico, PointsAreDrawnWhereTheScaleMapsThem) {
    DefineSeparadores({',', '.'});
    ModeloGrafico m;
    auto& s = m.Serie(m.AdicionaSerie(SERIE_PONTOS));
    s.DefineCor(AZUL);
    s.Ponteiro() = {PONTEIRO_QUADRADO, 4, 4, true};
    const double xs[] = {1, 4, 7, 9.5}, ys[] = {-2, 0.5, 2.5, -0.7};
    for (int i = 0; i < 4; ++i) s.AdicionaPonto(xs[i], ys[i]);
    s.AdicionaPonto(5, -2.5, "", VERMELHO); // its own colour
    const Quadro q = Desenha(m);
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(TemCor(q.imagem, q.geo.mapaX.Pixel(xs[i]), q.geo.mapaY.Pixel(ys[i]), AZUL))
            << "point " << i;
    EXPECT_TRUE(TemCor(q.imagem, q.geo.mapaX.Pixel(5), q.geo.mapaY.Pixel(-2.5), VERMELHO));
    // Nothing blue where there is no point.
    EXPECT_FALSE(TemCor(q.imagem, q.geo.mapaX.Pixel(2.5), q.geo.mapaY.Pixel(2), AZUL));
}

TEST(DesenhoGrafico, LinesJoinTheirPointsAndManualAxesClipThem) {
    for (int tipo : {SERIE_LINHA, SERIE_LINHA_RAPIDA}) {
        ModeloGrafico m;
        auto& s = m.Serie(m.AdicionaSerie(tipo));
        s.DefineCor(VERMELHO);
        s.Linha().largura = 3;
        s.AdicionaPonto(0, 0);
        s.AdicionaPonto(10, 10);
        s.AdicionaPonto(20, 0);
        m.eixoEsquerdo.automatico = false;
        m.eixoEsquerdo.minimo = 0;
        m.eixoEsquerdo.maximo = 8; // the peak is cut at 8
        const Quadro q = Desenha(m);
        const auto& g = q.geo;
        EXPECT_TRUE(TemCor(q.imagem, g.mapaX.Pixel(5), g.mapaY.Pixel(5), VERMELHO)) << tipo;
        EXPECT_TRUE(TemCor(q.imagem, g.mapaX.Pixel(15), g.mapaY.Pixel(5), VERMELHO)) << tipo;
        EXPECT_FALSE(TemCor(q.imagem, g.mapaX.Pixel(10), g.mapaY.Pixel(9.5), VERMELHO, 60)) << tipo;
    }
}

// A curve given its points' colour (the normal curve in blue, a diagonal in black) is
// drawn in that colour, not in the series' own.
TEST(DesenhoGrafico, LineSegmentsTakeTheColourOfTheirPoints) {
    const CorGrafico laranja = RGBGrafico(255, 153, 0), preto = RGBGrafico(0, 0, 0);
    for (CorGrafico cor : {AZUL, preto}) {
        ModeloGrafico m;
        auto& s = m.Serie(m.AdicionaSerie(SERIE_LINHA_RAPIDA));
        s.DefineCor(laranja);
        s.Linha().largura = 3;
        s.AdicionaPonto(0, 0, "", cor);
        s.AdicionaPonto(10, 10, "", cor);
        auto& propria = m.Serie(m.AdicionaSerie(SERIE_LINHA_RAPIDA));
        propria.DefineCor(laranja);
        propria.Linha().largura = 3;
        propria.AdicionaPonto(0, 10);
        propria.AdicionaPonto(10, 0);
        const Quadro q = Desenha(m);
        const auto& g = q.geo;
        EXPECT_TRUE(TemCor(q.imagem, g.mapaX.Pixel(3), g.mapaY.Pixel(3), cor, 30)) << cor;
        EXPECT_FALSE(TemCor(q.imagem, g.mapaX.Pixel(3), g.mapaY.Pixel(3), laranja, 30)) << cor;
        // Points without a colour of their own keep the series'.
        EXPECT_TRUE(TemCor(q.imagem, g.mapaX.Pixel(3), g.mapaY.Pixel(7), laranja, 30)) << cor;
    }
}

// Points on the axis limits (automatic or set by hand) are drawn whole and over the frame:
// the corner points of a 0..10 square, with a pointer larger than any margin of the plot.
TEST(DesenhoGrafico, PointsAtTheAxisLimitsAreDrawnWhole) {
    for (bool automatico : {true, false}) {
        ModeloGrafico m;
        auto& s = m.Serie(m.AdicionaSerie(SERIE_PONTOS));
        s.DefineCor(VERMELHO);
        s.Ponteiro() = {PONTEIRO_QUADRADO, 10, 10, true};
        for (double v : {0.0, 10.0, 5.0}) s.AdicionaPonto(v, v);
        s.AdicionaPonto(0, 10);
        if (!automatico) {
            CTChart::DefineMinMax(m.eixoInferior, 0, 10);
            CTChart::DefineMinMax(m.eixoEsquerdo, 0, 10);
        }
        const Quadro q = Desenha(m);
        const auto& g = q.geo;
        ASSERT_DOUBLE_EQ(g.escalaX.maximo, 10);
        ASSERT_DOUBLE_EQ(g.escalaY.minimo, 0);
        const double pontos[][2] = {{0, 0}, {10, 10}, {0, 10}};
        for (const auto& p : pontos) {
            const double x = g.mapaX.Pixel(p[0]), y = g.mapaY.Pixel(p[1]);
            // The centre, on the frame, and the pointer's far edge beyond the plot.
            EXPECT_TRUE(TemCor(q.imagem, x, y, VERMELHO)) << p[0] << "," << p[1];
            const double fora = p[0] == 0 ? -7 : 7, acima = p[1] == 0 ? 7 : -7;
            EXPECT_TRUE(TemCor(q.imagem, x + fora, y + acima, VERMELHO))
                << p[0] << "," << p[1] << (automatico ? " automatic" : " by hand");
        }
    }
}

TEST(DesenhoGrafico, BarsTakeOneColourEachFromZero) {
    ModeloGrafico m;
    auto& s = m.Serie(m.AdicionaSerie(SERIE_BARRAS));
    s.AdicionaPonto(1, 0.8, "Área", VERMELHO);
    s.AdicionaPonto(2, -0.4, "Idade", VERDE);
    s.AdicionaPonto(3, 0.5, "Padrão", AZUL);
    const Quadro q = Desenha(m);
    const auto& g = q.geo;
    EXPECT_TRUE(TemCor(q.imagem, g.mapaX.Pixel(1), g.mapaY.Pixel(0.4), VERMELHO));
    EXPECT_TRUE(TemCor(q.imagem, g.mapaX.Pixel(2), g.mapaY.Pixel(-0.2), VERDE));
    EXPECT_TRUE(TemCor(q.imagem, g.mapaX.Pixel(3), g.mapaY.Pixel(0.25), AZUL));
    // Above the red bar's top and between bars: no bar colour.
    EXPECT_FALSE(TemCor(q.imagem, g.mapaX.Pixel(1), g.mapaY.Pixel(0.95), VERMELHO));
    EXPECT_FALSE(TemCor(q.imagem, g.mapaX.Pixel(1.5), g.mapaY.Pixel(0.2), VERMELHO));
    // The bottom axis carries the bar texts.
    ASSERT_EQ(g.rotulosX.size(), 3u);
    EXPECT_EQ(g.rotulosX[0].texto, "Área");
}

TEST(DesenhoGrafico, HistogramBarsTouchAndFillTheirClasses) {
    ModeloGrafico m;
    auto& s = m.Serie(m.AdicionaSerie(SERIE_HISTOGRAMA));
    const CorGrafico verde = RGBGrafico(0, 255, 0);
    for (int i = 0; i < 5; ++i) s.AdicionaPonto(11 + 2 * i, 0.1 + 0.05 * i, "", verde);
    const Quadro q = Desenha(m);
    const auto& g = q.geo;
    // Just inside both ends of the second class, and low in every bar.
    EXPECT_TRUE(TemCor(q.imagem, g.mapaX.Pixel(12.2), g.mapaY.Pixel(0.05), verde));
    EXPECT_TRUE(TemCor(q.imagem, g.mapaX.Pixel(13.8), g.mapaY.Pixel(0.05), verde));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(TemCor(q.imagem, g.mapaX.Pixel(11 + 2 * i), g.mapaY.Pixel(0.08), verde)) << i;
    EXPECT_FALSE(TemCor(q.imagem, g.mapaX.Pixel(11), g.mapaY.Pixel(0.12), verde));
    EXPECT_LE(g.escalaX.minimo, 10);
    EXPECT_GE(g.escalaX.maximo, 20);
}

TEST(DesenhoGrafico, CalculatedLineFollowsItsSource) {
    ModeloGrafico m;
    const int linha = m.AdicionaSerie(SERIE_LINHA_RAPIDA);
    const int pontos = m.AdicionaSerie(SERIE_PONTOS);
    m.Serie(linha).DefineFuncao(FUNCAO_TENDENCIA);
    m.Serie(linha).DefineFonte(pontos);
    m.Serie(linha).DefineCor(VERMELHO);
    m.Serie(pontos).DefineCor(AZUL);
    for (int i = 0; i <= 10; ++i) m.Serie(pontos).AdicionaPonto(i, 2 * i + (i % 2 ? 3 : -3));
    m.RecalculaFuncoes();
    const Quadro q = Desenha(m);
    // R: coef(lm(y ~ i)) = -0.272727 + 2 i, so 4.727273 at x = 2.5; the points sit 3 away.
    EXPECT_TRUE(TemCor(q.imagem, q.geo.mapaX.Pixel(2.5), q.geo.mapaY.Pixel(4.72727272727273), VERMELHO));
    EXPECT_FALSE(TemCor(q.imagem, q.geo.mapaX.Pixel(2.5), q.geo.mapaY.Pixel(6.5), VERMELHO));
}

TEST(DesenhoGrafico, PseudoThreeDKeepsTheFrontFaceOnTheValues) {
    ModeloGrafico m;
    m.tresD = true;
    auto& s = m.Serie(m.AdicionaSerie(SERIE_BARRAS));
    s.AdicionaPonto(1, 10, "", VERMELHO);
    s.AdicionaPonto(2, 20, "", VERDE);
    const Quadro q = Desenha(m);
    EXPECT_GT(q.geo.profundidadeX, 0);
    EXPECT_TRUE(TemCor(q.imagem, q.geo.mapaX.Pixel(1), q.geo.mapaY.Pixel(5), VERMELHO));
    EXPECT_TRUE(TemCor(q.imagem, q.geo.mapaX.Pixel(2), q.geo.mapaY.Pixel(15), VERDE));
    // The bar's side face, a darker tone, sits right of the front face.
    const double lado = q.geo.mapaX.Pixel(2 + 0.35) + q.geo.profundidadeX * 0.3;
    EXPECT_TRUE(TemCor(q.imagem, lado, q.geo.mapaY.Pixel(10) - q.geo.profundidadeY * 0.3,
                       TonalidadeCor(VERDE, 0.7), 30));
}

TEST(DesenhoGrafico, ThreeDPointsLandOnTheirProjection) {
    ModeloGrafico m;
    auto& s = m.Serie(m.AdicionaSerie(SERIE_PONTOS_3D));
    s.DefineCor(AZUL);
    s.Ponteiro().largura = s.Ponteiro().altura = 4;
    s.AdicionaPonto3D(0, 0, 0);
    s.AdicionaPonto3D(10, 5, 100);
    s.AdicionaPonto3D(5, 10, 50, "", VERMELHO);
    m.eixoProfundidade.titulo = "Idade";
    m.aspecto = {75, 30, 12};
    const Quadro q = Desenha(m);
    ASSERT_TRUE(q.geo.pontos3D);
    const auto& g = q.geo;
    auto norm = [](double v, const EscalaEixo& e) { return (v - e.minimo) / (e.maximo - e.minimo) - 0.5; };
    auto onde = [&](double x, double y, double z) {
        return g.projecao.Projeta(norm(x, g.escalaX), norm(y, g.escalaY), norm(z, g.escalaZ));
    };
    // The points are shaded: probe a tone of their colour at the centre.
    auto azulado = [&](Projecao3D::Ponto p) {
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        return q.imagem.GetBlue(x, y) > q.imagem.GetRed(x, y) + 60;
    };
    EXPECT_TRUE(azulado(onde(0, 0, 0)));
    EXPECT_TRUE(azulado(onde(10, 5, 100)));
    const auto p = onde(5, 10, 50);
    EXPECT_GT(q.imagem.GetRed(static_cast<int>(p.x), static_cast<int>(p.y)),
              q.imagem.GetBlue(static_cast<int>(p.x), static_cast<int>(p.y)) + 60);
}

TEST(DesenhoGrafico, ThreeDAxisTitlesStayClearOfTheirLabels) {
    // The ink a title adds (the difference with the chart drawn without it) must fall on
    // the plain white panel: not on the labels, the walls or the points.
    ModeloGrafico m;
    auto& s = m.Serie(m.AdicionaSerie(SERIE_PONTOS_3D));
    for (int i = 0; i < 6; ++i)
        s.AdicionaPonto3D(60 + 15 * i, 3500 + 900 * i, 1 + i % 4);
    m.aspecto = {75, 30, 12};
    const wxImage sem = Desenha(m).imagem;
    for (EixoGrafico* eixo : {&m.eixoEsquerdo, &m.eixoInferior, &m.eixoProfundidade}) {
        eixo->titulo = "Valor unitário";
        const wxImage com = Desenha(m).imagem;
        eixo->titulo.clear();
        int tinta = 0, sobre = 0;
        for (int y = 0; y < sem.GetHeight(); ++y)
            for (int x = 0; x < sem.GetWidth(); ++x) {
                if (sem.GetRed(x, y) == com.GetRed(x, y) && sem.GetGreen(x, y) == com.GetGreen(x, y) &&
                    sem.GetBlue(x, y) == com.GetBlue(x, y))
                    continue;
                ++tinta;
                if (sem.GetRed(x, y) + sem.GetGreen(x, y) + sem.GetBlue(x, y) < 3 * 255) ++sobre;
            }
        EXPECT_GT(tinta, 50) << eixo;
        EXPECT_EQ(sobre, 0) << (eixo == &m.eixoEsquerdo ? "left" : "other");
    }
}

TEST(DesenhoGrafico, GradientPanelShowsItsColoursByDirection) {
    ModeloGrafico m;
    m.painel.gradienteVisivel = true;
    m.painel.gradienteInicial = RGBGrafico(255, 255, 255);
    m.painel.gradienteMeio = RGBGrafico(255, 255, 255);
    m.painel.gradienteFinal = RGBGrafico(51, 153, 102);
    m.painel.direcao = 1; // bottom to top: green at the top
    const Quadro q = Desenha(m, wxSize(300, 200));
    EXPECT_TRUE(TemCor(q.imagem, 150, 3, RGBGrafico(51, 153, 102), 25));
    EXPECT_TRUE(TemCor(q.imagem, 150, 196, RGBGrafico(255, 255, 255), 10));
}

TEST(DesenhoGrafico, NothingToDrawIsNotAnError) {
    ModeloGrafico m;
    m.AdicionaSerie(SERIE_PONTOS);
    m.Serie(0).AdicionaPonto(NAN, 1);
    const Quadro q = Desenha(m, wxSize(200, 150));
    EXPECT_TRUE(q.imagem.IsOk());
    Desenha(m, wxSize(3, 3));
}

TEST(DesenhoGrafico, ChartPrintsIntoAPdfPageAtNineBySixCentimetres) {
    DefineSeparadores({',', '.'});
    PastaTemporaria temp;
    const std::string arquivo = (temp / "grafico.pdf").string();
    ModeloGrafico m;
    m.titulo.linhas = {"Resíduos x Valores Ajustados"};
    auto& s = m.Serie(m.AdicionaSerie(SERIE_PONTOS));
    for (int i = 0; i < 30; ++i) s.AdicionaPonto(i, std::sin(i / 3.0) * 2);
    m.painel.gradienteVisivel = true;

    const double mm = 72 / 25.4; // PDF units are points
    cairo_surface_t* sup = cairo_pdf_surface_create(arquivo.c_str(), 210 * mm, 297 * mm);
    cairo_t* cr = cairo_create(sup);
    {
        wxGCDC dc(wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        const wxRect r(static_cast<int>(20 * mm), static_cast<int>(40 * mm), static_cast<int>(90 * mm),
                       static_cast<int>(60 * mm));
        EXPECT_EQ(r.width, 255);
        EXPECT_EQ(r.height, 170);
        wxFrame* janela = new wxFrame(nullptr, wxID_ANY, "t");
        CTChart* grafico = new CTChart(janela, wxID_ANY);
        grafico->Modelo() = m;
        EstiloGrafico estilo = EstiloGraficoPadrao(); // grey tones on: no gradient on paper
        grafico->Imprime(dc, r, estilo);
        EXPECT_TRUE(grafico->Modelo().painel.gradienteVisivel); // restored after printing
        janela->Destroy();
    }
    cairo_destroy(cr);
    cairo_surface_finish(sup);
    EXPECT_EQ(cairo_surface_status(sup), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(sup);

    std::ifstream f(arquivo, std::ios::binary);
    std::stringstream conteudo;
    conteudo << f.rdbuf();
    const std::string pdf = conteudo.str();
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_GT(pdf.size(), 2000u);
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 595.27"), std::string::npos);
    EXPECT_NE(pdf.find("/FontFile"), std::string::npos); // the texts are real text
}

namespace {
// A chart drawn on a white client-side image, its pointers as vector paths or stamped.
wxImage DesenhaEmImagem(const ModeloGrafico& m, bool pontosEmPixels, wxSize t = wxSize(400, 300)) {
    cairo_surface_t* sup = cairo_image_surface_create(CAIRO_FORMAT_RGB24, t.x, t.y);
    cairo_t* cr = cairo_create(sup);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    {
        std::unique_ptr<wxGraphicsContext> gc(
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        gc->EnableOffset(true);
        DesenhaGrafico(*gc, wxRect2DDouble(0, 0, t.x, t.y), m, PPP, pontosEmPixels);
    }
    cairo_destroy(cr);
    const wxImage img = ImagemDaSuperficie(sup, t);
    cairo_surface_destroy(sup);
    return img;
}

int MaiorDiferenca(const wxImage& a, const wxImage& b) {
    int maior = 0;
    const int n = 3 * a.GetWidth() * a.GetHeight();
    for (int i = 0; i < n; ++i) maior = std::max(maior, std::abs(a.GetData()[i] - b.GetData()[i]));
    return maior;
}
} // namespace

// On the screen every pointer is composited from one picture of it per colour at whole
// pixels. Where a point falls on a whole pixel and overlaps no other, that is the vector
// drawing: the pointer's fill and outline blended first on transparency and then on the
// chart round differently from both blended straight on the chart, by one unit at most of
// a channel, and only at the antialiased edges.
TEST(DesenhoGrafico, StampedPointersMatchTheVectorDrawingAtWholePixels) {
    const int estilos[] = {PONTEIRO_CIRCULO, PONTEIRO_QUADRADO, PONTEIRO_TRIANGULO, PONTEIRO_LOSANGO,
                           PONTEIRO_CRUZ, PONTEIRO_XIS, PONTEIRO_ESTRELA};
    for (int estilo : estilos) {
        ModeloGrafico m;
        CTChart::DefineMinMax(m.eixoInferior, 0, 10);
        CTChart::DefineMinMax(m.eixoEsquerdo, 0, 10);
        auto& s = m.Serie(m.AdicionaSerie(SERIE_PONTOS));
        s.DefineCor(AZUL);
        s.Ponteiro() = {estilo, 3, 4, true};
        // Points on whole pixels: the layout's mapping read backwards.
        const GeometriaGrafico g = [&] {
            s.AdicionaPonto(0, 0);
            return Desenha(m, wxSize(400, 300)).geo;
        }();
        s.LimpaPontos();
        for (int i = 0; i < 6; ++i) {
            const double x = g.mapaX.Valor(std::round(g.mapaX.Pixel(1 + 1.6 * i)));
            const double y = g.mapaY.Valor(std::round(g.mapaY.Pixel(i % 2 ? 8 : 2)));
            s.AdicionaPonto(x, y, "", i == 3 ? VERMELHO : COR_DA_SERIE);
        }
        const wxImage vetor = DesenhaEmImagem(m, false), carimbo = DesenhaEmImagem(m, true);
        EXPECT_LE(MaiorDiferenca(vetor, carimbo), 1) << "pointer style " << estilo;
        // A third of a pixel off, a stamped pointer still lands on the whole pixel.
        ModeloGrafico fora = m;
        fora.Serie(0).LimpaPontos();
        for (int i = 0; i < s.NumeroPontos(); ++i) {
            const auto& p = s.Pontos()[static_cast<std::size_t>(i)];
            fora.Serie(0).AdicionaPonto(g.mapaX.Valor(g.mapaX.Pixel(p.x) + 0.3),
                                        g.mapaY.Valor(g.mapaY.Pixel(p.y) - 0.3), "",
                                        i == 3 ? VERMELHO : COR_DA_SERIE);
        }
        EXPECT_LE(MaiorDiferenca(vetor, DesenhaEmImagem(fora, true)), 1) << "pointer style " << estilo;
        EXPECT_GT(MaiorDiferenca(vetor, DesenhaEmImagem(fora, false)), 20) << "pointer style " << estilo;
        // and the pointers are there (the filled ones show their colour at the centre).
        if (estilo != PONTEIRO_CRUZ && estilo != PONTEIRO_XIS) {
            EXPECT_TRUE(TemCor(carimbo, g.mapaX.Pixel(s.Pontos()[3].x), g.mapaY.Pixel(s.Pontos()[3].y),
                           VERMELHO, 10))
            << "pointer style " << estilo;
        }
    }
}

// A dense cloud keeps the series' order: the last point drawn at a pixel is the one on top,
// whatever was drawn there before, and a point repeated over itself changes nothing.
TEST(DesenhoGrafico, StampedPointersKeepTheOrderOfTheSeries) {
    ModeloGrafico m;
    CTChart::DefineMinMax(m.eixoInferior, 0, 10);
    CTChart::DefineMinMax(m.eixoEsquerdo, 0, 10);
    auto& s = m.Serie(m.AdicionaSerie(SERIE_PONTOS));
    s.DefineCor(AZUL);
    s.Ponteiro() = {PONTEIRO_QUADRADO, 4, 4, true};
    // Blue, red, blue at one place; red, blue, red at another; 3,000 blue points elsewhere.
    for (int i = 0; i < 3000; ++i) s.AdicionaPonto(1 + (i % 50) * 0.05, 1 + (i / 50) * 0.05);
    for (CorGrafico c : {AZUL, VERMELHO, AZUL}) s.AdicionaPonto(7, 7, "", c);
    for (CorGrafico c : {VERMELHO, AZUL, VERMELHO}) s.AdicionaPonto(8, 3, "", c);
    const Quadro q = Desenha(m);
    const wxImage img = DesenhaEmImagem(m, true, q.imagem.GetSize());
    EXPECT_TRUE(TemCor(img, q.geo.mapaX.Pixel(7), q.geo.mapaY.Pixel(7), AZUL, 10));
    EXPECT_FALSE(TemCor(img, q.geo.mapaX.Pixel(7), q.geo.mapaY.Pixel(7), VERMELHO, 60));
    EXPECT_TRUE(TemCor(img, q.geo.mapaX.Pixel(8), q.geo.mapaY.Pixel(3), VERMELHO, 10));
    EXPECT_FALSE(TemCor(img, q.geo.mapaX.Pixel(8), q.geo.mapaY.Pixel(3), AZUL, 60));
    EXPECT_TRUE(TemCor(img, q.geo.mapaX.Pixel(2), q.geo.mapaY.Pixel(1.5), RGBGrafico(0, 0, 190), 70));
}

// A series of many colours (more than a few pointers to render) keeps its vector pointers.
TEST(DesenhoGrafico, ManyColouredPointsStayVectorPaths) {
    ModeloGrafico m;
    CTChart::DefineMinMax(m.eixoInferior, 0, 10);
    CTChart::DefineMinMax(m.eixoEsquerdo, 0, 10);
    auto& s = m.Serie(m.AdicionaSerie(SERIE_PONTOS));
    for (int i = 0; i < 100; ++i)
        s.AdicionaPonto(0.37 + i * 0.093, 5.13 + (i % 9) * 0.41, "", RGBGrafico(i * 2, 255 - i * 2, 90));
    EXPECT_EQ(MaiorDiferenca(DesenhaEmImagem(m, false), DesenhaEmImagem(m, true)), 0);
}
