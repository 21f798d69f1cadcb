/*
 * Implements CGrade, a wxGrid whose cells all come from the CTabelaGrade in m_pTabela, headings
 * included. The table's fixed rows and columns stay frozen through CongelaFixas, which is called
 * again after any step that changes column widths or replaces the table. Edits go from wx's editor
 * events through the OuvinteGrade, which can refuse them; an end-of-edit refusal arms RetemCursor,
 * so AoSelecionar vetoes the cursor move that follows in the same event. Column widths grow from
 * texts measured with a wxClientDC through LarguraTextos, and the renderer draws every cell
 * through TextoNaLargura. Key handling adds copy, a paste hook and keeps the cursor and selection
 * off the headings.
 */
#include "platform/grade/grade.h"

#include "model/notificador.h"
#include "platform/grade/nucleo/largura_textos.h"
#include "platform/simbolo_gtk.h"
#include "tools/tabela_texto.h"

#include <wx/clipbrd.h>
#include <wx/dcclient.h>
#include <wx/dataobj.h>
#include <wx/msgdlg.h>
#include <wx/pen.h>
#include <wx/settings.h>

#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace {

// Messages of a grid that has no notifier of its own.
class NotificadorCaixa : public Notificador {
public:
    // Every message becomes an exclamation box; the icon and the third argument are not used.
    void Mensagem(std::string_view texto, IconeMensagem, std::string_view) override {
        wxMessageBox(wxString::FromUTF8(texto.data(), texto.size()), "Quelto",
                     wxOK | wxICON_EXCLAMATION);
    }
    // Any question is asked with Yes and No buttons, whatever buttons were requested; any result
    // other than wxYES maps to Nao.
    RespostaPergunta Pergunta(std::string_view texto, BotoesPergunta, IconeMensagem) override {
        return wxMessageBox(wxString::FromUTF8(texto.data(), texto.size()), "Quelto",
                            wxYES_NO | wxICON_QUESTION) == wxYES
                   ? RespostaPergunta::Sim
                   : RespostaPergunta::Nao;
    }
};

// Draws a cell's text as CGrade::TextoNaLargura says: never a cut number, and wrapped
// headings when the grid asks for them.
class CRenderizadorGrade : public wxGridCellStringRenderer {
public:
    // The text gets the cell less the margins: for a 60 × 20 cell, TextoNaLargura fits it into 56
    // pixels of width and 18 of height.
    void Draw(wxGrid& grade, wxGridCellAttr& atributo, wxDC& dc, const wxRect& celula, int linha,
              int coluna, bool bSelecionada) override {
        // The base wxGridCellRenderer::Draw paints only the background, so the text is drawn here
        // rather than by the string renderer.
        wxGridCellRenderer::Draw(grade, atributo, dc, celula, linha, coluna, bSelecionada);
        SetTextColoursAndFont(grade, atributo, dc, bSelecionada);
        int h = wxALIGN_LEFT, v = wxALIGN_CENTRE;
        // Left and centred are the starting values; the cell's attribute overwrites them.
        atributo.GetAlignment(&h, &v);
        const std::string texto = static_cast<CGrade&>(grade).TextoNaLargura(
            dc, linha, coluna, celula.width - 2 * kMargemTexto, celula.height - 2);
        wxRect r = celula;
        // Shrinks one pixel on every side: the grid's inner pixel that kMargemTexto counts.
        r.Inflate(-1);
        grade.DrawTextRectangle(dc, wxString::FromUTF8(texto.data(), texto.size()), r, h, v);
    }
    // The renderer holds no state, so a new instance is a full copy.
    wxGridCellRenderer* Clone() const override { return new CRenderizadorGrade; }

    // wxGrid leaves a pixel inside the cell on each side and a text margin of one more.
    static constexpr int kMargemTexto = 2;
};

} // namespace

CGrade::CGrade(wxWindow* pai, wxWindowID id, const wxPoint& pos, const wxSize& tamanho, long estilo)
    : wxGrid(pai, id, pos, tamanho, estilo) {
    // wx's own labels get zero size because the headings are cells of the table.
    SetRowLabelSize(0);
    SetColLabelSize(0);
    // Text never spills into the next cell; TextoNaLargura decides what a cell shows instead.
    SetDefaultCellOverflow(false);
    SetColMinimalAcceptableWidth(4);
    SetRowMinimalAcceptableHeight(4);
    SetGridLineColour(wxColour(0xD5, 0xDA, 0xE1));
    SetCellHighlightColour(wxColour(0x2F, 0x6F, 0xDE));
    SetSelectionBackground(wxColour(0xCF, 0xE0, 0xFA));
    SetSelectionForeground(*wxBLACK);
    SetDefaultRenderer(new CRenderizadorGrade);
    // Column borders can be dragged (in the headings as in the cells); rows keep their height.
    EnableDragGridSize(true);
    DisableDragRowSize();
    Bind(wxEVT_GRID_COL_SIZE, &CGrade::AoRedimensionar, this);
    // Freezing fails while the window is too small. Each resize therefore retries when the grid
    // has data cells and the frozen counts differ from the fixed ones. The retry is deferred with
    // CallAfter so that it runs after the resize has been handled.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        // Skip lets wx still lay the grid out for the new size.
        e.Skip();
        if (m_pTabela && GetNumberRows() > LinhasFixas() && GetNumberCols() > ColunasFixas() &&
            (GetNumberFrozenRows() != LinhasFixas() || GetNumberFrozenCols() != ColunasFixas()))
            CallAfter([this] { CongelaFixas(); });
    });
    Bind(wxEVT_GRID_CELL_LEFT_CLICK, &CGrade::AoClicar, this);
    Bind(wxEVT_GRID_EDITOR_SHOWN, &CGrade::AoMostrarEditor, this);
    Bind(wxEVT_GRID_CELL_CHANGING, &CGrade::AoAlterando, this);
    Bind(wxEVT_GRID_CELL_CHANGED, &CGrade::AoAlterada, this);
    Bind(wxEVT_GRID_SELECT_CELL, &CGrade::AoSelecionar, this);
    Bind(wxEVT_KEY_DOWN, &CGrade::AoTecla, this);
}

