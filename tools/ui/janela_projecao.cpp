/*
 * Builds the projection window: a frame whose tabs hold the estimate form, the RL max/min chart
 * and either the estimate list or a Monte Carlo simulation, with an interval panel docked at its
 * left. The panel is a one-page property grid whose properties are named "category/item", so every
 * read and write finds its row by that path. A change of confidence level or estimate posts the
 * projection command to the frame's active page. Choosing another equation is deferred, then saves
 * the document and updates it. The registration function installs the factories of the tool
 * windows by slot and the projection frame's close question.
 */
#include "tools/ui/descricao_grade.h"
#include "tools/ui/janela_projecao.h"

#include "model/cp1252.h"
#include "model/numeros.h"
#include "model/preco.h"
#include "model/ui/quelto_doc.h"
#include "results/formato.h"
#include "shell/controles/ids_comando.h"
#include "shell/data/janela_dados.h"
#include "shell/nucleo/comandos_modelo.h"
#include "shell/nucleo/janela_modelo.h"
#include "shell/data/notificador_janela.h"
#include "shell/janelas/janelas_resultado.h"
#include "tools/ui/grafico_variaveis_view.h"
#include "tools/ui/janela_pca.h"
#include "tools/ui/exibir_variaveis.h"
#include "tools/ui/paginas_projecao.h"
#include "tools/ui/nbr_view.h"
#include "tools/ui/tabelas_view.h"
#include "tools/relatorio_avaliando.h"
#include "report_editor/ui/escrita_vista.h"

#include <wx/artprov.h>

#include <algorithm>
#include <wx/notebook.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/props.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/aui/auibar.h>

namespace {

// The labels carry accented letters, so every literal reaches wxWidgets through this UTF-8
// conversion.
wxString U(const std::string& s) {
    return wxString::FromUTF8(s);
}

// Rows of each value category, in display order; MostraPublicacao fills them by name in its own
// order, so this order only places the rows.
const char* const kResultados[] = {"Mínimo IP", "Mínimo IC", "Médio", "Máximo IC", "Máximo IP"};
// RL rows are filled by MostraPublicacao, RNA rows by MostraRNA.
const char* const kArbitrio[] = {"RL Mínimo", "RL Máximo", "RNA Mínimo", "RNA Máximo"};
constexpr char kUnitario[] = "Valor Unitário";
constexpr char kTotal[] = "Valor Total";
constexpr char kParametros[] = "Parâmetros";
constexpr char kNivel[] = "Nível de Confiança";
constexpr char kEstimativa[] = "Estimativa pela";
constexpr char kCoeficientes[] = "Coeficientes";
constexpr char kCorrelacao[] = "Correlação";

// The category prefix keeps repeated labels unique: "Médio" appears as both "Valor Unitário/Médio"
// and "Valor Total/Médio".
std::string Nome(const std::string& categoria, const std::string& item) {
    return categoria + "/" + item;
}

// Shown by the item label, found by the full path; the grid owns the property and the user cannot
// edit it.
wxPGProperty* ItemTexto(wxPropertyGridManager* g, const std::string& cat, const std::string& item) {
    auto* p = new wxStringProperty(U(item), U(Nome(cat, item)));
    g->GetPage(0)->Append(p);
    g->SetPropertyReadOnly(p, true);
    return p;
}

// A category's label and name are the same text; the items appended after it fall under it.
wxPGProperty* Categoria(wxPropertyGridManager* g, const std::string& nome) {
    return g->GetPage(0)->Append(new wxPropertyCategory(U(nome), U(nome)));
}

} // namespace

// A function-local static, so the returned reference stays valid for every caller.
const std::vector<int>& RepassadosProjecao() {
    static const std::vector<int> ids = {32849, 32850, 32852, 32858, 32862, 32864,
                                         32831, 32834, 32835, 32876, 32884, 32918,
                                         32919, 32921, 32922, 32923, 32924, 32925};
    return ids;
}

bool ComandoComumProjecao(CQueltoDoc& doc, int id) {
    // Any other id returns false so the caller goes on to its own handling.
    if (id != cmd::CALCULADORA) return false;
    // With no model window the command is still counted as handled.
    if (InterfaceJanelaModelo* modelo = JanelaModeloDe(&doc)) modelo->AlternaCalculadora();
    return true;
}

