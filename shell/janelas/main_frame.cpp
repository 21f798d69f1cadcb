#include "shell/janelas/main_frame.h"

#include "report_editor/tipos_documento.h"
#include "report_editor/ui/barra_formato.h"
#include "report_editor/ui/ids_relatorio.h"

#include "model/ambiente.h"
#include "model/rodada_saida.h"
#include "platform/simbolo_gtk.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "shell/dialogos/imagens.h"
#include "shell/janelas/abas_mdi.h"
#include "shell/janelas/icones_programa.h"
#include "shell/janelas/janelas_resultado.h"
#include "shell/controles/ids_comando.h"
#include "shell/janelas/menus.h"
#include "shell/nucleo/comandos_modelo.h"
#include "shell/nucleo/instancia_unica.h"

#include <wx/app.h>
#include <wx/aui/dockart.h>
#include <wx/aui/floatpane.h>
#include <wx/dnd.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <algorithm>
#include <map>
#include <tuple>

#include <unistd.h>

namespace {

wxString U(const char* s) { return wxString::FromUTF8(s); }

// The tool bars in the order they are created: bar id, row and buttons (0 = separator). The
// format bar's boxes and buttons are the report editor's own.
struct GrupoBarra {
    int id;
    int fila;
    const char* nome;
    std::vector<int> botoes;
};
const GrupoBarra GRUPOS[5] = {
    {cmd::BARRA_PADRAO, 0, "Padrão",
     {cmd::NOVO, cmd::ABRIR, 0, cmd::SALVAR, 0, cmdrel::LOCALIZAR, 0, cmdrel::DESFAZER, 0,
      cmdrel::RECORTAR, cmd::COPIAR, cmdrel::COLAR, 0, cmd::VISUALIZAR_IMPRESSAO, 0,
      cmd::IMPRIMIR}},
    {cmd::BARRA_EDICAO, 0, "Edição",
     {cmd::EDITAR_DADOS, cmd::OPERAR_DADOS, 0, cmd::CLASSIFICAR, 0, cmd::EXIBIR_VARIAVEIS,
      cmd::INCLUIR_VARIAVEL, cmd::EXCLUIR_VARIAVEL, cmd::OPERAR_VARIAVEL}},
    {cmd::BARRA_ESTATISTICA, 0, "Estatística",
     {cmd::CALCULAR, cmd::MODELOS, 0, cmd::PROJETAR, 0, cmd::EQUACAO, cmd::RESIDUOS,
      cmd::OUTLIERS, cmd::CORRELACOES, cmd::ADERENCIA}},
    {cmd::BARRA_FORMATACAO, 1, "Formatar", {}},
    {cmd::BARRA_EXIBICAO, 1, "Exibição", {cmd::AJUDA_CONTEXTO, 0, cmd::CALCULADORA, 0, cmd::SAIR}},
};

// The tool tip of a command: the part of its prompt after "\n". Classificar has no prompt:
// its tip is its name.
wxString Dica(int id) {
    if (id == cmd::CLASSIFICAR)
        return "Classificar";
    const wxString p = U(Texto(id));
    const int n = p.Find('\n');
    return n != wxNOT_FOUND ? p.Mid(static_cast<size_t>(n) + 1) : p;
}

// The fly-by text of a command, shown in the status bar while the pointer is over its button.
wxString Prompt(int id) {
    const wxString p = U(Texto(id));
    return p.BeforeFirst('\n');
}

class AlvoArquivos : public wxFileDropTarget {
public:
    explicit AlvoArquivos(CMainFrame* f) : m_f(f) {}
    bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& arquivos) override {
        m_f->AbreArquivos(arquivos);
        return true;
    }

private:
    CMainFrame* m_f;
};

// The notebook of windows tells the main window when its current page changes or a page
// goes: it shows the menu bar of the window in front at once.
void AoMudarPagina(void*, void*, unsigned, void* dados) {
    static_cast<CMainFrame*>(dados)->MostraMenuDaAtiva();
}

