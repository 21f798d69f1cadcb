// The handle of one sheet of a workbook: its position and its table of cells. Its name
// lives in the workbook's BOUNDSHEET record of the same position.
#pragma once

#include "spreadsheet/celula_planilha.h"

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class CPastaTrabalho;

using TabelaCelulas = std::vector<std::vector<CelulaPlanilha>>;

// What a formatted export sets on one column; -1 leaves the writer's default.
struct FormatoColuna {
    int nLargura = -1; // in 1/256 of a character
    int nXF = -1;
    bool operator==(const FormatoColuna& o) const {
        return nLargura == o.nLargura && nXF == o.nXF;
    }
};

// A merged range, 0-based and inclusive.
struct AreaMesclada {
    int nPrimeiraLinha, nUltimaLinha, nPrimeiraColuna, nUltimaColuna;
};

class CPlanilha {
public:
    static constexpr int MAX_LINHAS = 65536;
    static constexpr int MAX_COLUNAS = 256;

    CPlanilha(CPastaTrabalho& pasta, int posicao) : m_pasta(pasta), m_nPosicao(posicao) {}

    // The cell, growing the table to hold it; nullptr outside the sheet's limits.
    CelulaPlanilha* ObtemCelula(int linha, int coluna);
    // The cell when it lies in the table, without growing it.
    const CelulaPlanilha* Celula(int linha, int coluna) const;
    bool EsvaziaCelula(int linha, int coluna);
    int NumeroLinhas() const { return m_nLinhas; }
    int NumeroColunas() const { return m_nColunas; }
    const TabelaCelulas& Tabela() const { return m_tabela; }

    // The table as text: one line per row, its cells separated by separador; integers as
    // integers, doubles with 15 significant digits, 8-bit texts as they are or, given a quote
    // character, between quotes with every quote inside doubled; other cells write nothing.
    void GravaTexto(std::ostream& saida, char separador, char aspas = '\0') const;

    const std::string* Nome() const;
    bool Nome(std::string& destino) const;
    bool NomeUnicode(std::u16string& destino) const;
    const std::u16string* NomeUnicode() const;
    bool Renomeia(std::string_view novo);
    bool Renomeia(std::u16string_view novo);

    // Layout of formatted exports; a sheet that sets none is saved without these records.
    void DefineColuna(int coluna, const FormatoColuna& f) { m_colunas[coluna] = f; }
    FormatoColuna* Coluna(int coluna);
    const std::map<int, FormatoColuna>& Colunas() const { return m_colunas; }
    void DefineAlturaPadrao(int twips) { m_nAlturaPadrao = twips; }
    int AlturaPadrao() const { return m_nAlturaPadrao; } // -1: none
    void DefineAlturaLinha(int linha, int twips) { m_alturas[linha] = twips; }
    const std::map<int, int>& AlturasLinhas() const { return m_alturas; }
    bool Mescla(const AreaMesclada& a);
    const std::vector<AreaMesclada>& Mescladas() const { return m_mescladas; }

    int Posicao() const { return m_nPosicao; }
    void DefinePosicao(int p) { m_nPosicao = p; }

private:
    CPastaTrabalho& m_pasta;
    int m_nPosicao;
    int m_nLinhas = 0;
    int m_nColunas = 0;
    TabelaCelulas m_tabela;
    std::map<int, FormatoColuna> m_colunas;
    int m_nAlturaPadrao = -1;
    std::map<int, int> m_alturas;
    std::vector<AreaMesclada> m_mescladas;
};
