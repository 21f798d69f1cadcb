#include "platform/idioma.h"

#include <wx/translation.h>

#include <clocale>
#include <cstdlib>
#include <string_view>

namespace {
bool LocalC(const char* nome) {
    const std::string_view n(nome ? nome : "C");
    return n == "C" || n == "POSIX";
}
} // namespace

void PreparaIdiomaAmbiente() {
    setenv("LANGUAGE", "pt_BR:pt", 1);
    // Only the messages category changes: numbers and dates never go through the C library's
    // locale. gettext ignores LANGUAGE under "C", so a missing or "C" user locale gives way to
    // "C.UTF-8", which every Debian system has.
    if (!std::setlocale(LC_MESSAGES, "") || LocalC(std::setlocale(LC_MESSAGES, nullptr)))
        std::setlocale(LC_MESSAGES, "C.UTF-8");
}

bool CarregaTraducoes(const std::filesystem::path& pastaPrograma) {
    const wxString prefixo((pastaPrograma / "locale").c_str(), *wxConvFileName);
    wxFileTranslationsLoader::AddCatalogLookupPathPrefix(prefixo);
    auto* traducoes = new wxTranslations;
    traducoes->SetLanguage(wxLANGUAGE_PORTUGUESE_BRAZILIAN);
    const bool bCarregou = traducoes->AddCatalog("quelto-wx");
    wxTranslations::Set(traducoes);
    return bCarregou;
}
