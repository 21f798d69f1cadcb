// The split of a range among threads, and the allocator of large arrays.
#include "model/em_partes.h"
#include "model/memoria_grande.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace {

TEST(EmPartes, EveryIndexOnceInContiguousParts) {
    struct Caso {
        std::size_t n, minimo, maximo, partesNoMaximo;
    };
    const Caso casos[] = {
        {0, 10, 4, 0},      // nothing to do: no call
        {1, 10, 4, 1},      // below the least part: the caller alone
        {9, 10, 4, 1},
        {25, 10, 4, 2},     // two parts of at least ten
        {100000, 8192, 4, 4},
        {100000, 0, 1, 1},  // a zero least part is taken as one
        {7, 1, 16, 7},      // never more parts than indices
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.n);
        std::vector<std::atomic<int>> vezes(c.n);
        std::mutex m;
        std::vector<std::pair<std::size_t, std::size_t>> partes;
        EmPartes(c.n, c.minimo, c.maximo, [&](std::size_t inicio, std::size_t fim) {
            for (std::size_t i = inicio; i < fim; ++i)
                ++vezes[i];
            std::lock_guard<std::mutex> l(m);
            partes.emplace_back(inicio, fim);
        });
        for (std::size_t i = 0; i < c.n; ++i)
            ASSERT_EQ(vezes[i].load(), 1) << i;
        EXPECT_LE(partes.size(), c.partesNoMaximo);
        for (const auto& [inicio, fim] : partes)
            EXPECT_LT(inicio, fim);
    }
}

TEST(MemoriaGrande, LargeArraysStartOnAHugePageAndKeepTheirValues) {
    // 3 MB of doubles: a block of its own, aligned to 2 MB; a small one is ordinary memory.
    std::vector<double, AlocadorGrande<double>> grande(3 << 17);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(grande.data()) % PAGINA_GRANDE, 0u);
    for (std::size_t i = 0; i < grande.size(); ++i)
        grande[i] = static_cast<double>(i);
    grande.resize(grande.size() * 2, -1.0); // moved to a new block
    EXPECT_EQ(grande[12345], 12345.0);
    EXPECT_EQ(grande.back(), -1.0);
    std::vector<int, AlocadorGrande<int>> pequeno{1, 2, 3};
    EXPECT_EQ(pequeno[2], 3);
    EXPECT_EQ(AlocaPaginasGrandes(0), nullptr);
}

} // namespace