// The report and calculator commands always get {true, false}. The five navigation and edit
// commands get true as first field only when listed in ativos: with id AVANCAR and ativos {VOLTAR}
// the result is {false, false}. Any other id gives nullopt, leaving the state to the caller.
std::optional<CPaginaResultado::EstadoComando> EstadoBarraProjecao(int id,
                                                                   std::initializer_list<int> ativos) {
    using namespace cmdproj;
    if (id == RELATORIO || id == cmd::CALCULADORA)
        return CPaginaResultado::EstadoComando{true, false};
    for (int c : {AVANCAR, ADICIONAR, EXCLUIR, PROJETAR_VALORES, VOLTAR})
        if (c == id)
            return CPaginaResultado::EstadoComando{std::find(ativos.begin(), ativos.end(), id) !=
                                                       ativos.end(),
                                                   false};
    return std::nullopt;
}

// --- interval frame ---------------------------------------------------------------------

CFrameIntervalo::CFrameIntervalo(wxWindow* pai, CQueltoDoc& doc) : wxPanel(pai, wxID_ANY), m_doc(doc) {
    // A compact bar: the pane is narrow and GTK's own tool buttons are wide.
    m_pBarra = new wxAuiToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxAUI_TB_DEFAULT_STYLE | wxAUI_TB_HORZ_LAYOUT);
    // Matches the 16x16 size asked of the art provider below.
    m_pBarra->SetToolBitmapSize(wxSize(16, 16));
    const wxSize tam(16, 16);
    auto bmp = [&](const wxArtID& id) { return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, tam); };
    m_pBarra->AddTool(IdWx(cmdproj::PROJETAR_VALORES), U("Projetar Valores"), bmp(wxART_EXECUTABLE_FILE),
                      U("Projetar Valores"));
    m_pBarra->AddSeparator();
    m_pBarra->AddTool(IdWx(cmdproj::VOLTAR), U("Voltar"), bmp(wxART_GO_BACK), U("Voltar"));
    m_pBarra->AddTool(IdWx(cmdproj::AVANCAR), U("Avançar"), bmp(wxART_GO_FORWARD), U("Avançar"));
    m_pBarra->AddSeparator();
    m_pBarra->AddTool(IdWx(cmdproj::ADICIONAR), U("Adicionar registro"), bmp(wxART_PLUS),
                      U("Adicionar registro"));
    m_pBarra->AddTool(IdWx(cmdproj::EXCLUIR), U("Excluir registro"), bmp(wxART_MINUS),
                      U("Excluir registro"));
    m_pBarra->AddSeparator();
    // Its id 32884 is also among RepassadosProjecao's ids.
    m_pBarra->AddTool(IdWx(32884), U("Propriedades"), bmp(wxART_REPORT_VIEW), U("Propriedades"));
    m_pBarra->AddSeparator();
    m_pBarra->AddTool(IdWx(cmdproj::RELATORIO), U("Relatório"), bmp(wxART_PRINT), U("Relatório"));
    // The tools are laid out only once Realize runs.
    m_pBarra->Realize();

    m_pGrade = new wxPropertyGridManager(this, wxID_ANY, wxDefaultPosition, wxSize(300, 400), 0);
    MostraDescricao(m_pGrade);
    // The only page: every helper here addresses GetPage(0).
    m_pGrade->AddPage();
    Categoria(m_pGrade, "Valor RNA");
    ItemTexto(m_pGrade, "Valor RNA", "Unitário");
    ItemTexto(m_pGrade, "Valor RNA", "Total");
    // Valor Unitário and Valor Total each get the five rows of kResultados.
    for (const char* cat : {kUnitario, kTotal}) {
        Categoria(m_pGrade, cat);
        for (const char* r : kResultados)
            ItemTexto(m_pGrade, cat, r);
    }
    // Kept so the category can be collapsed once all its rows exist.
    wxPGProperty* arbitrio = Categoria(m_pGrade, "Campo de Arbítrio");
    for (const char* r : kArbitrio)
        ItemTexto(m_pGrade, "Campo de Arbítrio", r);
    Categoria(m_pGrade, kParametros);
    wxArrayString niveis;
    for (const char* n : ROTULOS_NIVEL_CONFIANCA)
        niveis.Add(n);
    // Starts at NIVEL_CONFIANCA_PADRAO, the same value NivelConfianca gives when the row is
    // missing.
    m_pGrade->GetPage(0)->Append(new wxEnumProperty(U(kNivel), U(Nome(kParametros, kNivel)), niveis,
                                                    wxArrayInt(), NIVEL_CONFIANCA_PADRAO));
    wxArrayString estimativas;
    for (const char* e : {"Moda", "Mediana", "Média"})
        estimativas.Add(U(e));
    // Moda, Mediana and Média become indices 0 to 2, the values EstimativaAdotada returns.
    m_pGrade->GetPage(0)->Append(new wxEnumProperty(
        U(kEstimativa), U(Nome(kParametros, kEstimativa)), estimativas, wxArrayInt(), 0));
    Categoria(m_pGrade, kCoeficientes);
    // Created with no choices; PreencheCorrelacao supplies one per equation.
    m_pGrade->GetPage(0)->Append(
        new wxEnumProperty(U(kCorrelacao), U(Nome(kCoeficientes, kCorrelacao))));
    m_pGrade->Collapse(arbitrio);

    wxPropertyGrid* pg = m_pGrade->GetGrid();
    m_pGrade->SetDescBoxHeight(60);
    pg->SetCaptionBackgroundColour(wxColour(200, 200, 200));
    pg->SetLineColour(wxColour(182, 210, 189));
    pg->SetCellBackgroundColour(wxColour(247, 243, 233));
    pg->SetCellTextColour(*wxBLACK);
    pg->SetCaptionTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));

    // CHANGED reacts to level and estimate; CHANGING below catches the equation choice before the
    // grid stores it.
    m_pGrade->Bind(wxEVT_PG_CHANGED, &CFrameIntervalo::AoMudar, this);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { GeraRelatorioAvaliando(); }, IdWx(cmdproj::RELATORIO));
    // The panel's report tool stays enabled whatever the state of the model.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(true); }, IdWx(cmdproj::RELATORIO));
    m_pGrade->Bind(wxEVT_PG_CHANGING, &CFrameIntervalo::AoMudando, this);

    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pBarra, 0, wxEXPAND);
    s->Add(m_pGrade, 1, wxEXPAND);
    SetSizer(s);
    // The first fit; the size handler below repeats it after each resize.
    AjustaDivisao();
    // The grid lays its splitter out again when it is first sized (the pane is built before
    // the window has its size): the labels' column follows them at every size.
    m_pGrade->Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        // Skipped so the grid still runs its own layout; the splitter is set afterwards through
        // CallAfter, once that layout is done.
        e.Skip();
        CallAfter([this] { AjustaDivisao(); });
    });
}

