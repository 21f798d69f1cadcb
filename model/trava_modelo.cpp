#include "model/trava_modelo.h"

#include <algorithm>
#include <cerrno>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Write lock over the whole file on this open file description, without waiting.
int TravaDescritor(int fd) {
    struct flock f {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    f.l_start = 0;
    f.l_len = 0;
    f.l_pid = 0;
    return ::fcntl(fd, F_OFD_SETLK, &f);
}

// The descriptor still names the file at caminho: the holder that closes a model removes
// its companion file before it lets the lock go, so a lock taken on a file already
// removed (or replaced) is worth nothing.
bool MesmoArquivo(int fd, const std::filesystem::path& caminho) {
    struct stat a {}, b {};
    return ::fstat(fd, &a) == 0 && ::lstat(caminho.c_str(), &b) == 0 && a.st_dev == b.st_dev &&
           a.st_ino == b.st_ino;
}

// A model with more than one name (hard links, perhaps in other folders) has a companion
// file for each name, so the file itself is locked too while it has other names: fd gets
// the held descriptor, -1 when there is nothing to hold. False when another open holds it.
bool TravaIdentidade(const std::filesystem::path& modelo, int& fd) {
    fd = -1;
    struct stat st {};
    if (::stat(modelo.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_nlink < 2)
        return true;
    const int f = ::open(modelo.c_str(), O_RDWR | O_CLOEXEC | O_NOCTTY);
    if (f < 0)
        return true; // a file we may not write is not written under this name either
    if (TravaDescritor(f) != 0) {
        const int erro = errno;
        ::close(f);
        return erro != EAGAIN && erro != EACCES;
    }
    fd = f;
    return true;
}

std::vector<const CabecalhoModelo*>& SomenteLeitura() {
    static std::vector<const CabecalhoModelo*> modelos;
    return modelos;
}

} // namespace

void DefineSomenteLeitura(const CabecalhoModelo* cab, bool bSomenteLeitura) {
    auto& v = SomenteLeitura();
    std::erase(v, cab);
    if (cab && bSomenteLeitura)
        v.push_back(cab);
}

bool ModeloSomenteLeitura(const CabecalhoModelo& cab) {
    const auto& v = SomenteLeitura();
    return std::find(v.begin(), v.end(), &cab) != v.end();
}

std::filesystem::path TravaModelo::ArquivoTrava(const std::filesystem::path& modelo) {
    std::error_code ec;
    std::filesystem::path real = std::filesystem::weakly_canonical(std::filesystem::absolute(modelo, ec), ec);
    if (ec || real.empty())
        real = modelo;
    return real.parent_path() / ("." + real.filename().string() + ".lock");
}

std::unique_ptr<TravaModelo> TravaModelo::Obtem(const std::filesystem::path& modelo,
                                                SituacaoTrava& situacao) {
    situacao = SituacaoTrava::Indisponivel;
    if (modelo.empty())
        return nullptr;
    const std::filesystem::path arquivo = ArquivoTrava(modelo);
    // A few rounds at most: each one lost means another process removed the file between
    // our open and our lock.
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        const int fd = ::open(arquivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
        if (fd < 0) {
            // A companion file that is there but cannot be opened belongs to another user
            // who has the model open. A read-only folder without one, a link in its
            // place...: no lock.
            struct stat st {};
            if (::lstat(arquivo.c_str(), &st) == 0 && S_ISREG(st.st_mode))
                situacao = SituacaoTrava::Ocupada;
            return nullptr;
        }
        if (TravaDescritor(fd) != 0) {
            const int erro = errno;
            ::close(fd);
            if (erro == EAGAIN || erro == EACCES)
                situacao = SituacaoTrava::Ocupada;
            return nullptr; // ENOLCK, EINVAL...: the file system keeps no locks
        }
        if (MesmoArquivo(fd, arquivo)) {
            std::unique_ptr<TravaModelo> trava(new TravaModelo(fd, arquivo));
            if (!TravaIdentidade(modelo, trava->m_fdIdentidade)) {
                situacao = SituacaoTrava::Ocupada;
                return nullptr; // our companion file goes with the object
            }
            situacao = SituacaoTrava::Obtida;
            return trava;
        }
        ::close(fd);
    }
    return nullptr;
}

TravaModelo::~TravaModelo() {
    // Removed while still held, so nobody takes a lock on a file that is going away.
    ::unlink(m_arquivo.c_str());
    ::close(m_fd);
    if (m_fdIdentidade >= 0)
        ::close(m_fdIdentidade);
}
