/*
 * Holds the program folder and the number separators as file-scope globals, set and read by plain
 * functions without locking. It also derives their values from the environment: the separators
 * from the user's numeric locale through a private locale_t, and the folder from the
 * /proc/self/exe link.
 */
#include "model/ambiente.h"

#include <cstring>
#include <langinfo.h>
#include <locale.h>

namespace {
std::filesystem::path g_diretorioPrograma;
SeparadoresNumero g_separadores;
} // namespace

void DefineDiretorioPrograma(const std::filesystem::path& pasta) { g_diretorioPrograma = pasta; }
const std::filesystem::path& DiretorioPrograma() { return g_diretorioPrograma; }
void DefineSeparadores(SeparadoresNumero s) { g_separadores = s; }
SeparadoresNumero Separadores() { return g_separadores; }

SeparadoresNumero SeparadoresDoSistema() {
    SeparadoresNumero s; // Brazilian defaults
    // The name "" takes the locale from the environment variables. newlocale never touches the
    // process locale, and if it fails the defaults ',' and '.' are returned.
    locale_t loc = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0))
        return s;
    const char* decimal = ::nl_langinfo_l(RADIXCHAR, loc);
    const char* milhar = ::nl_langinfo_l(THOUSEP, loc);
    const bool localidadeC = decimal && std::strcmp(decimal, ".") == 0 && milhar && !*milhar;
    if (!localidadeC && decimal && *decimal) {
        s.decimal = std::strlen(decimal) == 1 ? decimal[0] : ' ';
        // If the locale has a one-byte decimal but no thousands separator, the other of ',' and
        // '.' is used. For example, decimal ',' gives '.', so the two never coincide.
        if (milhar && std::strlen(milhar) == 1)
            s.milhar = milhar[0];
        else if (milhar && *milhar)
            s.milhar = ' ';
        else
            s.milhar = s.decimal == ',' ? '.' : ',';
    }
    ::freelocale(loc);
    return s;
}

std::filesystem::path PastaDoExecutavel() {
    std::error_code erro;
    const auto executavel = std::filesystem::read_symlink("/proc/self/exe", erro);
    // On failure the result is empty rather than an error.
    return erro ? std::filesystem::path() : executavel.parent_path();
}