// The labels stay whole: the splitter follows the widest label instead of the middle of a
// narrow pane, and the values take what is left.
void CFrameIntervalo::AjustaDivisao() {
    // The argument makes the fit also measure the labels of properties nested under categories.
    m_pGrade->SetSplitterLeft(true);
}

// Measures a wide label and a wide correlation choice in the grid's own font, adding the margin
// and 60 DIPs. The frame uses the result for the dock's best and minimum width.
int CFrameIntervalo::LarguraSugerida() const {
    const wxPropertyGrid* pg = m_pGrade->GetGrid();
    const int rotulo = pg->GetTextExtent(U("Máximo IP (99,99%)")).x;
    const int valor = pg->GetTextExtent(U("1 - 0,9999999 / 0,9999999")).x;
    return pg->GetMarginWidth() + rotulo + valor + FromDIP(60); // padding, drop button, bar
}

// Null when no property has that path; Texto, DefineTexto and the two parameter readers check for
// it.
wxPGProperty* CFrameIntervalo::Item(const std::string& categoria, const std::string& item) const {
    return m_pGrade->GetPropertyByName(U(Nome(categoria, item)));
}

std::string CFrameIntervalo::Texto(const std::string& categoria, const std::string& item) const {
    wxPGProperty* p = Item(categoria, item);
    // A missing row reads as an empty string.
    return p ? p->GetValueAsString().utf8_string() : std::string();
}

