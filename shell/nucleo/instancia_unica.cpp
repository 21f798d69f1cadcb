/*
 * Lets a new instance hand a file to one already running, over Unix stream sockets in a per-user
 * folder. Each running instance owns a ServidorInstancia. Inicia binds <pid>.sock, and Atende,
 * called repeatedly, accepts peers, gathers each request without blocking in a Pendente, and
 * answers with one byte, '1' or '0'. A newcomer calls EntregaOutraInstancia, which tries each
 * .sock file in turn. It sends a 32-bit length in native byte order, then the canonical path, and
 * stops at the first '1'. Every socket is non-blocking and every wait is bounded by a steady-clock
 * deadline.
 */
#include "shell/nucleo/instancia_unica.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr std::uint32_t TAMANHO_MAXIMO = 4096;

bool Endereco(const std::filesystem::path& arquivo, sockaddr_un& end) {
    std::memset(&end, 0, sizeof end);
    end.sun_family = AF_UNIX;
    const std::string s = arquivo.string();
    // The path needs room for its terminating NUL, so a path exactly as long as sun_path is
    // refused too.
    if (s.size() >= sizeof end.sun_path)
        return false;
    std::memcpy(end.sun_path, s.c_str(), s.size() + 1);
    return true;
}

bool PastaPrivada(const std::filesystem::path& pasta) {
    struct stat st {};
    // lstat, not stat: a symbolic link to a folder reports as a link and fails S_ISDIR, so such a
    // link is refused.
    if (::lstat(pasta.c_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// Waits until fd is ready for ev or the deadline passes.
bool Espera(int fd, short ev, std::chrono::steady_clock::time_point limite) {
    for (;;) {
        // The remaining time is recomputed on each pass, so an interrupted poll does not restart
        // the full wait.
        const auto resta = std::chrono::duration_cast<std::chrono::milliseconds>(
                               limite - std::chrono::steady_clock::now())
                               .count();
        if (resta <= 0)
            return false;
        pollfd p{fd, ev, 0};
        const int r = ::poll(&p, 1, static_cast<int>(resta));
        if (r > 0)
            return (p.revents & ev) != 0;
        if (r < 0 && errno != EINTR)
            return false;
    }
}

bool LeTudo(int fd, void* buffer, std::size_t n, std::chrono::steady_clock::time_point limite) {
    auto* p = static_cast<char*>(buffer);
    while (n > 0) {
        if (!Espera(fd, POLLIN, limite))
            return false;
        const ssize_t r = ::read(fd, p, n);
        if (r < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

bool EscreveTudo(int fd, const void* buffer, std::size_t n,
                 std::chrono::steady_clock::time_point limite) {
    const auto* p = static_cast<const char*>(buffer);
    while (n > 0) {
        // MSG_NOSIGNAL turns a closed peer into an EPIPE error instead of a SIGPIPE; MSG_DONTWAIT
        // keeps each try from blocking, the waiting being left to Espera.
        const ssize_t r = ::send(fd, p, n, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno == EAGAIN) {
            if (!Espera(fd, POLLOUT, limite))
                return false;
            continue;
        }
        if (r <= 0)
            return false;
        p += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
}

// Connects without waiting beyond the deadline: a listener whose queue is full (an
// instance that does not accept, busy or stopped) refuses at once, so the connection is
// tried again until the deadline. False with errno of the last attempt.
bool Conecta(int fd, const sockaddr_un& end, std::chrono::steady_clock::time_point limite) {
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&end), sizeof end) == 0)
            return true;
        if (errno == EINTR)
            continue;
        // The outcome is read from SO_ERROR once the socket is writable; that error is not copied
        // into errno.
        if (errno == EINPROGRESS) {
            int erro = 0;
            socklen_t tamanho = sizeof erro;
            if (!Espera(fd, POLLOUT, limite))
                return false;
            return ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &erro, &tamanho) == 0 && erro == 0;
        }
        if (errno != EAGAIN || std::chrono::steady_clock::now() >= limite)
            return false;
        ::usleep(10000);
    }
}

// Reads what has arrived of a request (a 32-bit length and the path) without waiting.
// Invalido: the peer closed or failed first, or announced a length out of range.
enum class EstadoPedido { Incompleto, Completo, Invalido };
EstadoPedido LeDisponivel(int fd, std::string& dados) {
    for (;;) {
        std::uint32_t tamanho = 0;
        std::size_t falta = sizeof tamanho;
        // Once the 4-byte prefix is in, falta is what remains of the whole request. Example: a
        // prefix announcing 10 with nothing after it gives falta = 4 + 10 - 4 = 10.
        if (dados.size() >= sizeof tamanho) {
            std::memcpy(&tamanho, dados.data(), sizeof tamanho);
            if (tamanho == 0 || tamanho > TAMANHO_MAXIMO)
                return EstadoPedido::Invalido;
            falta = sizeof tamanho + tamanho - dados.size();
            if (falta == 0)
                return EstadoPedido::Completo;
        }
        char buffer[512];
        // Reading at most falta bytes keeps anything the peer sent after the request out of dados.
        const ssize_t r = ::recv(fd, buffer, std::min(falta, sizeof buffer), MSG_DONTWAIT);
        if (r < 0 && errno == EINTR)
            continue;
        if (r < 0 && errno == EAGAIN)
            return EstadoPedido::Incompleto;
        if (r <= 0)
            return EstadoPedido::Invalido;
        dados.append(buffer, static_cast<std::size_t>(r));
    }
}

bool MesmoUsuario(int fd) {
    ucred cred{};
    socklen_t tamanho = sizeof cred;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &tamanho) == 0 &&
           cred.uid == ::getuid();
}

} // namespace

