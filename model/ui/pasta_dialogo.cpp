/*
 * Runs save dialogs and remembers their folder. MostraDialogoSalvar reads the type extensions from
 * the wildcard and hooks GTK's notify::filter signal so the typed name follows the chosen type. It
 * then loops on the dialog until a path is accepted or the dialog is cancelled, checking
 * extensions and asking before replacing a renamed file. PastaInicialDialogo and
 * LembraPastaDialogo share the last folder through the document manager when one exists, and
 * through a static otherwise.
 */
#include "model/ui/pasta_dialogo.h"

#include "model/nome_tipo_arquivo.h"
#include "platform/simbolo_gtk.h"

#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include <dlfcn.h>

namespace {
// Without a document manager (a window on its own) the folder is kept here.
wxString& UltimaPasta() {
    static wxString pasta;
    return pasta;
}

// GTK's file chooser, reached through the toolkit the program already runs on (the program is
// built without GTK's headers): wx 3.2 keeps the typed name when the type changes.
struct FuncoesSeletor {
    void* (*filtro)(void*) = nullptr;           // gtk_file_chooser_get_filter
    void* (*filtros)(void*) = nullptr;          // gtk_file_chooser_list_filters (GSList*)
    int (*indice)(void*, const void*) = nullptr; // g_slist_index
    void (*libera)(void*) = nullptr;            // g_slist_free
    char* (*nome)(void*) = nullptr;             // gtk_file_chooser_get_current_name
    void (*poeNome)(void*, const char*) = nullptr;
    void (*liberaTexto)(void*) = nullptr;       // g_free
    unsigned long (*conecta)(void*, const char*, void (*)(), void*, void*, int) = nullptr;
    void (*desconecta)(void*, unsigned long) = nullptr;
    bool bPronto = false;
};

const FuncoesSeletor& Seletor() {
    // Resolved once, on the first call; the static's initialisation runs a single time even with
    // several threads.
    static const FuncoesSeletor g = [] {
        FuncoesSeletor r;
        Resolve(r.filtro, "gtk_file_chooser_get_filter");
        Resolve(r.filtros, "gtk_file_chooser_list_filters");
        Resolve(r.indice, "g_slist_index");
        Resolve(r.libera, "g_slist_free");
        Resolve(r.nome, "gtk_file_chooser_get_current_name");
        Resolve(r.poeNome, "gtk_file_chooser_set_current_name");
        Resolve(r.liberaTexto, "g_free");
        Resolve(r.conecta, "g_signal_connect_data");
        Resolve(r.desconecta, "g_signal_handler_disconnect");
        // bPronto holds only when all nine functions were found; without it the dialog runs
        // unhooked.
        r.bPronto = r.filtro && r.filtros && r.indice && r.libera && r.nome && r.poeNome &&
                    r.liberaTexto && r.conecta && r.desconecta;
        return r;
    }();
    return g;
}

using TiposDialogo = std::vector<std::vector<std::string>>;

// "notify::filter": the name in the box takes the new type's extension.
void TipoMudou(void* seletor, void* /*pspec*/, void* dados) {
    const FuncoesSeletor& g = Seletor();
    const auto& tipos = *static_cast<const TiposDialogo*>(dados);
    // The active filter's position in the chooser's list is the type index. The list is freed at
    // once, while the filters it pointed to stay with the chooser.
    void* lista = g.filtros(seletor);
    const int indice = g.indice(lista, g.filtro(seletor));
    g.libera(lista);
    char* atual = g.nome(seletor);
    // A missing or empty name is left alone.
    if (!atual) return;
    const std::string nome = atual;
    g.liberaTexto(atual);
    if (nome.empty()) return;
    // Only a changed name is written back.
    const std::string novo = NomeDoTipo(nome, tipos, indice);
    if (novo != nome) g.poeNome(seletor, novo.c_str());
}
} // namespace

