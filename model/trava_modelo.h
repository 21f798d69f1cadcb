// The mark that one process has a model open for writing: an advisory lock on a hidden
// companion file beside the model (".<file name>.lock"). The model itself is replaced by
// every save (a temporary file renamed over it) and rewritten whole by the companion
// libraries, so a lock on the model's own file would not outlive the first save; the
// companion file is never rewritten. The lock is an open-file-description lock: the
// system drops it when the process ends in any way, so a crash leaves no stale lock, and
// a companion file left behind is taken over by the next process that opens the model.
// A model file with more than one name (hard links) is locked itself as well, so that
// every name of it finds it held.
#pragma once

#include <filesystem>
#include <memory>

struct CabecalhoModelo;

// Texts of a model held by another instance.
namespace textos_trava {
inline constexpr const char* PERGUNTA_SOMENTE_LEITURA =
    "Este modelo já está aberto em outra instância do Quelto. Abrir somente para leitura?";
inline constexpr const char* SOMENTE_LEITURA =
    "Este modelo está aberto somente para leitura: outra instância do Quelto o está editando. "
    "Use \"Salvar como\" para guardar uma cópia com outro nome.";
inline constexpr const char* ABERTO_EM_OUTRA =
    "Este modelo já está aberto em outra instância do Quelto.";
inline constexpr const char* DESTINO_OCUPADO =
    "Este modelo já está aberto em outra instância do Quelto. Escolha outro nome.";
} // namespace textos_trava

enum class SituacaoTrava {
    Obtida,   // this process holds the lock
    Ocupada,  // another process (or another open of this one) holds it, or its companion
              // file is there and cannot be opened (another user's)
    Indisponivel, // no lock can be taken here (read-only folder, no lock support)
};

class TravaModelo {
public:
    ~TravaModelo();
    TravaModelo(const TravaModelo&) = delete;
    TravaModelo& operator=(const TravaModelo&) = delete;

    // Tries once, without waiting. The lock object exists only when the lock was taken.
    static std::unique_ptr<TravaModelo> Obtem(const std::filesystem::path& modelo,
                                              SituacaoTrava& situacao);
    // Where the companion file of a model lies (beside the model's real file, symbolic
    // links resolved, so every such name of one file gives one companion file).
    static std::filesystem::path ArquivoTrava(const std::filesystem::path& modelo);

    const std::filesystem::path& Arquivo() const { return m_arquivo; }

private:
    TravaModelo(int fd, std::filesystem::path arquivo) : m_fd(fd), m_arquivo(std::move(arquivo)) {}
    int m_fd;
    int m_fdIdentidade = -1; // the model's own file, while it has more than one name
    std::filesystem::path m_arquivo;
};

// The models of this process opened for reading only because another process holds their
// lock, known by their header: the model commands refuse every change to them, as they do
// for a model protected by a password and not unlocked.
void DefineSomenteLeitura(const CabecalhoModelo* cab, bool bSomenteLeitura);
bool ModeloSomenteLeitura(const CabecalhoModelo& cab);
