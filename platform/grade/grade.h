// CGrade: the grid kit the program's grids are built on, over wxGrid and a virtual table.
// Fixed rows and columns are ordinary cells of the table, frozen in place and drawn as
// headings; a click on a heading sorts by that column with the column's compare function;
// edits pass through begin and end notifications that can refuse; copy puts the selected
// cells on the clipboard as tab-separated text; grid lines can run in one direction only;
// a grid of texts saves to and loads from a text-table file.
#pragma once

#include "platform/grade/nucleo/largura_textos.h"
#include "platform/grade/tabela_grade.h"

#include <wx/grid.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class Notificador;

// What a grid tells the window that hosts it. Every answer has a default.
class OuvinteGrade {
public:
    virtual ~OuvinteGrade() = default;
    // An edit of the cell is about to start; false refuses it.
    virtual bool AoIniciarEdicao(int linha, int coluna) { return true; }
    // The edit ends with this text; false refuses it and the cell keeps its old text.
    virtual bool AoTerminarEdicao(int linha, int coluna, const std::string& texto) { return true; }
    // The cell's text was changed by an edit or a paste.
    virtual void AoAlterarCelula(int linha, int coluna) {}
    // Another cell became current.
    virtual void AoMudarCelulaAtual(int linha, int coluna) {}
    // The rows were sorted by a click on a heading.
    virtual void AoClassificarCabecalho(int coluna, bool bCrescente) {}
    // The user dragged a column's border to a new width.
    virtual void AoRedimensionarColuna(int coluna) {}
};

enum class LinhasGrade { Nenhuma, Horizontais, Verticais, Ambas };

// The width a column needs for a heading that wraps between words only: its longest word
// in the device's present font, with room for the cell's margins.
int LarguraMaiorPalavra(wxDC& dc, const std::string& titulo);
// Measures texts in the present font of dc (which must outlive the measure).
MedidaTexto MedidaDoDC(wxDC& dc);

// Print margins of the kit: heights of header and footer and the gap in character
// heights, the four margins in the host's units (the model grid uses twips).
struct MargensImpressaoGrade {
    int nCabecalho = 2, nRodape = 2, nEsquerda = 4, nDireita = 4, nSuperior = 1, nInferior = 1,
        nIntervalo = 1;
};

class CGrade : public wxGrid {
public:
    CGrade(wxWindow* pai, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
           const wxSize& tamanho = wxDefaultSize, long estilo = wxWANTS_CHARS);

    // Gives the grid its table (owned by the grid) and the fixed rows and columns.
    void DefineTabela(CTabelaGrade* tabela, int linhasFixas, int colunasFixas);
    CTabelaGrade* Tabela() const { return m_pTabela; }
    int LinhasFixas() const { return m_pTabela ? m_pTabela->LinhasFixas() : 0; }
    int ColunasFixas() const { return m_pTabela ? m_pTabela->ColunasFixas() : 0; }
    // Changes the number of fixed rows and columns of the present table.
    void DefineFixas(int linhas, int colunas);
    // After the table changed its number of rows or columns by itself.
    void SincronizaTamanho();
    // Counts the times the rows were sorted, added or deleted (through ClassificaColuna,
    // SincronizaTamanho or a new table): a row number taken before holds while it stays.
    unsigned MudancasLinhas() const { return m_nMudancasLinhas; }
    // Freezes the fixed rows and columns in place (again, after their sizes changed). wx
    // refuses while the window is too small for them; the grid tries again as it grows.
    void CongelaFixas();

    void DefineOuvinte(OuvinteGrade* ouvinte) { m_pOuvinte = ouvinte; }
    void DefineNotificador(Notificador* n) { m_pNotificador = n; }

    std::string TextoCelula(int linha, int coluna) const;
    bool CelulaExiste(int linha, int coluna) const;
    // Sets a cell's text and marks the grid modified; nothing for a cell the grid lacks.
    void DefineTextoCelula(int linha, int coluna, const std::string& texto);
    // The validated change of a paste: the cell must be editable, the host is asked at the
    // start and at the end of the edit; false (old text kept) when refused.
    bool AlteraTextoValidado(int linha, int coluna, const std::string& texto);
    FormatoGrade FormatoCelula(int linha, int coluna) const;
    // Nothing for a cell the grid lacks.
    void DefineFormatoCelula(int linha, int coluna, const FormatoGrade& formato);
    bool CelulaEditavel(int linha, int coluna) const;

