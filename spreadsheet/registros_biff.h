// The catalogue of the records a saved workbook holds, each with its code, its data
// layout and the values a new workbook gives it. The eight cell records live in
// CelulaBiff (celula_biff.h).
#pragma once

#include "spreadsheet/registro_biff.h"
#include "spreadsheet/texto_biff.h"

#include <cstdint>
#include <vector>

// Beginning of a substream.
class CRegistroBOF : public CRegistroBiff {
public:
    static constexpr uint16_t GLOBAIS = 0x0005;
    static constexpr uint16_t PLANILHA = 0x0010;
    uint16_t nVersao = 0x0600, nTipo = GLOBAIS, nBuild = 0x19A0, nAno = 0x07CD;
    uint32_t nHistorico = 0xC0C9, nVersaoMinima = 0x0306;
    CRegistroBOF() : CRegistroBiff(0x0809, 16) {}
protected:
    void Serializa() override;
    bool Interpreta() override;
};

class CRegistroEOF : public CRegistroBiff {
public:
    CRegistroEOF() : CRegistroBiff(0x000A, 0) {}
protected:
    void Serializa() override { vDados.clear(); }
};

class CRegistroWINDOW1 : public CRegistroBiff {
public:
    uint16_t nX = 120, nY = 120, nLargura = 15135, nAltura = 9300, nOpcoes = 0x0038;
    uint16_t nAtiva = 0, nPrimeiraAba = 0, nSelecionadas = 1, nRazaoAbas = 600;
    CRegistroWINDOW1() : CRegistroBiff(0x003D, 18) {}
protected:
    void Serializa() override;
    bool Interpreta() override;
};

class CRegistroFONT : public CRegistroBiff {
public:
    uint16_t nAltura = 200, nOpcoes = 0, nCor = 0x7FFF, nPeso = 400, nEscape = 0;
    uint8_t nSublinhado = 0, nFamilia = 0, nCharset = 0;
    TextoCurtoBiff nome;
    CRegistroFONT();
    uint32_t TamanhoDados() override;
protected:
    void Serializa() override;
    bool Interpreta() override;
};

class CRegistroXF : public CRegistroBiff {
public:
    uint16_t nFonte = 0, nFormato = 0, nProtecao = 0xFFF5;
    uint8_t nAlinhamento = 0x20, nRotacao = 0, nRecuo = 0, nUsados = 0;
    uint32_t nBordas = 0, nCoresBordas = 0;
    uint16_t nCoresFundo = 0x20C0;
    CRegistroXF() : CRegistroBiff(0x00E0, 20) {}
protected:
    void Serializa() override;
    bool Interpreta() override;
};

class CRegistroSTYLE : public CRegistroBiff {
public:
    uint16_t nXF = 0x8000; // bit 15: built-in
    uint8_t nEstiloInterno = 0, nNivel = 0xFF;
    TextoLongoBiff nome; // styles that are not built in
    CRegistroSTYLE() : CRegistroBiff(0x0293, 4) {}
    bool Interno() const { return nXF & 0x8000; }
    uint32_t TamanhoDados() override;
protected:
    void Serializa() override;
    bool Interpreta() override;
};

class CRegistroBOUNDSHEET : public CRegistroBiff {
public:
    uint32_t nPosicao = 0;
    uint8_t nVisibilidade = 0, nTipo = 0;
    TextoCurtoBiff nome;
    CRegistroBOUNDSHEET();
    uint32_t TamanhoDados() override;
protected:
    void Serializa() override;
    bool Interpreta() override;
};

// The shared-string table; its size decides where CONTINUE records begin.
class CRegistroSST : public CRegistroBiff {
public:
    uint32_t cstTotal = 0, cstUnique = 0;
    std::vector<TextoLongoBiff> vTextos;
    CRegistroSST() : CRegistroBiff(0x00FC, 8) {}
    uint32_t TamanhoDados() override;
    // The data offset at which each string (its header) begins, CONTINUE headers not counted.
    std::vector<uint32_t> InicioTextos();
protected:
    void Serializa() override;
    bool Interpreta() override;
private:
    uint32_t Dispoe(uint8_t* destino, std::vector<uint32_t>* inicios = nullptr);
};

