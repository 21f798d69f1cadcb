/*
 * Serves tips one line at a time from a text file and keeps the reading offset across runs in the
 * user profile. The constructor restores the saved offset, or starts at 0 when the file's time
 * stamp differs from the stored one, and reads the first tip. LeProximaDica then moves on, and the
 * destructor stores the offset for the next run.
 */
#include "shell/nucleo/leitor_dicas.h"

#include "resources/textos.h"

#include <climits>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {
constexpr int TAMANHO_LINHA = 1000;

// Lines starting with a blank, a tab, ';' or a line end are not tips, and neither is an empty
// line.
bool LinhaIgnorada(const char* linha) {
    const char c = linha[0];
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';' || c == '\0';
}

std::string SemFimDeLinha(const char* linha) {
    std::string texto(linha);
    while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r'))
        texto.pop_back();
    return texto;
}
} // namespace

LeitorDicas::LeitorDicas(const std::filesystem::path& arquivo, PerfilUsuario& perfil,
                         Notificador& notificador)
    : m_perfil(perfil), m_notificador(notificador) {
    // The profile keeps 1 for "do not show", so a missing value means show.
    m_bExibir = m_perfil.LeInteiro(SECAO, "StartUp", 0) == 0;
    long nPosicao = m_perfil.LeInteiro(SECAO, "FilePos", 0);
    m_pArquivo = std::fopen(arquivo.c_str(), "r");
    if (!m_pArquivo) {
        m_szDica = Texto(370);
        return;
    }
    const std::string carimbo = CarimboArquivo(arquivo);
    // A different stamp means the file was replaced and a stored offset would point into other
    // text, so reading restarts at 0.
    if (carimbo != m_perfil.LeTexto(SECAO, "TimeStamp", "")) {
        m_perfil.GravaTexto(SECAO, "TimeStamp", carimbo);
        nPosicao = 0;
    }
    if (nPosicao < 0 || std::fseek(m_pArquivo, nPosicao, SEEK_SET) != 0) {
        m_notificador.Mensagem(Texto(363));
        return;
    }
    LeProximaDica();
}

LeitorDicas::~LeitorDicas() {
    if (!m_pArquivo) return;
    const long nPosicao = std::ftell(m_pArquivo);
    // The offset is stored as an int. An offset beyond INT_MAX, or a failed ftell, is not stored,
    // and the old value stays.
    if (nPosicao >= 0 && nPosicao <= INT_MAX)
        m_perfil.GravaInteiro(SECAO, "FilePos", int(nPosicao));
    std::fclose(m_pArquivo);
}

void LeitorDicas::LeProximaDica() {
    if (!m_pArquivo || m_bSemDicas) return;
    char linha[TAMANHO_LINHA];
    bool bRecomecou = false;
    for (;;) {
        if (std::fgets(linha, sizeof linha, m_pArquivo)) {
            if (LinhaIgnorada(linha)) continue;
            m_szDica = SemFimDeLinha(linha);
            return;
        }
        // A whole pass without a tip line: the file holds none.
        if (bRecomecou) {
            m_bSemDicas = true;
            m_szDica = Texto(370);
            return;
        }
        // clearerr resets the end-of-file flag before rewinding, so the next fgets reads from the
        // start.
        std::clearerr(m_pArquivo);
        if (std::fseek(m_pArquivo, 0, SEEK_SET) != 0) {
            m_notificador.Mensagem(Texto(363));
            return;
        }
        bRecomecou = true;
    }
}

void LeitorDicas::GravaExibirNaAbertura(bool bExibir) {
    m_bExibir = bExibir;
    m_perfil.GravaInteiro(SECAO, "StartUp", bExibir ? 0 : 1);
}

std::string LeitorDicas::CarimboArquivo(const std::filesystem::path& arquivo) {
    std::time_t instante = 0;
    struct statx info {};
    if (::statx(AT_FDCWD, arquivo.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) != 0) return {};
    // STATX_BTIME is in stx_mask only when the file system reports a birth time.
    instante = (info.stx_mask & STATX_BTIME) ? std::time_t(info.stx_btime.tv_sec)
                                             : std::time_t(info.stx_mtime.tv_sec);
    std::tm tm{};
    // These range checks keep the indexes into dias and meses in bounds.
    if (!::localtime_r(&instante, &tm) || tm.tm_wday < 0 || tm.tm_wday > 6 || tm.tm_mon < 0 ||
        tm.tm_mon > 11)
        return {};
    static const char* const dias[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const meses[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char texto[64];
    std::snprintf(texto, sizeof texto, "%s %s %2d %02d:%02d:%02d %d", dias[tm.tm_wday],
                  meses[tm.tm_mon], tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec,
                  tm.tm_year + 1900);
    return texto;
}
