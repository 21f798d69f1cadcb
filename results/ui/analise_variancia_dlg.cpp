/*
 * Shows the chosen equation's analysis of variance in a read-only 3 by 5 grid and lets the user
 * restyle and sort it. The constructor builds the grid and controls, loads the document's data
 * when needed, fills m_tabela from header and data and writes its texts. It then applies colours
 * and heading weight and widens the columns to fit. A heading click goes through ClicaCabecalho,
 * which updates the sorted column and order, lets Classifica reorder m_tabela, rewrites the grid
 * and redraws the arrow. Each other control reapplies one style when it changes.
 */
#include "results/ui/analise_variancia_dlg.h"

#include "model/ui/quelto_doc.h"
#include "platform/grade/grade.h"
#include "platform/grade/nucleo/largura_textos.h"
#include "platform/grade/nucleo/texto_grade.h"
#include "results/analise_variancia.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <array>

namespace {

// Converts UTF-8 literals, such as the accented captions, to wxString.
wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

// Ids given to the controls at creation; every handler below is bound on the control object, not
// by id.
constexpr int ID_NEGRITO = 1037;
constexpr int ID_LARGURA_MINIMA = 1038;
constexpr int ID_SETA = 1039;
constexpr int ID_FUNDO = 1040;
constexpr int ID_TEXTO = 1041;
constexpr int ID_COLUNA = 1045;
constexpr int ID_LARGURA = 1064;
constexpr int ID_LISTA = 1086;
constexpr int ID_AJUSTAR = 1007;
constexpr int ID_NOTA = 1155;
constexpr int ID_COL = 1154;

// Column headings and starting widths in pixels, matched index for index; AlargaAosTextos widens
// them later.
constexpr std::array<const char*, 5> kTitulos = {
    "Fonte Variação", "Soma Quadrados", "Graus Liberdade", "Quadrado Médio", "F Calculado"};
constexpr std::array<int, 5> kLarguras = {90, 100, 45, 80, 80};

} // namespace

