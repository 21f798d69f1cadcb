/*
 * Keeps at most one splash frame alive, held in the static ms_pJanela and shown by MostraAbertura
 * only after HabilitaAbertura(true). While the frame exists, a global wxEventFilter passes every
 * event of the program to FiltraMensagem. That function hides the splash on the first key or
 * mouse-button press and swallows the press. EscondeAbertura, reached from the filter, from the
 * one-shot timer or from outside, clears the pointer, removes the filter, stops the timer and
 * destroys the frame. The destructor repeats the clean-up when the frame is destroyed some other
 * way.
 */
#include "shell/dialogos/tela_abertura.h"

#include "shell/dialogos/imagens.h"

#include <wx/dcclient.h>
#include <wx/eventfilter.h>

bool CTelaAbertura::ms_bPermitida = false;
CTelaAbertura* CTelaAbertura::ms_pJanela = nullptr;

namespace {

// Puts the splash window's filter in front of every event handler of the program.
class FiltroAbertura : public wxEventFilter {
public:
    int FilterEvent(wxEvent& evento) override {
        // Event_Processed stops the event before any handler sees it; Event_Skip lets it go on as
        // usual.
        return CTelaAbertura::FiltraMensagem(evento) ? Event_Processed : Event_Skip;
    }
};

FiltroAbertura* g_pFiltro = nullptr;

// Does nothing when no filter is installed, so both EscondeAbertura and the destructor may call
// it.
void RetiraFiltro() {
    if (!g_pFiltro) return;
    wxEvtHandler::RemoveFilter(g_pFiltro);
    delete g_pFiltro;
    g_pFiltro = nullptr;
}

// Only presses count: key and button releases and mouse motion pass untouched, so moving the
// pointer over the splash does not dismiss it.
bool EhPressionamento(wxEventType tipo) {
    return tipo == wxEVT_CHAR_HOOK || tipo == wxEVT_KEY_DOWN || tipo == wxEVT_LEFT_DOWN ||
           tipo == wxEVT_RIGHT_DOWN || tipo == wxEVT_MIDDLE_DOWN || tipo == wxEVT_LEFT_DCLICK ||
           tipo == wxEVT_RIGHT_DCLICK || tipo == wxEVT_MIDDLE_DCLICK;
}

} // namespace

void CTelaAbertura::HabilitaAbertura(bool bPermitida) {
    ms_bPermitida = bPermitida;
}

void CTelaAbertura::MostraAbertura(wxWindow* parent, const wxBitmap& bitmap) {
    if (!ms_bPermitida || ms_pJanela) return;
    // An invalid argument, such as the default wxBitmap(), falls back to the built-in picture. A
    // picture with no area shows nothing, because the frame takes its size from it.
    const wxBitmap imagem = bitmap.IsOk() ? bitmap : BitmapAbertura();
    if (!imagem.IsOk() || imagem.GetWidth() <= 0 || imagem.GetHeight() <= 0) return;
    ms_pJanela = new CTelaAbertura(parent, imagem);
    g_pFiltro = new FiltroAbertura;
    wxEvtHandler::AddFilter(g_pFiltro);
    ms_pJanela->Show();
    // Update paints the picture at once, before the caller goes on building the main window
    // without returning to the event loop.
    ms_pJanela->Update();
}

bool CTelaAbertura::FiltraMensagem(wxEvent& evento) {
    if (!ms_pJanela || !EhPressionamento(evento.GetEventType())) return false;
    EscondeAbertura();
    return true;
}

void CTelaAbertura::EscondeAbertura() {
    CTelaAbertura* janela = ms_pJanela;
    if (!janela) return;
    // From here on no press is swallowed, though the window object lives until idle.
    ms_pJanela = nullptr;
    RetiraFiltro();
    janela->m_timer.Stop();
    wxWindow* dono = janela->GetParent();
    janela->Hide();
    // Destroy defers the deletion; the frame must not be deleted directly, since the event being
    // filtered may still refer to it.
    janela->Destroy();
    // Refresh and Update together repaint at once the part of the owner that the splash covered.
    if (dono) {
        dono->Refresh();
        dono->Update();
    }
}

CTelaAbertura::CTelaAbertura(wxWindow* parent, const wxBitmap& bitmap)
    : wxFrame(parent, wxID_ANY, wxEmptyString, wxDefaultPosition,
              wxSize(bitmap.GetWidth(), bitmap.GetHeight()),
              wxBORDER_NONE | wxFRAME_NO_TASKBAR | wxSTAY_ON_TOP |
                  (parent ? wxFRAME_FLOAT_ON_PARENT : 0)),
      m_bitmap(bitmap), m_timer(this) {
    // Borderless, so the size given above is the client size. A SetClientSize before the
    // first show leaves the GTK window at 1 x 1 pixel: never call it here.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetCursor(wxCursor(wxCURSOR_ARROW));
    CentreOnScreen();
    Bind(wxEVT_PAINT, &CTelaAbertura::OnPaint, this);
    Bind(wxEVT_TIMER, &CTelaAbertura::OnTimer, this);
    // One tick after INTERVALO_MS milliseconds; OnTimer then hides the window even if nothing was
    // pressed.
    m_timer.StartOnce(INTERVALO_MS);
}

CTelaAbertura::~CTelaAbertura() {
    // Runs only when the frame is destroyed without going through EscondeAbertura, for example
    // together with its parent; it clears the static pointer and the filter so that no event is
    // checked against a deleted window.
    if (ms_pJanela == this) {
        ms_pJanela = nullptr;
        RetiraFiltro();
    }
}

void CTelaAbertura::OnPaint(wxPaintEvent&) {
    wxPaintDC dc(this);
    dc.DrawBitmap(m_bitmap, 0, 0);
}

void CTelaAbertura::OnTimer(wxTimerEvent&) {
    EscondeAbertura();
}
