/*
 * Saves a file by writing a new copy and renaming it over the old one. GravaArquivoSeguroPorNome
 * resolves a link to its target and creates a locked, exclusively named temporary beside it. It
 * gives the temporary the old file's group, owner and mode, lets the caller write, then fsyncs,
 * closes and renames it. Only after a successful rename does it sweep the folder for unlocked
 * temporaries of the same name. On failure it unlinks its own temporary and leaves errno at the
 * first error. MensagemFalhaGravacao turns that errno into the user's message.
 */
#include "model/arquivo_seguro.h"

#include <array>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// CriaTemporario builds the name as "." + file name + this mark + LETRAS_TEMPORARIO characters of
// ALFABETO, and NomeTemporarioDe checks exactly this layout, so the two must change together.
constexpr std::string_view MARCA_TEMPORARIO = ".gravando.";
constexpr std::size_t LETRAS_TEMPORARIO = 6;
constexpr std::string_view ALFABETO =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool Alfanumerico(char c) { return ALFABETO.find(c) != std::string_view::npos; }

// Creates the temporary file exclusively, with mode 0666 under the umask, and holds a
// lock on it for as long as it is open, so that no other save takes it for a leftover.
int CriaTemporario(const std::filesystem::path& pasta, const std::string& arquivo,
                   std::filesystem::path& nome) {
    // Up to 100 random names are tried: EEXIST means a collision and another draw, while any other
    // open error or a short getrandom read ends with -1 and errno set.
    for (int tentativa = 0; tentativa < 100; ++tentativa) {
        std::array<unsigned char, LETRAS_TEMPORARIO> sorteio{};
        if (::getrandom(sorteio.data(), sorteio.size(), 0) != static_cast<ssize_t>(sorteio.size()))
            return -1;
        std::string sufixo;
        for (unsigned char b : sorteio)
            sufixo += ALFABETO[b % ALFABETO.size()];
        nome = pasta / ("." + arquivo + std::string(MARCA_TEMPORARIO) + sufixo);
        // With O_EXCL an existing name fails instead of being opened, so a name held by another
        // write or left over is never reused.
        const int fd = ::open(nome.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Removes the temporary files of arquivo in pasta that no running write holds: regular
// files with our temporary name only, never a link or anything else.
void RemoveTemporariosAbandonados(const std::filesystem::path& pasta, const std::string& arquivo) {
    DIR* dir = ::opendir(pasta.c_str());
    if (!dir)
        return;
    const int fdPasta = ::dirfd(dir);
    while (const dirent* e = ::readdir(dir)) {
        if (!NomeTemporarioDe(e->d_name, arquivo))
            continue;
        // With O_NOFOLLOW a link bearing a temporary's name fails to open, and O_NONBLOCK keeps a
        // FIFO from blocking the open; both are then skipped.
        const int fd = ::openat(fdPasta, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st {};
        // Removal needs a regular file whose exclusive lock can be taken now, which fails while a
        // running write still holds it; unlinkat removes it by name relative to the folder already
        // open.
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(fdPasta, e->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

// The replaced file's group for its successor, and as the superuser its owner too: a save
// by one member of a group leaves the file to the others. A group the user does not belong
// to cannot be given; the new file then keeps the user's own, as a new file would.
void MantemDono(int fd, const struct stat& antigo) {
    struct stat novo {};
    if (::fstat(fd, &novo) != 0)
        return;
    // An owner of -1 tells fchown to leave the owner unchanged, so only the superuser passes the
    // old owner on.
    const uid_t dono = ::geteuid() == 0 ? antigo.st_uid : static_cast<uid_t>(-1);
    // fchown is called only when something differs, and its result is ignored, so a refused group
    // leaves the creator's ids.
    if (novo.st_gid != antigo.st_gid || (dono != static_cast<uid_t>(-1) && novo.st_uid != dono))
        (void)::fchown(fd, dono, antigo.st_gid);
}

// An errno of 0 stands for a writer that failed without setting errno, such as EscreveTudo after a
// zero-byte write; unknown codes give nullptr.
const char* Motivo(int erro) {
    switch (erro) {
    case ENOSPC:
        return "não há espaço livre no disco";
    case EDQUOT:
        return "a cota de disco do usuário se esgotou";
    case EACCES:
    case EPERM:
        return "acesso negado à pasta ou ao arquivo";
    case EROFS:
        return "o disco só permite leitura";
    case ENOENT:
    case ENOTDIR:
        return "a pasta ou o arquivo não existe mais";
    case EIO:
        return "erro de leitura ou gravação no disco";
    case EFBIG:
        return "o arquivo é grande demais para este disco";
    case ENAMETOOLONG:
        return "o nome do arquivo é longo demais";
    case EISDIR:
        return "já existe uma pasta com esse nome";
    case 0:
        return "o arquivo não pôde ser gravado por inteiro";
    default:
        return nullptr;
    }
}

} // namespace

bool NomeTemporarioDe(std::string_view nome, std::string_view arquivo) {
    const std::size_t prefixo = 1 + arquivo.size() + MARCA_TEMPORARIO.size();
    // The length is checked first so the substr calls stay inside nome; for arquivo "m.qlt" the
    // prefix is 1 + 5 + 10 = 16, so nome must have 22 characters.
    if (arquivo.empty() || nome.size() != prefixo + LETRAS_TEMPORARIO || nome[0] != '.' ||
        nome.substr(1, arquivo.size()) != arquivo ||
        nome.substr(1 + arquivo.size(), MARCA_TEMPORARIO.size()) != MARCA_TEMPORARIO)
        return false;
    for (char c : nome.substr(prefixo))
        if (!Alfanumerico(c))
            return false;
    return true;
}

bool GravaArquivoSeguro(const std::filesystem::path& arquivo,
                        const std::function<bool(int fd)>& escreve) {
    return GravaArquivoSeguroPorNome(arquivo,
                                     [&escreve](int fd, const std::filesystem::path&) { return escreve(fd); });
}

bool GravaArquivoSeguroPorNome(const std::filesystem::path& arquivo,
                               const std::function<bool(int fd, const std::filesystem::path&)>& escreve) {
    std::error_code ec;
    std::filesystem::path destino = arquivo;
    // Writing through a link replaces the file it points to, not the link.
    if (std::filesystem::is_symlink(arquivo, ec)) {
        // The temporary is made in the target's folder, so the final rename never crosses
        // filesystems.
        destino = std::filesystem::canonical(arquivo, ec);
        if (ec) {
            errno = ec.value();
            return false;
        }
    }
    const auto pasta = destino.has_parent_path() ? destino.parent_path()
                                                 : std::filesystem::path(".");
    const std::string nomeArquivo = destino.filename().string();
    std::filesystem::path temporario;
    const int fd = CriaTemporario(pasta, nomeArquivo, temporario);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool bExiste = ::stat(destino.c_str(), &st) == 0;
    if (bExiste)
        MantemDono(fd, st); // before the mode, which a change of owner may cut
    // Clearing errno lets a writer that returns false without setting it report 0, which Motivo
    // words as an incomplete write.
    errno = 0;
    // The 07777 mask keeps permission, setuid, setgid and sticky bits and drops the file-type bits
    // that st_mode also holds.
    bool ok = !bExiste || ::fchmod(fd, st.st_mode & 07777) == 0;
    // The fsync before the rename puts the data on disk before the name points at it.
    ok = ok && escreve(fd, temporario) && ::fsync(fd) == 0;
    // The first failure's errno is kept; a close error replaces it only when nothing failed
    // before.
    int erro = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        erro = errno;
    }
    if (ok && ::rename(temporario.c_str(), destino.c_str()) == 0) {
        RemoveTemporariosAbandonados(pasta, nomeArquivo);
        return true;
    }
    // When the write failed, erro already holds its cause; otherwise the cause is the rename's.
    if (ok)
        erro = errno;
    ::unlink(temporario.c_str());
    // errno is restored because unlink may overwrite it.
    errno = erro;
    return false;
}

bool EscreveTudo(int fd, const void* dados, std::size_t n) {
    const auto* p = static_cast<const char*>(dados);
    while (n > 0) {
        const ssize_t w = ::write(fd, p, n);
        if (w < 0 && errno == EINTR)
            continue;
        // A zero-byte write also ends with false, since retrying it could loop without progress.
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

std::string MensagemFalhaGravacao(const std::filesystem::path& arquivo, int erro) {
    return MensagemFalhaGravacao("Não foi possível salvar o arquivo", arquivo, erro);
}

std::string MensagemFalhaGravacao(const std::string& falha, const std::filesystem::path& arquivo,
                                  int erro) {
    if (erro < 0) return falha;
    const char* motivo = Motivo(erro);
    std::string texto = falha + "\n" + arquivo.string() + "\n\nMotivo: ";
    // An unknown code is given by number, e.g. "erro 123 do sistema".
    texto += motivo ? std::string(motivo) : "erro " + std::to_string(erro) + " do sistema";
    return texto + ".";
}

bool PodeSubstituirArquivo(const std::filesystem::path& arquivo) {
    std::filesystem::path pasta = arquivo.parent_path();
    if (pasta.empty())
        pasta = ".";
    if (::access(pasta.c_str(), W_OK) != 0)
        return false;
    std::error_code ec;
    // A missing file needs only the writable folder; an error from exists counts as missing.
    return !std::filesystem::exists(arquivo, ec) || ::access(arquivo.c_str(), W_OK) == 0;
}
