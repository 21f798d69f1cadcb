/*
 * Classifies a model file by its first TAMANHO_IDENTIFICACAO bytes as an own model (possibly
 * needing an upgrade), one of the two sibling layouts, damaged, or invalid; each refusal carries a
 * message text number. IdentificaArquivoModelo only reads the prefix, and IdentificaModelo decides
 * from the bytes alone.
 */
#include "model/identificacao.h"

#include <fstream>
#include <string>

namespace {

IdentificacaoArquivo Recusa(TipoArquivoModelo tipo, int texto) {
    IdentificacaoArquivo id;
    id.tipo = tipo;
    id.nTextoErro = texto;
    return id;
}

IdentificacaoArquivo Proprio(std::string_view b) {
    IdentificacaoArquivo id;
    id.tipo = TipoArquivoModelo::Quelto;
    // The character at offset 9 below '8' requests the upgrade, so '7' upgrades while '8' or '9'
    // do not.
    id.bAtualizar = b[9] < '8';
    return id;
}

} // namespace

IdentificacaoArquivo IdentificaModelo(std::string_view b) {
    // Returned by every failed check below, including a prefix shorter than TAMANHO_IDENTIFICACAO.
    const auto invalido = Recusa(TipoArquivoModelo::Invalido, 279);
    if (b.size() < TAMANHO_IDENTIFICACAO)
        return invalido;
    // These 16 bytes, including the trailing NUL, are reported as damaged with a text of their
    // own, not as invalid.
    if (b.substr(0, 16) == std::string_view("HEADERTS-Tramvo\0", 16))
        return Recusa(TipoArquivoModelo::Danificado, 343);
    if (b.substr(0, 6) == "Quelto") {
        // An own file needs "09664" at offset 12 and '1' at offset 7, and when offset 8 is a dot,
        // offset 9 must not be above '9'.
        if (b.substr(12, 5) != "09664" || b[7] != '1' || (b[8] == '.' && b[9] > '9'))
            return invalido;
        return Proprio(b);
    }
    if (b.substr(0, 6) == "Tramvo") {
        // A '4' at offset 7 is accepted as the 4.93 layout with no further check.
        if (b[7] == '4') {
            IdentificacaoArquivo id;
            id.tipo = TipoArquivoModelo::Tramvo493;
            return id;
        }
        if (b[7] != '5' || b.substr(12, 5) != "09663")
            return invalido;
        // Offset 9 below '5' means the 5.30 layout to convert; from '5' upward, the file counts as
        // an own model.
        if (b[9] < '5') {
            IdentificacaoArquivo id;
            id.tipo = TipoArquivoModelo::Tramvo530;
            return id;
        }
        // Already this layout: opened as an own model, without conversion or upgrade.
        IdentificacaoArquivo id;
        id.tipo = TipoArquivoModelo::Quelto;
        return id;
    }
    return invalido;
}

IdentificacaoArquivo IdentificaArquivoModelo(const std::filesystem::path& arquivo) {
    std::ifstream f(arquivo, std::ios::binary);
    // When the file cannot be opened or a read fails, the result is a default-constructed
    // IdentificacaoArquivo.
    if (!f)
        return {};
    std::string inicio(TAMANHO_IDENTIFICACAO, '\0');
    f.read(inicio.data(), static_cast<std::streamsize>(inicio.size()));
    if (f.bad())
        return {};
    // A file that ends before 18 bytes (an empty one too) is simply not a model.
    inicio.resize(static_cast<std::size_t>(f.gcount()));
    return IdentificaModelo(inicio);
}