void LigaMudancasPagina(CMainFrame* f) {
#ifdef __WXGTK__
    using Conecta = unsigned long (*)(void*, const char*, void (*)(), void*, void*, int);
    static Conecta conecta = nullptr;
    if (!conecta) Resolve(conecta, "g_signal_connect_data");
    wxWindow* cliente = f->GetClientWindow();
    if (!conecta || !cliente || !cliente->GetHandle()) return;
    constexpr int G_CONNECT_AFTER = 1;
    for (const char* sinal : {"switch-page", "page-removed"})
        conecta(static_cast<void*>(cliente->GetHandle()), sinal,
                reinterpret_cast<void (*)()>(&AoMudarPagina), f, nullptr, G_CONNECT_AFTER);
#endif
}

// The notebook's signals to this frame undone: the windows it still holds go with it after
// the frame's own part is gone.
void DesligaMudancasPagina(CMainFrame* f) {
#ifdef __WXGTK__
    using Desconecta = unsigned (*)(void*, int, unsigned, unsigned, void*, void*, void*);
    static Desconecta desconecta = nullptr;
    if (!desconecta) Resolve(desconecta, "g_signal_handlers_disconnect_matched");
    wxWindow* cliente = f->GetClientWindow();
    constexpr int G_SIGNAL_MATCH_DATA = 16;
    if (desconecta && cliente && cliente->GetHandle())
        desconecta(static_cast<void*>(cliente->GetHandle()), G_SIGNAL_MATCH_DATA, 0, 0, nullptr,
                   nullptr, f);
#endif
}

// The window in front: the notebook's current page. GetActiveChild answers nothing while a
// closed window is still among the client's children.
wxMDIChildFrame* JanelaEmFrente(wxMDIParentFrame* f) {
#ifdef __WXGTK__
    using Atual = int (*)(void*);
    using Pagina = void* (*)(void*, int);
    static Atual atual = nullptr;
    static Pagina pagina = nullptr;
    if (!atual) {
        Resolve(atual, "gtk_notebook_get_current_page");
        Resolve(pagina, "gtk_notebook_get_nth_page");
    }
    wxWindow* cliente = f->GetClientWindow();
    if (!atual || !pagina || !cliente || !cliente->GetHandle()) return nullptr;
    const int i = atual(cliente->GetHandle());
    void* w = i >= 0 ? pagina(cliente->GetHandle(), i) : nullptr;
    if (!w) return nullptr;
    for (wxWindow* filho : cliente->GetChildren())
        if (auto* janela = dynamic_cast<wxMDIChildFrame*>(filho);
            janela && !janela->IsBeingDeleted() && janela->GetHandle() == w)
            return janela;
    return nullptr;
#else
    return f->GetActiveChild();
#endif
}

// Shows or hides a menu bar, attached to its window while shown (as wx's idle time keeps it).
void MostraMenu(wxMenuBar* barra, wxFrame* dono, bool bMostrar) {
    if (!barra || barra->IsShown() == bMostrar) return;
    if (bMostrar) {
        barra->Show(true);
        if (barra->GetFrame() != dono) {
            if (barra->IsAttached()) barra->Detach();
            barra->Attach(dono);
        }
    } else {
        barra->Show(false);
        if (barra->IsAttached()) barra->Detach();
    }
}

// A tool bar never stands in less than its own thickness (its height in a row, its width in a
// column), whatever room the manager's layout has left it: GTK draws a bar given fewer pixels
// than its padding with a negative content size.
class BarraFerramentas : public wxToolBar {
public:
    using wxToolBar::wxToolBar;

protected:
    void DoSetSize(int x, int y, int largura, int altura, int flags) override {
        const wxSize melhor = GetBestSize();
        const int espessura = IsVertical() ? melhor.x : melhor.y;
        if (largura >= 0) largura = std::max(largura, espessura);
        if (altura >= 0) altura = std::max(altura, espessura);
        wxToolBar::DoSetSize(x, y, largura, altura, flags);
    }
};

