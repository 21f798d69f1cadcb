/*
 * Builds and runs the window of one open model. The file menu gets print items, and a floating
 * list of header fields can be shown or hidden. A splitter holds the model list on the left and
 * the summary pane on the right, and the pane keeps its width when the window is resized. Model
 * command ids are routed to ComandosJanela, which calls back the InterfaceJanelaModelo methods
 * here, and nearly all of them delegate to the CQueltoDoc. Result windows come from registered
 * factories and live in the document's slots, which are cleared when a window is destroyed and
 * emptied before the frame goes.
 */
#include "shell/janelas/child_frame.h"

#include "model/ambiente.h"
#include "model/ui/assistente_modelo.h"
#include "model/ui/digitar_senha_dlg.h"
#include "model/ui/pasta_dialogo.h"
#include "model/ui/quelto_doc.h"
#include "model/ui/tipologias_dlg.h"
#include "network/treinamento_rna.h"
#include "platform/color_grafico.h"
#include "platform/foco_gtk.h"
#include "report_editor/ui/editor_programa.h"
#include "shell/app/objetos_biblioteca.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/controles/notificador_wx.h"
#include "shell/controles/pintura_unica.h"
#include "shell/data/janela_dados.h"
#include "shell/dialogos/alterar_nome_variaveis_dlg.h"
#include "shell/dialogos/calculadora.h"
#include "shell/dialogos/reconsiderar_variaveis_dlg.h"
#include "shell/dialogos/termo_dependente_dlg.h"
#include "shell/impressao/configurar_pagina.h"
#include "shell/janelas/adaptador_documento.h"
#include "shell/controles/ids_comando.h"
#include "shell/janelas/janelas_resultado.h"
#include "shell/janelas/menus.h"
#include "shell/janelas/primeira_exibicao.h"
#include "shell/janelas/quelto_view.h"
#include "shell/janelas/report_ctrl_modelo.h"
#include "shell/janelas/resumo_view.h"

#include <wx/app.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/minifram.h>
#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

namespace {

// The length is taken from the view, so the text need not end in a null.
wxString U(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }

// Commands of other subsystems whose windows or dialogs this program does not have yet.
bool SemJanela(int id) {
    // Only K_MEDIAS is listed, and ComandoDisponivel reports it as unavailable.
    switch (id) {
    case cmd::K_MEDIAS:
        return true;
    default:
        return false;
    }
}

CCalculadora* Calculadora() {
    // Looks for a window named "calculadora" among the application's top window and its children.
    // The result is null when there is no application, no top window, or the window found is not a
    // CCalculadora.
    wxWindow* principal = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    return principal ? dynamic_cast<CCalculadora*>(
                           wxWindow::FindWindowByName("calculadora", principal))
                     : nullptr;
}

} // namespace

