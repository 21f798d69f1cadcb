/*
 * Shows a model's variables in a CReportCtrlModelo in the model window's left pane, as a wx
 * document/view view. OnCreate makes the CChildFrame. CriaLista then builds the list, reads the
 * display switches and column widths from the profile, and only after that lets OnUpdate refill
 * it. Column widths are the shared state: width 0 means hidden, and every hidden column is listed
 * in the fields list box, where a double click shows it again.
 */
#include "shell/janelas/quelto_view.h"

#include "model/ui/dica_atualizacao.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "shell/controles/pintura_unica.h"
#include "shell/janelas/child_frame.h"
#include "shell/janelas/icones_programa.h"
#include "shell/janelas/perfil_wx.h"
#include "shell/janelas/report_ctrl_modelo.h"
#include "shell/nucleo/comandos_modelo.h"
#include "shell/nucleo/variaveis_modelo.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>

namespace {
wxString U(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CQueltoView, wxView);

PerfilUsuario* CQueltoView::ms_pPerfil = nullptr;

// Menu commands reaching this view toggle the four display switches through AlternaEstilo, and
// update-UI events check them through Estilo.
CQueltoView::CQueltoView() {
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { AlternaEstilo(e.GetId()); }, cmd::ALTERNAR_CORES);
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { AlternaEstilo(e.GetId()); }, cmd::LINHAS_GRADE);
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { AlternaEstilo(e.GetId()); }, cmd::EXIBIR_SELECAO);
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { AlternaEstilo(e.GetId()); }, cmd::LINHA_VERTICAL);
    for (int id : {cmd::ALTERNAR_CORES, cmd::LINHAS_GRADE, cmd::EXIBIR_SELECAO, cmd::LINHA_VERTICAL})
        Bind(wxEVT_UPDATE_UI, [this, id](wxUpdateUIEvent& e) { e.Check(Estilo(id)); }, id);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SalvaConfiguracoes(); }, cmd::SALVAR_CONFIGURACOES);
    // If the clipboard cannot be opened, nothing is copied. Once SetData runs, the clipboard owns
    // the data object.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject(TextoSelecionado()));
            wxTheClipboard->Close();
        }
    }, cmd::COPIAR);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
        e.Enable(m_pLista && m_pLista->GetSelection() >= 0);
    }, cmd::COPIAR);
}

CQueltoDoc* CQueltoView::Documento() const { return dynamic_cast<CQueltoDoc*>(GetDocument()); }

CQueltoView::~CQueltoView() {
    // Closing the model window's tab deletes the view before the window: the list and the
    // fields bar keep nothing that calls the view.
    if (m_vigiaLista) {
        // The weak reference becomes null when the list window is destroyed, so m_pLista is
        // touched only while it exists. The callbacks capture this and would otherwise outlive the
        // view.
        m_pLista->AoMarcar = nullptr;
        m_pLista->AoCabecalho = nullptr;
        m_pLista->AoRedimensionar = nullptr;
        m_pLista->Descricao = nullptr;
    }
    if (m_vigiaCampos)
        m_pCampos->Unbind(wxEVT_LISTBOX_DCLICK, &CQueltoView::AoEscolherCampo, this);
}

bool CQueltoView::OnCreate(wxDocument* doc, long flags) {
    if (!wxView::OnCreate(doc, flags))
        return false;
    // The model is read and shown (its summary grid draws each value at once) before GTK gives
    // the new tab a size: the main window is held until the opening has settled.
    CongelaAteAcomodar(dynamic_cast<wxMDIParentFrame*>(wxTheApp->GetTopWindow()));
    auto* frame = new CChildFrame(doc, this);
    SetFrame(frame);
    frame->Show(true);
    return true;
}

void CQueltoView::OnChangeFilename() {
    CQueltoDoc* doc = Documento();
    if (!doc || !GetFrame()) {
        wxView::OnChangeFilename();
        return;
    }
    // An asterisk marks unsaved changes, e.g. "Terreno" becomes "Terreno*". Without a document or
    // frame the base behaviour is kept.
    GetFrame()->SetLabel(doc->NomeJanela() + (doc->IsModified() ? "*" : ""));
}

