/*
 * A result window is a document MDI child holding one or more CPaginaResultado pages, either in
 * bottom tabs or alone. Each page is tied to the document by its own CVistaResultado. A document
 * update travels from the view to the window, which closes itself when its predicate rejects the
 * model, and otherwise passes the update to the page. Commands and menu states go first to the
 * active page, then to the window's copy, print and page-setup handling, and may then be relayed
 * to the model window. Pages are added before Inicia. Desliga unhooks the views, the document slot
 * and the model caption once.
 */
#include "results/ui/janela_resultado.h"

#include "model/ui/dica_atualizacao.h"
#include "model/ui/quelto_doc.h"
#include "results/ui/impressao_resultado.h"
#include "shell/controles/atalhos_menu.h"
#include "shell/controles/ids_comando.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/data/janela_dados.h"
#include "shell/impressao/configurar_pagina.h"
#include "shell/janelas/janelas_resultado.h"
#include "shell/janelas/menus.h"
#include "shell/nucleo/comandos_janela.h"

#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include <algorithm>

namespace {

wxString U(const char* s) {
    return wxString::FromUTF8(s);
}

// Commands every result page handles itself.
constexpr int kProprios[] = {cmd::COPIAR,     cmd::CONFIGURAR_PAGINA,    cmd::IMPRIMIR,
                             IMPRIMIR_DIRETO, cmd::VISUALIZAR_IMPRESSAO, cmd::MODELOS};

bool Contem(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

bool Proprio(int id) {
    return std::find(std::begin(kProprios), std::end(kProprios), id) != std::end(kProprios);
}

// The result window is numbered 2 and the model window 1, both after the document's readable name.
wxString Legenda(CQueltoDoc& doc, int n) {
    return doc.GetUserReadableName() + wxString::Format(":%d", n);
}

} // namespace

// --- view -------------------------------------------------------------------------------

CVistaResultado::~CVistaResultado() {
    // A view no longer tied to a page does nothing. Otherwise the page forgets it, and the window
    // is told so it can close after its last view.
    if (!m_pPagina) return;
    m_pPagina->DefineVista(nullptr);
    if (CJanelaResultado* j = m_pPagina->Janela()) j->VistaApagada(this);
}

// The document's hint object is turned into an int code; the window decides whether the page sees
// it.
void CVistaResultado::OnUpdate(wxView*, wxObject* dica) {
    if (m_pPagina)
        if (CJanelaResultado* j = m_pPagina->Janela())
            j->AoAtualizar(*m_pPagina, CDicaAtualizacao::DeObjeto(dica));
}

void CVistaResultado::OnChangeFilename() {
    if (m_pPagina)
        if (CJanelaResultado* j = m_pPagina->Janela()) j->AtualizaLegendas();
}

// The default would close the model: a result window closes only itself.
bool CVistaResultado::OnClose(bool) {
    return true;
}

// --- page -------------------------------------------------------------------------------

CPaginaResultado::CPaginaResultado(wxWindow* pai, CQueltoDoc& doc, ModoAtualizacao modo)
    : wxPanel(pai, wxID_ANY), m_doc(doc), m_modo(modo) {}

// The page unhooks its view before it goes.
CPaginaResultado::~CPaginaResultado() {
    if (m_pVista) m_pVista->Desliga();
}

// Walks up the parents because a page sits either in the notebook or directly in the frame.
CJanelaResultado* CPaginaResultado::Janela() const {
    for (wxWindow* w = GetParent(); w; w = w->GetParent())
        if (auto* j = dynamic_cast<CJanelaResultado*>(w)) return j;
    return nullptr;
}

// By default a page relays no command to the model window.
const std::vector<int>& CPaginaResultado::Repassados() const {
    static const std::vector<int> nenhum;
    return nenhum;
}

wxString CPaginaResultado::TituloImpressao() const {
    return m_doc.GetUserReadableName();
}

// In PreparaUmaVez mode, Prepara runs before the first Recalcula, with m_bPrimeira true only while
// both run. Otherwise Recalcula runs and m_bPrimeira is left true, so a PulaUmaVez page ignores
// the first update that follows.
void CPaginaResultado::AtualizacaoInicial() {
    if (m_modo == ModoAtualizacao::PreparaUmaVez) {
        m_bPrimeira = true;
        Prepara();
        Recalcula();
        m_bPrimeira = false;
    } else {
        Recalcula();
        m_bPrimeira = true;
    }
}

// For a PulaUmaVez page: Recalcula at open, the next update skipped, every later update
// recalculated.
void CPaginaResultado::AoAtualizar(int) {
    if (m_modo == ModoAtualizacao::PulaUmaVez && m_bPrimeira) {
        m_bPrimeira = false;
        return;
    }
    Recalcula();
}

// --- frame ------------------------------------------------------------------------------

CJanelaResultado::CJanelaResultado(CQueltoDoc& doc, wxMDIParentFrame* pai, SlotJanela slot,
                                   std::function<bool(const CabecalhoModelo&)> fecha, bool bAbas,
                                   bool bItensGrafico)
    : wxDocMDIChildFrame(&doc, nullptr, pai, wxID_ANY, Legenda(doc, 2), wxDefaultPosition,
                         wxSize(900, 600)),
      m_pDoc(&doc), m_slot(slot), m_fecha(std::move(fecha)) {
    if (bAbas) {
        m_pAbas = new wxNotebook(this, 1077, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
        // Only the window's own notebook switches pages; the event is skipped so other handlers
        // still see it.
        m_pAbas->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& e) {
            if (e.GetEventObject() == m_pAbas) AtivaPagina(e.GetSelection());
            e.Skip();
        });
        auto* s = new wxBoxSizer(wxVERTICAL);
        s->Add(m_pAbas, 1, wxEXPAND);
        SetSizer(s);
    }
    MontaMenu(bItensGrafico);
    RepassaAtalhosMenu(*this);
    Bind(wxEVT_MENU, &CJanelaResultado::AoComando, this);
    Bind(wxEVT_UPDATE_UI, &CJanelaResultado::AoAtualizarMenu, this);
    AtualizaLegendas();
}

