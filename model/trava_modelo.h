// The mark that one process has a model open for writing: an advisory lock on a hidden
// companion file beside the model (".<file name>.lock"). The model itself is replaced by
// every save (a temporary file renamed over it) and rewritten whole by the companion
// libraries, so a lock on the model's own file would not outlive the first save; the
// companion file is never rewritten. The lock is an open-file-description lock: the
// system drops it when the process ends in any way, so a crash leaves no stale lock, and
// a companion file left behind is taken over by the next process that opens the model.
// The companion file gets the model's own read and write permissions and group, so every
// user who may write the model may take it over; one this user may not open for writing
// (made by an earlier version, under a narrower mask) is only read: held by a live
// process it means the model is held, otherwise it is a mark left by a program that
// ended, which this program never removes.
// A model file with more than one name (hard links) is locked itself as well, so that
// every name of it finds it held.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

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
// The companion file (%1) left by a program that ended, which this user cannot take over.
inline constexpr const char* PERGUNTA_TRAVA_ABANDONADA =
    "O arquivo de trava %1 foi deixado por um programa do Quelto que terminou, e este "
    "usuário não pode reutilizá-lo. Enquanto ele não for removido (por quem o criou ou pelo "
    "administrador), o modelo só pode ser aberto para leitura. Abrir somente para leitura?";
inline constexpr const char* SOMENTE_LEITURA_TRAVA_ABANDONADA =
    "Este modelo está aberto somente para leitura: o arquivo de trava %1, deixado por um "
    "programa do Quelto que terminou, não pode ser reutilizado por este usuário. Use "
    "\"Salvar como\" para guardar uma cópia com outro nome.";
inline constexpr const char* TRAVA_ABANDONADA =
    "O arquivo de trava %1 foi deixado por um programa do Quelto que terminou, e este "
    "usuário não pode reutilizá-lo.";
inline constexpr const char* DESTINO_TRAVA_ABANDONADA =
    "O arquivo de trava %1 foi deixado por um programa do Quelto que terminou, e este "
    "usuário não pode reutilizá-lo. Escolha outro nome.";
// One of the texts above with the companion file's path in place of %1.
std::string ComArquivo(const char* texto, const std::filesystem::path& arquivo);
} // namespace textos_trava

enum class SituacaoTrava {
    Obtida,   // this process holds the lock
    Ocupada,  // another process (or another open of this one) holds it
    Abandonada, // its companion file is there, this user cannot open it for writing and no
                // process holds it (or it cannot even be read): left by a program that ended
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
// for a model protected by a password and not unlocked, with the text that says why.
void DefineSomenteLeitura(const CabecalhoModelo* cab, bool bSomenteLeitura,
                          std::string texto = textos_trava::SOMENTE_LEITURA);
bool ModeloSomenteLeitura(const CabecalhoModelo& cab);
std::string TextoSomenteLeitura(const CabecalhoModelo& cab);