// One static box is shared by every grid that has no notifier of its own.
Notificador& CGrade::Aviso() const {
    static NotificadorCaixa caixa;
    return m_pNotificador ? *m_pNotificador : caixa;
}

// The fixed counts and base font are given to the table before SetTable, so the table is ready
// when wx first queries it. The row counter is bumped because earlier row numbers no longer point
// into this table, and the sort mark is cleared.
void CGrade::DefineTabela(CTabelaGrade* tabela, int linhasFixas, int colunasFixas) {
    tabela->DefineFixas(linhasFixas, colunasFixas);
    tabela->DefineFonteBase(GetDefaultCellFont());
    m_pTabela = tabela;
    SetTable(tabela, true, wxGridSelectCells);
    ++m_nMudancasLinhas;
    m_nColunaClassificada = -1;
    CongelaFixas();
}

void CGrade::DefineFixas(int linhas, int colunas) {
    if (!m_pTabela) return;
    m_pTabela->DefineFixas(linhas, colunas);
    CongelaFixas();
    ForceRefresh();
}

// Freezing needs at least one unfrozen row and column. With one fixed row and a single row in the
// table, bHaCelulas is false and the grid is only thawed.
void CGrade::CongelaFixas() {
    if (!m_pTabela) return;
    const int linhas = LinhasFixas(), colunas = ColunasFixas();
    const bool bHaCelulas = GetNumberRows() > linhas && GetNumberCols() > colunas;
    if (bHaCelulas && GetNumberFrozenRows() == linhas && GetNumberFrozenCols() == colunas) {
        // Already frozen as it should be: wx only lays the frozen windows out again. Thawing
        // first would delete them, and this runs inside their own mouse handling (a click on
        // a heading commits the text being typed, which can widen its column).
        FreezeTo(linhas, colunas);
        return;
    }
    // With different counts, the grid thaws fully first, then freezes to the new counts.
    FreezeTo(0, 0);
    if (bHaCelulas) FreezeTo(linhas, colunas);
}

// Tells wx about the table's new size through table messages. For example, a table of 10 rows in a
// grid of 12 sends ROWS_DELETED for 2 rows at position 10. Only a change in the row count bumps
// m_nMudancasLinhas.
void CGrade::SincronizaTamanho() {
    if (!m_pTabela) return;
    const int nLinhas = m_pTabela->GetNumberRows(), nGrade = GetNumberRows();
    if (nLinhas != nGrade) ++m_nMudancasLinhas;
    if (nLinhas > nGrade) {
        wxGridTableMessage m(m_pTabela, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, nLinhas - nGrade);
        ProcessTableMessage(m);
    } else if (nLinhas < nGrade) {
        wxGridTableMessage m(m_pTabela, wxGRIDTABLE_NOTIFY_ROWS_DELETED, nLinhas, nGrade - nLinhas);
        ProcessTableMessage(m);
    }
    const int nColunas = m_pTabela->GetNumberCols(), nColGrade = GetNumberCols();
    if (nColunas > nColGrade) {
        wxGridTableMessage m(m_pTabela, wxGRIDTABLE_NOTIFY_COLS_APPENDED, nColunas - nColGrade);
        ProcessTableMessage(m);
    } else if (nColunas < nColGrade) {
        wxGridTableMessage m(m_pTabela, wxGRIDTABLE_NOTIFY_COLS_DELETED, nColunas,
                             nColGrade - nColunas);
        ProcessTableMessage(m);
    }
    ForceRefresh();
}

std::string CGrade::TextoCelula(int linha, int coluna) const {
    return m_pTabela ? m_pTabela->Texto(linha, coluna) : std::string();
}

// No listener is consulted and nothing is validated. The grid is marked modified even when the
// text is unchanged.
void CGrade::DefineTextoCelula(int linha, int coluna, const std::string& texto) {
    if (!m_pTabela || !CelulaExiste(linha, coluna)) return;
    m_pTabela->DefineTexto(linha, coluna, texto);
    m_bModificada = true;
    RefreshBlock(linha, coluna, linha, coluna);
}

