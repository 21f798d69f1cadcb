// Random integers in an inclusive range, for validation samples, cluster start points,
// Monte Carlo draws and initial network weights. Behind every CAleatorio there is one
// process-wide source; tests reseed it or put a scripted source in its place.
#pragma once

#include <cstdint>

class Notificador;

// A source of uniformly distributed 32-bit integers.
class FonteAleatoria {
public:
    virtual ~FonteAleatoria() = default;
    virtual uint32_t Proximo() = 0;
};

// Reseeds the process-wide engine (used by IniciaSemente with the clock).
void DefineSementeAleatoria(uint64_t semente);
// Puts a source in place of the engine; nullptr gives the engine back.
void DefineFonteAleatoria(FonteAleatoria* fonte);

class CAleatorio {
public:
    // When superior < inferior, says so through the notifier (when given) and uses 0..1.
    CAleatorio(int32_t inferior, int32_t superior, Notificador* notificador = nullptr);
    // Seeds the process-wide engine from the clock (seconds). A scripted source is kept.
    void IniciaSemente();
    // An integer in inferior..superior: inferior + r mod (superior - inferior + 1), in 64 bits.
    int32_t Sorteia();

    int32_t Inferior() const { return m_nInferior; }
    int32_t Superior() const { return m_nSuperior; }

private:
    int32_t m_nInferior;
    int32_t m_nSuperior;
};
