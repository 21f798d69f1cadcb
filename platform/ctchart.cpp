/*
 * Wraps a chart model in a window that paints it from a cached Cairo picture. Setters and the
 * model accessors clear m_bImagemValida; Atualiza asks for a repaint only while the repaint switch
 * is on. OnPaint rebuilds the picture when that flag is clear or the client size has changed, and
 * otherwise copies the stored picture to the screen. When no picture can be made, the chart is
 * drawn straight onto the buffered DC. The same model is also drawn into print rectangles, a
 * 24-bit bitmap and an SVG string, and CopiaImagem puts the last two on the clipboard together.
 */
#include "platform/ctchart.h"
#include "platform/desenho_grafico.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/graphics.h>

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <memory>

wxDEFINE_EVENT(EVT_TCHART_EVENTO3, wxCommandEvent);

namespace {
// Screen pixels per typographic point at 96 dpi: 96/72 ≈ 1.333, so a 9-point font is drawn 12
// pixels tall.
constexpr double PIXELS_POR_PONTO_TELA = 96.0 / 72.0;
}

CTChart::CTChart(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 long style)
    : wxWindow(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS) {
    // With a paint-style background wx does not erase before OnPaint, which draws over the whole
    // client area; wxAutoBufferedPaintDC needs this style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CTChart::OnPaint, this);
    Bind(wxEVT_LEFT_DCLICK, &CTChart::OnDuploClique, this);
    Bind(wxEVT_SIZE, &CTChart::OnTamanho, this);
}

CTChart::~CTChart() {
    // The cached picture belongs to this window and is released here.
    if (m_pImagem) cairo_surface_destroy(static_cast<cairo_surface_t*>(m_pImagem));
}

// Turning the switch off only marks the picture stale, so a view can rebuild the chart with no
// repaints in between. Turning it on recalculates the calculated series before Atualiza, so the
// first repaint shows fresh values.
void CTChart::DefineRepintura(bool ligada) {
    m_bImagemValida = false;
    m_bRepintura = ligada;
    if (ligada) {
        m_modelo.RecalculaFuncoes();
        Atualiza();
    }
}

void CTChart::Atualiza() {
    m_bImagemValida = false;
    // The refresh keeps the background because the paint handler covers the whole client area
    // itself.
    if (m_bRepintura) Refresh(false);
}

void CTChart::RemoveSerie(int i) {
    m_bImagemValida = false;
    m_modelo.RemoveSerie(i);
    Atualiza();
}

void CTChart::RemoveTodasSeries() {
    m_bImagemValida = false;
    m_modelo.RemoveTodasSeries();
    Atualiza();
}

// Neither recalculates nor repaints; a later RecalculaSerie or DefineRepintura(true) does both.
void CTChart::DefineFuncao(int serie, int funcao, int fonte) {
    m_bImagemValida = false;
    m_modelo.Serie(serie).DefineFuncao(funcao);
    m_modelo.Serie(serie).DefineFonte(fonte);
}

void CTChart::RecalculaSerie(int serie) {
    m_bImagemValida = false;
    (void)serie;
    // Recalculates every calculated series of the model, whatever index was passed.
    m_modelo.RecalculaFuncoes();
    Atualiza();
}

// Static, so it does not touch the picture; the axis normally comes from EixoEsquerdo() and the
// other accessors, which already mark it stale.
void CTChart::DefineMinMax(EixoGrafico& eixo, double minimo, double maximo) {
    eixo.automatico = false;
    eixo.minimo = minimo;
    eixo.maximo = maximo;
}

void CTChart::DefineAspecto3D(int rotacao, int elevacao) {
    m_bImagemValida = false;
    m_modelo.aspecto.rotacao = rotacao;
    m_modelo.aspecto.elevacao = elevacao;
}

void CTChart::AplicaEstilo(const EstiloGrafico& estilo, OpcoesEstilo opcoes) {
    m_bImagemValida = false;
    // Colour-gradient options stay on only when the surface supports full gradients, which
    // SuportaGradienteCompleto reports as true here.
    opcoes.suporteCores = opcoes.suporteCores && SuportaGradienteCompleto();
    AplicaEstiloGrafico(m_modelo, estilo, opcoes);
    Atualiza();
}

// Returns false when the DC has no Cairo context, the client area is empty or no picture can be
// made; OnPaint then draws directly. The picture is rebuilt when it is missing, stale or made for
// another size: after a resize from 400×300 to 500×300, m_tamanhoImagem no longer matches and the
// picture is redrawn.
bool CTChart::PintaImagem(wxDC& dc) {
    auto* cr = static_cast<cairo_t*>(dc.GetImpl()->GetCairoContext());
    const wxSize t = GetClientSize();
    if (!cr || t.x <= 0 || t.y <= 0) return false;
    auto* imagem = static_cast<cairo_surface_t*>(m_pImagem);
    if (!imagem || !m_bImagemValida || t != m_tamanhoImagem) {
        if (imagem) cairo_surface_destroy(imagem);
        m_pImagem = nullptr;
        // The picture is made from the window's own target surface and covers the whole client
        // size, with the chart in AreaDesenho above the bottom strip.
        imagem = DesenhaImagemTela(cairo_get_target(cr), t, AreaDesenho(), m_modelo,
                                   PIXELS_POR_PONTO_TELA);
        if (!imagem) return false;
        m_pImagem = imagem;
        m_tamanhoImagem = t;
        m_bImagemValida = true;
    }
    cairo_save(cr);
    // SOURCE replaces the pixels instead of blending them, and the picture has no alpha, so the
    // window shows exactly the picture.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_surface(cr, imagem, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    return true;
}