bool CGrade::CelulaExiste(int linha, int coluna) const {
    return linha >= 0 && coluna >= 0 && linha < GetNumberRows() && coluna < GetNumberCols();
}

// Fixed cells are never editable, and a grid set read-only blocks every cell.
bool CGrade::CelulaEditavel(int linha, int coluna) const {
    return m_pTabela && IsEditable() && linha >= LinhasFixas() && coluna >= ColunasFixas() &&
           linha < GetNumberRows() && coluna < GetNumberCols() && !IsReadOnly(linha, coluna);
}

// Follows the same order as typing: start check, end check, store, notify, widen. Only a refusal
// at the end arms RetemCursor; a refusal at the start just returns false.
bool CGrade::AlteraTextoValidado(int linha, int coluna, const std::string& texto) {
    if (!CelulaEditavel(linha, coluna)) return false;
    if (m_pOuvinte && !m_pOuvinte->AoIniciarEdicao(linha, coluna)) return false;
    if (m_pOuvinte && !m_pOuvinte->AoTerminarEdicao(linha, coluna, texto)) {
        RetemCursor();
        return false;
    }
    m_pTabela->DefineTexto(linha, coluna, texto);
    m_bModificada = true;
    if (m_pOuvinte) m_pOuvinte->AoAlterarCelula(linha, coluna);
    AlargaAoNumero(linha, coluna);
    return true;
}

FormatoGrade CGrade::FormatoCelula(int linha, int coluna) const {
    return m_pTabela ? m_pTabela->Formato(linha, coluna) : FormatoGrade{};
}

void CGrade::DefineFormatoCelula(int linha, int coluna, const FormatoGrade& formato) {
    if (!m_pTabela || !CelulaExiste(linha, coluna)) return;
    m_pTabela->DefineFormato(linha, coluna, formato);
    RefreshBlock(linha, coluna, linha, coluna);
}

void CGrade::ClassificaColuna(int coluna, bool bCrescente) {
    if (!m_pTabela || coluna < 0 || coluna >= GetNumberCols()) return;
    // An open editor is closed before the rows move under it.
    if (IsCellEditControlEnabled()) DisableCellEditControl();
    const int primeira = LinhasFixas();
    std::vector<double> valores;
    // Uses the numeric path when the table keeps figures for the column (ValoresColuna returns
    // true); otherwise it sorts the texts.
    if (m_pTabela->ValoresColuna(coluna, primeira, valores)) {
        m_pTabela->Reordena(primeira, OrdemClassificacaoValores(valores, m_comparacaoValor, bCrescente));
    } else {
        std::vector<std::string> chaves;
        chaves.reserve(static_cast<std::size_t>(std::max(GetNumberRows() - primeira, 0)));
        for (int r = primeira; r < GetNumberRows(); ++r)
            chaves.push_back(m_pTabela->Texto(r, coluna));
        // A per-column compare function, when set, takes the place of the grid's own.
        const FuncaoComparacao f = m_comparacaoColuna ? m_comparacaoColuna(coluna) : m_comparacao;
        m_pTabela->Reordena(primeira, OrdemClassificacao(chaves, f, bCrescente));
    }
    ++m_nMudancasLinhas;
    m_nColunaClassificada = coluna;
    m_bCrescente = bCrescente;
    // The selection is cleared because its row positions now hold other data.
    ClearSelection();
    ForceRefresh();
}

// Clicking the sorted column again reverses the order; any other column starts ascending. For
// example, column 2 clicked twice sorts ascending then descending, and column 3 next sorts
// ascending.
void CGrade::AoClicarFixa(int linha, int coluna) {
    if (!m_bClassificaCabecalho) return;
    const bool bCrescente = coluna == m_nColunaClassificada ? !m_bCrescente : true;
    ClassificaColuna(coluna, bCrescente);
    if (m_pOuvinte) m_pOuvinte->AoClassificarCabecalho(coluna, bCrescente);
}

void CGrade::AoClicar(wxGridEvent& e) {
    const int linha = e.GetRow(), coluna = e.GetCol();
    // A press on a column's border starts wx's resizing of that column, not a sort.
    if (m_cursorMode == WXGRID_CURSOR_RESIZE_COL) {
        e.Skip();
        return;
    }
    // A click in a heading row is not skipped, so wx neither selects nor moves the cursor.
    if (linha < LinhasFixas()) {
        AoClicarFixa(linha, coluna);
        return;
    }
    if (coluna < ColunasFixas()) {
        // A row heading selects its row and puts the cursor on its first editable cell;
        // Control adds the row to the selection. Shift selects the rows from the cursor's
        // to this one (with Control, in addition) and leaves the cursor where it is, so the
        // next Shift+click or Shift+arrow goes on from the same row.
        const int ancora = GetGridCursorRow();
        // The Shift path needs the cursor on a data row. For example, with the cursor on row 5,
        // Shift+click on row 2's heading selects rows 2 to 5 across all columns.
        if (e.ShiftDown() && ancora >= LinhasFixas() && ancora < GetNumberRows()) {
            SelectBlock(std::min(ancora, linha), 0, std::max(ancora, linha), GetNumberCols() - 1,
                        e.ControlDown());
            return;
        }
        // The cursor goes to the first column after the fixed ones, clamped to the last column
        // when no data column exists.
        SetGridCursor(linha, std::min(ColunasFixas(), GetNumberCols() - 1));
        SelectRow(linha, e.ControlDown());
        return;
    }
    e.Skip();
}