// If the base close fails, the view stays open. The view is deactivated before its frame is
// destroyed, and the frame pointer is cleared so nothing reaches the destroyed window through it.
bool CQueltoView::OnClose(bool deleteWindow) {
    if (!wxView::OnClose(deleteWindow))
        return false;
    Activate(false);
    if (deleteWindow && GetFrame()) {
        GetFrame()->Destroy();
        SetFrame(nullptr);
    }
    return true;
}

void CQueltoView::CriaLista(wxWindow* pai, wxListBox* campos) {
    PerfilUsuario& perfil = ms_pPerfil ? *ms_pPerfil : PerfilPrograma();
    // A missing key reads as -1, so each switch starts off. SalvaConfiguracoes writes 16, 32, 8 or
    // 2 for on and 0 for off, and any positive value reads back as on.
    m_bGradeH = perfil.LeInteiro("Settings", "GridH", -1) > 0;
    m_bGradeV = perfil.LeInteiro("Settings", "GridV", -1) > 0;
    m_bCores = perfil.LeInteiro("Settings", "Color", -1) > 0;
    m_bSelecao = perfil.LeInteiro("Settings", "Selection", -1) > 0;
    m_pCampos = campos;
    m_pLista = new CReportCtrlModelo(pai, ImagensVista());
    m_pLista->SetFont(m_pLista->GetFont().Scaled(1.05f));
    // Columns 0 to 2 show only a header image. The rest are titled from COLUNAS_VISTA, and the
    // last argument is true from column 5 on.
    for (int c = 0; c < NUMERO_COLUNAS_VISTA; ++c)
        m_pLista->DefineColuna(c, c <= 2 ? wxString() : U(COLUNAS_VISTA[c]),
                               c == 0 ? IMG_HABILITAR : c == 1 ? IMG_NEUTRO : c == 2 ? IMG_CONCORDA : -1,
                               c >= 5);
    // If the stored widths cannot be read, the defaults are used. Non-zero defaults are widened to
    // fit their headings, zero ones stay hidden, and the result is saved.
    if (!LeLarguras(perfil.LeTexto("Settings", "ReportCtrl", ""), m_larguras)) {
        // The default widths, wider where a larger desktop font would cut a heading.
        std::copy(std::begin(LARGURAS_VISTA), std::end(LARGURAS_VISTA), m_larguras);
        for (int c = 0; c < NUMERO_COLUNAS_VISTA; ++c)
            if (m_larguras[c] > 0)
                m_larguras[c] = std::max(m_larguras[c], m_pLista->LarguraTitulo(c));
        perfil.GravaTexto("Settings", "ReportCtrl", TextoLarguras(m_larguras));
    }
    for (int c = 0; c < NUMERO_COLUNAS_VISTA; ++c)
        m_pLista->SetColumnWidth(c, m_larguras[c]);
    AplicaEstilos();
    AtualizaCampos();

    m_pLista->AoMarcar = [this](long linha, bool bMarcada) { AlternaVariavel(linha, bMarcada); };
    m_pLista->AoCabecalho = [this] { OnCabecalho(); };
    // After a resize the real widths are copied back, so a column dragged to zero width counts as
    // hidden and appears in the fields box.
    m_pLista->AoRedimensionar = [this] {
        for (int c = 0; c < NUMERO_COLUNAS_VISTA; ++c)
            m_larguras[c] = m_pLista->GetColumnWidth(c);
        AtualizaCampos();
    };
    m_pLista->Descricao = [this](long v) {
        CQueltoDoc* doc = Documento();
        return doc && doc->Cabecalho() ? U(DescricaoVariavel(*doc->Cabecalho(), static_cast<int>(v)))
                                       : wxString();
    };
    m_vigiaLista = m_pLista;
    m_vigiaCampos = m_pCampos;
    if (m_pCampos) m_pCampos->Bind(wxEVT_LISTBOX_DCLICK, &CQueltoView::AoEscolherCampo, this);
    m_bIgnorarAtualizacoes = false;
    Reconstroi();
}

