// The base of every BIFF8 record of the workbook stream: code, data bytes, sizes and the
// splitting of long data into CONTINUE records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class CRegistroBiff {
public:
    static constexpr uint16_t CODIGO_CONTINUE = 0x003C;
    static constexpr uint32_t MAX_DADOS = 8224; // data bytes of one record piece

    uint16_t nCodigo = 0;
    std::vector<uint8_t> vDados;
    uint32_t nTamanhoDados = 0;
    uint32_t nTamanhoRegistro = 4;
    std::vector<uint32_t> vInicioContinuacao; // data offsets at which CONTINUE records start

    CRegistroBiff() = default;
    explicit CRegistroBiff(uint16_t codigo, uint32_t tamanhoDados = 0);
    virtual ~CRegistroBiff() = default;

    // Reads the record and the CONTINUE records after it from at most n bytes; returns the
    // bytes consumed, 0 when the bytes do not hold a whole record of this kind.
    virtual size_t Le(const uint8_t* p, size_t n);
    // Writes the record (and its CONTINUE records) at destino, which has room for
    // TamanhoRegistro() bytes; returns the bytes written.
    virtual size_t Grava(uint8_t* destino);
    virtual uint32_t TamanhoDados();
    virtual uint32_t TamanhoRegistro();

    // 4 + D + 4 per CONTINUE record, for D data bytes split at the given positions (or at
    // every 8,224 bytes when there are none).
    static uint32_t TamanhoComContinuacao(uint32_t d, size_t nPosicoes);

protected:
    // Lays the class's fields out into vDados.
    virtual void Serializa() {}
    // Takes the class's fields from vDados; false when the data is too short.
    virtual bool Interpreta() { return true; }
};
