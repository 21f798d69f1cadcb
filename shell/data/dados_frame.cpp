#include "shell/data/dados_frame.h"

#include "model/ui/dica_atualizacao.h"
#include "model/ui/quelto_doc.h"
#include "shell/data/dados_bar.h"
#include "shell/data/dados_editar_view.h"
#include "report_editor/ui/cores_formato.h"
#include "report_editor/ui/ids_relatorio.h"
#include "shell/data/janela_dados.h"
#include "shell/grade/grid_modelo.h"
#include "shell/impressao/configurar_pagina.h"

#include "resources/textos.h"
#include "shell/controles/ids_comando.h"
#include "shell/controles/pintura_unica.h"
#include "shell/nucleo/comandos_janela.h"

#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace {
constexpr int Menu(int idComando) { return IdWx(idComando); }
constexpr int ID_ADICIONAR_VARIOS = Menu(32829);
constexpr int ID_CLASSIFICAR = Menu(cmd::CLASSIFICAR);
// The program's edit commands, so that the main window's buttons reach them too.
constexpr int ID_COPIAR = Menu(cmd::COPIAR);
constexpr int ID_COLAR = Menu(cmdrel::COLAR);
constexpr int ID_SELECIONAR_AMOSTRA = Menu(32916);
constexpr int ID_RECONSIDERAR_VALIDACAO = Menu(32915);
constexpr int ID_NEGRITO = Menu(32806);
constexpr int ID_ITALICO = Menu(32808);
constexpr int ID_SUBLINHADO = Menu(32809);
constexpr int ID_COR = Menu(32807);
constexpr int ID_COR_FUNDO = Menu(32801);
constexpr int ID_CONFIGURAR_PAGINA = wxID_PAGE_SETUP;

CDadosFrame* FrameDe(wxView* v) {
    return v ? dynamic_cast<CDadosFrame*>(v->GetFrame()) : nullptr;
}

// The model commands this window passes on to its model window, which carries them out.
constexpr int kRepassados[] = {
    cmd::CALCULAR,        cmd::CORRELACOES,      cmd::EQUACAO,          cmd::OUTLIERS,
    cmd::PROJETAR,        cmd::RESIDUOS,         cmd::RESULTADOS,       cmd::OPERAR_DADOS,
    cmd::ALTERAR_NOME,    cmd::EXCLUIR_VARIAVEL, cmd::EXIBIR_VARIAVEIS, cmd::INCLUIR_VARIAVEL,
    cmd::OPERAR_VARIAVEL,
};

bool Repassado(int id) {
    for (int c : kRepassados)
        if (c == id) return true;
    return false;
}

// A passed-on model command in this window's menus: the short name of its prompt as the
// item, the prompt as its help text; 0 is a separator.
void ItemModelo(wxMenu* m, int id) {
    if (id == 0) {
        m->AppendSeparator();
        return;
    }
    const wxString prompt = wxString::FromUTF8(Texto(id));
    m->Append(IdWx(id), prompt.AfterFirst('\n'), prompt.BeforeFirst('\n'));
}

// The model's name with the mark of unsaved changes, as the model's own window shows it.
wxString Legenda(wxDocument* doc) {
    const auto* modelo = dynamic_cast<CQueltoDoc*>(doc);
    return (modelo ? modelo->NomeJanela() : doc->GetUserReadableName()) +
           (doc->IsModified() ? "*" : "") + " - Editar Dados";
}
} // namespace

InterfaceJanelaModelo* JanelaModeloDe(CQueltoDoc* doc) {
    if (!doc) return nullptr;
    for (wxView* v : doc->GetViewsVector())
        if (auto* janela = dynamic_cast<InterfaceJanelaModelo*>(v->GetFrame())) return janela;
    return nullptr;
}

void CDadosViewTab::OnUpdate(wxView*, wxObject* dica) {
    if (CDadosFrame* f = FrameDe(this)) f->AoAtualizar(CDicaAtualizacao::DeObjeto(dica));
}

void CDadosViewTab::OnChangeFilename() {
    if (CDadosFrame* f = FrameDe(this); f && GetDocument()) f->SetTitle(Legenda(GetDocument()));
}

