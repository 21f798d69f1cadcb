// Which kind of file a model file is, from its first 18 bytes, before anything else of
// it is read.
#pragma once

#include <filesystem>
#include <string_view>

enum class TipoArquivoModelo {
    Ilegivel,   // the file cannot be opened or read: refused without a message
    Danificado, // damaged by another program: string 343
    Invalido,   // unknown or wrong format, or shorter than 18 bytes: string 279
    Quelto,     // own model (also a sibling file that already has this layout)
    Tramvo493,  // sibling 4.93: converted after the question of string 246
    Tramvo530,  // sibling 5.30: converted without a question
};

struct IdentificacaoArquivo {
    TipoArquivoModelo tipo = TipoArquivoModelo::Ilegivel;
    bool bAtualizar = false; // an own model of an older writer: upgraded after opening
    int nTextoErro = 0;      // string to show when refused (343 or 279), 0 otherwise
};

inline constexpr std::size_t TAMANHO_IDENTIFICACAO = 18;

// Classifies the first bytes of a file (fewer than 18: Invalido).
IdentificacaoArquivo IdentificaModelo(std::string_view inicio);
// Reads the first 18 bytes of a file and classifies them.
IdentificacaoArquivo IdentificaArquivoModelo(const std::filesystem::path& arquivo);