// Turns the bar into a column or a row of its buttons.
void DefineColuna(wxToolBar* barra, bool bColuna) {
    const long estilo = barra->GetWindowStyleFlag() & ~(wxTB_HORIZONTAL | wxTB_VERTICAL);
    barra->SetWindowStyleFlag(estilo | (bColuna ? wxTB_VERTICAL : wxTB_HORIZONTAL));
    barra->Realize();
}

// Its size as a column or a row, turned to it just now.
wxSize MedeComo(wxToolBar* barra, bool bColuna) {
    DefineColuna(barra, bColuna);
    barra->InvalidateBestSize();
    return barra->GetBestSize();
}
} // namespace

CMainFrame::CMainFrame(wxDocManager* gerente, OpcoesPrograma& opcoes)
    : wxDocMDIParentFrame(gerente, nullptr, wxID_ANY, U(TITULO), wxDefaultPosition,
                          wxSize(1200, 800)),
      m_opcoes(opcoes) {
    SetName("Quelto");
    wxMenu* arquivo = nullptr;
    SetMenuBar(CriaMenu(false, &arquivo));
    m_historico.Usa(gerente, arquivo);
    MontaBarras();
    LigaMudancasPagina(this);
    CreateStatusBar(3);
    const int larguras[3] = {-1, 50, 50};
    GetStatusBar()->SetStatusWidths(3, larguras);
    SetStatusText("Pronto", 0);
    SetDropTarget(new AlvoArquivos(this));

    Bind(wxEVT_MENU, [gerente](wxCommandEvent&) { gerente->CreateDocument(wxString(), wxDOC_NEW); }, cmd::NOVO);
    Bind(wxEVT_MENU, [this, gerente](wxCommandEvent&) { AbreArquivo(gerente, this); }, cmd::ABRIR);
    // The first recent file, as the welcome window asks for it: the framework's own entry.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        wxQueueEvent(this, new wxCommandEvent(wxEVT_MENU, wxID_FILE1));
    }, cmd::ARQUIVO_RECENTE_1);
    Bind(wxEVT_MENU, [gerente](wxCommandEvent&) {
        if (wxDocument* d = gerente->GetCurrentDocument())
            if (d->Close())
                d->DeleteAllViews();
    }, cmd::FECHAR);
    Bind(wxEVT_MENU, [gerente](wxCommandEvent&) {
        if (wxDocument* d = gerente->GetCurrentDocument())
            d->Save();
    }, cmd::SALVAR);
    Bind(wxEVT_MENU, [gerente](wxCommandEvent&) {
        if (wxDocument* d = gerente->GetCurrentDocument())
            d->SaveAs();
    }, cmd::SALVAR_COMO);
    for (int id : {cmd::FECHAR, cmd::SALVAR, cmd::SALVAR_COMO})
        Bind(wxEVT_UPDATE_UI, [gerente](wxUpdateUIEvent& e) { e.Enable(gerente->GetCurrentDocument() != nullptr); }, id);
    // The model commands of the edition and statistics bars belong to the windows that show
    // them in their menus, which enable them first; where no window handles them (no
    // document, a report) they are off.
    for (const GrupoBarra& g : {GRUPOS[1], GRUPOS[2]})
        for (int id : g.botoes)
            if (id != 0 && id != cmd::CLASSIFICAR)
                Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(false); }, id);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (JanelaTabelaNormal())
            JanelaTabelaNormal()(this);
    }, cmd::TABELA_NORMAL);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { Close(); }, cmd::SAIR);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { IniciaBrevan(); }, cmd::IMPORTAR_BANCO);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OrganizaBarras(); }, cmd::ORGANIZAR_BARRAS);
    for (int id : {cmd::BARRA_PADRAO, cmd::BARRA_EDICAO, cmd::BARRA_ESTATISTICA, cmd::BARRA_EXIBICAO,
                   cmd::BARRA_FORMATACAO}) {
        Bind(wxEVT_MENU, [this](wxCommandEvent& e) { AlternaBarra(e.GetId()); }, id);
        Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(BarraVisivel(e.GetId())); }, id);
    }
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        GetStatusBar()->Show(!GetStatusBar()->IsShown());
        SendSizeEvent();
    }, cmd::BARRA_STATUS);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(GetStatusBar()->IsShown()); }, cmd::BARRA_STATUS);
    // Help has no file on this platform; printing belongs to the windows that print (a
    // model window's summary pane, the report editor), and editing and sorting to the
    // windows that edit or sort, which enable them first: a command that no window there
    // handles is off.
    for (int id : {cmd::AJUDA_TOPICOS, cmd::AJUDA_CONTEXTO, cmd::IMPRIMIR,
                   cmd::VISUALIZAR_IMPRESSAO, cmdrel::LOCALIZAR, cmdrel::DESFAZER,
                   cmdrel::RECORTAR, cmdrel::COLAR, cmd::CLASSIFICAR})
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) { e.Enable(false); }, id);
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& e) {
        e.Enable(wxFileExists(wxString((DiretorioPrograma() / "Brevan").c_str(), *wxConvFileName)));
    }, cmd::IMPORTAR_BANCO);
    InstalaFechamentoAbas(this);
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::AoFechar, this);
    Bind(wxEVT_MOVE, &CMainFrame::AoMover, this);
    Bind(wxEVT_IDLE, &CMainFrame::AoOcioso, this);
}

