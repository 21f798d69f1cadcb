// The files a report is read from and written through, with their progress on the report
// window's status bar: CProgressFile for rich text and text, COemTextFile for MS-DOS text
// (code page 850 on disk, UTF-8 in the program).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class CProgressFile {
public:
    // The status bar's text; none for a silent file.
    using Status = std::function<void(const std::string&)>;

    // fd: an open descriptor (not owned). nTamanho: the expected length when reading.
    CProgressFile(int fd, Status status, std::uint64_t nTamanho = 0);
    virtual ~CProgressFile();
    CProgressFile(const CProgressFile&) = delete;
    CProgressFile& operator=(const CProgressFile&) = delete;

    // Up to n bytes; -1 on error (errno tells why). Shows "%d%% completo" as the position
    // moves, the final text at 100.
    virtual long Read(char* destino, std::size_t n);
    // All the bytes or false (errno); shows the saving text.
    virtual bool Write(std::string_view bytes);

protected:
    virtual void AoLer(std::string&) {}
    virtual void AoEscrever(std::string&) {}
    // Program bytes per file byte at most (a read takes n / Fator() file bytes).
    virtual std::size_t Fator() const { return 1; }
    void Mostra(const std::string& texto);
    // The progress text with p, the final text at 100.
    void MostraPercentual(int p);

private:

    int m_fd;
    Status m_status;
    std::uint64_t m_nTamanho;
    std::uint64_t m_nPosicao = 0;
    int m_nUltimo = -1;
};

class COemTextFile : public CProgressFile {
public:
    using CProgressFile::CProgressFile;

protected:
    void AoLer(std::string& bytes) override;
    void AoEscrever(std::string& bytes) override;
    std::size_t Fator() const override { return 3; }
};

// The file object of a document type: COemTextFile for MS-DOS text, else CProgressFile.
#include <memory>
std::unique_ptr<CProgressFile> GetFile(int tipo, int fd, CProgressFile::Status status,
                                       std::uint64_t nTamanho = 0);
