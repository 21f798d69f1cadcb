/*
 * Draws the ruler above a report's text and lets its markers be dragged. At idle time LeVista
 * copies the view's margins, paper width, unit, caret paragraph's indents and tabs, and horizontal
 * scroll, and the ruler repaints only when one of them changed. PixelDe and TwipsDe map twips to
 * ruler pixels and back through the display PPI, the text's left offset and the scroll. A left
 * press picks a marker and captures the mouse; each move snaps it and draws a dotted guide over
 * the text through an overlay; release applies it to the selection, and a lost capture drops it.
 */
#include "report_editor/ui/text_ruler.h"

#include "report_editor/ui/conversao_rica.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/wordpad_view.h"
#include "shell/nucleo/opcoes_programa.h"

#include <wx/dcclient.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>

namespace {
constexpr int ALTURA = 28;
constexpr int ESCALA_TOPO = 2, ESCALA_BASE = 15;

void Triangulo(wxDC& dc, int x, int y, bool bParaBaixo) {
    const wxPoint p[3] = {{x - 4, y}, {x + 4, y}, {x, bParaBaixo ? y + 5 : y - 5}};
    dc.DrawPolygon(3, p);
}
} // namespace

// The unit starts as entry 1 of the unit table, the same entry LeVista falls back to for an
// out-of-range unit setting.
CTextRuler::CTextRuler(wxWindow* pai, CWordPadView* vista)
    : wxWindow(pai, 32937 - 30000, wxDefaultPosition, wxSize(-1, ALTURA), wxFULL_REPAINT_ON_RESIZE),
      m_pVista(vista), m_unidade(MeasurementUnitTable()[1]) {
    SetName("regua");
    SetMinSize(wxSize(-1, ALTURA));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // A display that reports no horizontal PPI is taken as 96.
    m_nPpi = wxGetDisplayPPI().x > 0 ? wxGetDisplayPPI().x : 96;
    Bind(wxEVT_PAINT, &CTextRuler::AoPintar, this);
    Bind(wxEVT_IDLE, &CTextRuler::AoOcioso, this);
    Bind(wxEVT_LEFT_DOWN, &CTextRuler::AoBotao, this);
    Bind(wxEVT_MOTION, &CTextRuler::AoMover, this);
    Bind(wxEVT_LEFT_UP, &CTextRuler::AoSoltar, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CTextRuler::AoPerderCaptura, this);
}

// The product is done in 64 bits so large twip values cannot overflow. At 96 PPI, offset 15 and no
// scroll, 1440 twips gives 15 + 96 = 111.
int CTextRuler::PixelDe(int twips) const {
    return m_nDeslocamento - m_nRolagem + static_cast<int>(static_cast<long long>(twips) * m_nPpi / 1440);
}

// Truncating inverse of PixelDe: at 96 PPI, offset 15 and no scroll, x 111 gives 1440 twips, each
// pixel standing for 15 twips.
int CTextRuler::TwipsDe(int x) const {
    return static_cast<int>(static_cast<long long>(x + m_nRolagem - m_nDeslocamento) * 1440 / m_nPpi);
}

bool CTextRuler::LeVista() {
    // Nothing is read during a drag, so the paragraph's stored format cannot overwrite the dragged
    // marker.
    if (!m_pVista || !m_pVista->Controle() || m_arrastando != Marcador::Nenhum)
        return false;
    bool mudou = false;
    if (!(m_pVista->Margens() == m_margens) || m_pVista->LarguraPapel() != m_nPapel) {
        m_margens = m_pVista->Margens();
        m_nPapel = m_pVista->LarguraPapel();
        mudou = true;
    }
    const int u = Editor().opcoes ? Editor().opcoes->nUnidade : UNIDADE_CENTIMETRO;
    // A unit setting outside 0 to 3 falls back to entry 1.
    const MeasurementUnit& atual = MeasurementUnitTable()[static_cast<std::size_t>(u >= 0 && u < 4 ? u : 1)];
    if (atual.nTwipsPorUnidade != m_unidade.nTwipsPorUnidade || atual.abreviacao != m_unidade.abreviacao) {
        m_unidade = atual;
        mudou = true;
    }
    CControleRico* c = m_pVista->Controle();
    wxRichTextAttr a;
    c->GetStyle(c->GetInsertionPoint(), a);
    const MarcadoresRegua m = MarcadoresDoParagrafo(ParagrafoDeAtributos(a), W());
    if (m.nPar != m_marcadores.nPar || m.nPrimeira != m_marcadores.nPrimeira ||
        m.nDireito != m_marcadores.nDireito || m.tabs != m_marcadores.tabs) {
        m_marcadores = m;
        mudou = true;
    }
    int xv = 0, yv = 0, px = 1, py = 1;
    c->GetViewStart(&xv, &yv);
    c->GetScrollPixelsPerUnit(&px, &py);
    // The text's left edge in ruler pixels: the control's x position, its 15-pixel left margin and
    // half its border width.
    const int deslocamento = c->GetPosition().x + 15 + c->GetWindowBorderSize().x / 2;
    if (xv * px != m_nRolagem || deslocamento != m_nDeslocamento) {
        m_nRolagem = xv * px;
        m_nDeslocamento = deslocamento;
        mudou = true;
    }
    return mudou;
}

