/*
 * Draws a report list itself: a header control holds the eight column definitions and their
 * widths, and a vertically scrolled body window passes paint, click and key events back to the
 * owning control. The control keeps the rows in m_linhas. It works out all geometry by adding up
 * the row heights (a fixed row height plus any description height) and the column widths. For that
 * reason AtualizaTamanho runs after every change to rows, widths or description heights, to resize
 * the scrolled area. Hit-testing (LinhaEm, RetanguloCaixa) uses the same sums as Desenha, so a
 * click lands on the row that was drawn there. Check box clicks are reported through AoMarcar and
 * do not change the row.
 */
#include "shell/janelas/report_ctrl_modelo.h"

#include <wx/control.h>
#include <wx/dcbuffer.h>
#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/renderer.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include <algorithm>

// The header keeps its columns itself and lets the user drag their widths.
class CReportCtrlModelo::Cabecalho : public wxHeaderCtrl {
public:
    // Reordering is removed from the default style, so a header index always equals the column
    // index that XColuna and Desenha use. Each column starts untitled and resizable, and
    // SetColumnCount makes the header read all NUM_COLUNAS entries through GetColumn.
    explicit Cabecalho(CReportCtrlModelo* dono)
        : wxHeaderCtrl(dono, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxHD_DEFAULT_STYLE & ~wxHD_ALLOW_REORDER),
          m_colunas(NUM_COLUNAS, wxHeaderColumnSimple(wxString())) {
        for (auto& c : m_colunas)
            c.SetResizeable(true);
        SetColumnCount(NUM_COLUNAS);
        // During a drag, each width change is stored and the body's virtual size is recomputed, so
        // the rows redraw live. AoRedimensionar is notified only when the drag ends.
        Bind(wxEVT_HEADER_RESIZING, [this, dono](wxHeaderCtrlEvent& e) {
            Largura(e.GetColumn(), e.GetWidth());
            dono->AtualizaTamanho();
        });
        Bind(wxEVT_HEADER_END_RESIZE, [this, dono](wxHeaderCtrlEvent& e) {
            Largura(e.GetColumn(), e.GetWidth());
            dono->AtualizaTamanho();
            if (dono->AoRedimensionar)
                dono->AoRedimensionar();
        });
        Bind(wxEVT_HEADER_RIGHT_CLICK, [dono](wxHeaderCtrlEvent&) {
            if (dono->AoCabecalho)
                dono->AoCabecalho();
        });
    }
    // Indexes with no range check, so callers must pass 0 to NUM_COLUNAS - 1.
    wxHeaderColumnSimple& Coluna(int c) { return m_colunas[static_cast<std::size_t>(c)]; }
    const wxHeaderColumnSimple& Coluna(int c) const { return m_colunas[static_cast<std::size_t>(c)]; }
    // A width of zero or less hides the column and keeps the previous width stored. Out-of-range
    // indices are ignored. For example, Largura(3, 0) hides column 3, and Largura(3, 80) shows it
    // again at 80.
    void Largura(int c, int largura) {
        if (c < 0 || c >= NUM_COLUNAS)
            return;
        Coluna(c).SetHidden(largura <= 0);
        if (largura > 0)
            Coluna(c).SetWidth(largura);
        UpdateColumn(static_cast<unsigned>(c));
    }

protected:
    // wxHeaderCtrl asks for columns here on demand; idx runs over the count set in the
    // constructor.
    const wxHeaderColumn& GetColumn(unsigned int idx) const override { return m_colunas[idx]; }

private:
    std::vector<wxHeaderColumnSimple> m_colunas;
};

