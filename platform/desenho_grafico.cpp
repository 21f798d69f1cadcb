/*
 * Draws a chart model onto a wxGraphicsContext. The public entry points choose a
 * device-units-per-point scale (96/72 when none is given, or the DC's vertical PPI) and build a
 * Desenhista. Desenhista gets its layout from CalculaGeometria, measuring text through its own
 * Mede, and then draws in a fixed order: panel and title, then either the 3D cube or the wall,
 * series, axes, points and marks, and finally the legend. DesenhaImagemTela renders into an
 * offscreen surface made from the window's surface so the caller can keep it. When the caller asks
 * for pixel points, point series with few colours are stamped straight into raster pixels through
 * AlvoRaster instead of being filled as paths.
 */
#include "platform/desenho_grafico.h"
#include "platform/grafico/funcoes_grafico.h"

#include <wx/dcclient.h>
#include <wx/dcgraph.h>
#include <wx/dcmemory.h>
#include <wx/dcprint.h>
#include <wx/fontenum.h>
#include <wx/graphics.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <unordered_set>

namespace {

const wxColour COR_EIXO(64, 64, 64);
const wxColour COR_TEXTO_EIXO(40, 40, 40);
const wxColour COR_GRADE(218, 218, 218);
const wxColour COR_BORDA(170, 170, 170);
// Share of the chart's depth that a bar takes.
constexpr double FRACAO_BARRA = 0.6;

// The face is chosen once, on first use: the first listed family the system knows, or an empty
// name when it knows none of them.
const wxString& FonteDoGrafico() {
    static const wxString face = [] {
        for (const char* f : {"Liberation Sans", "Nimbus Sans", "Arial", "DejaVu Sans"})
            if (wxFontEnumerator::IsValidFacename(f)) return wxString(f);
        return wxString();
    }();
    return face;
}

wxString Utf8(const std::string& s) { return wxString::FromUTF8(s.c_str()); }

// A dense polyline reduced to what a screen column can show: in every run of points that
// fall in one pixel column, the first, the lowest, the highest and the last, in order. The
// indices of the points kept.
std::vector<std::size_t> ReduzPorColuna(const std::vector<wxPoint2DDouble>& pts) {
    std::vector<std::size_t> r;
    // Below 4096 points every index is kept, in order. A curve of 100,000 points spread over 800
    // columns keeps at most 3,200, four per column.
    if (pts.size() < 4096) {
        r.resize(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) r[i] = i;
        return r;
    }
    r.reserve(4096);
    std::size_t i = 0;
    while (i < pts.size()) {
        // The column is the floor of x. Runs are consecutive points, so a column reached again
        // later in the data starts a new run.
        const long coluna = std::lround(std::floor(pts[i].m_x));
        std::size_t j = i, menor = i, maior = i;
        for (; j < pts.size() && std::lround(std::floor(pts[j].m_x)) == coluna; ++j) {
            if (pts[j].m_y < pts[menor].m_y) menor = j;
            if (pts[j].m_y > pts[maior].m_y) maior = j;
        }
        // Because i ≤ min ≤ max ≤ j−1, equal entries are adjacent and skipped. A run of one point
        // keeps only i; a run whose first point is the lowest keeps i, the highest and j−1.
        std::size_t ordem[4] = {i, std::min(menor, maior), std::max(menor, maior), j - 1};
        for (int k = 0; k < 4; ++k)
            if (k == 0 || ordem[k] != ordem[k - 1]) r.push_back(ordem[k]);
        i = j;
    }
    return r;
}

// One pointer of one colour rendered once: premultiplied ARGB pixels around its centre.
struct Carimbo {
    // centroX and centroY locate the pointer's centre inside the cropped pixels; px holds the rows
    // of width largura, top to bottom.
    int largura = 0, altura = 0, centroX = 0, centroY = 0;
    std::vector<std::uint32_t> px;
};

// A raster target that pointers can be stamped on: an image surface reached from user space
// by a whole-pixel translation. Any other surface (the display's) lends a region of itself
// as an image, written back when done.
class AlvoRaster {
public:
    // regiao: where the pointers may land, in user space.
    AlvoRaster(wxGraphicsContext& gc, const wxRect2DDouble& regiao) {
        auto* cr = static_cast<cairo_t*>(gc.GetNativeContext());
        // Only the Cairo renderer qualifies. If any check below fails, superficie stays null and
        // the caller draws the points as paths.
        if (!cr || wxGraphicsRenderer::GetCairoRenderer() != gc.GetRenderer()) return;
        cairo_surface_t* s = cairo_get_target(cr);
        double ex = 0, ey = 0, ox = 0, oy = 0;
        cairo_surface_get_device_scale(s, &ex, &ey);
        cairo_surface_get_device_offset(s, &ox, &oy);
        cairo_matrix_t m;
        cairo_get_matrix(cr, &m);
        const double x0 = m.x0 + ox, y0 = m.y0 + oy;
        // There may be no device scale, no scaling or rotation, and only a translation that lands
        // on whole device pixels, so a point rounded in user space lands on a whole device pixel.
        if (ex != 1 || ey != 1 || m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 ||
            x0 != std::round(x0) || y0 != std::round(y0) || std::fabs(x0) > 1e6 || std::fabs(y0) > 1e6)
            return;
        tx = static_cast<int>(x0);
        ty = static_cast<int>(y0);
        // An image surface in RGB24 or ARGB32 is written in place.
        if (cairo_surface_get_type(s) == CAIRO_SURFACE_TYPE_IMAGE) {
            if (FormatoAceito(s)) superficie = s;
            return;
        }
        // Any other surface maps only a finite region of modest size.
        if (!(regiao.m_width > 0 && regiao.m_height > 0 && std::fabs(regiao.m_x) < 1e6 && std::fabs(regiao.m_y) < 1e6 &&
              regiao.m_width < 1e5 && regiao.m_height < 1e5))
            return;
        // The region is turned into device pixels and clamped at 0: a region from x 10.5 to 210.5
        // with x0 = 5 maps columns 15 up to 216.
        const int xa = std::max(0, static_cast<int>(std::floor(regiao.m_x + x0)));
        const int ya = std::max(0, static_cast<int>(std::floor(regiao.m_y + y0)));
        const int xb = static_cast<int>(std::ceil(regiao.GetRight() + x0));
        const int yb = static_cast<int>(std::ceil(regiao.GetBottom() + y0));
        if (xb <= xa || yb <= ya) return;
        const cairo_rectangle_int_t r = {xa, ya, xb - xa, yb - ya};
        // Flushing first puts any pending drawing into the mapped pixels.
        cairo_surface_flush(s);
        cairo_surface_t* img = cairo_surface_map_to_image(s, &r);
        if (cairo_surface_status(img) != CAIRO_STATUS_SUCCESS || !FormatoAceito(img)) {
            cairo_surface_unmap_image(s, img);
            return;
        }
        m_original = s;
        superficie = img;
        // From here on tx and ty point into the mapped image, whose origin is the device pixel
        // (xa, ya).
        tx -= xa;
        ty -= ya;
    }
    ~AlvoRaster() {
        // Unmapping writes the stamped pixels back to the display surface.
        if (m_original) cairo_surface_unmap_image(m_original, superficie);
    }
    AlvoRaster(const AlvoRaster&) = delete;
    AlvoRaster& operator=(const AlvoRaster&) = delete;

