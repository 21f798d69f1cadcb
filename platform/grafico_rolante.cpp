/*
 * Shows a TracoRolante as a wxWidgets window: the window owns the trace, passes each setting and
 * each new value to it, and asks for a repaint. The paint handler draws everything again from the
 * trace's geometry and values into a buffered device context. The text and colour setters run
 * Redesenha, which erases the trace, while a size change keeps it.
 */
#include "platform/grafico_rolante.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

bool CGraficoRolante::Cria(long estilo, const wxRect& r, wxWindow* parent, wxWindowID id) {
    if (!Create(parent, id, r.GetPosition(), r.GetSize(), estilo | wxBORDER_SUNKEN | wxFULL_REPAINT_ON_RESIZE))
        return false;
    // The paint background style lets wxAutoBufferedPaintDC in OnPaint draw without the system
    // erasing the window first, and Desenha fills the whole client area itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CGraficoRolante::OnPaint, this);
    Bind(wxEVT_SIZE, &CGraficoRolante::OnTamanho, this);
    const wxSize c = GetClientSize();
    // The client size goes to the trace before the first redraw, as each later size event does in
    // OnTamanho.
    m_traco.DefineTamanho(c.x, c.y);
    Redesenha();
    return true;
}

void CGraficoRolante::DefineEscala(double inferior, double superior, int decimais) {
    m_traco.DefineEscala(inferior, superior, decimais);
    Refresh(false);
}

void CGraficoRolante::DefineTextoX(const wxString& texto) {
    m_szTextoX = texto;
    Redesenha();
}

void CGraficoRolante::DefineTextoY(const wxString& texto) {
    m_szTextoY = texto;
    Redesenha();
}

void CGraficoRolante::DefineCorGrade(const wxColour& cor) {
    m_crGrade = cor;
    Redesenha();
}

void CGraficoRolante::DefineCorLinha(const wxColour& cor) {
    m_crLinha = cor;
    Redesenha();
}

void CGraficoRolante::DefineCorFundo(const wxColour& cor) {
    m_crFundo = cor;
    Redesenha();
}

void CGraficoRolante::Redesenha() {
    m_traco.Redesenha();
    Refresh(false);
}

double CGraficoRolante::AcrescentaPonto(double valor) {
    const double anterior = m_traco.AcrescentaPonto(valor);
    Refresh(false);
    return anterior;
}

void CGraficoRolante::OnTamanho(wxSizeEvent& e) {
    const wxSize c = GetClientSize();
    m_traco.DefineTamanho(c.x, c.y);
    Refresh(false);
    // Skip lets wxWidgets go on handling the size event after the trace has taken the new size.
    e.Skip();
}

void CGraficoRolante::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    Desenha(dc);
}

void CGraficoRolante::Desenha(wxDC& dc) const {
    const TracoRolante& t = m_traco;
    const int w = t.LarguraCliente(), h = t.AlturaCliente();
    const int esq = t.Esquerda(), topo = t.Topo(), dir = t.Direita(), inf = t.Inferior();
    dc.SetBrush(wxBrush(m_crFundo));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(0, 0, w, h);

    // Frame and three dotted lines.
    dc.SetPen(wxPen(m_crGrade, 1));
    // The frame sits one pixel outside the plot at dir + 1 and inf + 1, so the trace's rows topo +
    // 1 .. inf and the clip below fall inside it.
    const wxPoint moldura[] = {{esq, topo}, {dir + 1, topo}, {dir + 1, inf + 1}, {esq, inf + 1}, {esq, topo}};
    dc.DrawLines(5, moldura);
    // The outer dotted rows lie a quarter of the client height less 35 above and below the middle:
    // with topo 10, inf 110 and h 175 they are rows 25, 60 and 95.
    const int meio = (topo + inf) / 2, quarto = (h - 35) / 4;
    for (int linha : {meio - quarto, meio, meio + quarto})
        for (int x = esq; x < dir; x += 4) dc.DrawPoint(x, linha);

    // Texts: the range labels at the left, the axis texts below and turned at the left.
    wxFont fonte(wxFontInfo(wxSize(0, 14)).Family(wxFONTFAMILY_SWISS).Light());
    dc.SetFont(fonte);
    dc.SetTextForeground(m_crGrade);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    const wxString superior = wxString::FromUTF8(TextoLimiteRolante(t.LimiteSuperior(), t.Decimais()));
    const wxString inferior = wxString::FromUTF8(TextoLimiteRolante(t.LimiteInferior(), t.Decimais()));
    wxCoord tw, th, desc;
    dc.GetTextExtent(superior, &tw, &th);
    dc.DrawText(superior, esq - 4 - tw, topo);
    dc.GetTextExtent(inferior, &tw, &th, &desc);
    // Subtracting the ascent (height less descent) puts the lower label's baseline on inf, while
    // the upper label's top is at topo.
    dc.DrawText(inferior, esq - 4 - tw, inf - (th - desc));
    dc.GetTextExtent(m_szTextoX, &tw, &th);
    dc.DrawText(m_szTextoX, (esq + dir) / 2 - tw / 2, inf + 4);
    dc.GetTextExtent(m_szTextoY, &tw, &th, &desc);
    // Turned 90 degrees: centred on its baseline at the middle of the left margin.
    dc.DrawRotatedText(m_szTextoY, esq / 2 - (th - desc), (topo + inf) / 2 + tw / 2, 90);

    // The trace, cut at the frame.
    dc.SetClippingRegion(esq + 1, topo + 1, std::max(0, dir - esq), std::max(0, inf - topo));
    dc.SetPen(wxPen(m_crLinha, 1));
    // The clip covers columns esq + 1 .. dir and rows topo + 1 .. inf; segments come newest first
    // and lie further left as they age, so the first one ending left of esq ends the loop.
    for (const auto& s : t.Segmentos()) {
        if (s.x1 < esq) break;
        dc.DrawLine(s.x0, s.y0, s.x1, s.y1);
    }
    dc.DestroyClippingRegion();
}