bool CDadosViewTab::OnClose(bool) {
    CDadosFrame* f = FrameDe(this);
    if (f && !f->SemPergunta() && !f->PerguntaFechamento()) return false;
    // The model's own window comes forward, not whichever tab the notebook picks: what
    // follows (the calculation, a dialog) belongs to this model.
    if (auto* modelo = dynamic_cast<wxMDIChildFrame*>(
            JanelaModeloDe(dynamic_cast<CQueltoDoc*>(GetDocument()))))
        modelo->CallAfter([modelo] { modelo->Activate(); });
    return true;
}

bool CDadosViewTab::PerguntaAoFecharModelo() {
    CDadosFrame* f = FrameDe(this);
    return !f || f->SemPergunta() || f->PerguntaFechamento(false);
}

CDadosViewTab::~CDadosViewTab() {
    if (auto* doc = dynamic_cast<CQueltoDoc*>(GetDocument()))
        if (doc->m_pJanelaDados && doc->m_pJanelaDados == GetFrame()) doc->m_pJanelaDados = nullptr;
}

CDadosFrame::CDadosFrame(CQueltoDoc* doc, CDadosViewTab* view, wxMDIParentFrame* pai)
    : wxDocMDIChildFrame(doc, nullptr, pai, wxID_ANY,
                         Legenda(doc), wxDefaultPosition,
                         wxSize(1000, 640)),
      m_pDocumento(doc) {
    m_pBarra = new CDadosBar(this);
    m_pAbas = new wxNotebook(this, 1077, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
    m_pDados = new CDadosEditarView(m_pAbas, doc, m_pBarra);
    m_pAvaliandos = new CDadosAvalView(m_pAbas, doc, m_pBarra);
    m_pAbas->AddPage(m_pDados, "Dados", true);
    m_pAbas->AddPage(m_pAvaliandos, wxString::FromUTF8("Projeções"));
    auto* s = new wxBoxSizer(wxVERTICAL);
    s->Add(m_pBarra, 0, wxEXPAND);
    s->Add(m_pAbas, 1, wxEXPAND);
    SetSizer(s);
    MontaMenu();
    // The view joins once the window exists: events of the window's creation find none.
    SetView(view);
    view->SetDocChildFrame(this);

    m_pAbas->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& e) {
        AoMudarAba();
        e.Skip();
    });
    Bind(wxEVT_BUTTON, &CDadosFrame::AoComando, this);
    Bind(wxEVT_CHECKBOX, &CDadosFrame::AoComando, this);
    Bind(wxEVT_MENU, &CDadosFrame::AoComando, this);
    // A colour picked on the main window's format bar colours the current cell.
    // (The pick's pop-up menu has just taken the focus from the grid: no focus test here.)
    Bind(EVT_COR_FORMATO, [this](wxCommandEvent& e) {
        Ativa()->AplicaCor(static_cast<uint32_t>(e.GetExtraLong()), e.GetInt() == cmdfmt::COR_FUNDO);
    });
    Bind(wxEVT_UPDATE_UI, &CDadosFrame::AoAtualizarMenu, this);
    m_pBarra->Texto()->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        Ativa()->AplicaEdicao(m_pBarra->Texto()->GetValue().utf8_string());
        Ativa()->TeclaEnter(true);
    });
    // Tab in the edit box stores its text and moves on, as in the grid.
    m_pBarra->Texto()->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
        CDadosEditarView* v = Ativa();
        if (!v || e.GetKeyCode() != WXK_TAB || (e.GetModifiers() & ~wxMOD_SHIFT) != 0) {
            e.Skip();
            return;
        }
        v->AplicaEdicao(m_pBarra->Texto()->GetValue().utf8_string());
        v->TeclaTab(e.ShiftDown());
    });
    // A paste in the edit box (Ctrl+V, Shift+Insert, its own "Colar") goes to the grid as
    // a paste in the cell's own editor does.
    m_pBarra->Texto()->Bind(wxEVT_TEXT_PASTE, [this](wxClipboardTextEvent& e) {
        CDadosEditarView* v = Ativa();
        if (!v || !v->ColaDaBarra()) e.Skip();
    });
    // Typing in the box gives up a paste that still waits for the clipboard's owner, in
    // either tab (the box is theirs alike).
    m_pBarra->Texto()->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        m_pDados->Grade().AnotaDigitacao();
        m_pAvaliandos->Grade().AnotaDigitacao();
        e.Skip();
    });
    m_pBarra->Texto()->Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) {
        if (CDadosEditarView* v = Ativa())
            v->AplicaEdicao(m_pBarra->Texto()->GetValue().utf8_string());
        e.Skip();
    });
}