CAnaliseVariancia::CAnaliseVariancia(CQueltoDoc* doc, wxWindow* pai)
    : wxDialog(pai, wxID_ANY, U("Análise da Variância"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_pDoc(doc) {
    m_pTabela = new wxGrid(this, ID_LISTA, wxDefaultPosition, wxSize(440, 130));
    // Selects whole rows and shows no row labels, since the first column names each row.
    m_pTabela->CreateGrid(3, 5, wxGrid::wxGridSelectRows);
    m_pTabela->EnableEditing(false);
    m_pTabela->EnableDragRowSize(false);
    m_pTabela->SetRowLabelSize(0);
    m_pTabela->SetDefaultCellAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    m_pTabela->SetColLabelAlignment(wxALIGN_RIGHT, wxALIGN_CENTRE);
    m_pTabela->SetGridLineColour(wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT));
    for (int c = 0; c < 5; ++c) {
        m_pTabela->SetColLabelValue(c, U(kTitulos[static_cast<std::size_t>(c)]));
        m_pTabela->SetColSize(c, kLarguras[static_cast<std::size_t>(c)]);
    }
    m_pTabela->SetMinSize(wxSize(440, 130));

    m_pNegrito = new wxCheckBox(this, ID_NEGRITO, U("&Texto em negrito"));
    m_pNegrito->SetValue(true);
    m_pSeta = new wxCheckBox(this, ID_SETA, U("Exibir seta de classificação"));
    m_pLarguraMinima = new wxCheckBox(this, ID_LARGURA_MINIMA, U("Largura mínima da coluna"));
    // The spin range is 0 to 100 pixels, and it stays disabled until the minimum-width switch is
    // checked.
    m_pLargura = new wxSpinCtrl(this, ID_LARGURA, "0", wxDefaultPosition, wxDefaultSize,
                                wxSP_ARROW_KEYS, 0, 100, 0);
    m_pLargura->Enable(false);
    auto* nota = new wxStaticText(
        this, ID_NOTA, U("* Click com o botão direito do mouse no cabeçalho para exibir o menu."));
    auto* ajustar = new wxButton(this, ID_AJUSTAR, U("Ajustar colunas"));
    auto* col = new wxStaticText(this, ID_COL, U("Col:"));
    const wxString itens[] = {"1", "2", "3", "4", "5", "Todas"};
    m_pColuna = new wxComboBox(this, ID_COLUNA, "Todas", wxDefaultPosition, wxDefaultSize, 6, itens,
                               wxCB_READONLY);
    // Index 5 is "Todas", the text AjustaColunas compares against.
    m_pColuna->SetSelection(5);
    m_pTexto = new wxColourPickerCtrl(this, ID_TEXTO,
                                      wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    m_pFundo =
        new wxColourPickerCtrl(this, ID_FUNDO, wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    auto* fechar = new wxButton(this, wxID_OK, U("Fechar"));
    fechar->SetDefault();
    // Escape ends the dialog just as the Fechar button does.
    SetEscapeId(wxID_OK);

    // The table grows with the dialog; the switches stay at the bottom left, the buttons
    // and the column choice at the bottom right, the separator across.
    auto* esquerda = new wxBoxSizer(wxVERTICAL);
    esquerda->Add(m_pNegrito, 0, wxBOTTOM, 4);
    esquerda->Add(m_pSeta, 0, wxBOTTOM, 4);
    auto* minima = new wxBoxSizer(wxHORIZONTAL);
    minima->Add(m_pLarguraMinima, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    minima->Add(m_pLargura, 0, wxALIGN_CENTRE_VERTICAL);
    esquerda->Add(minima, 0, wxBOTTOM, 4);
    esquerda->Add(nota);
    auto* colunas = new wxBoxSizer(wxHORIZONTAL);
    colunas->Add(ajustar, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    colunas->Add(col, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    colunas->Add(m_pColuna, 0, wxALIGN_CENTRE_VERTICAL);
    auto* cores = new wxBoxSizer(wxHORIZONTAL);
    cores->Add(new wxStaticText(this, wxID_ANY, "Text"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    cores->Add(m_pTexto, 0, wxRIGHT, 10);
    cores->Add(new wxStaticText(this, wxID_ANY, "Back"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    cores->Add(m_pFundo);
    auto* direita = new wxBoxSizer(wxVERTICAL);
    direita->Add(fechar, 0, wxALIGN_RIGHT | wxBOTTOM, 8);
    direita->Add(colunas, 0, wxALIGN_RIGHT | wxBOTTOM, 4);
    direita->Add(cores, 0, wxALIGN_RIGHT);
    auto* baixo = new wxBoxSizer(wxHORIZONTAL);
    baixo->Add(esquerda, 0, wxALIGN_BOTTOM);
    baixo->AddStretchSpacer(1);
    baixo->Add(direita, 0, wxALIGN_BOTTOM | wxLEFT, 12);
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pTabela, 1, wxEXPAND | wxALL, 8);
    s->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    s->Add(baixo, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(s);

    // The rows of the chosen equation (zeros while the model is not calculated).
    if (m_pDoc) {
        // Loads the data first when absent, because MontaTabelaAnaliseVariancia reads them;
        // without a document the cells stay empty.
        if (!m_pDoc->DadosCarregados()) m_pDoc->CarregaDados();
        m_tabela = MontaTabelaAnaliseVariancia(*m_pDoc->Cabecalho(), m_pDoc->Dados());
        MostraTabela();
    }
    // Writes the cells and sets the heading font before measuring, since AlargaAosTextos reads
    // both.
    AplicaCores();
    AplicaNegrito();
    // Headings and figures read whole from the start: the table, and the dialog, grow.
    AlargaAosTextos();
    int largura = 0;
    for (int c = 0; c < 5; ++c) largura += m_pTabela->GetColSize(c);
    // Sets the table's minimum to the widened columns plus 4 pixels, never below 440. SetSizeHints
    // then lets the dialog's own minimum grow with it.
    m_pTabela->SetMinSize(wxSize(std::max(440, largura + 4), 130));
    GetSizer()->SetSizeHints(this);

    m_pNegrito->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        // Bold headings are wider, so the columns are measured again.
        AplicaNegrito();
        AlargaAosTextos();
    });
    m_pSeta->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { AplicaSeta(); });
    m_pLarguraMinima->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) {
        m_pLargura->Enable(m_pLarguraMinima->GetValue());
        AplicaLarguraMinima();
    });
    m_pLargura->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { AplicaLarguraMinima(); });
    m_pTexto->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent&) { AplicaCores(); });
    m_pFundo->Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent&) { AplicaCores(); });
    ajustar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AjustaColunas(); });
    m_pTabela->Bind(wxEVT_GRID_LABEL_LEFT_CLICK, [this](wxGridEvent& e) {
        // A negative column is the corner or a row label, which is ignored.
        if (e.GetCol() >= 0) ClicaCabecalho(e.GetCol(), true);
    });
    m_pTabela->Bind(wxEVT_GRID_LABEL_RIGHT_CLICK, [this](wxGridEvent& e) {
        if (e.GetCol() >= 0) ClicaCabecalho(e.GetCol(), false);
    });
    m_pTabela->SetFocus();
}

