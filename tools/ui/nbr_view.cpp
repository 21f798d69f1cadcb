/*
 * Loads the NBR criteria table from a tab-separated file in the program folder into a model grid
 * and gives its columns and rows fixed sizes. It puts zero in the points cells, shades fixed
 * cells, then grades the table from the model header on each recalculation and after each edited
 * cell. The page is its own grid's listener: the edit rule decides which cells open an editor and
 * how many characters they take, and a changed item is clamped before regrading. Format and print
 * commands act on the selected cells, or on the focus cell when no block is selected.
 */
#include "tools/ui/nbr_view.h"

#include "model/ambiente.h"
#include "model/numeros.h"
#include "model/ui/quelto_doc.h"
#include "report_editor/ui/cores_formato.h"
#include "shell/grade/grid_cell_lim_text.h"
#include "shell/grade/grid_modelo.h"
#include "shell/grade/impressao_grade.h"
#include "shell/impressao/servicos_impressao.h"
#include "shell/janelas/janelas_resultado.h"
#include "tools/graduacao_nbr.h"
#include "tools/tabela_texto.h"

#include <wx/dcclient.h>
#include <wx/dcscreen.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>

namespace {

constexpr int ID_GRADE = 1096;
constexpr int kTwipsPorPolegada = 1440;

// Windows colour values (0x00BBGGRR) of the table's shaded cells.
constexpr uint32_t kCinza = 0xC0C0C0;      // RGB(192, 192, 192)
constexpr uint32_t kCiano = 0xFFFFCC;      // RGB(204, 255, 255)
constexpr uint32_t kAmarelo = 0x99FFFF;    // RGB(255, 255, 153)

// The five format commands Estado answers for; together with the print commands they are the only
// ids that get a state, all others get nullopt.
bool ComandoFormato(int id) {
    return id == cmdfmt::NEGRITO || id == cmdfmt::ITALICO || id == cmdfmt::SUBLINHADO ||
           id == cmdfmt::COR || id == cmdfmt::COR_FUNDO;
}

bool ComandoImpressao(int id) {
    return id == cmd::IMPRIMIR || id == IMPRIMIR_DIRETO || id == cmd::VISUALIZAR_IMPRESSAO;
}

// Any id other than bold or italic maps to underline, so callers reach this only with one of the
// three style commands: ExecutaComando through its style cases, Estado after ruling out the two
// colour commands.
bool& Atributo(FormatoGrade& f, int id) {
    return id == cmdfmt::NEGRITO ? f.bNegrito : id == cmdfmt::ITALICO ? f.bItalico : f.bSublinhado;
}

} // namespace

CNBRView::CNBRView(wxWindow* pai, CQueltoDoc& doc, std::filesystem::path pastaPrograma)
    : CPaginaResultado(pai, doc, ModoAtualizacao::PreparaUmaVez),
      m_pastaPrograma(std::move(pastaPrograma)) {
    // wxWANTS_CHARS lets the grid receive every key, Tab and Enter included, for cell navigation
    // and editing.
    m_pGrade = new CGridModelo(this, ID_GRADE, wxDefaultPosition, wxDefaultSize,
                               wxWANTS_CHARS | wxBORDER_NONE);
    // Imprime reads the model header through this pointer.
    m_pGrade->m_pDocumento = &doc;
    auto* tabela = new CTabelaGradeAdaptada;
    FormatoGrade normal;
    normal.alinhamento = AlinhamentoGrade::Centro;
    normal.bCentroVertical = normal.bQuebraLinha = normal.bReticencias = true;
    // The grid's own background is its empty area's colour; the cells keep the window's.
    normal.crFundo = CorParaWindows(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    tabela->DefineFormatoNormal(normal);
    m_pGrade->DefineTabela(tabela, 0, 0);
    // Edit starts and cell changes reach AoIniciarEdicao and AoAlterarCelula through this
    // listener.
    m_pGrade->DefineOuvinte(this);
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pGrade, 1, wxEXPAND | wxALL, 2);
    SetSizer(s);
}