// Where every bucket's first string lies, for readers that seek into a long SST. The
// workbook keeps one, which it does not write.
class CRegistroEXTSST : public CRegistroBiff {
public:
    static constexpr uint16_t TEXTOS_POR_BALDE = 10;
    struct Balde {
        uint32_t nPosicao = 0;      // stream position of the string
        uint16_t nDeslocamento = 0; // its offset from the start of its SST or CONTINUE record
    };
    uint16_t nTextosPorBalde = TEXTOS_POR_BALDE;
    std::vector<Balde> vBaldes;
    CRegistroEXTSST() : CRegistroBiff(0x00FF, 2) {}
    // One bucket per TEXTOS_POR_BALDE strings of sst, which begins at stream position posicaoSST.
    void Preenche(CRegistroSST& sst, uint32_t posicaoSST);
    uint32_t TamanhoDados() override;
protected:
    void Serializa() override;
    bool Interpreta() override;
};

class CRegistroINDEX : public CRegistroBiff {
public:
    uint32_t nPrimeiraLinha = 0, nFimLinhas = 0;
    std::vector<uint32_t> vPosicoesDBCELL;
    CRegistroINDEX() : CRegistroBiff(0x020B, 16) {}
    uint32_t TamanhoDados() override;
protected:
    void Serializa() override;
    bool Interpreta() override;
};

class CRegistroDIMENSIONS : public CRegistroBiff {
public:
    uint32_t nPrimeiraLinha = 0, nFimLinhas = 0;
    uint16_t nPrimeiraColuna = 0, nFimColunas = 0;
    CRegistroDIMENSIONS() : CRegistroBiff(0x0200, 14) {}
protected:
    void Serializa() override;
    bool Interpreta() override;
};

class CRegistroROW : public CRegistroBiff {
public:
    uint16_t nLinha = 0, nPrimeiraColuna = 0, nFimColunas = 0, nAltura = 255;
    uint32_t nOpcoes = 0;
    CRegistroROW() : CRegistroBiff(0x0208, 16) {}
protected:
    void Serializa() override;
    bool Interpreta() override;
};

class CRegistroDBCELL : public CRegistroBiff {
public:
    uint32_t nDistancia = 0;
    std::vector<uint16_t> vDeslocamentos;
    CRegistroDBCELL() : CRegistroBiff(0x00D7, 4) {}
    uint32_t TamanhoDados() override;
protected:
    void Serializa() override;
    bool Interpreta() override;
};

class CRegistroWINDOW2 : public CRegistroBiff {
public:
    static constexpr uint16_t SELECIONADA = 0x0200;
    uint16_t nOpcoes = 0x06B6, nLinhaTopo = 0, nColunaEsquerda = 0;
    uint32_t nCorGrade = 64;
    uint16_t nZoomQuebra = 0, nZoomNormal = 0;
    CRegistroWINDOW2() : CRegistroBiff(0x023E, 18) {}
protected:
    void Serializa() override;
    bool Interpreta() override;
};

// ---- formatting records, written only by workbooks that use them -----------------------

// A number format of the workbook (indices from 164 are the workbook's own).
class CRegistroFORMAT : public CRegistroBiff {
public:
    uint16_t nIndice = 164;
    TextoLongoBiff formato;
    CRegistroFORMAT() : CRegistroBiff(0x041E, 0) {}
    uint32_t TamanhoDados() override;
protected:
    void Serializa() override;
};

// The 56 colours of palette indices 8..63, as 0xRRGGBB.
class CRegistroPALETTE : public CRegistroBiff {
public:
    static constexpr int PRIMEIRO = 8, CORES = 56;
    uint32_t vCores[CORES];
    CRegistroPALETTE(); // the default palette
protected:
    void Serializa() override;
};

// Width (1/256 of a character), default XF and options of a range of columns.
class CRegistroCOLINFO : public CRegistroBiff {
public:
    uint16_t nPrimeira = 0, nUltima = 0, nLargura = 2340, nXF = 15, nOpcoes = 0;
    CRegistroCOLINFO() : CRegistroBiff(0x007D, 12) {}
protected:
    void Serializa() override;
};

// The height of rows that have no ROW record, in twips.
class CRegistroDEFAULTROWHEIGHT : public CRegistroBiff {
public:
    uint16_t nOpcoes = 0x0001, nAltura = 255; // bit 0: differs from the default font's
    CRegistroDEFAULTROWHEIGHT() : CRegistroBiff(0x0225, 4) {}
protected:
    void Serializa() override;
};

