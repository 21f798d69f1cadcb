#include "shell/janelas/quelto_view.h"

#include "model/ui/dica_atualizacao.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "shell/janelas/child_frame.h"
#include "shell/janelas/icones_programa.h"
#include "shell/janelas/perfil_wx.h"
#include "shell/nucleo/comandos_modelo.h"

#include <wx/clipbrd.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>

namespace {
wxString U(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }
} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CQueltoView, wxView);

PerfilUsuario* CQueltoView::ms_pPerfil = nullptr;

CQueltoView::CQueltoView() {
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { AlternaEstilo(e.GetId()); }, cmd::ALTERNAR_CORES);
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { AlternaEstilo(e.GetId()); }, cmd::LINHAS_GRADE);
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { AlternaEstilo(e.GetId()); }, cmd::EXIBIR_SELECAO);
    Bind(wxEVT_MENU, [this](wxCommandEvent& e) { AlternaEstilo(e.GetId()); }, cmd::LINHA_VERTICAL);
    for (int id : {cmd::ALTERNAR_CORES, cmd::LINHAS_GRADE, cmd::EXIBIR_SELECAO, cmd::LINHA_VERTICAL})
        Bind(wxEVT_UPDATE_UI, [this, id](wxUpdateUIEvent& e) { e.Check(Estilo(id)); }, id);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { SalvaConfiguracoes(); }, cmd::SALVAR_CONFIGURACOES);
    Bind(wxEVT_MENU, [this](wxCommandEvent&) {
        if (wxTheClipboard->Open()) {
            wxTheClipboard->SetData(new wxTextDataObject(TextoSelecionado()));
            wxTheClipboard->Close();
        }
    }, cmd::COPIAR);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& e) {
        e.Enable(m_pLista && (m_pLista->GetSelectedItemCount() > 0 ||
                              m_pLista->GetFocusedItem() >= 0));
    }, cmd::COPIAR);
}

CQueltoDoc* CQueltoView::Documento() const { return dynamic_cast<CQueltoDoc*>(GetDocument()); }

bool CQueltoView::OnCreate(wxDocument* doc, long flags) {
    if (!wxView::OnCreate(doc, flags))
        return false;
    auto* frame = new CChildFrame(doc, this);
    SetFrame(frame);
    frame->Show(true);
    return true;
}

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
    m_bGradeH = perfil.LeInteiro("Settings", "GridH", -1) > 0;
    m_bGradeV = perfil.LeInteiro("Settings", "GridV", -1) > 0;
    m_bCores = perfil.LeInteiro("Settings", "Color", -1) > 0;
    m_bSelecao = perfil.LeInteiro("Settings", "Selection", -1) > 0;
    m_pCampos = campos;
    m_pLista = new wxListView(pai, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                              wxLC_REPORT | wxLC_SINGLE_SEL | wxBORDER_NONE);
    m_pLista->EnableCheckBoxes(true);
    m_pLista->AssignImageList(ImagensVista(), wxIMAGE_LIST_SMALL);
    m_pLista->SetFont(m_pLista->GetFont().Scaled(1.05f));
    for (int c = 0; c < NUMERO_COLUNAS_VISTA; ++c) {
        wxListItem col;
        col.SetText(c <= 2 ? wxString() : U(COLUNAS_VISTA[c]));
        if (c <= 2) {
            col.SetImage(c == 0 ? IMG_HABILITAR : c == 1 ? IMG_NEUTRO : IMG_CONCORDA);
            col.SetText(c == 0 ? wxString() : wxString());
        }
        col.SetAlign(c >= 5 ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT);
        m_pLista->InsertColumn(c, col);
    }
    if (!LeLarguras(perfil.LeTexto("Settings", "ReportCtrl", ""), m_larguras)) {
        std::copy(std::begin(LARGURAS_VISTA), std::end(LARGURAS_VISTA), m_larguras);
        perfil.GravaTexto("Settings", "ReportCtrl", TextoLarguras(m_larguras));
    }
    for (int c = 0; c < NUMERO_COLUNAS_VISTA; ++c)
        m_pLista->SetColumnWidth(c, m_larguras[c]);
    AplicaEstilos();
    AtualizaCampos();

    m_pLista->Bind(wxEVT_LIST_ITEM_CHECKED,
                   [this](wxListEvent& e) { AlternaVariavel(e.GetIndex(), true); });
    m_pLista->Bind(wxEVT_LIST_ITEM_UNCHECKED,
                   [this](wxListEvent& e) { AlternaVariavel(e.GetIndex(), false); });
    m_pLista->Bind(wxEVT_LIST_COL_RIGHT_CLICK, &CQueltoView::OnCabecalho, this);
    m_pLista->Bind(wxEVT_LIST_COL_END_DRAG, [this](wxListEvent& e) {
        CallAfter([this] {
            for (int c = 0; c < NUMERO_COLUNAS_VISTA; ++c)
                m_larguras[c] = m_pLista->GetColumnWidth(c);
            AtualizaCampos();
        });
        e.Skip();
    });
    m_pLista->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) {
        if (!m_bSelecao)
            m_pLista->SetItemState(e.GetIndex(), 0, wxLIST_STATE_SELECTED);
    });
    if (m_pCampos)
        m_pCampos->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& e) {
            MostraColuna(static_cast<int>(reinterpret_cast<std::intptr_t>(
                             m_pCampos->GetClientData(static_cast<unsigned>(e.GetInt())))),
                         true);
        });
    m_bIgnorarAtualizacoes = false;
    Reconstroi();
}