CChildFrame::CChildFrame(wxDocument* doc, CQueltoView* view)
    : wxDocMDIChildFrame(doc, view, dynamic_cast<wxMDIParentFrame*>(wxTheApp->GetTopWindow()),
                         wxID_ANY, dynamic_cast<CQueltoDoc*>(doc)->NomeJanela(), wxDefaultPosition,
                         wxSize(900, 600)),
      m_pVista(view) {
    wxMenu* arquivo = nullptr;
    // CriaMenu must fill arquivo, because the loop below dereferences it.
    SetMenuBar(CriaMenu(true, &arquivo));
    // The summary pane's preview and printing, before "Importar Banco de Dados".
    std::size_t pos = 0;
    // Stops at the first separator, or at the item count when there is none. Example: with a
    // separator at index 3, the new separator goes to 3, preview to 4 and print to 5. The old
    // separator moves to 6 and still comes before what it used to introduce.
    while (pos < arquivo->GetMenuItemCount() && !arquivo->FindItemByPosition(pos)->IsSeparator())
        ++pos;
    arquivo->Insert(pos++, wxID_SEPARATOR);
    arquivo->Insert(pos++, IdWx(cmd::VISUALIZAR_IMPRESSAO), U("&Visualizar Impressão"),
                    U("Exibir as páginas como serão impressas"));
    arquivo->Insert(pos, IdWx(cmd::IMPRIMIR), U("&Imprimir ...\tCtrl+P"), U("Imprimir"));
    m_historico.Usa(doc->GetDocumentManager(), arquivo);

    // Placed 100 pixels from the left and a third of the way down the screen, so y is 300 on a
    // screen 900 pixels high.
    m_pBarraCampos = new wxMiniFrame(this, wxID_ANY, wxString::FromUTF8("Campos do Cabeçalho"),
                                     wxPoint(100, wxSystemSettings::GetMetric(wxSYS_SCREEN_Y) / 3),
                                     wxSize(200, 220), wxCAPTION | wxCLOSE_BOX | wxRESIZE_BORDER);
    m_pCampos = new wxListBox(m_pBarraCampos, 1043);
    m_pCampos->SetToolTip(wxString::FromUTF8("Clique duas vezes para mostrar a coluna"));
    // The close box only hides the bar, so its list survives and AlternaBarraCampos can show it
    // again. Being a child of this frame, it is destroyed with the frame.
    m_pBarraCampos->Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { m_pBarraCampos->Hide(); });
    m_pBarraCampos->Hide();
    VisivelComoGtk(m_pBarraCampos);

    // Created at the frame's size: a splitter at its default size lays the list out a few
    // pixels high before the first size event, and GTK complains about its scroll bar.
    m_pDivisor = new wxSplitterWindow(this, wxID_ANY, wxDefaultPosition, GetClientSize(),
                                      wxSP_LIVE_UPDATE | wxSP_3DSASH);
    auto* esquerda = new wxPanel(m_pDivisor);
    auto* ladoEsquerdo = new wxBoxSizer(wxVERTICAL);
    esquerda->SetSizer(ladoEsquerdo);
    m_pVistaResumo = new CPropertyGridView;
    m_pResumo = m_pVistaResumo->Cria(m_pDivisor, dynamic_cast<CQueltoDoc*>(doc), this);
    // The pane is never narrower than the summary view needs, and the 380 default is a floor.
    m_nLarguraResumo = std::max(m_nLarguraResumo, m_pVistaResumo->LarguraNecessaria());
    // A zero minimum lets the sash go anywhere, even leaving one pane with no width.
    m_pDivisor->SetMinimumPaneSize(0);
    // A negative position counts from the right edge, so -380 gives the right pane 380 pixels.
    m_pDivisor->SplitVertically(esquerda, m_pResumo, -m_nLarguraResumo);
    view->CriaLista(esquerda, m_pCampos);
    ladoEsquerdo->Add(view->Lista(), 1, wxEXPAND);
    // The summary pane keeps its width when the window is resized (a sash gravity would
    // lose it for good to a passing tiny size while the window is maximized); dragging the
    // sash sets the width. The splitter also moves its sash by itself, and says so with the
    // same event, when a passing size leaves the sash outside it or its left pane too
    // narrow (as when the main window is restored from maximized): such a move is not the
    // user's width, and the pane takes its width back when the window grows again.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
        // Example: with a client width of 1200 and a pane width of 380, the sash goes to 820. At a
        // width of 300, the sash is left where the splitter put it, and the stored width is
        // untouched for when the window grows.
        const wxSize c = GetClientSize();
        m_pDivisor->SetSize(c);
        if (c.x > m_nLarguraResumo)
            m_pDivisor->SetSashPosition(c.x - m_nLarguraResumo);
        e.Skip();
    });
    m_pDivisor->Bind(wxEVT_SPLITTER_SASH_POS_CHANGING, [this](wxSplitterEvent& e) {
        // Only a user drag sends the changing event, so this flag separates the user's moves from
        // the splitter's own.
        m_bArrastandoDivisor = true;
        e.Skip();
    });
    m_pDivisor->Bind(wxEVT_SPLITTER_SASH_POS_CHANGED, [this](wxSplitterEvent& e) {
        // Example: with a client width of 1200 and the sash dropped at 800, the pane width becomes
        // 400. Clearing the flag afterwards keeps a later move made by the splitter from being
        // stored.
        if (m_bArrastandoDivisor)
            m_nLarguraResumo = m_pDivisor->GetClientSize().x - e.GetSashPosition();
        m_bArrastandoDivisor = false;
        e.Skip();
    });

    // Every id in the range that the command table claims gets both its action and its enabled
    // state from m_comandos.
    for (int id = 32800; id < 32960; ++id)
        if (ComandosJanela::ComandoDoModelo(id)) {
            Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_comandos.Executa(e.GetId()); }, id);
            Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_comandos.Habilitado(e.GetId())); }, id);
        }
    // These two are routed explicitly, apart from the range test above.
    for (int id : {cmd::CONFIGURAR_PAGINA, cmd::BARRA_CAMPOS}) {
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { m_comandos.Executa(e.GetId()); }, id);
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_comandos.Habilitado(e.GetId())); }, id);
    }
    // The menu item's check mark follows whether the floating bar is shown.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(m_pBarraCampos->IsShown()); },
         cmd::BARRA_CAMPOS);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
        // Save is enabled only while a document exists and is marked modified.
        e.Enable(Documento() && Documento()->IsModified());
    }, cmd::SALVAR);
    // The model view passes printing to the summary pane.
    for (int id : {cmd::IMPRIMIR, cmd::VISUALIZAR_IMPRESSAO}) {
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) {
            // Printing goes to the summary view, and only the preview id asks for a preview.
            if (m_pVistaResumo)
                m_pVistaResumo->Imprime(e.GetId() == cmd::VISUALIZAR_IMPRESSAO);
        }, id);
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Enable(m_pVistaResumo != nullptr); }, id);
    }
    Maximize(true);
}