// A veto here keeps the editor from opening, whether the cell is not editable or the listener
// refuses.
void CGrade::AoMostrarEditor(wxGridEvent& e) {
    if (!CelulaEditavel(e.GetRow(), e.GetCol()) ||
        (m_pOuvinte && !m_pOuvinte->AoIniciarEdicao(e.GetRow(), e.GetCol()))) {
        e.Veto();
        return;
    }
    e.Skip();
}

// GetString holds the proposed text. A veto keeps the old text, and the cursor is held on this
// cell.
void CGrade::AoAlterando(wxGridEvent& e) {
    if (m_pOuvinte &&
        !m_pOuvinte->AoTerminarEdicao(e.GetRow(), e.GetCol(), e.GetString().utf8_string())) {
        e.Veto();
        RetemCursor();
        return;
    }
    e.Skip();
}

// Runs after wx has stored the text in the table.
void CGrade::AoAlterada(wxGridEvent& e) {
    m_bModificada = true;
    if (m_pOuvinte) m_pOuvinte->AoAlterarCelula(e.GetRow(), e.GetCol());
    AlargaAoNumero(e.GetRow(), e.GetCol());
    e.Skip();
}

// A hidden column (width 0) and text that is not a number are left alone. The column only ever
// grows.
void CGrade::AlargaAoNumero(int linha, int coluna) {
    if (!m_pTabela || GetColSize(coluna) == 0) return;
    const std::string texto = TextoCelula(linha, coluna);
    if (!EhTextoNumero(texto)) return;
    wxClientDC dc(GetGridWindow());
    dc.SetFont(GetCellFont(linha, coluna));
    // The cell's rectangle leaves out the grid line at the column's right.
    const int linhaGrade = GetColSize(coluna) - CellToRect(linha, coluna).width;
    const int largura = dc.GetTextExtent(wxString::FromUTF8(texto.data(), texto.size())).x +
                        2 * CRenderizadorGrade::kMargemTexto + linhaGrade;
    if (largura <= GetColSize(coluna)) return;
    SetColSize(coluna, largura);
    CongelaFixas();
    AjustaAlturaCabecalho();
    ForceRefresh();
}

// The slot is bold (1) plus italic (2), so bold italic goes in slot 3. AlargaAosNumeros decodes
// the font from the same bits.
void CGrade::AcrescentaNumero(NumerosColuna& numeros, int linha, int coluna,
                              std::string_view texto) const {
    if (!EhTextoNumero(texto)) return;
    const FormatoGrade f = FormatoCelula(linha, coluna);
    numeros[(f.bNegrito ? 1u : 0u) + (f.bItalico ? 2u : 0u)].Acrescenta(texto);
}

void CGrade::AlargaAosNumeros(const std::vector<int>& colunas,
                              const std::vector<NumerosColuna>& numeros, int primeiraLinha) {
    if (!m_pTabela) return;
    // The first row is never a heading row. That row is used only to measure the grid line through
    // CellToRect.
    primeiraLinha = std::max(primeiraLinha, LinhasFixas());
    if (primeiraLinha >= GetNumberRows()) return;
    wxClientDC dc(GetGridWindow());
    const MedidaTexto medida = MedidaDoDC(dc);
    const wxFont normal = GetDefaultCellFont();
    bool bAlargou = false;
    // Columns and collections are paired by index; extra entries in the longer vector are ignored.
    for (std::size_t j = 0; j < colunas.size() && j < numeros.size(); ++j) {
        const int c = colunas[j];
        if (c < 0 || c >= GetNumberCols() || GetColSize(c) == 0) continue;
        // The cell's rectangle leaves out the grid line at the column's right.
        const int margem = 2 * CRenderizadorGrade::kMargemTexto + GetColSize(c) -
                           CellToRect(primeiraLinha, c).width;
        int largura = GetColSize(c);
        for (std::size_t i = 0; i < numeros[j].size(); ++i) {
            if (numeros[j][i].Candidatos().empty()) continue;
            wxFont fonte = normal;
            if (i & 1u) fonte.MakeBold();
            if (i & 2u) fonte.MakeItalic();
            dc.SetFont(fonte);
            // Each call takes the width found so far as its minimum, so the result is the widest
            // across the four fonts.
            largura = numeros[j][i].Largura(largura, margem, medida);
        }
        if (largura <= GetColSize(c)) continue;
        SetColSize(c, largura);
        bAlargou = true;
    }
    // The grid is refrozen, heading heights are redone and the grid redrawn only when some column
    // actually widened.
    if (!bAlargou) return;
    CongelaFixas();
    AjustaAlturaCabecalho();
    ForceRefresh();
}

