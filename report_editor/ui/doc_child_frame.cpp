/*
 * Builds the MDI child frame of a report: its own menu bar, a ruler above the rich-text control,
 * and handlers for keyboard focus and for showing the ruler. Menu items are created with IdWx ids,
 * and every event passes TraduzIdComando in TryBefore before the base class routes it. GuardaTipo
 * and CarregaTipo save and restore the main window's bar layout for each document type in the
 * program options. SetStatusText forwards text to the main window's status bar.
 */
#include "report_editor/ui/doc_child_frame.h"

#include "report_editor/medidas.h"
#include "report_editor/tipos_documento.h"
#include "platform/foco_gtk.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/ids_relatorio.h"
#include "report_editor/ui/text_ruler.h"
#include "report_editor/ui/wordpad_view.h"
#include "shell/controles/dispoe_controle.h"
#include "shell/controles/ids_comando.h"
#include "shell/nucleo/comandos_modelo.h"
#include "shell/nucleo/opcoes_programa.h"

#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/weakref.h>

namespace {

wxString U(const char* s) { return wxString::FromUTF8(s); }

// Each menu item carries the IdWx form of the program's command id.
void Item(wxMenu* m, int id, const char* texto) { m->Append(IdWx(id), U(texto)); }

// Returns the report's menu bar, and hands back its file menu through saidaArquivo for the
// caller's m_historico.
wxMenuBar* MenuRelatorio(wxMenu** saidaArquivo) {
    auto* barra = new wxMenuBar;
    auto* arquivo = new wxMenu;
    Item(arquivo, cmd::NOVO, "&Novo\tCtrl+N");
    Item(arquivo, cmd::ABRIR, "&Abrir ...\tCtrl+O");
    Item(arquivo, cmd::FECHAR, "&Fechar");
    Item(arquivo, cmd::SALVAR, "&Salvar\tCtrl+S");
    Item(arquivo, cmd::SALVAR_COMO, "Salvar &como ...");
    arquivo->AppendSeparator();
    Item(arquivo, cmdrel::CONFIGURAR_PAGINA, "Configurar Pá&gina ...");
    Item(arquivo, cmdrel::IMPRIMIR, "&Imprimir ...\tCtrl+P");
    Item(arquivo, cmdrel::VISUALIZAR, "&Visualizar Impressão");
    arquivo->AppendSeparator();
    Item(arquivo, cmdrel::ENVIAR, "&Enviar...");
    arquivo->AppendSeparator();
    Item(arquivo, cmd::SAIR, "Sai&r");
    barra->Append(arquivo, U("&Arquivo"));
    *saidaArquivo = arquivo;

    auto* editar = new wxMenu;
    Item(editar, cmdrel::DESFAZER, "&Desfazer\tCtrl+Z");
    Item(editar, cmdrel::REFAZER, "&Refazer\tCtrl+Y");
    editar->AppendSeparator();
    Item(editar, cmdrel::RECORTAR, "Recor&tar\tCtrl+X");
    Item(editar, cmdrel::COPIAR, "&Copiar\tCtrl+C");
    Item(editar, cmdrel::COLAR, "C&olar\tCtrl+V");
    Item(editar, cmdrel::LIMPAR, "&Limpar\tDel");
    Item(editar, cmdrel::SELECIONAR_TUDO, "Selecionar tu&do\tCtrl+A");
    editar->AppendSeparator();
    Item(editar, cmdrel::LOCALIZAR, "Locali&zar...\tCtrl+F");
    Item(editar, cmdrel::REPETIR, "Localizar &próxima\tF3");
    Item(editar, cmdrel::SUBSTITUIR, "&Substituir...\tCtrl+H");
    barra->Append(editar, U("&Editar"));

    auto* exibir = new wxMenu;
    exibir->AppendCheckItem(IdWx(cmdrel::REGUA), U("&Régua"));
    exibir->AppendCheckItem(IdWx(cmd::BARRA_FORMATACAO), U("&Barra de Ferramentas Formatação"));
    exibir->AppendCheckItem(IdWx(cmd::BARRA_STATUS), U("Barra de &Status"));
    exibir->AppendSeparator();
    Item(exibir, cmdrel::OPCOES, "&Opções...");
    barra->Append(exibir, U("E&xibir"));

    auto* inserir = new wxMenu;
    Item(inserir, cmdrel::DATA_HORA, "&Data e Hora...");
    barra->Append(inserir, U("&Inserir"));

    auto* formatar = new wxMenu;
    Item(formatar, cmdrel::FONTE, "&Fonte...");
    Item(formatar, cmdrel::MARCADOR, "&Marcadores");
    Item(formatar, cmdrel::PARAGRAFO, "&Parágrafo...");
    Item(formatar, cmdrel::TABULACOES, "&Tabulações...");
    barra->Append(formatar, U("&Formatar"));
    return barra;
}

} // namespace

