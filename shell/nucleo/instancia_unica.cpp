#include "shell/nucleo/instancia_unica.h"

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
    if (s.size() >= sizeof end.sun_path)
        return false;
    std::memcpy(end.sun_path, s.c_str(), s.size() + 1);
    return true;
}

bool PastaPrivada(const std::filesystem::path& pasta) {
    struct stat st {};
    if (::lstat(pasta.c_str(), &st) != 0)
        return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// Waits until fd is ready for ev or the deadline passes.
bool Espera(int fd, short ev, std::chrono::steady_clock::time_point limite) {
    for (;;) {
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

bool EscreveTudo(int fd, const void* buffer, std::size_t n) {
    const auto* p = static_cast<const char*>(buffer);
    while (n > 0) {
        const ssize_t r = ::send(fd, p, n, MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= static_cast<std::size_t>(r);
    }
    return true;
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
    if (::mkdir(pasta.c_str(), 0700) != 0 && errno != EEXIST)
        return std::nullopt;
    if (!PastaPrivada(pasta))
        return std::nullopt;
    return pasta;
}

ServidorInstancia::~ServidorInstancia() {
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
    if (!Endereco(m_arquivo, end))
        return false;
    ::unlink(m_arquivo.c_str());
    m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (m_fd < 0)
        return false;
    if (::bind(m_fd, reinterpret_cast<sockaddr*>(&end), sizeof end) != 0 ||
        ::listen(m_fd, 8) != 0) {
        ::close(m_fd);
        m_fd = -1;
        return false;
    }
    return true;
}

int ServidorInstancia::Atende(const std::function<bool(const std::string&)>& pergunta) {
    if (m_fd < 0)
        return 0;
    int n = 0;
    for (;;) {
        const int c = ::accept4(m_fd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (c < 0)
            break;
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
        std::uint32_t tamanho = 0;
        std::string caminho;
        char resposta = '0';
        if (MesmoUsuario(c) && LeTudo(c, &tamanho, sizeof tamanho, limite) && tamanho > 0 &&
            tamanho <= TAMANHO_MAXIMO) {
            caminho.resize(tamanho);
            if (LeTudo(c, caminho.data(), tamanho, limite)) {
                resposta = pergunta(caminho) ? '1' : '0';
                ++n;
            }
        }
        EscreveTudo(c, &resposta, 1);
        ::close(c);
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
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            continue;
        if (::connect(fd, reinterpret_cast<sockaddr*>(&end), sizeof end) != 0) {
            if (errno == ECONNREFUSED)
                ::unlink(entrada.path().c_str());
            ::close(fd);
            continue;
        }
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(msEspera);
        const auto tamanho = static_cast<std::uint32_t>(caminho.size());
        char resposta = '0';
        const bool ok = MesmoUsuario(fd) && EscreveTudo(fd, &tamanho, sizeof tamanho) &&
                        EscreveTudo(fd, caminho.data(), caminho.size()) &&
                        LeTudo(fd, &resposta, 1, limite);
        ::close(fd);
        if (ok && resposta == '1')
            return true;
    }
    return false;
}
