// The user's profile as the shell sees it: integer, text and raw values by section and
// name.
// The application backs it with its configuration file; tests use PerfilMemoria.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PerfilUsuario {
public:
    virtual ~PerfilUsuario() = default;
    virtual int LeInteiro(std::string_view secao, std::string_view valor, int padrao) = 0;
    virtual void GravaInteiro(std::string_view secao, std::string_view valor, int n) = 0;
    // The stored text, or padrao when the value is missing.
    virtual std::string LeTexto(std::string_view secao, std::string_view valor,
                                std::string_view padrao) = 0;
    virtual void GravaTexto(std::string_view secao, std::string_view valor,
                            std::string_view texto) = 0;
    // A raw value: true and its bytes when it exists.
    virtual bool LeBinario(std::string_view secao, std::string_view valor,
                           std::vector<std::uint8_t>& bytes) = 0;
    virtual void GravaBinario(std::string_view secao, std::string_view valor,
                              const std::vector<std::uint8_t>& bytes) = 0;
};
