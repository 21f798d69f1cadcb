// Memory for large arrays. Faulting fresh memory in costs more than filling it on the
// machines this runs on: a large block is aligned to 2 MB and offered to the kernel for huge
// pages, one fault per 2 MB instead of one per 4 KB.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>

inline constexpr std::size_t PAGINA_GRANDE = std::size_t(2) << 20;

// At least `bytes` bytes (rounded up to whole huge pages), freed with std::free; nullptr when
// the memory cannot be had. Where the kernel offers no huge pages they are ordinary pages.
void* AlocaPaginasGrandes(std::size_t bytes) noexcept;

// A standard allocator that takes huge pages for blocks of PAGINA_GRANDE bytes or more.
template <class T> struct AlocadorGrande {
    using value_type = T;
    AlocadorGrande() = default;
    template <class U> AlocadorGrande(const AlocadorGrande<U>&) noexcept {}
    T* allocate(std::size_t n) {
        if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
        const std::size_t bytes = n * sizeof(T);
        if (bytes < PAGINA_GRANDE) return static_cast<T*>(::operator new(bytes));
        void* p = AlocaPaginasGrandes(bytes);
        if (!p) throw std::bad_alloc();
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (n * sizeof(T) < PAGINA_GRANDE)
            ::operator delete(p);
        else
            std::free(p);
    }
    template <class U> bool operator==(const AlocadorGrande<U>&) const noexcept { return true; }
};