    cairo_surface_t* superficie = nullptr;
    int tx = 0, ty = 0;

private:
    cairo_surface_t* m_original = nullptr;
    static bool FormatoAceito(cairo_surface_t* s) {
        const cairo_format_t f = cairo_image_surface_get_format(s);
        return f == CAIRO_FORMAT_RGB24 || f == CAIRO_FORMAT_ARGB32;
    }
};

// s OVER d on one premultiplied ARGB pixel, rounded as cairo's image backend does.
inline std::uint32_t Sobre(std::uint32_t s, std::uint32_t d) {
    // Each channel becomes d·(1−αs)+s, using cairo's divide-by-255 rounding and capped at 255. For
    // d = 200 with source alpha 128 and channel 100: inv 127, t = 25,528, then ((99)+25,528)>>8 =
    // 100, and the result is 200. A fully opaque source is returned unchanged.
    const std::uint32_t inv = 255 - (s >> 24);
    if (inv == 0) return s;
    std::uint32_t r = 0;
    for (int k = 0; k < 32; k += 8) {
        std::uint32_t t = ((d >> k) & 0xFF) * inv + 0x80;
        t = ((t >> 8) + t) >> 8;
        r |= std::min<std::uint32_t>(255, t + ((s >> k) & 0xFF)) << k;
    }
    return r;
}

// Pointers are stamped when a series has few colours, each rendered once.
constexpr std::size_t MAXIMO_CARIMBOS = 64;

// True when the series uses at most 64 distinct colours; an empty series counts as true. The scan
// stops at the 65th colour.
bool PoucasCores(const SerieGrafico& s) {
    std::vector<CorGrafico> cores;
    for (int i = 0; i < s.NumeroPontos(); ++i) {
        const CorGrafico c = s.CorDoPonto(i);
        if (std::find(cores.begin(), cores.end(), c) != cores.end()) continue;
        if (cores.size() == MAXIMO_CARIMBOS) return false;
        cores.push_back(c);
    }
    return true;
}

// Everything one drawing needs: the context, the scale and the layout.
class Desenhista : public MedidorTexto {
public:
    // m_px is ppp·0.75, so on screen (ppp 96/72) it is exactly 1 and widths given in screen pixels
    // stay pixels; at 600 dpi (ppp 8.33) one screen pixel becomes 6.25 device units.
    Desenhista(wxGraphicsContext& gc, double ppp, bool pontosEmPixels = false)
        : m_gc(gc), m_ppp(ppp), m_px(ppp * 0.75), m_pontosEmPixels(pontosEmPixels) {}

    TamanhoTexto Mede(const std::string& texto, double pontos, bool negrito) const override {
        // The font is set on the context itself, so layout and drawing measure alike; the font is
        // left set, in black, for the caller to replace.
        Fonte(pontos, negrito, *wxBLACK);
        double w = 0, h = 0;
        m_gc.GetTextExtent(Utf8(texto), &w, &h);
        return {w, h};
    }

    void Desenha(const ModeloGrafico& m, const wxRect2DDouble& area);
    GeometriaGrafico Geometria(const ModeloGrafico& m, const wxRect2DDouble& area) const {
        return CalculaGeometria(m, {area.m_x, area.m_y, area.m_width, area.m_height}, *this, m_ppp);
    }

private:
    wxGraphicsContext& m_gc;
    double m_ppp; // device units per point
    double m_px;  // device units per screen pixel (at 96 dpi)
    bool m_pontosEmPixels;
    GeometriaGrafico m_g;
    // Where points may land, in user space: the drawing's area within the points' clip.
    wxRect2DDouble m_area, m_areaPontos;

    void Fonte(double pontos, bool negrito, const wxColour& cor) const {
        // Font size in device units is points·ppp.
        m_gc.SetFont(m_gc.CreateFont(pontos * m_ppp, FonteDoGrafico(),
                                     negrito ? wxFONTFLAG_BOLD : wxFONTFLAG_DEFAULT, cor));
    }
    void Caneta(const wxColour& cor, double larguraPx, wxPenStyle estilo = wxPENSTYLE_SOLID) {
        // The width is given in screen pixels and scaled by m_px; caps are butt and joins are
        // round.
        wxGraphicsPenInfo info(cor, larguraPx * m_px, estilo);
        m_gc.SetPen(m_gc.CreatePen(info.Cap(wxCAP_BUTT).Join(wxJOIN_ROUND)));
    }
    void SemCaneta() { m_gc.SetPen(wxNullGraphicsPen); }
    void Pincel(const wxColour& cor) { m_gc.SetBrush(m_gc.CreateBrush(wxBrush(cor))); }
    void SemPincel() { m_gc.SetBrush(wxNullGraphicsBrush); }
    void Linha(double x0, double y0, double x1, double y1) { m_gc.StrokeLine(x0, y0, x1, y1); }
    // Text anchored by (ax, ay): 0 left/top, 0.5 centre, 1 right/bottom.
    void Texto(const std::string& t, double x, double y, double ax, double ay, double angulo = 0);

