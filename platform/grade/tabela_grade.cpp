/*
 * Supplies a wxGrid with each cell's text and look on demand, from two kinds of table. The base
 * class turns a cell's FormatoGrade into a wxGridCellAttr, caching eight font variants and one
 * shared attribute for plain heading cells; subclasses store the texts and formats. The in-memory
 * table keeps texts in one row-major block and formats in a per-row column map, reshapes both on
 * every row or column change and then notifies the attached grid. The adapted table reads a
 * TabelaTexto and keys its formats by (row, column).
 */
#include "platform/grade/tabela_grade.h"

#include <algorithm>

// Unpacks 0x00BBGGRR with red in the low byte: 0x00336699 gives red 0x99, green 0x66, blue 0x33.
// The top byte is ignored, so COR_PADRAO_GRADE would come out black; GetAttr tests for it before
// calling.
wxColour CorDeWindows(uint32_t cor) {
    return wxColour(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF);
}

// The inverse of CorDeWindows; the top byte is always zero, so the result never equals
// COR_PADRAO_GRADE.
uint32_t CorParaWindows(const wxColour& cor) {
    return static_cast<uint32_t>(cor.Red()) | (static_cast<uint32_t>(cor.Green()) << 8) |
           (static_cast<uint32_t>(cor.Blue()) << 16);
}

// The font cache starts with default-constructed fonts that are not IsOk, so Fonte builds each
// variant from this base font on first use.
CTabelaGrade::CTabelaGrade() : m_fonteBase(*wxNORMAL_FONT) {}

// The table holds one reference of its own to the shared heading attribute; dropping it here lets
// wxWidgets free the attribute once no grid still holds one.
CTabelaGrade::~CTabelaGrade() {
    if (m_pAtributoFixo) m_pAtributoFixo->DecRef();
}

// Negative counts become zero, meaning no fixed rows or columns.
void CTabelaGrade::DefineFixas(int linhas, int colunas) {
    m_nLinhasFixas = std::max(linhas, 0);
    m_nColunasFixas = std::max(colunas, 0);
}

// Emptying the font cache and dropping the shared heading attribute makes later GetAttr calls
// rebuild both from the new font; attributes already handed out keep the old font.
void CTabelaGrade::DefineFonteBase(const wxFont& fonte) {
    m_fonteBase = fonte;
    m_fontes = {};
    if (m_pAtributoFixo) {
        m_pAtributoFixo->DecRef();
        m_pAtributoFixo = nullptr;
    }
}