// The cast relies on the grid's table being the adapted table the constructor installed.
TabelaTexto& CNBRView::Tabela() const {
    return static_cast<CTabelaGradeAdaptada*>(m_pGrade->Tabela())->Tabela();
}

// Any row of the columns right of the points column takes an edit, and in the points column only
// the six item rows do; the header rows and the sum row stay read-only there.
bool CNBRView::CelulaEditavelNBR(int linha, int coluna) {
    return coluna > COLUNA_PONTOS_NBR ||
           (coluna == COLUNA_PONTOS_NBR && linha >= LINHA_PRIMEIRO_ITEM_NBR &&
            linha < LINHA_PRIMEIRO_ITEM_NBR + 6);
}

int CNBRView::LimiteEdicao(int linha, int coluna) {
    // Items 1 to 5 take one character; elsewhere 0, which the edit box raises to 1.
    return coluna == COLUNA_PONTOS_NBR && linha >= LINHA_PRIMEIRO_ITEM_NBR &&
                   linha < LINHA_PRIMEIRO_ITEM_NBR + 5
               ? 1
               : 0;
}

// The busy cursor covers the file load and the layout work below.
void CNBRView::Prepara() {
    wxBusyCursor espera;
    CGridModelo& g = *m_pGrade;
    // The file is read from the folder passed to the constructor, with tabs separating the
    // columns; one fixed row and one fixed column follow.
    g.CarregaTabelaTexto(m_pastaPrograma / ARQUIVO_NBR, '\t');
    g.DefineFixas(1, 1);

    // Column widths in twips on the screen.
    const int ppi = std::max(wxScreenDC().GetPPI().x, 1);
    const int larguras[] = {600, 1500, 2000, 2000, 2000, 2000, 1400};
    // Only the first seven columns are sized, and fewer when the file has fewer.
    for (int c = 0; c < std::min(g.GetNumberCols(), 7); ++c)
        g.SetColSize(c, larguras[c] * ppi / kTwipsPorPolegada);

    // Row heights in units of a text line: row 1's height less 0.3 of a letter's.
    if (g.GetNumberRows() > 1) {
        wxClientDC dc(g.GetGridWindow());
        dc.SetFont(g.GetDefaultCellFont());
        // Example: if row 1 is 20 pixels and a letter is 16 high, 0.3 * 16 truncates to 4 and u is
        // 16, so row 5 with its 15 lines becomes 240 pixels.
        const int u = g.GetRowSize(1) - static_cast<int>(0.3 * dc.GetTextExtent("A").y);
        // Each pair is a row and its height in units; rows the loaded table does not reach are
        // skipped.
        const std::pair<int, int> alturas[] = {{2, 3}, {3, 4},  {4, 7},  {5, 15},
                                               {6, 6}, {7, 6}, {12, 3}, {13, 3}};
        for (const auto& [linha, n] : alturas)
            if (linha < g.GetNumberRows()) g.SetRowSize(linha, n * u);
    }

    g.SetDefaultCellBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_INACTIVEBORDER));
    // The six item points and the sum start at "0", so the first grading starts from an empty
    // score.
    for (int linha = LINHA_PRIMEIRO_ITEM_NBR; linha < LINHA_PRIMEIRO_ITEM_NBR + 6; ++linha)
        Tabela().DefineCelula(linha, COLUNA_PONTOS_NBR, "0");
    Tabela().DefineCelula(LINHA_SOMA_NBR, COLUNA_PONTOS_NBR, "0");

    // Reads the cell's whole format and changes only its background, so alignment, wrapping and
    // style flags survive.
    const auto fundo = [&g](int linha, int coluna, uint32_t cor) {
        FormatoGrade f = g.FormatoCelula(linha, coluna);
        f.crFundo = cor;
        g.DefineFormatoCelula(linha, coluna, f);
    };
    for (int c = 3; c <= 5; ++c)
        fundo(1, c, kCinza);
    for (int linha = 2; linha <= 7; ++linha)
        fundo(linha, 2, kCinza);
    for (int linha : {3, 5, 6, 7}) {
        fundo(linha, 3, kCiano);
        fundo(linha, 4, kAmarelo);
    }
}

