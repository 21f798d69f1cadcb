// The user's profile as the shell sees it: integer and text values by section and name.
// The application backs it with its configuration file; tests use PerfilMemoria.
#pragma once

#include <string>
#include <string_view>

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
};
