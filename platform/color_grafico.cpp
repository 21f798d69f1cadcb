/*
 * Builds the chart-style dialog: a flat tree of chart kinds, a sample CTChart, six colour pickers
 * and three check boxes. Selecting a kind calls CarregaEstilo, which makes it current in m_nTipo,
 * rebuilds the sample and loads the controls from that kind's record. Each picker or box change
 * writes into Estilo(), the m_tabela entry indexed by m_nTipo, and updates the sample to match.
 */
#include "platform/color_grafico.h"
#include "platform/ctchart.h"
#include "platform/desenho_grafico.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/clrpicker.h>
#include <wx/panel.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

namespace {
// The dialog's literals carry accented text, so they are read as UTF-8.
wxString Utf8(const char* s) { return wxString::FromUTF8(s); }
// Cor and Valor convert between a style record's stored colour value and a wxColour, using
// CorDoEstilo, CorWx and RGBGrafico.
wxColour Cor(std::int32_t c) { return CorWx(CorDoEstilo(c)); }
std::int32_t Valor(const wxColour& c) {
    return static_cast<std::int32_t>(RGBGrafico(c.Red(), c.Green(), c.Blue()));
}

// Tree items remember their chart kind.
class ItemTipo : public wxTreeItemData {
public:
    // Each tree item stores its chart kind, so OnSelecao does not depend on where the item sits in
    // the tree.
    explicit ItemTipo(int tipo) : tipo(tipo) {}
    int tipo;
};
} // namespace