void CTChart::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    if (PintaImagem(dc)) return;
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    DesenhaGrafico(dc, AreaDesenho(), m_modelo, PIXELS_POR_PONTO_TELA);
}

wxRect CTChart::AreaDesenho() const {
    wxRect area = GetClientRect();
    // A 300-pixel client height with a 24-pixel strip leaves 276; the height is clamped at 0 when
    // the strip is taller than the window.
    area.height = std::max(0, area.height - m_nFaixaInferior);
    return area;
}

void CTChart::ReservaFaixaInferior(int pixels) {
    pixels = std::max(0, pixels);
    // An unchanged height skips the invalidation and the redraw.
    if (pixels == m_nFaixaInferior) return;
    m_nFaixaInferior = pixels;
    m_bImagemValida = false;
    Refresh(false);
}

void CTChart::PoeNosCantosInferiores(wxWindow* esquerda, wxWindow* direita) {
    int faixa = 0;
    for (wxWindow* c : {esquerda, direita}) {
        if (!c) continue;
        // A child is placed in this window's client coordinates, with origin 0,0; a sibling is
        // placed in the parent's coordinates, using this window's rectangle.
        const wxRect r = c->GetParent() == this ? wxRect(GetClientSize()) : GetRect();
        const wxSize s = c->GetBestSize();
        // The right control is aligned to the right edge but never left of r.x: for r at x 0,
        // width 500 and a 40-wide control, x = 499 + 1 − 40 = 460.
        const int x = c == esquerda ? r.x : std::max(r.x, r.GetRight() + 1 - s.x);
        c->SetSize(x, std::max(r.y, r.GetBottom() + 1 - s.y), s.x, s.y);
        faixa = std::max(faixa, s.y);
    }
    ReservaFaixaInferior(faixa);
}

void CTChart::OnDuploClique(wxMouseEvent&) {
    wxCommandEvent evento(EVT_TCHART_EVENTO3, GetId());
    evento.SetEventObject(this);
    // As a command event it reaches handlers on this window first and then propagates to its
    // parents.
    ProcessWindowEvent(evento);
}

void CTChart::OnTamanho(wxSizeEvent& e) {
    // The picture is marked stale, and the event is skipped so the default size handling still
    // runs.
    m_bImagemValida = false;
    Refresh(false);
    e.Skip();
}

void CTChart::DesenhaEm(wxDC& dc, const wxRect& area) const {
    // With no scale given, the DC's own resolution sets the points-to-pixels scale.
    DesenhaGrafico(dc, area, m_modelo);
}

void CTChart::Imprime(wxDC& dc, const wxRect& area, const EstiloGrafico& estilo,
                      double pixelsPorPonto) {
    // The gradient is switched for the print by the style's rule and afterwards set from the
    // style's bGradiente, not from the value it had before.
    m_modelo.painel.gradienteVisivel = GradienteNaImpressao(estilo);
    DesenhaGrafico(dc, area, m_modelo, pixelsPorPonto);
    m_modelo.painel.gradienteVisivel = estilo.bGradiente != 0;
}

wxBitmap CTChart::Imagem(const wxSize& tamanho) const {
    // The bitmap is cleared to white and the chart fills the whole size, with no bottom strip.
    wxBitmap bmp(tamanho, 24);
    wxMemoryDC dc(bmp);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    DesenhaGrafico(dc, wxRect(tamanho), m_modelo, PIXELS_POR_PONTO_TELA);
    // The bitmap is deselected from the DC before it is returned.
    dc.SelectObject(wxNullBitmap);
    return bmp;
}

std::string CTChart::ImagemSVG(const wxSize& tamanho) const {
    std::string svg;
    // Cairo's write callback appends each chunk of SVG output to the string passed as its closure.
    auto escreve = [](void* destino, const unsigned char* dados, unsigned int n) {
        static_cast<std::string*>(destino)->append(reinterpret_cast<const char*>(dados), n);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_t* superficie =
        cairo_svg_surface_create_for_stream(escreve, &svg, tamanho.x, tamanho.y);
    cairo_t* cr = cairo_create(superficie);
    {
        // The wx context lives only in this block, so it is gone before cairo_destroy releases cr.
        std::unique_ptr<wxGraphicsContext> gc(
            wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr));
        if (gc)
            DesenhaGrafico(*gc, wxRect2DDouble(0, 0, tamanho.x, tamanho.y), m_modelo,
                           PIXELS_POR_PONTO_TELA);
    }
    cairo_destroy(cr);
    // Finishing flushes the rest of the SVG through the callback; svg is complete only after this
    // call.
    cairo_surface_finish(superficie);
    cairo_surface_destroy(superficie);
    return svg;
}

bool CTChart::CopiaImagem() {
    // A client width of 10 or less, as in a window not yet laid out, falls back to 600×400.
    const wxSize tamanho = GetClientSize().x > 10 ? GetClientSize() : wxSize(600, 400);
    wxClipboardLocker trava;
    if (!trava) return false;
    // The composite and its parts are handed to the clipboard by SetData.
    auto* dados = new wxDataObjectComposite;
    // The bitmap is added as the preferred format, ahead of the SVG.
    dados->Add(new wxBitmapDataObject(Imagem(tamanho)), true);
    const std::string svg = ImagemSVG(tamanho);
    auto* vetor = new wxCustomDataObject(wxDataFormat("image/svg+xml"));
    vetor->SetData(svg.size(), svg.data());
    dados->Add(vetor);
    return wxTheClipboard->SetData(dados);
}