bool CChildFrame::TryBefore(wxEvent& e) {
    // The id translation runs before the base class searches its handlers, so the bindings above
    // see the translated id.
    TraduzIdComando(e);
    return wxDocMDIChildFrame::TryBefore(e);
}

CQueltoDoc* CChildFrame::Documento() const { return dynamic_cast<CQueltoDoc*>(GetDocument()); }

bool CChildFrame::Destroy() {
    // Result windows are destroyed while the document is still reachable, then the summary view is
    // deleted, and only then does the frame itself go.
    if (Documento())
        for (int s = 0; s < NUMERO_SLOTS; ++s)
            DestroiJanela(static_cast<SlotJanela>(s));
    // The pane's view leaves the document with its window; the document goes with its
    // last view.
    delete m_pVistaResumo;
    m_pVistaResumo = nullptr;
    return wxDocMDIChildFrame::Destroy();
}

Notificador& CChildFrame::Avisos() {
    // A notifier from the document's services is preferred. Otherwise one shared NotificadorWx is
    // rebuilt on each call, parented to whichever frame asked last.
    if (Notificador* n = CQueltoDoc::Servicos().notificador)
        return *n;
    static NotificadorWx padrao;
    padrao = NotificadorWx(this);
    return padrao;
}

void CChildFrame::Mensagem(std::string_view texto, IconeMensagem icone, std::string_view titulo) {
    Avisos().Mensagem(texto, icone, titulo);
}

RespostaPergunta CChildFrame::Pergunta(std::string_view texto, BotoesPergunta botoes,
                                       IconeMensagem icone) {
    return Avisos().Pergunta(texto, botoes, icone);
}

CabecalhoModelo* CChildFrame::Cabecalho() { return Documento() ? Documento()->Cabecalho() : nullptr; }
bool CChildFrame::Modificado() { return Documento()->IsModified(); }
void CChildFrame::MarcaModificado() { Documento()->Modify(true); }
std::string CChildFrame::Titulo() { return Documento()->GetUserReadableName().utf8_string(); }
std::filesystem::path CChildFrame::Caminho() { return Documento()->Modelo().Caminho(); }
// The commands save after changing the header in memory, which does not mark the document:
// the file is written whether or not it was marked modified.
bool CChildFrame::Salva() {
    Documento()->Modify(true);
    return Documento()->Save();
}
bool CChildFrame::CarregaDados() { return Documento()->CarregaDados(); }
ListaDados* CChildFrame::ListaDeDados() { return &Documento()->Dados(); }
bool CChildFrame::GravaDados() { return Documento()->GravaDados(); }
void CChildFrame::LiberaDados() { Documento()->LiberaDados(); }
bool CChildFrame::RecarregaCabecalho() { return Documento()->Modelo().RecarregaCabecalho(); }
void CChildFrame::Atualiza(int nDica) { Documento()->Atualiza(nDica); }

void CChildFrame::PostaComando(int id) {
    // The event is queued, so the command runs after the current handler returns. wxQueueEvent
    // takes ownership of the heap event.
    auto* e = new wxCommandEvent(wxEVT_MENU, id);
    e->SetEventObject(this); // a clipboard read under way holds it back by its window
    wxQueueEvent(this, e);
}

// A slot is available when a factory is registered for it, and open when the document's slot holds
// a window.
bool CChildFrame::JanelaDisponivel(SlotJanela slot) { return JanelaResultado(slot) != nullptr; }
bool CChildFrame::JanelaAberta(SlotJanela slot) { return SlotDoDocumento(*Documento(), slot) != nullptr; }

