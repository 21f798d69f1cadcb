// Binding of the companion libraries: each call loads libqltCalcular.so or libqltDados.so
// by its absolute path in the program folder, takes one entry by the name its ordinal
// stands for, calls it with the model file's path (the file system's own bytes) and frees
// the library at once. What went wrong is returned for the caller to show.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

enum class BibliotecaQlt { Calcular, Dados };

// Entries by library and ordinal.
inline constexpr int ORDINAL_DIRIGIDO = 1;
inline constexpr int ORDINAL_CALCULA = 2;
inline constexpr int ORDINAL_EXCLUI_VARIAVEL = 1;
inline constexpr int ORDINAL_INCLUI_VARIAVEL = 2;
inline constexpr int ORDINAL_OPERA_DADO = 3;
inline constexpr int ORDINAL_OPERA_VARIAVEL = 4;

enum class SituacaoChamada {
    Executada,         // the entry ran; see bResultado
    BibliotecaAusente, // the file is missing or the system refused to load it
    EntradaAusente,    // the library has no entry for the ordinal
};

struct ResultadoChamada {
    SituacaoChamada situacao = SituacaoChamada::BibliotecaAusente;
    bool bResultado = false;
    std::string detalhe; // the loader's own explanation, for logs
};

class BibliotecaCompanheira {
public:
    explicit BibliotecaCompanheira(std::filesystem::path pastaPrograma)
        : m_pastaPrograma(std::move(pastaPrograma)) {}

    // "libqltCalcular.so" or "libqltDados.so".
    static const char* NomeArquivo(BibliotecaQlt biblioteca);
    // The exported name of an ordinal ("Dirigido", "Calcula", "ExcluiVariavel", ...),
    // nullptr when the library has no such ordinal.
    static const char* NomeEntrada(BibliotecaQlt biblioteca, int ordinal);
    std::filesystem::path Caminho(BibliotecaQlt biblioteca) const;

    // Runs after the entry returned and before the library is freed, with an address
    // inside the library: the windowing layer deletes there whatever it still holds of it.
    using AntesDeLiberar = std::function<void(const void* enderecoNaBiblioteca)>;

    // Loads, calls and frees. The calculation library's entries return a one-byte
    // boolean, the data library's a full-width one.
    ResultadoChamada Chama(BibliotecaQlt biblioteca, int ordinal,
                           const std::filesystem::path& modelo,
                           const AntesDeLiberar& antesDeLiberar = {}) const;

    // The messages of the model commands: string 269 with the real file name, and the
    // missing-entry text of each library.
    static std::string MensagemBibliotecaAusente(BibliotecaQlt biblioteca);
    static std::string MensagemEntradaAusente(BibliotecaQlt biblioteca);
    // The fixed text of the directed recalculation at open.
    static std::string MensagemBibliotecaAusenteAbertura();

private:
    std::filesystem::path m_pastaPrograma;
};
