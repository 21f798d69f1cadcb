/*
 * Limits how many characters a text box accepts. On a GTK entry, an "insert-text" handler is
 * connected once, marked by a data key on the widget, and the limit is stored under another key,
 * so later calls only change the limit. Other controls fall back to SetMaxLength. Unlike a plain
 * maximum length, the handler cuts a paste down to the room left instead of refusing it whole.
 */
#include "shell/controles/limite_texto.h"

#include "platform/simbolo_gtk.h"

#include <wx/textctrl.h>

#include <algorithm>
#include <cstdint>

namespace {

// Keys of the data stored on the widget: the limit as a pointer-sized integer, a flag raised
// during the handler's own insertion, and a flag that the handler is connected.
constexpr char kLimite[] = "qlt-limite";
constexpr char kCortando[] = "qlt-cortando";
constexpr char kLigado[] = "qlt-limite-ligado";

// The GLib and GTK calls of the limit, looked up once; ok is false when one is missing.
struct FuncoesLimite {
    using Retorno = void (*)();
    unsigned long (*conecta)(void*, const char*, Retorno, void*, void (*)(void*, void*), int);
    void (*para)(void*, const char*);
    void* (*le)(void*, const char*);
    void (*poe)(void*, const char*, void*);
    unsigned long (*tipoEntrada)();
    int (*instanciaDe)(void*, unsigned long);
    unsigned short (*comprimento)(void*);
    long (*caracteres)(const char*, long);
    char* (*deslocamento)(const char*, long);
    void (*insere)(void*, const char*, int, int*);
    bool ok = false;
};

const FuncoesLimite& Funcoes() {
    // The symbols are looked up on the first call only.
    static const FuncoesLimite f = [] {
        FuncoesLimite r{};
        Resolve(r.conecta, "g_signal_connect_data");
        Resolve(r.para, "g_signal_stop_emission_by_name");
        Resolve(r.le, "g_object_get_data");
        Resolve(r.poe, "g_object_set_data");
        Resolve(r.tipoEntrada, "gtk_entry_get_type");
        Resolve(r.instanciaDe, "g_type_check_instance_is_a");
        Resolve(r.comprimento, "gtk_entry_get_text_length");
        Resolve(r.caracteres, "g_utf8_strlen");
        Resolve(r.deslocamento, "g_utf8_offset_to_pointer");
        Resolve(r.insere, "gtk_editable_insert_text");
        r.ok = r.conecta && r.para && r.le && r.poe && r.tipoEntrada && r.instanciaDe &&
               r.comprimento && r.caracteres && r.deslocamento && r.insere;
        return r;
    }();
    return f;
}

// GtkEditable's "insert-text": GTK has already deleted the selection being replaced; what
// passes the limit is cut off and the rest goes in where it was to go.
void AoInserirTexto(void* entrada, const char* texto, int bytes, int* posicao, void*) {
    const FuncoesLimite& g = Funcoes();
    const auto limite = static_cast<long>(reinterpret_cast<std::uintptr_t>(g.le(entrada, kLimite)));
    // A limit of 0 means no limit. While kCortando is set, the insertion is the handler's own and
    // passes through, which stops it from cutting again.
    if (limite <= 0 || g.le(entrada, kCortando)) return;
    const long atual = g.comprimento(entrada);
    // Lengths are counted in characters, not bytes. With limit 10, 8 characters present and
    // "abcde" pasted, 13 exceeds 10: the emission stops and "ab" is inserted.
    if (atual + g.caracteres(texto, bytes) <= limite) return;
    g.para(entrada, "insert-text");
    const long cabem = std::max(limite - atual, 0L);
    // A full box takes nothing: the stopped emission drops the whole insertion.
    if (cabem == 0) return;
    // The cut falls on a character boundary, so a multibyte character is never split.
    const char* fim = g.deslocamento(texto, cabem);
    g.poe(entrada, kCortando, reinterpret_cast<void*>(std::uintptr_t{1}));
    g.insere(entrada, texto, static_cast<int>(fim - texto), posicao);
    g.poe(entrada, kCortando, nullptr);
}

} // namespace

void LimitaTexto(wxTextCtrl& caixa, unsigned long nLimite) {
    const FuncoesLimite& g = Funcoes();
    void* entrada = caixa.GetHandle();
    if (!g.ok || !entrada || !g.instanciaDe(entrada, g.tipoEntrada())) {
        caixa.SetMaxLength(nLimite);
        return;
    }
    // The handler is connected once, so repeated calls do not stack handlers.
    if (!g.le(entrada, kLigado)) {
        g.conecta(entrada, "insert-text", reinterpret_cast<FuncoesLimite::Retorno>(&AoInserirTexto),
                  nullptr, nullptr, 0);
        g.poe(entrada, kLigado, reinterpret_cast<void*>(std::uintptr_t{1}));
    }
    g.poe(entrada, kLimite, reinterpret_cast<void*>(static_cast<std::uintptr_t>(nLimite)));
}
