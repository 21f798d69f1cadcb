/*
 * Reads the GTK clipboard through GTK and GLib functions looked up by name once, and keeps a cache
 * of the formats the clipboard's owner offers. Each read gives GTK a heap copy of a shared pointer
 * to a Recebido as user data. The callback takes that copy over and deletes it, so an answer that
 * comes after the wait was abandoned still writes into a live record. Espera runs GLib
 * main-context iterations, woken by a 100 ms timer, while a CEsperaAreaTransferencia filter holds
 * back closes and commands, and only one wait runs at a time. The format cache is refilled on each
 * "owner-change" signal, and a generation counter drops stale answers.
 */
#include "platform/area_transferencia_gtk.h"

#include "platform/simbolo_gtk.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace {

// Every pointer starts null, and each caller checks the ones it needs before calling any of them.
struct FuncoesAreaTransferencia {
    void* (*atomo)(const char*, int) = nullptr;           // gdk_atom_intern
    void* (*area)(void*) = nullptr;                       // gtk_clipboard_get
    const unsigned char* (*dados)(const void*) = nullptr; // gtk_selection_data_get_data
    int (*tamanho)(const void*) = nullptr;                // gtk_selection_data_get_length
    // gtk_clipboard_request_contents, gtk_clipboard_request_text
    void (*pedeConteudo)(void*, void*, void (*)(void*, void*, void*), void*) = nullptr;
    void (*pedeTexto)(void*, void (*)(void*, const char*, void*), void*) = nullptr;
    int (*iteracao)(void*, int) = nullptr;                          // g_main_context_iteration
    unsigned (*relogio)(unsigned, int (*)(void*), void*) = nullptr; // g_timeout_add
    int (*removeFonte)(unsigned) = nullptr;                         // g_source_remove
    // gtk_clipboard_request_targets, gtk_targets_include_text, gdk_atom_name, g_free
    void (*pedeFormatos)(void*, void (*)(void*, void**, int, void*), void*) = nullptr;
    int (*incluiTexto)(void**, int) = nullptr;
    char* (*nomeAtomo)(void*) = nullptr;
    void (*libera)(void*) = nullptr;
    // g_signal_connect_data
    unsigned long (*liga)(void*, const char*, void (*)(), void*, void*, int) = nullptr;
};

// A function-local static is initialised by the lambda once per run, on the first call; later
// calls reuse the same resolved table.
const FuncoesAreaTransferencia& Funcoes() {
    static const FuncoesAreaTransferencia g = [] {
        FuncoesAreaTransferencia r;
        Resolve(r.atomo, "gdk_atom_intern");
        Resolve(r.area, "gtk_clipboard_get");
        Resolve(r.dados, "gtk_selection_data_get_data");
        Resolve(r.tamanho, "gtk_selection_data_get_length");
        Resolve(r.pedeConteudo, "gtk_clipboard_request_contents");
        Resolve(r.pedeTexto, "gtk_clipboard_request_text");
        Resolve(r.iteracao, "g_main_context_iteration");
        Resolve(r.relogio, "g_timeout_add");
        Resolve(r.removeFonte, "g_source_remove");
        Resolve(r.pedeFormatos, "gtk_clipboard_request_targets");
        Resolve(r.incluiTexto, "gtk_targets_include_text");
        Resolve(r.nomeAtomo, "gdk_atom_name");
        Resolve(r.libera, "g_free");
        Resolve(r.liga, "g_signal_connect_data");
        return r;
    }();
    return g;
}

// These are what any wait needs: finding the clipboard, iterating the main context, and adding and
// removing the wake-up timer.
bool EsperaDisponivel(const FuncoesAreaTransferencia& g) {
    return g.atomo && g.area && g.iteracao && g.relogio && g.removeFonte;
}

// What GTK delivers, kept alive by the request until its answer comes, however long after
// the wait was abandoned.
struct Recebido {
    // bChegou is set by every callback, whatever came; bOk is set only when usable data came, and
    // it tells Lida from Vazia.
    bool bChegou = false;
    bool bOk = false;
    std::string bytes;
    FormatosAreaTransferencia formatos;
};
using RecebidoCompartilhado = std::shared_ptr<Recebido>;

