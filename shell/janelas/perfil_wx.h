// The user's profile file (wxFileConfig in the XDG layout) as the shell's PerfilUsuario.
#pragma once

#include "shell/nucleo/perfil_usuario.h"

class PerfilWx : public PerfilUsuario {
public:
    int LeInteiro(std::string_view secao, std::string_view valor, int padrao) override;
    void GravaInteiro(std::string_view secao, std::string_view valor, int n) override;
    std::string LeTexto(std::string_view secao, std::string_view valor,
                        std::string_view padrao) override;
    void GravaTexto(std::string_view secao, std::string_view valor, std::string_view texto) override;
    bool LeBinario(std::string_view secao, std::string_view valor,
                   std::vector<std::uint8_t>& bytes) override;
    void GravaBinario(std::string_view secao, std::string_view valor,
                      const std::vector<std::uint8_t>& bytes) override;
};

// The one profile of the program.
PerfilWx& PerfilPrograma();
