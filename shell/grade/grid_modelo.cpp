/*
 * Extends CGrade for the model's data with four things: a length-limited default editor, pasting
 * from the clipboard into cells or into an open editor, a sort on a heading click that can be
 * stored in the model header, and paged printing. A paste reads the clipboard asynchronously.
 * Before writing, ValeNaCelulaAtual checks that the record, column, row count, editor state and
 * typing count are still the ones of the request. Printing needs PreparaImpressao first: it fixes
 * the scale factor, the margins and the row and column page breaks that ImprimePagina reads for
 * each page, drawing every cell with ImprimeCelula.
 */
#include "shell/grade/grid_modelo.h"

#include "model/ui/quelto_doc.h"
#include "platform/area_transferencia_gtk.h"
#include "platform/grade/nucleo/paginacao_grade.h"
#include "shell/grade/grid_cell_lim_text.h"
#include "shell/impressao/servicos_impressao.h"

#include <wx/dc.h>
#include <wx/graphics.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

namespace {
// Twips per inch. The header's margins are in twips, and the device offsets are converted to twips
// through this value.
constexpr int kTwips = 1440;
// Letters measured with the print font to obtain the height of one line of text.
constexpr char kAlfabeto[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSATUVWXYZ";

// The clipboard's text in UTF-8, read while vale() holds; nothing where GTK's functions are
// missing (wx's own read would hold the program until the owner answers).
LeituraArea LeTexto(std::string& texto, const std::function<bool()>& vale) {
    // An empty optional counts as Vazia, so ColaDaCaixa returns false and the edit box pastes by
    // itself.
    return ::LeTextoAreaTransferencia(texto, vale).value_or(LeituraArea::Vazia);
}
} // namespace

CGridModelo::CGridModelo(wxWindow* pai, wxWindowID id, const wxPoint& pos, const wxSize& tamanho,
                         long estilo)
    : CGrade(pai, id, pos, tamanho, estilo), m_pEditor(new CGridCellLimText) {
    // m_pEditor keeps a pointer to the editor the grid now uses by default, so its limit can be
    // set.
    SetDefaultEditor(m_pEditor);
    Bind(wxEVT_GRID_EDITOR_SHOWN, [this](wxGridEvent& e) {
        // m_nEdicao counts the openings of the editor; a paste compares it later to tell this
        // editing from a later one.
        ++m_nEdicao;
        e.Skip();
    });
    Bind(wxEVT_GRID_EDITOR_CREATED, [this](wxGridEditorCreatedEvent& e) {
        e.Skip();
        // Only text-box editors get the paste and typing hooks; other editors keep wx's behaviour.
        if (auto* caixa = dynamic_cast<wxTextCtrl*>(e.GetControl())) {
            caixa->Bind(wxEVT_TEXT_PASTE, &CGridModelo::AoColarNoEditor, this);
            caixa->Bind(wxEVT_TEXT, [this](wxCommandEvent& t) {
                AnotaDigitacao();
                t.Skip();
            });
        }
    });
    // A character typed on the cells (a host may have sent it elsewhere first, and counted
    // it there); shortcuts type nothing.
    Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
        if (!e.ControlDown() && !e.AltDown()) AnotaDigitacao();
        e.Skip();
    });
}

void CGridModelo::AoColarNoEditor(wxClipboardTextEvent& e) {
    // A paste while no cell editor is active goes on to the default handling.
    if (!IsCellEditControlEnabled()) {
        e.Skip();
        return;
    }
    // The paste goes to this editing of this cell only: an editor closed or opened again
    // meanwhile gets nothing.
    const int edicao = m_nEdicao;
    auto* caixa = dynamic_cast<wxTextCtrl*>(e.GetEventObject());
    if (!caixa) {
        e.Skip();
        return;
    }
    // ColaDaCaixa returns false only for a Vazia read; only then does Skip let the box paste the
    // clipboard itself.
    if (!ColaDaCaixa(
            *caixa, [this] { DescartaEdicao(); },
            [this, edicao] { return IsCellEditControlEnabled() && m_nEdicao == edicao; }))
        e.Skip();
}

