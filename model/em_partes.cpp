/*
 * Splits [0, n) into parts of equal ceiling size, runs them on std::thread workers and on the
 * caller, and joins every started thread before returning.
 */
#include "model/em_partes.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <vector>

void EmPartes(std::size_t n, std::size_t minimo, std::size_t maximo,
              const std::function<void(std::size_t inicio, std::size_t fim)>& f) {
    if (n == 0)
        return;
    const std::size_t nucleos = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t partes =
        std::max<std::size_t>(1, std::min({n / std::max<std::size_t>(minimo, 1), maximo, nucleos}));
    if (partes <= 1) {
        f(0, n);
        return;
    }
    // With 1000 split into 3, each part holds 334, so the last part is [668, 1000). With n=5 and 4
    // parts of 2, part 3 would start at 6 and is skipped.
    const std::size_t parte = (n + partes - 1) / partes;
    auto faz = [&](std::size_t p) {
        const std::size_t inicio = p * parte;
        if (inicio < n)
            f(inicio, std::min(n, inicio + parte));
    };
    std::vector<std::thread> threads;
    std::vector<std::size_t> restantes;
    for (std::size_t p = 1; p < partes; ++p) {
        try {
            threads.emplace_back(faz, p);
        } catch (const std::system_error&) {
            // std::thread throws system_error when it cannot start. The caller then runs that part
            // itself, after part 0.
            restantes.push_back(p);
        }
    }
    faz(0);
    for (std::size_t p : restantes)
        faz(p);
    for (auto& t : threads)
        t.join();
}