wxString MostraDialogoSalvar(wxFileDialog& dlg, int* tipo, bool bSoTiposOferecidos) {
    const TiposDialogo tipos = ExtensoesFiltro(dlg.GetWildcard().utf8_string());
    const FuncoesSeletor& g = Seletor();
    unsigned long ligacao = 0;
    // The hook is added only with GTK resolved, a native handle and at least two types to switch
    // between. The local types vector is the callback's data.
    if (g.bPronto && dlg.GetHandle() && tipos.size() > 1)
        ligacao = g.conecta(dlg.GetHandle(), "notify::filter", reinterpret_cast<void (*)()>(&TipoMudou),
                            const_cast<TiposDialogo*>(&tipos), nullptr, 0);
    // Declared after tipos, so it is destroyed first: every return disconnects the handler before
    // the data it points to goes away.
    struct Desliga {
        void* seletor;
        unsigned long id;
        ~Desliga() {
            if (id) Seletor().desconecta(seletor, id);
        }
    } desliga{dlg.GetHandle(), ligacao};
    for (;;) {
        // Cancel returns an empty string and leaves *tipo untouched.
        if (dlg.ShowModal() != wxID_OK) return {};
        const wxString escolhido = dlg.GetPath();
        // When only offered types are allowed, a refused extension shows the reason and reopens
        // the dialog with the same path.
        if (bSoTiposOferecidos) {
            const std::string recusa = RecusaExtensao(escolhido.utf8_string(), tipos);
            if (!recusa.empty()) {
                wxMessageDialog aviso(&dlg, wxString::FromUTF8(recusa), "Quelto",
                                      wxOK | wxICON_EXCLAMATION);
                aviso.ShowModal();
                dlg.SetPath(escolhido);
                continue;
            }
        }
        // The final name and type come from the chosen path and the selected filter index.
        const ArquivoEscolhido arquivo =
            ArquivoDoDialogo(escolhido.utf8_string(), tipos, dlg.GetFilterIndex());
        const wxString caminho = wxString::FromUTF8(arquivo.nome);
        // If the final name differs from the chosen path and already exists, the user is asked
        // before it is replaced; No reopens the dialog with that name.
        if (caminho != escolhido && wxFileExists(caminho)) {
            const wxString pergunta = wxString::Format(
                wxString::FromUTF8("O arquivo %s já existe.\nDeseja substituí-lo?"),
                wxFileName(caminho).GetFullName());
            wxMessageDialog aviso(&dlg, pergunta, "Quelto", wxYES_NO | wxNO_DEFAULT | wxICON_EXCLAMATION);
            aviso.SetYesNoLabels(wxString::FromUTF8("&Sim"), wxString::FromUTF8("&Não"));
            if (aviso.ShowModal() != wxID_YES) {
                dlg.SetPath(caminho);
                continue;
            }
        }
        if (tipo) *tipo = arquivo.tipo;
        return caminho;
    }
}

wxString PastaInicialDialogo(const wxString& arquivo) {
    // The given file's folder wins when it exists. Otherwise the document manager's non-empty last
    // folder is used, or else the static one. A folder that no longer exists yields an empty
    // string.
    if (!arquivo.empty()) {
        const wxString pasta = wxFileName(arquivo).GetPath();
        if (!pasta.empty() && wxDirExists(pasta)) return pasta;
    }
    wxString pasta = UltimaPasta();
    if (const wxDocManager* gerente = wxDocManager::GetDocumentManager())
        if (const wxString ultima = gerente->GetLastDirectory(); !ultima.empty()) pasta = ultima;
    return !pasta.empty() && wxDirExists(pasta) ? pasta : wxString();
}

void LembraPastaDialogo(const wxString& arquivo) {
    // A path with no folder part changes nothing; otherwise both stores are updated.
    const wxString pasta = wxFileName(arquivo).GetPath();
    if (pasta.empty()) return;
    UltimaPasta() = pasta;
    if (wxDocManager* gerente = wxDocManager::GetDocumentManager())
        gerente->SetLastDirectory(pasta);
}