void CGridModelo::DescartaEdicao() {
    if (!IsCellEditControlEnabled()) return;
    // The editor gets back the text it started with, and ending an edit that changed
    // nothing stores nothing.
    wxGridCellEditor* editor = GetCellEditor(GetGridCursorRow(), GetGridCursorCol());
    editor->Reset();
    // GetCellEditor returns an editor with an added reference, which DecRef releases;
    // DisableCellEditControl then closes the edit.
    editor->DecRef();
    DisableCellEditControl();
}

bool CGridModelo::ColaDaCaixa(wxTextEntry& caixa, const std::function<void()>& descarta,
                              const std::function<bool()>& vale) {
    std::string texto;
    // The caller's vale is combined with the cursor, row and typing checks captured now, before
    // the read begins.
    const LeituraArea lida = LeTexto(texto, ValeNaCelulaAtual(vale));
    // Abandonada means a check failed while the owner was awaited; returning true keeps the box
    // from pasting on its own as well.
    if (lida == LeituraArea::Abandonada) return true;
    if (lida == LeituraArea::Vazia) return false;
    const bool bValor = m_colunaValor && m_colunaValor(GetGridCursorCol());
    // Example: "12,5" pasted into an editor of a column outside m_colunaValor is inserted at the
    // caret. "1\t2", or any text in a value column, discards the edit and is spread over the cells
    // from the cursor.
    if (!bValor && texto.find_first_of("\t\r\n") == std::string::npos) {
        caixa.WriteText(wxString::FromUTF8(texto.data(), texto.size()));
        return true;
    }
    descarta();
    ColaLido(texto);
    return true;
}

void CGridModelo::AoClicarFixa(int linha, int coluna) {
    CGrade::AoClicarFixa(linha, coluna);
    // The base class handles the click first; nothing is stored or marked without a document and
    // with ClassificacaoCabecalho off.
    if (!m_pDocumento || !ClassificacaoCabecalho()) return;
    // Reads the state the base class left: ascending only when this column is now the sorted one
    // and the order is ascending.
    const bool bCrescente = ColunaClassificada() == coluna && ClassificacaoCrescente();
    // m_chaveClassificacao maps the grid column to the key kept in the header; without it the
    // column number is the key, and a negative key stores nothing.
    const int chave = m_chaveClassificacao ? m_chaveClassificacao(coluna) : coluna;
    if (m_bGravaClassificacao && chave >= 0) {
        CabecalhoModelo& cab = *m_pDocumento->Cabecalho();
        // Key 1 in ascending order stores bClassificado as 0; any other key or direction stores 1.
        cab.bClassificado = (chave == 1 && bCrescente) ? 0 : 1;
        cab.bClassificacaoCrescente = bCrescente ? 1 : 0;
        cab.nChaveClassificacao = static_cast<int8_t>(chave);
        // When set, m_marcaClassificacao is called in place of marking the document modified.
        if (m_marcaClassificacao)
            m_marcaClassificacao();
        else
            m_pDocumento->Modify(true);
    }
    // m_pbAlterado is set on every such click when a document exists and header sorting is on,
    // whether or not anything was stored.
    if (m_pbAlterado) *m_pbAlterado = true;
}

// Returns up to nCampos visible columns from coluna on, skipping zero-width ones, and fewer at the
// grid's right edge. Example: from column 2 with column 3 hidden and 3 fields, it gives 2, 4 and
// 5.
std::vector<int> CGridModelo::ColunasColagem(int coluna, std::size_t nCampos) const {
    std::vector<int> colunas;
    for (int c = coluna; colunas.size() < nCampos; ++c) {
        while (c < GetNumberCols() && GetColSize(c) == 0)
            ++c;
        if (c >= GetNumberCols()) break;
        colunas.push_back(c);
    }
    return colunas;
}

std::vector<CampoColagem> CGridModelo::CamposColagem(int linha, int coluna,
                                                     const std::string& texto) const {
    const LinhasColagem linhas = DivideColagem(texto);
    std::size_t nCampos = 0;
    for (const LinhasColagem::Linha l : linhas)
        nCampos = std::max(nCampos, l.size());
    const std::vector<int> colunas = ColunasColagem(coluna, nCampos);
    std::vector<CampoColagem> campos;
    int r = linha;
    for (const LinhasColagem::Linha linhaColada : linhas) {
        // Zero-height rows are skipped; lines past the last row are dropped.
        while (r < GetNumberRows() && GetRowSize(r) == 0)
            ++r;
        if (r >= GetNumberRows()) break;
        // Fields beyond the available columns are dropped.
        for (std::size_t j = 0; j < linhaColada.size() && j < colunas.size(); ++j)
            campos.push_back({r, colunas[j], std::string(linhaColada[j])});
        ++r;
    }
    return campos;
}

