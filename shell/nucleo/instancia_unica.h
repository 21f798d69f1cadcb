// Hand-over of a file to a running instance of the program. Each instance listens on a
// local socket of its own in a private folder of the user (mode 0700, owned by the
// user); a new instance started with a file asks each of them, allowing 500 ms per
// answer, whether that file is its active document. Only peers of the same user are
// answered.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

// The user's folder of instance sockets: $XDG_RUNTIME_DIR/quelto, else
// /tmp/quelto-<uid>. Created when missing; nothing when it exists but is not a private
// folder of this user (a link, another owner, or open to others).
std::optional<std::filesystem::path> PastaInstancias();

class ServidorInstancia {
public:
    explicit ServidorInstancia(std::filesystem::path pasta) : m_pasta(std::move(pasta)) {}
    ~ServidorInstancia();
    ServidorInstancia(const ServidorInstancia&) = delete;
    ServidorInstancia& operator=(const ServidorInstancia&) = delete;

    // Starts listening on <pasta>/<pid>.sock; false when that fails.
    bool Inicia();
    // Answers every request waiting now, without blocking for new ones: pergunta
    // receives the path asked for and says whether it is the active document. Returns
    // the number of requests answered.
    int Atende(const std::function<bool(const std::string& caminho)>& pergunta);
    const std::filesystem::path& Arquivo() const { return m_arquivo; }

private:
    std::filesystem::path m_pasta;
    std::filesystem::path m_arquivo;
    int m_fd = -1;
};

// Asks every running instance in turn (at most msEspera each) whether arquivo is its
// active document; true as soon as one says yes (it has come forward). Sockets nobody
// listens on any more are removed.
bool EntregaOutraInstancia(const std::filesystem::path& pasta, const std::filesystem::path& arquivo,
                           int msEspera = 500);

// The path as both sides compare it: absolute, with links and dots resolved as far as
// the file exists.
std::string CaminhoCanonico(const std::filesystem::path& arquivo);
