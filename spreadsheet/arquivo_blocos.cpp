/*
 * Wraps a POSIX descriptor to give whole-block reads, writes, appends and removal, keeping the
 * size and block count in memory instead of asking the file again. Abre or AdotaDescritor must
 * succeed before the block calls work. Each failed write sets m_bErro, and only a later open
 * clears it.
 */
#include "spreadsheet/arquivo_blocos.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// pwrite may write fewer bytes than asked, so the loop resumes at the advanced position. EINTR
// retries, and a negative or zero result fails the whole write.
bool EscreveTudo(int fd, const uint8_t* p, size_t n, off_t pos) {
    while (n) {
        ssize_t k = ::pwrite(fd, p, n, pos);
        if (k < 0 && errno == EINTR) continue;
        if (k <= 0) return false;
        p += k;
        n -= static_cast<size_t>(k);
        pos += k;
    }
    return true;
}
} // namespace

CArquivoBlocos::~CArquivoBlocos() { Fecha(); }

bool CArquivoBlocos::Abre(const std::filesystem::path& caminho, bool bEscrita) {
    Fecha();
    int fd = ::open(caminho.c_str(), (bEscrita ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    uint64_t tamanho = static_cast<uint64_t>(st.st_size);
    // Rounds up so a partial tail counts as a block: a 1000-byte file gives (1000 + 511) / 512 = 2
    // blocks.
    uint64_t blocos = (tamanho + TAMANHO_BLOCO - 1) / TAMANHO_BLOCO;
    // Block numbers are uint32_t, so a file needing more of them is refused.
    if (blocos > UINT32_MAX) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_bEscrita = bEscrita;
    m_bErro = false;
    m_nTamanho = tamanho;
    m_nBlocos = static_cast<uint32_t>(blocos);
    m_caminho = caminho;
    return true;
}

bool CArquivoBlocos::AdotaDescritor(int fd, const std::filesystem::path& caminho) {
    Fecha();
    if (fd < 0) return false;
    // From here the descriptor is owned: it is closed when the truncation fails.
    if (::ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    m_fd = fd;
    m_bEscrita = true;
    m_bErro = false;
    m_nTamanho = 0;
    m_nBlocos = 0;
    m_caminho = caminho;
    return true;
}

void CArquivoBlocos::Fecha() {
    if (m_fd >= 0) ::close(m_fd);
    m_fd = -1;
    m_nBlocos = 0;
    m_nTamanho = 0;
    m_bEscrita = false;
}

bool CArquivoBlocos::LeBloco(uint32_t k, uint8_t* buffer) const {
    if (m_fd < 0 || k >= m_nBlocos) return false;
    std::memset(buffer, 0, TAMANHO_BLOCO);
    off_t pos = static_cast<off_t>(k) * TAMANHO_BLOCO;
    size_t lidos = 0;
    while (lidos < TAMANHO_BLOCO) {
        ssize_t n = ::pread(m_fd, buffer + lidos, TAMANHO_BLOCO - lidos, pos + lidos);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) break;
        lidos += static_cast<size_t>(n);
    }
    // Success needs a whole block or a short read ending exactly at the recorded size. Block 1 of
    // a 1000-byte file reads 488 bytes, 512 + 488 = 1000, and the zeroed rest pads it.
    return lidos == TAMANHO_BLOCO || static_cast<uint64_t>(pos) + lidos == m_nTamanho;
}

bool CArquivoBlocos::GravaBloco(uint32_t k, const uint8_t* buffer) {
    // Only an existing block or the one just past the end may be written. Appending stops at
    // UINT32_MAX blocks, and any refusal counts as a failed write.
    if (m_fd < 0 || !m_bEscrita || k > m_nBlocos || (k == m_nBlocos && k == UINT32_MAX)) {
        m_bErro = true;
        return false;
    }
    if (!EscreveTudo(m_fd, buffer, TAMANHO_BLOCO, static_cast<off_t>(k) * TAMANHO_BLOCO)) {
        m_bErro = true;
        return false;
    }
    if (k == m_nBlocos) ++m_nBlocos;
    m_nTamanho = std::max<uint64_t>(m_nTamanho, static_cast<uint64_t>(k + 1) * TAMANHO_BLOCO);
    return true;
}

bool CArquivoBlocos::ApagaBlocos(const std::vector<uint32_t>& blocos) {
    if (m_fd < 0 || !m_bEscrita) return false;
    std::vector<uint32_t> apagar(blocos);
    std::sort(apagar.begin(), apagar.end());
    apagar.erase(std::unique(apagar.begin(), apagar.end()), apagar.end());
    uint8_t buffer[TAMANHO_BLOCO];
    uint32_t destino = 0;
    size_t j = 0;
    // Compacts in place by copying each kept block down to the next slot, then cutting the tail.
    // With 5 blocks and {1, 3} removed, 2 moves to 1, 4 moves to 2, and the file ends at 1536
    // bytes.
    for (uint32_t k = 0; k < m_nBlocos; ++k) {
        if (j < apagar.size() && apagar[j] == k) {
            ++j;
            continue;
        }
        if (destino != k) {
            if (!LeBloco(k, buffer) ||
                !EscreveTudo(m_fd, buffer, TAMANHO_BLOCO,
                             static_cast<off_t>(destino) * TAMANHO_BLOCO)) {
                m_bErro = true;
                return false;
            }
        }
        ++destino;
    }
    if (::ftruncate(m_fd, static_cast<off_t>(destino) * TAMANHO_BLOCO) != 0) {
        m_bErro = true;
        return false;
    }
    m_nBlocos = destino;
    m_nTamanho = static_cast<uint64_t>(destino) * TAMANHO_BLOCO;
    return true;
}