void CChildFrame::TrazJanela(SlotJanela slot) {
    if (wxWindow* w = SlotDoDocumento(*Documento(), slot)) {
        // An MDI child is activated so its tab becomes current. Any other window is only raised.
        if (auto* filho = dynamic_cast<wxMDIChildFrame*>(w))
            filho->Activate();
        w->Raise();
    }
}

void CChildFrame::AbreJanela(SlotJanela slot) {
    const FabricaJanela* fabrica = JanelaResultado(slot);
    if (!fabrica)
        return;
    CQueltoDoc* doc = Documento();
    // The weak reference turns null if the focused window dies while the new window is being
    // built.
    wxWeakRef<wxWindow> anterior(wxWindow::FindFocus());
    CongelaAteAcomodar(GetMDIParent());
    wxWindow* janela = (*fabrica)(*doc, GetMDIParent());
    // When the factory gives no window, the slot keeps what it held.
    if (!janela)
        return;
    SlotDoDocumento(*doc, slot) = janela;
    janela->Bind(wxEVT_DESTROY, [doc, slot, janela](wxWindowDestroyEvent& e) {
        // The window check ignores destroy events of other windows. The slot check keeps a slot
        // that already holds a newer window from being cleared.
        if (e.GetWindow() == janela && SlotDoDocumento(*doc, slot) == janela)
            SlotDoDocumento(*doc, slot) = nullptr;
        e.Skip();
    });
    AjustaTamanhosIniciais(janela);
    // The earlier focus holder is passed on only while it still exists and is not being deleted.
    FocoAoRealizar(janela, anterior && !anterior->IsBeingDeleted() ? anterior.get() : nullptr);
    janela->Show();
}

void CChildFrame::DestroiJanela(SlotJanela slot) {
    // The slot is cleared before Destroy, so the destroy handler above leaves it alone and no
    // lookup finds a dying window.
    wxWindow*& w = SlotDoDocumento(*Documento(), slot);
    if (w) {
        wxWindow* janela = w;
        w = nullptr;
        janela->Destroy();
    }
}

// The global qualifier calls the free function of the same name, not this member.
bool CChildFrame::FechaJanelaDados() { return ::FechaJanelaDados(Documento()); }

bool CChildFrame::FechaJanelasResultado() {
    // The data window closes first. Nothing is destroyed until every open window's question has
    // passed, and a refusal at any step returns false.
    if (!FechaJanelaDados())
        return false;
    if (!PerguntaFechamentoJanelas(*Documento()))
        return false;
    for (int s = 0; s < NUMERO_SLOTS; ++s)
        DestroiJanela(static_cast<SlotJanela>(s));
    return true;
}

ResultadoChamada CChildFrame::ChamaBiblioteca(BibliotecaQlt biblioteca, int ordinal) {
    BibliotecaCompanheira b(DiretorioPrograma());
    // The library gets the program's folder and this model's path.
    return b.Chama(biblioteca, ordinal, Caminho(), EliminaObjetosDaBiblioteca);
}

bool CChildFrame::ComandoDisponivel(int id) {
    // Dialog commands are available only once their hook has been provided, and training needs
    // both of its hooks. Every other id is available unless SemJanela lists it.
    if (id == cmd::MODELOS)
        return static_cast<bool>(DialogoEscolhaEquacao());
    if (id == cmd::ANALISE_VARIANCIA)
        return static_cast<bool>(DialogoAnaliseVariancia());
    if (id == cmd::OUTLIERS)
        return static_cast<bool>(DialogoOutliers());
    if (id == cmd::TREINAMENTO_RNA)
        return DialogosRNA().opcoes && DialogosRNA().progresso;
    return !SemJanela(id);
}

bool CChildFrame::OpcoesTreinamentoRNA(CabecalhoModelo& copia) {
    return DialogosRNA().opcoes(*Documento(), copia, this);
}

std::unique_ptr<ProgressoTreinamento> CChildFrame::ProgressoTreinamentoRNA() {
    // The progress dialog is parented to the main window, not to this frame.
    return DialogosRNA().progresso(*Documento(), wxTheApp->GetTopWindow());
}

bool CChildFrame::EscolheEquacao() {
    auto& f = DialogoEscolhaEquacao();
    // Returns false when the hook is empty, without opening anything.
    return f && f(*Documento(), this);
}