// Variants are cached by a three-bit index, bold 1, italic 2, underline 4, so bold with underline
// uses slot 5. A slot is filled from the base font the first time it is asked for, and refilled
// only after DefineFonteBase empties the cache.
const wxFont& CTabelaGrade::Fonte(bool bNegrito, bool bItalico, bool bSublinhado) {
    wxFont& f = m_fontes[(bNegrito ? 1 : 0) | (bItalico ? 2 : 0) | (bSublinhado ? 4 : 0)];
    if (!f.IsOk()) {
        f = m_fonteBase;
        f.SetWeight(bNegrito ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
        f.SetStyle(bItalico ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
        f.SetUnderlined(bSublinhado);
    }
    return f;
}

// Texts are kept as UTF-8; passing the length lets the conversion cover the whole string rather
// than stopping at a NUL.
wxString CTabelaGrade::GetValue(int row, int col) {
    const std::string s = Texto(row, col);
    return wxString::FromUTF8(s.data(), s.size());
}

void CTabelaGrade::SetValue(int row, int col, const wxString& value) {
    DefineTexto(row, col, value.utf8_string());
}

// Returns nullptr for a body cell with the default format, so the grid uses its own defaults; any
// other cell gets an attribute carrying one reference for the caller to release. The kind argument
// is not used.
wxGridCellAttr* CTabelaGrade::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind) {
    const FormatoGrade f = Formato(row, col);
    const bool bFixa = EhFixa(row, col);
    const bool bPadrao = f == FormatoGrade{};
    // Only cells in the fixed rows with the default format share m_pAtributoFixo. A fixed-column
    // cell below the heading rows, or a fixed cell with a format of its own, gets a fresh
    // attribute below.
    if (bFixa && bPadrao && row < m_nLinhasFixas) {
        if (!m_pAtributoFixo) {
            m_pAtributoFixo = new wxGridCellAttr;
            m_pAtributoFixo->SetFont(Fonte(true, false, false));
            m_pAtributoFixo->SetBackgroundColour(wxColour(0xEE, 0xF1, 0xF5));
            m_pAtributoFixo->SetTextColour(wxColour(0x33, 0x3A, 0x44));
            m_pAtributoFixo->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
            m_pAtributoFixo->SetReadOnly(true);
        }
        // This reference belongs to the caller; the table keeps the one it took when it created
        // the attribute.
        m_pAtributoFixo->IncRef();
        return m_pAtributoFixo;
    }
    if (!bFixa && bPadrao) return nullptr;
    auto* a = new wxGridCellAttr;
    // Fixed cells are always read-only, shaded and bold. From their format they keep italic,
    // underline, right alignment (any other alignment centres) and the colours set at the end.
    if (bFixa) {
        a->SetReadOnly(true);
        a->SetBackgroundColour(wxColour(0xEE, 0xF1, 0xF5));
        a->SetFont(Fonte(true, f.bItalico, f.bSublinhado));
        a->SetAlignment(f.alinhamento == AlinhamentoGrade::Direita ? wxALIGN_RIGHT : wxALIGN_CENTRE,
                        wxALIGN_CENTRE);
    } else {
        // Body cells set only what differs from the default format, so everything else falls back
        // to the grid's defaults.
        if (f.bNegrito || f.bItalico || f.bSublinhado)
            a->SetFont(Fonte(f.bNegrito, f.bItalico, f.bSublinhado));
        // Whenever an alignment is set, its vertical part is centred, so bCentroVertical alone
        // gives a left-aligned, vertically centred cell.
        if (f.alinhamento != AlinhamentoGrade::Esquerda || f.bCentroVertical)
            a->SetAlignment(f.alinhamento == AlinhamentoGrade::Direita  ? wxALIGN_RIGHT
                            : f.alinhamento == AlinhamentoGrade::Centro ? wxALIGN_CENTRE
                                                                        : wxALIGN_LEFT,
                            wxALIGN_CENTRE);
        if (f.bSomenteLeitura) a->SetReadOnly(true);
    }
    // Colours apply to fixed and body cells alike and override the fixed cells' shading.
    if (f.crTexto != COR_PADRAO_GRADE) a->SetTextColour(CorDeWindows(f.crTexto));
    if (f.crFundo != COR_PADRAO_GRADE) a->SetBackgroundColour(CorDeWindows(f.crFundo));
    return a;
}

// With the default arguments the table is empty; no grid is attached yet, so nothing is notified.
CTabelaGradeTexto::CTabelaGradeTexto(int linhas, int colunas) {
    DefineTamanho(linhas, colunas);
}

// Builds a new block of Linhas() × colunas texts and moves each kept text to its mapped column;
// target cells that no old column maps to stay empty. Each row's formats are remapped the same
// way, and the row count does not change. Example: DeleteCols(1, 2) on 5 columns maps 0→0, 1 and
// 2→-1, 3→1, 4→2.
template <class F> void CTabelaGradeTexto::RedistribuiColunas(int colunas, F novaColuna) {
    colunas = std::max(colunas, 0);
    const std::size_t antigas = static_cast<std::size_t>(m_nColunas);
    const std::size_t novas = static_cast<std::size_t>(colunas);
    Grande<std::string> textos(Linhas() * novas);
    for (std::size_t r = 0; r < Linhas(); ++r) {
        for (std::size_t c = 0; c < antigas; ++c) {
            const int d = novaColuna(static_cast<int>(c));
            if (d >= 0 && d < colunas)
                textos[r * novas + static_cast<std::size_t>(d)] = std::move(m_textos[r * antigas + c]);
        }
        std::map<int, FormatoGrade> f;
        for (auto& [c, fmt] : m_formatos[r]) {
            const int d = novaColuna(c);
            if (d >= 0 && d < colunas) f[d] = fmt;
        }
        m_formatos[r] = std::move(f);
    }
    // The old block is replaced only after every row is moved, because indexing into m_textos uses
    // the old column count until this point.
    m_textos = std::move(textos);
    m_nColunas = colunas;
}

// Columns are reshaped first, while the text block still matches the old row count; then both
// arrays are grown or cut to n rows, and a cut drops the last rows. Example: 2×3 to 4×2
// redistributes into a 2×2 block, then resizes it to 8 texts.
void CTabelaGradeTexto::DefineTamanho(int linhas, int colunas) {
    const auto n = static_cast<std::size_t>(std::max(linhas, 0));
    if (std::max(colunas, 0) != m_nColunas)
        RedistribuiColunas(colunas, [](int c) { return c; });
    m_formatos.resize(n);
    m_textos.resize(n * static_cast<std::size_t>(m_nColunas));
}

// With no view attached, changes go unreported; an attached grid updates its row and column counts
// from the message.
void CTabelaGradeTexto::Avisa(wxGridTableRequest pedido, int a, int b) {
    if (wxGrid* g = GetView()) {
        wxGridTableMessage msg(this, pedido, a, b);
        g->ProcessTableMessage(msg);
    }
}

// A start past the end is clamped to the end, so the call appends. num × m_nColunas empty texts go
// in at the start of row pos.
bool CTabelaGradeTexto::InsertRows(size_t pos, size_t num) {
    pos = std::min(pos, Linhas());
    const auto colunas = static_cast<std::size_t>(m_nColunas);
    m_textos.insert(m_textos.begin() + static_cast<std::ptrdiff_t>(pos * colunas), num * colunas,
                    std::string());
    m_formatos.insert(m_formatos.begin() + static_cast<std::ptrdiff_t>(pos), num, {});
    Avisa(wxGRIDTABLE_NOTIFY_ROWS_INSERTED, static_cast<int>(pos), static_cast<int>(num));
    return true;
}

// Formats are resized first because Linhas() counts format rows; the text resize then uses the new
// row count, and the reverse order would leave the text block short.
bool CTabelaGradeTexto::AppendRows(size_t num) {
    m_formatos.resize(Linhas() + num);
    m_textos.resize(Linhas() * static_cast<std::size_t>(m_nColunas));
    Avisa(wxGRIDTABLE_NOTIFY_ROWS_APPENDED, static_cast<int>(num));
    return true;
}

// A start out of range fails, and the count is cut to the rows that remain: with 10 rows,
// DeleteRows(8, 5) removes rows 8 and 9.
bool CTabelaGradeTexto::DeleteRows(size_t pos, size_t num) {
    if (pos >= Linhas()) return false;
    num = std::min(num, Linhas() - pos);
    const auto colunas = static_cast<std::size_t>(m_nColunas);
    m_textos.erase(m_textos.begin() + static_cast<std::ptrdiff_t>(pos * colunas),
                   m_textos.begin() + static_cast<std::ptrdiff_t>((pos + num) * colunas));
    m_formatos.erase(m_formatos.begin() + static_cast<std::ptrdiff_t>(pos),
                     m_formatos.begin() + static_cast<std::ptrdiff_t>(pos + num));
    Avisa(wxGRIDTABLE_NOTIFY_ROWS_DELETED, static_cast<int>(pos), static_cast<int>(num));
    return true;
}

// Columns from p on move right by n. Example: 3 columns and InsertCols(1, 2) map 0→0, 1→3, 2→4,
// leaving new columns 1 and 2 empty.
bool CTabelaGradeTexto::InsertCols(size_t pos, size_t num) {
    const int p = static_cast<int>(std::min(pos, static_cast<size_t>(m_nColunas)));
    const int n = static_cast<int>(num);
    RedistribuiColunas(m_nColunas + n, [p, n](int c) { return c >= p ? c + n : c; });
    Avisa(wxGRIDTABLE_NOTIFY_COLS_INSERTED, p, n);
    return true;
}

bool CTabelaGradeTexto::AppendCols(size_t num) {
    RedistribuiColunas(m_nColunas + static_cast<int>(num), [](int c) { return c; });
    Avisa(wxGRIDTABLE_NOTIFY_COLS_APPENDED, static_cast<int>(num));
    return true;
}

// Deleted columns map to -1 and are dropped, and later columns move left by n.
bool CTabelaGradeTexto::DeleteCols(size_t pos, size_t num) {
    if (pos >= static_cast<size_t>(m_nColunas)) return false;
    num = std::min(num, static_cast<size_t>(m_nColunas) - pos);
    const int p = static_cast<int>(pos), n = static_cast<int>(num);
    RedistribuiColunas(m_nColunas - n, [p, n](int c) { return c < p ? c : c >= p + n ? c - n : -1; });
    Avisa(wxGRIDTABLE_NOTIFY_COLS_DELETED, p, n);
    return true;
}

// Empties every text and format but keeps the row and column counts, so no grid notification is
// sent.
void CTabelaGradeTexto::Clear() {
    for (auto& t : m_textos)
        t.clear();
    for (auto& f : m_formatos)
        f.clear();
}

// A cell out of range reads as an empty string, which IsEmptyCell reports as empty.
std::string CTabelaGradeTexto::Texto(int linha, int coluna) const {
    if (linha < 0 || linha >= static_cast<int>(Linhas()) || coluna < 0 || coluna >= m_nColunas)
        return {};
    return m_textos[static_cast<std::size_t>(linha) * static_cast<std::size_t>(m_nColunas) +
                    static_cast<std::size_t>(coluna)];
}

// Writes to cells out of range are ignored.
void CTabelaGradeTexto::DefineTexto(int linha, int coluna, const std::string& texto) {
    if (std::string* t = TextosLinha(linha); t && coluna >= 0 && coluna < m_nColunas)
        t[coluna] = texto;
}

// Rows are disjoint slices of one block, which is why different rows can be written at once. The
// pointer is left dangling by any call that reallocates m_textos, such as row inserts, column
// changes or DefineTamanho.
std::string* CTabelaGradeTexto::TextosLinha(int linha) {
    if (linha < 0 || linha >= static_cast<int>(Linhas())) return nullptr;
    return m_textos.data() + static_cast<std::size_t>(linha) * static_cast<std::size_t>(m_nColunas);
}

// A column with no entry in the row's map, including one out of range, reads as the default
// format.
FormatoGrade CTabelaGradeTexto::Formato(int linha, int coluna) const {
    if (linha < 0 || linha >= static_cast<int>(Linhas())) return {};
    const auto& f = m_formatos[static_cast<std::size_t>(linha)];
    const auto it = f.find(coluna);
    return it == f.end() ? FormatoGrade{} : it->second;
}

// A default format is erased rather than stored, so each row's map holds only cells that differ
// and GetAttr can return nullptr for the rest.
void CTabelaGradeTexto::DefineFormato(int linha, int coluna, const FormatoGrade& formato) {
    if (linha < 0 || linha >= static_cast<int>(Linhas()) || coluna < 0 || coluna >= m_nColunas)
        return;
    auto& f = m_formatos[static_cast<std::size_t>(linha)];
    if (formato == FormatoGrade{})
        f.erase(coluna);
    else
        f[coluna] = formato;
}

// Only a block running to the last row is reordered: ordem must hold exactly Linhas() − primeira
// entries, or nothing happens. With 10 rows and primeira 2, new row 2+k takes old row 2+ordem[k].
// Rows are moved into temporaries first so no source is overwritten before it is read.
void CTabelaGradeTexto::Reordena(int primeira, const std::vector<int>& ordem) {
    if (primeira < 0 || primeira + ordem.size() != Linhas()) return;
    const auto colunas = static_cast<std::size_t>(m_nColunas);
    const auto base = static_cast<std::size_t>(primeira);
    Grande<std::string> textos(ordem.size() * colunas);
    Grande<std::map<int, FormatoGrade>> formatos(ordem.size());
    for (std::size_t k = 0; k < ordem.size(); ++k) {
        const std::size_t de = base + static_cast<std::size_t>(ordem[k]);
        std::move(m_textos.begin() + static_cast<std::ptrdiff_t>(de * colunas),
                  m_textos.begin() + static_cast<std::ptrdiff_t>((de + 1) * colunas),
                  textos.begin() + static_cast<std::ptrdiff_t>(k * colunas));
        formatos[k] = std::move(m_formatos[de]);
    }
    std::move(textos.begin(), textos.end(), m_textos.begin() + static_cast<std::ptrdiff_t>(base * colunas));
    std::move(formatos.begin(), formatos.end(), m_formatos.begin() + static_cast<std::ptrdiff_t>(base));
}

// Formats are keyed by position and would land on unrelated cells of the new table, so they are
// discarded.
void CTabelaGradeAdaptada::SubstituiTabela(TabelaTexto tabela) {
    m_tabela = std::move(tabela);
    m_formatos.clear();
}

// A cell's own format comes first; otherwise fixed cells get the default format and body cells
// m_formatoNormal.
FormatoGrade CTabelaGradeAdaptada::Formato(int linha, int coluna) const {
    const auto it = m_formatos.find({linha, coluna});
    if (it != m_formatos.end()) return it->second;
    return EhFixa(linha, coluna) ? FormatoGrade{} : m_formatoNormal;
}

// Unlike the in-memory table, a default format is stored too, and it still overrides
// m_formatoNormal for that cell.
void CTabelaGradeAdaptada::DefineFormato(int linha, int coluna, const FormatoGrade& formato) {
    if (linha < 0 || linha >= m_tabela.Linhas() || coluna < 0 || coluna >= m_tabela.Colunas())
        return;
    m_formatos[{linha, coluna}] = formato;
}

// Works on a copy so Celula still reads old positions while new ones are written. Formats of rows
// before primeira are kept, and those of reordered rows move with their text.
void CTabelaGradeAdaptada::Reordena(int primeira, const std::vector<int>& ordem) {
    if (primeira < 0 || primeira + static_cast<int>(ordem.size()) != m_tabela.Linhas()) return;
    TabelaTexto nova = m_tabela;
    std::map<std::pair<int, int>, FormatoGrade> formatos;
    for (const auto& [celula, f] : m_formatos)
        if (celula.first < primeira) formatos[celula] = f;
    for (int i = 0; i < static_cast<int>(ordem.size()); ++i) {
        const int antiga = primeira + ordem[static_cast<std::size_t>(i)];
        for (int c = 0; c < m_tabela.Colunas(); ++c) {
            nova.DefineCelula(primeira + i, c, m_tabela.Celula(antiga, c));
            if (const auto it = m_formatos.find({antiga, c}); it != m_formatos.end())
                formatos[{primeira + i, c}] = it->second;
        }
    }
    m_tabela = std::move(nova);
    m_formatos = std::move(formatos);
}