    void Painel(const ModeloGrafico& m, const wxRect2DDouble& area);
    void Titulo(const ModeloGrafico& m);
    void Parede(const ModeloGrafico& m);
    void Eixos(const ModeloGrafico& m);
    void Series(const ModeloGrafico& m);
    void PontosEMarcas(const ModeloGrafico& m);
    void Linhas(const SerieGrafico& s);
    void Pontos(const SerieGrafico& s);
    // A series' pointer: its radii in device units, its style, and whether it is only
    // stroked (a cross) or filled and outlined.
    struct FormaPonteiro {
        double rx, ry;
        int estilo;
        bool aberto;
    };
    FormaPonteiro Forma(const SerieGrafico& s) const;
    void PontosCarimbados(const SerieGrafico& s, const AlvoRaster& alvo, const wxRect2DDouble& regiao);
    void PincelPonteiro(CorGrafico cor, bool aberto);
    void PintaPonteiros(const wxGraphicsPath& caminho, bool aberto);
    Carimbo FazCarimbo(const SerieGrafico& s, CorGrafico cor);
    void Barras(const SerieGrafico& s);
    void Histograma(const SerieGrafico& s);
    void Marcas(const SerieGrafico& s);
    void Legenda(const ModeloGrafico& m);
    void Ponteiro(wxGraphicsPath& p, int estilo, double x, double y, double rx, double ry);
    void Graficos3D(const ModeloGrafico& m);
    double BaseBarras() const;
};

// ax and ay are fractions of the text's extent: (0.5, 1) centres the text horizontally with its
// bottom at y. Empty text draws nothing.
void Desenhista::Texto(const std::string& t, double x, double y, double ax, double ay, double angulo) {
    if (t.empty()) return;
    const wxString s = Utf8(t);
    double w = 0, h = 0;
    m_gc.GetTextExtent(s, &w, &h);
    if (angulo == 0) {
        m_gc.DrawText(s, x - ax * w, y - ay * h);
        return;
    }
    // Turned 90 degrees counter-clockwise: the text runs upwards.
    m_gc.PushState();
    m_gc.Translate(x, y);
    // Rotating by −angolo in a y-down space turns the text counter-clockwise for a positive angle
    // such as π/2.
    m_gc.Rotate(-angulo);
    m_gc.DrawText(s, -ax * w, -ay * h);
    m_gc.PopState();
}

void Desenhista::Painel(const ModeloGrafico& m, const wxRect2DDouble& a) {
    const auto& p = m.painel;
    SemCaneta();
    if (p.gradienteVisivel) {
        wxGraphicsGradientStops paradas(CorWx(p.gradienteInicial), CorWx(p.gradienteFinal));
        paradas.Add(CorWx(p.gradienteMeio), 0.5);
        double x0 = a.m_x, y0 = a.m_y, x1 = a.m_x, y1 = a.GetBottom();
        // Gradient line: by default top to bottom; 1 bottom to top; 2 left to right; 3 right to
        // left; 5 top-left to bottom-right; 6 bottom-left to top-right.
        switch (p.direcao) {
        case 1: std::swap(y0, y1); break;
        case 2: x1 = a.GetRight(), y1 = a.m_y; break;
        case 3: x0 = a.GetRight(), y1 = a.m_y; break;
        case 5: x1 = a.GetRight(); break;
        case 6: y0 = a.GetBottom(), x1 = a.GetRight(), y1 = a.m_y; break;
        default: break;
        }
        // Direction 4 is radial from the centre, with a radius of half the diagonal so the outer
        // colour reaches the corners.
        if (p.direcao == 4) {
            const double cx = a.m_x + a.m_width / 2, cy = a.m_y + a.m_height / 2;
            m_gc.SetBrush(m_gc.CreateRadialGradientBrush(cx, cy, cx, cy,
                                                         std::hypot(a.m_width, a.m_height) / 2, paradas));
        } else {
            m_gc.SetBrush(m_gc.CreateLinearGradientBrush(x0, y0, x1, y1, paradas));
        }
    } else {
        Pincel(CorWx(p.fundo));
    }
    m_gc.DrawRectangle(a.m_x, a.m_y, a.m_width, a.m_height);
    Caneta(COR_BORDA, 1);
    SemPincel();
    // The border is inset by half a pixel so a 1-pixel line falls inside the area instead of being
    // half cut by the clip.
    const double meio = m_px / 2;
    m_gc.DrawRectangle(a.m_x + meio, a.m_y + meio, a.m_width - 2 * meio, a.m_height - 2 * meio);
}

void Desenhista::Titulo(const ModeloGrafico& m) {
    if (!m.titulo.visivel) return;
    Fonte(m.titulo.tamanhoFonte, m.titulo.negrito, CorWx(m.titulo.cor));
    const double cx = m_g.area.x + m_g.area.largura / 2;
    double y = m_g.topoTitulo;
    for (const auto& linha : m.titulo.linhas) {
        // Each title line is centred on the area, and the lines are stacked by the layout's line
        // height.
        Texto(linha, cx, y, 0.5, 0);
        y += m_g.alturaLinhaTitulo;
    }
}

void Desenhista::Parede(const ModeloGrafico& m) {
    const auto& p = m_g.plotagem;
    const double dx = m_g.profundidadeX, dy = m_g.profundidadeY;
    // The back wall, white enough to read the data over any panel.
    Pincel(wxColour(255, 255, 255, 235));
    SemCaneta();
    // The back wall is shifted right by the depth offset and up by its vertical share.
    m_gc.DrawRectangle(p.x + dx, p.y - dy, p.largura, p.altura);
    if (dx > 0) {
        // Left wall and floor of the depth effect.
        wxGraphicsPath esquerda = m_gc.CreatePath();
        esquerda.MoveToPoint(p.x, p.y);
        esquerda.AddLineToPoint(p.x + dx, p.y - dy);
        esquerda.AddLineToPoint(p.x + dx, p.Inferior() - dy);
        esquerda.AddLineToPoint(p.x, p.Inferior());
        esquerda.CloseSubpath();
        Pincel(wxColour(236, 236, 236, 235));
        m_gc.FillPath(esquerda);
        wxGraphicsPath chao = m_gc.CreatePath();
        chao.MoveToPoint(p.x, p.Inferior());
        chao.AddLineToPoint(p.x + dx, p.Inferior() - dy);
        chao.AddLineToPoint(p.Direita() + dx, p.Inferior() - dy);
        chao.AddLineToPoint(p.Direita(), p.Inferior());
        chao.CloseSubpath();
        Pincel(wxColour(222, 222, 222, 235));
        m_gc.FillPath(chao);
    }
    // Grid on the back wall.
    Caneta(COR_GRADE, 1);
    // Horizontal grid lines run on the back wall; with depth, each also gets a connector on the
    // left wall back to the front edge.
    if (m.eixoEsquerdo.grade)
        for (const auto& r : m_g.rotulosY) {
            Linha(p.x + dx, r.pixel - dy, p.Direita() + dx, r.pixel - dy);
            if (dx > 0) Linha(p.x, r.pixel, p.x + dx, r.pixel - dy);
        }
    // Vertical grid lines are drawn only for numeric x labels; text (category) labels get none.
    if (m.eixoInferior.grade && !m_g.rotulosXTexto)
        for (const auto& r : m_g.rotulosX) {
            Linha(r.pixel + dx, p.y - dy, r.pixel + dx, p.Inferior() - dy);
            if (dx > 0) Linha(r.pixel, p.Inferior(), r.pixel + dx, p.Inferior() - dy);
        }
    Caneta(COR_BORDA, 1);
    SemPincel();
    m_gc.DrawRectangle(p.x + dx, p.y - dy, p.largura, p.altura);
}

void Desenhista::Eixos(const ModeloGrafico& m) {
    const auto& p = m_g.plotagem;
    const double tique = 4 * m_px;
    Caneta(COR_EIXO, 1);
    Fonte(FONTE_ROTULOS, false, COR_TEXTO_EIXO);
    double larguraRotulos = 0;
    if (m.eixoEsquerdo.visivel) {
        Linha(p.x, p.y, p.x, p.Inferior());
        for (const auto& r : m_g.rotulosY) {
            Linha(p.x - tique, r.pixel, p.x, r.pixel);
            Texto(r.texto, p.x - tique - 2 * m_px, r.pixel, 1, 0.5);
            // The widest y label is kept so the axis title can be placed beyond it.
            larguraRotulos = std::max(larguraRotulos, Mede(r.texto, FONTE_ROTULOS, false).largura);
        }
    }
    // Mede leaves a black font set, so the label font is set again before the x labels.
    Fonte(FONTE_ROTULOS, false, COR_TEXTO_EIXO);
    double alturaRotulos = 0;
    if (m.eixoInferior.visivel) {
        Linha(p.x, p.Inferior(), p.Direita(), p.Inferior());
        for (const auto& r : m_g.rotulosX) {
            Linha(r.pixel, p.Inferior(), r.pixel, p.Inferior() + tique);
            Texto(r.texto, r.pixel, p.Inferior() + tique + m_px, 0.5, 0);
        }
        // The height of "0" stands for the x labels' height when placing the bottom title.
        alturaRotulos = Mede("0", FONTE_ROTULOS, false).altura;
    }
    if (!m.eixoEsquerdo.titulo.empty()) {
        Fonte(FONTE_TITULO_EIXO, m.eixoEsquerdo.tituloNegrito, COR_TEXTO_EIXO);
        // The left title goes past the tick, the 2-pixel gap and the widest label, plus 4 points;
        // it is centred on the plot's height and rotated to run upwards.
        const double x = p.x - tique - 2 * m_px - larguraRotulos - 4 * m_ppp;
        Texto(m.eixoEsquerdo.titulo, x, p.y + p.altura / 2, 0.5, 1, M_PI / 2);
    }
    if (!m.eixoInferior.titulo.empty()) {
        Fonte(FONTE_TITULO_EIXO, m.eixoInferior.tituloNegrito, COR_TEXTO_EIXO);
        Texto(m.eixoInferior.titulo, p.x + p.largura / 2, p.Inferior() + tique + alturaRotulos + 3 * m_ppp,
              0.5, 0);
    }
}

double Desenhista::BaseBarras() const {
    // Bars grow from 0 when the y scale contains it, or else from the nearer limit: for a scale of
    // 5 to 20 they start at 5, and for −10 to −2 at −2.
    return std::clamp(0.0, m_g.escalaY.minimo, m_g.escalaY.maximo);
}

// Each segment takes the colour of the point it runs to (a point without a colour of its
// own has the series'): a curve added in blue is blue whatever the series' colour.
void Desenhista::Linhas(const SerieGrafico& s) {
    if (!s.Linha().visivel || s.NumeroPontos() < 1) return;
    const double dx = m_g.profundidadeX, dy = m_g.profundidadeY;
    std::vector<wxPoint2DDouble> todos;
    std::vector<CorGrafico> coresTodos;
    todos.reserve(s.Pontos().size());
    for (int i = 0; i < s.NumeroPontos(); ++i) {
        const auto& p = s.Pontos()[static_cast<std::size_t>(i)];
        // Non-finite points are dropped, so the line joins their neighbours directly.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        todos.emplace_back(m_g.mapaX.Pixel(p.x), m_g.mapaY.Pixel(p.y));
        coresTodos.push_back(s.CorDoPonto(i));
    }
    if (todos.empty()) return;
    std::vector<wxPoint2DDouble> pts;
    std::vector<CorGrafico> cores;
    // Colours follow the kept indices, so each reduced point keeps its own colour.
    for (std::size_t i : ReduzPorColuna(todos)) {
        pts.push_back(todos[i]);
        cores.push_back(coresTodos[i]);
    }
    // The ribbon is drawn only with depth and fewer than 5000 reduced points. Each quad is filled
    // lighter (1.35) and outlined darker (0.75) in the colour of its end point.
    if (dx > 0 && pts.size() < 5000) {
        // A ribbon from the front plane to the back wall.
        for (std::size_t i = 1; i < pts.size(); ++i) {
            Caneta(wxColour(CorWx(TonalidadeCor(cores[i], 0.75))), 0.5);
            Pincel(CorWx(TonalidadeCor(cores[i], 1.35)));
            wxPoint2DDouble q[5] = {pts[i - 1], pts[i], {pts[i].m_x + dx, pts[i].m_y - dy},
                                    {pts[i - 1].m_x + dx, pts[i - 1].m_y - dy}, pts[i - 1]};
            m_gc.DrawLines(5, q);
        }
    }
    const int largura = std::max(1, s.Linha().largura);
    SemPincel();
    // A single point has no segment to stroke, so it is shown as a 4-pixel dot.
    if (pts.size() == 1) {
        Caneta(CorWx(cores[0]), largura);
        Pincel(CorWx(cores[0]));
        m_gc.DrawEllipse(pts[0].m_x - 2 * m_px, pts[0].m_y - 2 * m_px, 4 * m_px, 4 * m_px);
        return;
    }
    // One path per run of segments of one colour (a one-colour line is one path).
    std::size_t i = 1;
    // A run starts at segment i and goes on while the end points share its colour; the next run
    // starts from the last point of this one, so runs meet without gaps. With colours A A B B, the
    // first path goes from point 0 to 1 in A and the second from 1 to 3 in B.
    while (i < pts.size()) {
        const CorGrafico cor = cores[i];
        wxGraphicsPath caminho = m_gc.CreatePath();
        caminho.MoveToPoint(pts[i - 1]);
        for (; i < pts.size() && cores[i] == cor; ++i) caminho.AddLineToPoint(pts[i]);
        Caneta(CorWx(cor), largura);
        m_gc.StrokePath(caminho);
    }
}

void Desenhista::Ponteiro(wxGraphicsPath& c, int estilo, double x, double y, double rx, double ry) {
    // rx and ry are half the width and half the height; an unknown style draws an ellipse.
    switch (estilo) {
    case PONTEIRO_QUADRADO: c.AddRectangle(x - rx, y - ry, 2 * rx, 2 * ry); break;
    case PONTEIRO_TRIANGULO:
    case PONTEIRO_TRIANGULO_INVERTIDO: {
        const double s = estilo == PONTEIRO_TRIANGULO ? 1 : -1;
        c.MoveToPoint(x, y - s * ry);
        c.AddLineToPoint(x + rx, y + s * ry);
        c.AddLineToPoint(x - rx, y + s * ry);
        c.CloseSubpath();
        break;
    }
    case PONTEIRO_CRUZ:
        c.MoveToPoint(x - rx, y), c.AddLineToPoint(x + rx, y);
        c.MoveToPoint(x, y - ry), c.AddLineToPoint(x, y + ry);
        break;
    case PONTEIRO_XIS:
        c.MoveToPoint(x - rx, y - ry), c.AddLineToPoint(x + rx, y + ry);
        c.MoveToPoint(x - rx, y + ry), c.AddLineToPoint(x + rx, y - ry);
        break;
    case PONTEIRO_ESTRELA:
        // Star: 10 vertices 36° apart, starting at the top and alternating the full radius with
        // 0.45 of it.
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5, f = k % 2 ? 0.45 : 1;
            const double px = x + rx * f * std::cos(a), py = y + ry * f * std::sin(a);
            k == 0 ? c.MoveToPoint(px, py) : c.AddLineToPoint(px, py);
        }
        c.CloseSubpath();
        break;
    case PONTEIRO_LOSANGO:
        c.MoveToPoint(x, y - ry);
        c.AddLineToPoint(x + rx, y);
        c.AddLineToPoint(x, y + ry);
        c.AddLineToPoint(x - rx, y);
        c.CloseSubpath();
        break;
    default: c.AddEllipse(x - rx, y - ry, 2 * rx, 2 * ry); break;
    }
}

