// The handle of one sheet of a workbook: its position and its table of cells. Its name
// lives in the workbook's BOUNDSHEET record of the same position.
#pragma once

#include "spreadsheet/celula_planilha.h"

#include <string>
#include <string_view>
#include <vector>

class CPastaTrabalho;

using TabelaCelulas = std::vector<std::vector<CelulaPlanilha>>;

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

    const std::string* Nome() const;
    const std::u16string* NomeUnicode() const;
    bool Renomeia(std::string_view novo);
    bool Renomeia(std::u16string_view novo);

    int Posicao() const { return m_nPosicao; }
    void DefinePosicao(int p) { m_nPosicao = p; }

private:
    CPastaTrabalho& m_pasta;
    int m_nPosicao;
    int m_nLinhas = 0;
    int m_nColunas = 0;
    TabelaCelulas m_tabela;
};
