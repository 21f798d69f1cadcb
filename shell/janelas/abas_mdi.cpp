#include "shell/janelas/abas_mdi.h"

#include "platform/simbolo_gtk.h"

#include <wx/app.h>
#include <wx/event.h>
#include <wx/mdi.h>
#include <wx/menu.h>
#include <wx/weakref.h>

#include <dlfcn.h>

#include <cmath>
#include <cstdint>

// GTK's notebook is reached through the toolkit the program already runs on: its few
// functions are taken from the process by name (wx 3.2 offers no tab hit test for its GTK
// MDI client, and the program is built without GTK's headers).
namespace {

using GdkEvent = void; // GtkWidget is wx's own opaque declaration

struct Alocacao {
    int x, y, largura, altura;
};

struct Gtk {
    int (*nPaginas)(GtkWidget*) = nullptr;
    GtkWidget* (*pagina)(GtkWidget*, int) = nullptr;
    GtkWidget* (*rotulo)(GtkWidget*, GtkWidget*) = nullptr;
    void (*alocacao)(GtkWidget*, Alocacao*) = nullptr;
    void* (*janelaGdk)(GtkWidget*) = nullptr;
    int (*mapeado)(GtkWidget*) = nullptr;
    int (*origem)(void*, int*, int*) = nullptr;
    int (*coordenadasRaiz)(const GdkEvent*, double*, double*) = nullptr;
    int (*botao)(const GdkEvent*, unsigned*) = nullptr;
    int (*tipoEvento)(const GdkEvent*) = nullptr;
    unsigned long (*tipoNotebook)() = nullptr;
    int (*instanciaDe)(void*, unsigned long) = nullptr;
    unsigned long (*conecta)(void*, const char*, void (*)(), void*, void*, int) = nullptr;
    bool bPronto = false;
};

const Gtk& FuncoesGtk() {
    static const Gtk g = [] {
        Gtk r;
        Resolve(r.nPaginas, "gtk_notebook_get_n_pages");
        Resolve(r.pagina, "gtk_notebook_get_nth_page");
        Resolve(r.rotulo, "gtk_notebook_get_tab_label");
        Resolve(r.alocacao, "gtk_widget_get_allocation");
        Resolve(r.janelaGdk, "gtk_widget_get_window");
        Resolve(r.mapeado, "gtk_widget_get_mapped");
        Resolve(r.origem, "gdk_window_get_origin");
        Resolve(r.coordenadasRaiz, "gdk_event_get_root_coords");
        Resolve(r.botao, "gdk_event_get_button");
        Resolve(r.tipoEvento, "gdk_event_get_event_type");
        Resolve(r.tipoNotebook, "gtk_notebook_get_type");
        Resolve(r.instanciaDe, "g_type_check_instance_is_a");
        Resolve(r.conecta, "g_signal_connect_data");
        r.bPronto = r.nPaginas && r.pagina && r.rotulo && r.alocacao && r.janelaGdk &&
                    r.mapeado && r.origem && r.coordenadasRaiz && r.botao && r.tipoEvento &&
                    r.tipoNotebook && r.instanciaDe && r.conecta;
        return r;
    }();
    return g;
}

// The MDI client's notebook, or null (another toolkit, or GTK not found).
GtkWidget* Notebook(wxMDIParentFrame* principal) {
    const Gtk& g = FuncoesGtk();
    wxWindow* cliente = principal ? principal->GetClientWindow() : nullptr;
    if (!g.bPronto || !cliente)
        return nullptr;
    GtkWidget* w = static_cast<GtkWidget*>(cliente->GetHandle());
    return w && g.instanciaDe(static_cast<void*>(w), g.tipoNotebook()) ? w : nullptr;
}

wxMDIChildFrame* JanelaDaPagina(wxMDIParentFrame* principal, GtkWidget* pagina) {
    for (wxWindow* w : principal->GetClientWindow()->GetChildren())
        if (auto* filho = dynamic_cast<wxMDIChildFrame*>(w); filho && filho->GetHandle() == pagina)
            return filho;
    return nullptr;
}

wxRect RetanguloRotulo(GtkWidget* rotulo) {
    const Gtk& g = FuncoesGtk();
    if (!rotulo || !g.mapeado(rotulo))
        return {};
    Alocacao a{};
    g.alocacao(rotulo, &a);
    void* janela = g.janelaGdk(rotulo);
    int x = 0, y = 0;
    if (!janela)
        return {};
    g.origem(janela, &x, &y);
    return {x + a.x, y + a.y, a.largura, a.altura};
}

// The label is smaller than its tab: the tab's padding around it counts as the tab.
constexpr int MARGEM_X = 12;
constexpr int MARGEM_Y = 8;

constexpr int GDK_BUTTON_PRESS = 4;
// The tab menu's item: an id nobody else handles, should its command ever travel on.
constexpr int ID_FECHAR_ABA = wxID_HIGHEST + 411;

int AoPressionarBotao(GtkWidget*, GdkEvent* evento, void* dados) {
    const Gtk& g = FuncoesGtk();
    if (g.tipoEvento(evento) != GDK_BUTTON_PRESS)
        return 0;
    unsigned botao = 0;
    double x = 0, y = 0;
    if (!g.botao(evento, &botao) || !g.coordenadasRaiz(evento, &x, &y))
        return 0;
    auto* principal = static_cast<wxMDIParentFrame*>(dados);
    const wxPoint ponto(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
    return TrataCliqueAba(principal, static_cast<int>(botao), ponto) ? 1 : 0;
}

wxWindow* PrimeiroFocavel(wxWindow* janela) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (!filho->IsShown() || !filho->IsEnabled() || filho->IsTopLevel())
            continue;
        if (filho->AcceptsFocus())
            return filho;
        if (wxWindow* w = PrimeiroFocavel(filho))
            return w;
    }
    return nullptr;
}