bool CGridModelo::ColaTexto(int linha, int coluna, const std::string& texto, bool bSeleciona) {
    // Only the anchor cell is checked for editability; every written cell goes through
    // AlteraTextoValidado.
    if (!CelulaEditavel(linha, coluna)) return false;
    // r0..c1 track the bounding box of the written cells; r1 stays -1 when nothing was written, so
    // no block is selected.
    int r0 = INT_MAX, c0 = INT_MAX, r1 = -1, c1 = -1;
    for (const CampoColagem& campo : CamposColagem(linha, coluna, texto)) {
        AlteraTextoValidado(campo.linha, campo.coluna, campo.texto);
        r0 = std::min(r0, campo.linha);
        c0 = std::min(c0, campo.coluna);
        r1 = std::max(r1, campo.linha);
        c1 = std::max(c1, campo.coluna);
    }
    ClearSelection();
    if (bSeleciona && r1 >= 0) SelectBlock(r0, c0, r1, c1);
    ForceRefresh();
    return true;
}

bool CGridModelo::AreaTransferenciaTemTexto() {
    return AreaTransferenciaPodeTerTexto();
}

bool CGridModelo::ColaAreaTransferencia() {
    std::string texto;
    // Only into the cell current at the request, no editor opened on it meanwhile.
    const bool bEditando = IsCellEditControlEnabled();
    // Fails when an editor was opened or closed while the clipboard owner was being awaited.
    const auto vale = [this, bEditando] { return IsCellEditControlEnabled() == bEditando; };
    // ColaLido runs only when the read returned Lida, because && stops at the first false operand.
    return LeTexto(texto, ValeNaCelulaAtual(vale)) == LeituraArea::Lida && ColaLido(texto);
}

std::function<bool()> CGridModelo::ValeNaCelulaAtual(std::function<bool()> vale) {
    // A sort by a heading's click (or rows added or deleted) while the clipboard's owner is
    // awaited leaves the cursor where it was, over another record: the paste is given up.
    // So it is when the user types meanwhile: the late text would replace what was typed,
    // or mix with it.
    return [grade = wxWeakRef<CGridModelo>(this), registro = RegistroLinha(GetGridCursorRow()),
            coluna = GetGridCursorCol(), mudancas = MudancasLinhas(), nLinhas = GetNumberRows(),
            digitacoes = m_nDigitacoes, vale = std::move(vale)] {
        // The weak reference becomes null when the grid was destroyed during the wait. Every
        // captured value must still match, and vale, when given, is asked last.
        return grade && grade->MudancasLinhas() == mudancas && grade->GetNumberRows() == nLinhas &&
               grade->m_nDigitacoes == digitacoes && grade->GetGridCursorCol() == coluna &&
               grade->RegistroLinha(grade->GetGridCursorRow()) == registro && (!vale || vale());
    };
}

bool CGridModelo::ColaLido(const std::string& texto) {
    // A host's m_colagem takes the whole text in place of the grid's cell-by-cell paste, and the
    // paste then always counts as done.
    if (m_colagem) {
        m_colagem(texto);
        return true;
    }
    return ColaTexto(GetGridCursorRow(), GetGridCursorCol(), texto, true);
}

