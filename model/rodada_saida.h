// The program's quit asks every open document before any window closes. While it asks, an
// answer that drops something ("Não": a window's edits, a document's modified mark) leaves
// here how to take the drop back, so that a "Cancelar" later in the same round leaves every
// document as it was, to be asked again at the next quit.
#pragma once

#include <functional>
#include <utility>
#include <vector>

class RodadaSaida {
public:
    RodadaSaida() : m_anterior(Atual()) { Atual() = this; }
    ~RodadaSaida() { Atual() = m_anterior; }
    RodadaSaida(const RodadaSaida&) = delete;
    RodadaSaida& operator=(const RodadaSaida&) = delete;

    // Whether a round is asking now.
    static bool EmCurso() { return Atual() != nullptr; }
    // How to take back a drop about to be made; kept only while a round is asking.
    static void Anota(std::function<void()> desfaz) {
        if (RodadaSaida* r = Atual()) r->m_desfazer.push_back(std::move(desfaz));
    }
    // Every drop of the round taken back, the last one first.
    void Desfaz() {
        for (auto it = m_desfazer.rbegin(); it != m_desfazer.rend(); ++it) (*it)();
        m_desfazer.clear();
    }

private:
    static RodadaSaida*& Atual() {
        static RodadaSaida* atual = nullptr;
        return atual;
    }

    RodadaSaida* m_anterior;
    std::vector<std::function<void()>> m_desfazer;
};
