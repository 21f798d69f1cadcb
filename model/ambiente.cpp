#include "model/ambiente.h"

#include <cstring>
#include <dlfcn.h>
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
    locale_t loc = ::newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
    if (loc == static_cast<locale_t>(0))
        return s;
    const char* decimal = ::nl_langinfo_l(RADIXCHAR, loc);
    const char* milhar = ::nl_langinfo_l(THOUSEP, loc);
    const bool localidadeC = decimal && std::strcmp(decimal, ".") == 0 && milhar && !*milhar;
    if (!localidadeC && decimal && *decimal) {
        s.decimal = std::strlen(decimal) == 1 ? decimal[0] : ' ';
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

std::filesystem::path PastaDoModulo(const void* endereco) {
    Dl_info info{};
    if (::dladdr(endereco, &info) == 0 || !info.dli_fname)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path();
}