void CFrameIntervalo::DefineTexto(const std::string& categoria, const std::string& item,
                                  const std::string& t) {
    if (wxPGProperty* p = Item(categoria, item)) p->SetValueFromString(U(t));
    m_pGrade->GetGrid()->RefreshProperty(Item(categoria, item));
}

int CFrameIntervalo::NivelConfianca() const {
    wxPGProperty* p = Item(kParametros, kNivel);
    return p ? p->GetChoiceSelection() : NIVEL_CONFIANCA_PADRAO;
}

int CFrameIntervalo::EstimativaAdotada() const {
    wxPGProperty* p = Item(kParametros, kEstimativa);
    // A negative selection (none chosen) is clamped to 0, the first estimate.
    return p ? std::max(0, p->GetChoiceSelection()) : 0;
}

void CFrameIntervalo::EstimativaSomenteLeitura(bool b) {
    m_pGrade->SetPropertyReadOnly(Item(kParametros, kEstimativa), b);
}

void CFrameIntervalo::PreencheCorrelacao(const CabecalhoModelo& cab) {
    wxPGChoices escolhas;
    // Stops at the smaller of nEquacoes and MAX_EQUACOES. Labels count from 1 while each choice's
    // value is the 0-based index e, the value AoMudando reads back.
    for (int e = 0; e < cab.nEquacoes && e < MAX_EQUACOES; ++e)
        escolhas.Add(U(FormataC("%i - %8.7f / %8.7f", e + 1, cab.dCorrelacao[e],
                                cab.dCorrelacaoBruta[e])),
                     e);
    wxPGProperty* p = Item(kCoeficientes, kCorrelacao);
    p->SetChoices(escolhas);
    // An out-of-range chosen equation leaves the selection unset instead of pointing past the
    // list.
    if (cab.nEquacaoEscolhida >= 0 && cab.nEquacaoEscolhida < static_cast<int>(escolhas.GetCount()))
        p->SetChoiceSelection(cab.nEquacaoEscolhida);
    m_pGrade->GetGrid()->RefreshProperty(p);
}

void CFrameIntervalo::LimpaResultados() {
    DefineTexto("Valor RNA", "Unitário", "");
    DefineTexto("Valor RNA", "Total", "");
    for (const char* cat : {kUnitario, kTotal})
        for (const char* r : kResultados) {
            DefineTexto(cat, r, "");
            // AtualizaRotulos rewrites these labels with interval text, so clearing restores the
            // plain item names.
            Item(cat, r)->SetLabel(U(r));
        }
    // Labels changed width, so the splitter is fitted again.
    AjustaDivisao();
    for (const char* r : kArbitrio)
        DefineTexto("Campo de Arbítrio", r, "");
    m_pGrade->GetGrid()->Refresh();
}

void CFrameIntervalo::MostraRNA(const ValoresRNA& v) {
    // Unit and total are blanked when their flags are false; the RNA range below is always
    // written.
    DefineTexto("Valor RNA", "Unitário", v.bUnitario ? FormataNumero(v.dUnitario, 2) : "");
    DefineTexto("Valor RNA", "Total", v.bTotal ? FormataNumero(v.dTotal, 2) : "");
    DefineTexto("Campo de Arbítrio", "RNA Mínimo", FormataNumero(v.dMinimo, 2));
    DefineTexto("Campo de Arbítrio", "RNA Máximo", FormataNumero(v.dMaximo, 2));
}

