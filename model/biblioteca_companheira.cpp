/*
 * Loads one of two companion libraries from the program's folder for a single call. Chama opens
 * the library by absolute path and looks up the entry its ordinal names. It calls that entry with
 * the model's path, runs an optional callback with the entry's address, and unloads the library
 * when Modulo goes out of scope. Failures come back as a ResultadoChamada status with the dynamic
 * loader's message, and the Mensagem methods give the texts shown for them.
 */
#include "model/biblioteca_companheira.h"

#include "resources/textos.h"

#include <cstdint>
#include <dlfcn.h>

namespace {

using EntradaCalcular = bool (*)(const char*);
using EntradaDados = int32_t (*)(const char*);

// A loaded library, freed when it goes out of scope.
class Modulo {
public:
    // RTLD_NOW resolves every symbol at load, so a library with unresolved references fails here
    // rather than mid-call; RTLD_LOCAL keeps its symbols from later loads.
    explicit Modulo(const std::filesystem::path& caminho)
        : m_h(::dlopen(caminho.c_str(), RTLD_NOW | RTLD_LOCAL)) {}
    ~Modulo() {
        if (m_h)
            ::dlclose(m_h);
    }
    Modulo(const Modulo&) = delete;
    Modulo& operator=(const Modulo&) = delete;
    bool Carregado() const { return m_h != nullptr; }
    void* Simbolo(const char* nome) const { return ::dlsym(m_h, nome); }

private:
    void* m_h;
};

std::string ErroDl() {
    const char* e = ::dlerror();
    return e ? e : "";
}

} // namespace

const char* BibliotecaCompanheira::NomeArquivo(BibliotecaQlt biblioteca) {
    return biblioteca == BibliotecaQlt::Calcular ? "libqltCalcular.so" : "libqltDados.so";
}

const char* BibliotecaCompanheira::NomeEntrada(BibliotecaQlt biblioteca, int ordinal) {
    // Ordinals start at 1: for Calcular, 2 is "Calcula"; for Dados, 3 is "OperaDado"; any other
    // number gives nullptr.
    static const char* const calcular[] = {"Dirigido", "Calcula"};
    static const char* const dados[] = {"ExcluiVariavel", "IncluiVariavel", "OperaDado",
                                        "OperaVariavel"};
    if (biblioteca == BibliotecaQlt::Calcular)
        return ordinal >= 1 && ordinal <= 2 ? calcular[ordinal - 1] : nullptr;
    return ordinal >= 1 && ordinal <= 4 ? dados[ordinal - 1] : nullptr;
}

std::filesystem::path BibliotecaCompanheira::Caminho(BibliotecaQlt biblioteca) const {
    // An absolute path, so the system's library search never applies.
    return std::filesystem::absolute(m_pastaPrograma / NomeArquivo(biblioteca));
}

ResultadoChamada BibliotecaCompanheira::Chama(BibliotecaQlt biblioteca, int ordinal,
                                              const std::filesystem::path& modelo,
                                              const AntesDeLiberar& antesDeLiberar) const {
    ResultadoChamada r;
    ::dlerror();
    Modulo modulo(Caminho(biblioteca));
    if (!modulo.Carregado()) {
        r.situacao = SituacaoChamada::BibliotecaAusente;
        r.detalhe = ErroDl();
        return r;
    }
    const char* nome = NomeEntrada(biblioteca, ordinal);
    void* simbolo = nome ? modulo.Simbolo(nome) : nullptr;
    if (!simbolo) {
        r.situacao = SituacaoChamada::EntradaAusente;
        // An unknown ordinal leaves no loader message, so a fixed text is used.
        r.detalhe = nome ? ErroDl() : "ordinal desconhecido";
        return r;
    }
    r.situacao = SituacaoChamada::Executada;
    const char* caminho = modelo.c_str();
    // Calcular entries return bool; a Dados entry returns a 32-bit int, and nonzero counts as
    // success.
    if (biblioteca == BibliotecaQlt::Calcular)
        r.bResultado = reinterpret_cast<EntradaCalcular>(simbolo)(caminho);
    else
        r.bResultado = reinterpret_cast<EntradaDados>(simbolo)(caminho) != 0;
    // The callback runs while the library is still loaded, so the entry address it gets is valid;
    // it is unloaded right after return.
    if (antesDeLiberar)
        antesDeLiberar(simbolo);
    return r;
}

std::string BibliotecaCompanheira::MensagemBibliotecaAusente(BibliotecaQlt biblioteca) {
    return TextoFormatado(269, NomeArquivo(biblioteca));
}

std::string BibliotecaCompanheira::MensagemEntradaAusente(BibliotecaQlt biblioteca) {
    return biblioteca == BibliotecaQlt::Calcular
               ? "Não foi possível executar a rotina de cálculo !"
               : "Não foi possível executar a rotina de dados !";
}

std::string BibliotecaCompanheira::MensagemBibliotecaAusenteAbertura() {
    return std::string("Não foi possível carregar a biblioteca ") +
           NomeArquivo(BibliotecaQlt::Calcular) + " !";
}