void CMainFrame::AoFechar(wxCloseEvent& e) {
    if (e.CanVeto() && !PerguntaDocumentos()) {
        e.Veto();
        return;
    }
    // Every question answered: the framework closes the documents, asking nothing again.
    e.Skip();
}

bool CMainFrame::PerguntaDocumentos() {
    wxDocManager* gerente = GetDocumentManager();
    if (!gerente) return true;
    RodadaSaida rodada;
    // A model: its data window's and projection window's questions, then its own.
    const auto pergunta = [](wxDocument* d) {
        if (auto* modelo = dynamic_cast<CQueltoDoc*>(d)) {
            for (wxView* v : modelo->GetViewsVector())
                if (auto* edicoes = dynamic_cast<VisaoComEdicoes*>(v);
                    edicoes && !edicoes->PerguntaAoFecharModelo())
                    return false;
            if (!PerguntaFechamentoJanelas(*modelo)) return false;
        }
        return d->OnSaveModified();
    };
    const wxDocVector documentos = gerente->GetDocumentsVector();
    for (const bool bModelos : {true, false})
        for (wxDocument* d : documentos)
            if ((dynamic_cast<CQueltoDoc*>(d) != nullptr) == bModelos && !pergunta(d)) {
                // Cancelar, or a save that failed: every window stays, and every answer
                // of the round is taken back, to be asked again.
                rodada.Desfaz();
                return false;
            }
    return true;
}

bool CMainFrame::TryBefore(wxEvent& e) {
    TraduzIdComando(e);
    return wxDocMDIParentFrame::TryBefore(e);
}

void CMainFrame::MontaBarras() {
    m_gerente.SetManagedWindow(this); // the windows' tabs become the centre pane
    int posicao[2] = {0, 0};
    for (std::size_t g = 0; g < m_pBarras.size(); ++g) {
        auto* barra = new BarraFerramentas(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                           wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER);
        barra->SetName(U(GRUPOS[g].nome));
        barra->SetToolBitmapSize(wxSize(22, 22));
        if (GRUPOS[g].id == cmd::BARRA_FORMATACAO)
            AcrescentaBarraFormato(barra);
        for (int id : GRUPOS[g].botoes) {
            if (id == 0) {
                barra->AddSeparator();
                continue;
            }
            barra->AddTool(IdWx(id), Dica(id), IconeComando(id), Dica(id), wxITEM_NORMAL)
                ->SetLongHelp(Prompt(id));
            // No help system: off from the start, as its menu item.
            if (id == cmd::AJUDA_CONTEXTO)
                barra->EnableTool(IdWx(id), false);
        }
        // Measured once in a column and once in a row; it starts in its row.
        m_tamanhoColuna[g] = MedeComo(barra, true);
        m_tamanhoFila[g] = MedeComo(barra, false);
        m_pBarras[g] = barra;
        const int fila = GRUPOS[g].fila;
        m_gerente.AddPane(barra, wxAuiPaneInfo()
                                     .Name(U(GRUPOS[g].nome))
                                     .Caption(U(GRUPOS[g].nome))
                                     .ToolbarPane()
                                     .Top()
                                     .Row(fila)
                                     .Position(posicao[fila]++)
                                     .BestSize(m_tamanhoFila[g]));
    }
    m_gerente.Update();
    m_arranjoInicial = m_gerente.SavePerspective();
}

