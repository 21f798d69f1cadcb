#include "shell/janelas/primeira_exibicao.h"

#include "platform/simbolo_gtk.h"

#include <wx/stopwatch.h>
#include <wx/timer.h>
#include <wx/toplevel.h>
#include <wx/weakref.h>

#include <cstring>

bool MensagemAlocacaoProvisoria(const char* mensagem) {
    if (!mensagem)
        return false;
    for (const char* s : {"Negative content width", "Negative content height",
                          "gtk_box_gadget_distribute: assertion 'size >= 0'",
                          "gtk_distribute_natural_allocation: assertion 'extra_space >= 0'"})
        if (std::strstr(mensagem, s))
            return true;
    return false;
}

#ifdef __WXGTK__
namespace {

// GTK logs through GLib's structured writer. GLib is already loaded by wx; its headers are
// not installed here, so the two functions are looked up instead of linked, with the
// layout of GLogField.
struct CampoLog {
    const char* chave;
    const void* valor;
    long tamanho;
};
using Escritor = int (*)(int, const CampoLog*, std::size_t, void*);
using DefineEscritor = void (*)(Escritor, void*, void (*)(void*));

Escritor g_padrao = nullptr;
bool g_bFiltrando = false;

int Escreve(int nivel, const CampoLog* campos, std::size_t n, void* dados) {
    if (g_bFiltrando)
        for (std::size_t i = 0; i < n; ++i)
            if (std::strcmp(campos[i].chave, "MESSAGE") == 0 && campos[i].tamanho < 0 &&
                MensagemAlocacaoProvisoria(static_cast<const char*>(campos[i].valor)))
                return 1; // G_LOG_WRITER_HANDLED
    return g_padrao(nivel, campos, n, dados);
}

} // namespace
#endif

void PreparaPrimeiraExibicao(wxTopLevelWindow* janela) {
#ifdef __WXGTK__
    if (!janela || janela->IsShown())
        return;
    static bool bInstalado = false;
    if (!bInstalado) {
        // The writer can be set once per process; it stays, and filters only while a
        // first show is pending.
        DefineEscritor define = nullptr;
        Resolve(define, "g_log_set_writer_func");
        Resolve(g_padrao, "g_log_writer_default");
        if (!define || !g_padrao)
            return;
        define(Escreve, nullptr, nullptr);
        bInstalado = true;
    }
    g_bFiltrando = true;
    // The deferred show ends with the window's show event (wx shows the window after a
    // short wait when the window manager never answers); the layout it starts takes a few
    // more rounds of the event loop, so the filter stays a second longer.
    static wxTimer relogio;
    relogio.Bind(wxEVT_TIMER, [](wxTimerEvent&) { g_bFiltrando = false; });
    janela->Bind(wxEVT_SHOW, [](wxShowEvent& e) {
        if (e.IsShown() && g_bFiltrando)
            relogio.StartOnce(1000);
        e.Skip();
    });
#else
    (void)janela;
#endif
}

namespace {

// Polls the window's state; deletes itself after running the action (or with the window).
class EsperaExibicao : public wxTimer {
public:
    EsperaExibicao(wxTopLevelWindow* janela, bool bMaximizada, std::function<void()> acao,
                   int msLimite)
        : m_pJanela(janela), m_bMaximizada(bMaximizada), m_acao(std::move(acao)),
          m_msLimite(msLimite) {
        janela->Bind(wxEVT_DESTROY, &EsperaExibicao::AoDestruir, this);
        Start(50);
    }
    void Notify() override {
        const bool bNaTela = m_pJanela->IsShown() && (!m_bMaximizada || m_pJanela->IsMaximized());
        // One more round after the manager confirms, for the configure events that follow.
        if (bNaTela && !m_bConfirmada) {
            m_bConfirmada = true;
            return;
        }
        if (!m_bConfirmada && m_relogio.Time() < m_msLimite)
            return;
        Stop();
        m_pJanela->Unbind(wxEVT_DESTROY, &EsperaExibicao::AoDestruir, this);
        auto acao = std::move(m_acao);
        wxTopLevelWindow* janela = m_pJanela;
        delete this;
        janela->CallAfter(std::move(acao));
    }

private:
    void AoDestruir(wxWindowDestroyEvent& e) {
        e.Skip();
        if (e.GetEventObject() != m_pJanela)
            return;
        Stop();
        m_pJanela->Unbind(wxEVT_DESTROY, &EsperaExibicao::AoDestruir, this);
        delete this;
    }

    wxTopLevelWindow* m_pJanela;
    bool m_bMaximizada;
    std::function<void()> m_acao;
    int m_msLimite;
    bool m_bConfirmada = false;
    wxStopWatch m_relogio;
};

} // namespace

void ExecutaAposExibicao(wxTopLevelWindow* janela, bool bMaximizada, std::function<void()> acao,
                         int msLimite) {
    if (janela && acao)
        new EsperaExibicao(janela, bMaximizada, std::move(acao), msLimite);
}

void VemAFrenteAoAparecer(wxTopLevelWindow* janela) {
    janela->Bind(wxEVT_SHOW, [janela](wxShowEvent& e) {
        if (e.IsShown())
            janela->CallAfter([janela] { janela->Raise(); });
        e.Skip();
    });
}