CColorGrafico::CColorGrafico(wxWindow* parent, EstilosGraficos& tabela)
    : wxDialog(parent, wxID_ANY, Utf8("Personalizar Gráficos"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_tabela(tabela), m_szTitulo("Título do Gráfico") {
    // Inner gaps are 8 DIP; the outer margin, borda * 3 / 2, is 12 DIP.
    const int borda = FromDIP(8);
    auto* principal = new wxBoxSizer(wxVERTICAL);
    auto* corpo = new wxBoxSizer(wxHORIZONTAL);

    m_pArvore = new wxTreeCtrl(this, ID_ARVORE, wxDefaultPosition, FromDIP(wxSize(300, -1)),
                               wxTR_HIDE_ROOT | wxTR_NO_LINES | wxTR_SINGLE | wxTR_FULL_ROW_HIGHLIGHT);
    const wxTreeItemId raiz = m_pArvore->AddRoot("");
    // m_itens is indexed by position in ORDEM_TIPOS_GRAFICO, while each item's data holds the kind
    // itself.
    for (int i = 0; i < NUMERO_TIPOS_GRAFICO; ++i) {
        const int tipo = ORDEM_TIPOS_GRAFICO[i];
        m_itens[static_cast<std::size_t>(i)] =
            m_pArvore->AppendItem(raiz, Utf8(TextoTipoGrafico(tipo)), -1, -1, new ItemTipo(tipo));
    }
    corpo->Add(m_pArvore, 0, wxEXPAND | wxRIGHT, borda);

    auto* direita = new wxBoxSizer(wxVERTICAL);
    // Caption bar over the sample, in the system's caption colours.
    auto* barra = new wxPanel(this, ID_LEGENDA_EXEMPLO);
    barra->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_ACTIVECAPTION));
    auto* textoBarra = new wxStaticText(barra, wxID_ANY, Utf8("Gráfico de exemplo"), wxDefaultPosition,
                                        wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    textoBarra->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_CAPTIONTEXT));
    textoBarra->SetFont(textoBarra->GetFont().Bold());
    auto* sBarra = new wxBoxSizer(wxVERTICAL);
    sBarra->Add(textoBarra, 0, wxEXPAND | wxALL, FromDIP(3));
    barra->SetSizer(sBarra);
    direita->Add(barra, 0, wxEXPAND);
    m_pGrafico = new CTChart(this, ID_GRAFICO, wxDefaultPosition, FromDIP(wxSize(420, 260)));
    direita->Add(m_pGrafico, 1, wxEXPAND | wxBOTTOM, borda);

    // The grid has 3 rows and 4 columns (label, picker, label, picker). The six picker calls below
    // fill it row by row: Cor inicial beside Título, Cor meio beside Pontos, Cor final beside
    // Linhas. Columns 1 and 3, the pickers, take the extra width.
    auto* cores = new wxFlexGridSizer(3, 4, FromDIP(4), FromDIP(8));
    // All pickers share OnCor, which tells them apart by their control id.
    auto picker = [&](int id, const char* rotulo) {
        cores->Add(new wxStaticText(this, wxID_ANY, Utf8(rotulo)), 0, wxALIGN_CENTER_VERTICAL);
        auto* p = new wxColourPickerCtrl(this, id);
        cores->Add(p, 0, wxEXPAND);
        p->Bind(wxEVT_COLOURPICKER_CHANGED, &CColorGrafico::OnCor, this);
        return p;
    };
    m_pCorInicial = picker(ID_COR_INICIAL, "Cor inicial");
    m_pCorTitulo = picker(ID_TITULO, "Título do Gráfico");
    m_pCorMeio = picker(ID_COR_MEIO, "Cor meio");
    m_pPontos = picker(ID_PONTOS, "Pontos");
    m_pCorFinal = picker(ID_COR_FINAL, "Cor final");
    m_pLinhas = picker(ID_LINHAS, "Linhas");
    cores->AddGrowableCol(1);
    cores->AddGrowableCol(3);
    auto* gradiente = new wxStaticBoxSizer(wxVERTICAL, this, Utf8("Fundo e séries"));
    gradiente->Add(cores, 0, wxEXPAND | wxALL, FromDIP(4));
    direita->Add(gradiente, 0, wxEXPAND);

    auto* marcas = new wxBoxSizer(wxHORIZONTAL);
    m_pGradiente = new wxCheckBox(this, ID_GRADIENTE, Utf8("Ativar"));
    m_p3D = new wxCheckBox(this, ID_3D, Utf8("3D"));
    m_pCinza = new wxCheckBox(this, ID_CINZA, Utf8("Impressão tons de cinza"));
    // All three boxes share OnMarca, which dispatches on the control id.
    for (auto* c : {m_pGradiente, m_p3D, m_pCinza}) {
        marcas->Add(c, 0, wxRIGHT | wxALIGN_CENTER_VERTICAL, FromDIP(16));
        c->Bind(wxEVT_CHECKBOX, &CColorGrafico::OnMarca, this);
    }
    direita->Add(marcas, 0, wxEXPAND | wxTOP, borda);
    corpo->Add(direita, 1, wxEXPAND);
    principal->Add(corpo, 1, wxEXPAND | wxALL, borda * 3 / 2);

    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->AddStretchSpacer();
    botoes->Add(new wxButton(this, wxID_OK, Utf8("Aplicar")), 0, wxRIGHT, borda);
    botoes->Add(new wxButton(this, wxID_CANCEL, Utf8("Cancelar")));
    principal->Add(botoes, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, borda * 3 / 2);
    SetSizerAndFit(principal);
    SetEscapeId(wxID_CANCEL);

    m_pArvore->Bind(wxEVT_TREE_SEL_CHANGED, &CColorGrafico::OnSelecao, this);
    // m_nTipo is valid before any selection event can reach Estilo() through OnSelecao.
    m_nTipo = 0;
    m_pArvore->SelectItem(m_itens[0]);
    CarregaEstilo(ORDEM_TIPOS_GRAFICO[0]);
    CentreOnScreen();
}

// The title is rebuilt from m_szTitulo, in bold at size 8, with the current record's title colour.
void CColorGrafico::MontaTitulo() {
    m_pGrafico->LimpaTitulo();
    m_pGrafico->AdicionaLinhaTitulo(m_szTitulo);
    m_pGrafico->Titulo().negrito = true;
    m_pGrafico->Titulo().tamanhoFonte = 8;
    m_pGrafico->Titulo().cor = CorDoEstilo(Estilo().crTitulo);
}

