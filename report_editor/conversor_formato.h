// CFormatConverter: a report read from or written to a foreign format (Word 6, Write)
// through an outside converter plug-in. The converter runs on a worker thread and the rich
// text passes between it and the program in blocks of 4,096 bytes, handed over in turn by
// two manual-reset events. One conversion runs at a time: the converter's callbacks carry
// no context, so the running object sits in one process-wide slot.
#pragma once

#include "platform/conversor_plugin.h"
#include "report_editor/arquivo_progresso.h"

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A manual-reset event: stays set until reset; waits have no time limit.
class EventoManual {
public:
    void Set();
    void Reset();
    void Wait();

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_bSinalizado = false;
};

class CFormatConverter : public CProgressFile {
public:
    // biblioteca: none when the converter's file is missing or does not load. janela: the
    // main window's handle given to the converter's start-up (may be none).
    CFormatConverter(std::unique_ptr<BibliotecaConversor> biblioteca, Status status,
                     void* janelaPrincipal = nullptr);
    ~CFormatConverter() override;

    // Opens the file for a conversion and starts the worker (reading: foreign format to
    // rich text). False with erro (errno) when the file cannot be opened, when the
    // converter cannot run, or while another conversion runs. Reading an empty file
    // starts nothing and yields nothing.
    bool Open(const std::filesystem::path& arquivo, bool bLeitura, int& erro);
    // Rich text from the converter; 0 at the end; -1 (errno EIO) when the converter failed.
    long Read(char* destino, std::size_t n) override;
    // Rich text to the converter; false (errno EIO) when it failed or stopped taking text.
    bool Write(std::string_view bytes) override;
    // Ends the conversion (an empty block ends a writing converter's input) and waits for
    // the worker; false when the converter reported a failure. The destructor calls it.
    bool Conclui();
    // True when the converter is loaded and recognises the file.
    bool IsFormatCorrect(const std::filesystem::path& arquivo) const;

    // The rest of a file's requests: the position reads 0 and the length 1; duplicating,
    // changing the length, locking ranges and seeking by a non-zero offset from the start or
    // the end are not supported (false, errno ENOTSUP); any other seek answers 0; flushing,
    // aborting and closing do nothing (the destructor ends the conversion).
    std::uint64_t GetPosition() const { return 0; }
    std::uint64_t GetLength() const { return 1; }
    bool Seek(long long deslocamento, int origem, std::uint64_t& posicao);
    bool Duplicate();
    bool SetLength(std::uint64_t);
    bool LockRange(std::uint64_t, std::uint64_t);
    bool UnlockRange(std::uint64_t, std::uint64_t);
    void Flush() {}
    void Abort() {}
    void Close() {}

    bool Carregado() const { return m_pBiblioteca != nullptr; }
    // A worker was started by Open.
    bool Iniciado() const { return m_trabalhador.joinable(); }

private:
    static int Saida(int nBytes, int nPercentual);
    static int Entrada(int nOpcoes, int nPercentual);
    void Converte();
    void MostraProgresso();

    std::unique_ptr<BibliotecaConversor> m_pBiblioteca;
    bool m_bLeitura = true;
    std::string m_arquivo;
    std::vector<char> m_buffer;
    std::size_t m_nInicio = 0; // the program's next byte in the buffer (reading)
    int m_nContagem = 0;       // valid bytes in the buffer
    std::atomic<int> m_nPercentual{0};
    int m_nPercentualMostrado = -1;
    std::atomic<bool> m_bConcluido{true};
    std::atomic<bool> m_bErro{false};
    EventoManual m_eventoConversor; // set by the worker: data ready, ready for data, finished
    EventoManual m_eventoPrograma;  // set by the program: buffer consumed, buffer filled
    std::thread m_trabalhador;
};

// The report's rich text written through the converter into a temporary file that then
// replaces destino; the old file stays as it was when the converter fails (false, errno).
bool GravaConvertido(const std::filesystem::path& destino, std::unique_ptr<BibliotecaConversor> biblioteca,
                     std::string_view rtf, CProgressFile::Status status, void* janelaPrincipal = nullptr);