// The unique_ptr owns the heap shared_ptr passed as user data and deletes it on return. The
// Recebido itself lives on while Espera still holds its own copy. Null data or a negative length
// leaves bOk false, which gives Vazia. A length of 0 with a non-null pointer gives Lida with empty
// bytes.
void RecebeConteudo(void*, void* selecao, void* usuario) {
    const std::unique_ptr<RecebidoCompartilhado> r(static_cast<RecebidoCompartilhado*>(usuario));
    const auto& g = Funcoes();
    const unsigned char* p = selecao && g.dados ? g.dados(selecao) : nullptr;
    const int n = selecao && g.tamanho ? g.tamanho(selecao) : -1;
    if (p && n >= 0) {
        (*r)->bytes.assign(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
        (*r)->bOk = true;
    }
    (*r)->bChegou = true;
}

// A null text means the owner delivered no text, so bOk stays false and the read ends as Vazia.
void RecebeTexto(void*, const char* texto, void* usuario) {
    const std::unique_ptr<RecebidoCompartilhado> r(static_cast<RecebidoCompartilhado*>(usuario));
    if (texto) {
        (*r)->bytes.assign(texto);
        (*r)->bOk = true;
    }
    (*r)->bChegou = true;
}

bool FormatosDisponiveis(const FuncoesAreaTransferencia& g) {
    return g.atomo && g.area && g.pedeFormatos && g.incluiTexto && g.nomeAtomo && g.libera;
}

FormatosAreaTransferencia FormatosDe(void** atomos, int n) {
    const auto& g = Funcoes();
    FormatosAreaTransferencia f;
    // With null atoms or a count of 0 or less, the result is an empty list with bTexto false.
    if (!atomos || n <= 0) return f;
    f.bTexto = g.incluiTexto(atomos, n) != 0;
    for (int i = 0; i < n; ++i)
        if (char* nome = g.nomeAtomo(atomos[i])) {
            f.nomes.emplace_back(nome);
            g.libera(nome);
        }
    return f;
}

void RecebeFormatos(void*, void** atomos, int n, void* usuario) {
    const std::unique_ptr<RecebidoCompartilhado> r(static_cast<RecebidoCompartilhado*>(usuario));
    (*r)->formatos = FormatosDe(atomos, n);
    (*r)->bOk = n > 0;
    (*r)->bChegou = true;
}

// The program-wide knowledge of the clipboard's formats. Each change of owner starts a new
// request; an answer to an older one (a slow owner's, after it lost the clipboard) is dropped.
struct FormatosConhecidos {
    // bLigado makes sure "owner-change" is connected only once.
    bool bLigado = false;
    // geracao is the number of the newest request; formatos is nullopt while that request is
    // unanswered.
    unsigned geracao = 0;
    std::optional<FormatosAreaTransferencia> formatos;
};

FormatosConhecidos& Conhecidos() {
    static FormatosConhecidos c;
    return c;
}

void RecebeFormatosConhecidos(void*, void** atomos, int n, void* usuario) {
    // The user data is a heap copy of the generation current when the request was sent, and it is
    // freed here. For example, request 3 is sent, the owner changes and request 4 is sent. Then
    // 3's answer arrives, and since 3 != 4 it is dropped, leaving formatos unset until 4 answers.
    const std::unique_ptr<unsigned> geracao(static_cast<unsigned*>(usuario));
    FormatosConhecidos& c = Conhecidos();
    if (*geracao != c.geracao) return;
    c.formatos = FormatosDe(atomos, n);
    wxWakeUpIdle(); // menus and buttons follow at the next idle pass
}

void PedeFormatosConhecidos(void* area) {
    FormatosConhecidos& c = Conhecidos();
    // Clearing first means that, between an owner change and its answer, callers see "unknown"
    // instead of the previous owner's formats.
    c.formatos.reset();
    ++c.geracao;
    Funcoes().pedeFormatos(area, &RecebeFormatosConhecidos, new unsigned(c.geracao));
}

void AoMudarDono(void* area, void*, void*) {
    PedeFormatosConhecidos(area);
}

// The CLIPBOARD selection's GtkClipboard (null where GTK has none).
void* AreaClipboard(const FuncoesAreaTransferencia& g) {
    return g.area(g.atomo("CLIPBOARD", 0));
}

// Returning 1 keeps the timeout source repeating. A blocking iteration therefore returns at least
// every 100 ms, and the loop re-checks vale() even when no other event comes.
int Acorda(void*) {
    return 1; // the wait looks at its target again
}

// The user's requests that could close something under the waiting code, held back while
// it waits and carried out after, each on what is still there.
class CEsperaAreaTransferencia : public wxEventFilter {
public:
    // Setting s_pAtual makes EmCurso refuse a nested wait. The wxBusyCursor member shows the busy
    // cursor for the filter's whole lifetime.
    CEsperaAreaTransferencia() {
        s_pAtual = this;
        wxEvtHandler::AddFilter(this);
    }
    ~CEsperaAreaTransferencia() override {
        wxEvtHandler::RemoveFilter(this);
        s_pAtual = nullptr;
        // CallAfter runs each held-back request from the main loop after the caller has returned,
        // not inside its stack. Each lambda checks its weak reference, so a window or menu
        // destroyed meanwhile is skipped. Without wxTheApp, the requests are dropped.
        for (auto& f : m_adiados)
            if (wxTheApp) wxTheApp->CallAfter(std::move(f));
    }
    bool Adiou() const { return !m_adiados.empty(); }
    static bool EmCurso() { return s_pAtual != nullptr; }

    int FilterEvent(wxEvent& e) override {
        const wxEventType tipo = e.GetEventType();
        if (tipo == wxEVT_CLOSE_WINDOW) {
            auto& fecha = static_cast<wxCloseEvent&>(e);
            auto* janela = dynamic_cast<wxWindow*>(fecha.GetEventObject());
            // Closes that cannot be vetoed go through. The others are vetoed and asked again later
            // with Close().
            if (!janela || !fecha.CanVeto()) return Event_Skip;
            fecha.Veto();
            m_adiados.push_back([ref = wxWeakRef<wxWindow>(janela)] {
                if (ref) ref->Close();
            });
            return Event_Processed;
        }
        if (tipo != wxEVT_MENU && tipo != wxEVT_BUTTON) return Event_Skip;
        // A menu's command is re-sent through SendEvent with its id and checked state. Other menu
        // or button events from a window are cloned and handled again on that window. Each one
        // held back makes Adiou true, and that ends the wait.
        if (auto* menu = dynamic_cast<wxMenu*>(e.GetEventObject())) {
            m_adiados.push_back([ref = wxWeakRef<wxMenu>(menu), id = e.GetId(),
                                 marcado = static_cast<wxCommandEvent&>(e).GetInt()] {
                if (ref) ref->SendEvent(id, marcado);
            });
            return Event_Processed;
        }
        if (auto* janela = dynamic_cast<wxWindow*>(e.GetEventObject())) {
            std::shared_ptr<wxEvent> copia(e.Clone());
            m_adiados.push_back([ref = wxWeakRef<wxWindow>(janela), copia] {
                if (ref) ref->HandleWindowEvent(*copia);
            });
            return Event_Processed;
        }
        return Event_Skip;
    }

private:
    static inline CEsperaAreaTransferencia* s_pAtual = nullptr;
    wxBusyCursor m_cursor;
    std::vector<std::function<void()>> m_adiados;
};

// Asks GTK for the clipboard (pede hands it the receiver's data) and runs the main loop
// until the answer comes, the user goes on, or vale() says the target is gone.
LeituraArea Espera(const std::function<void(RecebidoCompartilhado*)>& pede, Recebido& saida,
                   const std::function<bool()>& vale) {
    // A read started from a handler run inside another read's nested loop gets Abandonada at once.
    if (CEsperaAreaTransferencia::EmCurso()) return LeituraArea::Abandonada;
    const auto& g = Funcoes();
    auto recebido = std::make_shared<Recebido>();
    // The filter is active before the request is sent, and its destructor runs on return, after
    // the timer has been removed.
    CEsperaAreaTransferencia espera;
    // If the wait is abandoned, this copy of the shared pointer keeps the record alive until GTK
    // answers.
    pede(new RecebidoCompartilhado(recebido));
    const unsigned relogio = g.relogio(100, &Acorda, nullptr);
    const auto segue = [&] { return !espera.Adiou() && (!vale || vale()); };
    while (!recebido->bChegou && segue())
        g.iteracao(nullptr, 1);
    g.removeFonte(relogio);
    // segue() is checked again because an answer and a held-back request can both come in one
    // iteration. That still gives Abandonada, since the held-back request will run.
    if (!recebido->bChegou || !segue()) return LeituraArea::Abandonada;
    if (!recebido->bOk) return LeituraArea::Vazia;
    // Moving is possible because bChegou shows the callback has already finished writing.
    saida = std::move(*recebido);
    return LeituraArea::Lida;
}

LeituraArea EsperaBytes(const std::function<void(RecebidoCompartilhado*)>& pede,
                        std::string& bytes, const std::function<bool()>& vale) {
    Recebido r;
    const LeituraArea lida = Espera(pede, r, vale);
    // The caller's bytes are left untouched unless the read gives Lida.
    if (lida == LeituraArea::Lida) bytes = std::move(r.bytes);
    return lida;
}

} // namespace