// Grading runs on every recalculation; the focus and the cursor on the first item's points cell
// are set only on the first, and only when the table has that row and column.
void CNBRView::Recalcula() {
    Gradua();
    if (!PrimeiraAtualizacao()) return;
    CGridModelo& g = *m_pGrade;
    m_pGrade->SetFocus();
    if (g.GetNumberRows() > LINHA_PRIMEIRO_ITEM_NBR && g.GetNumberCols() > COLUNA_PONTOS_NBR) {
        g.SetGridCursor(LINHA_PRIMEIRO_ITEM_NBR, COLUNA_PONTOS_NBR);
        g.SelectBlock(LINHA_PRIMEIRO_ITEM_NBR, COLUNA_PONTOS_NBR, LINHA_PRIMEIRO_ITEM_NBR,
                      COLUNA_PONTOS_NBR);
    }
}

void CNBRView::Gradua() {
    GraduaFundamentacao(Tabela(), *Documento().Cabecalho());
    // The sizes of the table were drawn for a narrower font than this desktop's: the cells
    // grow where their words or lines, the grade just given among them, would be cut.
    m_pGrade->AcomodaTextoQuebrado();
}

// Returning false keeps the editor closed; the character limit is set before the editor opens.
bool CNBRView::AoIniciarEdicao(int linha, int coluna) {
    if (!CelulaEditavelNBR(linha, coluna)) return false;
    m_pGrade->EditorLimitado().DefineLimite(LimiteEdicao(linha, coluna));
    return true;
}

void CNBRView::AoAlterarCelula(int linha, int coluna) {
    // The user's items (1 to 4) hold 0 to 3 points.
    if (coluna == COLUNA_PONTOS_NBR && linha >= LINHA_PRIMEIRO_ITEM_NBR &&
        linha < LINHA_PRIMEIRO_ITEM_NBR + 4) {
        // Text that does not read as a number counts as 0, so "x" is stored back as "0".
        double valor = 0;
        if (!LeNumero(Tabela().Celula(linha, coluna), valor)) valor = 0;
        Tabela().DefineCelula(linha, coluna, FormataNumero(LimitaPontos(valor), 0));
    }
    // Grading runs after any edited cell, so the sum and the grade follow the new points.
    Gradua();
}

// Returns one pair per cell of every selected block; with no block, the focus cell alone; and
// nothing when the cursor is outside the grid.
std::vector<std::pair<int, int>> CNBRView::CelulasSelecionadas() const {
    const CGridModelo& g = *m_pGrade;
    const int r = g.GetGridCursorRow(), c = g.GetGridCursorCol();
    if (r < 0 || c < 0 || r >= g.GetNumberRows() || c >= g.GetNumberCols()) return {};
    std::vector<std::pair<int, int>> celulas;
    for (const wxGridBlockCoords& b : g.GetSelectedBlocks())
        for (int linha = b.GetTopRow(); linha <= b.GetBottomRow(); ++linha)
            for (int coluna = b.GetLeftCol(); coluna <= b.GetRightCol(); ++coluna)
                celulas.emplace_back(linha, coluna);
    if (celulas.empty()) celulas.emplace_back(r, c);
    return celulas;
}

// The new state is the opposite of the focus cell's, set on every selected cell: with a bold focus
// cell and plain neighbours, all become plain.
void CNBRView::AlternaEstilo(int id) {
    const auto celulas = CelulasSelecionadas();
    if (celulas.empty()) return;
    FormatoGrade foco = m_pGrade->FormatoCelula(m_pGrade->GetGridCursorRow(),
                                                m_pGrade->GetGridCursorCol());
    const bool bNovo = !Atributo(foco, id);
    for (const auto& [linha, coluna] : celulas) {
        FormatoGrade f = m_pGrade->FormatoCelula(linha, coluna);
        Atributo(f, id) = bNovo;
        m_pGrade->DefineFormatoCelula(linha, coluna, f);
    }
}