CMainFrame::~CMainFrame() {
    DesligaMudancasPagina(this);
    // A floating bar's window asks the manager about itself while it goes: the bars come
    // home and their windows go now, while the manager lives.
    for (const wxWeakRef<wxToolBar>& barra : m_pBarras)
        if (barra) {
            wxAuiPaneInfo& p = m_gerente.GetPane(barra.get());
            if (p.IsOk() && p.frame) {
                barra->Reparent(this);
                p.frame = nullptr;
            }
        }
    const wxWindowList filhos = GetChildren();
    for (wxWindow* w : filhos)
        if (auto* f = dynamic_cast<wxAuiFloatingFrame*>(w)) {
            wxPendingDelete.DeleteObject(f);
            delete f;
        }
    m_gerente.UnInit();
}

CMainFrame::Gerente::Gerente(CMainFrame& f) : m_f(f) {
    Bind(wxEVT_MOTION, &Gerente::AoMover, this);
    // The manager stands first among the frame's handlers and keeps an MDI frame's size
    // events to itself: the frame notes its placement here, before the manager lays out.
    Bind(wxEVT_SIZE, [this](wxSizeEvent& e) { m_f.AoTamanho(e); });
}

// The manager docks a dragged bar on the left or right when the pointer passes beyond that
// side of the tabs' area; a window maximized on the screen leaves the pointer no room there,
// so the last pixels of each side count as beyond it.
void CMainFrame::Gerente::AoMover(wxMouseEvent& e) {
    constexpr int BORDA = 3;
    if (m_action == actionDragToolbarPane && m_frame) {
        const int largura = m_frame->GetClientSize().x;
        if (e.m_x >= 0 && e.m_x < BORDA)
            e.m_x = -1;
        else if (e.m_x >= largura - BORDA && e.m_x < largura)
            e.m_x = largura;
    }
    e.Skip();
}

// A click on a floating bar makes its window the active one; once the button's command has
// run, the main window is active again, so that the keys go on to the window they went to.
wxAuiFloatingFrame* CMainFrame::Gerente::CreateFloatingFrame(wxWindow* pai, const wxAuiPaneInfo& p) {
    wxAuiFloatingFrame* janela = wxAuiManager::CreateFloatingFrame(pai, p);
    janela->Bind(wxEVT_TOOL, [this](wxCommandEvent& e) {
        e.Skip();
        m_f.CallAfter([this] {
            if (!m_f.IsBeingDeleted())
                m_f.Raise();
        });
    });
    return janela;
}

bool CMainFrame::Gerente::ProcessDockResult(wxAuiPaneInfo& alvo, const wxAuiPaneInfo& nova) {
    if (!wxAuiManager::ProcessDockResult(alvo, nova))
        return false;
    m_f.Orienta(alvo, !alvo.IsFloating() && (alvo.dock_direction == wxAUI_DOCK_LEFT ||
                                            alvo.dock_direction == wxAUI_DOCK_RIGHT));
    m_f.m_bFilasAVer = true;
    return true;
}

