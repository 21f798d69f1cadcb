// CGridModelo: the grid of every grid window of a model. To the kit's grid it adds the
// link to the model document, the sort chosen by a heading click written into the model,
// the paste of tab-separated clipboard text, and printed pages laid out inside the
// model's margins with the model's page header and footer.
#pragma once

#include <functional>

#include "platform/grade/grade.h"
#include "platform/grade/nucleo/texto_grade.h"
#include "shell/impressao/nucleo/area_impressao.h"

#include <vector>

class CQueltoDoc;
class CGridCellLimText;
class wxDC;
class wxTextEntry;

class CGridModelo : public CGrade {
public:
    CGridModelo(wxWindow* pai, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& tamanho = wxDefaultSize, long estilo = wxWANTS_CHARS);

    // Links set by the host right after creation.
    CQueltoDoc* m_pDocumento = nullptr;
    bool* m_pbAlterado = nullptr;
    bool m_bGravaClassificacao = false;
    // The key stored for a clicked column (the column itself when unset); < 0 stores nothing.
    std::function<int(int coluna)> m_chaveClassificacao;
    // How a sort written into the model marks it; unset, as a change of the model itself.
    std::function<void()> m_marcaClassificacao;

    // A host that pastes by itself (adding rows, telling refusals once) gets the
    // clipboard's text here instead of ColaTexto.
    std::function<void(const std::string& texto)> m_colagem;
    // The host's columns of figures: a paste asked for in an edit box of one of their cells
    // goes to the grid's paste whatever the clipboard holds.
    std::function<bool(int coluna)> m_colunaValor;
    // The host's columns of texts: an entry that Delete or BackSpace started and that was
    // left with nothing typed empties their cell. In every other cell it changes nothing.
    std::function<bool(int coluna)> m_colunaTexto;
    // The record a row shows (the same whatever order the rows are in); unset, the row.
    std::function<int(int linha)> m_registroLinha;

    // The in-place edit box of every cell.
    CGridCellLimText& EditorLimitado() const { return *m_pEditor; }

    // Pastes tab-separated text at a cell; false (nothing changed) when the cell is not
    // valid or editable.
    bool ColaTexto(int linha, int coluna, const std::string& texto, bool bSeleciona);
    // The cells a paste at (linha, coluna) fills, in the order it fills them: hidden rows
    // and columns are skipped, fields past the last row or column are left out.
    std::vector<CampoColagem> CamposColagem(int linha, int coluna, const std::string& texto) const;
    // The column each field of a pasted line starting at coluna goes to, hidden columns
    // skipped: at most nCampos, none past the last column.
    std::vector<int> ColunasColagem(int coluna, std::size_t nCampos) const;
    bool ColaAreaTransferencia() override;
    // A paste asked for in a box that edits the current cell (the cell's open editor, a
    // host's edit box): Ctrl+V, Shift+Insert, the box's own "Colar". In a column of figures,
    // or when the clipboard's text holds a tab or a line break, descarta() drops the box's
    // text (the cell keeps its value until the paste stores or refuses) and the grid pastes
    // at the current cell as Ctrl+V does. One line for a text cell goes into the box in
    // place of its selection, cut to the box's limit, as the box's own paste would put it
    // (which would ask the owner again). True when the paste was dealt with; false when the
    // clipboard holds no text. The clipboard is read only while the cell stays current and
    // vale() holds (the box still edits it); a read the user left meanwhile pastes nothing.
    bool ColaDaCaixa(wxTextEntry& caixa, const std::function<void()>& descarta,
                     const std::function<bool()>& vale);
    // Closes the current cell's open editor without storing its text.
    void DescartaEdicao();
    // The user typed in a box of the host that edits this grid's current cell (the data
    // bar's): a paste still waiting for the clipboard's owner is given up, and what was
    // typed stays. Typing in the cells and in their open editor counts by itself.
    void AnotaDigitacao() { ++m_nDigitacoes; }
    // The clipboard may hold plain text (what a paste needs), as the program already knows
    // it: true while its owner has not told yet. It never waits for the owner, so menus and
    // buttons may ask it at every update.
    static bool AreaTransferenciaTemTexto();

    // Printing: lays the pages out for a device (the model's margins become the kit's
    // print margins) and answers the number of pages; then prints one page (1-based) on a
    // context whose logical unit is a page pixel. The footer counts totalPaginas pages
    // (the whole job's, when the grid's pages are only part of it; 0: the grid's own).
    int PreparaImpressao(wxDC& dc, const DispositivoPagina& d, int dpiTela);
    void ImprimePagina(wxDC& dc, const DispositivoPagina& d, int pagina, int totalPaginas = 0);
    int Paginas() const {
        return static_cast<int>(m_paginasLinhas.size() * m_paginasColunas.size());
    }

protected:
    void AoClicarFixa(int linha, int coluna) override;

private:
    void AoColarNoEditor(wxClipboardTextEvent& e);
    // vale() joined to "this grid still exists, its rows were neither sorted, added nor
    // deleted, the current cell is still the same record's same column, and nobody typed
    // in the grid, its editor or the host's box".
    std::function<bool()> ValeNaCelulaAtual(std::function<bool()> vale);
    int RegistroLinha(int linha) const { return m_registroLinha ? m_registroLinha(linha) : linha; }
    // Pastes a text read from the clipboard at the current cell (the host's paste or ColaTexto).
    bool ColaLido(const std::string& texto);
    void ImprimeCelula(wxDC& dc, int linha, int coluna, const wxRect& r, bool bPrimeiraLinha);

    CGridCellLimText* m_pEditor;
    int m_nEdicao = 0;          // counts the openings of a cell's editor
    unsigned m_nDigitacoes = 0; // counts what the user typed in the cells, editor and box
    // Print state, valid from preparing to the last page.
    Retangulo m_rcMargens{};
    int m_nDpiTelaX = 96, m_nDpiTelaY = 96;
    double m_dFator = 1.0; // the shrinking of a grid wider than the paper
    int m_nAlturaCaractere = 0;
    wxSize m_tamanhoLogico;
    int m_nAlturaPagina = 0, m_nLarguraPagina = 0;
    std::vector<int> m_paginasLinhas;  // first row of every row page
    std::vector<int> m_paginasColunas; // first column of every column page
};
