// The plug-in interface of the outside format converters (Word 6, Write): a shared object
// in the program folder with four plain C entries. Every text is UTF-8; every block is a
// plain pointer that the program owns for the call.
#pragma once

#include <filesystem>
#include <memory>

extern "C" {
// The converter put nBytes of rich text into the transfer buffer; answers 0 (-9 without a
// buffer).
typedef int (*SaidaConversor)(int nBytes, int nPercentual);
// Asks for rich text: the number of bytes the program put into the buffer, 0 at the end
// (-8 without a buffer).
typedef int (*EntradaConversor)(int nOpcoes, int nPercentual);

typedef void (*InitConverter32Fn)(void* janelaPrincipal, const char* aplicacao);
// 1 when the file is in the converter's format; classe: a zeroed 256-byte block.
typedef int (*IsFormatCorrect32Fn)(const char* arquivo, char* classe);
// 0 on success. buffer: the 4,096-byte transfer block.
typedef int (*ForeignToRtf32Fn)(const char* arquivo, void* armazenamento, char* buffer,
                                char* classe, char* subconjunto, SaidaConversor saida);
typedef int (*RtfToForeign32Fn)(const char* arquivo, void* armazenamento, char* buffer,
                                char* classe, EntradaConversor entrada);
}

// The size of the transfer block.
inline constexpr int TAMANHO_BLOCO_CONVERSOR = 4096;

// A loaded converter: its entries (each may be missing); unloaded when destroyed.
class BibliotecaConversor {
public:
    virtual ~BibliotecaConversor() = default;
    InitConverter32Fn InitConverter32 = nullptr;
    IsFormatCorrect32Fn IsFormatCorrect32 = nullptr;
    ForeignToRtf32Fn ForeignToRtf32 = nullptr;
    RtfToForeign32Fn RtfToForeign32 = nullptr;
};

// Loads the converter by its absolute path and binds the entries by name; none when the
// file is missing or does not load.
std::unique_ptr<BibliotecaConversor> CarregaBibliotecaConversor(const std::filesystem::path& caminho);
