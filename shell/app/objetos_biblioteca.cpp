#include "shell/app/objetos_biblioteca.h"

#include <wx/app.h>
#include <wx/toplevel.h>

#include <dlfcn.h>

namespace {

// The load address of the object file (program or library) that holds the address.
const void* BaseDoModulo(const void* endereco) {
    Dl_info info{};
    return ::dladdr(endereco, &info) != 0 ? info.dli_fbase : nullptr;
}

// A polymorphic object's class lives where its virtual table lies.
bool DaBiblioteca(const wxObject* objeto, const void* base) {
    const void* tabela = *reinterpret_cast<const void* const*>(objeto);
    return BaseDoModulo(tabela) == base;
}

// One object of the library, or nullptr; each deletion may change both lists.
wxObject* ProximoObjeto(const void* base) {
    for (wxObject* o : wxPendingDelete)
        if (DaBiblioteca(o, base)) {
            wxPendingDelete.DeleteObject(o);
            return o;
        }
    for (wxWindow* w : wxTopLevelWindows)
        if (DaBiblioteca(w, base))
            return w;
    return nullptr;
}

} // namespace

void EliminaObjetosDaBiblioteca(const void* enderecoNaBiblioteca) {
    const void* base = BaseDoModulo(enderecoNaBiblioteca);
    if (!base || base == BaseDoModulo(reinterpret_cast<const void*>(&EliminaObjetosDaBiblioteca)))
        return;
    while (wxObject* o = ProximoObjeto(base))
        delete o;
}
