/*
 * Serves random integers from one process-wide mt19937 behind a mutex, or from a scripted
 * FonteAleatoria while one is set. CAleatorio maps each draw into its inclusive range. Every draw,
 * reseed and change of source takes the same lock.
 */
#include "model/aleatorio.h"

#include "model/notificador.h"

#include <chrono>
#include <mutex>
#include <random>

namespace {

// The process-wide engine, and the scripted source a test may put in its place.
struct EstadoAleatorio {
    std::mutex trava;
    // The fixed seed 5489 holds until DefineSementeAleatoria or IniciaSemente reseeds, so an
    // unseeded process repeats the same sequence on every run.
    std::mt19937 motor{5489u};
    FonteAleatoria* fonte = nullptr;
};

EstadoAleatorio& Estado() {
    static EstadoAleatorio estado;
    return estado;
}

uint32_t ProximoAleatorio() {
    auto& e = Estado();
    std::lock_guard<std::mutex> trava(e.trava);
    return e.fonte ? e.fonte->Proximo() : static_cast<uint32_t>(e.motor());
}

} // namespace

void DefineSementeAleatoria(uint64_t semente) {
    auto& e = Estado();
    std::lock_guard<std::mutex> trava(e.trava);
    // Both 32-bit halves of the seed go into the seed_seq, so two seeds that differ only in their
    // high half still give different sequences.
    std::seed_seq seq{static_cast<uint32_t>(semente), static_cast<uint32_t>(semente >> 32)};
    e.motor.seed(seq);
}

void DefineFonteAleatoria(FonteAleatoria* fonte) {
    auto& e = Estado();
    std::lock_guard<std::mutex> trava(e.trava);
    e.fonte = fonte;
}

CAleatorio::CAleatorio(int32_t inferior, int32_t superior, Notificador* notificador)
    : m_nInferior(inferior), m_nSuperior(superior) {
    if (superior < inferior) {
        if (notificador)
            notificador->Mensagem("Error: HIGH value cannot be less than LOW value!\n"
                                  "Using defaults: High = 1, Low = 0");
        m_nInferior = 0;
        m_nSuperior = 1;
    }
}

void CAleatorio::IniciaSemente() {
    const auto agora = std::chrono::system_clock::now().time_since_epoch();
    DefineSementeAleatoria(
        static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::seconds>(agora).count()));
}

int32_t CAleatorio::Sorteia() {
    // The width is computed in 64 bits because 0..INT32_MAX, or a wider range, would overflow
    // int32_t. Example: 3..7 gives width 5, and a raw draw of 12 gives 3 + 12 % 5 = 5.
    const int64_t amplitude = int64_t(m_nSuperior) - int64_t(m_nInferior) + 1;
    return static_cast<int32_t>(m_nInferior + int64_t(ProximoAleatorio() % uint64_t(amplitude)));
}