void CColorGrafico::CarregaEstilo(int tipo) {
    // A kind out of range is ignored, leaving the current record and controls unchanged.
    if (tipo < 0 || tipo >= NUMERO_TIPOS_GRAFICO) return;
    m_nTipo = tipo;
    const EstiloGrafico& e = Estilo();
    m_pGrafico->DefineRepintura(false);
    m_pGrafico->RemoveTodasSeries();
    MontaTitulo();
    // The sample has one fast-line series of 10 samples, width 2, in the record's line colour.
    const int s = m_pGrafico->AdicionaSerie(SERIE_LINHA_RAPIDA);
    m_pGrafico->Serie(s).Linha().largura = 2;
    m_pGrafico->Serie(s).DefineCor(CorDoEstilo(e.crLinhas));
    m_pGrafico->Serie(s).PreencheAmostras(10);
    m_pGrafico->AplicaEstilo(e, {.legenda = true, .tresD = true, .coresSeries = false});
    m_pGrafico->DefineRepintura(true);

    m_pCorInicial->SetColour(Cor(e.crGradienteInicial));
    m_pCorFinal->SetColour(Cor(e.crGradienteFinal));
    m_pCorMeio->SetColour(Cor(e.crGradienteMeio));
    m_pLinhas->SetColour(Cor(e.crLinhas));
    m_pPontos->SetColour(Cor(e.crPontos));
    m_pCorTitulo->SetColour(Cor(e.crTitulo));
    m_p3D->SetValue(e.b3D != 0);
    m_pCinza->SetValue(e.bImpressaoCinza != 0);
    m_pGradiente->SetValue(e.bGradiente != 0);

    // The tree shows the kind being edited (its selection event comes back here: harmless).
    for (std::size_t i = 0; i < m_itens.size(); ++i)
        if (ORDEM_TIPOS_GRAFICO[i] == tipo && m_itens[i].IsOk() && m_pArvore->GetSelection() != m_itens[i])
            m_pArvore->SelectItem(m_itens[i]);
}

void CColorGrafico::OnSelecao(wxTreeEvent& e) {
    // The event can carry an invalid item, and items without an ItemTipo are not chart kinds, so
    // neither changes the current kind.
    if (!e.GetItem().IsOk()) return;
    if (auto* dados = dynamic_cast<ItemTipo*>(m_pArvore->GetItemData(e.GetItem())))
        CarregaEstilo(dados->tipo);
}

void CColorGrafico::OnCor(wxColourPickerEvent& e) {
    EstiloGrafico& estilo = Estilo();
    const std::int32_t v = Valor(e.GetColour());
    auto& painel = m_pGrafico->Painel();
    // Each case writes the picked value into the record and mirrors it on the sample. An unknown
    // id returns without repainting.
    switch (e.GetId()) {
    case ID_COR_INICIAL:
        estilo.crGradienteInicial = v;
        painel.gradienteInicial = CorDoEstilo(v);
        break;
    case ID_COR_MEIO:
        estilo.crGradienteMeio = v;
        painel.gradienteMeio = CorDoEstilo(v);
        break;
    case ID_COR_FINAL:
        estilo.crGradienteFinal = v;
        painel.gradienteFinal = CorDoEstilo(v);
        break;
    // Both colours are shown on the sample's only series, so the last one picked is the one seen.
    case ID_PONTOS:
    case ID_LINHAS:
        (e.GetId() == ID_PONTOS ? estilo.crPontos : estilo.crLinhas) = v;
        if (m_pGrafico->NumeroSeries() > 0) m_pGrafico->Serie(0).DefineCor(CorDoEstilo(v));
        break;
    case ID_TITULO:
        estilo.crTitulo = v;
        MontaTitulo();
        break;
    default: return;
    }
    m_pGrafico->Atualiza();
}

void CColorGrafico::OnMarca(wxCommandEvent& e) {
    EstiloGrafico& estilo = Estilo();
    // The flags are stored as 0 or 1.
    const std::int32_t v = e.IsChecked() ? 1 : 0;
    switch (e.GetId()) {
    case ID_3D:
        estilo.b3D = v;
        m_pGrafico->Define3D(v != 0);
        break;
    case ID_GRADIENTE:
        estilo.bGradiente = v;
        m_pGrafico->Painel().gradienteVisivel = v != 0;
        break;
    // Greyscale printing is only stored, since the sample does not show it, so the handler returns
    // without repainting.
    case ID_CINZA: estilo.bImpressaoCinza = v; return;
    default: return;
    }
    m_pGrafico->Atualiza();
}

void PersonalizaGraficos(wxWindow* parent) {
    // The default argument makes the dialog edit the program-wide table.
    CColorGrafico dialogo(parent);
    dialogo.ShowModal();
}
