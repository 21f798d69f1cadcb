// A scripted random source: the given integers in turn (again from the first when they run
// out), and the guard that puts it in place of the engine for one test.
#pragma once

#include "model/aleatorio.h"

#include <cstdint>
#include <vector>

class FonteRoteiro : public FonteAleatoria {
public:
    explicit FonteRoteiro(std::vector<uint32_t> v) : m_v(std::move(v)) {}
    uint32_t Proximo() override { return m_v[m_i++ % m_v.size()]; }

private:
    std::vector<uint32_t> m_v;
    std::size_t m_i = 0;
};

struct RoteiroAleatorio {
    FonteRoteiro fonte;
    explicit RoteiroAleatorio(std::vector<uint32_t> v) : fonte(std::move(v)) {
        DefineFonteAleatoria(&fonte);
    }
    ~RoteiroAleatorio() { DefineFonteAleatoria(nullptr); }
    RoteiroAleatorio(const RoteiroAleatorio&) = delete;
    RoteiroAleatorio& operator=(const RoteiroAleatorio&) = delete;
};