void CTextRuler::AoOcioso(wxIdleEvent& e) {
    if (LeVista())
        Refresh(false);
    e.Skip();
}

void CTextRuler::AoPintar(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour janela = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour texto = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour sombra = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const wxSize t = GetClientSize();
    dc.SetBackground(wxBrush(face));
    dc.Clear();
    // x0 is the left margin, xW the end of the printable width, xP the paper's right edge.
    const int x0 = PixelDe(0), xW = PixelDe(W()), xP = PixelDe(P());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(face));
    dc.DrawRectangle(xW, ESCALA_TOPO, xP - xW, ESCALA_BASE - ESCALA_TOPO);
    dc.SetBrush(wxBrush(janela));
    dc.DrawRectangle(x0, ESCALA_TOPO, xW - x0, ESCALA_BASE - ESCALA_TOPO);
    dc.SetPen(wxPen(sombra));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(x0 - 1, ESCALA_TOPO - 1, xP - x0 + 2, ESCALA_BASE - ESCALA_TOPO + 2);
    // Ticks and numbers up to P, skipping W.
    dc.SetPen(wxPen(texto));
    const MeasurementUnit& u = m_unidade;
    // Multiples of the large step, which carry the numbers, and W itself get no tick; medium steps
    // get a longer one.
    for (int x = u.nPassoPequeno; x < P(); x += u.nPassoPequeno) {
        if (x % u.nPassoGrande == 0 || x == W())
            continue;
        const int px = PixelDe(x);
        if (x % u.nPassoMedio == 0)
            dc.DrawLine(px, 6, px, 11);
        else
            dc.DrawLine(px, 7, px, 9);
    }
    wxFont fonte = GetFont();
    fonte.SetPixelSize(wxSize(0, 9));
    dc.SetFont(fonte);
    dc.SetTextForeground(texto);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const NumeroRegua& n : NumerosRegua(u, P(), W())) {
        const wxString s(n.texto);
        const wxSize ts = dc.GetTextExtent(s);
        dc.DrawText(s, PixelDe(n.twips) - ts.x / 2, 8 - ts.y / 2);
    }
    // The lower band and the default tab ticks every 720 twips after the last stop.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(janela));
    dc.DrawRectangle(0, 21, t.x, 6);
    dc.SetPen(wxPen(texto));
    int ultimo = 0;
    for (int tab : m_marcadores.tabs)
        ultimo = std::max(ultimo, tab);
    // Default tabs start at the first multiple of 720 past the last stop: a last stop at 1000
    // gives 1440, 2160 and on up to W; with no stops they start at 720.
    for (int x = (ultimo / 720 + 1) * 720; x < W(); x += 720)
        dc.DrawLine(PixelDe(x), 16, PixelDe(x), 18);
    // Markers: first line above, the indent pair and the right indent below, tabs as L.
    dc.SetBrush(wxBrush(face));
    dc.SetPen(wxPen(texto));
    Triangulo(dc, PixelDe(m_marcadores.nPrimeira), 16, true);
    Triangulo(dc, PixelDe(m_marcadores.nPar), 26, false);
    dc.DrawRectangle(PixelDe(m_marcadores.nPar) - 4, 26, 9, 2);
    Triangulo(dc, PixelDe(m_marcadores.nDireito), 26, false);
    for (int tab : m_marcadores.tabs)
        if (tab > 0) {
            const int px = PixelDe(tab);
            dc.DrawLine(px, 20, px, 26);
            dc.DrawLine(px, 25, px + 5, 25);
        }
}