void CMainFrame::Orienta(wxAuiPaneInfo& painel, bool bColuna) {
    for (std::size_t g = 0; g < m_pBarras.size(); ++g) {
        wxToolBar* barra = m_pBarras[g].get();
        if (!barra || painel.window != barra)
            continue;
        painel.BestSize(bColuna ? m_tamanhoColuna[g] : m_tamanhoFila[g]).GripperTop(bColuna);
        painel.floating_size = wxDefaultSize;
        // The manager tries a drop on copies of its panes to draw the hint; only its own
        // record of the pane turns the bar itself.
        if (&painel == &m_gerente.GetPane(barra) && barra->IsVertical() != bColuna)
            DefineColuna(barra, bColuna);
        return;
    }
}

// A row of bars wider than the window would leave the last bar's buttons beyond its edge,
// where nothing reaches them. The row's bars first close the gaps between them; the bars
// that still do not fit go to a row of their own next to it, nearer the tabs. Only after a
// bar was dropped: the main window is tiny for a moment at start-up, and its rows are not
// broken for that.
void CMainFrame::AjustaFilas() {
    if (!m_bFilasAVer || m_gerente.Arrastando())
        return;
    m_bFilasAVer = false;
    wxAuiDockArt* arte = m_gerente.GetArtProvider();
    const int alca = arte->GetMetric(wxAUI_DOCKART_GRIPPER_SIZE);
    const int borda = arte->GetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE);
    struct Membro {
        wxAuiPaneInfo* painel;
        int inteira; // the bar's own width
        int extra;   // its gripper and border
    };
    std::map<std::tuple<int, int, int>, std::vector<Membro>> filas;
    for (std::size_t g = 0; g < m_pBarras.size(); ++g) {
        wxToolBar* barra = m_pBarras[g].get();
        if (!barra)
            continue;
        wxAuiPaneInfo& p = m_gerente.GetPane(barra);
        if (!p.IsOk() || !p.IsShown() || !p.IsDocked() ||
            (p.dock_direction != wxAUI_DOCK_TOP && p.dock_direction != wxAUI_DOCK_BOTTOM))
            continue;
        const int extra = (p.HasGripper() && !p.HasGripperTop() ? alca : 0) + (p.HasBorder() ? 2 * borda : 0);
        filas[{p.dock_direction, p.dock_layer, p.dock_row}].push_back({&p, m_tamanhoFila[g].x, extra});
    }
    const int largura = GetClientSize().x;
    bool bMudou = false;
    for (auto& [fila, membros] : filas) {
        // In the order they stand on screen (the manager's order for bars of one position).
        std::stable_sort(membros.begin(), membros.end(), [](const Membro& a, const Membro& b) {
            return std::pair(a.painel->window->GetPosition().x, a.painel->dock_pos) <
                   std::pair(b.painel->window->GetPosition().x, b.painel->dock_pos);
        });
        // Where the row ends as the manager lays it out: each bar at its position or right
        // after the one before it.
        int fim = 0;
        for (const Membro& m : membros)
            fim = std::max(fim, m.painel->dock_pos) + m.extra + m.inteira;
        if (fim <= largura)
            continue;
        // The bars that fit, one after the other; at least the first.
        std::size_t cabem = 0;
        int posicao = 0;
        for (; cabem < membros.size(); ++cabem) {
            const Membro& m = membros[cabem];
            if (cabem > 0 && posicao + m.extra + m.inteira > largura)
                break;
            bMudou |= m.painel->dock_pos != posicao;
            m.painel->dock_pos = posicao;
            posicao += m.extra + m.inteira;
        }
        if (cabem == membros.size())
            continue;
        // The rest to a new row next to this one, the rows beyond it one further.
        const auto [direcao, camada, linha] = fila;
        wxAuiPaneInfoArray& paineis = m_gerente.GetAllPanes();
        for (std::size_t i = 0; i < paineis.GetCount(); ++i) {
            wxAuiPaneInfo& p = paineis.Item(i);
            if (p.IsToolbar() && p.dock_direction == direcao && p.dock_layer == camada && p.dock_row > linha)
                ++p.dock_row;
        }
        posicao = 0;
        for (std::size_t i = cabem; i < membros.size(); ++i) {
            membros[i].painel->dock_row = linha + 1;
            membros[i].painel->dock_pos = posicao;
            posicao += membros[i].extra + membros[i].inteira;
        }
        // The rows are read again at the next idle time: the new one may be too wide too.
        m_bFilasAVer = true;
        m_gerente.Update();
        return;
    }
    if (bMudou)
        m_gerente.Update();
}