// The model window's caption numbers itself while a window of its model is open.
void CJanelaResultado::AtualizaLegendas() {
    // Does nothing once the window is unhooked, because the document may be gone.
    if (!m_pDoc || m_bDesligada) return;
    SetTitle(Legenda(*m_pDoc, 2));
    if (auto* modelo = dynamic_cast<wxFrame*>(dynamic_cast<wxWindow*>(JanelaModeloDe(m_pDoc))))
        modelo->SetTitle(Legenda(*m_pDoc, 1));
}

CJanelaResultado::~CJanelaResultado() {
    Desliga();
}

// Command ids are translated before the normal dispatch, so the handlers below see the translated
// ids.
bool CJanelaResultado::TryBefore(wxEvent& e) {
    TraduzIdComando(e);
    return wxDocMDIChildFrame::TryBefore(e);
}

// Pages must be created with this parent before they are passed to AdicionaPagina.
wxWindow* CJanelaResultado::PaiPaginas() const {
    return m_pAbas ? static_cast<wxWindow*>(m_pAbas) : const_cast<CJanelaResultado*>(this);
}

void CJanelaResultado::AdicionaPagina(CPaginaResultado* pagina, const wxString& aba) {
    m_paginas.push_back(pagina);
    // The first page added is the one selected.
    if (m_pAbas)
        m_pAbas->AddPage(pagina, aba, m_paginas.size() == 1);
    else {
        auto* s = new wxBoxSizer(wxVERTICAL);
        s->Add(pagina, 1, wxEXPAND);
        SetSizer(s);
    }
}