void CGrade::RetemCursor() {
    // While the flag is already armed, no second reset is queued.
    if (m_bRetemCursor) return;
    m_bRetemCursor = true;
    // Called once the refusal's message has been answered: what runs next in this event
    // (the key's or the click's move) is vetoed, the user's next key or click is not.
    CallAfter([this] { m_bRetemCursor = false; });
}

// Only an index inside the heading area is moved; an index already in the data area stays as
// given, even on a hidden row or column. For example, with one fixed row and row 1 hidden, row 0
// becomes row 2.
bool CGrade::CelulaDadosProxima(int& linha, int& coluna) const {
    if (linha < LinhasFixas()) {
        linha = LinhasFixas();
        while (linha < GetNumberRows() && GetRowSize(linha) == 0)
            ++linha;
    }
    if (coluna < ColunasFixas()) {
        coluna = ColunasFixas();
        while (coluna < GetNumberCols() && GetColSize(coluna) == 0)
            ++coluna;
    }
    return linha < GetNumberRows() && coluna < GetNumberCols();
}

void CGrade::SelecaoSemCabecalhos() {
    int primeiraLinha = 0, primeiraColuna = 0;
    if (!CelulaDadosProxima(primeiraLinha, primeiraColuna)) return;
    // Outside cell mode, selected rows span every column, so columns are not clipped.
    if (GetSelectionMode() != wxGridSelectCells) primeiraColuna = 0;
    std::vector<wxGridBlockCoords> blocos;
    bool bMudou = false;
    for (const wxGridBlockCoords& b : GetSelectedBlocks()) {
        const int topo = std::max(b.GetTopRow(), primeiraLinha);
        const int esquerda = std::max(b.GetLeftCol(), primeiraColuna);
        // A block lying wholly in the headings is dropped from the list below.
        bMudou = bMudou || topo != b.GetTopRow() || esquerda != b.GetLeftCol();
        if (topo <= b.GetBottomRow() && esquerda <= b.GetRightCol())
            blocos.emplace_back(topo, esquerda, b.GetBottomRow(), b.GetRightCol());
    }
    // When no block touched a heading, the selection is left untouched.
    if (!bMudou) return;
    // The block stretched last stays last: Shift with the next key goes on from it.
    ClearSelection();
    for (const wxGridBlockCoords& b : blocos)
        SelectBlock(b.GetTopRow(), b.GetLeftCol(), b.GetBottomRow(), b.GetRightCol(), true);
    // Its corner that the key moved comes into view, as the cursor would.
    if (!blocos.empty()) MakeCellVisible(blocos.back().GetTopRow(), blocos.back().GetLeftCol());
}

void CGrade::AoSelecionar(wxGridEvent& e) {
    // A heading is never selected as the current cell.
    if (e.GetRow() < LinhasFixas() || e.GetCol() < ColunasFixas()) {
        e.Veto();
        // wx's Home, Ctrl+Home, Page Up and Ctrl+arrows aim at the grid's first row or
        // column, which here are headings: the cursor goes to the nearest cell of data.
        const int atualLinha = GetGridCursorRow(), atualColuna = GetGridCursorCol();
        int linha = e.GetRow(), coluna = e.GetCol();
        // Redirection happens only for a movement key, when no cursor is held, and from a data
        // cell, and only when the target differs from the present cell.
        if (m_bTeclaMovimento && !m_bRetemCursor && atualLinha >= LinhasFixas() &&
            atualColuna >= ColunasFixas() && CelulaDadosProxima(linha, coluna) &&
            (linha != atualLinha || coluna != atualColuna))
            GoToCell(linha, coluna);
        return;
    }
    // While the cursor is held, any move to another cell is refused; reselecting the same cell
    // passes.
    if (m_bRetemCursor && (e.GetRow() != GetGridCursorRow() || e.GetCol() != GetGridCursorCol())) {
        e.Veto();
        return;
    }
    // The listener hears of the new cell before wx moves the cursor.
    if (m_pOuvinte) m_pOuvinte->AoMudarCelulaAtual(e.GetRow(), e.GetCol());
    e.Skip();
}

void CGrade::AoTecla(wxKeyEvent& e) {
    switch (e.GetKeyCode()) {
    case WXK_HOME:
    case WXK_NUMPAD_HOME:
    case WXK_PAGEUP:
    case WXK_NUMPAD_PAGEUP:
    case WXK_UP:
    case WXK_NUMPAD_UP:
    case WXK_LEFT:
    case WXK_NUMPAD_LEFT:
        // The flag lasts until idle time, covering AoSelecionar calls made while wx handles this
        // key.
        if (!m_bTeclaMovimento) {
            m_bTeclaMovimento = true;
            CallAfter([this] { m_bTeclaMovimento = false; });
        }
        // With Shift wx stretches the selection up to the headings instead.
        if (e.ShiftDown()) CallAfter([this] { SelecaoSemCabecalhos(); });
        break;
    default:
        break;
    }
    // Only Control without other modifiers copies. The event is consumed, so wx's own Ctrl+C does
    // not run.
    if (e.GetModifiers() == wxMOD_CONTROL && e.GetKeyCode() == 'C') {
        Copia();
        return;
    }
    if (e.GetModifiers() == wxMOD_CONTROL && e.GetKeyCode() == 'V') {
        // Ctrl+V is consumed even when ColaAreaTransferencia pastes nothing.
        ColaAreaTransferencia();
        return;
    }
    e.Skip();
}