// The window that comes forward when another closes gets the focus: in GTK a window in
// which no control has the focus receives no keys, so the next Ctrl+W would do nothing.
void FocaJanelaAtiva(wxMDIParentFrame* principal) {
    wxMDIChildFrame* ativa = principal->GetActiveChild();
    if (!ativa)
        return;
    for (wxWindow* f = wxWindow::FindFocus(); f; f = f->GetParent())
        if (f == ativa)
            return;
    if (wxWindow* w = PrimeiroFocavel(ativa))
        w->SetFocus();
}

// Closes the window; once it is gone, the window brought forward takes the focus.
void Fecha(wxMDIParentFrame* principal, wxMDIChildFrame* janela) {
    janela->Bind(wxEVT_DESTROY, [principal, janela](wxWindowDestroyEvent& e) {
        if (e.GetEventObject() == janela && !principal->IsBeingDeleted())
            principal->CallAfter([principal] { FocaJanelaAtiva(principal); });
        e.Skip();
    });
    FechaJanelaFilha(janela);
}

// A tab's window closes after the click's handling, never inside the toolkit's signal.
void FechaDepois(wxMDIParentFrame* principal, wxMDIChildFrame* janela) {
    wxWeakRef<wxMDIChildFrame> ref(janela);
    principal->CallAfter([principal, ref] {
        if (ref)
            Fecha(principal, ref.get());
    });
}

} // namespace

std::function<bool(wxWindow* pai)>& EscolhaMenuAba() {
    static std::function<bool(wxWindow*)> f;
    return f;
}

bool FechaJanelaFilha(wxMDIChildFrame* janela) {
    return janela && janela->Close(false);
}

wxRect RetanguloAba(wxMDIParentFrame* principal, wxMDIChildFrame* janela) {
    GtkWidget* nb = Notebook(principal);
    if (!nb || !janela)
        return {};
    return RetanguloRotulo(FuncoesGtk().rotulo(nb, janela->GetHandle()));
}

wxMDIChildFrame* JanelaDaAba(wxMDIParentFrame* principal, const wxPoint& pontoTela) {
    GtkWidget* nb = Notebook(principal);
    if (!nb)
        return nullptr;
    const Gtk& g = FuncoesGtk();
    GtkWidget* melhor = nullptr;
    long distancia = 0;
    for (int i = 0, n = g.nPaginas(nb); i < n; ++i) {
        GtkWidget* pagina = g.pagina(nb, i);
        wxRect r = RetanguloRotulo(g.rotulo(nb, pagina));
        if (r.IsEmpty())
            continue;
        r.Inflate(MARGEM_X, MARGEM_Y);
        if (!r.Contains(pontoTela))
            continue;
        // Between two tabs the nearer label wins.
        const long dx = pontoTela.x - (r.x + r.width / 2);
        if (!melhor || std::labs(dx) < distancia) {
            melhor = pagina;
            distancia = std::labs(dx);
        }
    }
    return melhor ? JanelaDaPagina(principal, melhor) : nullptr;
}

bool TrataCliqueAba(wxMDIParentFrame* principal, int botao, const wxPoint& pontoTela) {
    if (botao != 2 && botao != 3)
        return false;
    wxMDIChildFrame* janela = JanelaDaAba(principal, pontoTela);
    if (!janela)
        return false;
    if (botao == 2) {
        FechaDepois(principal, janela);
        return true;
    }
    wxWeakRef<wxMDIChildFrame> ref(janela);
    bool bFechar = false;
    if (EscolhaMenuAba()) {
        bFechar = EscolhaMenuAba()(principal);
    } else {
        wxMenu menu;
        menu.Append(ID_FECHAR_ABA, wxString::FromUTF8("Fechar"));
        bFechar = principal->GetPopupMenuSelectionFromUser(menu) == ID_FECHAR_ABA;
    }
    if (bFechar && ref)
        FechaDepois(principal, ref.get());
    return true;
}

void InstalaFechamentoAbas(wxMDIParentFrame* principal) {
    principal->Bind(wxEVT_CHAR_HOOK, [principal](wxKeyEvent& e) {
        const int tecla = e.GetKeyCode();
        if (e.GetModifiers() == wxMOD_CONTROL && (tecla == 'W' || tecla == WXK_F4)) {
            if (wxMDIChildFrame* ativa = principal->GetActiveChild()) {
                Fecha(principal, ativa);
                return;
            }
        }
        e.Skip();
    });
    if (GtkWidget* nb = Notebook(principal))
        FuncoesGtk().conecta(static_cast<void*>(nb), "button-press-event",
                             reinterpret_cast<void (*)()>(&AoPressionarBotao), principal,
                             nullptr, 0);
}
