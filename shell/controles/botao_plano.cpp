/*
 * Draws a flat button entirely by hand: six colours hold a background and text pair for the
 * hovered, away and focused states, and AoPintar picks a pair from the pointer, press and focus
 * state, then draws background, bevel, icon, caption and focus frame. The mouse handlers track
 * hover and press, capturing the mouse so the release is seen even outside; Clica toggles the mark
 * when the button is a check box and sends wxEVT_BUTTON carrying that mark. A transparent button
 * paints the bitmap CopiaFundo cut from its parent's drawing, which a system colour change
 * discards.
 */
#include "shell/controles/botao_plano.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>

CBotaoPlano::CBotaoPlano(wxWindow* pai, wxWindowID id, const wxString& rotulo, const wxPoint& pos,
                         const wxSize& tamanho, bool bMarcacao) {
    Inicia();
    Create(pai, id, rotulo, pos, tamanho, bMarcacao);
}

bool CBotaoPlano::Create(wxWindow* pai, wxWindowID id, const wxString& rotulo, const wxPoint& pos,
                         const wxSize& tamanho, bool bMarcacao) {
    // wxWANTS_CHARS lets Space and Return reach AoTecla as key events.
    if (!wxControl::Create(pai, id, pos, tamanho, wxBORDER_NONE | wxWANTS_CHARS)) return false;
    SetLabel(rotulo);
    m_bComMarca = bMarcacao;
    // AoPintar covers every pixel through wxAutoBufferedPaintDC, which expects this background
    // style.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CBotaoPlano::AoPintar, this);
    Bind(wxEVT_ENTER_WINDOW, &CBotaoPlano::AoEntrar, this);
    Bind(wxEVT_LEAVE_WINDOW, &CBotaoPlano::AoSair, this);
    Bind(wxEVT_LEFT_DOWN, &CBotaoPlano::AoPressionar, this);
    Bind(wxEVT_LEFT_DCLICK, &CBotaoPlano::AoPressionar, this); // a double click is a press
    Bind(wxEVT_LEFT_UP, &CBotaoPlano::AoSoltar, this);
    Bind(wxEVT_SET_FOCUS, &CBotaoPlano::AoFoco, this);
    Bind(wxEVT_KILL_FOCUS, &CBotaoPlano::AoFoco, this);
    Bind(wxEVT_KEY_DOWN, &CBotaoPlano::AoTecla, this);
    // Losing the capture drops the press, so the button neither stays drawn down nor takes a later
    // release as a click.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        m_bPressionado = false;
        Refresh();
    });
    // Colours return to the system ones, discarding any DeslocaCor shading, and the saved
    // background is dropped since the parent repaints in the new colours.
    Bind(wxEVT_SYS_COLOUR_CHANGED, [this](wxSysColourChangedEvent& e) {
        RestauraCores();
        m_bmpFundo = wxBitmap();
        Refresh();
        e.Skip();
    });
    SetInitialSize(tamanho);
    return true;
}

void CBotaoPlano::Inicia() {
    RestauraCores();
}

void CBotaoPlano::RestauraCores() {
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour texto = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNTEXT);
    // Even indices are backgrounds and odd ones texts, as CorBotao lays out, so each of the three
    // states starts as the system face and text.
    for (int i = 0; i < 6; i += 2) {
        m_crCores[i] = face;
        m_crCores[i + 1] = texto;
    }
}

wxColour CBotaoPlano::DeslocaCorRGB(const wxColour& c, int s) {
    const int r = c.Red(), g = c.Green(), b = c.Blue();
    // The shade is cut to what the nearest channel allows, so hue is kept: (200, 100, 50) with s =
    // 80 gives s = 55 and (255, 155, 105); with s = -80 it gives -50 and (150, 50, 0).
    if (s > 0)
        s = std::min({s, 255 - r, 255 - g, 255 - b});
    else if (s < 0)
        s = std::max({s, -r, -g, -b});
    return wxColour(static_cast<unsigned char>(r + s), static_cast<unsigned char>(g + s),
                    static_cast<unsigned char>(b + s));
}

