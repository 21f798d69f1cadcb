/*
 * Loads a converter shared object with wxDynamicLibrary and binds its four entries by name. The
 * library is kept inside the returned object, so the entries stay usable while that object lives.
 */
#include "platform/conversor_plugin.h"

#include <wx/dynlib.h>
#include <wx/log.h>

namespace {

class BibliotecaWx : public BibliotecaConversor {
public:
    wxDynamicLibrary biblioteca;
};

// A missing symbol gives a null entry, not a failed load.
template <typename F> F Entrada(wxDynamicLibrary& b, const char* nome) {
    return b.HasSymbol(nome) ? reinterpret_cast<F>(b.GetSymbol(nome)) : nullptr;
}

} // namespace

std::unique_ptr<BibliotecaConversor> CarregaBibliotecaConversor(const std::filesystem::path& caminho) {
    std::error_code ec;
    // An empty, relative or non-regular path gives nullptr; ec keeps the file check from throwing.
    if (caminho.empty() || !caminho.is_absolute() || !std::filesystem::is_regular_file(caminho, ec))
        return nullptr;
    auto b = std::make_unique<BibliotecaWx>();
    {
        // The inner scope limits wxLogNull to the load.
        wxLogNull semAvisos; // a file that does not load simply means no converter
        if (!b->biblioteca.Load(wxString(caminho.c_str(), wxConvFile), wxDL_NOW | wxDL_QUIET))
            return nullptr;
    }
    b->InitConverter32 = Entrada<InitConverter32Fn>(b->biblioteca, "InitConverter32");
    b->IsFormatCorrect32 = Entrada<IsFormatCorrect32Fn>(b->biblioteca, "IsFormatCorrect32");
    b->ForeignToRtf32 = Entrada<ForeignToRtf32Fn>(b->biblioteca, "ForeignToRtf32");
    b->RtfToForeign32 = Entrada<RtfToForeign32Fn>(b->biblioteca, "RtfToForeign32");
    return b;
}