LeituraArea LeAreaTransferencia(const char* formato, std::string& bytes,
                                const std::function<bool()>& vale) {
    const auto& g = Funcoes();
    // Missing GTK functions give Vazia, as if the format were absent.
    if (!EsperaDisponivel(g) || !g.pedeConteudo || !g.dados || !g.tamanho)
        return LeituraArea::Vazia;
    void* area = AreaClipboard(g);
    if (!area) return LeituraArea::Vazia;
    void* alvo = g.atomo(formato, 0);
    return EsperaBytes(
        [&](RecebidoCompartilhado* r) { g.pedeConteudo(area, alvo, &RecebeConteudo, r); }, bytes,
        vale);
}

std::optional<LeituraArea> LeTextoAreaTransferencia(std::string& texto,
                                                    const std::function<bool()>& vale) {
    const auto& g = Funcoes();
    // Only the missing-function case gives nullopt; a missing clipboard still gives Vazia.
    if (!EsperaDisponivel(g) || !g.pedeTexto) return std::nullopt;
    void* area = AreaClipboard(g);
    if (!area) return LeituraArea::Vazia;
    return EsperaBytes([&](RecebidoCompartilhado* r) { g.pedeTexto(area, &RecebeTexto, r); },
                       texto, vale);
}

bool LeituraAreaTransferenciaEmCurso() {
    return CEsperaAreaTransferencia::EmCurso();
}