void Desenhista::Pontos(const SerieGrafico& s) {
    if (!s.Ponteiro().visivel) return;
    // Stamping needs the caller's request, a series of few colours and a raster target that
    // AlvoRaster accepts; otherwise the points go out as paths.
    if (m_pontosEmPixels && PoucasCores(s)) {
        wxRect2DDouble regiao;
        // The stamping region is the drawing's area intersected with the points' clip.
        wxRect2DDouble::Intersect(m_area, m_areaPontos, &regiao);
        AlvoRaster alvo(m_gc, regiao);
        if (alvo.superficie) {
            PontosCarimbados(s, alvo, regiao);
            return;
        }
    }
    const auto [rx, ry, estilo, aberto] = Forma(s);
    // Points sit at mid-depth: half the depth offsets.
    const double dx = m_g.profundidadeX / 2, dy = m_g.profundidadeY / 2;
    // Points of one colour go out as one path: 60,000 points stay fast.
    const auto& pts = s.Pontos();
    // In a dense cloud a point within half a pointer of one already drawn in the same
    // colour adds nothing visible; paths are kept short, which cairo fills much faster.
    std::unordered_set<std::uint64_t> ocupados;
    // Above 2000 points, a point is skipped when its colour already occupies its grid cell, whose
    // side is half the smaller radius and at least 1 unit: radii of 3 give cells of 1.5.
    const bool muitos = pts.size() > 2000;
    const double celula = std::max(1.0, std::min(rx, ry) / 2);
    std::size_t i = 0;
    while (i < pts.size()) {
        const CorGrafico cor = s.CorDoPonto(static_cast<int>(i));
        wxGraphicsPath caminho = m_gc.CreatePath();
        // A path ends after 256 pointers or at a change of colour, and the next path starts at the
        // same index.
        for (int n = 0; i < pts.size() && n < 256 && s.CorDoPonto(static_cast<int>(i)) == cor; ++i) {
            const auto& p = pts[i];
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            const double x = m_g.mapaX.Pixel(p.x) + dx, y = m_g.mapaY.Pixel(p.y) - dy;
            if (muitos) {
                // Cell indices are clamped to ±100,000 and shifted to 0..200,000, which fits in 20
                // bits; the key packs colour, cx and cy at bits 40, 20 and 0.
                const auto cx = static_cast<std::uint32_t>(std::clamp(std::lround(x / celula), -100000L, 100000L) + 100000);
                const auto cy = static_cast<std::uint32_t>(std::clamp(std::lround(y / celula), -100000L, 100000L) + 100000);
                if (!ocupados.insert((std::uint64_t{cor} << 40) ^ (std::uint64_t{cx} << 20) ^ cy).second)
                    continue;
            }
            Ponteiro(caminho, estilo, x, y, rx, ry);
            ++n;
        }
        PincelPonteiro(cor, aberto);
        PintaPonteiros(caminho, aberto);
    }
}

Desenhista::FormaPonteiro Desenhista::Forma(const SerieGrafico& s) const {
    const int estilo = s.Ponteiro().estilo;
    // Radii come from the pointer's width and height, at least 1 screen pixel each; a cross and an
    // X are open, stroked only.
    return {std::max(1, s.Ponteiro().largura) * m_px, std::max(1, s.Ponteiro().altura) * m_px, estilo,
            estilo == PONTEIRO_CRUZ || estilo == PONTEIRO_XIS};
}

void Desenhista::PincelPonteiro(CorGrafico cor, bool aberto) {
    // An open pointer gets only a 1.5-pixel pen; a closed one is filled and outlined with a darker
    // (0.6) 0.8-pixel pen, which DrawPath applies together.
    if (aberto) {
        Caneta(CorWx(cor), 1.5);
    } else {
        Pincel(CorWx(cor));
        Caneta(CorWx(TonalidadeCor(cor, 0.6)), 0.8);
    }
}

void Desenhista::PintaPonteiros(const wxGraphicsPath& caminho, bool aberto) {
    if (aberto) m_gc.StrokePath(caminho);
    else m_gc.DrawPath(caminho);
}

