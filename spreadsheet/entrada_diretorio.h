// One 128-byte directory entry of a compound file: a storage, a stream or the root.
#pragma once

#include <cstdint>
#include <string>

enum TipoEntrada : uint8_t { ENTRADA_VAZIA = 0, ENTRADA_ARMAZEM = 1, ENTRADA_FLUXO = 2,
                             ENTRADA_RAIZ = 5 };

class EntradaDiretorio {
public:
    static constexpr size_t TAMANHO = 128;
    static constexpr size_t MAX_NOME = 31; // code units, without the terminator

    char16_t nome[32]{};
    uint16_t nTamanhoNome = 0; // bytes, terminator included
    uint8_t nTipo = ENTRADA_ARMAZEM;
    uint8_t nCor = 1;
    int32_t nEsquerda = -1;
    int32_t nDireita = -1;
    int32_t nFilho = -1;
    uint8_t classe[16]{};
    uint32_t nEstado = 0;
    uint64_t nCriacao = 0;
    uint64_t nModificacao = 0;
    int32_t nInicio = -2;
    uint32_t nTamanho = 0;     // low 32 bits of the stream size
    uint32_t nTamanhoAlto = 0; // written as zero

    // The name, up to its terminator and never past the name-length field.
    std::u16string Nome() const;
    // False (entry unchanged) for a name longer than 31 code units.
    bool DefineNome(std::u16string_view s);
    void Le(const uint8_t* p);
    void Grava(uint8_t* p) const;
};
