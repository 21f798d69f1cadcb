// The splash window shown while the main window is being built. It goes away at its
// timer's first tick (950 ms) or at the first key or mouse-button press anywhere in the
// program; that press does nothing else.
#pragma once

#include <wx/bitmap.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <memory>

class wxEvent;

class CTelaAbertura : public wxFrame {
public:
    // Whether a splash window may be shown at all (the command line may forbid it).
    static void HabilitaAbertura(bool bPermitida);
    // Shows the splash window over parent (which may still be hidden); nothing when not
    // allowed or already shown. The picture defaults to the program's own.
    static void MostraAbertura(wxWindow* parent, const wxBitmap& bitmap = wxBitmap());
    // Every event of the program passes here first while the splash window exists:
    // true when it was a press that hid the window and must do nothing else.
    static bool FiltraMensagem(wxEvent& evento);
    // Removes the splash window and repaints its owner at once.
    static void EscondeAbertura();
    // The splash window on show, or nullptr.
    static CTelaAbertura* Atual() { return ms_pJanela; }

    static constexpr int INTERVALO_MS = 950;

private:
    CTelaAbertura(wxWindow* parent, const wxBitmap& bitmap);
    ~CTelaAbertura() override;
    void OnPaint(wxPaintEvent& evento);
    void OnTimer(wxTimerEvent& evento);

    wxBitmap m_bitmap;
    wxTimer m_timer;

    static bool ms_bPermitida;
    static CTelaAbertura* ms_pJanela;
};