std::string CGrade::TextoSelecao() const {
    // With no selection, the box is just the cursor cell.
    int r0 = GetGridCursorRow(), c0 = GetGridCursorCol(), r1 = r0, c1 = c0;
    const bool bSelecao = IsSelection();
    if (bSelecao) {
        r0 = c0 = INT32_MAX;
        r1 = c1 = -1;
        // The box spans every block: blocks (1,1)-(1,2) and (3,4)-(3,4) give rows 1 to 3 and
        // columns 1 to 4.
        for (const wxGridBlockCoords& b : GetSelectedBlocks()) {
            r0 = std::min(r0, b.GetTopRow());
            c0 = std::min(c0, b.GetLeftCol());
            r1 = std::max(r1, b.GetBottomRow());
            c1 = std::max(c1, b.GetRightCol());
        }
    }
    // A grid with no cursor (row or column -1) copies nothing.
    if (r0 < 0 || c0 < 0) return {};
    std::vector<std::vector<std::string>> linhas;
    for (int r = r0; r <= r1; ++r) {
        if (GetRowSize(r) == 0) continue;
        std::vector<std::string> campos;
        for (int c = c0; c <= c1; ++c) {
            if (GetColSize(c) == 0) continue;
            // Cells inside the box but outside every block are copied as empty fields, which keeps
            // the columns aligned.
            campos.push_back(!bSelecao || IsInSelection(r, c) ? TextoCelula(r, c) : std::string());
        }
        linhas.push_back(std::move(campos));
    }
    return MontaCopia(linhas);
}

// Returns false when the clipboard cannot be opened. The clipboard takes the data object.
bool CGrade::Copia() {
    const std::string texto = TextoSelecao();
    wxClipboardLocker trava;
    if (!trava) return false;
    return wxTheClipboard->SetData(
        new wxTextDataObject(wxString::FromUTF8(texto.data(), texto.size())));
}

std::string CGrade::TextoNaLargura(wxDC& dc, int linha, int coluna, int largura,
                                   int altura) const {
    const std::string texto = TextoCelula(linha, coluna);
    const MedidaTexto medida = [&dc](const std::string& s) {
        return dc.GetTextExtent(wxString::FromUTF8(s.data(), s.size())).x;
    };
    const FormatoGrade f = FormatoCelula(linha, coluna);
    std::vector<std::string> linhas;
    if (f.bQuebraLinha || f.bReticencias) {
        // The line count is the height divided by the character height, so 40 pixels of a 15-pixel
        // font allow 2 lines. A negative height sets no limit.
        const int nLinhas = altura < 0 ? INT_MAX : altura / std::max(dc.GetCharHeight(), 1);
        linhas = LinhasCelula(texto, largura, nLinhas, f.bQuebraLinha, f.bReticencias, medida);
    } else if (m_bCabecalhoQuebrado && linha < LinhasFixas()) {
        linhas = QuebraTexto(texto, largura, medida);
    } else {
        // An ordinary cell goes through TextoVisivel as a single line.
        return TextoVisivel(texto, largura, medida);
    }
    std::string junto;
    for (const std::string& l : linhas)
        junto += (junto.empty() ? "" : "\n") + l;
    return junto;
}

// The whole column width less the margins is used, with no height limit, so a heading returns all
// of its wrapped lines.
std::string CGrade::TextoMostrado(int linha, int coluna) {
    wxClientDC dc(GetGridWindow());
    dc.SetFont(GetCellFont(linha, coluna));
    return TextoNaLargura(dc, linha, coluna,
                          CellToRect(linha, coluna).width - 2 * CRenderizadorGrade::kMargemTexto);
}

// Each heading row is at least the default row height, otherwise lines × character height + 8. For
// example, 3 lines of a 15-pixel font give 53. Hidden columns do not count.
void CGrade::AjustaAlturaCabecalho() {
    if (!m_bCabecalhoQuebrado || !m_pTabela) return;
    wxClientDC dc(GetGridWindow());
    for (int r = 0; r < LinhasFixas(); ++r) {
        int altura = GetDefaultRowSize();
        for (int c = 0; c < GetNumberCols(); ++c) {
            if (GetColSize(c) == 0) continue;
            // TextoMostrado measures with its own DC; this dc's font is set only for
            // GetCharHeight.
            dc.SetFont(GetCellFont(r, c));
            const std::string texto = TextoMostrado(r, c);
            const int nLinhas = 1 + static_cast<int>(std::count(texto.begin(), texto.end(), '\n'));
            altura = std::max(altura, nLinhas * dc.GetCharHeight() + 8);
        }
        if (altura != GetRowSize(r)) SetRowSize(r, altura);
    }
}

void CGrade::AlargaAosCabecalhos(int primeiraColuna) {
    AlargaColunas(primeiraColuna, -1, false, false);
}

