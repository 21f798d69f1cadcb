// A file seen as 512-byte blocks: block 0 holds a compound file's header and block s + 1
// its sector s. Every failed write is remembered, so the layers above can tell a
// complete file from a half-written one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

class CArquivoBlocos {
public:
    static constexpr uint32_t TAMANHO_BLOCO = 512;

    CArquivoBlocos() = default;
    ~CArquivoBlocos();
    CArquivoBlocos(const CArquivoBlocos&) = delete;
    CArquivoBlocos& operator=(const CArquivoBlocos&) = delete;

    // Opens an existing file, for reading or for reading and writing.
    bool Abre(const std::filesystem::path& caminho, bool bEscrita);
    // Opens an already created, empty file for reading and writing (takes the descriptor).
    bool AdotaDescritor(int fd, const std::filesystem::path& caminho);
    void Fecha();
    bool EstaAberto() const { return m_fd >= 0; }

    // Block k into a 512-byte buffer; a last partial block is padded with zeros.
    bool LeBloco(uint32_t k, uint8_t* buffer) const;
    // Block k from a 512-byte buffer; k equal to the number of blocks appends one.
    bool GravaBloco(uint32_t k, const uint8_t* buffer);
    bool AcrescentaBloco(const uint8_t* buffer) { return GravaBloco(m_nBlocos, buffer); }
    // Removes the given blocks (moving every later block down) and shortens the file.
    bool ApagaBlocos(const std::vector<uint32_t>& blocos);
    // Records the name the open file was given by a rename.
    void MudaCaminho(const std::filesystem::path& caminho) { m_caminho = caminho; }

    uint32_t NumeroBlocos() const { return m_nBlocos; }
    uint64_t Tamanho() const { return m_nTamanho; }
    bool Escrita() const { return m_bEscrita; }
    // True once any write failed since the file was opened.
    bool HouveErro() const { return m_bErro; }
    const std::filesystem::path& Caminho() const { return m_caminho; }

private:
    int m_fd = -1;
    bool m_bEscrita = false;
    bool m_bErro = false;
    uint32_t m_nBlocos = 0;
    uint64_t m_nTamanho = 0;
    std::filesystem::path m_caminho;
};