bool FormatosAreaTransferencia::Tem(const std::string& nome) const {
    return std::find(nomes.begin(), nomes.end(), nome) != nomes.end();
}

std::optional<FormatosAreaTransferencia> FormatosConhecidosAreaTransferencia() {
    const auto& g = Funcoes();
    FormatosConhecidos& c = Conhecidos();
    // The first call connects "owner-change" and sends the first request, then returns nullopt
    // until the answer comes. If the functions are missing, bLigado stays false and every call
    // returns nullopt.
    if (!c.bLigado) {
        if (!FormatosDisponiveis(g) || !g.liga) return std::nullopt;
        void* area = AreaClipboard(g);
        if (!area) return std::nullopt;
        c.bLigado = true;
        g.liga(area, "owner-change", reinterpret_cast<void (*)()>(&AoMudarDono), nullptr, nullptr,
               0);
        PedeFormatosConhecidos(area);
    }
    return c.formatos;
}

bool AreaTransferenciaPodeTerTexto() {
    const std::optional<FormatosAreaTransferencia> f = FormatosConhecidosAreaTransferencia();
    // Unknown formats count as possibly text, so text commands stay available until the answer
    // comes.
    return !f || f->bTexto;
}

LeituraArea LeFormatosAreaTransferencia(FormatosAreaTransferencia& formatos,
                                        const std::function<bool()>& vale) {
    const auto& g = Funcoes();
    // A fresh request is sent to the owner, not the cache; formatos is set only on Lida.
    if (!EsperaDisponivel(g) || !FormatosDisponiveis(g)) return LeituraArea::Vazia;
    void* area = AreaClipboard(g);
    if (!area) return LeituraArea::Vazia;
    Recebido r;
    const LeituraArea lida = Espera(
        [&](RecebidoCompartilhado* p) { g.pedeFormatos(area, &RecebeFormatos, p); }, r, vale);
    if (lida == LeituraArea::Lida) formatos = std::move(r.formatos);
    return lida;
}