std::string CaminhoCanonico(const std::filesystem::path& arquivo) {
    std::error_code ec;
    auto c = std::filesystem::weakly_canonical(std::filesystem::absolute(arquivo, ec), ec);
    return ec ? arquivo.string() : c.string();
}

std::optional<std::filesystem::path> PastaInstancias() {
    std::filesystem::path pasta;
    if (const char* xdg = std::getenv("XDG_RUNTIME_DIR"); xdg && *xdg)
        pasta = std::filesystem::path(xdg) / "quelto";
    else
        pasta = std::filesystem::path("/tmp") / ("quelto-" + std::to_string(::getuid()));
    // The 0700 mode applies only when the folder is created here; an existing one is accepted only
    // after PastaPrivada checks its owner and mode.
    if (::mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!PastaPrivada(pasta))
        return std::nullopt;
    return pasta;
}

ServidorInstancia::~ServidorInstancia() {
    // Peers still waiting are closed unanswered; the socket file is removed only when Inicia got
    // as far as listening.
    for (const Pendente& p : m_pendentes)
        ::close(p.fd);
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_arquivo.c_str());
    }
}

bool ServidorInstancia::Inicia() {
    if (!PastaPrivada(m_pasta))
        return false;
    m_arquivo = m_pasta / (std::to_string(::getpid()) + ".sock");
    sockaddr_un end;
    // Once the address is built, any file left at this path by an earlier process with the same id
    // is unlinked, since bind on an existing path fails.
    if (!Endereco(m_arquivo, end))
        return false;
    ::unlink(m_arquivo.c_str());
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&end), sizeof end) != 0 ||
        ::listen(m_fd, 8) != 0) {
        ::close(m_fd);
        // With m_fd back at -1, Atende returns 0 and the destructor leaves the file alone.
        m_fd = -1;
        return false;
    }
    return true;
}

int ServidorInstancia::Atende(const std::function<bool(const std::string&)>& pergunta) {
    if (m_fd < 0)
        return 0;
    const auto agora = std::chrono::steady_clock::now();
    for (;;) {
        // On the non-blocking listener, accept4 fails once no peer is waiting, which ends the
        // loop; any other failure ends it too.
        const int c = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (c < 0)
            break;
        // Peers of another user, and any beyond MAXIMO_PENDENTES, are closed at once without an
        // answer.
        if (!MesmoUsuario(c) || m_pendentes.size() >= MAXIMO_PENDENTES)
            ::close(c);
        else
            m_pendentes.push_back({c, agora + std::chrono::milliseconds(msLimite), {}});
    }
    int n = 0;
    for (auto it = m_pendentes.begin(); it != m_pendentes.end();) {
        const EstadoPedido estado = LeDisponivel(it->fd, it->dados);
        // An incomplete request is kept while its deadline lies ahead; once it has passed, or the
        // request is complete or invalid, it gets an answer and is closed.
        if (estado == EstadoPedido::Incompleto && agora < it->limite) {
            ++it;
            continue;
        }
        char resposta = '0';
        if (estado == EstadoPedido::Completo) {
            // pergunta gets the path without its 4-byte length; only complete requests reach it
            // and count in the result.
            resposta = pergunta(it->dados.substr(sizeof(std::uint32_t))) ? '1' : '0';
            ++n;
        }
        // The deadline is agora, already reached, so Espera never waits: the byte goes out only if
        // the socket takes it at once, and a failure is ignored.
        EscreveTudo(it->fd, &resposta, 1, agora);
        ::close(it->fd);
        it = m_pendentes.erase(it);
    }
    return n;
}

bool EntregaOutraInstancia(const std::filesystem::path& pasta, const std::filesystem::path& arquivo,
                           int msEspera) {
    if (arquivo.empty())
        return false;
    const std::string caminho = CaminhoCanonico(arquivo);
    if (caminho.size() > TAMANHO_MAXIMO)
        return false;
    std::error_code ec;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta, ec)) {
        if (entrada.path().extension() != ".sock")
            continue;
        sockaddr_un end;
        if (!Endereco(entrada.path(), end))
            continue;
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd < 0)
            continue;
        // Each instance gets its own msEspera, covering connect, sending and the answer together.
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(msEspera);
        if (!Conecta(fd, end, limite)) {
            // ECONNREFUSED means nobody listens on the file any more, so it is removed; a busy
            // listener fails with EAGAIN and its file stays.
            if (errno == ECONNREFUSED)
                ::unlink(entrada.path().c_str());
            ::close(fd);
            continue;
        }
        const auto tamanho = static_cast<std::uint32_t>(caminho.size());
        char resposta = '0';
        // The listener's user is checked before the path is written to it.
        const bool ok = MesmoUsuario(fd) && EscreveTudo(fd, &tamanho, sizeof tamanho, limite) &&
                        EscreveTudo(fd, caminho.data(), caminho.size(), limite) &&
                        LeTudo(fd, &resposta, 1, limite);
        ::close(fd);
        if (ok && resposta == '1')
            return true;
    }
    return false;
}
