// Pictures of windows for docs/screenshots, taken by the small capture tools under Xvfb:
// the X server's own pixels of a screen rectangle through ImageMagick's "import" (wx's
// screen context keeps a stale copy of the screen under GTK 3).
#pragma once

#include <wx/app.h>
#include <wx/gdicmn.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <cstdio>

// Runs events for ms milliseconds.
inline void Espera(int ms) {
    wxStopWatch relogio;
    while (relogio.Time() < ms) {
        wxTheApp->Yield(true);
        wxMilliSleep(10);
    }
}

// Writes the rectangle r of the screen to arquivo; says which file was written.
inline bool GravaRetanguloTela(const wxRect& r, const wxString& arquivo) {
    const wxString recorte = wxString::Format("%dx%d+%d+%d", r.width, r.height, r.x, r.y);
    wxWCharBuffer a0 = wxString("import").wc_str(), a1 = wxString("-window").wc_str(),
                  a2 = wxString("root").wc_str(), a3 = wxString("-crop").wc_str(),
                  a4 = recorte.wc_str(), a5 = wxString("+repage").wc_str(), a6 = arquivo.wc_str();
    wchar_t* args[] = {a0.data(), a1.data(), a2.data(), a3.data(),
                       a4.data(), a5.data(), a6.data(), nullptr};
    const bool ok = wxExecute(args, wxEXEC_SYNC | wxEXEC_NODISABLE) == 0;
    std::printf("%s %s (%dx%d)\n", ok ? "gravado" : "FALHOU", arquivo.utf8_str().data(), r.width,
                r.height);
    return ok;
}
