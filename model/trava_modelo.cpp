#include "model/trava_modelo.h"

#include <algorithm>
#include <cerrno>
#include <utility>
#include <vector>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A write lock over the whole file, as taken or as asked about.
struct flock TravaInteira() {
    struct flock f {};
    f.l_type = F_WRLCK;
    f.l_whence = SEEK_SET;
    f.l_start = 0;
    f.l_len = 0;
    f.l_pid = 0;
    return f;
}

// Write lock over the whole file on this open file description, without waiting.
int TravaDescritor(int fd) {
    struct flock f = TravaInteira();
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

// What a read-only look at a companion file this user cannot open for writing finds.
enum class Sondagem { Viva, Livre, Ilegivel, Sumiu };

Sondagem SondaTrava(const std::filesystem::path& arquivo) {
    const int fd = ::open(arquivo.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? Sondagem::Sumiu : Sondagem::Ilegivel;
    struct flock f = TravaInteira();
    Sondagem r;
    if (::fcntl(fd, F_OFD_GETLK, &f) != 0)
        r = Sondagem::Ilegivel;
    else if (f.l_type != F_UNLCK)
        r = Sondagem::Viva;
    else
        // Free, but perhaps only because its holder removed it as it closed the model.
        r = MesmoArquivo(fd, arquivo) ? Sondagem::Livre : Sondagem::Sumiu;
    ::close(fd);
    return r;
}

// The companion file just locked, when it is this user's: the model's read and write
// permissions and group, whatever the mask, so that whoever may write the model may open
// it. Under another group (one this user does not belong to) the group gets what the
// others get on the model. The superuser hands it to the model's owner as well.
void AjustaPermissoes(int fd, const std::filesystem::path& modelo) {
    struct stat m {}, t {};
    if (::stat(modelo.c_str(), &m) != 0 || !S_ISREG(m.st_mode) || ::fstat(fd, &t) != 0 ||
        t.st_uid != ::geteuid())
        return;
    mode_t modo = m.st_mode & 0666;
    uid_t dono = static_cast<uid_t>(-1);
    if (::geteuid() == 0)
        dono = m.st_uid;
    else if (m.st_uid != ::geteuid())
        modo |= 0600; // writing the model through its group or the others', the user keeps
                      // the companion file it made
    if ((t.st_gid != m.st_gid || dono != static_cast<uid_t>(-1)) &&
        ::fchown(fd, dono, m.st_gid) != 0)
        modo = (modo & ~static_cast<mode_t>(0070)) | ((modo & 0007) << 3);
    if ((t.st_mode & 07777) != modo)
        (void)::fchmod(fd, modo);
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

std::vector<std::pair<const CabecalhoModelo*, std::string>>& SomenteLeitura() {
    static std::vector<std::pair<const CabecalhoModelo*, std::string>> modelos;
    return modelos;
}

} // namespace

std::string textos_trava::ComArquivo(const char* texto, const std::filesystem::path& arquivo) {
    std::string s = texto;
    if (const auto p = s.find("%1"); p != std::string::npos)
        s.replace(p, 2, arquivo.string());
    return s;
}

void DefineSomenteLeitura(const CabecalhoModelo* cab, bool bSomenteLeitura, std::string texto) {
    auto& v = SomenteLeitura();
    std::erase_if(v, [cab](const auto& m) { return m.first == cab; });
    if (cab && bSomenteLeitura)
        v.emplace_back(cab, std::move(texto));
}

bool ModeloSomenteLeitura(const CabecalhoModelo& cab) {
    const auto& v = SomenteLeitura();
    return std::any_of(v.begin(), v.end(), [&cab](const auto& m) { return m.first == &cab; });
}

std::string TextoSomenteLeitura(const CabecalhoModelo& cab) {
    for (const auto& m : SomenteLeitura())
        if (m.first == &cab)
            return m.second;
    return textos_trava::SOMENTE_LEITURA;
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
        // Made private while the model is there (its own permissions follow once it is
        // locked); for a model not yet written, as the model's file itself will be made.
        std::error_code ec;
        const bool bModeloExiste = std::filesystem::exists(modelo, ec);
        const int fd = ::open(arquivo.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                              bModeloExiste ? 0600 : 0666);
        if (fd < 0) {
            // A companion file that is there but cannot be opened for writing: another
            // user's, held by a live process or left by one that ended. A read-only folder
            // without one, a link in its place...: no lock.
            struct stat st {};
            if (::lstat(arquivo.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
                return nullptr;
            switch (SondaTrava(arquivo)) {
            case Sondagem::Viva:
                situacao = SituacaoTrava::Ocupada;
                return nullptr;
            case Sondagem::Sumiu:
                continue;
            case Sondagem::Livre:
            case Sondagem::Ilegivel:
                situacao = SituacaoTrava::Abandonada;
                return nullptr;
            }
        }
        if (TravaDescritor(fd) != 0) {
            const int erro = errno;
            ::close(fd);
            if (erro == EAGAIN || erro == EACCES)
                situacao = SituacaoTrava::Ocupada;
            return nullptr; // ENOLCK, EINVAL...: the file system keeps no locks
        }
        if (MesmoArquivo(fd, arquivo)) {
            AjustaPermissoes(fd, modelo);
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
