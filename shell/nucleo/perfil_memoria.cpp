/*
 * Keeps the profile in two maps keyed by section and value name. Integers and text share one map
 * as text, and raw values live in the other, so a text and a raw value of the same name coexist.
 * Every write counts in m_nGravacoes, even one that stores an unchanged value.
 */
#include "shell/nucleo/perfil_memoria.h"

#include <charconv>

int PerfilMemoria::LeInteiro(std::string_view secao, std::string_view valor, int padrao) {
    const auto texto = Valor(secao, valor);
    if (!texto) return padrao;
    int n = 0;
    // The whole text must parse as a decimal int: "12" gives 12, while "12a", " 12", "+12" or a
    // number beyond int's range give padrao.
    const auto [fim, ec] = std::from_chars(texto->data(), texto->data() + texto->size(), n);
    return ec == std::errc() && fim == texto->data() + texto->size() ? n : padrao;
}

void PerfilMemoria::GravaInteiro(std::string_view secao, std::string_view valor, int n) {
    GravaTexto(secao, valor, std::to_string(n));
}

std::string PerfilMemoria::LeTexto(std::string_view secao, std::string_view valor,
                                   std::string_view padrao) {
    const auto texto = Valor(secao, valor);
    return texto ? *texto : std::string(padrao);
}

void PerfilMemoria::GravaTexto(std::string_view secao, std::string_view valor,
                               std::string_view texto) {
    m_valores[{std::string(secao), std::string(valor)}] = std::string(texto);
    ++m_nGravacoes;
}

std::optional<std::string> PerfilMemoria::Valor(std::string_view secao,
                                                std::string_view valor) const {
    const auto it = m_valores.find({std::string(secao), std::string(valor)});
    if (it == m_valores.end()) return std::nullopt;
    return it->second;
}

bool PerfilMemoria::LeBinario(std::string_view secao, std::string_view valor,
                              std::vector<std::uint8_t>& bytes) {
    const auto it = m_binarios.find({std::string(secao), std::string(valor)});
    if (it == m_binarios.end()) return false;
    // A hit replaces the vector whole; a miss leaves bytes as it was.
    bytes = it->second;
    return true;
}

void PerfilMemoria::GravaBinario(std::string_view secao, std::string_view valor,
                                 const std::vector<std::uint8_t>& bytes) {
    m_binarios[{std::string(secao), std::string(valor)}] = bytes;
    ++m_nGravacoes;
}