// The rows' window: scrolls vertically and passes painting and clicks to the control.
class CReportCtrlModelo::CorpoLista : public wxScrolled<wxWindow> {
public:
    // A scroll rate of 0 by 8 scrolls only vertically, in units of 8 pixels. The paint background
    // style together with the buffered DC below means the handler repaints the whole update area
    // itself.
    explicit CorpoLista(CReportCtrlModelo* dono)
        : wxScrolled<wxWindow>(dono, wxID_ANY, wxDefaultPosition, dono->GetClientSize(),
                               wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE),
          m_pDono(dono) {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        SetScrollRate(0, 8);
        Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
            wxAutoBufferedPaintDC dc(this);
            DoPrepareDC(dc);
            // The update box is converted to unscrolled coordinates, so Desenha can compare it
            // with row rectangles, which place row 0 at y = 0.
            wxRect area = GetUpdateRegion().GetBox();
            CalcUnscrolledPosition(area.x, area.y, &area.x, &area.y);
            m_pDono->Desenha(dc, area);
        });
        // Taking focus on a click lets the key handler below receive arrow keys. The point is
        // converted to row coordinates before the hit test.
        auto clique = [this](wxMouseEvent& e, bool bDuplo) {
            SetFocus();
            m_pDono->AoClique(CalcUnscrolledPosition(e.GetPosition()), bDuplo);
        };
        Bind(wxEVT_LEFT_DOWN, [clique](wxMouseEvent& e) { clique(e, false); });
        Bind(wxEVT_LEFT_DCLICK, [clique](wxMouseEvent& e) { clique(e, true); });
        // Up and down move the selection by one row, clamped to the list. With no selection (-1),
        // both keys go to row 0. Space asks AoMarcar to toggle the selected row. With an empty
        // list, n - 1 is -1 and nothing is selected. Other keys are skipped so they get their
        // default handling.
        Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
            const long n = m_pDono->GetItemCount();
            long s = m_pDono->GetSelection();
            switch (e.GetKeyCode()) {
            case WXK_DOWN: s = std::min(n - 1, s + 1); break;
            case WXK_UP: s = std::max(0L, s - 1); break;
            case WXK_SPACE:
                if (s >= 0 && m_pDono->AoMarcar)
                    m_pDono->AoMarcar(s, !m_pDono->IsItemChecked(s));
                return;
            default: e.Skip(); return;
            }
            if (n > 0)
                m_pDono->Select(s);
        });
    }

private:
    CReportCtrlModelo* m_pDono;
};

CReportCtrlModelo::CReportCtrlModelo(wxWindow* pai, wxImageList* imagens)
    // At the parent's size from the start: a scrolled window laid out a few pixels high
    // makes GTK complain about its scroll bar.
    : wxPanel(pai, wxID_ANY, wxDefaultPosition, pai->GetClientSize(), wxTAB_TRAVERSAL | wxBORDER_NONE),
      m_pImagens(imagens) {
    m_pCabecalho = new Cabecalho(this);
    m_pCorpo = new CorpoLista(this);
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pCabecalho, 0, wxEXPAND);
    s->Add(m_pCorpo, 1, wxEXPAND);
    SetSizer(s);
    m_pCorpo->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
}

// The control owns the image list it was given and deletes it.
CReportCtrlModelo::~CReportCtrlModelo() { delete m_pImagens; }

wxWindow* CReportCtrlModelo::Corpo() const { return m_pCorpo; }

// No range check on coluna. An image is set only for a non-negative index when a list exists. The
// alignment also decides how Desenha aligns that column's cell text.
void CReportCtrlModelo::DefineColuna(int coluna, const wxString& titulo, int imagem, bool bDireita) {
    wxHeaderColumnSimple& c = m_pCabecalho->Coluna(coluna);
    c.SetTitle(titulo);
    if (imagem >= 0 && m_pImagens)
        c.SetBitmap(m_pImagens->GetBitmap(imagem));
    c.SetAlignment(bDireita ? wxALIGN_RIGHT : wxALIGN_LEFT);
    m_pCabecalho->UpdateColumn(static_cast<unsigned>(coluna));
}

void CReportCtrlModelo::SetColumnWidth(int coluna, int largura) {
    m_pCabecalho->Largura(coluna, largura);
    AtualizaTamanho();
}

