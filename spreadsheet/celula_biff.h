// One cell record of a row block: BLANK, BOOLERR, LABELSST, MULBLANK, MULRK, NUMBER, RK or
// FORMULA, named by its code. A workbook holds millions of these, so the holder keeps only
// the fields of the record it names instead of one object of every cell class.
#pragma once

#include "spreadsheet/registros_biff.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CelulaBiff {
public:
    static constexpr uint16_t BLANK = 0x0201, BOOLERR = 0x0205, LABELSST = 0x00FD,
                              MULBLANK = 0x00BE, MULRK = 0x00BD, NUMBER = 0x0203, RK = 0x027E,
                              FORMULA = 0x0006, NENHUM = 0xFFFF;

    uint16_t nCodigo = NENHUM;
    uint16_t nLinha = 0;
    uint16_t nColuna = 0; // the first column of MULRK and MULBLANK
    uint16_t nXF = 0;
    uint64_t nValor = 0; // NUMBER: the double's bits; RK: the RK value; LABELSST: the index;
                         // BOOLERR: value | error flag << 8
    std::vector<uint8_t> vMais; // MULRK: (XF, RK) pairs; MULBLANK: XFs; FORMULA: bytes 6..
    // Read after a FORMULA record: the ARRAY, SHRFMLA(5) or DATATABLE record of its range,
    // and the STRING record of a text result. Shared, since holders are copied into blocks.
    std::shared_ptr<const CRegistroIntervalo> pIntervalo;
    std::shared_ptr<const CRegistroSTRING> pTexto;

    static CelulaBiff Rk(uint16_t linha, uint16_t coluna, uint32_t rk);
    static CelulaBiff Numero(uint16_t linha, uint16_t coluna, double valor);
    static CelulaBiff Texto(uint16_t linha, uint16_t coluna, uint32_t indiceSST);
    // A formula's tokens with its cached result (a value that is not finite caches #NUM!).
    static CelulaBiff Formula(uint16_t linha, uint16_t coluna, double resultado,
                              const std::vector<uint8_t>& tokens);
    static CelulaBiff MulRk(uint16_t linha, uint16_t primeiraColuna,
                            const std::vector<uint32_t>& rks);

    // Reads one of the eight records (0 for another code or a record that does not fit);
    // a FORMULA record takes the records that belong to it along (see pIntervalo, pTexto),
    // and the bytes consumed then count them too.
    size_t Le(const uint8_t* p, size_t n);
    // Writes the record; 0 for a code other than the eight.
    size_t Grava(uint8_t* p) const;
    uint32_t TamanhoDados() const;
    uint32_t TamanhoRegistro() const { return 4 + TamanhoDados(); }
    uint16_t Linha() const { return nLinha; }
    uint16_t Coluna() const { return nColuna; }
    // Cells a MULRK or MULBLANK covers (1 for the others).
    size_t NumeroCelulas() const;
    double Real() const;               // NUMBER
    // BOOLERR: the boolean (0 or 1) or the error code, and which of them it is.
    uint8_t ValorLogicoOuErro() const { return static_cast<uint8_t>(nValor); }
    bool Erro() const { return (nValor >> 8) & 1; }
    // FORMULA: the kind of its cached result and, for NUMERO, the number; for LOGICO and
    // ERRO the value is in ResultadoByte.
    enum class Resultado { NUMERO, TEXTO, LOGICO, ERRO, TEXTO_VAZIO };
    Resultado TipoResultado() const;
    double ResultadoNumero() const;
    uint8_t ResultadoByte() const { return vMais.size() > 2 ? vMais[2] : 0; }
    uint32_t ValorRK(size_t i) const;  // RK, or entry i of a MULRK

private:
    size_t LeSeguintesFormula(const uint8_t* p, size_t n, size_t lidos);
};