int CGridModelo::PreparaImpressao(wxDC& dc, const DispositivoPagina& d, int dpiTela) {
    // A screen DPI that is not positive falls back to 96; printer DPIs are floored at 1 so the
    // divisions stay defined.
    m_nDpiTelaX = m_nDpiTelaY = dpiTela > 0 ? dpiTela : 96;
    const int dpiX = std::max(d.dpiX, 1), dpiY = std::max(d.dpiY, 1);
    // Logical units of the grid's pages are screen pixels: measure the print font there.
    double sx = 1, sy = 1;
    dc.GetUserScale(&sx, &sy);
    // Example: a 600 dpi printer and a 96 dpi screen multiply the scale by 6.25, so the 10-pixel
    // font is measured in screen pixels.
    dc.SetUserScale(sx * dpiX / m_nDpiTelaX, sy * dpiY / m_nDpiTelaY);
    const wxFont anterior = dc.GetFont();
    wxFont fonte(wxFontInfo().FaceName("Arial"));
    fonte.SetPixelSize(wxSize(0, 10));
    dc.SetFont(fonte);
    m_nAlturaCaractere = dc.GetTextExtent(kAlfabeto).y;
    // The font and the scale are restored, so the measurement leaves the DC as it found it.
    if (anterior.IsOk()) dc.SetFont(anterior);
    dc.SetUserScale(sx, sy);

    MargensImpressaoGrade& m = MargensImpressao();
    // Converts the device's unprintable offset from device pixels to twips, so it can be taken off
    // the header's margins.
    const int dx = MultiplicaDivide(d.deslocamentoX, kTwips, dpiX);
    const int dy = MultiplicaDivide(d.deslocamentoY, kTwips, dpiY);
    // Without a document the margins keep whatever MargensImpressao already held.
    if (m_pDocumento) {
        const CabecalhoModelo& cab = *m_pDocumento->Cabecalho();
        m.nEsquerda = cab.nMargemEsquerda;
        m.nDireita = cab.nMargemDireita;
        m.nSuperior = cab.nMargemSuperior;
        m.nInferior = cab.nMargemInferior;
    }
    // The printable paper is the physical size less the offset on both sides, floored at 1.
    const int papelL = std::max(d.larguraFisica - 2 * d.deslocamentoX, 1);
    const int papelA = std::max(d.alturaFisica - 2 * d.deslocamentoY, 1);
    int alturaFixas = 0, larguraFixas = 0;
    for (int r = 0; r < LinhasFixas(); ++r)
        alturaFixas += GetRowSize(r);
    for (int c = 0; c < ColunasFixas(); ++c)
        larguraFixas += GetColSize(c);
    // Logical units are screen pixels; a grid printed whole across (not WYSIWYG) that is
    // wider than the paper between the margins is shrunk to fit it, margins kept.
    const double esquerda = (m.nEsquerda - dx) * m_nDpiTelaX / static_cast<double>(kTwips);
    const double superior = (m.nSuperior - dy) * m_nDpiTelaY / static_cast<double>(kTwips);
    const double direita = m.nDireita * m_nDpiTelaX / static_cast<double>(kTwips);
    const double inferior = m.nInferior * m_nDpiTelaY / static_cast<double>(kTwips);
    const double larguraPapel = static_cast<double>(papelL) * m_nDpiTelaX / dpiX;
    const double alturaPapel = static_cast<double>(papelA) * m_nDpiTelaY / dpiY;
    m_dFator = 1.0;
    if (!ImpressaoWysiwyg()) {
        int total = 0;
        for (int c = 0; c < GetNumberCols(); ++c)
            total += GetColSize(c);
        const double disponivel = larguraPapel - esquerda - direita;
        // Example: columns totalling 1200 pixels with 900 available give m_dFator 0.75. The
        // logical sizes below are divided by it, and ImprimePagina scales the DC down by the same
        // factor.
        if (total > 0 && disponivel > 0 && total > disponivel) m_dFator = disponivel / total;
    }
    const auto logico = [this](double v) { return static_cast<int>(v / m_dFator); };
    m_rcMargens = {logico(esquerda), logico(superior), logico(direita), logico(inferior)};
    m_tamanhoLogico = wxSize(logico(larguraPapel), logico(alturaPapel));
    // The page height leaves room for nIntervalo lines of text above the rows, both margins and
    // the fixed rows repeated on every page.
    m_nAlturaPagina = m_tamanhoLogico.y - m.nIntervalo * m_nAlturaCaractere - m_rcMargens.inferior -
                      m_rcMargens.superior - alturaFixas;
    m_nLarguraPagina =
        m_tamanhoLogico.x - larguraFixas - (m_rcMargens.esquerda + m_rcMargens.direita);

    std::vector<int> alturas, larguras;
    for (int r = LinhasFixas(); r < GetNumberRows(); ++r)
        alturas.push_back(GetRowSize(r));
    for (int c = ColunasFixas(); c < GetNumberCols(); ++c)
        larguras.push_back(GetColSize(c));
    // QuebrasPagina works on the scrolling rows only; adding LinhasFixas turns its indices back
    // into grid row numbers.
    m_paginasLinhas = QuebrasPagina(alturas, m_nAlturaPagina);
    for (int& p : m_paginasLinhas)
        p += LinhasFixas();
    m_paginasColunas =
        ImpressaoWysiwyg() ? QuebrasPagina(larguras, m_nLarguraPagina) : std::vector<int>{0};
    for (int& p : m_paginasColunas)
        p += ColunasFixas();
    return Paginas();
}