void CQueltoView::AoEscolherCampo(wxCommandEvent& e) {
    // Each fields-box entry carries its column index as client data, set by AtualizaCampos.
    MostraColuna(static_cast<int>(reinterpret_cast<std::intptr_t>(
                     m_pCampos->GetClientData(static_cast<unsigned>(e.GetInt())))),
                 true);
}

// Popup ids are 1000 plus the column index, checked when the column is visible. Choosing one flips
// it: id 1004 with column 4 visible hides it. A cancelled menu returns an id outside the range, so
// nothing changes.
void CQueltoView::OnCabecalho() {
    wxMenu menu;
    for (int c = 0; c < NUMERO_COLUNAS_VISTA; ++c)
        menu.AppendCheckItem(1000 + c, U(COLUNAS_VISTA[c]))->Check(m_larguras[c] > 0);
    const int escolha = m_pLista->GetPopupMenuSelectionFromUser(menu);
    if (escolha >= 1000 && escolha < 1000 + NUMERO_COLUNAS_VISTA)
        MostraColuna(escolha - 1000, m_larguras[escolha - 1000] == 0);
}

int CQueltoView::LarguraColuna(int coluna) const { return m_larguras[coluna]; }

void CQueltoView::MostraColuna(int coluna, bool bMostra) {
    if (coluna < 0 || coluna >= NUMERO_COLUNAS_VISTA)
        return;
    // Showing restores the default width, or 60 when the default is 0. Hiding sets 0, and columns
    // out of range are ignored.
    m_larguras[coluna] = bMostra ? (LARGURAS_VISTA[coluna] > 0 ? LARGURAS_VISTA[coluna] : 60) : 0;
    m_pLista->SetColumnWidth(coluna, m_larguras[coluna]);
    AtualizaCampos();
}

void CQueltoView::AtualizaCampos() {
    if (!m_pCampos)
        return;
    m_pCampos->Clear();
    for (int c = 0; c < NUMERO_COLUNAS_VISTA; ++c)
        if (m_larguras[c] == 0) {
            const int n = m_pCampos->Append(U(COLUNAS_VISTA[c]));
            m_pCampos->SetClientData(static_cast<unsigned>(n), reinterpret_cast<void*>(std::intptr_t(c)));
        }
}

bool CQueltoView::Estilo(int id) const {
    switch (id) {
    case cmd::LINHAS_GRADE: return m_bGradeH;
    case cmd::LINHA_VERTICAL: return m_bGradeV;
    case cmd::ALTERNAR_CORES: return m_bCores;
    case cmd::EXIBIR_SELECAO: return m_bSelecao;
    default: return false;
    }
}

void CQueltoView::AlternaEstilo(int id) {
    switch (id) {
    case cmd::LINHAS_GRADE: m_bGradeH = !m_bGradeH; break;
    case cmd::LINHA_VERTICAL: m_bGradeV = !m_bGradeV; break;
    case cmd::ALTERNAR_CORES: m_bCores = !m_bCores; break;
    case cmd::EXIBIR_SELECAO: m_bSelecao = !m_bSelecao; break;
    default: return;
    }
    AplicaEstilos();
}

void CQueltoView::AplicaEstilos() {
    if (m_pLista)
        m_pLista->DefineEstilos(m_bGradeH, m_bGradeV, m_bCores, m_bSelecao);
}

void CQueltoView::SalvaConfiguracoes() {
    PerfilUsuario& perfil = ms_pPerfil ? *ms_pPerfil : PerfilPrograma();
    perfil.GravaTexto("Settings", "ReportCtrl", TextoLarguras(m_larguras));
    perfil.GravaInteiro("Settings", "GridH", m_bGradeH ? 0x10 : 0);
    perfil.GravaInteiro("Settings", "GridV", m_bGradeV ? 0x20 : 0);
    perfil.GravaInteiro("Settings", "Color", m_bCores ? 0x08 : 0);
    perfil.GravaInteiro("Settings", "Selection", m_bSelecao ? 0x02 : 0);
}

