#include "shell/janelas/resumo_view.h"

#include "model/ambiente.h"
#include "model/ui/quelto_doc.h"
#include "platform/grade/grade.h"
#include "platform/grade/nucleo/largura_textos.h"
#include "shell/impressao/servicos_impressao.h"
#include "shell/janelas/child_frame.h"
#include "shell/janelas/janelas_resultado.h"

#include <wx/dc.h>
#include <wx/dcclient.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/editors.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/props.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>

namespace {

wxString U(const std::string& s) {
    return wxString::FromUTF8(s.data(), s.size());
}

const wxColour FUNDO(250, 250, 219);

wxColour Cor(std::uint32_t rgb) {
    if (rgb == COR_PADRAO) return wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The value of "F Calculado" beside a button: the text is shown, not typed.
class CEditorBotaoResumo : public wxPGTextCtrlAndButtonEditor {
public:
    wxString GetName() const override { return "BotaoResumo"; }
    wxPGWindowList CreateControls(wxPropertyGrid* grade, wxPGProperty* item, const wxPoint& pos,
                                  const wxSize& tamanho) const override {
        wxPGWindowList w = wxPGTextCtrlAndButtonEditor::CreateControls(grade, item, pos, tamanho);
        if (auto* t = dynamic_cast<wxTextCtrl*>(w.m_primary)) t->SetEditable(false);
        return w;
    }
    bool OnEvent(wxPropertyGrid* grade, wxPGProperty* item, wxWindow* controle,
                 wxEvent& e) const override {
        if (e.GetEventType() == wxEVT_BUTTON) {
            // The pane's view is looked up again when the call runs: it may be gone.
            grade->CallAfter([grade] {
                if (auto* vista = static_cast<CPropertyGridView*>(grade->GetClientData()))
                    vista->AbreAnaliseVariancia();
            });
            return false;
        }
        return wxPGTextCtrlAndButtonEditor::OnEvent(grade, item, controle, e);
    }
};

wxPGEditor* EditorBotao() {
    static wxPGEditor* editor = nullptr;
    if (!editor)
        editor = wxPropertyGrid::RegisterEditorClass(new CEditorBotaoResumo, "BotaoResumo");
    return editor;
}

// The captions' column as wide as its longest caption with some air beside it, whatever
// the pane's width: the toolkit's own fit, widened where a caption (at its depth's indent)
// would touch the divider.
void AjustaDivisor(wxPropertyGrid* g) {
    g->SetSplitterLeft(true);
    wxClientDC dc(g);
    const MedidaTexto medida = MedidaDoDC(dc);
    int largura = g->GetSplitterPosition();
    for (wxPropertyGridIterator it = g->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it) {
        const wxPGProperty* p = *it;
        LarguraTextos legenda;
        legenda.Acrescenta(p->GetLabel().utf8_string());
        dc.SetFont(p->IsCategory() ? g->GetCaptionFont() : g->GetFont());
        const int recuo = g->GetMarginWidth() + (static_cast<int>(p->GetDepth()) - 1) * 10;
        largura = legenda.Largura(largura, recuo + CGrade::kFolgaTexto, medida);
    }
    if (largura != g->GetSplitterPosition()) g->SetSplitterPosition(largura);
}

} // namespace

CPropertyGridView::~CPropertyGridView() {
    // The grid may outlive the view (the model window deletes the view before its own
    // children): it keeps no handler bound to the view.
    if (m_pGrade) {
        m_pGrade->SetClientData(nullptr);
        m_pGrade->Unbind(wxEVT_PG_CHANGING, &CPropertyGridView::AoMudando, this);
        m_pGrade->Unbind(wxEVT_DESTROY, &CPropertyGridView::AoDestruirGrade, this);
    }
    if (m_pTopo) m_pTopo->Unbind(wxEVT_ACTIVATE, &CPropertyGridView::AoAtivarPrincipal, this);
}

wxPropertyGrid* CPropertyGridView::Cria(wxWindow* pai, CQueltoDoc* doc, CChildFrame* janela) {
    m_pDocumento = doc;
    m_pJanela = janela;
    // Created at a pane's size, so the captions' column can be fitted before it is shown.
    m_pGrade = new wxPropertyGrid(pai, 1110, wxDefaultPosition, wxSize(400, 300),
                                  wxPG_DEFAULT_STYLE | wxBORDER_NONE);
    m_pGrade->SetClientData(this);
    m_pGrade->SetCellBackgroundColour(FUNDO);
    m_pGrade->SetCaptionBackgroundColour(FUNDO);
    m_pGrade->SetMarginColour(FUNDO);
    m_pGrade->SetEmptySpaceColour(FUNDO);
    m_pGrade->SetCellTextColour(*wxBLACK);
    m_pGrade->SetCaptionTextColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    m_pGrade->SetLineColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_pGrade->SetSelectionBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT));

    for (int i = 0; i < NUMERO_ITENS_RESUMO; ++i) {
        const DefinicaoItemResumo& def = ITENS_RESUMO[static_cast<std::size_t>(i)];
        const wxString legenda = wxString::FromUTF8(def.legenda), nome = wxString::Format("i%d", i);
        wxPGProperty* p = nullptr;
        if (def.pai < 0)
            p = new wxPropertyCategory(legenda, nome);
        else if (i == CORRELACAO)
            p = new wxEnumProperty(legenda, nome);
        else
            p = new wxStringProperty(legenda, nome);
        m_itens[static_cast<std::size_t>(i)] =
            def.pai < 0 ? m_pGrade->Append(p) : m_pGrade->AppendIn(Item(def.pai), p);
        if (def.pai >= 0 && !ItemAtivo(i)) p->ChangeFlag(wxPG_PROP_READONLY, true);
    }
    for (int i = 0; i < NUMERO_ITENS_RESUMO; ++i)
        if (ITENS_RESUMO[static_cast<std::size_t>(i)].bRecolhido) m_pGrade->Collapse(Item(i));
    // The width the pane needs: its longest caption, then the longest value a calculation
    // writes (an equation's correlations) beside the list's button and a scroll bar.
    AjustaDivisor(m_pGrade);
    {
        wxClientDC dc(m_pGrade);
        dc.SetFont(m_pGrade->GetFont());
        m_nLarguraNecessaria = m_pGrade->GetSplitterPosition() +
                               dc.GetTextExtent("10 - 0,9999999 / 0,9999999").x +
                               m_pGrade->GetRowHeight() + 4 * wxPG_XBEFORETEXT +
                               wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_pGrade);
    }
    // The captions' column as wide as its longest caption, whatever the pane's width:
    // none is cut.
    m_pGrade->Bind(wxEVT_SIZE, [g = m_pGrade](wxSizeEvent& e) {
        e.Skip();
        g->CallAfter([g] { AjustaDivisor(g); });
    });
    // A dialog closed over the pane (the calculation options, the analysis) leaves the column
    // of its window frame's right border exposed after the pane has repainted: GTK fills it
    // with the pane's background and no paint event follows, so one pixel column of every
    // caption under it stays blank. The pane repaints whole when the main window is active
    // again, which is when such a dialog has gone.
    m_pTopo = wxGetTopLevelParent(pai);
    if (m_pTopo) m_pTopo->Bind(wxEVT_ACTIVATE, &CPropertyGridView::AoAtivarPrincipal, this);
    m_pGrade->Bind(wxEVT_PG_CHANGING, &CPropertyGridView::AoMudando, this);
    m_pGrade->Bind(wxEVT_DESTROY, &CPropertyGridView::AoDestruirGrade, this);
    SetDocument(doc);
    m_bBloqueado = false;
    Atualiza();
    return m_pGrade;
}