// Returns 0 for both hidden and out-of-range columns, which is how XColuna, Desenha and AoClique
// skip them.
int CReportCtrlModelo::GetColumnWidth(int coluna) const {
    if (coluna < 0 || coluna >= NUM_COLUNAS)
        return 0;
    const wxHeaderColumnSimple& c = m_pCabecalho->Coluna(coluna);
    return c.IsHidden() ? 0 : c.GetWidth();
}

// The title's width in the header font, plus the bitmap's default width if there is one, plus 20
// DIPs of padding.
int CReportCtrlModelo::LarguraTitulo(int coluna) const {
    if (coluna < 0 || coluna >= NUM_COLUNAS)
        return 0;
    const wxHeaderColumnSimple& c = m_pCabecalho->Coluna(coluna);
    wxClientDC dc(m_pCabecalho);
    dc.SetFont(m_pCabecalho->GetFont());
    int largura = dc.GetTextExtent(c.GetTitle()).x;
    if (c.GetBitmapBundle().IsOk())
        largura += c.GetBitmapBundle().GetDefaultSize().x;
    // The native header's padding on both sides of the text.
    return largura + FromDIP(20);
}

void CReportCtrlModelo::DeleteAllItems() {
    m_linhas.clear();
    m_selecionada = -1;
    AtualizaTamanho();
}

long CReportCtrlModelo::AppendItem(const Linha& linha) {
    m_linhas.push_back(linha);
    AtualizaTamanho();
    return GetItemCount() - 1;
}

// Every field of dados is copied except the description text and height, which are put back, so a
// shown description survives a data refresh. Only a repaint follows, because no row height
// changes.
void CReportCtrlModelo::SetRow(long linha, const Linha& dados) {
    if (linha < 0 || linha >= GetItemCount())
        return;
    Linha& l = m_linhas[static_cast<std::size_t>(linha)];
    const wxString descricao = l.descricao;
    const int altura = l.alturaDescricao;
    l = dados;
    l.descricao = descricao;
    l.alturaDescricao = altura;
    m_pCorpo->Refresh();
}

wxString CReportCtrlModelo::GetItemText(long linha, int coluna) const {
    if (linha < 0 || linha >= GetItemCount() || coluna < 0 || coluna >= NUM_COLUNAS)
        return wxString();
    return Row(linha).textos[coluna];
}

// Changes only the stored state; AoMarcar is not called.
void CReportCtrlModelo::CheckItem(long linha, bool bMarcada) {
    if (linha < 0 || linha >= GetItemCount())
        return;
    m_linhas[static_cast<std::size_t>(linha)].bMarcada = bMarcada;
    m_pCorpo->RefreshRect(RetanguloLinha(linha));
    m_pCorpo->Refresh();
}

// An out-of-range index clears the selection. If the selected row is partly outside the visible
// part, the view scrolls so the row is at the top, rounded down to a scroll unit. For example, at
// 8 pixels per unit and r.y = 300, Scroll(-1, 37) puts y = 296 at the top.
void CReportCtrlModelo::Select(long linha) {
    m_selecionada = linha >= 0 && linha < GetItemCount() ? linha : -1;
    if (m_selecionada >= 0) {
        const wxRect r = RetanguloLinha(m_selecionada);
        int x = 0, y = 0;
        m_pCorpo->GetViewStart(&x, &y);
        int px = 0, py = 0;
        m_pCorpo->GetScrollPixelsPerUnit(&px, &py);
        const int topo = y * py, altura = m_pCorpo->GetClientSize().y;
        if (py > 0 && (r.y < topo || r.GetBottom() > topo + altura))
            m_pCorpo->Scroll(-1, r.y / py);
    }
    m_pCorpo->Refresh();
}

// The height is one text line plus 4 pixels. An empty text is measured with a sample string, so
// the line keeps the font's height.
void CReportCtrlModelo::MostraDescricao(long linha, const wxString& texto) {
    if (linha < 0 || linha >= GetItemCount())
        return;
    Linha& l = m_linhas[static_cast<std::size_t>(linha)];
    l.descricao = texto;
    // One line of the list's font with 2 pixels above and below.
    wxClientDC dc(m_pCorpo);
    dc.SetFont(GetFont());
    l.alturaDescricao = dc.GetTextExtent(texto.empty() ? wxString("Ag") : texto).y + 4;
    AtualizaTamanho();
}