// Merged ranges (0-based, inclusive); one record holds at most MAX_AREAS of them.
struct AreaCelulas {
    uint16_t nPrimeiraLinha = 0, nUltimaLinha = 0, nPrimeiraColuna = 0, nUltimaColuna = 0;
};
class CRegistroMERGEDCELLS : public CRegistroBiff {
public:
    static constexpr size_t MAX_AREAS = 1026;
    std::vector<AreaCelulas> vAreas;
    CRegistroMERGEDCELLS() : CRegistroBiff(0x00E5, 2) {}
    uint32_t TamanhoDados() override;
protected:
    void Serializa() override;
};

// ---- records only the reading side meets: what may follow a FORMULA record ------------

// Reads one long string whose characters may run on into CONTINUE records (quebras: the data
// offsets where they begin; each restarts with the string's option byte), from pos, which it
// advances; proxima is the first split position not yet passed. False when the data ends early.
bool LeTextoLongoContinuado(const std::vector<uint8_t>& dados,
                            const std::vector<uint32_t>& quebras, size_t& pos, size_t& proxima,
                            TextoLongoBiff& saida);

// The cells that an ARRAY, SHRFMLA or DATATABLE record covers, the fields each begins with:
// first and last row (2 bytes each), first and last column (1 byte each).
class CRegistroIntervalo : public CRegistroBiff {
public:
    uint16_t nPrimeiraLinha = 0, nUltimaLinha = 0;
    uint8_t nPrimeiraColuna = 0, nUltimaColuna = 0;
protected:
    using CRegistroBiff::CRegistroBiff;
    // Sizes vDados to n bytes and lays the range out at its start.
    void GravaIntervalo(size_t n);
    bool LeIntervalo(size_t minimo);
};

// An array formula: its range, options and tokens, kept unparsed.
class CRegistroARRAY : public CRegistroIntervalo {
public:
    static constexpr uint16_t CODIGO = 0x0221;
    uint16_t nOpcoes = 0;
    uint32_t nReservado = 0;
    std::vector<uint8_t> vFormula; // the bytes from offset 12
    CRegistroARRAY() : CRegistroIntervalo(CODIGO, 12) {}
    uint32_t TamanhoDados() override;
protected:
    void Serializa() override;
    bool Interpreta() override;
};

// A shared formula: its range and tokens, kept unparsed; older files give the same layout
// the code of CRegistroSHRFMLA5.
class CRegistroSHRFMLA : public CRegistroIntervalo {
public:
    static constexpr uint16_t CODIGO = 0x04BC;
    uint16_t nReservado = 0;
    std::vector<uint8_t> vFormula; // the bytes from offset 8
    CRegistroSHRFMLA() : CRegistroIntervalo(CODIGO, 8) {}
    uint32_t TamanhoDados() override;
protected:
    explicit CRegistroSHRFMLA(uint16_t codigo) : CRegistroIntervalo(codigo, 8) {}
    void Serializa() override;
    bool Interpreta() override;
};
class CRegistroSHRFMLA5 : public CRegistroSHRFMLA {
public:
    static constexpr uint16_t CODIGO = 0x00BC;
    CRegistroSHRFMLA5() : CRegistroSHRFMLA(CODIGO) {}
};

// A data table (what-if table): its range, options and input cells.
class CRegistroDATATABLE : public CRegistroIntervalo {
public:
    static constexpr uint16_t CODIGO = 0x0036;
    static constexpr uint16_t CODIGO_BIFF8 = 0x0236; // the same record as Excel 97 numbers it
    uint16_t nOpcoes = 0;
    uint16_t vEntradas[4] = {0, 0, 0, 0}; // row and column of the two input cells
    CRegistroDATATABLE() : CRegistroIntervalo(CODIGO, 16) {}
protected:
    void Serializa() override;
    bool Interpreta() override;
};

// The text result of the FORMULA record before it.
class CRegistroSTRING : public CRegistroBiff {
public:
    static constexpr uint16_t CODIGO = 0x0207;
    TextoLongoBiff texto;
    CRegistroSTRING() : CRegistroBiff(CODIGO, 3) { texto.DefineTextoUnicode(u""); }
    uint32_t TamanhoDados() override;
protected:
    void Serializa() override;
    bool Interpreta() override;
};