    bool Modificada() const { return m_bModificada; }
    void DefineModificada(bool b) { m_bModificada = b; }

    // Sorting: the texts by f, and a column whose table keeps its figures by them (valor).
    void DefineComparacao(FuncaoComparacao f, FuncaoComparacaoValor valor = ComparaValor) {
        m_comparacao = std::move(f);
        m_comparacaoValor = std::move(valor);
    }
    const FuncaoComparacao& Comparacao() const { return m_comparacao; }
    // A compare function per column, in place of the grid's one.
    void DefineComparacaoColuna(std::function<FuncaoComparacao(int)> f) {
        m_comparacaoColuna = std::move(f);
    }
    void DefineClassificacaoCabecalho(bool b) { m_bClassificaCabecalho = b; }
    bool ClassificacaoCabecalho() const { return m_bClassificaCabecalho; }
    // Sorts the non-fixed rows by a column; clears the selection.
    void ClassificaColuna(int coluna, bool bCrescente);
    int ColunaClassificada() const { return m_nColunaClassificada; }
    bool ClassificacaoCrescente() const { return m_bCrescente; }

    // Copy: the selected cells (the current cell when none) as tab-separated text; cells
    // not selected stay empty, hidden rows and columns are left out.
    std::string TextoSelecao() const;
    bool Copia();

    // What a cell shows in largura × altura pixels (altura < 0: any height) of a device whose
    // font is the cell's: a number too wide becomes '#' marks; the lines of a cell that wraps
    // or ends in "…", and with wrapped headings a heading's lines, joined by "\n".
    std::string TextoNaLargura(wxDC& dc, int linha, int coluna, int largura,
                               int altura = -1) const;
    // What the screen shows of a cell at its column's present width.
    std::string TextoMostrado(int linha, int coluna);
    // Headings wrap into as many lines as their column's width needs; the heading rows
    // grow to the tallest (again whenever a column is resized).
    void DefineCabecalhoQuebrado(bool b) { m_bCabecalhoQuebrado = b; }
    bool CabecalhoQuebrado() const { return m_bCabecalhoQuebrado; }
    void AjustaAlturaCabecalho();
    // Widens every column from primeiraColuna on to the longest word of its bold headings
    // (the fixed rows), so that a heading wraps between words and reads whole, then lets the
    // heading rows grow to the wrapped headings. Wider columns keep their width.
    void AlargaAosCabecalhos(int primeiraColuna = 0);
    // As AlargaAosCabecalhos, and every column also grows to the whole texts of its cells in
    // their fonts (bold in the fixed columns), so that no name is cut and no figure turns
    // into '#' marks. bAoConteudo: the columns take their texts' width even when narrower.
    // Only the longest texts of a column are measured (cheap on 60,000 rows). ultimaColuna:
    // the last column widened (-1: the grid's last).
    void AlargaAosTextos(int primeiraColuna = 0, bool bAoConteudo = false, int ultimaColuna = -1);
    // Room a cell leaves beside its text: the grid's pixel, the text margins, some air.
    static constexpr int kFolgaTexto = 14;
    // For a grid whose cells wrap at blanks and whose sizes were drawn for a narrower font:
    // every column grows to the longest word of its wrapping cells and every row to the
    // lines of its tallest wrapping cell, so that no word is split and no text ends in "…".
    // Larger sizes stay.
    void AcomodaTextoQuebrado();
    // Widens a column so that the number of one of its cells reads whole (a value just
    // typed is never shown as '#' marks); text and wider columns are left alone.
    void AlargaAoNumero(int linha, int coluna);
    // The longest numbers of one column in each font (neither, bold, italic, both).
    using NumerosColuna = std::array<LarguraTextos, 4>;
    // Counts texto, the text of cell (linha, coluna), among its column's numbers when it is
    // one; numbers fed in row order.
    void AcrescentaNumero(NumerosColuna& numeros, int linha, int coluna,
                          std::string_view texto) const;
    // After many cells were stored at once (a paste): each column colunas[j] grows as
    // AlargaAoNumero would for each of the cells whose texts numeros[j] collected, from row
    // primeiraLinha on, measuring only the longest numbers; wider columns and hidden ones are
    // left alone.
    void AlargaAosNumeros(const std::vector<int>& colunas,
                          const std::vector<NumerosColuna>& numeros, int primeiraLinha);