void CReportCtrlModelo::EscondeDescricao(long linha) {
    if (linha < 0 || linha >= GetItemCount())
        return;
    m_linhas[static_cast<std::size_t>(linha)].alturaDescricao = 0;
    AtualizaTamanho();
}

// The text comes from the Descricao callback, given the row's dado. Without a callback the line is
// shown empty.
void CReportCtrlModelo::AlternaDescricao(long linha) {
    if (linha < 0 || linha >= GetItemCount())
        return;
    if (TemDescricao(linha))
        EscondeDescricao(linha);
    else
        MostraDescricao(linha, Descricao ? Descricao(GetItemData(linha)) : wxString());
}

void CReportCtrlModelo::DefineEstilos(bool bGradeH, bool bGradeV, bool bCores, bool bSelecaoVisivel) {
    m_bGradeH = bGradeH;
    m_bGradeV = bGradeV;
    m_bCores = bCores;
    m_bSelecaoVisivel = bSelecaoVisivel;
    m_pCorpo->Refresh();
}

// Every row has the same height: the bold font's character height plus 8, but at least 22 DIPs. It
// is measured on each call.
int CReportCtrlModelo::AlturaLinha() const {
    wxClientDC dc(m_pCorpo);
    dc.SetFont(GetFont().Bold());
    return std::max(dc.GetCharHeight() + 8, FromDIP(22));
}

// The top is the sum of the heights of all rows above, each including its description. The width
// is the wider of the columns' total and the visible width. For example, with rows 22 high and row
// 0 showing a 20-pixel description, row 2 starts at 22 + 20 + 22 = 64.
wxRect CReportCtrlModelo::RetanguloLinha(long linha) const {
    const int h = AlturaLinha();
    int y = 0;
    for (long i = 0; i < linha && i < GetItemCount(); ++i)
        y += h + Row(i).alturaDescricao;
    return wxRect(0, y, std::max(LarguraTotal(), m_pCorpo->GetClientSize().x), h);
}

// The rectangle directly below the row, at the stored description height. linha must be valid,
// because Row does not check it.
wxRect CReportCtrlModelo::RetanguloDescricao(long linha) const {
    const wxRect r = RetanguloLinha(linha);
    return wxRect(r.x, r.GetBottom() + 1, r.width, Row(linha).alturaDescricao);
}

int CReportCtrlModelo::LarguraTotal() const {
    return XColuna(NUM_COLUNAS);
}

// The left edge of a column is the sum of the widths before it, with hidden columns counting as 0,
// so XColuna(NUM_COLUNAS) is the total width.
int CReportCtrlModelo::XColuna(int coluna) const {
    int x = 0;
    for (int c = 0; c < coluna; ++c)
        x += GetColumnWidth(c);
    return x;
}

// Walks the same heights as RetanguloLinha, so a point inside a description line returns that
// line's row. A negative y, or one past the last row, gives -1.
long CReportCtrlModelo::LinhaEm(int y) const {
    const int h = AlturaLinha();
    int topo = 0;
    for (long i = 0; i < GetItemCount(); ++i) {
        const int altura = h + Row(i).alturaDescricao;
        if (y >= topo && y < topo + altura)
            return i;
        topo += altura;
    }
    return -1;
}

// The box sits 4 DIPs right of column 0's left edge and is centred in the row's own height, not in
// the description.
wxRect CReportCtrlModelo::RetanguloCaixa(long linha) const {
    const wxRect r = RetanguloLinha(linha);
    const wxSize caixa = wxRendererNative::Get().GetCheckBoxSize(m_pCorpo);
    return wxRect(XColuna(0) + FromDIP(4), r.y + (r.height - caixa.y) / 2, caixa.x, caixa.y);
}

