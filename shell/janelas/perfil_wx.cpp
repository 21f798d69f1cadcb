/*
 * Adapts the shell's PerfilUsuario interface, which takes UTF-8 std::string_view keys, onto the
 * platform profile functions that take wxString. Each method converts the section, key and text
 * through W and forwards them, and PerfilPrograma hands out one shared instance.
 */
#include "shell/janelas/perfil_wx.h"

#include "platform/perfil.h"

#include <climits>

namespace {
wxString W(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }
} // namespace

int PerfilWx::LeInteiro(std::string_view secao, std::string_view valor, int padrao) {
    const long n = LePerfilInteiro(W(secao), W(valor), padrao);
    // The platform read returns a long. A stored value that does not fit an int falls back to
    // padrao instead of being truncated, e.g. 3000000000 where long has 64 bits.
    return n < INT_MIN || n > INT_MAX ? padrao : static_cast<int>(n);
}

void PerfilWx::GravaInteiro(std::string_view secao, std::string_view valor, int n) {
    GravaPerfilInteiro(W(secao), W(valor), n);
}

std::string PerfilWx::LeTexto(std::string_view secao, std::string_view valor,
                              std::string_view padrao) {
    return LePerfilTexto(W(secao), W(valor), W(padrao)).utf8_string();
}

void PerfilWx::GravaTexto(std::string_view secao, std::string_view valor, std::string_view texto) {
    GravaPerfilTexto(W(secao), W(valor), W(texto));
}

bool PerfilWx::LeBinario(std::string_view secao, std::string_view valor,
                         std::vector<std::uint8_t>& bytes) {
    return LePerfilBinario(W(secao), W(valor), bytes);
}

void PerfilWx::GravaBinario(std::string_view secao, std::string_view valor,
                            const std::vector<std::uint8_t>& bytes) {
    GravaPerfilBinario(W(secao), W(valor), bytes.data(), bytes.size());
}

PerfilWx& PerfilPrograma() {
    // A function-local static, built on the first call and shared by every caller.
    static PerfilWx perfil;
    return perfil;
}