// The pointer drawn by the same calls as a path of pointers, centred on a whole pixel of a
// transparent surface, and cut to the pixels it touches.
Carimbo Desenhista::FazCarimbo(const SerieGrafico& s, CorGrafico cor) {
    const auto [rx, ry, estilo, aberto] = Forma(s);
    // The square holds the pointer plus room for the pen and antialiasing. Radii of 3 with m_px 1
    // give meio = ceil(3+2)+2 = 7, a 15-pixel square centred on pixel (7,7).
    const int meio = static_cast<int>(std::ceil(std::max(rx, ry) + 2 * m_px)) + 2;
    const int lado = 2 * meio + 1;
    Carimbo c;
    cairo_surface_t* sup = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, lado, lado);
    if (cairo_surface_status(sup) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(sup);
        return c;
    }
    cairo_t* cr = cairo_create(sup);
    {
        std::unique_ptr<wxGraphicsContext> gc(
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        if (gc) {
            // The same offset and antialiasing as the target context, so a stamp matches what a
            // path would draw there.
            gc->EnableOffset(m_gc.OffsetEnabled());
            gc->SetAntialiasMode(m_gc.GetAntialiasMode());
            // The nested Desenhista uses the same ppp, so m_px and the pen widths match.
            Desenhista d(*gc, m_ppp);
            wxGraphicsPath caminho = gc->CreatePath();
            d.Ponteiro(caminho, estilo, meio, meio, rx, ry);
            d.PincelPonteiro(cor, aberto);
            d.PintaPonteiros(caminho, aberto);
        }
    }
    cairo_destroy(cr);
    cairo_surface_flush(sup);
    const unsigned char* dados = cairo_image_surface_get_data(sup);
    const int passo = cairo_image_surface_get_stride(sup);
    auto pixel = [&](int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(dados + static_cast<std::ptrdiff_t>(y) * passo)[x];
    };
    // The crop is the bounding box of the non-zero pixels; if the pointer left none, the stamp
    // stays empty and stamps nothing.
    int x0 = lado, y0 = lado, x1 = -1, y1 = -1;
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x)
            if (pixel(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 >= 0) {
        c.largura = x1 - x0 + 1;
        c.altura = y1 - y0 + 1;
        c.centroX = meio - x0;
        c.centroY = meio - y0;
        c.px.reserve(static_cast<std::size_t>(c.largura) * static_cast<std::size_t>(c.altura));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) c.px.push_back(pixel(x, y));
    }
    cairo_surface_destroy(sup);
    return c;
}

// The screen's way for a raster target: each colour's pointer is rendered once and
// composited, in the series' order, at each point's position rounded to a whole pixel. A
// point is skipped when the last pointer stamped at that very pixel had its colour: among
// points on one pixel the last one stays on top, as drawn in order; only the edge of a
// neighbour's pointer drawn in between may stay over the repeated one.
void Desenhista::PontosCarimbados(const SerieGrafico& s, const AlvoRaster& alvo,
                                  const wxRect2DDouble& r) {
    const double dx = m_g.profundidadeX / 2, dy = m_g.profundidadeY / 2;
    cairo_surface_t* sup = alvo.superficie;
    // The pixels are flushed before being written directly and marked dirty afterwards, so Cairo
    // sees the change.
    cairo_surface_flush(sup);
    const int w = cairo_image_surface_get_width(sup), h = cairo_image_surface_get_height(sup);
    const int passo = cairo_image_surface_get_stride(sup);
    unsigned char* dados = cairo_image_surface_get_data(sup);
    if (!dados || w <= 0 || h <= 0) return;
    // The clip (r, in user space) in device pixels: a pixel belongs to it when its centre does.
    if (r.m_width <= 0 || r.m_height <= 0) return;
    // Rounding the clip's edges keeps a pixel exactly when its centre lies inside: an edge at 10.4
    // rounds to 10, so column 10 (centre 10.5) is in; an edge at 10.6 rounds to 11 and leaves it
    // out.
    auto limite = [](double v, int maximo) {
        return static_cast<int>(std::clamp(std::lround(v), 0L, static_cast<long>(maximo)));
    };
    const int cx0 = limite(r.m_x + alvo.tx, w), cx1 = limite(r.GetRight() + alvo.tx, w);
    const int cy0 = limite(r.m_y + alvo.ty, h), cy1 = limite(r.GetBottom() + alvo.ty, h);
    if (cx0 >= cx1 || cy0 >= cy1) return;

    std::vector<CorGrafico> cores;
    std::vector<Carimbo> carimbos;
    // The pointer last stamped at each pixel: its colour's place in cores, plus one.
    std::vector<std::uint8_t> ultimo(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
    const auto& pts = s.Pontos();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const auto& p = pts[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        const double x = m_g.mapaX.Pixel(p.x) + dx + alvo.tx, y = m_g.mapaY.Pixel(p.y) - dy + alvo.ty;
        if (!(std::fabs(x) < 1e6 && std::fabs(y) < 1e6)) continue;
        const int px = static_cast<int>(std::lround(x)), py = static_cast<int>(std::lround(y));
        const CorGrafico cor = s.CorDoPonto(static_cast<int>(i));
        std::size_t k = 0;
        while (k < cores.size() && cores[k] != cor) ++k;
        if (k == cores.size()) {
            cores.push_back(cor);
            carimbos.push_back(FazCarimbo(s, cor));
        }
        const Carimbo& c = carimbos[k];
        // The stamp's top-left corner is placed so that its centre pixel lands on (px, py), and
        // the stamp is cut to the clip, since these direct writes ignore Cairo's clip.
        const int ox = px - c.centroX, oy = py - c.centroY;
        const int xa = std::max(ox, cx0), xb = std::min(ox + c.largura, cx1);
        const int ya = std::max(oy, cy0), yb = std::min(oy + c.altura, cy1);
        if (xa >= xb || ya >= yb) continue;
        // Repeats are tracked only for centres that fall inside the surface.
        if (px >= 0 && py >= 0 && px < w && py < h) {
            auto& u = ultimo[static_cast<std::size_t>(py) * static_cast<std::size_t>(w) + static_cast<std::size_t>(px)];
            if (u == k + 1) continue;
            u = static_cast<std::uint8_t>(k + 1);
        }
        for (int yy = ya; yy < yb; ++yy) {
            auto* linha = reinterpret_cast<std::uint32_t*>(dados + static_cast<std::ptrdiff_t>(yy) * passo);
            const std::uint32_t* fonte = c.px.data() + static_cast<std::size_t>(yy - oy) * static_cast<std::size_t>(c.largura);
            for (int xx = xa; xx < xb; ++xx)
                if (const std::uint32_t v = fonte[xx - ox]) linha[xx] = Sobre(v, linha[xx]);
        }
    }
    cairo_surface_mark_dirty(sup);
}

void Desenhista::Barras(const SerieGrafico& s) {
    // The half-width is in data units and is mapped to pixels on each side of x.
    const double meia = MeiaLarguraBarra(s);
    const double base = m_g.mapaY.Pixel(BaseBarras());
    const double dx = m_g.profundidadeX * FRACAO_BARRA, dy = m_g.profundidadeY * FRACAO_BARRA;
    for (int i = 0; i < s.NumeroPontos(); ++i) {
        const auto& p = s.Pontos()[static_cast<std::size_t>(i)];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        const double x0 = m_g.mapaX.Pixel(p.x - meia), x1 = m_g.mapaX.Pixel(p.x + meia);
        const double y = m_g.mapaY.Pixel(p.y);
        const double topo = std::min(y, base), altura = std::fabs(base - y);
        const CorGrafico cor = s.CorDoPonto(i);
        Caneta(CorWx(TonalidadeCor(cor, 0.6)), 0.8);
        // With depth, the right side face (0.7, darker) and the top face (1.3, lighter) are drawn
        // before the front, which covers their shared edges.
        if (dx > 0) {
            wxPoint2DDouble lado[5] = {{x1, topo}, {x1 + dx, topo - dy}, {x1 + dx, topo + altura - dy},
                                       {x1, topo + altura}, {x1, topo}};
            Pincel(CorWx(TonalidadeCor(cor, 0.7)));
            m_gc.DrawLines(5, lado);
            wxPoint2DDouble alto[5] = {{x0, topo}, {x0 + dx, topo - dy}, {x1 + dx, topo - dy},
                                       {x1, topo}, {x0, topo}};
            Pincel(CorWx(TonalidadeCor(cor, 1.3)));
            m_gc.DrawLines(5, alto);
        }
        // A non-zero bar style shades the front horizontally from light to full colour.
        if (s.EstiloBarra() != 0) {
            // Shaded bar: lighter at the left, full colour at the right.
            m_gc.SetBrush(m_gc.CreateLinearGradientBrush(x0, 0, x1, 0, CorWx(TonalidadeCor(cor, 1.45)),
                                                         CorWx(TonalidadeCor(cor, 0.85))));
        } else {
            Pincel(CorWx(cor));
        }
        m_gc.DrawRectangle(x0, topo, x1 - x0, altura);
    }
}

void Desenhista::Histograma(const SerieGrafico& s) {
    // The k-th smallest finite x gets the k-th class; the stable sort keeps points with equal x in
    // their series order.
    const auto classes = ClassesHistograma(s.Pontos());
    std::vector<int> ordem;
    for (int i = 0; i < s.NumeroPontos(); ++i)
        if (std::isfinite(s.Pontos()[static_cast<std::size_t>(i)].x)) ordem.push_back(i);
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        return s.Pontos()[static_cast<std::size_t>(a)].x < s.Pontos()[static_cast<std::size_t>(b)].x;
    });
    const double base = m_g.mapaY.Pixel(BaseBarras());
    // Drawing stops at the shorter of the sorted points and the classes.
    for (std::size_t k = 0; k < ordem.size() && k < classes.size(); ++k) {
        const auto& p = s.Pontos()[static_cast<std::size_t>(ordem[k])];
        if (!std::isfinite(p.y)) continue;
        const double x0 = m_g.mapaX.Pixel(classes[k].inicio), x1 = m_g.mapaX.Pixel(classes[k].fim);
        const double y = m_g.mapaY.Pixel(p.y);
        const CorGrafico cor = s.CorDoPonto(ordem[k]);
        Pincel(CorWx(cor));
        Caneta(CorWx(TonalidadeCor(cor, 0.45)), 1);
        m_gc.DrawRectangle(x0, std::min(y, base), x1 - x0, std::fabs(base - y));
    }
}