void CReportCtrlModelo::AtualizaTamanho() {
    int altura = 0;
    const int h = AlturaLinha();
    for (const Linha& l : m_linhas)
        altura += h + l.alturaDescricao;
    m_pCorpo->SetVirtualSize(LarguraTotal(), altura);
    m_pCorpo->Refresh();
}

// Any click on a row selects it. A click on the check box, counted only while column 0 is visible,
// asks AoMarcar to toggle and stops there, so a double click on the box never opens the
// description. A double click anywhere else toggles the description line.
void CReportCtrlModelo::AoClique(const wxPoint& p, bool bDuplo) {
    const long linha = LinhaEm(p.y);
    if (linha < 0)
        return;
    Select(linha);
    if (GetColumnWidth(0) > 0 && RetanguloCaixa(linha).Contains(p)) {
        if (AoMarcar)
            AoMarcar(linha, !IsItemChecked(linha));
        return;
    }
    if (bDuplo)
        AlternaDescricao(linha);
}

namespace {

// Words of texto in lines no wider than largura; the last line that fits in linhas
// ends with an ellipsis when text remains.
wxArrayString QuebraLinhas(wxDC& dc, const wxString& texto, int largura, int maxLinhas) {
    wxArrayString linhas;
    wxString atual;
    wxString resto = texto;
    resto.Replace("\r", " ");
    resto.Replace("\n", " ");
    // Carriage returns and newlines become spaces first, so the text wraps as one paragraph.
    wxArrayString palavras = wxSplit(resto, ' ', '\0');
    for (std::size_t i = 0; i < palavras.size(); ++i) {
        const wxString tentativa = atual.empty() ? palavras[i] : atual + " " + palavras[i];
        // The first word on a line is taken even when it is wider than largura. Such a line is
        // ellipsized only if it ends up as the last line.
        if (atual.empty() || dc.GetTextExtent(tentativa).x <= largura) {
            atual = tentativa;
            continue;
        }
        // If this line is the last one allowed, all remaining words are joined to it and the whole
        // is ellipsized, so the last visible line ends with an ellipsis.
        if (static_cast<int>(linhas.size()) + 1 == maxLinhas) {
            wxString cauda = atual;
            for (std::size_t j = i; j < palavras.size(); ++j)
                cauda << " " << palavras[j];
            linhas.push_back(wxControl::Ellipsize(cauda, dc, wxELLIPSIZE_END, largura));
            return linhas;
        }
        linhas.push_back(atual);
        atual = palavras[i];
    }
    if (!atual.empty())
        linhas.push_back(static_cast<int>(linhas.size()) + 1 == maxLinhas || dc.GetTextExtent(atual).x > largura
                             ? wxControl::Ellipsize(atual, dc, wxELLIPSIZE_END, largura)
                             : atual);
    return linhas;
}

} // namespace