CDadosFrame::~CDadosFrame() {
    if (m_pDocumento && m_pDocumento->m_pJanelaDados == this)
        m_pDocumento->m_pJanelaDados = nullptr;
}

bool CDadosFrame::TryBefore(wxEvent& e) {
    // The main window's Salvar, Visualizar and Imprimir buttons are this window's items of
    // the same names: the same command, enabled as the item is.
    if (e.GetEventType() == wxEVT_MENU || e.GetEventType() == wxEVT_UPDATE_UI) {
        const int id = IdWx(e.GetId());
        if (id == IdWx(cmd::SALVAR)) e.SetId(wxID_SAVE);
        else if (id == IdWx(cmd::VISUALIZAR_IMPRESSAO)) e.SetId(wxID_PREVIEW);
        else if (id == IdWx(cmd::IMPRIMIR)) e.SetId(wxID_PRINT);
    }
    // Printing and saving are this window's own: the document manager, which sees
    // commands first, would print its current view's drawing (a blank page) and save
    // without the cell being edited.
    if (e.GetEventType() == wxEVT_MENU &&
        (e.GetId() == wxID_PRINT || e.GetId() == wxID_PREVIEW || e.GetId() == wxID_SAVE))
        return wxMDIChildFrame::TryBefore(e);
    return wxDocMDIChildFrame::TryBefore(e);
}

void CDadosFrame::MontaMenu() {
    auto* arquivo = new wxMenu;
    arquivo->Append(wxID_SAVE, "&Salvar\tCtrl+S");
    arquivo->AppendSeparator();
    arquivo->Append(ID_CONFIGURAR_PAGINA, wxString::FromUTF8("Configurar &página..."));
    arquivo->Append(wxID_PREVIEW, wxString::FromUTF8("&Visualizar impressão"));
    arquivo->Append(wxID_PRINT, "&Imprimir...\tCtrl+P");
    arquivo->AppendSeparator();
    arquivo->Append(ID_FECHAR_DADOS, "&Fechar");
    auto* editar = new wxMenu;
    editar->Append(ID_COPIAR, "&Copiar\tCtrl+C");
    editar->Append(ID_COLAR, "C&olar\tCtrl+V");
    auto* dados = new wxMenu;
    dados->Append(ID_ADICIONAR_VARIOS, "&Adicionar ...");
    dados->Append(ID_EXCLUIR, "&Excluir ...");
    dados->Append(ID_CLASSIFICAR, "&Classificar ...");
    dados->AppendSeparator();
    dados->Append(ID_SELECIONAR_AMOSTRA, "Selecionar amostra...");
    dados->Append(ID_RECONSIDERAR_VALIDACAO,
                  wxString::FromUTF8("Reconsiderar todos os dados da validação"));
    ItemModelo(dados, 0);
    ItemModelo(dados, cmd::OPERAR_DADOS);
    auto* variaveis = new wxMenu;
    for (int id : {cmd::INCLUIR_VARIAVEL, cmd::EXCLUIR_VARIAVEL, cmd::OPERAR_VARIAVEL, 0,
                   cmd::ALTERAR_NOME, cmd::EXIBIR_VARIAVEIS})
        ItemModelo(variaveis, id);
    auto* ferramentas = new wxMenu;
    for (int id : {cmd::CALCULAR, 0, cmd::EQUACAO, cmd::RESIDUOS, cmd::CORRELACOES, cmd::OUTLIERS,
                   0, cmd::PROJETAR, cmd::RESULTADOS})
        ItemModelo(ferramentas, id);
    auto* formatar = new wxMenu;
    formatar->AppendCheckItem(ID_NEGRITO, "&Negrito\tCtrl+B");
    formatar->AppendCheckItem(ID_ITALICO, wxString::FromUTF8("&Itálico\tCtrl+I"));
    formatar->AppendCheckItem(ID_SUBLINHADO, "&Sublinhado\tCtrl+U");
    formatar->AppendSeparator();
    formatar->Append(ID_COR, "&Cor");
    formatar->Append(ID_COR_FUNDO, "Cor de &fundo");
    auto* barra = new wxMenuBar;
    barra->Append(arquivo, "&Arquivo");
    barra->Append(editar, "&Editar");
    barra->Append(dados, "&Dados");
    barra->Append(variaveis, wxString::FromUTF8("&Variáveis"));
    barra->Append(ferramentas, "&Ferramentas");
    barra->Append(formatar, "F&ormatar");
    SetMenuBar(barra);
}