void CTextRuler::AoBotao(wxMouseEvent& e) {
    // Read first so the hit test uses the current markers.
    LeVista();
    const int x = e.GetX(), y = e.GetY();
    auto perto = [&](int twips) { return std::abs(PixelDe(twips) - x) <= 4; };
    m_nTab = -1;
    // The paragraph indent is tested first, so where it meets the first-line marker a press at y
    // 20 or more takes it: Par from y 25, ParSozinho from 20 to 24.
    if (perto(m_marcadores.nPar) && y >= 20)
        m_arrastando = y >= 25 ? Marcador::Par : Marcador::ParSozinho;
    else if (perto(m_marcadores.nPrimeira) && y >= 14 && y < 22)
        m_arrastando = Marcador::Primeira;
    else if (perto(m_marcadores.nDireito) && y >= 20)
        m_arrastando = Marcador::Direito;
    else {
        for (std::size_t i = 0; i < m_marcadores.tabs.size(); ++i)
            if (m_marcadores.tabs[i] > 0 && perto(m_marcadores.tabs[i])) {
                m_nTab = static_cast<int>(i);
                break;
            }
        // No stop within 4 pixels: a new one is made at the snapped press position, at least 1
        // twip; a negative index means none could be added.
        if (m_nTab < 0)
            m_nTab = NovaTabulacao(m_marcadores, std::max(1, AjustaPasso(TwipsDe(x), m_unidade.nPassoMinimo)));
        if (m_nTab < 0)
            return; // all 32 in use
        m_arrastando = Marcador::Tab;
    }
    m_nInicioPar = m_marcadores.nPar;
    m_nInicioPrimeira = m_marcadores.nPrimeira;
    CaptureMouse();
    // The marker jumps to the press position at once.
    Move(e.GetPosition());
}

void CTextRuler::Move(const wxPoint& p) {
    const int twips = AjustaPasso(TwipsDe(p.x), m_unidade.nPassoMinimo);
    // dentro tells MoveMarcador whether the pointer is in y 0 to 28 and between the left margin
    // and the paper's edge.
    const bool dentro = p.y >= 0 && p.y < 17 + 12 && p.x >= PixelDe(0) && p.x <= PixelDe(P());
    MoveMarcador(m_marcadores, m_arrastando, m_nTab, twips, P(), dentro, m_nInicioPar, m_nInicioPrimeira);
    int pos = 0;
    switch (m_arrastando) {
    case Marcador::Par: case Marcador::ParSozinho: pos = m_marcadores.nPar; break;
    case Marcador::Primeira: pos = m_marcadores.nPrimeira; break;
    case Marcador::Direito: pos = m_marcadores.nDireito; break;
    case Marcador::Tab: pos = m_marcadores.tabs[static_cast<std::size_t>(m_nTab)]; break;
    case Marcador::Nenhum: return;
    }
    DesenhaLinha(pos);
    Refresh(false);
}

void CTextRuler::DesenhaLinha(int twips) {
    CControleRico* c = m_pVista->Controle();
    wxClientDC dc(c);
    // Clearing the overlay erases the previous guide line before the new one is drawn.
    wxDCOverlay sobre(m_overlay, &dc);
    sobre.Clear();
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1, wxPENSTYLE_DOT));
    const int x = PixelDe(twips) - c->GetPosition().x;
    dc.DrawLine(x, 0, x, c->GetClientSize().y);
}

void CTextRuler::AoMover(wxMouseEvent& e) {
    if (HasCapture() && m_arrastando != Marcador::Nenhum)
        Move(e.GetPosition());
}

void CTextRuler::AoSoltar(wxMouseEvent& e) {
    if (!HasCapture() || m_arrastando == Marcador::Nenhum)
        return;
    Move(e.GetPosition());
    Termina(true);
}

// The drag ends unapplied; the next idle read restores the markers from the paragraph.
void CTextRuler::AoPerderCaptura(wxMouseCaptureLostEvent&) { Termina(false); }

void CTextRuler::Termina(bool bAplicar) {
    {
        wxClientDC dc(m_pVista->Controle());
        wxDCOverlay sobre(m_overlay, &dc);
        sobre.Clear();
    }
    m_overlay.Reset();
    m_pVista->Controle()->Refresh();
    if (HasCapture())
        ReleaseMouse();
    m_arrastando = Marcador::Nenhum;
    if (!bAplicar)
        return;
    // The indents and the tab stops go to every paragraph of the selection; alignment and
    // bullets stay each paragraph's own.
    ParagrafoParcial p;
    p.f = FormatoDaRegua(m_marcadores, W());
    p.bRecuoInicial = p.bDeslocamento = p.bRecuoDireito = p.bTabulacoes = true;
    m_pVista->AplicaFormatoParagrafo(p);
    // Read again so the ruler shows the format as applied.
    LeVista();
    Refresh(false);
}