    void DefineLinhasGrade(LinhasGrade linhas);
    LinhasGrade Linhas() const { return m_linhas; }

    MargensImpressaoGrade& MargensImpressao() { return m_margens; }
    bool ImpressaoWysiwyg() const { return m_bWysiwyg; }
    void DefineImpressaoWysiwyg(bool b) { m_bWysiwyg = b; }

    // Every cell, row by row, fields split by separador; false after telling the user.
    bool GravaTabelaTexto(const std::filesystem::path& arquivo, char separador) const;
    // Replaces a text grid with a text-table file: the first line the column headings, the
    // first field of every further line its row heading, all ordinary cells (no fixed row or
    // column). Only for a CTabelaGradeTexto or a CTabelaGradeAdaptada. False, saying nothing,
    // for a file that cannot be opened (the grid unchanged); a read error is told.
    bool CarregaTabelaTexto(const std::filesystem::path& arquivo, char separador);

    wxPen GetRowGridLinePen(int row) override;
    wxPen GetColGridLinePen(int col) override;
    // Scrolls as wxGrid does, without GTK's criticals over a hidden cell editor.
    void ScrollWindow(int dx, int dy, const wxRect* rect = nullptr) override;

protected:
    // A click on a cell of a fixed row: sorts by its column when heading sorts are on.
    virtual void AoClicarFixa(int linha, int coluna);
    // Ctrl+V: the kit itself pastes nothing.
    virtual bool ColaAreaTransferencia() { return false; }
    OuvinteGrade* Ouvinte() const { return m_pOuvinte; }
    Notificador& Aviso() const;

private:
    void AoClicar(wxGridEvent& e);
    void AoMostrarEditor(wxGridEvent& e);
    void AoAlterando(wxGridEvent& e);
    void AoAlterada(wxGridEvent& e);
    void AoSelecionar(wxGridEvent& e);
    // An entry refused on a cell keeps the cursor there: the move that the same key or
    // click goes on to make (Tab, Enter, an arrow, a click on another cell) is vetoed, so
    // the user's correction goes into the cell it was meant for.
    void RetemCursor();
    void AoTecla(wxKeyEvent& e);
    // The shown cell nearest to (linha, coluna) that is not a heading: a heading's row or
    // column gives way to the first shown row or column after the headings. False when the
    // grid has no such cell.
    bool CelulaDadosProxima(int& linha, int& coluna) const;
    // Takes the headings out of the selection (rows, and columns when cells are selected).
    void SelecaoSemCabecalhos();
    void AoRedimensionar(wxGridSizeEvent& e);
    void AlargaColunas(int primeiraColuna, int ultimaColuna, bool bCelulas, bool bAoConteudo);

    CTabelaGrade* m_pTabela = nullptr;
    OuvinteGrade* m_pOuvinte = nullptr;
    Notificador* m_pNotificador = nullptr;
    FuncaoComparacao m_comparacao = ComparaTexto;
    FuncaoComparacaoValor m_comparacaoValor = ComparaValor;
    std::function<FuncaoComparacao(int)> m_comparacaoColuna;
    bool m_bClassificaCabecalho = false;
    int m_nColunaClassificada = -1;
    bool m_bCrescente = true;
    bool m_bModificada = false;
    unsigned m_nMudancasLinhas = 0;
    LinhasGrade m_linhas = LinhasGrade::Ambas;
    MargensImpressaoGrade m_margens;
    bool m_bWysiwyg = false;
    bool m_bCabecalhoQuebrado = false;
    bool m_bRetemCursor = false;
    // A key that moves the cursor is being handled (until the next idle time).
    bool m_bTeclaMovimento = false;
};