void CDadosFrame::Abre() {
    // One reading of the file serves both pages.
    const bool bCarregou = m_pDados->Abre(true, false);
    m_pAvaliandos->Abre(bCarregou);
    m_pDados->Ativa(true);
}

CDadosEditarView* CDadosFrame::Ativa() const {
    return m_pAbas->GetSelection() == 1 ? m_pAvaliandos : m_pDados;
}

void CDadosFrame::AoMudarAba() {
    if (CDadosEditarView* v = Ativa()) {
        v->Ativa(true);
        v->Grade().SetFocus();
    }
}

bool CDadosFrame::PerguntaFechamento(bool bRecalcula) {
    // The hidden tab's edits count as much as the shown one's: one question covers both.
    return m_pDados->PerguntaFechamento(bRecalcula, m_pAvaliandos);
}

void CDadosFrame::FechaSemPergunta() {
    m_bSemPergunta = true;
    Close(true);
}

void CDadosFrame::AoAtualizar(int nDica) {
    m_pDados->AoAtualizar(nDica);
    m_pAvaliandos->AoAtualizar(nDica);
}

void CDadosFrame::AoComando(wxCommandEvent& e) {
    CDadosEditarView* v = Ativa();
    // The main window's format bar sends the command numbers themselves.
    const int id = IdWx(e.GetId());
    switch (id) {
    case ID_DIRECAO_ENTER:
        v->AlternaEnter();
        break;
    case ID_FECHAR_DADOS:
        Close();
        break;
    case ID_ADICIONAR:
        v->IncluiDado();
        break;
    case ID_EXCLUIR:
        v->ExcluiDados();
        break;
    case ID_HABILITADO:
        v->AlternaHabilitacao(m_pBarra->Habilitado()->GetValue());
        break;
    case ID_VALIDACAO:
        v->AlternaValidacao(m_pBarra->Validacao()->GetValue());
        break;
    case ID_ADICIONAR_VARIOS:
        v->AdicionaDados();
        break;
    case ID_CLASSIFICAR:
        v->Classifica();
        break;
    case ID_SELECIONAR_AMOSTRA:
        v->SelecionaAmostra();
        break;
    case ID_RECONSIDERAR_VALIDACAO:
        v->ReconsideraValidacao();
        break;
    case ID_NEGRITO:
        v->AlternaEstilo(EstiloCelula::Negrito);
        break;
    case ID_ITALICO:
        v->AlternaEstilo(EstiloCelula::Italico);
        break;
    case ID_SUBLINHADO:
        v->AlternaEstilo(EstiloCelula::Sublinhado);
        break;
    case ID_COR:
    case ID_COR_FUNDO:
        v->AplicaCor(id == ID_COR ? CorTextoEscolhida().GetRGB() : CorFundoEscolhida().GetRGB(),
                     id == ID_COR_FUNDO);
        break;
    case wxID_SAVE:
        v->Salva();
        break;
    case ID_COPIAR:
        v->Grade().Copia();
        break;
    case ID_COLAR:
        v->Grade().ColaAreaTransferencia();
        break;
    case wxID_PRINT:
        v->Imprime(false);
        break;
    case wxID_PREVIEW:
        v->Imprime(true);
        break;
    case ID_CONFIGURAR_PAGINA: {
        CConfigurarPagina dlg(m_pDocumento, this);
        dlg.ShowModal();
        break;
    }
    default:
        if (!Repassa(IdComando(e.GetId()))) e.Skip();
    }
}