void CQueltoView::OnUpdate(wxView*, wxObject* hint) {
    if (m_bIgnorarAtualizacoes || !m_pLista)
        return;
    // Hint -1 or DICA_VARIAVEIS rebuilds every row from NumeroVariaveis. Any other hint refills
    // the existing rows in place.
    const int dica = CDicaAtualizacao::DeObjeto(hint);
    // The properties change the variables' types too, which the icons show.
    if (dica == -1 || dica == DICA_VARIAVEIS)
        Reconstroi();
    else
        Renova();
}

void CQueltoView::Reconstroi() {
    // Clearing first leaves an empty list when there is no document or header. Otherwise one row
    // is appended per variable, in variable order.
    m_pLista->DeleteAllItems();
    CQueltoDoc* doc = Documento();
    if (!doc || !doc->Cabecalho())
        return;
    const int k = NumeroVariaveis(*doc->Cabecalho());
    for (int v = 0; v < k; ++v)
        PreencheLinha(m_pLista->AppendItem({}), v);
}

void CQueltoView::Renova() {
    // Each row's item data holds its variable index, set by PreencheLinha.
    for (long i = 0; i < m_pLista->GetItemCount(); ++i)
        PreencheLinha(i, static_cast<int>(m_pLista->GetItemData(i)));
}

void CQueltoView::PreencheLinha(long linha, int v) {
    CQueltoDoc* doc = Documento();
    if (!doc || !doc->Cabecalho())
        return;
    // Column 0 is the check box, 1 and 2 hold the two icons, and 3 to 7 hold the texts. A
    // dependent variable's row is bold and coloured.
    const LinhaVariavel l = MontaLinha(*doc->Cabecalho(), v);
    CReportCtrlModelo::Linha r;
    r.dado = v;
    r.bMarcada = l.bHabilitada;
    r.bNegrito = l.bDependente;
    r.imagens[1] = l.nIcone;
    r.imagens[2] = l.nTeste;
    r.textos[3] = U(l.nome);
    r.textos[4] = U(l.equacao);
    r.textos[5] = U(l.relacao);
    r.textos[6] = U(l.t);
    r.textos[7] = U(l.significancia);
    if (l.bDependente)
        r.corTexto = wxColour(31, 78, 121);
    m_pLista->SetRow(linha, r);
}

void CQueltoView::AlternaVariavel(long linha, bool bHabilitada) {
    CQueltoDoc* doc = Documento();
    if (!doc || !doc->Cabecalho() || linha < 0 || linha >= m_pLista->GetItemCount())
        return;
    CabecalhoModelo& cab = *doc->Cabecalho();
    const int v = static_cast<int>(m_pLista->GetItemData(linha));
    if (v < 0 || v >= NumeroVariaveis(cab))
        return;
    if (const auto recusa = GuardaProtecao(cab)) {
        // A read-only model refuses the change; the box stays as it was.
        m_pLista->CheckItem(linha, cab.bHabilitada[v] != 0);
        if (Notificador* n = CQueltoDoc::Servicos().notificador)
            n->Mensagem(*recusa);
        else
            wxMessageBox(U(*recusa), "Quelto", wxOK | wxICON_EXCLAMATION, m_pLista);
        return;
    }
    cab.bHabilitada[v] = bHabilitada ? 1 : 0;
    // Changing the enabled set clears the computed and trained-network flags, marks the document
    // modified, and notifies the views with DICA_RECALCULO.
    cab.nCalculado = 0;
    cab.bRedeTreinada = 0;
    doc->Modify(true);
    doc->Atualiza(DICA_RECALCULO);
    m_pLista->CheckItem(linha, bHabilitada);
}

wxString CQueltoView::TextoSelecionado() const {
    wxString texto;
    // Only the selected row is copied: columns 3 to the last, joined by tabs and ended by a
    // newline. With no selection the text is empty.
    const long i = m_pLista->GetSelection();
    if (i < 0)
        return texto;
    for (int c = 3; c < NUMERO_COLUNAS_VISTA; ++c)
        texto << m_pLista->GetItemText(i, c) << (c + 1 < NUMERO_COLUNAS_VISTA ? "\t" : "\n");
    return texto;
}