void CPropertyGridView::OnUpdate(wxView*, wxObject*) {
    if (!m_bBloqueado) Atualiza();
}

void CPropertyGridView::Atualiza() {
    CabecalhoModelo* cab = m_pDocumento ? m_pDocumento->Cabecalho() : nullptr;
    if (!m_pGrade || !cab) return;
    const ResumoModelo r = MontaResumo(*cab, DiretorioPrograma());
    for (int i = 0; i < NUMERO_ITENS_RESUMO; ++i) {
        if (Categoria(i) || i == CORRELACAO) continue;
        wxPGProperty* p = Item(i);
        p->SetValue(U(r.valores[static_cast<std::size_t>(i)]));
        p->GetCell(1).SetFgCol(Cor(r.cores[static_cast<std::size_t>(i)]));
    }
    wxPGProperty* correlacao = Item(CORRELACAO);
    wxPGChoices lista;
    for (const std::string& linha : r.correlacoes)
        lista.Add(U(linha));
    correlacao->SetChoices(lista);
    correlacao->GetCell(1).SetFgCol(Cor(r.cores[CORRELACAO]));
    if (r.nEscolhida >= 0) {
        correlacao->SetValue(static_cast<long>(r.nEscolhida));
        m_pGrade->SelectProperty(correlacao);
    } else {
        correlacao->SetValueToUnspecified();
    }
    // The button comes with the analysis-of-variance dialog.
    wxPGProperty* f = Item(F_CALCULADO);
    const bool bBotao = static_cast<bool>(DialogoAnaliseVariancia());
    if (bBotao != (f->GetEditorClass() == EditorBotao()))
        m_pGrade->SetPropertyEditor(f, bBotao ? EditorBotao() : wxPGEditor_TextCtrl);
    m_pGrade->RefreshEditor();
    m_pGrade->Refresh();
}

