#include "platform/area_transferencia_gtk.h"

#include "platform/simbolo_gtk.h"

#include <cstddef>

namespace {

struct FuncoesAreaTransferencia {
    void* (*atomo)(const char*, int) = nullptr;           // gdk_atom_intern
    void* (*area)(void*) = nullptr;                       // gtk_clipboard_get
    void* (*conteudo)(void*, void*) = nullptr;            // gtk_clipboard_wait_for_contents
    const unsigned char* (*dados)(const void*) = nullptr; // gtk_selection_data_get_data
    int (*tamanho)(const void*) = nullptr;                // gtk_selection_data_get_length
    void (*liberaDados)(void*) = nullptr;                 // gtk_selection_data_free
    char* (*texto)(void*) = nullptr;                      // gtk_clipboard_wait_for_text
    void (*libera)(void*) = nullptr;                      // g_free
};

const FuncoesAreaTransferencia& Funcoes() {
    static const FuncoesAreaTransferencia g = [] {
        FuncoesAreaTransferencia r;
        Resolve(r.atomo, "gdk_atom_intern");
        Resolve(r.area, "gtk_clipboard_get");
        Resolve(r.conteudo, "gtk_clipboard_wait_for_contents");
        Resolve(r.dados, "gtk_selection_data_get_data");
        Resolve(r.tamanho, "gtk_selection_data_get_length");
        Resolve(r.liberaDados, "gtk_selection_data_free");
        Resolve(r.texto, "gtk_clipboard_wait_for_text");
        Resolve(r.libera, "g_free");
        return r;
    }();
    return g;
}

} // namespace

bool LeAreaTransferencia(const char* formato, std::string& bytes) {
    const auto& g = Funcoes();
    if (!g.atomo || !g.area || !g.conteudo || !g.dados || !g.tamanho || !g.liberaDados)
        return false;
    void* area = g.area(g.atomo("CLIPBOARD", 0));
    void* recebido = area ? g.conteudo(area, g.atomo(formato, 0)) : nullptr;
    if (!recebido)
        return false;
    const unsigned char* p = g.dados(recebido);
    const int n = g.tamanho(recebido);
    const bool ok = p && n >= 0;
    if (ok)
        bytes.assign(reinterpret_cast<const char*>(p), static_cast<std::size_t>(n));
    g.liberaDados(recebido);
    return ok;
}

std::optional<bool> LeTextoAreaTransferencia(std::string& texto) {
    const auto& g = Funcoes();
    if (!g.atomo || !g.area || !g.texto || !g.libera)
        return std::nullopt;
    void* area = g.area(g.atomo("CLIPBOARD", 0));
    char* lido = area ? g.texto(area) : nullptr;
    if (!lido)
        return false;
    texto.assign(lido);
    g.libera(lido);
    return true;
}
