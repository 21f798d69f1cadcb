// The formatted-workbook engine: a workbook bound to a file, named sheets, cell styles
// (font, alignment, borders, fill, number format), column widths and styles, row heights,
// merged ranges and text, integer, double and formula cells, written as one BIFF8 file
// when the workbook is closed. Rows and columns are counted from 1 (row 1, column 1 is
// A1); ranges come as text: "A:A", "F:G" or "C3:C3" (column 3 alone) for columns, "1:1"
// for rows, "R1C1:R1C7" for cells. Texts are UTF-8.
#pragma once

#include "spreadsheet/pasta_trabalho.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A colour as 0xRRGGBB, or the reader's automatic colour.
inline constexpr int32_t COR_AUTOMATICA = -1;

struct EstiloPlanilha {
    enum { H_GERAL = 0, H_ESQUERDA = 1, H_CENTRO = 2, H_DIREITA = 3, H_JUSTIFICADO = 5 };
    enum { V_TOPO = 0, V_CENTRO = 1, V_BASE = 2 };
    enum { SEM_LINHA = 0, LINHA_FINA = 1 };
    enum { ESQUERDA = 0, DIREITA = 1, TOPO = 2, BASE = 3 };
    enum { SEM_PADRAO = 0, PADRAO_SOLIDO = 1 };
    enum { FAMILIA_NENHUMA = 0, FAMILIA_ROMAN = 1, FAMILIA_SWISS = 2, FAMILIA_MODERN = 3 };

    struct Borda {
        int nLinha = SEM_LINHA;
        int32_t nCor = COR_AUTOMATICA;
    };

    std::string sFonte = "Arial";
    double dTamanho = 10.0; // points
    bool bNegrito = false;
    bool bSublinhado = false;
    int32_t nCorFonte = COR_AUTOMATICA;
    int nFamilia = FAMILIA_NENHUMA;
    int nHorizontal = H_GERAL;
    int nVertical = V_BASE;
    bool bQuebraTexto = false;
    Borda bordas[4];
    int nPadrao = SEM_PADRAO;
    int32_t nCorFundo = COR_AUTOMATICA;
    std::string sFormato; // empty: the general format

    // All four sides at once.
    void DefineBordas(int linha, int32_t cor) {
        for (Borda& b : bordas) b = {linha, cor};
    }
    void DefinePreenchimento(int32_t cor) {
        nPadrao = PADRAO_SOLIDO;
        nCorFundo = cor;
    }
};

class CMotorPlanilha {
public:
    // Column option: the width fitted to the longest content, measured when closing.
    static constexpr int COLUNA_AJUSTADA = 1;

    // A new empty workbook that Fecha will write to caminho.
    bool CriaPasta(const std::filesystem::path& caminho);
    // The workbook-wide option and the per-sheet settings option: accepted and kept;
    // nothing in the file depends on them.
    bool DefineOpcaoPasta(int valor);
    bool DefineOpcaoPlanilha(int folha, int valor);
    // Adds a sheet at the end; its index (0-based), or -1 (no workbook, bad or repeated name).
    int AdicionaPlanilha(std::string_view nome);

    // A new style with the engine's defaults; its number, or -1 without a workbook.
    int CriaEstilo();
    // The style to set up (nullptr for an unknown number); set it before using it.
    EstiloPlanilha* Estilo(int estilo);
    // The style of the cells written from now on.
    bool UsaEstilo(int estilo);

    // The sheet's default row height in points.
    bool DefineTamanhoPadrao(int folha, double pontos);
    bool DefineLarguraColunas(int folha, std::string_view colunas, double caracteres);
    bool DefineEstiloColunas(int folha, std::string_view colunas, int estilo);
    bool DefineOpcaoColunas(int folha, std::string_view colunas, int opcao);
    bool DefineAlturaLinhas(int folha, std::string_view linhas, double pontos);
    bool MesclaCelulas(int folha, std::string_view area);

    bool EscreveTexto(int folha, int linha, int coluna, std::string_view texto);
    bool EscreveInteiro(int folha, int linha, int coluna, int32_t valor);
    // A value that is not finite leaves the cell empty.
    bool EscreveReal(int folha, int linha, int coluna, double valor);
    // "=" then R1C1 references, numbers, + - * / ^ and parentheses; false when it is not.
    bool EscreveFormula(int folha, int linha, int coluna, std::string_view formula);

    // Writes the file (under a temporary name renamed when complete, so whatever stood at
    // the path survives a failure) and ends the workbook.
    bool Fecha();
    bool Aberta() const { return m_bAberta; }

    // The workbook as built so far (for inspection).
    CPastaTrabalho& Pasta() { return m_pasta; }

private:
    CPlanilha* Folha(int folha);
    CelulaPlanilha* Celula(int folha, int linha, int coluna);
    int XFEstilo(int estilo) const;
    void MontaFormatos();
    void AjustaLarguras();

    CPastaTrabalho m_pasta;
    std::filesystem::path m_caminho;
    bool m_bAberta = false;
    int m_nPlanilhas = 0;
    int m_nOpcaoPasta = 0;
    std::vector<int> m_opcoesPlanilhas;
    std::vector<EstiloPlanilha> m_estilos;
    int m_nEstiloAtual = -1;
    uint16_t m_nPrimeiroXF = 0; // the XF of style 0
    // Per sheet, the columns (0-based) whose width is fitted when closing.
    std::vector<std::vector<int>> m_ajustadas;
};