CDocChildFrame::CDocChildFrame(wxDocument* doc, CWordPadView* view, wxMDIParentFrame* pai)
    : wxDocMDIChildFrame(doc, view, pai, wxID_ANY, doc->GetUserReadableName(),
                         wxDefaultPosition, wxSize(900, 700)) {
    SetName("relatorio");
    wxMenu* arquivo = nullptr;
    SetMenuBar(MenuRelatorio(&arquivo));
    // The document manager's history is tied to the file menu that MenuRelatorio handed back.
    m_historico.Usa(doc->GetDocumentManager(), arquivo);
    m_pCtrl = new CControleRico(this, wxID_ANY);
    m_pRegua = new CTextRuler(this, view);
    // The ruler keeps its own height above the text, and the text takes the rest of the frame.
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pRegua, 0, wxEXPAND);
    s->Add(m_pCtrl, 1, wxEXPAND);
    SetSizer(s);
    // GTK lays the page out once with the sizes the controls were created with, before the
    // sizer gives them the page's: the text, at wx's default size, would be smaller than its
    // scroll bars.
    AjustaTamanhosIniciais(this);
    // The text takes the keyboard whenever the window becomes the active one.
    Bind(wxEVT_ACTIVATE, [this](wxActivateEvent& e) {
        if (e.GetActive())
            m_pCtrl->CallAfter([c = wxWeakRef<wxWindow>(m_pCtrl)] {
                FocaQuandoRealizado(c.get());
            });
        // The event is skipped so the base frame still handles the activation.
        e.Skip();
    });
    // The ruler's menu item flips m_bReguaVisivel, and its check mark follows that flag.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { MostraRegua(!m_bReguaVisivel); }, cmdrel::REGUA);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) { e.Check(m_bReguaVisivel); }, cmdrel::REGUA);
}

bool CDocChildFrame::TryBefore(wxEvent& e) {
    // Each id passes TraduzIdComando before the base class routes the event. The ruler handlers
    // above are bound to cmdrel::REGUA, while its menu item was created as IdWx(cmdrel::REGUA).
    TraduzIdComando(e);
    return wxDocMDIChildFrame::TryBefore(e);
}

void CDocChildFrame::MostraRegua(bool bMostrar) {
    m_bReguaVisivel = bMostrar;
    m_pRegua->Show(bMostrar);
    // Layout gives the ruler's room to the text when the ruler is hidden, and takes it back when
    // it is shown.
    Layout();
}

void CDocChildFrame::GuardaTipo(int tipo) {
    // A negative type, or options not yet loaded, saves nothing.
    if (tipo < 0 || !Editor().opcoes)
        return;
    std::vector<std::uint8_t>& layout = LookupTypeDockLayout(*Editor().opcoes, tipo, true);
    // The type's stored layout is emptied, then refilled with the current bar layout when the
    // parent is the editor's main window.
    layout.clear();
    if (auto* principal = dynamic_cast<JanelaPrincipalEditor*>(GetMDIParent()))
        principal->GuardaLayoutBarras(layout);
}

void CDocChildFrame::CarregaTipo(int tipo) {
    if (tipo < 0)
        return;
    auto* principal = dynamic_cast<JanelaPrincipalEditor*>(GetMDIParent());
    // Plain-text types hide the format bar and the ruler.
    if (tipo == TIPO_TEXTO || tipo == TIPO_TEXTO_OEM) {
        if (principal)
            principal->MostraBarraFormato(false);
        MostraRegua(false);
    }
    m_nIcone = IconeDoTipo(tipo);
    if (principal) {
        SetIcon(principal->ObtemIcone(tipo));
        if (Editor().opcoes)
            principal->AplicaLayoutBarras(LookupTypeDockLayout(*Editor().opcoes, tipo, true));
    }
}

// The main window's status bar draws itself at once (wx updates it synchronously). A window
// still being built (a new report laying out its text) is not on screen yet: drawn then, the
// main window's tabs show the new page's tab before GTK has given it a size.
void CDocChildFrame::SetStatusText(const wxString& texto, int campo) {
    // Text for a frame that is not shown is dropped rather than kept.
    if (!IsShown())
        return;
    if (wxFrame* f = GetMDIParent())
        if (f->GetStatusBar()) {
            f->SetStatusText(texto, campo);
            // Update paints the status bar at once instead of waiting for the next repaint.
            f->GetStatusBar()->Update();
        }
}
