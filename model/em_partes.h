// Work over a range of indices split among a few threads, each its own contiguous part.
#pragma once

#include <cstddef>
#include <functional>

// Calls f(inicio, fim) for consecutive parts covering [0, n): one part per `minimo` indices
// at least, up to `maximo` parts and no more than the machine's cores. The caller's thread
// does the first part; a thread that cannot be started leaves its part to the caller. Returns
// when every part is done. f must be safe to run on different parts at the same time.
void EmPartes(std::size_t n, std::size_t minimo, std::size_t maximo,
              const std::function<void(std::size_t inicio, std::size_t fim)>& f);