void CPropertyGridView::AoAtivarPrincipal(wxActivateEvent& e) {
    e.Skip();
    if (m_pGrade && e.GetActive()) m_pGrade->Refresh();
}

void CPropertyGridView::AoDestruirGrade(wxWindowDestroyEvent& e) {
    if (e.GetWindow() == m_pGrade) m_pGrade = nullptr;
    e.Skip();
}

void CPropertyGridView::AoMudando(wxPropertyGridEvent& e) {
    if (e.GetProperty() != Item(CORRELACAO)) return;
    const int nova = static_cast<int>(e.GetValue().GetLong());
    // No question inside the grid's own event: the pick is refused here and carried out
    // after it, the shown value following the outcome.
    e.Veto();
    e.SetValidationFailureBehavior(0);
    CallAfter([this, nova] { Escolhe(nova); });
}

void CPropertyGridView::Escolhe(int nova) {
    if (!m_pJanela || !m_pDocumento) return;
    if (EscolheEquacaoResumo(*m_pJanela, m_pJanela->Comandos(), nova) !=
        ResultadoEscolha::Escolhida)
        Atualiza();
}

void CPropertyGridView::AbreAnaliseVariancia() {
    if (const auto& f = DialogoAnaliseVariancia(); f && m_pDocumento) f(*m_pDocumento, nullptr);
}

void CPropertyGridView::Imprime(bool bVisualizar) {
    if (!m_pDocumento || !m_pDocumento->Cabecalho()) return;
    const wxString titulo = m_pDocumento->GetUserReadableName();
    CQueltoDoc* doc = m_pDocumento;
    ImprimeOuVisualiza(
        m_pGrade, doc->Cabecalho(), titulo, [doc, &titulo] { return new CImpressaoResumo(*doc, titulo); },
        bVisualizar);
}

// ---------------------------------------------------------------- printing

namespace {

// The font at its size in points on a context whose logical unit is one pixel of the page
// device: the context draws a point size at its own resolution.
wxFont FonteResumoPagina(FonteResumo f, const DispositivoPagina& d, const wxDC& dc) {
    double pontos = 8.5;
    bool bNegrito = false;
    switch (f) {
    case FonteResumo::Normal:
        break;
    case FonteResumo::Negrito:
        bNegrito = true;
        break;
    case FonteResumo::Medida:
        pontos = 10;
        break;
    case FonteResumo::Secao:
        pontos = 10, bNegrito = true;
        break;
    case FonteResumo::Titulo:
        pontos = 16;
        break;
    }
    const int ppi = dc.GetPPI().y > 0 ? dc.GetPPI().y : 72;
    // "Tahoma", or what fontconfig puts in its place.
    return wxFont(wxFontInfo(pontos * std::max(d.dpiY, 1) / ppi).FaceName("Tahoma").Bold(bNegrito));
}

} // namespace

CImpressaoResumo::CImpressaoResumo(CQueltoDoc& doc, const wxString& titulo)
    : wxPrintout(titulo), m_doc(doc) {}

