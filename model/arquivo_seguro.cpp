#include "model/arquivo_seguro.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

bool GravaArquivoSeguro(const std::filesystem::path& arquivo,
                        const std::function<bool(int fd)>& escreve) {
    std::error_code ec;
    std::filesystem::path destino = arquivo;
    // Writing through a link replaces the file it points to, not the link.
    if (std::filesystem::is_symlink(arquivo, ec)) {
        destino = std::filesystem::canonical(arquivo, ec);
        if (ec)
            return false;
    }
    const auto pasta = destino.has_parent_path() ? destino.parent_path()
                                                 : std::filesystem::path(".");
    std::string modelo = (pasta / ("." + destino.filename().string() + ".XXXXXX")).string();
    std::vector<char> nome(modelo.begin(), modelo.end());
    nome.push_back('\0');
    const int fd = ::mkostemp(nome.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    mode_t modo = S_IRUSR | S_IWUSR;
    if (::stat(destino.c_str(), &st) == 0)
        modo = st.st_mode & 07777;
    bool ok = ::fchmod(fd, modo) == 0 && escreve(fd) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok && ::rename(nome.data(), destino.c_str()) == 0)
        return true;
    ::unlink(nome.data());
    return false;
}

bool EscreveTudo(int fd, const void* dados, std::size_t n) {
    const auto* p = static_cast<const char*>(dados);
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        if (w <= 0)
            return false;
        p += w;
        n -= static_cast<std::size_t>(w);
    }
    return true;
}

bool GravaArquivoSeguro(const std::filesystem::path& arquivo, std::string_view conteudo) {
    return GravaArquivoSeguro(
        arquivo, [conteudo](int fd) { return EscreveTudo(fd, conteudo.data(), conteudo.size()); });
}
