#include "platform/area_transferencia_gtk.h"

#include "platform/simbolo_gtk.h"

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/menu.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace {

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
};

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
        return r;
    }();
    return g;
}

bool EsperaDisponivel(const FuncoesAreaTransferencia& g) {
    return g.atomo && g.area && g.iteracao && g.relogio && g.removeFonte;
}

// What GTK delivers, kept alive by the request until its answer comes, however long after
// the wait was abandoned.
struct Recebido {
    bool bChegou = false;
    bool bOk = false;
    std::string bytes;
};
using RecebidoCompartilhado = std::shared_ptr<Recebido>;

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

void RecebeTexto(void*, const char* texto, void* usuario) {
    const std::unique_ptr<RecebidoCompartilhado> r(static_cast<RecebidoCompartilhado*>(usuario));
    if (texto) {
        (*r)->bytes.assign(texto);
        (*r)->bOk = true;
    }
    (*r)->bChegou = true;
}

int Acorda(void*) {
    return 1; // the wait looks at its target again
}

// The user's requests that could close something under the waiting code, held back while
// it waits and carried out after, each on what is still there.
class CEsperaAreaTransferencia : public wxEventFilter {
public:
    CEsperaAreaTransferencia() {
        s_pAtual = this;
        wxEvtHandler::AddFilter(this);
    }
    ~CEsperaAreaTransferencia() override {
        wxEvtHandler::RemoveFilter(this);
        s_pAtual = nullptr;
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
            if (!janela || !fecha.CanVeto()) return Event_Skip;
            fecha.Veto();
            m_adiados.push_back([ref = wxWeakRef<wxWindow>(janela)] {
                if (ref) ref->Close();
            });
            return Event_Processed;
        }
        if (tipo != wxEVT_MENU && tipo != wxEVT_BUTTON) return Event_Skip;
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
LeituraArea Espera(const std::function<void(RecebidoCompartilhado*)>& pede, std::string& bytes,
                   const std::function<bool()>& vale) {
    if (CEsperaAreaTransferencia::EmCurso()) return LeituraArea::Abandonada;
    const auto& g = Funcoes();
    auto recebido = std::make_shared<Recebido>();
    CEsperaAreaTransferencia espera;
    pede(new RecebidoCompartilhado(recebido));
    const unsigned relogio = g.relogio(100, &Acorda, nullptr);
    const auto segue = [&] { return !espera.Adiou() && (!vale || vale()); };
    while (!recebido->bChegou && segue())
        g.iteracao(nullptr, 1);
    g.removeFonte(relogio);
    if (!recebido->bChegou || !segue()) return LeituraArea::Abandonada;
    if (!recebido->bOk) return LeituraArea::Vazia;
    bytes = std::move(recebido->bytes);
    return LeituraArea::Lida;
}

} // namespace

LeituraArea LeAreaTransferencia(const char* formato, std::string& bytes,
                                const std::function<bool()>& vale) {
    const auto& g = Funcoes();
    if (!EsperaDisponivel(g) || !g.pedeConteudo || !g.dados || !g.tamanho)
        return LeituraArea::Vazia;
    void* area = g.area(g.atomo("CLIPBOARD", 0));
    if (!area) return LeituraArea::Vazia;
    void* alvo = g.atomo(formato, 0);
    return Espera([&](RecebidoCompartilhado* r) { g.pedeConteudo(area, alvo, &RecebeConteudo, r); },
                  bytes, vale);
}

std::optional<LeituraArea> LeTextoAreaTransferencia(std::string& texto,
                                                    const std::function<bool()>& vale) {
    const auto& g = Funcoes();
    if (!EsperaDisponivel(g) || !g.pedeTexto) return std::nullopt;
    void* area = g.area(g.atomo("CLIPBOARD", 0));
    if (!area) return LeituraArea::Vazia;
    return Espera([&](RecebidoCompartilhado* r) { g.pedeTexto(area, &RecebeTexto, r); }, texto,
                  vale);
}

bool LeituraAreaTransferenciaEmCurso() {
    return CEsperaAreaTransferencia::EmCurso();
}