int CImpressaoResumo::Prepara(wxDC& dc, const DispositivoPagina& d) {
    m_dispositivo = d;
    const CabecalhoModelo* cab = m_doc.Cabecalho();
    if (!cab) {
        m_paginas.clear();
        return 0;
    }
    const wxFont anterior = dc.GetFont();
    dc.SetFont(FonteResumoPagina(FonteResumo::Medida, d, dc));
    const wxFontMetrics m = dc.GetFontMetrics();
    if (anterior.IsOk()) dc.SetFont(anterior);
    const int dpiX = std::max(d.dpiX, 1), dpiY = std::max(d.dpiY, 1);
    m_nEntrelinha =
        std::max(1, static_cast<int>(1.1 * (m.height + m.externalLeading) * 254.0 / dpiY));
    const Retangulo a = CalculaAreaImpressao(*cab, d, false);
    const int altura = MultiplicaDivide(a.inferior - a.superior, 254, dpiY);
    const int largura = MultiplicaDivide(a.direita - a.esquerda, 254, dpiX);
    m_paginas = PaginasResumo(*cab, MontaResumo(*cab, DiretorioPrograma()), altura / m_nEntrelinha,
                              largura);
    return Paginas();
}

void CImpressaoResumo::DesenhaPagina(wxDC& dc, const DispositivoPagina& d, int pagina) {
    const CabecalhoModelo* cab = m_doc.Cabecalho();
    if (!cab || pagina < 1 || pagina > Paginas()) return;
    if (cab->bCabecalho) ImprimeCabecalho(*cab, dc, d);
    const int dpiX = std::max(d.dpiX, 1), dpiY = std::max(d.dpiY, 1);
    const Retangulo a = CalculaAreaImpressao(*cab, d, false);
    const wxFont fonteAnterior = dc.GetFont();
    const wxColour textoAnterior = dc.GetTextForeground();
    dc.SetTextForeground(*wxBLACK);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    for (const ElementoImpresso& e : m_paginas[static_cast<std::size_t>(pagina - 1)]) {
        const int x = a.esquerda + MultiplicaDivide(e.x, dpiX, 254);
        const int y = a.superior + MultiplicaDivide(e.linha * m_nEntrelinha, dpiY, 254);
        if (e.texto.empty()) {
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.DrawRectangle(x, y, MultiplicaDivide(e.xFim - e.x, dpiX, 254),
                             std::max(1, MultiplicaDivide(e.espessura, dpiY, 254)));
            continue;
        }
        dc.SetFont(FonteResumoPagina(e.fonte, d, dc));
        const wxString texto = U(e.texto);
        const int largura = dc.GetTextExtent(texto).x;
        const int x0 = e.alinhamento == Alinhamento::Direita  ? x - largura
                       : e.alinhamento == Alinhamento::Centro ? x - largura / 2
                                                              : x;
        dc.DrawText(texto, x0, y);
        // Section headings are underlined: a rule 0.2 mm thick just below the baseline
        // (the toolkit's own underline does not follow the page's scale in preview).
        if (e.fonte == FonteResumo::Secao) {
            const wxFontMetrics m = dc.GetFontMetrics();
            dc.SetPen(*wxTRANSPARENT_PEN);
            dc.SetBrush(*wxBLACK_BRUSH);
            dc.DrawRectangle(x0, y + m.ascent + m.descent / 3, largura,
                             std::max(1, MultiplicaDivide(2, dpiY, 254)));
        }
    }
    dc.SetFont(fonteAnterior.IsOk() ? fonteAnterior : *wxNORMAL_FONT);
    dc.SetTextForeground(textoAnterior);
    ImprimeRodape(*cab, dc, d, pagina, Paginas());
}

void CImpressaoResumo::OnPreparePrinting() {
    wxDC* dc = GetDC();
    if (!dc) return;
    AjustaEscalaBase(*this);
    Prepara(*dc, DispositivoDe(*this));
}

void CImpressaoResumo::GetPageInfo(int* minimo, int* maximo, int* de, int* ate) {
    *minimo = *de = 1;
    *maximo = *ate = Paginas();
}

bool CImpressaoResumo::OnPrintPage(int pagina) {
    wxDC* dc = GetDC();
    const CabecalhoModelo* cab = m_doc.Cabecalho();
    if (!dc || !cab) return false;
    AjustaEscalaBase(*this);
    if (IsPreview()) DesenhaMargens(*cab, *dc, m_dispositivo);
    DesenhaPagina(*dc, m_dispositivo, pagina);
    return true;
}