void Desenhista::Marcas(const SerieGrafico& s) {
    // Marks are skipped for series of more than 2000 points.
    if (!s.Marcas().visivel || s.NumeroPontos() > 2000) return;
    Fonte(s.Marcas().tamanhoFonte, false, COR_TEXTO_EIXO);
    const bool barra = s.Tipo() == SERIE_BARRAS || s.Tipo() == SERIE_HISTOGRAMA;
    // Clearance above the point: the pointer's height plus 3 pixels for point series, 4 pixels
    // otherwise.
    const double folga = (s.Tipo() == SERIE_PONTOS ? s.Ponteiro().altura + 3 : 4) * m_px;
    // Bars carry their marks over the top face; points and lines at mid-depth.
    const double fracao = barra ? FRACAO_BARRA : 0.5;
    const double dx = m_g.profundidadeX * fracao, dy = m_g.profundidadeY * fracao;
    for (const auto& p : s.Pontos()) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        const std::string texto =
            !p.rotulo.empty() ? p.rotulo : FormataRotuloEixo(p.y, DecimaisDoPasso(m_g.escalaY.passo) + 1);
        double w = 0, h = 0;
        m_gc.GetTextExtent(Utf8(texto), &w, &h);
        // A bar below its base carries the mark under the bar instead of over it.
        const bool abaixo = barra && p.y < BaseBarras();
        const double x = m_g.mapaX.Pixel(p.x) + (barra ? dx / 2 : dx);
        double y = m_g.mapaY.Pixel(p.y) - (barra ? 0 : dy);
        // y is the text's bottom: above, the gap is subtracted; below, the gap, the text height
        // and one pixel are added.
        y = abaixo ? y + folga + h + m_px : y - (barra ? dy : 0) - folga;
        Pincel(wxColour(255, 255, 240, 230));
        Caneta(COR_BORDA, 0.6);
        // The box spans from y−h−1 px down to y, with 2 pixels of margin on each side.
        m_gc.DrawRectangle(x - w / 2 - 2 * m_px, y - h - m_px, w + 4 * m_px, h + m_px);
        Texto(texto, x, y - m_px / 2, 0.5, 1);
    }
}

void Desenhista::Legenda(const ModeloGrafico& m) {
    if (!m_g.temLegenda) return;
    const auto& r = m_g.legenda;
    Pincel(wxColour(255, 255, 255, 240));
    Caneta(COR_BORDA, 1);
    m_gc.DrawRectangle(r.x, r.y, r.largura, r.altura);
    Fonte(FONTE_LEGENDA, false, COR_TEXTO_EIXO);
    // The first entry is centred half an entry height below the box top plus 4 points.
    double y = r.y + 4 * m_ppp + m_g.alturaEntradaLegenda / 2;
    for (int i : m_g.entradasLegenda) {
        const auto& s = m.Serie(i);
        const double x = r.x + 6 * m_ppp;
        // A series whose points all share one colour shows that colour.
        CorGrafico corSerie = s.Cor();
        if (s.NumeroPontos() > 0) {
            bool unica = true;
            // The scan stops at the first point whose colour differs from point 0.
            for (int k = 1; k < s.NumeroPontos() && unica; ++k) unica = s.CorDoPonto(k) == s.CorDoPonto(0);
            if (unica) corSerie = s.CorDoPonto(0);
        }
        const wxColour cor = CorWx(corSerie);
        // The sample is a line for line series, a pointer for 2D and 3D point series, and a square
        // otherwise.
        if (s.Tipo() == SERIE_LINHA || s.Tipo() == SERIE_LINHA_RAPIDA) {
            Caneta(cor, std::max(1, s.Linha().largura));
            Linha(x, y, x + 12 * m_ppp, y);
        } else if (s.Tipo() == SERIE_PONTOS || s.Tipo() == SERIE_PONTOS_3D) {
            wxGraphicsPath c = m_gc.CreatePath();
            Ponteiro(c, s.Ponteiro().estilo, x + 6 * m_ppp, y, 3 * m_px, 3 * m_px);
            Pincel(cor);
            Caneta(CorWx(TonalidadeCor(corSerie, 0.6)), 0.8);
            m_gc.DrawPath(c);
        } else {
            Pincel(cor);
            Caneta(CorWx(TonalidadeCor(corSerie, 0.6)), 0.8);
            m_gc.DrawRectangle(x + 2 * m_ppp, y - 4 * m_ppp, 8 * m_ppp, 8 * m_ppp);
        }
        Fonte(FONTE_LEGENDA, false, COR_TEXTO_EIXO);
        Texto(s.Titulo(), x + 16 * m_ppp, y, 0, 0.5);
        y += m_g.alturaEntradaLegenda;
    }
}

void Desenhista::Series(const ModeloGrafico& m) {
    const auto& p = m_g.plotagem;
    const double dx = m_g.profundidadeX, dy = m_g.profundidadeY;
    m_gc.PushState();
    // The clip covers the plot plus the depth offset to the right and upwards.
    m_gc.Clip(p.x, p.y - dy, p.largura + dx, p.altura + dy);
    for (int i = 0; i < m.NumeroSeries(); ++i) {
        const auto& s = m.Serie(i);
        if (!s.Visivel()) continue;
        switch (s.Tipo()) {
        case SERIE_BARRAS: Barras(s); break;
        case SERIE_HISTOGRAMA: Histograma(s); break;
        case SERIE_PONTOS: Linhas(s); break; // a point series may also join its points
        default: Linhas(s); break;
        }
    }
    m_gc.PopState();
}

// After the axes, so that a point on the frame is not covered by it; the clip leaves room
// for a whole pointer beyond the plot, so that a point at an axis limit is drawn whole.
void Desenhista::PontosEMarcas(const ModeloGrafico& m) {
    const auto& p = m_g.plotagem;
    const double dx = m_g.profundidadeX, dy = m_g.profundidadeY;
    m_gc.PushState();
    const double folga = FolgaPonteiros(m, m_px);
    // The clip is kept in m_areaPontos for stamping, which writes pixels directly and does its own
    // clipping.
    m_areaPontos = wxRect2DDouble(p.x - folga, p.y - dy - folga, p.largura + dx + 2 * folga, p.altura + dy + 2 * folga);
    m_gc.Clip(m_areaPontos.m_x, m_areaPontos.m_y, m_areaPontos.m_width, m_areaPontos.m_height);
    for (int i = 0; i < m.NumeroSeries(); ++i)
        if (m.Serie(i).Visivel() && m.Serie(i).Tipo() == SERIE_PONTOS) Pontos(m.Serie(i));
    for (int i = 0; i < m.NumeroSeries(); ++i)
        if (m.Serie(i).Visivel()) Marcas(m.Serie(i));
    m_gc.PopState();
}