int CBotaoPlano::DeslocaCor(int indice, int sombra, bool bRepinta) {
    if (indice < 0 || indice > 5) return 3;
    if (sombra < -255 || sombra > 255) return 5;
    m_crCores[indice] = DeslocaCorRGB(m_crCores[indice], sombra);
    if (bRepinta) Refresh();
    return 0;
}

namespace {
template <typename F> wxImage Transforma(const wxImage& origem, F&& f) {
    wxImage img = origem.Copy();
    unsigned char* p = img.GetData();
    // Walks the RGB triples only; wxImage keeps alpha apart, so it stays as it was. Black pixels
    // are skipped and stay black.
    const long n = static_cast<long>(img.GetWidth()) * img.GetHeight();
    for (long i = 0; i < n; ++i, p += 3)
        if (p[0] || p[1] || p[2]) f(p);
    return img;
}
} // namespace

wxImage CBotaoPlano::CopiaCinza(const wxImage& img) {
    return Transforma(img, [](unsigned char* p) {
        // Truncated luminance: pure red (255, 0, 0) becomes 76 in each channel.
        const auto g = static_cast<unsigned char>(0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]);
        p[0] = p[1] = p[2] = g;
    });
}

wxImage CBotaoPlano::CopiaEscura(const wxImage& img) {
    return Transforma(img, [](unsigned char* p) {
        for (int i = 0; i < 3; ++i)
            p[i] = static_cast<unsigned char>(p[i] - 0.25 * p[i]);
    });
}

int CBotaoPlano::DefineIcone(const wxBitmap& icone, int segundo) {
    // Both are cleared first so an invalid icon leaves none rather than the previous one.
    m_bmpDentro = m_bmpFora = wxBitmap();
    if (!icone.IsOk()) {
        Refresh();
        return 1;
    }
    m_bmpDentro = icone;
    // Any other value of segundo, ICONE_NENHUM included, leaves no away icon, so AoPintar shows
    // the first one in every state.
    if (segundo == ICONE_CINZA)
        m_bmpFora = wxBitmap(CopiaCinza(icone.ConvertToImage()));
    else if (segundo == ICONE_ESCURO)
        m_bmpFora = wxBitmap(CopiaEscura(icone.ConvertToImage()));
    // The best size includes the icon's width and height, so it must be recomputed.
    InvalidateBestSize();
    Refresh();
    return 0;
}

int CBotaoPlano::DefineIcone(const wxBitmap& dentro, const wxBitmap& fora) {
    // Goes through the one-icon form; when either bitmap is bad both are cleared, so the button
    // never keeps half a pair.
    if (DefineIcone(dentro) != 0 || !fora.IsOk()) {
        m_bmpDentro = m_bmpFora = wxBitmap();
        return 1;
    }
    m_bmpFora = fora;
    return 0;
}

void CBotaoPlano::DefineDica(const wxString& texto, bool bAtiva) {
    if (bAtiva)
        SetToolTip(texto);
    else
        UnsetToolTip();
}

void CBotaoPlano::DefineTransparente(bool bRepinta) {
    m_bTransparente = true;
    m_bmpFundo = wxBitmap();
    if (bRepinta) Refresh();
}

int CBotaoPlano::CopiaFundo(wxDC* dc) {
    if (!m_bTransparente || !dc) return 5;
    const wxRect r = GetRect();
    // Whether the background changed is decided before it is cleared, since afterwards it would
    // always look new.
    const bool bNovo =
        !m_bmpFundo.IsOk() || m_ptFundo != r.GetPosition() || m_bmpFundo.GetSize() != r.GetSize();
    m_bmpFundo = wxBitmap();
    // A button with no area ends with no background, so AoPintar falls back to the parent's
    // colour.
    if (r.width <= 0 || r.height <= 0) return 0;
    // An off-screen image gives its pixels directly; any other context is copied from.
    auto* mem = dynamic_cast<wxMemoryDC*>(dc);
    const wxBitmap origem = mem ? mem->GetSelectedBitmap() : wxBitmap();
    // r is in the parent's coordinates, so dc is read at the button's place in its parent: a
    // memory dc whose bitmap covers r gives a sub-bitmap, anything else is blitted from.
    if (origem.IsOk() && wxRect(origem.GetSize()).Contains(r)) {
        m_bmpFundo = origem.GetSubBitmap(r);
    } else {
        m_bmpFundo = wxBitmap(r.width, r.height);
        wxMemoryDC copia(m_bmpFundo);
        copia.Blit(0, 0, r.width, r.height, dc, r.x, r.y);
    }
    m_ptFundo = r.GetPosition();
    // The parent may paint after the button did: show the new background at once.
    if (bNovo) Refresh();
    return 0;
}

