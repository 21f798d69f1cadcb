// What a window's opening is measured with: the machine's load, the process's peak memory
// (VmHWM, reset before each opening), the events processed until a window has painted and
// until every window has stopped painting (the window as the user meets it: settled), and
// the median of paired rounds. Linux only (/proc).
#pragma once

#include <wx/app.h>
#include <wx/utils.h>
#include <wx/window.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace medida_abertura {

using Relogio = std::chrono::steady_clock;

inline double Segundos(Relogio::time_point inicio, Relogio::time_point fim) {
    return std::chrono::duration<double>(fim - inicio).count();
}

inline double Mediana(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

// The three load averages, as /proc/loadavg gives them.
inline std::string Carga() {
    std::ifstream f("/proc/loadavg");
    std::string a, b, c;
    f >> a >> b >> c;
    return a + " " + b + " " + c;
}

// Starts a new peak: VmHWM becomes the present resident size (Linux 4.0 and later).
inline bool ZeraPico() {
    std::FILE* f = std::fopen("/proc/self/clear_refs", "w");
    if (!f) return false;
    const bool ok = std::fputs("5", f) >= 0;
    return std::fclose(f) == 0 && ok;
}

// A field of /proc/self/status in kB (VmHWM, VmRSS); -1 when missing.
inline long StatusKb(const char* campo) {
    std::ifstream f("/proc/self/status");
    const std::string chave = std::string(campo) + ":";
    for (std::string linha; std::getline(f, linha);)
        if (linha.rfind(chave, 0) == 0) return std::stol(linha.substr(chave.size()));
    return -1;
}

// Processes the toolkit's events, wx's pending events and idle time (deferred deletions)
// until nothing is left.
inline void ProcessaEventos() {
    for (int i = 0; i < 4; ++i)
        wxTheApp->Yield(true);
}

// Every paint event of the process: how many, and when the last one was handled.
struct RegistroPinturas {
    int n = 0;
    Relogio::time_point ultima{};
};
inline RegistroPinturas& Pinturas() {
    static RegistroPinturas r;
    return r;
}

// The application of the window benchmarks: it notes every paint event of every window.
class AppMedida : public wxApp {
public:
    int FilterEvent(wxEvent& e) override {
        if (e.GetEventType() == wxEVT_PAINT) ++Pinturas().n;
        return -1;
    }
};

// Processes events until no window has painted for `quieto` seconds (at most `limite`
// seconds in all); returns when the last paint was over (the call's time when none came).
inline Relogio::time_point EsperaAssentar(double quieto = 0.3, double limite = 20.0) {
    const auto inicio = Relogio::now();
    auto ultima = inicio;
    int n = Pinturas().n;
    for (;;) {
        wxTheApp->Yield(true);
        const auto agora = Relogio::now();
        if (Pinturas().n != n) {
            n = Pinturas().n;
            ultima = agora;
        }
        if (Segundos(ultima, agora) >= quieto || Segundos(inicio, agora) >= limite) break;
        wxMilliSleep(1);
    }
    return ultima;
}

// Counts the paint events of a window (the window must outlive it).
class ContaPinturas {
public:
    explicit ContaPinturas(wxWindow* w) : m_w(w) {
        m_w->Bind(wxEVT_PAINT, &ContaPinturas::AoPintar, this);
    }
    ~ContaPinturas() { m_w->Unbind(wxEVT_PAINT, &ContaPinturas::AoPintar, this); }
    int Pinturas() const { return m_n; }
    // Processes events until the window has painted (at most limite seconds); false when
    // it never did.
    bool EsperaPintura(double limite = 10.0) {
        const auto inicio = Relogio::now();
        while (m_n == 0) {
            wxTheApp->Yield(true);
            if (Segundos(inicio, Relogio::now()) > limite) return false;
        }
        return true;
    }

private:
    void AoPintar(wxPaintEvent& e) {
        ++m_n;
        e.Skip();
    }
    wxWindow* m_w;
    int m_n = 0;
};

} // namespace medida_abertura