void Desenhista::Graficos3D(const ModeloGrafico& m) {
    const Projecao3D& pr = m_g.projecao;
    const EscalaEixo &ex = m_g.escalaX, &ey = m_g.escalaY, &ez = m_g.escalaZ;
    // Values are normalised to −0.5..0.5 per axis: on an x scale of 0 to 10, the value 7.5 becomes
    // 0.25.
    auto u = [&](double v) { return (v - ex.minimo) / (ex.maximo - ex.minimo) - 0.5; };
    auto v = [&](double val) { return (val - ey.minimo) / (ey.maximo - ey.minimo) - 0.5; };
    auto w = [&](double val) { return (val - ez.minimo) / (ez.maximo - ez.minimo) - 0.5; };
    auto P = [&](double a, double b, double c) {
        const auto q = pr.Projeta(a, b, c);
        return wxPoint2DDouble(q.x, q.y);
    };
    // The walls farthest from the eye carry the grid.
    const double xw = pr.Projeta(0.5, 0, 0).profundidade > pr.Projeta(-0.5, 0, 0).profundidade ? 0.5 : -0.5;
    const double zw = pr.Projeta(0, 0, 0.5).profundidade > pr.Projeta(0, 0, -0.5).profundidade ? 0.5 : -0.5;
    const double yw = pr.Projeta(0, 0.5, 0).profundidade > pr.Projeta(0, -0.5, 0).profundidade ? 0.5 : -0.5;
    auto quad = [&](wxPoint2DDouble a, wxPoint2DDouble b, wxPoint2DDouble c, wxPoint2DDouble d,
                    const wxColour& cor) {
        wxGraphicsPath path = m_gc.CreatePath();
        path.MoveToPoint(a), path.AddLineToPoint(b), path.AddLineToPoint(c), path.AddLineToPoint(d);
        path.CloseSubpath();
        Pincel(cor);
        Caneta(COR_BORDA, 0.8);
        m_gc.DrawPath(path);
    };
    // The three far walls, the z wall, the x wall and the y (floor or ceiling) wall, each carry
    // grid lines for their two axes.
    quad(P(-.5, -.5, zw), P(.5, -.5, zw), P(.5, .5, zw), P(-.5, .5, zw), wxColour(255, 255, 255, 235));
    quad(P(xw, -.5, -.5), P(xw, -.5, .5), P(xw, .5, .5), P(xw, .5, -.5), wxColour(242, 242, 242, 235));
    quad(P(-.5, yw, -.5), P(.5, yw, -.5), P(.5, yw, .5), P(-.5, yw, .5), wxColour(230, 230, 230, 235));
    Caneta(COR_GRADE, 0.8);
    for (double t : ey.marcas) {
        const double b = v(t);
        m_gc.StrokeLine(P(-.5, b, zw).m_x, P(-.5, b, zw).m_y, P(.5, b, zw).m_x, P(.5, b, zw).m_y);
        m_gc.StrokeLine(P(xw, b, -.5).m_x, P(xw, b, -.5).m_y, P(xw, b, .5).m_x, P(xw, b, .5).m_y);
    }
    for (double t : ex.marcas) {
        const double a = u(t);
        m_gc.StrokeLine(P(a, yw, -.5).m_x, P(a, yw, -.5).m_y, P(a, yw, .5).m_x, P(a, yw, .5).m_y);
        m_gc.StrokeLine(P(a, -.5, zw).m_x, P(a, -.5, zw).m_y, P(a, .5, zw).m_x, P(a, .5, zw).m_y);
    }
    for (double t : ez.marcas) {
        const double c = w(t);
        m_gc.StrokeLine(P(-.5, yw, c).m_x, P(-.5, yw, c).m_y, P(.5, yw, c).m_x, P(.5, yw, c).m_y);
        m_gc.StrokeLine(P(xw, -.5, c).m_x, P(xw, -.5, c).m_y, P(xw, .5, c).m_x, P(xw, .5, c).m_y);
    }

    // Axes on the front edges: y on the vertical edge nearest the left wall, x along the
    // front of the floor, depth along the floor's other side.
    const double zf = -zw, xf = -xw;
    const wxPoint2DDouble centro = P(0, 0, 0);
    auto rotula = [&](const EscalaEixo& e, auto posicao, const std::string& titulo, bool negrito) {
        Fonte(FONTE_ROTULOS, false, COR_TEXTO_EIXO);
        Caneta(COR_EIXO, 1);
        const wxPoint2DDouble a = posicao(e.minimo), b = posicao(e.maximo);
        m_gc.StrokeLine(a.m_x, a.m_y, b.m_x, b.m_y);
        double maior = 0;
        wxPoint2DDouble dir;
        for (double t : e.marcas) {
            const wxPoint2DDouble q = posicao(t);
            // Outward from the cube's centre, perpendicular enough to read.
            wxPoint2DDouble d(q.m_x - (a.m_x + b.m_x) / 2 + (a.m_x + b.m_x) / 2 - centro.m_x,
                              q.m_y - (a.m_y + b.m_y) / 2 + (a.m_y + b.m_y) / 2 - centro.m_y);
            const wxPoint2DDouble eixo(b.m_x - a.m_x, b.m_y - a.m_y);
            const double l2 = eixo.m_x * eixo.m_x + eixo.m_y * eixo.m_y;
            if (l2 > 0) {
                const double k = (d.m_x * eixo.m_x + d.m_y * eixo.m_y) / l2;
                // The axis component is removed so the tick points perpendicular to the axis, away
                // from the cube.
                d.m_x -= k * eixo.m_x, d.m_y -= k * eixo.m_y;
            }
            const double n = std::hypot(d.m_x, d.m_y);
            if (n > 0) d.m_x /= n, d.m_y /= n;
            dir = d;
            const double t1 = 4 * m_px;
            m_gc.StrokeLine(q.m_x, q.m_y, q.m_x + d.m_x * t1, q.m_y + d.m_y * t1);
            const std::string texto = FormataRotuloEixo(t, e.decimais);
            const auto tam = Mede(texto, FONTE_ROTULOS, false);
            Fonte(FONTE_ROTULOS, false, COR_TEXTO_EIXO);
            // The labels' reach along the tick direction is kept to place the title beyond them.
            maior = std::max(maior, std::fabs(d.m_x) * tam.largura + std::fabs(d.m_y) * tam.altura);
            // The anchor follows the direction: d.x = 1 gives ax 0, so the text starts right of
            // the tick, and d.x = −1 gives ax 1.
            Texto(texto, q.m_x + d.m_x * (t1 + 2 * m_px), q.m_y + d.m_y * (t1 + 2 * m_px),
                  0.5 - 0.5 * d.m_x, 0.5 - 0.5 * d.m_y);
        }
        if (titulo.empty()) return;
        Fonte(FONTE_TITULO_EIXO, negrito, COR_TEXTO_EIXO);
        const wxPoint2DDouble meio((a.m_x + b.m_x) / 2, (a.m_y + b.m_y) / 2);
        const double dist = 8 * m_px + maior + 4 * m_ppp;
        // An axis counts as vertical when its projected rise is more than twice its run.
        const bool vertical = std::fabs(b.m_y - a.m_y) > std::fabs(b.m_x - a.m_x) * 2;
        if (vertical)
            // Turned upwards, the text's height runs to the right of its anchor for 0: on
            // the left of the cube it must run further left, away from the labels.
            Texto(titulo, meio.m_x + dir.m_x * dist, meio.m_y, 0.5, dir.m_x < 0 ? 1 : 0, M_PI / 2);
        else
            Texto(titulo, meio.m_x + dir.m_x * dist, meio.m_y + dir.m_y * dist, 0.5 - 0.5 * dir.m_x,
                  0.5 - 0.5 * dir.m_y);
    };
    rotula(ey, [&](double t) { return P(xw, v(t), zf); }, m.eixoEsquerdo.titulo, m.eixoEsquerdo.tituloNegrito);
    rotula(ex, [&](double t) { return P(u(t), -.5, zf); }, m.eixoInferior.titulo, m.eixoInferior.tituloNegrito);
    if (m.eixoProfundidade.visivel)
        rotula(ez, [&](double t) { return P(xf, -.5, w(t)); }, m.eixoProfundidade.titulo,
               m.eixoProfundidade.tituloNegrito);

    // Points, farthest first.
    struct Item {
        double x, y, prof;
        CorGrafico cor;
        const SerieGrafico* serie;
        const PontoGrafico* ponto;
    };
    std::vector<Item> itens;
    for (int i = 0; i < m.NumeroSeries(); ++i) {
        const auto& s = m.Serie(i);
        if (!s.Visivel() || s.Tipo() != SERIE_PONTOS_3D) continue;
        for (int k = 0; k < s.NumeroPontos(); ++k) {
            const auto& p = s.Pontos()[static_cast<std::size_t>(k)];
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) continue;
            const auto q = pr.Projeta(u(p.x), v(p.y), w(p.z));
            itens.push_back({q.x, q.y, q.profundidade, s.CorDoPonto(k), &s, &p});
        }
    }
    // Farthest first, so nearer points cover farther ones; ties keep series and point order.
    std::stable_sort(itens.begin(), itens.end(), [](const Item& a, const Item& b) { return a.prof > b.prof; });
    for (const auto& it : itens) {
        // 3D pointers are drawn 20% larger than 2D ones.
        const double rx = std::max(1, it.serie->Ponteiro().largura) * m_px * 1.2;
        const double ry = std::max(1, it.serie->Ponteiro().altura) * m_px * 1.2;
        // A drop line to the floor helps to read the depth.
        const auto chao = pr.Projeta(u(it.ponto->x), -0.5, w(it.ponto->z));
        Caneta(wxColour(150, 150, 150, 120), 0.6, wxPENSTYLE_SOLID);
        m_gc.StrokeLine(it.x, it.y, chao.x, chao.y);
        wxGraphicsPath c = m_gc.CreatePath();
        Ponteiro(c, it.serie->Ponteiro().estilo, it.x, it.y, rx, ry);
        // A radial gradient offset up and to the left gives each pointer a highlight.
        m_gc.SetBrush(m_gc.CreateRadialGradientBrush(it.x - rx / 3, it.y - ry / 3, it.x, it.y, rx * 1.2,
                                                     CorWx(TonalidadeCor(it.cor, 1.6)), CorWx(it.cor)));
        Caneta(CorWx(TonalidadeCor(it.cor, 0.55)), 0.7);
        m_gc.DrawPath(c);
    }
    // Labels are drawn after all the points, in series order and not sorted by depth.
    for (int i = 0; i < m.NumeroSeries(); ++i)
        if (m.Serie(i).Visivel() && m.Serie(i).Tipo() == SERIE_PONTOS_3D && m.Serie(i).Marcas().visivel) {
            Fonte(m.Serie(i).Marcas().tamanhoFonte, false, COR_TEXTO_EIXO);
            for (const auto& p : m.Serie(i).Pontos()) {
                const auto q = pr.Projeta(u(p.x), v(p.y), w(p.z));
                Texto(p.rotulo, q.x, q.y - 5 * m_px, 0.5, 1);
            }
        }
}