wxToolBar* CMainFrame::Barra(int id) const {
    for (std::size_t g = 0; g < m_pBarras.size(); ++g)
        if (GRUPOS[g].id == id)
            return m_pBarras[g].get();
    return nullptr;
}

bool CMainFrame::BarraVisivel(int id) const {
    wxToolBar* barra = Barra(id);
    return barra && const_cast<Gerente&>(m_gerente).GetPane(barra).IsShown();
}

void CMainFrame::AlternaBarra(int id) {
    MostraBarra(id, !BarraVisivel(id));
}

void CMainFrame::MostraBarra(int id, bool bMostrar) {
    wxToolBar* barra = Barra(id);
    if (!barra)
        return;
    wxAuiPaneInfo& p = m_gerente.GetPane(barra);
    if (!p.IsOk() || p.IsShown() == bMostrar)
        return;
    p.Show(bMostrar);
    m_gerente.Update();
}

void CMainFrame::OrganizaBarras() {
    m_gerente.LoadPerspective(m_arranjoInicial, false);
    for (const wxWeakRef<wxToolBar>& barra : m_pBarras)
        if (barra)
            Orienta(m_gerente.GetPane(barra.get()), false);
    m_gerente.Update();
}

wxIcon CMainFrame::ObtemIcone(int tipo) const {
    wxIcon icone;
    icone.CopyFromBitmap(IconeFigura(static_cast<Figura>(IconeDoTipo(tipo)), 32));
    return icone;
}

void CMainFrame::MostraBarraFormato(bool bMostrar) {
    MostraBarra(cmd::BARRA_FORMATACAO, bMostrar);
}

void CMainFrame::AbreArquivos(const wxArrayString& arquivos) {
    if (arquivos.empty())
        return;
    bool bAberto = false;
    {
        // The message below is the only one: wx's own log of the failure is left out.
        wxLogNull silencio;
        bAberto = GetDocumentManager()->CreateDocument(arquivos[0], wxDOC_SILENT) != nullptr;
    }
    if (!bAberto)
        wxMessageBox(U("Não foi possível abrir o arquivo selecionado!"), "Quelto",
                     wxOK | wxICON_EXCLAMATION, this);
}

bool CMainFrame::IniciaBrevan() {
    const std::filesystem::path programa = DiretorioPrograma() / "Brevan";
    if (::access(programa.c_str(), X_OK) != 0)
        return false;
    const wxString caminho(programa.c_str(), *wxConvFileName);
    const wchar_t* argumentos[] = {caminho.wc_str(), nullptr};
    return wxExecute(argumentos, wxEXEC_ASYNC | wxEXEC_NOHIDE) > 0;
}

std::string CMainFrame::CaminhoAtivo() const {
    wxDocument* d = GetDocumentManager()->GetCurrentDocument();
    auto* doc = dynamic_cast<CQueltoDoc*>(d);
    return doc ? doc->Modelo().Caminho().string() : std::string();
}

bool CMainFrame::AtivaModelo(const std::string& caminho) {
    for (wxDocument* d : GetDocumentManager()->GetDocumentsVector()) {
        auto* doc = dynamic_cast<CQueltoDoc*>(d);
        if (!doc || doc->Modelo().Caminho().empty() ||
            CaminhoCanonico(doc->Modelo().Caminho()) != caminho)
            continue;
        if (wxView* vista = doc->GetFirstView())
            if (auto* janela = dynamic_cast<wxMDIChildFrame*>(vista->GetFrame()))
                janela->Activate();
        return true;
    }
    return false;
}

void CMainFrame::GuardaRetangulo() {
    if (IsMaximized() || IsIconized())
        return;
    const wxRect r = GetRect();
    m_opcoes.rectJanela = {r.x, r.y, r.x + r.width, r.y + r.height};
}

