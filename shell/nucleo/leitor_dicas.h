// The tips of the day: reads "tips.txt" one tip at a time and keeps the reading position,
// the file's time stamp and the show-at-start-up choice in the profile section "Tip".
// Constructing a reader reads the first tip; destroying it stores where the next tip is.
#pragma once

#include "model/notificador.h"
#include "shell/nucleo/perfil_usuario.h"

#include <cstdio>
#include <filesystem>
#include <string>

class LeitorDicas {
public:
    LeitorDicas(const std::filesystem::path& arquivo, PerfilUsuario& perfil,
                Notificador& notificador);
    ~LeitorDicas();
    LeitorDicas(const LeitorDicas&) = delete;
    LeitorDicas& operator=(const LeitorDicas&) = delete;

    bool ArquivoAberto() const { return m_pArquivo != nullptr; }
    // True while the file has tips to page through.
    bool PodeAvancar() const { return m_pArquivo != nullptr && !m_bSemDicas; }
    // The tip on show, without its line end (UTF-8).
    const std::string& Dica() const { return m_szDica; }
    bool ExibirNaAbertura() const { return m_bExibir; }

    // Reads the next tip line, starting over at the end of the file.
    void LeProximaDica();
    // The user's choice when the dialog is closed: "StartUp" 0 to show, 1 not to.
    void GravaExibirNaAbertura(bool bExibir);

    // The file's creation time (modification time when the system keeps none) in local
    // time, in the form "Wed Jun 30 21:49:08 1993"; empty when it cannot be read.
    static std::string CarimboArquivo(const std::filesystem::path& arquivo);

    static constexpr const char* SECAO = "Tip";

private:
    PerfilUsuario& m_perfil;
    Notificador& m_notificador;
    std::FILE* m_pArquivo = nullptr;
    std::string m_szDica;
    bool m_bExibir = false;
    bool m_bSemDicas = false;
};