void Desenhista::Desenha(const ModeloGrafico& m, const wxRect2DDouble& area) {
    // The state push and pop keep the clip and the settings from leaking to the caller.
    m_gc.SetAntialiasMode(wxANTIALIAS_DEFAULT);
    m_gc.PushState();
    m_area = area;
    m_gc.Clip(area.m_x, area.m_y, area.m_width, area.m_height);
    // The geometry is computed once per drawing, and every part reads it from m_g.
    m_g = Geometria(m, area);
    Painel(m, area);
    Titulo(m);
    if (m_g.pontos3D) {
        Graficos3D(m);
    } else {
        // The wall comes first, then series, axes over them, and finally points and marks over the
        // axes.
        Parede(m);
        Series(m);
        Eixos(m);
        PontosEMarcas(m);
    }
    Legenda(m);
    m_gc.PopState();
}

} // namespace

// Only red, green and blue are carried, so the colour is opaque.
wxColour CorWx(CorGrafico c) {
    return wxColour(static_cast<unsigned char>(VermelhoDe(c)), static_cast<unsigned char>(VerdeDe(c)),
                    static_cast<unsigned char>(AzulDe(c)));
}

double PixelsPorPontoDe(const wxDC& dc) {
    const wxSize ppi = dc.GetPPI();
    // A DC that reports no PPI falls back to 96/72.
    return ppi.y > 0 ? ppi.y / 72.0 : 96.0 / 72.0;
}

void DesenhaGrafico(wxGraphicsContext& gc, const wxRect2DDouble& area, const ModeloGrafico& m, double ppp,
                    bool pontosEmPixels) {
    // Areas under 2 units wide or tall draw nothing.
    if (area.m_width < 2 || area.m_height < 2) return;
    Desenhista(gc, ppp > 0 ? ppp : 96.0 / 72.0, pontosEmPixels).Desenha(m, area);
}

cairo_surface_t* DesenhaImagemTela(cairo_surface_t* janela, const wxSize& tamanho, const wxRect& area,
                                   const ModeloGrafico& m, double ppp, bool pontosEmPixels) {
    if (!janela || tamanho.x <= 0 || tamanho.y <= 0) return nullptr;
    // Colour content has no alpha; the surface is painted white before the chart is drawn on it.
    cairo_surface_t* imagem = cairo_surface_create_similar(janela, CAIRO_CONTENT_COLOR, tamanho.x, tamanho.y);
    if (cairo_surface_status(imagem) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(imagem);
        return nullptr;
    }
    cairo_t* c = cairo_create(imagem);
    cairo_set_source_rgb(c, 1, 1, 1);
    cairo_paint(c);
    {
        std::unique_ptr<wxGraphicsContext> gc(
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(c));
        // As a context on the window's own DC: thin lines on pixel centres.
        if (gc) {
            gc->EnableOffset(true);
            DesenhaGrafico(*gc, wxRect2DDouble(area.x, area.y, area.width, area.height), m, ppp,
                           pontosEmPixels);
        }
    }
    cairo_destroy(c);
    // The caller owns the returned surface and must destroy it.
    return imagem;
}

GeometriaGrafico GeometriaDoDesenho(wxGraphicsContext& gc, const wxRect2DDouble& area,
                                    const ModeloGrafico& m, double ppp) {
    // The layout alone, with the same scale default as a drawing.
    return Desenhista(gc, ppp > 0 ? ppp : 96.0 / 72.0).Geometria(m, area);
}

void DesenhaGrafico(wxDC& dc, const wxRect& area, const ModeloGrafico& m, double ppp) {
    if (ppp <= 0) ppp = PixelsPorPontoDe(dc);
    const wxRect2DDouble r(area.x, area.y, area.width, area.height);
    // A wxGCDC already has a context. Memory, window and printer DCs get a new one; any other kind
    // of DC draws nothing.
    if (auto* gcdc = dynamic_cast<wxGCDC*>(&dc)) {
        if (wxGraphicsContext* gc = gcdc->GetGraphicsContext()) {
            DesenhaGrafico(*gc, r, m, ppp);
            return;
        }
    }
    std::unique_ptr<wxGraphicsContext> gc;
    if (auto* mem = dynamic_cast<wxMemoryDC*>(&dc)) gc.reset(wxGraphicsContext::Create(*mem));
    else if (auto* win = dynamic_cast<wxWindowDC*>(&dc)) gc.reset(wxGraphicsContext::Create(*win));
#if wxUSE_PRINTING_ARCHITECTURE
    else if (auto* prn = dynamic_cast<wxPrinterDC*>(&dc)) gc.reset(wxGraphicsContext::Create(*prn));
#endif
    if (gc) DesenhaGrafico(*gc, r, m, ppp);
}