void CGrade::AlargaAosTextos(int primeiraColuna, bool bAoConteudo, int ultimaColuna) {
    AlargaColunas(primeiraColuna, ultimaColuna, true, bAoConteudo);
}

// Headings (the fixed rows) and the cells of fixed columns are bold; other cells bold by
// their format. A wrapping text needs its longest word, any other its whole text.
void CGrade::AlargaColunas(int primeiraColuna, int ultimaColuna, bool bCelulas, bool bAoConteudo) {
    if (!m_pTabela) return;
    wxClientDC dc(GetGridWindow());
    const wxFont normal = GetDefaultCellFont(), negrito = normal.Bold();
    const MedidaTexto medida = MedidaDoDC(dc);
    // Headings alone scan only the fixed rows; the texts mode scans every row.
    const int linhas = bCelulas ? GetNumberRows() : LinhasFixas();
    // ultimaColuna 3 gives an end of 4, clamped to the grid's column count.
    const int fim = ultimaColuna < 0 ? GetNumberCols() : std::min(ultimaColuna + 1, GetNumberCols());
    for (int c = std::max(primeiraColuna, 0); c < fim; ++c) {
        if (GetColSize(c) == 0) continue; // a hidden column stays hidden
        LarguraTextos textoNegrito, textoNormal;
        for (int r = 0; r < linhas; ++r) {
            const std::string texto = TextoCelula(r, c);
            if (texto.empty()) continue;
            const FormatoGrade f = FormatoCelula(r, c);
            const bool bCabecalho = r < LinhasFixas();
            LarguraTextos& l = bCabecalho || c < ColunasFixas() || f.bNegrito ? textoNegrito
                                                                              : textoNormal;
            if (f.bQuebraLinha || (bCabecalho && m_bCabecalhoQuebrado))
                l.AcrescentaPalavras(texto);
            else
                l.Acrescenta(texto);
        }
        // Without bAoConteudo the present width is the minimum, so columns only grow.
        const int minimo = bAoConteudo ? 0 : GetColSize(c);
        dc.SetFont(negrito);
        // The bold result becomes the minimum for the normal texts, so the final width fits both.
        int largura = textoNegrito.Largura(minimo, kFolgaTexto, medida);
        dc.SetFont(normal);
        largura = textoNormal.Largura(largura, kFolgaTexto, medida);
        // A zero result leaves the column as it is.
        if (largura > 0 && largura != GetColSize(c)) SetColSize(c, largura);
    }
    // The frozen columns take their new widths.
    CongelaFixas();
    AjustaAlturaCabecalho();
}

// Widths are settled first because the row heights depend on the wrapped width that CellToRect
// then reports.
void CGrade::AcomodaTextoQuebrado() {
    if (!m_pTabela) return;
    wxClientDC dc(GetGridWindow());
    const MedidaTexto medida = [&dc](const std::string& s) {
        return dc.GetTextExtent(wxString::FromUTF8(s.data(), s.size())).x;
    };
    for (int c = 0; c < GetNumberCols(); ++c) {
        if (GetColSize(c) == 0) continue; // a hidden column stays hidden
        int largura = GetColSize(c);
        for (int r = 0; r < GetNumberRows(); ++r) {
            if (!FormatoCelula(r, c).bQuebraLinha) continue;
            dc.SetFont(GetCellFont(r, c));
            largura = std::max(largura, LarguraMaiorPalavra(dc, TextoCelula(r, c)));
        }
        if (largura != GetColSize(c)) SetColSize(c, largura);
    }
    for (int r = 0; r < GetNumberRows(); ++r) {
        if (GetRowSize(r) == 0) continue;
        int altura = GetRowSize(r);
        for (int c = 0; c < GetNumberCols(); ++c) {
            const std::string texto = TextoCelula(r, c);
            if (texto.empty() || !FormatoCelula(r, c).bQuebraLinha) continue;
            dc.SetFont(GetCellFont(r, c));
            // The text's room is the cell width less two margins, as the renderer gives it.
            const int largura = CellToRect(r, c).width - 2 * CRenderizadorGrade::kMargemTexto;
            const int nLinhas = static_cast<int>(QuebraTexto(texto, largura, medida).size());
            // The renderer leaves a pixel above and below the text.
            altura = std::max(altura, nLinhas * dc.GetCharHeight() + 4);
        }
        if (altura != GetRowSize(r)) SetRowSize(r, altura);
    }
    CongelaFixas();
    ForceRefresh();
}

// Starts from a minimum of 0 and adds kFolgaTexto, so the result is the longest word plus the air.
int LarguraMaiorPalavra(wxDC& dc, const std::string& titulo) {
    LarguraTextos l;
    l.AcrescentaPalavras(titulo);
    return l.Largura(0, CGrade::kFolgaTexto, MedidaDoDC(dc));
}

// The returned measure holds a reference to dc, so it must not outlive it.
MedidaTexto MedidaDoDC(wxDC& dc) {
    return [&dc](const std::string& s) {
        return dc.GetTextExtent(wxString::FromUTF8(s.data(), s.size())).x;
    };
}