void CQueltoView::OnCabecalho(wxListEvent&) {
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
    case cmd::EXIBIR_SELECAO:
        m_bSelecao = !m_bSelecao;
        if (!m_bSelecao && m_pLista)
            for (long i = m_pLista->GetFirstSelected(); i >= 0; i = m_pLista->GetNextSelected(i))
                m_pLista->SetItemState(i, 0, wxLIST_STATE_SELECTED);
        break;
    default: return;
    }
    AplicaEstilos();
}

void CQueltoView::AplicaEstilos() {
    if (!m_pLista)
        return;
    long estilo = m_pLista->GetWindowStyleFlag() & ~(wxLC_HRULES | wxLC_VRULES);
    if (m_bGradeH)
        estilo |= wxLC_HRULES;
    if (m_bGradeV)
        estilo |= wxLC_VRULES;
    m_pLista->SetWindowStyleFlag(estilo);
    const wxColour fundo = wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX);
    const wxColour alternada = wxColour(fundo.Red() * 94 / 100, fundo.Green() * 96 / 100,
                                        fundo.Blue() * 99 / 100);
    for (long i = 0; i < m_pLista->GetItemCount(); ++i)
        m_pLista->SetItemBackgroundColour(i, m_bCores && i % 2 ? alternada : fundo);
    m_pLista->Refresh();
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
    const int dica = CDicaAtualizacao::DeObjeto(hint);
    // The properties change the variables' types too, which the icons show.
    if (dica == -1 || dica == DICA_VARIAVEIS)
        Reconstroi();
    else
        Renova();
}

void CQueltoView::Reconstroi() {
    m_pLista->DeleteAllItems();
    CQueltoDoc* doc = Documento();
    if (!doc || !doc->Cabecalho())
        return;
    const int k = NumeroVariaveis(*doc->Cabecalho());
    for (int v = 0; v < k; ++v) {
        const long linha = m_pLista->InsertItem(v, wxString());
        PreencheLinha(linha, v);
    }
    AplicaEstilos();
}

void CQueltoView::Renova() {
    for (long i = 0; i < m_pLista->GetItemCount(); ++i)
        PreencheLinha(i, static_cast<int>(m_pLista->GetItemData(i)));
}

void CQueltoView::PreencheLinha(long linha, int v) {
    CQueltoDoc* doc = Documento();
    if (!doc || !doc->Cabecalho())
        return;
    const LinhaVariavel l = MontaLinha(*doc->Cabecalho(), v);
    m_pLista->SetItemData(linha, v);
    m_pLista->SetItem(linha, 0, wxString(), -1);
    m_pLista->SetItemColumnImage(linha, 1, l.nIcone);
    m_pLista->SetItemColumnImage(linha, 2, l.nTeste);
    m_pLista->SetItem(linha, 3, U(l.nome));
    m_pLista->SetItem(linha, 4, U(l.equacao));
    m_pLista->SetItem(linha, 5, U(l.relacao));
    m_pLista->SetItem(linha, 6, U(l.t));
    m_pLista->SetItem(linha, 7, U(l.significancia));
    m_pLista->SetEvtHandlerEnabled(false);
    m_pLista->CheckItem(linha, l.bHabilitada);
    m_pLista->SetEvtHandlerEnabled(true);
    wxFont fonte = m_pLista->GetFont();
    m_pLista->SetItemFont(linha, l.bDependente ? fonte.Bold() : fonte);
    if (l.bDependente)
        m_pLista->SetItemTextColour(linha, wxColour(31, 78, 121));
}

void CQueltoView::AlternaVariavel(long linha, bool bHabilitada) {
    CQueltoDoc* doc = Documento();
    if (!doc || !doc->Cabecalho() || linha < 0 || linha >= m_pLista->GetItemCount())
        return;
    CabecalhoModelo& cab = *doc->Cabecalho();
    const int v = static_cast<int>(m_pLista->GetItemData(linha));
    if (v < 0 || v >= NumeroVariaveis(cab))
        return;
    if (ModeloBloqueado(cab)) {
        // A read-only model refuses the change; the box goes back.
        m_pLista->SetEvtHandlerEnabled(false);
        m_pLista->CheckItem(linha, cab.bHabilitada[v] != 0);
        m_pLista->SetEvtHandlerEnabled(true);
        if (Notificador* n = CQueltoDoc::Servicos().notificador)
            n->Mensagem(Texto(312));
        else
            wxMessageBox(U(Texto(312)), "Quelto", wxOK | wxICON_EXCLAMATION, m_pLista);
        return;
    }
    cab.bHabilitada[v] = bHabilitada ? 1 : 0;
    cab.nCalculado = 0;
    cab.bRedeTreinada = 0;
    doc->Modify(true);
    doc->Atualiza(DICA_RECALCULO);
}

wxString CQueltoView::TextoSelecionado() const {
    wxString texto;
    long i = m_pLista->GetFirstSelected();
    if (i < 0)
        i = m_pLista->GetFocusedItem();
    for (; i >= 0; i = m_pLista->GetNextSelected(i)) {
        for (int c = 3; c < NUMERO_COLUNAS_VISTA; ++c)
            texto << m_pLista->GetItemText(i, c) << (c + 1 < NUMERO_COLUNAS_VISTA ? "\t" : "\n");
        if (m_pLista->GetSelectedItemCount() == 0)
            break;
    }
    return texto;
}