void CJanelaResultado::Inicia() {
    // Shown before the pages fill: a page that tells or asks the user something as it fills
    // runs a message box, whose idle time brings the newest MDI page forward and attaches its
    // menu bar. GTK cannot select a hidden page, and the model window's menu bar, already
    // attached, was attached a second time (wx's assertion, then the program's end).
    AjustaTamanhosIniciais(this);
    Show();
    // Views are created only now, so no document update reaches a page before the window is shown.
    // The first page's view becomes the frame's view.
    for (CPaginaResultado* p : m_paginas) {
        auto* v = new CVistaResultado(p);
        v->SetDocument(m_pDoc);
        v->SetDocChildFrame(this);
        p->DefineVista(v);
    }
    if (!m_paginas.empty()) SetView(m_paginas.front()->Vista());
    // Each page puts the focus on its main control; the shown page's choice stands. A
    // hidden page is never realized by GTK, and a focus left in it took every key of the
    // window (each one printing a critical). A page not shown fills when first shown.
    const int mostrada = m_pAbas ? m_pAbas->GetSelection() : 0;
    wxWindow* foco = nullptr;
    for (std::size_t i = 0; i < m_paginas.size(); ++i) {
        CPaginaResultado* p = m_paginas[i];
        // A page is left pending only when the window fills on showing, has tabs, the page is
        // hidden, and it prepares once. The focus is recorded right after the shown page fills.
        if (m_bPreencheAoMostrar && m_pAbas && static_cast<int>(i) != mostrada &&
            p->PreparaUmaVez())
            p->DefinePendente(true);
        else
            p->AtualizacaoInicial();
        if (static_cast<int>(i) == mostrada) foco = FindFocus();
    }
    // Later pages may have taken the focus; it goes back to the shown page's choice, or to the
    // first page if that page set none.
    if (m_pAbas && FindFocus() != foco) {
        if (foco)
            foco->SetFocus();
        else
            m_paginas.front()->SetFocus();
    }
    Layout();
}

CPaginaResultado* CJanelaResultado::PaginaAtiva() const {
    if (m_paginas.empty()) return nullptr;
    if (!m_pAbas) return m_paginas.front();
    const int i = m_pAbas->GetSelection();
    // A selection out of range, such as -1 while nothing is selected, falls back to the first
    // page.
    return i >= 0 && i < static_cast<int>(m_paginas.size()) ? m_paginas[static_cast<std::size_t>(i)]
                                                            : m_paginas.front();
}

void CJanelaResultado::AtivaPagina(int indice) {
    if (indice < 0 || indice >= static_cast<int>(m_paginas.size()) || m_bDesligada) return;
    CPaginaResultado* pagina = m_paginas[static_cast<std::size_t>(indice)];
    // A pending page fills the first time it is shown, but not while the window is closing.
    if (pagina->Pendente() && !m_bFechando) {
        pagina->DefinePendente(false);
        pagina->AtualizacaoInicial();
    }
    CVistaResultado* v = pagina->Vista();
    // The active view changes only when the page has a view different from the current one; the
    // old view is deactivated first.
    if (!v || GetView() == v) return;
    if (wxView* anterior = GetView()) anterior->Activate(false);
    SetView(v);
    v->Activate(true);
}

bool CJanelaResultado::Destroy() {
    if (!m_bDesligada && m_pDoc) {
        m_bFechando = true; // the pages' updates from here on do not close it again
        // Pages are told while the document is still reachable, before Desliga clears it.
        for (CPaginaResultado* p : m_paginas)
            p->AoFecharJanela();
    }
    Desliga();
    return wxDocMDIChildFrame::Destroy();
}

// Runs once. The document slot is cleared only if it still points at this window, and the model
// caption loses its number. Views are unhooked both ways before deletion, and VistaApagada returns
// at once because m_bDesligada is already set.
void CJanelaResultado::Desliga() {
    if (m_bDesligada) return;
    m_bDesligada = true;
    if (m_pVisualizacao) m_pVisualizacao->Destroy();
    if (m_pDoc) {
        wxWindow*& slot = SlotDoDocumento(*m_pDoc, m_slot);
        if (slot == this) slot = nullptr;
        if (auto* modelo = dynamic_cast<wxFrame*>(dynamic_cast<wxWindow*>(JanelaModeloDe(m_pDoc))))
            modelo->SetTitle(m_pDoc->NomeJanela());
    }
    SetView(nullptr);
    for (CPaginaResultado* p : m_paginas)
        if (CVistaResultado* v = p->Vista()) {
            p->DefineVista(nullptr);
            v->Desliga();
            v->SetDocChildFrame(nullptr);
            delete v;
        }
    m_pDoc = nullptr;
}