void CAnaliseVariancia::AplicaNegrito() {
    // Only the heading font changes; the cells keep theirs.
    wxFont f = m_pTabela->GetLabelFont();
    f.SetWeight(m_pNegrito->GetValue() ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
    m_pTabela->SetLabelFont(f);
}

// Every column at least as wide as its heading in the heading's present font and its figures.
void CAnaliseVariancia::AlargaAosTextos() {
    wxClientDC dc(m_pTabela);
    const MedidaTexto medida = MedidaDoDC(dc);
    // The heading's width is the starting value for the figures' measure, so each column ends up
    // fitting both. The device context's font is switched before each measure, to the label font
    // for the heading and the cell font for the figures. A column is resized only when its width
    // changes.
    for (int c = 0; c < m_pTabela->GetNumberCols(); ++c) {
        LarguraTextos titulo, celulas;
        titulo.Acrescenta(m_pTabela->GetColLabelValue(c).utf8_string());
        for (int r = 0; r < m_pTabela->GetNumberRows(); ++r)
            celulas.Acrescenta(m_pTabela->GetCellValue(r, c).utf8_string());
        dc.SetFont(m_pTabela->GetLabelFont());
        int largura = titulo.Largura(m_pTabela->GetColSize(c), CGrade::kFolgaTexto, medida);
        dc.SetFont(m_pTabela->GetDefaultCellFont());
        largura = celulas.Largura(largura, CGrade::kFolgaTexto, medida);
        if (largura != m_pTabela->GetColSize(c)) m_pTabela->SetColSize(c, largura);
    }
    m_pTabela->ForceRefresh();
}

void CAnaliseVariancia::AplicaSeta() {
    // The arrow appears only while the switch is on and a column has been sorted; removing it
    // leaves the row order as it is.
    if (m_pSeta->GetValue() && m_nColunaClassificada >= 0)
        m_pTabela->SetSortingColumn(m_nColunaClassificada, m_bCrescente);
    else
        m_pTabela->UnsetSortingColumn();
}

// The edit's value is the columns' minimum width while the switch is on, else 0.
void CAnaliseVariancia::AplicaLarguraMinima() {
    const int minimo = m_pLarguraMinima->GetValue() ? m_pLargura->GetValue() : 0;
    // Sets both the width a drag may reach and each column's own minimum. Narrower columns grow
    // and wider ones are left alone, and an unchecked switch gives 0, lifting the limit.
    m_pTabela->SetColMinimalAcceptableWidth(minimo);
    for (int c = 0; c < m_pTabela->GetNumberCols(); ++c) {
        m_pTabela->SetColMinimalWidth(c, minimo);
        if (m_pTabela->GetColSize(c) < minimo) m_pTabela->SetColSize(c, minimo);
    }
    m_pTabela->ForceRefresh();
}

void CAnaliseVariancia::AplicaCores() {
    // Colours apply to the cells' defaults, not to the headings.
    m_pTabela->SetDefaultCellTextColour(m_pTexto->GetColour());
    m_pTabela->SetDefaultCellBackgroundColour(m_pFundo->GetColour());
    m_pTabela->ForceRefresh();
}

void CAnaliseVariancia::AjustaColunas() {
    const wxString texto = m_pColuna->GetValue();
    long n = 0;
    // "Todas" sizes every column, and a number 1 to 5 sizes column n - 1; false keeps the new
    // width from becoming that column's minimum.
    if (texto == "Todas")
        m_pTabela->AutoSizeColumns(false);
    else if (texto.ToLong(&n) && n >= 1 && n <= m_pTabela->GetNumberCols())
        m_pTabela->AutoSizeColumn(static_cast<int>(n - 1), false);
}

// Left: ascending for a new column, the other order for the sorted one. Right: the order
// the heading shows, on the clicked column.
void CAnaliseVariancia::ClicaCabecalho(int col, bool bEsquerdo) {
    if (col < 0 || col >= m_pTabela->GetNumberCols()) return;
    // Example: with column 2 sorted ascending, a left click on 2 turns it descending and a left
    // click on 3 sorts ascending. A right click on 4 sorts column 4 in the current order.
    if (bEsquerdo) m_bCrescente = col == m_nColunaClassificada ? !m_bCrescente : true;
    m_nColunaClassificada = col;
    Classifica();
    AplicaSeta();
}

// The figures compare by their values (a text such as "6,2712E-08" does not read back as
// one), the row names as text.
void CAnaliseVariancia::Classifica() {
    const std::vector<int> ordem =
        OrdemAnaliseVariancia(m_tabela, m_nColunaClassificada, m_bCrescente);
    // ordem[r] names the row that moves to position r, e.g. {2, 0, 1} puts old row 2 first. The
    // copy is needed because m_tabela is overwritten while it is read. Texts and values move
    // together so the next sort compares the values behind the shown texts.
    const TabelaAnaliseVariancia antes = m_tabela;
    for (std::size_t r = 0; r < ordem.size(); ++r) {
        const auto de = static_cast<std::size_t>(ordem[r]);
        m_tabela.textos[r] = antes.textos[de];
        m_tabela.valores[r] = antes.valores[de];
    }
    MostraTabela();
}

void CAnaliseVariancia::MostraTabela() {
    // Writes only the texts; the values stay in m_tabela for sorting.
    for (std::size_t r = 0; r < m_tabela.textos.size(); ++r)
        for (std::size_t c = 0; c < m_tabela.textos[r].size(); ++c)
            m_pTabela->SetCellValue(static_cast<int>(r), static_cast<int>(c),
                                    wxString::FromUTF8(m_tabela.textos[r][c]));
}