wxSize CBotaoPlano::TamanhoConteudo() const {
    wxClientDC dc(const_cast<CBotaoPlano*>(this));
    dc.SetFont(GetFont());
    wxSize t = dc.GetMultiLineTextExtent(wxControl::RemoveMnemonics(GetLabel()));
    // Caption 40 x 13 with a 16 x 16 icon: 40 + 16 = 56, plus 16 + 3 + 4 gives 79 wide; 13 + 10 =
    // 23 against 16 + 6 = 22 gives 23 high.
    int w = t.x + 16, h = t.y + 10;
    if (m_bmpDentro.IsOk()) {
        w += m_bmpDentro.GetWidth() + m_ptOrigemImagem.x + 4;
        h = std::max(h, m_bmpDentro.GetHeight() + 2 * m_ptOrigemImagem.y);
    }
    return wxSize(w, h);
}

wxSize CBotaoPlano::DoGetBestSize() const {
    wxSize t = TamanhoConteudo();
    // The 79 x 23 example becomes 79 x 25.
    t.IncTo(wxSize(75, 25));
    return t;
}

void CBotaoPlano::AoPintar(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize tam = GetClientSize();
    // A check-box button stays drawn pressed while it is marked.
    const bool pressionado = m_bPressionado || (m_bComMarca && m_nMarcado);
    const bool foco = HasFocus();
    const bool habilitado = IsEnabled();
    const bool dentro = habilitado && (m_bMouseSobre || pressionado);
    // Hover or press wins over focus; the text colour is the entry right after the chosen
    // background.
    const int fundo = dentro ? COR_FUNDO_DENTRO : foco ? COR_FUNDO_FOCO : COR_FUNDO_FORA;

    if (m_bTransparente && m_bmpFundo.IsOk()) {
        dc.DrawBitmap(m_bmpFundo, 0, 0);
    } else if (m_bTransparente) {
        // Until the parent hands its background over, its plain colour stands in.
        dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
        dc.Clear();
    } else {
        dc.SetBrush(wxBrush(m_crCores[fundo]));
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.DrawRectangle(0, 0, tam.x, tam.y);
    }
    if (m_bDesenhaBorda && (pressionado || (m_bMouseSobre && habilitado))) {
        const wxColour luz = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
        const wxColour sombra = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
        dc.SetPen(wxPen(pressionado ? sombra : luz));
        dc.DrawLine(0, tam.y - 1, 0, 0);
        dc.DrawLine(0, 0, tam.x - 1, 0);
        dc.SetPen(wxPen(pressionado ? luz : sombra));
        dc.DrawLine(tam.x - 1, 0, tam.x - 1, tam.y - 1);
        dc.DrawLine(tam.x - 1, tam.y - 1, 0, tam.y - 1);
    }
    // A plain button's icon and caption shift by (1, 1) while pressed; a check box does not shift.
    const wxPoint desloca = (pressionado && !m_bComMarca) ? m_ptDeslocamento : wxPoint(0, 0);
    // The caption is shown without its mnemonic marker ("&Fechar" reads "Fechar"); as on the
    // toolkit's own buttons its letter is underlined while Alt is held.
    wxString rotulo;
    int indiceMnemonico = wxControl::FindAccelIndex(GetLabel(), &rotulo);
    // -1 tells DrawLabel to underline nothing.
    if (!wxGetKeyState(WXK_ALT)) indiceMnemonico = -1;
    wxRect texto(0, 0, tam.x, tam.y);
    if (m_bmpDentro.IsOk()) {
        // The away icon shows unless pressed; a check box shows it even under the pointer, its
        // pressed look coming from the mark.
        const bool usaFora = m_bmpFora.IsOk() && !pressionado && (m_bComMarca || !m_bMouseSobre);
        const wxBitmap& bmp = usaFora ? m_bmpFora : m_bmpDentro;
        // With no caption the icon is centred; otherwise it sits at the left inset and the caption
        // is centred in the width to its right.
        const int x = rotulo.empty() ? (tam.x - bmp.GetWidth()) / 2 : m_ptOrigemImagem.x;
        const int y = (tam.y - bmp.GetHeight()) / 2;
        dc.DrawBitmap(habilitado ? bmp : bmp.ConvertToDisabled(), x + desloca.x, y + desloca.y,
                      true);
        texto.x = x + bmp.GetWidth();
        texto.width = tam.x - texto.x;
    }
    if (!rotulo.empty()) {
        texto.Offset(desloca);
        dc.SetFont(GetFont());
        // A disabled caption is etched: a highlight copy one pixel down and right, then the shadow
        // copy over it.
        if (!habilitado) {
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
            wxRect relevo = texto;
            relevo.Offset(1, 1);
            dc.DrawLabel(rotulo, relevo, wxALIGN_CENTER, indiceMnemonico);
            dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
        } else {
            dc.SetTextForeground(m_crCores[fundo + 1]);
        }
        dc.DrawLabel(rotulo, texto, wxALIGN_CENTER, indiceMnemonico);
    }
    // A flat button draws the focus frame only when m_bFocoPlano is set.
    if (foco && (!m_bPlano || m_bFocoPlano))
        wxRendererNative::Get().DrawFocusRect(this, dc, wxRect(tam).Deflate(3));
}