void CJanelaResultado::VistaApagada(CVistaResultado*) {
    if (m_bDesligada) return;
    for (CPaginaResultado* p : m_paginas)
        if (p->Vista()) return;
    // Every view is gone (the document closed them): the window goes too.
    Desliga();
    // Deferred, because this runs from a view's destructor inside the document's code. It calls
    // the base Destroy, so the pages' AoFecharJanela does not run.
    CallAfter([this] { wxDocMDIChildFrame::Destroy(); });
}

void CJanelaResultado::AoAtualizar(CPaginaResultado& pagina, int nDica) {
    if (m_bFechando || !m_pDoc) return;
    // The predicate is checked on every update, before any page sees it.
    if (m_fecha && m_fecha(*m_pDoc->Cabecalho())) {
        // Never inside the document's update: the window closes after it.
        m_bFechando = true;
        CallAfter([this] { Close(true); });
        return;
    }
    // A page not shown yet fills from the model as it is when it is shown.
    if (pagina.Pendente()) return;
    pagina.AoAtualizar(nDica);
}

void CJanelaResultado::MontaMenu(bool bItensGrafico) {
    wxMenu* arquivo = nullptr;
    wxMenuBar* barra = CriaMenu(true, &arquivo);
    // Page setup, preview and print before "Importar Banco de Dados".
    size_t pos = 0;
    // New items go before the first separator, or at the end if there is none. For example, with a
    // separator at position 3, the new separator takes 3, the three items take 4 to 6, and the old
    // separator moves to 7.
    for (; pos < arquivo->GetMenuItemCount(); ++pos)
        if (arquivo->FindItemByPosition(pos)->IsSeparator()) break;
    arquivo->Insert(pos++, wxID_SEPARATOR);
    arquivo->Insert(pos++, IdWx(cmd::CONFIGURAR_PAGINA), U("Configurar Pá&gina ..."),
                    U("Escolher as opções de impressão"));
    arquivo->Insert(pos++, IdWx(cmd::VISUALIZAR_IMPRESSAO), U("&Visualizar Impressão"),
                    U("Exibir as páginas como serão impressas"));
    arquivo->Insert(pos++, IdWx(cmd::IMPRIMIR), U("&Imprimir ...\tCtrl+P"), U("Imprimir"));
    auto* editar = new wxMenu;
    editar->Append(IdWx(cmd::COPIAR), U("&Copiar\tCtrl+C"),
                   U("Copiar para a área de transferência"));
    if (bItensGrafico) {
        editar->AppendSeparator();
        editar->AppendCheckItem(IdWx(NUMERAR_PONTOS), U("&Numerar pontos\tCtrl+N"),
                                U("Numerar os pontos do gráfico"));
        editar->Append(IdWx(CLASSIFICAR), U("&Classificar ..."), U("Classificar a tabela"));
        if (wxMenuItem* novo = arquivo->FindItem(IdWx(cmd::NOVO))) novo->SetItemLabel(U("&Novo"));
    }
    // Editar goes right after the first menu.
    barra->Insert(1, editar, U("&Editar"));
    SetMenuBar(barra);
}

// The event passes through this window's own dispatch, including TryBefore and AoComando, as a
// menu click does.
void CJanelaResultado::EnviaComando(int id) {
    wxCommandEvent e(wxEVT_MENU, IdWx(id));
    e.SetEventObject(this);
    ProcessWindowEvent(e);
}

