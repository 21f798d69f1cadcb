// The grid kit's virtual tables: every cell's text and format comes from the table when
// the grid draws it, so a grid of 60,000 rows builds only the cells on screen. Fixed rows
// and columns (the headings) are ordinary cells of the table.
#pragma once

#include "model/memoria_grande.h"
#include "platform/grade/nucleo/texto_grade.h"
#include "tools/tabela_texto.h"

#include <wx/grid.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// 0xFF000000: the grid's default colour. Other colours are Windows values 0x00BBGGRR.
inline constexpr uint32_t COR_PADRAO_GRADE = 0xFF000000;

enum class AlinhamentoGrade : uint8_t { Esquerda, Centro, Direita };

// What one cell looks like beyond its text.
struct FormatoGrade {
    uint32_t crTexto = COR_PADRAO_GRADE;
    uint32_t crFundo = COR_PADRAO_GRADE;
    bool bNegrito = false;
    bool bItalico = false;
    bool bSublinhado = false;
    AlinhamentoGrade alinhamento = AlinhamentoGrade::Esquerda;
    bool bSomenteLeitura = false;
    // The text wraps at blanks into as many lines as the row's height shows.
    bool bQuebraLinha = false;
    // The text is centred between the top and the bottom of the cell.
    bool bCentroVertical = false;
    // A line too wide, or the last line of a text too long, ends in "…".
    bool bReticencias = false;
    bool operator==(const FormatoGrade&) const = default;
};

wxColour CorDeWindows(uint32_t cor);
uint32_t CorParaWindows(const wxColour& cor);

class CTabelaGrade : public wxGridTableBase {
public:
    CTabelaGrade();
    ~CTabelaGrade() override;

    virtual std::string Texto(int linha, int coluna) const = 0;
    virtual void DefineTexto(int linha, int coluna, const std::string& texto) = 0;
    virtual FormatoGrade Formato(int linha, int coluna) const = 0;
    virtual void DefineFormato(int linha, int coluna, const FormatoGrade& formato) = 0;
    // The rows from primeira on in a new order: ordem[i] is the old offset of new row i.
    virtual void Reordena(int primeira, const std::vector<int>& ordem) = 0;
    // The figures a column's cells show, rows primeira on, when the table keeps them beside
    // its texts (a text such as "4,1234E-06" does not read back as its figure): a sort goes
    // by them. False when the column has texts only.
    virtual bool ValoresColuna(int coluna, int primeira, std::vector<double>& valores) const {
        return false;
    }

    int LinhasFixas() const { return m_nLinhasFixas; }
    int ColunasFixas() const { return m_nColunasFixas; }
    void DefineFixas(int linhas, int colunas);
    void DefineFonteBase(const wxFont& fonte);
    bool EhFixa(int linha, int coluna) const {
        return linha < m_nLinhasFixas || coluna < m_nColunasFixas;
    }

    wxString GetValue(int row, int col) override;
    void SetValue(int row, int col, const wxString& value) override;
    bool IsEmptyCell(int row, int col) override { return Texto(row, col).empty(); }
    bool CanHaveAttributes() override { return true; }
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) override;

private:
    const wxFont& Fonte(bool bNegrito, bool bItalico, bool bSublinhado);

    int m_nLinhasFixas = 0;
    int m_nColunasFixas = 0;
    wxFont m_fonteBase;
    std::array<wxFont, 8> m_fontes;
    wxGridCellAttr* m_pAtributoFixo = nullptr;
};

// A table of texts held in memory, for result grids and text-table files.
class CTabelaGradeTexto : public CTabelaGrade {
public:
    CTabelaGradeTexto(int linhas = 0, int colunas = 0);

    int GetNumberRows() override { return static_cast<int>(m_formatos.size()); }
    int GetNumberCols() override { return m_nColunas; }
    bool InsertRows(size_t pos, size_t num) override;
    bool AppendRows(size_t num) override;
    bool DeleteRows(size_t pos, size_t num) override;
    bool InsertCols(size_t pos, size_t num) override;
    bool AppendCols(size_t num) override;
    bool DeleteCols(size_t pos, size_t num) override;
    void Clear() override;

    std::string Texto(int linha, int coluna) const override;
    void DefineTexto(int linha, int coluna, const std::string& texto) override;
    FormatoGrade Formato(int linha, int coluna) const override;
    void DefineFormato(int linha, int coluna, const FormatoGrade& formato) override;
    void Reordena(int primeira, const std::vector<int>& ordem) override;

    // Sets the size without telling a grid (before the table is given to one).
    void DefineTamanho(int linhas, int colunas);
    // The GetNumberCols() texts of a row, to be written in place (nullptr out of range).
    // Different rows may be written from different threads at the same time.
    std::string* TextosLinha(int linha);

private:
    template <class T> using Grande = std::vector<T, AlocadorGrande<T>>;
    void Avisa(wxGridTableRequest pedido, int a, int b = -1);
    std::size_t Linhas() const { return m_formatos.size(); }
    // The texts laid out again with `colunas` columns: the old column c goes to novaColuna(c)
    // (dropped when it returns -1).
    template <class F> void RedistribuiColunas(int colunas, F novaColuna);

    // Row after row, m_nColunas texts each: one block for a table of 60,000 rows.
    Grande<std::string> m_textos;
    // Each row's own cell formats by column.
    Grande<std::map<int, FormatoGrade>> m_formatos;
    int m_nColunas = 0;
};

// A grid table over a TabelaTexto that the table owns and its host reads and writes directly
// (a core routine filling cells changes what the grid shows at its next repaint). Cells keep
// their own formats; a cell without one has the normal cells' format, or the fixed cells'.
class CTabelaGradeAdaptada : public CTabelaGrade {
public:
    TabelaTexto& Tabela() { return m_tabela; }
    // Replaces the table (its formats go); the grid follows with SincronizaTamanho.
    void SubstituiTabela(TabelaTexto tabela);
    void DefineFormatoNormal(const FormatoGrade& f) { m_formatoNormal = f; }

    int GetNumberRows() override { return m_tabela.Linhas(); }
    int GetNumberCols() override { return m_tabela.Colunas(); }

    std::string Texto(int linha, int coluna) const override {
        return m_tabela.Celula(linha, coluna);
    }
    void DefineTexto(int linha, int coluna, const std::string& texto) override {
        m_tabela.DefineCelula(linha, coluna, texto);
    }
    FormatoGrade Formato(int linha, int coluna) const override;
    void DefineFormato(int linha, int coluna, const FormatoGrade& formato) override;
    void Reordena(int primeira, const std::vector<int>& ordem) override;

private:
    TabelaTexto m_tabela;
    std::map<std::pair<int, int>, FormatoGrade> m_formatos;
    FormatoGrade m_formatoNormal;
};