/*
 * Huge-page allocation: sizes round up to whole 2 MB pages.
 */
#include "model/memoria_grande.h"

#include <sys/mman.h>

void* AlocaPaginasGrandes(std::size_t bytes) noexcept {
    if (bytes == 0 || bytes > std::size_t(-1) - PAGINA_GRANDE) return nullptr;
    // std::aligned_alloc needs a multiple of the alignment: 3 MB becomes 4 MB.
    const std::size_t arredondado = (bytes + PAGINA_GRANDE - 1) / PAGINA_GRANDE * PAGINA_GRANDE;
    void* p = std::aligned_alloc(PAGINA_GRANDE, arredondado);
    if (p) ::madvise(p, arredondado, MADV_HUGEPAGE); // a hint: refused where there are none
    return p;
}