void CFrameIntervalo::MostraPublicacao(const PublicacaoProjecao& p, bool bValorUnitario, int casas) {
    // Item order of the published values: Médio, Mínimo IC, Máximo IC, Mínimo IP, Máximo IP.
    static const char* const kItens[] = {"Médio", "Mínimo IC", "Máximo IC", "Mínimo IP", "Máximo IP"};
    // proprio is the category of the model's own value, derivado the other one, filled only when
    // bDerivado is set.
    const char* proprio = bValorUnitario ? kUnitario : kTotal;
    const char* derivado = bValorUnitario ? kTotal : kUnitario;
    // The arrays follow kItens: with bValorUnitario true, dProprio[1] goes to "Valor
    // Unitário/Mínimo IC" and dDerivado[1] to "Valor Total/Mínimo IC".
    for (int i = 0; i < 5; ++i) {
        DefineTexto(proprio, kItens[i],
                    FormataPreco(p.dProprio[static_cast<std::size_t>(i)], casas));
        if (p.bDerivado)
            DefineTexto(derivado, kItens[i],
                        FormataPreco(p.dDerivado[static_cast<std::size_t>(i)], casas));
    }
    DefineTexto("Campo de Arbítrio", "RL Mínimo", FormataPreco(p.dRLMinimo, casas));
    DefineTexto("Campo de Arbítrio", "RL Máximo", FormataPreco(p.dRLMaximo, casas));
}

void CFrameIntervalo::AtualizaRotulos(bool bValorUnitario) {
    const char* proprio = bValorUnitario ? kUnitario : kTotal;
    const char* derivado = bValorUnitario ? kTotal : kUnitario;
    // The labels are computed from the texts now shown, so this must run after the values are
    // written.
    auto le = [&](const char* item) { return LeTextoPreco(Texto(proprio, item)); };
    const RotulosIntervalos r = AtualizaRotulosIntervalos(
        le("Médio"), le("Mínimo IC"), le("Mínimo IP"), le("Máximo IC"), le("Máximo IP"));
    Item(proprio, "Mínimo IC")->SetLabel(U(r.szMinimoIC));
    Item(proprio, "Mínimo IP")->SetLabel(U(r.szMinimoIP));
    Item(proprio, "Máximo IC")->SetLabel(U(r.szMaximoIC));
    Item(proprio, "Máximo IP")->SetLabel(U(r.szMaximoIP));
    // Only the own category gets interval labels; the derived one goes back to plain names.
    for (const char* item : {"Mínimo IC", "Mínimo IP", "Máximo IC", "Máximo IP"})
        Item(derivado, item)->SetLabel(U(item));
    AjustaDivisao();
    const wxColour normal = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    // The red flags colour the IP rows of both categories alike.
    for (const char* cat : {kUnitario, kTotal}) {
        Item(cat, "Mínimo IP")->SetTextColour(r.bMinimoIPVermelho ? *wxRED : normal);
        Item(cat, "Máximo IP")->SetTextColour(r.bMaximoIPVermelho ? *wxRED : normal);
    }
    m_pGrade->GetGrid()->Refresh();
}

// The equation's choice asks questions: never inside the grid's own event.
void CFrameIntervalo::AoMudando(wxPropertyGridEvent& e) {
    wxPGProperty* p = e.GetProperty();
    if (!p || p != Item(kCoeficientes, kCorrelacao)) return;
    // The choice's value is the equation index that PreencheCorrelacao stored.
    const int indice = e.GetValue().GetLong();
    // The list shows the model's equation until the choice has been carried out.
    e.Veto();
    // The veto is the intended outcome, so the grid's default failure feedback is turned off.
    e.SetValidationFailureBehavior(0);
    // The weak reference drops the deferred call if the panel is destroyed before it runs.
    wxWeakRef<CFrameIntervalo> eu(this);
    CallAfter([eu, indice] {
        if (eu) eu->EscolheEquacao(indice);
    });
}

void CFrameIntervalo::AoMudar(wxPropertyGridEvent& e) {
    wxPGProperty* p = e.GetProperty();
    // Only the level and estimate rows trigger a new projection, posted to whatever page is active
    // in the parent frame.
    if (p == Item(kParametros, kNivel) || p == Item(kParametros, kEstimativa))
        if (auto* janela = dynamic_cast<CProjetarFrame*>(GetParent()))
            janela->PostaPagina(janela->PaginaAtiva(), cmdproj::PROJETAR_VALORES);
}

