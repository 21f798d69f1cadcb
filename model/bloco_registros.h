// The records of a list read from a file live in one contiguous block (one allocation,
// filled by large reads, on huge pages where the kernel offers them) instead of one
// allocation each. Every record is still owned by its own unique_ptr: a record type that
// takes part declares its operator new and delete with QLT_REGISTRO_EM_BLOCO, and a record
// of a block releases its place; the block is freed with its last record. A record made
// alone (make_unique) is an ordinary allocation.
#pragma once

#include <cstddef>

// A block for n records of tamanho bytes each, counted as n live records; nullptr when
// n is 0 or the memory cannot be had.
void* AlocaBlocoRegistros(std::size_t tamanho, std::size_t n);
void* AlocaRegistro(std::size_t tamanho);
void LiberaRegistro(void* p) noexcept;

#define QLT_REGISTRO_EM_BLOCO                                                                      \
    static void* operator new(std::size_t tamanho) {                                               \
        return AlocaRegistro(tamanho);                                                             \
    }                                                                                              \
    static void operator delete(void* p) noexcept {                                                \
        LiberaRegistro(p);                                                                         \
    }