void CJanelaResultado::AoComando(wxCommandEvent& e) {
    const int id = e.GetId();
    CPaginaResultado* p = PaginaAtiva();
    if (!p || !m_pDoc) {
        e.Skip();
        return;
    }
    // A page that reports a state for the command and handles it takes precedence over everything
    // below.
    if (p->Estado(id) && p->ExecutaComando(id)) return;
    switch (id) {
    case cmd::COPIAR:
        p->Copia();
        return;
    case cmd::CONFIGURAR_PAGINA:
        ConfiguraPagina();
        return;
    case cmd::VISUALIZAR_IMPRESSAO:
        if (PaginasImpressao* imp = p->Impressao())
            m_pVisualizacao = VisualizaImpressao(this, *m_pDoc, *imp, p->TituloImpressao());
        return;
    case cmd::IMPRIMIR:
    case IMPRIMIR_DIRETO:
        if (PaginasImpressao* imp = p->Impressao())
            Imprime(this, *m_pDoc, *imp, p->TituloImpressao(), id == cmd::IMPRIMIR);
        return;
    case cmd::MODELOS:
        if (p->EscolheEquacao() && p->EscolhaHabilitada(*m_pDoc->Cabecalho())) EscolheEquacao();
        return;
    default:
        break;
    }
    if (Contem(p->Repassados(), id)) {
        // Posted, never run here: the model window may close this window.
        if (InterfaceJanelaModelo* modelo = JanelaModeloDe(m_pDoc))
            if (ComandosJanela(*modelo).Habilitado(id)) modelo->PostaComando(id);
        return;
    }
    // Model commands this page does not relay are swallowed, so they do not fall through to other
    // handlers.
    if (ComandosJanela::ComandoDoModelo(id)) return; // neither handled nor relayed here
    e.Skip();
}

void CJanelaResultado::AoAtualizarMenu(wxUpdateUIEvent& e) {
    const int id = e.GetId();
    CPaginaResultado* p = PaginaAtiva();
    if (!p || !m_pDoc) {
        e.Skip();
        return;
    }
    if (const auto estado = p->Estado(id)) {
        e.Enable(estado->bHabilitado);
        if (e.IsCheckable()) e.Check(estado->bMarcado);
        return;
    }
    const CabecalhoModelo& cab = *m_pDoc->Cabecalho();
    if (Proprio(id)) {
        switch (id) {
        case cmd::MODELOS:
            // The choice is enabled only when the page offers it, the model allows it, and a
            // dialog is installed.
            e.Enable(p->EscolheEquacao() && p->EscolhaHabilitada(cab) && DialogoEscolhaEquacao());
            break;
        case cmd::IMPRIMIR:
        case IMPRIMIR_DIRETO:
        case cmd::VISUALIZAR_IMPRESSAO:
            e.Enable(p->Impressao() != nullptr);
            break;
        default:
            e.Enable(true);
        }
        return;
    }
    if (Contem(p->Repassados(), id)) {
        InterfaceJanelaModelo* modelo = JanelaModeloDe(m_pDoc);
        e.Enable(modelo && ComandosJanela(*modelo).Habilitado(id));
        return;
    }
    if (ComandosJanela::ComandoDoModelo(id)) {
        e.Enable(false);
        return;
    }
    e.Skip();
}

void CJanelaResultado::EscolheEquacao() {
    CabecalhoModelo& cab = *m_pDoc->Cabecalho();
    // A protected model is not changed; the guard's message is shown through the model window, if
    // there is one.
    if (const auto msg = GuardaProtecao(cab)) {
        if (InterfaceJanelaModelo* modelo = JanelaModeloDe(m_pDoc)) modelo->Mensagem(*msg);
        return;
    }
    // The dialog saves the model and refreshes its windows when the choice changed.
    if (auto& dialogo = DialogoEscolhaEquacao()) dialogo(*m_pDoc, this);
}

void CJanelaResultado::ConfiguraPagina() {
    CConfigurarPagina dlg(m_pDoc, this);
    // A switch or the margins are written into the header at once: closed without
    // "Fechar", the change still waits to be saved.
    if (dlg.ShowModal() != wxID_OK && dlg.Alterado()) m_pDoc->Modify(true);
}