void CGridModelo::ImprimeCelula(wxDC& dc, int linha, int coluna, const wxRect& r,
                                bool bPrimeiraLinha) {
    const FormatoGrade f = FormatoCelula(linha, coluna);
    const bool bFixa = linha < LinhasFixas() || coluna < ColunasFixas();
    uint32_t fundo = f.crFundo;
    // Fixed cells with the default background get a fixed light fill; other cells with the default
    // background are left unpainted.
    if (fundo == COR_PADRAO_GRADE && bFixa) fundo = 0xF5F1EE;
    if (fundo != COR_PADRAO_GRADE) {
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(CorDeWindows(fundo)));
        dc.DrawRectangle(r);
    }
    wxFont fonte(wxFontInfo()
                     .FaceName("Arial")
                     .Bold(bFixa || f.bNegrito)
                     .Italic(f.bItalico)
                     .Underlined(f.bSublinhado));
    fonte.SetPixelSize(wxSize(0, 10));
    dc.SetFont(fonte);
    dc.SetTextForeground(f.crTexto == COR_PADRAO_GRADE ? *wxBLACK : CorDeWindows(f.crTexto));
    int alinhamento = wxALIGN_CENTER_VERTICAL;
    // Heading rows are always centred, fixed columns are centred unless right-aligned, and other
    // cells follow their format, left-aligned when it is neither right nor centre.
    if (linha < LinhasFixas() || (bFixa && f.alinhamento != AlinhamentoGrade::Direita))
        alinhamento |= wxALIGN_CENTER_HORIZONTAL;
    else if (f.alinhamento == AlinhamentoGrade::Direita)
        alinhamento |= wxALIGN_RIGHT;
    else if (f.alinhamento == AlinhamentoGrade::Centro)
        alinhamento |= wxALIGN_CENTER_HORIZONTAL;
    // The width less 4 matches the 2-pixel inset on each side from Deflate(2, 0).
    const std::string texto = TextoNaLargura(dc, linha, coluna, r.width - 4, r.height);
    const wxString rotulo = wxString::FromUTF8(texto.data(), texto.size());
    if (wxGraphicsContext* gc = dc.GetGraphicsContext()) {
        // A graphics-context DC (a PDF page) clips its whole surface to its own, unknown
        // size when a clipping region is destroyed: the cell's clip is undone by its state.
        gc->PushState();
        dc.SetClippingRegion(r);
        dc.DrawLabel(rotulo, r.Deflate(2, 0), alinhamento);
        gc->ResetClip();
        gc->PopState();
    } else {
        dc.SetClippingRegion(r);
        dc.DrawLabel(rotulo, r.Deflate(2, 0), alinhamento);
        dc.DestroyClippingRegion();
    }
    // Each cell draws its bottom and right edges; the top edge is drawn only on the page's first
    // row and the left edge only in column 0, so shared edges are not drawn twice. The +1 covers
    // the end point, which DrawLine leaves out.
    dc.SetPen(wxPen(wxColour(0xA0, 0xA6, 0xAE), 1));
    const LinhasGrade l = Linhas();
    if (l == LinhasGrade::Horizontais || l == LinhasGrade::Ambas) {
        dc.DrawLine(r.GetLeft(), r.GetBottom(), r.GetRight() + 1, r.GetBottom());
        if (bPrimeiraLinha) dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetRight() + 1, r.GetTop());
    }
    if (l == LinhasGrade::Verticais || l == LinhasGrade::Ambas) {
        dc.DrawLine(r.GetRight(), r.GetTop(), r.GetRight(), r.GetBottom() + 1);
        if (coluna == 0) dc.DrawLine(r.GetLeft(), r.GetTop(), r.GetLeft(), r.GetBottom() + 1);
    }
}

