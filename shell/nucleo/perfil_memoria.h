// A profile kept in memory: for tests and for running a window without a profile file.
#pragma once

#include "shell/nucleo/perfil_usuario.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

class PerfilMemoria : public PerfilUsuario {
public:
    int LeInteiro(std::string_view secao, std::string_view valor, int padrao) override;
    void GravaInteiro(std::string_view secao, std::string_view valor, int n) override;
    std::string LeTexto(std::string_view secao, std::string_view valor,
                        std::string_view padrao) override;
    void GravaTexto(std::string_view secao, std::string_view valor,
                    std::string_view texto) override;
    bool LeBinario(std::string_view secao, std::string_view valor,
                   std::vector<std::uint8_t>& bytes) override;
    void GravaBinario(std::string_view secao, std::string_view valor,
                      const std::vector<std::uint8_t>& bytes) override;

    // The stored text of a value (integers as decimal text), nothing when missing.
    std::optional<std::string> Valor(std::string_view secao, std::string_view valor) const;
    // How many writes reached the profile.
    int Gravacoes() const { return m_nGravacoes; }

private:
    using Chave = std::pair<std::string, std::string>;
    std::map<Chave, std::string> m_valores;
    std::map<Chave, std::vector<std::uint8_t>> m_binarios;
    int m_nGravacoes = 0;
};
