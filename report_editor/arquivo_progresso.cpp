/*
 * Wraps a descriptor so that reads and writes report on the Status callback, while subclasses
 * reshape the bytes through AoLer and AoEscrever. Fator bounds how much one file byte may grow.
 * Read shows the percentage whenever it changes, and the destructor ends the display with 100% and
 * a closing text.
 */
#include "report_editor/arquivo_progresso.h"

#include "model/arquivo_seguro.h"
#include "report_editor/texto_rico.h"
#include "resources/textos.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

CProgressFile::CProgressFile(int fd, Status status, std::uint64_t nTamanho)
    : m_fd(fd), m_status(std::move(status)), m_nTamanho(nTamanho) {}

CProgressFile::~CProgressFile() {
    if (!m_status)
        return;
    // A file whose reads stopped short of 100%, or one only written, still ends the display at
    // 100%.
    if (m_nUltimo != 100)
        MostraPercentual(100);
    Mostra(Texto(57345));
}

void CProgressFile::Mostra(const std::string& texto) {
    if (m_status)
        m_status(texto);
}

void CProgressFile::MostraPercentual(int p) {
    char buf[128];
    std::snprintf(buf, sizeof buf, p == 100 ? Texto(309) : Texto(244), p);
    m_nUltimo = p;
    Mostra(buf);
}

long CProgressFile::Read(char* destino, std::size_t n) {
    // Reads n / Fator() file bytes so the converted bytes fit destino: with Fator 3 and n 4096,
    // 1365 file bytes become at most 4095.
    std::string bytes(n / Fator(), '\0');
    const ssize_t r = ::read(m_fd, bytes.data(), bytes.size());
    if (r < 0)
        return -1;
    bytes.resize(static_cast<std::size_t>(r));
    m_nPosicao += static_cast<std::uint64_t>(r);
    if (m_nTamanho) {
        // m_nPosicao counts file bytes before conversion: 500 of 2000 read gives 25.
        const int p = static_cast<int>(m_nPosicao * 100 / m_nTamanho);
        if (p != m_nUltimo)
            MostraPercentual(p);
    }
    AoLer(bytes);
    std::memcpy(destino, bytes.data(), std::min(bytes.size(), n));
    return static_cast<long>(std::min(bytes.size(), n));
}

bool CProgressFile::Write(std::string_view bytes) {
    std::string b(bytes);
    AoEscrever(b);
    const bool ok = EscreveTudo(m_fd, b.data(), b.size());
    // The status bar may change errno: the reason of a failed write is read first.
    const int erro = errno;
    Mostra(Texto(324));
    errno = erro;
    return ok;
}

// Code page 850 has one byte a character; in UTF-8 each takes at most three.
void COemTextFile::AoLer(std::string& bytes) { bytes = Cp850ParaUtf8(bytes); }

void COemTextFile::AoEscrever(std::string& bytes) { bytes = Utf8ParaCp850(bytes); }

std::unique_ptr<CProgressFile> GetFile(int tipo, int fd, CProgressFile::Status status,
                                       std::uint64_t nTamanho) {
    // Type 8 gets the code-page file, and every other type gets the plain one.
    if (tipo == 8)
        return std::make_unique<COemTextFile>(fd, std::move(status), nTamanho);
    return std::make_unique<CProgressFile>(fd, std::move(status), nTamanho);
}