bool CDadosFrame::Repassa(int id) {
    if (!Repassado(id)) return false;
    InterfaceJanelaModelo* modelo = JanelaModeloDe(m_pDocumento);
    if (!modelo) return true;
    // Text being typed, in the cell's own editor or in the bar, reaches its cell first (a
    // tool-bar click leaves either focused), so that the model window's save question
    // covers it.
    CDadosEditarView* v = Ativa();
    if (v->Grade().IsCellEditControlEnabled()) v->Grade().DisableCellEditControl();
    if (m_pBarra->Texto()->IsEnabled()) v->AplicaEdicao(m_pBarra->Texto()->GetValue().utf8_string());
    // Posted: the command may close this window, which must not happen inside its handler.
    modelo->PostaComando(id);
    return true;
}

void CDadosFrame::AoAtualizarMenu(wxUpdateUIEvent& e) {
    const bool bDados = Ativa() == m_pDados;
    const int id = IdWx(e.GetId());
    switch (id) {
    case ID_SELECIONAR_AMOSTRA:
    case ID_RECONSIDERAR_VALIDACAO:
        e.Enable(bDados);
        break;
    case ID_COR:
    case ID_COR_FUNDO:
    case ID_NEGRITO:
    case ID_ITALICO:
    case ID_SUBLINHADO: {
        e.Enable(Ativa()->EstiloDisponivel());
        if (id == ID_COR || id == ID_COR_FUNDO)
            break;
        const EstiloCelula estilo = id == ID_NEGRITO   ? EstiloCelula::Negrito
                                    : id == ID_ITALICO ? EstiloCelula::Italico
                                                              : EstiloCelula::Sublinhado;
        e.Check(Ativa()->EstiloMarcado(estilo));
        break;
    }
    case ID_COLAR:
        e.Enable(CGridModelo::AreaTransferenciaTemTexto());
        break;
    case ID_COPIAR:
    case ID_CLASSIFICAR:
        e.Enable(true);
        break;
    default: {
        // Passed-on commands follow the model window's rules; any other model command
        // (the model window's tool-bar buttons) does nothing here and is disabled.
        const int id = IdComando(e.GetId());
        if (Repassado(id)) {
            InterfaceJanelaModelo* modelo = JanelaModeloDe(m_pDocumento);
            e.Enable(modelo && ComandosJanela(*modelo).Habilitado(id));
        } else if (ComandosJanela::ComandoDoModelo(id)) {
            e.Enable(false);
        } else {
            e.Skip();
        }
    }
    }
}

CDadosFrame* AbreJanelaDados(CQueltoDoc* doc, wxMDIParentFrame* pai) {
    if (!doc) return nullptr;
    if (auto* aberta = dynamic_cast<CDadosFrame*>(doc->m_pJanelaDados)) {
        aberta->Activate();
        aberta->Raise();
        return aberta;
    }
    if (doc->IsModified()) {
        NotificadorJanela aviso(pai);
        std::string texto = MSG_SALVAR_MODELO;
        texto.replace(texto.find("%1"), 2, doc->GetUserReadableName().utf8_string());
        const RespostaPergunta r =
            aviso.Pergunta(texto, BotoesPergunta::SimNaoCancelar, IconeMensagem::Pergunta);
        if (r == RespostaPergunta::Sim) doc->Save();
        if (doc->IsModified()) return nullptr;
    }
    doc->LiberaDados();
    CongelaAteAcomodar(pai);
    auto* view = new CDadosViewTab;
    view->SetDocument(doc);
    auto* frame = new CDadosFrame(doc, view, pai);
    view->SetFrame(frame);
    doc->m_pJanelaDados = frame;
    // Shown before it reads the records: a failed reading says so in a message box, whose
    // idle time brings the newest MDI page forward, which GTK cannot do while the page is
    // hidden (see CJanelaResultado::Inicia).
    frame->Show();
    frame->Abre();
    frame->Activate();
    // The keys go to the grid from the start; the MDI tab takes the focus on showing, so
    // the grid asks for it after that.
    frame->CallAfter([frame] {
        if (CDadosEditarView* v = frame->Ativa()) v->Grade().SetFocus();
    });
    return frame;
}

bool FechaJanelaDados(CQueltoDoc* doc) {
    auto* frame = doc ? dynamic_cast<CDadosFrame*>(doc->m_pJanelaDados) : nullptr;
    if (!frame) return true;
    if (!frame->PerguntaFechamento(false)) return false;
    frame->FechaSemPergunta();
    return true;
}