// Wrapped headings depend on column width, so the heading heights are redone on every drag.
void CGrade::AoRedimensionar(wxGridSizeEvent& e) {
    AjustaAlturaCabecalho();
    if (m_pOuvinte) m_pOuvinte->AoRedimensionarColuna(e.GetRowOrCol());
    e.Skip();
}

void CGrade::DefineLinhasGrade(LinhasGrade linhas) {
    m_linhas = linhas;
    // Grid lines are disabled outright only for Nenhuma; otherwise the two pen overrides choose
    // the direction.
    EnableGridLines(linhas != LinhasGrade::Nenhuma);
    ForceRefresh();
}

// Row lines are drawn only for Horizontais or Ambas; otherwise a transparent pen hides them.
wxPen CGrade::GetRowGridLinePen(int row) {
    if (m_linhas == LinhasGrade::Horizontais || m_linhas == LinhasGrade::Ambas)
        return wxGrid::GetRowGridLinePen(row);
    return *wxTRANSPARENT_PEN;
}

void CGrade::ScrollWindow(int dx, int dy, const wxRect* rect) {
#ifdef __WXGTK__
    // wxGTK moves every child of a scrolled window by setting its allocation, hidden ones
    // too, and GTK refuses that for a hidden widget with a critical: a cell editor hidden
    // after an edit is one. For the scroll such a child is marked shown to GTK but kept off
    // the screen (not child-visible), then hidden again.
    using Widget = void (*)(void*);
    using DefineVisivel = void (*)(void*, int);
    // The functions are looked up once and shared by every grid. If any lookup fails, the scroll
    // runs without the workaround.
    static Widget mostra = nullptr, esconde = nullptr;
    static DefineVisivel visivelFilho = nullptr;
    if (!mostra) {
        Resolve(mostra, "gtk_widget_show");
        Resolve(esconde, "gtk_widget_hide");
        Resolve(visivelFilho, "gtk_widget_set_child_visible");
    }
    std::vector<void*> ocultos;
    if (mostra && esconde && visivelFilho)
        for (wxWindow* janela : {GetGridWindow(), GetGridRowLabelWindow(), GetGridColLabelWindow(),
                                 GetGridCornerLabelWindow()})
            if (janela)
                for (wxWindow* filho : janela->GetChildren())
                    if (!filho->IsShown() && filho->GetHandle())
                        ocultos.push_back(filho->GetHandle());
    for (void* w : ocultos) {
        // Child-visibility is turned off before the show, so the widget never appears on the
        // screen.
        visivelFilho(w, 0);
        mostra(w);
    }
    wxGrid::ScrollWindow(dx, dy, rect);
    for (void* w : ocultos) {
        // After the scroll, the widget is hidden before child-visibility is restored, again
        // keeping it off the screen.
        esconde(w);
        visivelFilho(w, 1);
    }
#else
    wxGrid::ScrollWindow(dx, dy, rect);
#endif
}

// Column lines are drawn only for Verticais or Ambas.
wxPen CGrade::GetColGridLinePen(int col) {
    if (m_linhas == LinhasGrade::Verticais || m_linhas == LinhasGrade::Ambas)
        return wxGrid::GetColGridLinePen(col);
    return *wxTRANSPARENT_PEN;
}

bool CGrade::GravaTabelaTexto(const std::filesystem::path& arquivo, char separador) const {
    TabelaTexto t;
    // Every cell is written, the fixed rows and columns included.
    t.DefineTamanho(GetNumberRows(), GetNumberCols());
    for (int r = 0; r < GetNumberRows(); ++r)
        for (int c = 0; c < GetNumberCols(); ++c)
            t.DefineCelula(r, c, TextoCelula(r, c));
    return ::GravaTabelaTexto(arquivo, separador, t, &Aviso());
}

bool CGrade::CarregaTabelaTexto(const std::filesystem::path& arquivo, char separador) {
    auto* adaptada = dynamic_cast<CTabelaGradeAdaptada*>(m_pTabela);
    // Any other table type is refused before the file is read.
    if (!adaptada && !dynamic_cast<CTabelaGradeTexto*>(m_pTabela)) return false;
    TabelaTexto t;
    if (!LeTabelaTexto(arquivo, separador, t, &Aviso()))
        return false;
    // An adapted table keeps its own object and only replaces its content; the grid is then told
    // the new size.
    if (adaptada) {
        adaptada->SubstituiTabela(std::move(t));
        DefineFixas(0, 0);
        SincronizaTamanho();
        AutoSizeColumns(false);
        return true;
    }
    // A text table is replaced by a new CTabelaGradeTexto filled cell by cell, and DefineTabela
    // hands it to the grid.
    auto* nova = new CTabelaGradeTexto(t.Linhas(), t.Colunas());
    for (int r = 0; r < t.Linhas(); ++r)
        for (int c = 0; c < t.Colunas(); ++c)
            nova->DefineTexto(r, c, t.Celula(r, c));
    DefineTabela(nova, 0, 0);
    // AutoSizeColumns(false) fits the columns to their contents without making those widths their
    // minimum.
    AutoSizeColumns(false);
    ForceRefresh();
    return true;
}