void CNBRView::AplicaCor(uint32_t cor, bool bFundo) {
    for (const auto& [linha, coluna] : CelulasSelecionadas()) {
        FormatoGrade f = m_pGrade->FormatoCelula(linha, coluna);
        (bFundo ? f.crFundo : f.crTexto) = cor & 0xFFFFFF;
        m_pGrade->DefineFormatoCelula(linha, coluna, f);
    }
}

bool CNBRView::ExecutaComando(int id) {
    switch (id) {
    case cmdfmt::NEGRITO:
    case cmdfmt::ITALICO:
    case cmdfmt::SUBLINHADO:
        AlternaEstilo(id);
        return true;
    case cmdfmt::COR:
        AplicaCor(CorTextoEscolhida().GetRGB(), false);
        return true;
    case cmdfmt::COR_FUNDO:
        AplicaCor(CorFundoEscolhida().GetRGB(), true);
        return true;
    case cmd::IMPRIMIR:
    case IMPRIMIR_DIRETO:
    case cmd::VISUALIZAR_IMPRESSAO:
        Imprime(id == cmd::VISUALIZAR_IMPRESSAO, id != IMPRIMIR_DIRETO);
        return true;
    default:
        return false;
    }
}

// Print commands are always enabled and never checked. The colour commands are enabled only with a
// focus cell and never checked; the style commands are checked by the focus cell's flag.
std::optional<CPaginaResultado::EstadoComando> CNBRView::Estado(int id) const {
    if (ComandoImpressao(id)) return EstadoComando{true, false};
    if (!ComandoFormato(id)) return std::nullopt;
    const int r = m_pGrade->GetGridCursorRow(), c = m_pGrade->GetGridCursorCol();
    const bool bFoco = r >= 0 && c >= 0 && r < m_pGrade->GetNumberRows() &&
                       c < m_pGrade->GetNumberCols();
    if (!bFoco || id == cmdfmt::COR || id == cmdfmt::COR_FUNDO) return EstadoComando{bFoco, false};
    FormatoGrade f = m_pGrade->FormatoCelula(r, c);
    return EstadoComando{true, Atributo(f, id)};
}

void CNBRView::Copia() {
    m_pGrade->Copia();
}

void CNBRView::Imprime(bool bVisualizar, bool bDialogo) {
    // The title is taken once and captured by the factory, so preview and printing show the same
    // title.
    const wxString titulo = TituloImpressao();
    ImprimeOuVisualiza(
        this, m_pGrade->m_pDocumento ? m_pGrade->m_pDocumento->Cabecalho() : nullptr, titulo,
        [this, titulo] { return new CImpressaoGradeModelo(*m_pGrade, titulo); },
        bVisualizar, bDialogo);
}

void RegistraJanelaNBR() {
    RegistraJanelaResultado(SlotJanela::NBR, [](CQueltoDoc& doc, wxWindow* principal) {
        auto* janela = new CJanelaResultado(doc, dynamic_cast<wxMDIParentFrame*>(principal),
                                            SlotJanela::NBR, nullptr, false);
        // The program folder is where Prepara reads the criteria file from.
        auto* vista = new CNBRView(janela->PaiPaginas(), doc, DiretorioPrograma());
        janela->AdicionaPagina(vista, wxString());
        // A colour picked on the main window's format bar colours the selected cells.
        janela->Bind(EVT_COR_FORMATO, [vista](wxCommandEvent& e) {
            vista->AplicaCor(static_cast<uint32_t>(e.GetExtraLong()),
                             e.GetInt() == cmdfmt::COR_FUNDO);
        });
        // The grid has the focus whenever the window becomes the active one (also the first
        // time: the window is shown, and activated, after its first update).
        janela->Bind(wxEVT_ACTIVATE, [vista](wxActivateEvent& e) {
            // The focus is set after the activation event has been handled, and Skip leaves the
            // event to the other handlers.
            if (e.GetActive()) vista->CallAfter([vista] { vista->Grade()->SetFocus(); });
            e.Skip();
        });
        janela->Inicia();
        return static_cast<wxWindow*>(janela);
    });
}
