// Hand-over of a file to a running instance of the program. Each instance listens on a
// local socket of its own in a private folder of the user (mode 0700, owned by the
// user); a new instance started with a file asks each of them, allowing 500 ms per
// instance for connecting, asking and the answer, whether it has that file open (in any
// of its windows; it then brings that model forward). Only peers of the same user are answered. Neither side ever waits on the
// other beyond its limit: an instance busy in a long calculation does not hold up a new
// one, and a peer that connects and stays silent does not hold up the window.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
    // Accepts the peers waiting now and answers every request that has fully arrived,
    // without waiting for any: pergunta receives the path asked for and says whether it
    // took it (the model is open there). A request still arriving is kept for the next call; one
    // not complete within msLimite of its connection is closed unanswered. Returns the
    // number of requests answered.
    int Atende(const std::function<bool(const std::string& caminho)>& pergunta);
    const std::filesystem::path& Arquivo() const { return m_arquivo; }

    static constexpr int msLimite = 500;
    static constexpr std::size_t MAXIMO_PENDENTES = 16;

private:
    // A peer accepted whose request is still arriving.
    struct Pendente {
        int fd;
        std::chrono::steady_clock::time_point limite;
        std::string dados;
    };
    std::filesystem::path m_pasta;
    std::filesystem::path m_arquivo;
    int m_fd = -1;
    std::vector<Pendente> m_pendentes;
};

// Asks every running instance in turn (at most msEspera each) whether it has arquivo
// open; true as soon as one says yes (it has come forward). Sockets nobody
// listens on any more are removed.
bool EntregaOutraInstancia(const std::filesystem::path& pasta, const std::filesystem::path& arquivo,
                           int msEspera = 500);

// The path as both sides compare it: absolute, with links and dots resolved as far as
// the file exists.
std::string CaminhoCanonico(const std::filesystem::path& arquivo);