void CFrameIntervalo::GeraRelatorioAvaliando() {
    auto* janela = dynamic_cast<CProjetarFrame*>(GetParent());
    // The reference and date are stored in CP1252 and converted before the report uses them.
    const CabecalhoModelo& cab = *m_doc.Cabecalho();
    DadosRelatorioAvaliando d;
    d.szReferencia = Cp1252ParaUtf8(cab.szReferencia);
    d.szData = Cp1252ParaUtf8(cab.szData);
    // The form adds its own fields only when the parent is a projection frame with a form.
    if (janela && janela->Formulario())
        janela->Formulario()->PreencheRelatorio(d);
    d.estimativa = Texto(kParametros, kEstimativa);
    d.nivel = {Item(kParametros, kNivel)->GetLabel().utf8_string(), Texto(kParametros, kNivel)};
    // Both categories give their Médio and IC rows with the labels currently shown, which
    // AtualizaRotulos may have replaced with interval text.
    for (auto [cat, lista] : {std::pair{kUnitario, &d.unitario}, std::pair{kTotal, &d.total}})
        for (const char* r : {"Médio", "Mínimo IC", "Máximo IC"})
            lista->emplace_back(Item(cat, r)->GetLabel().utf8_string(), Texto(cat, r));
    AbreRelatorioAvaliando(janela, &m_doc, MontaRelatorioAvaliando(d));
}

void CFrameIntervalo::EscolheEquacao(int indice) {
    CabecalhoModelo& cab = *m_doc.Cabecalho();
    // The same equation or an index outside 0..nEquacoes - 1 changes nothing.
    if (indice == cab.nEquacaoEscolhida || indice < 0 || indice >= cab.nEquacoes) return;
    // The model stays open: "Não" keeps its changes unsaved and the equation unchanged.
    if (m_doc.IsModified()) m_doc.PerguntaSalvarAberto();
    // Still modified means the user kept the unsaved changes, so the list goes back to the model's
    // equation.
    if (m_doc.IsModified()) {
        Item(kCoeficientes, kCorrelacao)->SetChoiceSelection(cab.nEquacaoEscolhida);
        m_pGrade->GetGrid()->Refresh();
        return;
    }
    cab.nEquacaoEscolhida = indice;
    Item(kCoeficientes, kCorrelacao)->SetChoiceSelection(indice);
    // Marked modified before saving so the new choice is written, then the document is updated.
    m_doc.Modify(true);
    m_doc.Save();
    m_doc.Atualiza(3);
}

// --- frame ------------------------------------------------------------------------------

CProjetarFrame::CProjetarFrame(CQueltoDoc& doc, wxMDIParentFrame* pai, TipoJanelaProjecao tipo,
                               int nLinhasMonteCarlo)
    : CJanelaResultado(
          doc, pai,
          tipo == TipoJanelaProjecao::MonteCarlo ? SlotJanela::MonteCarlo : SlotJanela::Projecao,
          [](const CabecalhoModelo& cab) { return cab.nCalculado == 0; }, true) {
    // The pages' tabs in the centre, the interval frame docked beside them.
    SetSizer(nullptr);
    // The AUI manager lays the frame out, which is why the base sizer is dropped first.
    m_aui.SetManagedWindow(this);
    m_pIntervalo = new CFrameIntervalo(this, doc);
    // Abas is the notebook of the pages; it fills the centre.
    m_aui.AddPane(Abas(), wxAuiPaneInfo().Name("paginas").CenterPane());
    // The docked width takes at least 250 pixels and at least the panel's suggested width.
    m_aui.AddPane(m_pIntervalo, wxAuiPaneInfo()
                                    .Name("Estimativas")
                                    .Caption(wxString::FromUTF8("Estimativas"))
                                    .Left()
                                    .BestSize(std::max(250, m_pIntervalo->LarguraSugerida()), 250)
                                    // The dock is sized while the frame is still small, and
                                    // the manager then caps it at a third of that width.
                                    .MinSize(m_pIntervalo->LarguraSugerida(), 100)
                                    .Dockable(true)
                                    .CloseButton(false));
    wxWindow* pai_paginas = PaiPaginas();
    // The form comes first: the chart and the data view are built with a reference to it.
    m_pForm = new CProjetarFormView(pai_paginas, doc);
    m_pGraf = new CProjetarGrafView(pai_paginas, doc, *m_pForm);
    const bool bMonteCarlo = tipo == TipoJanelaProjecao::MonteCarlo;
    if (bMonteCarlo)
        m_pDados = new CMonteCarloSimulaView(pai_paginas, doc, *m_pForm, nLinhasMonteCarlo);
    else
        m_pDados = new CProjetarDadosView(pai_paginas, doc, *m_pForm);
    // Tab order matters: the page-changed handler takes index 1 to be the chart.
    AdicionaPagina(m_pForm, wxString::FromUTF8(bMonteCarlo ? "Estimativas" : "Estimativa"));
    AdicionaPagina(m_pGraf, wxString::FromUTF8("Pontos Máx/Mín - RL"));
    AdicionaPagina(m_pDados, wxString::FromUTF8("Estimativas"));
    // Closing asks about the list's changes first; Cancel keeps the window.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& e) {
        // When the close cannot be vetoed, the list is not asked and the window closes.
        if (e.CanVeto() && m_pDados && !m_pDados->PerguntaFechamento()) {
            e.Veto();
            return;
        }
        e.Skip();
    });
    Abas()->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& e) {
        // Checking the source skips page events that rise from nested notebooks; reaching the
        // chart projects its values.
        if (e.GetEventObject() == Abas() && e.GetSelection() == 1) PostaPagina(m_pGraf, cmdproj::PROJETAR_VALORES);
        e.Skip();
    });
    // Applies the pane layout once all panes and pages exist.
    m_aui.Update();
}