void CBotaoPlano::AoEntrar(wxMouseEvent& e) {
    m_bMouseSobre = true;
    Refresh();
    e.Skip();
}

void CBotaoPlano::AoSair(wxMouseEvent& e) {
    m_bMouseSobre = false;
    m_bPressionado = false;
    Refresh();
    e.Skip();
}

// Bound to double clicks too, so a quick second click still presses.
void CBotaoPlano::AoPressionar(wxMouseEvent&) {
    if (!IsEnabled()) return;
    SetFocus();
    m_bPressionado = true;
    // The capture lets AoSoltar see the release even when it happens outside the button.
    if (IsShownOnScreen() && !HasCapture()) CaptureMouse();
    Refresh();
}

void CBotaoPlano::AoSoltar(wxMouseEvent& e) {
    if (HasCapture()) ReleaseMouse();
    // A click needs the press still current and the release inside the client area; AoSair and a
    // lost capture clear the press.
    const bool clicou = m_bPressionado && wxRect(GetClientSize()).Contains(e.GetPosition());
    m_bPressionado = false;
    Refresh();
    if (clicou) Clica();
}

void CBotaoPlano::AoFoco(wxFocusEvent& e) {
    // Losing focus clears the hover state so the button stops looking lit.
    if (e.GetEventType() == wxEVT_KILL_FOCUS) m_bMouseSobre = false;
    Refresh();
    e.Skip();
}

void CBotaoPlano::AoTecla(wxKeyEvent& e) {
    // Other keys are skipped so Tab and other navigation still work.
    if (e.GetKeyCode() == WXK_SPACE || e.GetKeyCode() == WXK_RETURN)
        Clica();
    else
        e.Skip();
}

void CBotaoPlano::Clica() {
    if (m_bComMarca) {
        m_nMarcado = !m_nMarcado;
        Refresh();
    }
    wxCommandEvent ev(wxEVT_BUTTON, GetId());
    ev.SetEventObject(this);
    // The command carries m_nMarcado, the new mark for a check box; a command event also
    // propagates to the parents.
    ev.SetInt(m_nMarcado);
    ProcessWindowEvent(ev);
}

CBotaoPlano* CriaBotaoUsual(wxWindow* pai, wxWindowID id, const wxString& rotulo,
                            const wxBitmap& icone) {
    auto* b = new CBotaoPlano(pai, id, rotulo);
    // The hover face is lightened by up to 30: a face of (240, 240, 240) is cut to 15 and turns
    // white.
    b->DefineIcone(icone, ICONE_CINZA);
    b->DeslocaCor(COR_FUNDO_DENTRO, 30, false);
    return b;
}