// Fills the update area, then draws only the rows whose rectangle, description included, meets the
// area. Each cell is clipped to itself.
void CReportCtrlModelo::Desenha(wxDC& dc, const wxRect& area) const {
    const wxColour fundo = wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX);
    // Alternate rows scale the background per channel to 94, 96 and 99 percent. For example, white
    // 255,255,255 gives 239,244,252.
    const wxColour alternada(fundo.Red() * 94 / 100, fundo.Green() * 96 / 100, fundo.Blue() * 99 / 100);
    const wxColour selecao = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour textoSelecao = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    const wxColour grade = wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT);
    // The drawing width reaches at least the area's right edge, so the stripes and the selection
    // fill the window even when the columns are narrower.
    const int largura = std::max(LarguraTotal(), area.GetRight() + 1);
    dc.SetBackground(wxBrush(fundo));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(fundo));
    dc.DrawRectangle(area);
    const wxFont normal = GetFont();
    const wxFont negrito = normal.Bold();
    const int margem = FromDIP(4);

    for (long i = 0; i < GetItemCount(); ++i) {
        const Linha& l = Row(i);
        const wxRect r(0, RetanguloLinha(i).y, largura, AlturaLinha());
        const wxRect total(r.x, r.y, r.width, r.height + l.alturaDescricao);
        if (!total.Intersects(area))
            continue;
        const bool bSelecionada = m_bSelecaoVisivel && i == m_selecionada;
        const wxColour cor = bSelecionada ? selecao : (m_bCores && i % 2 ? alternada : fundo);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(cor));
        dc.DrawRectangle(total);
        for (int c = 0; c < NUM_COLUNAS; ++c) {
            const int w = GetColumnWidth(c);
            if (w <= 0)
                continue;
            const wxRect celula(XColuna(c), r.y, w, r.height);
            wxDCClipper corte(dc, celula);
            // Column 0 draws the check box, columns 1 and 2 draw the image at imagens[c]
            // (imagens[0] is not read here), and the rest draw text.
            if (c == 0) {
                wxRendererNative::Get().DrawCheckBox(
                    m_pCorpo, dc, RetanguloCaixa(i), l.bMarcada ? int(wxCONTROL_CHECKED) : 0);
            } else if (c <= 2) {
                const int img = l.imagens[c];
                if (img >= 0 && m_pImagens) {
                    int iw = 0, ih = 0;
                    m_pImagens->GetSize(img, iw, ih);
                    m_pImagens->Draw(img, dc, celula.x + margem, celula.y + (celula.height - ih) / 2,
                                     wxIMAGELIST_DRAW_TRANSPARENT);
                }
            } else {
                // A row with bNegrito is bold in every text column, and COLUNA_NEGRITO is bold in
                // every row. On a selected row the highlight text colour wins over the row's own
                // colour.
                dc.SetFont(l.bNegrito || c == COLUNA_NEGRITO ? negrito : normal);
                dc.SetTextForeground(bSelecionada ? textoSelecao
                                     : l.corTexto.IsOk() ? l.corTexto
                                                         : wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT));
                const wxRect texto = celula.Deflate(margem, 0);
                // The text is ellipsized to the cell's width less the margins and aligned like its
                // header column.
                dc.DrawLabel(wxControl::Ellipsize(l.textos[c], dc, wxELLIPSIZE_END, texto.width),
                             texto, (m_pCabecalho->Coluna(c).GetAlignment() == wxALIGN_RIGHT ? wxALIGN_RIGHT : wxALIGN_LEFT) |
                                        wxALIGN_CENTER_VERTICAL);
            }
        }
        // The drawn height is alturaDescricao less 4 for the padding. The number of lines allowed
        // is that height in text lines, at least 1. The text is in the highlight colour, or in the
        // highlight text colour on a selected row, so it stays readable on the selection.
        if (l.alturaDescricao > 0) {
            // Word-wrapped, 40 pixels in and 2 pixels in from the top and the bottom.
            const wxRect d(RECUO_DESCRICAO, r.GetBottom() + 1 + 2,
                           std::max(largura - RECUO_DESCRICAO - margem, 1), l.alturaDescricao - 4);
            wxDCClipper corte(dc, d);
            dc.SetFont(normal);
            dc.SetTextForeground(bSelecionada ? textoSelecao : selecao);
            const int alturaTexto = std::max(dc.GetCharHeight(), 1);
            const wxArrayString linhas =
                QuebraLinhas(dc, l.descricao, d.width, std::max(d.height / alturaTexto, 1));
            for (std::size_t k = 0; k < linhas.size(); ++k)
                dc.DrawText(linhas[k], d.x, d.y + static_cast<int>(k) * alturaTexto);
        }
        // The horizontal rule marks the bottom of the row including its description. The vertical
        // rules sit at each visible column's right edge and span only the row itself.
        if (m_bGradeH) {
            dc.SetPen(wxPen(grade));
            dc.DrawLine(0, total.GetBottom(), largura, total.GetBottom());
        }
        if (m_bGradeV) {
            dc.SetPen(wxPen(grade));
            for (int c = 1; c <= NUM_COLUNAS; ++c)
                if (GetColumnWidth(c - 1) > 0)
                    dc.DrawLine(XColuna(c) - 1, r.y, XColuna(c) - 1, r.GetBottom() + 1);
        }
    }
}