void CMainFrame::AoTamanho(wxSizeEvent& e) {
    m_opcoes.bMaximizada = IsMaximized() ? 1 : 0;
    GuardaRetangulo();
    // The maximized state reaches wx with the manager's state event, which may come after
    // the size: the check waits for both.
    CallAfter(&CMainFrame::ConfereRestauracao);
    e.Skip();
}

void CMainFrame::ConfereRestauracao() {
    const bool bMaximizada = IsMaximized();
    const bool bEraMaximizada = m_bEraMaximizada;
    m_bEraMaximizada = bMaximizada;
    if (!bEraMaximizada || bMaximizada || IsIconized() || m_rectRestaurado.IsEmpty())
        return;
    // Smaller than any size a user would give the window: the menu and tool bar alone.
    const wxSize s = GetSize();
    if (s.x < 320 || s.y < 240)
        SetSize(m_rectRestaurado);
}

void CMainFrame::AoMover(wxMoveEvent& e) {
    GuardaRetangulo();
    e.Skip();
}

// wxGTK's MDI frame marks the arrival of a child and, at the next idle time, brings the last
// tab forward and attaches its window's menu bar without asking whether it already is. A
// child removed before that idle time (a window opened and closed in one command) leaves
// the mark behind; the last tab is then a window whose menu bar is attached, and wx asserts
// ("menubar already attached!"). The tab is brought forward here as wx would, and the mark
// is dropped when there is nothing left to attach: the ordinary idle handling shows the
// active window's menu bar.
void CMainFrame::OnInternalIdle() {
#ifdef __WXGTK__
    if (m_justInserted && GetClientWindow()) {
        wxMDIChildFrame* ultima = nullptr;
        for (wxWindow* w : GetClientWindow()->GetChildren())
            if (auto* filho = dynamic_cast<wxMDIChildFrame*>(w); filho && !filho->IsBeingDeleted())
                ultima = filho;
        if (ultima)
            ultima->Activate();
        wxMDIChildFrame* ativa = GetActiveChild();
        wxMenuBar* barra = ativa ? ativa->GetMenuBar() : nullptr;
        if (barra && barra->GetFrame() == ativa)
            m_justInserted = false;
    }
#endif
    wxDocMDIParentFrame::OnInternalIdle();
}

void CMainFrame::MostraMenuDaAtiva() {
    if (IsBeingDeleted() || !GetClientWindow()) return;
    wxMDIChildFrame* ativa = JanelaEmFrente(this);
    wxMenuBar* barraAtiva = ativa ? ativa->GetMenuBar() : nullptr;
    // A window still being built has no menu bar yet: wx gives it one at idle time.
    if (ativa && !barraAtiva) return;
    for (wxWindow* w : GetClientWindow()->GetChildren())
        if (auto* filho = dynamic_cast<wxMDIChildFrame*>(w); filho && filho != ativa)
            MostraMenu(filho->GetMenuBar(), filho, false);
    MostraMenu(barraAtiva, ativa, true);
    MostraMenu(GetMenuBar(), this, barraAtiva == nullptr);
}

void CMainFrame::AoOcioso(wxIdleEvent& e) {
    AjustaFilas();
    wxDocument* d = GetDocumentManager()->GetCurrentDocument();
    const auto* modelo = dynamic_cast<CQueltoDoc*>(d);
    const wxString titulo =
        d ? U(TITULO) + " - " + (modelo ? modelo->NomeJanela() : d->GetUserReadableName())
          : U(TITULO);
    if (GetTitle() != titulo)
        SetTitle(titulo);
    if (GetStatusBar()) {
        const wxString cap = wxGetKeyState(WXK_CAPITAL) ? "CAP" : "";
        const wxString num = wxGetKeyState(WXK_NUMLOCK) ? "NUM" : "";
        if (GetStatusBar()->GetStatusText(1) != cap)
            SetStatusText(cap, 1);
        if (GetStatusBar()->GetStatusText(2) != num)
            SetStatusText(num, 2);
    }
    e.Skip();
}