void CChildFrame::AnaliseVariancia() {
    if (auto& f = DialogoAnaliseVariancia())
        f(*Documento(), this);
}

void CChildFrame::Outliers() {
    if (auto& f = DialogoOutliers())
        f(*Documento(), this);
}

void CChildFrame::RelatorioResultados() {
    AbreRelatorioResultados(this, Documento());
}

bool CChildFrame::TermoDependente() {
    // The adapter lives on the stack only as long as the modal dialog that uses it.
    AdaptadorDocumento doc(*Documento());
    CTermoDependenteDlg dlg(this, doc);
    return dlg.ShowModal() == wxID_OK;
}

void CChildFrame::ReconsiderarVariaveis() {
    AdaptadorDocumento doc(*Documento());
    CReconsiderarVariaveis dlg(this, doc);
    dlg.ShowModal();
}

void CChildFrame::AlterarNomes() {
    AdaptadorDocumento doc(*Documento());
    CAlterarNomeVariaveis dlg(this, doc, Avisos());
    dlg.ShowModal();
}

bool CChildFrame::Propriedades(CabecalhoModelo& copia, bool bComTitulo) {
    return ExecutaPropriedadesModelo(this, copia, Documento()->Modelo().Senha(), bComTitulo,
                                     CQueltoDoc::Servicos().notificador);
}

bool CChildFrame::DigitaSenha() {
    CQueltoDoc* doc = Documento();
    // A password hook from the services takes the place of the default prompt.
    if (const auto& f = CQueltoDoc::Servicos().pedeSenha)
        return f(*doc->Cabecalho(), doc->Modelo().Senha());
    return PedeSenhaModelo(*doc->Cabecalho(), doc->Modelo().Senha());
}

std::optional<ArquivoExportacao> CChildFrame::EscolheArquivoExportacao(const std::string& nome) {
    // The dialog starts in the folder of the document's file, suggesting the given name with
    // ".tzw".
    wxFileDialog dlg(this, U(textos_comandos::TITULO_EXPORTAR),
                     PastaInicialDialogo(Documento()->GetFilename()), U(nome) + ".tzw",
                     U(textos_comandos::FILTRO_EXPORTAR), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    int tipo = 0;
    const wxString caminho = MostraDialogoSalvar(dlg, &tipo, true);
    // An empty path means the dialog was cancelled. The folder is remembered only when a file was
    // chosen.
    if (caminho.empty())
        return std::nullopt;
    LembraPastaDialogo(caminho);
    // The export is a spreadsheet when the chosen file type equals TIPO_PLANILHA.
    return ArquivoExportacao{CQueltoDoc::Caminho(caminho), tipo == textos_comandos::TIPO_PLANILHA};
}

bool CChildFrame::ExportaPlanilha(const std::filesystem::path& arquivo, int& erro) {
    // errno is preset so that a failure that sets no error reports -1 instead of a stale value,
    // and success always reports 0.
    errno = -1;
    const bool ok = Documento()->ExportaPlanilha(wxString(arquivo.c_str(), *wxConvFileName)) != 0;
    erro = ok ? 0 : errno;
    return ok;
}

bool CChildFrame::ExportaTramvo(const std::filesystem::path& arquivo, int& erro) {
    errno = -1;
    const bool ok = Documento()->ExportaTramvo530(wxString(arquivo.c_str(), *wxConvFileName));
    erro = ok ? 0 : errno;
    return ok;
}

void CChildFrame::Tipologias() {
    const auto& amb = CQueltoDoc::Servicos().ambiente;
    CTipologiasDlg dlg(this, amb.pastaUsuario, amb.pastaPrograma);
    dlg.ShowModal();
}

void CChildFrame::PersonalizaGraficos() { ::PersonalizaGraficos(nullptr); }

void CChildFrame::ConfiguraPagina() {
    CConfigurarPagina dlg(Documento(), this);
    const int r = dlg.ShowModal();
    // A switch or the margins are written into the header at once: closed without
    // "Fechar", the change still waits to be saved.
    if (r != wxID_OK && dlg.Alterado())
        MarcaModificado();
}

void CChildFrame::AlternaCalculadora() {
    if (CCalculadora* c = Calculadora())
        c->Alterna();
}

void CChildFrame::AlternaBarraCampos() {
    m_pBarraCampos->Show(!m_pBarraCampos->IsShown());
    // When shown, the bar is raised so it sits above the frame.
    if (m_pBarraCampos->IsShown())
        m_pBarraCampos->Raise();
}