void CGridModelo::ImprimePagina(wxDC& dc, const DispositivoPagina& d, int pagina,
                                int totalPaginas) {
    // Pages are numbered from 1; a number out of range prints nothing.
    if (pagina < 1 || pagina > Paginas()) return;
    const CabecalhoModelo* cab = m_pDocumento ? m_pDocumento->Cabecalho() : nullptr;
    // The header is drawn before the grid's scale is applied.
    if (cab) ImprimeCabecalho(*cab, dc, d);
    double sx = 1, sy = 1;
    dc.GetUserScale(&sx, &sy);
    dc.SetUserScale(sx * std::max(d.dpiX, 1) / m_nDpiTelaX * m_dFator,
                    sy * std::max(d.dpiY, 1) / m_nDpiTelaY * m_dFator);
    const wxFont fonteAnterior = dc.GetFont();

    const int nColunasPagina = static_cast<int>(m_paginasColunas.size());
    // Pages run across first. Example: with 3 column pages, page 5 is row page 1 and column page
    // 1, counting from zero.
    const int pl = (pagina - 1) / nColunasPagina, pc = (pagina - 1) % nColunasPagina;
    const int primeiraLinha = m_paginasLinhas[static_cast<std::size_t>(pl)];
    const int ultimaLinha = pl + 1 < static_cast<int>(m_paginasLinhas.size())
                                ? m_paginasLinhas[static_cast<std::size_t>(pl + 1)]
                                : GetNumberRows();
    const int primeiraColuna = m_paginasColunas[static_cast<std::size_t>(pc)];
    const int ultimaColuna = pc + 1 < nColunasPagina
                                 ? m_paginasColunas[static_cast<std::size_t>(pc + 1)]
                                 : GetNumberCols();
    std::vector<int> colunas;
    // Fixed columns and rows start every page, ahead of that page's own range.
    for (int c = 0; c < ColunasFixas(); ++c)
        colunas.push_back(c);
    for (int c = primeiraColuna; c < ultimaColuna; ++c)
        colunas.push_back(c);
    std::vector<int> linhas;
    for (int r = 0; r < LinhasFixas(); ++r)
        linhas.push_back(r);
    // With only fixed rows, the page shows the headings alone, and no footer is printed at the
    // end.
    const bool bSemLinhas = primeiraLinha >= GetNumberRows();
    if (!bSemLinhas)
        for (int r = primeiraLinha; r < ultimaLinha; ++r)
            linhas.push_back(r);

    const int xInicial = m_rcMargens.esquerda;
    // Rows start below the nIntervalo lines of text reserved in PreparaImpressao.
    int y = m_rcMargens.superior + MargensImpressao().nIntervalo * m_nAlturaCaractere;
    const int yLimite = m_tamanhoLogico.y - m_rcMargens.inferior;
    bool bPrimeira = true;
    for (const int r : linhas) {
        const int altura = GetRowSize(r);
        if (altura == 0) continue;
        // The first row always prints even when taller than the space left, so each page holds at
        // least one row.
        if (!bPrimeira && y + altura > yLimite) break;
        int x = xInicial;
        for (const int c : colunas) {
            const int largura = GetColSize(c);
            if (largura == 0) continue;
            ImprimeCelula(dc, r, c, wxRect(x, y, largura, altura), bPrimeira);
            x += largura;
        }
        y += altura;
        bPrimeira = false;
    }
    // The font and the scale are restored before the footer, which is drawn in the same units as
    // the header.
    if (fonteAnterior.IsOk()) dc.SetFont(fonteAnterior);
    dc.SetUserScale(sx, sy);
    // A totalPaginas of 0 or less is replaced by this grid's own page count.
    if (cab && !bSemLinhas)
        ImprimeRodape(*cab, dc, d, pagina, totalPaginas > 0 ? totalPaginas : Paginas());
}