CProjetarFrame::~CProjetarFrame() {
    // Detaches the manager from the frame before the frame's windows are destroyed.
    m_aui.UnInit();
}

bool CProjetarFrame::Destroy() {
    return CJanelaResultado::Destroy();
}

// Deferred so the command runs outside the current event; it is dropped if the page has been
// destroyed or has no view by then.
void CProjetarFrame::PostaPagina(CPaginaResultado* pagina, int id) {
    if (!pagina) return;
    wxWeakRef<CPaginaResultado> alvo(pagina);
    CallAfter([alvo, id] {
        if (alvo && alvo->Vista()) alvo->ExecutaComando(id);
    });
}

// Fills the tables of the tool windows: openers per slot, the normal table, the projection close
// question and the variables chart.
void RegistraJanelasFerramentas() {
    RegistraJanelaNBR();
    RegistraExibirVariaveis();
    JanelaTabelaNormal() = [](wxWindow* principal) {
        AbreTabelaNormal(dynamic_cast<wxMDIParentFrame*>(principal));
    };
    RegistraJanelaResultado(SlotJanela::Projecao, [](CQueltoDoc& doc, wxWindow* principal) {
        auto* janela = new CProjetarFrame(doc, dynamic_cast<wxMDIParentFrame*>(principal));
        // The frame is built first and only then started through Inicia.
        janela->Inicia();
        return static_cast<wxWindow*>(janela);
    });
    RegistraJanelaResultado(SlotJanela::PCA, AbreJanelaPCA);
    RegistraJanelaResultado(SlotJanela::MonteCarlo, [](CQueltoDoc& doc, wxWindow* principal) {
        // The count first: a modal dialog inside a half-built MDI child lets the main
        // window's idle handling attach the child's menu bar twice.
        const int n = CMonteCarloSimulaView::PerguntaQuantidade(principal);
        auto* janela = new CProjetarFrame(doc, dynamic_cast<wxMDIParentFrame*>(principal),
                                          TipoJanelaProjecao::MonteCarlo, n);
        janela->Inicia();
        return static_cast<wxWindow*>(janela);
    });
    RegistraPerguntaFechamento(SlotJanela::Projecao, [](wxWindow* w) {
        auto* janela = dynamic_cast<CProjetarFrame*>(w);
        // Windows that are not projection frames, or frames without a list, close without asking.
        return !janela || !janela->Lista() || janela->Lista()->PerguntaFechamento();
    });
    RegistraGraficoVariaveis();
}
