/*
 * Keeps a registry of record blocks so that one delete path serves both kinds of record.
 * LiberaRegistro finds the block holding the address and counts it down, freeing the block at
 * zero. Any other address goes to the global operator delete.
 */
#include "model/bloco_registros.h"

#include "model/memoria_grande.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <new>
#include <vector>

namespace {

struct Bloco {
    char* inicio;
    char* fim;
    std::size_t vivos;
};

struct Registro {
    std::mutex mutex;
    std::vector<Bloco> blocos;
    std::atomic<int> nBlocos{0};
};

Registro& Blocos() {
    static Registro r;
    return r;
}

} // namespace

void* AlocaBlocoRegistros(std::size_t tamanho, std::size_t n) {
    // Bounding n by max / tamanho / 2 keeps tamanho * n from wrapping and holds it below half the
    // address range.
    if (n == 0 || tamanho == 0 || n > std::size_t(-1) / tamanho / 2) return nullptr;
    const std::size_t bytes = tamanho * n;
    void* p = AlocaPaginasGrandes(bytes);
    if (!p) return nullptr;
    Registro& r = Blocos();
    try {
        std::lock_guard<std::mutex> l(r.mutex);
        r.blocos.push_back({static_cast<char*>(p), static_cast<char*>(p) + bytes, n});
    } catch (...) {
        std::free(p);
        return nullptr;
    }
    ++r.nBlocos;
    return p;
}

void* AlocaRegistro(std::size_t tamanho) {
    return ::operator new(tamanho);
}

void LiberaRegistro(void* p) noexcept {
    if (!p) return;
    Registro& r = Blocos();
    // The atomic count lets each delete of an ordinary record skip the lock and the search while
    // no block exists.
    if (r.nBlocos.load() > 0) {
        std::lock_guard<std::mutex> l(r.mutex);
        const auto* c = static_cast<const char*>(p);
        auto b = std::find_if(r.blocos.begin(), r.blocos.end(),
                              [&](const Bloco& x) { return c >= x.inicio && c < x.fim; });
        if (b != r.blocos.end()) {
            if (--b->vivos == 0) {
                std::free(b->inicio);
                r.blocos.erase(b);
                --r.nBlocos;
            }
            return;
        }
    }
    ::operator delete(p);
}
