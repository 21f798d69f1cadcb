// The 512-byte header of a compound file (version 3: 512-byte sectors, 64-byte mini
// sectors), kept field by field.
#pragma once

#include <array>
#include <cstdint>

inline constexpr int32_t SETOR_LIVRE = -1;   // FREESECT
inline constexpr int32_t FIM_CADEIA = -2;    // ENDOFCHAIN
inline constexpr int32_t SETOR_FAT = -3;     // FATSECT
inline constexpr int32_t SETOR_DIFAT = -4;   // DIFSECT
inline constexpr int32_t SEM_ENTRADA = -1;   // NOSTREAM
inline constexpr int DIFAT_CABECALHO = 109;  // FAT sector numbers held by the header
inline constexpr uint32_t LIMITE_MINI = 4096; // streams below this live in mini sectors

class CabecalhoComposto {
public:
    std::array<uint8_t, 8> assinatura{};
    std::array<uint8_t, 16> classe{};
    uint16_t nVersaoMenor = 0;
    uint16_t nVersaoMaior = 0;
    uint16_t nOrdemBytes = 0;
    uint16_t nDeslocamentoSetor = 0;
    uint16_t nDeslocamentoMini = 0;
    uint32_t nSetoresDiretorio = 0;
    uint32_t nSetoresFat = 0;
    int32_t nPrimeiroDiretorio = 0;
    uint32_t nAssinaturaTransacao = 0;
    uint32_t nLimiteMini = 0;
    int32_t nPrimeiroMiniFat = 0;
    uint32_t nSetoresMiniFat = 0;
    int32_t nPrimeiroDifat = 0;
    uint32_t nSetoresDifat = 0;
    std::array<int32_t, DIFAT_CABECALHO> difat{};

    // The values of a new file: one FAT sector (0) and a one-sector directory (1).
    void Inicia();
    void Le(const uint8_t* bloco);
    void Grava(uint8_t* bloco) const;
    bool AssinaturaValida() const;
    uint32_t TamanhoSetor() const { return 1u << (nDeslocamentoSetor & 31); }
    uint32_t TamanhoMini() const { return 1u << (nDeslocamentoMini & 31); }
};
