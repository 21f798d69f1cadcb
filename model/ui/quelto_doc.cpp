/*
 * Connects the framework's document lifecycle to a DocumentoModelo. New, open, save and close go
 * to the model, and the model's questions, messages and requests come back through
 * InteracaoDocumento, where the services in ServicosGlobais answer them or, when those are empty,
 * wx dialogs do. The modified mark is held twice, in the model and in wxDocument, and
 * MarcaModificado always sets both together. m_bOutrasAlteracoes keeps changes of the model itself
 * apart from grid edits, so DescartaEdicoesGrades drops only the grid edits. During a quit round
 * (RodadaSaida), AnotaMarcas records how to restore the marks that a "Não" answer clears.
 */
#include "model/ui/quelto_doc.h"

#include "model/ambiente.h"
#include "model/rodada_saida.h"
#include "model/ui/dica_atualizacao.h"
#include "model/ui/pasta_dialogo.h"
#include "shell/controles/notificador_wx.h"
#include "spreadsheet/exporta_modelo.h"

#include <cerrno>

#include <wx/app.h>
#include <wx/utils.h>
#include <wx/filedlg.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/textdlg.h>
#include <wx/weakref.h>

#include <array>

namespace {

// Builds the defaults: the program folder, four equal page margins, and the user data folder only
// when an application object exists.
ServicosDocumento ServicosPadrao() {
    ServicosDocumento s;
    s.ambiente.pastaPrograma = DiretorioPrograma();
    if (wxTheApp)
        s.ambiente.pastaUsuario = CQueltoDoc::Caminho(wxStandardPaths::Get().GetUserDataDir());
    s.ambiente.margens = {1134, 1134, 1134, 1134};
    return s;
}

// A function-local static is built on first use, so DefineServicos and every document's
// constructor reach the same object whatever the order of static initialisation.
ServicosDocumento& ServicosGlobais() {
    static ServicosDocumento s = ServicosPadrao();
    return s;
}

// The password prompt: two wrong answers are allowed, the third press of OK cancels.
bool PromptSenha(const CabecalhoModelo& cab, SenhaSessao& senha) {
    // Declared outside the loop, so its count of wrong answers survives from one dialog to the
    // next; Confirma decides when the attempts run out.
    TentativasSenha tentativas;
    for (;;) {
        wxPasswordEntryDialog dlg(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxString(),
                                  "Digite a senha");
        // Cancel, or closing the dialog, ends the prompt with no password set.
        if (dlg.ShowModal() != wxID_OK)
            return false;
        // The buffer stays alive for both uses of its bytes, and the password is passed as UTF-8
        // with its exact length.
        const wxScopedCharBuffer texto = dlg.GetValue().utf8_str();
        switch (tentativas.Confirma(cab, std::string_view(texto.data(), texto.length()))) {
        case TentativasSenha::Resultado::Aceita:
            senha.Define(std::string_view(texto.data(), texto.length()));
            return true;
        case TentativasSenha::Resultado::Cancelada:
            return false;
        case TentativasSenha::Resultado::Recusada:
            // After a refused answer the loop opens a fresh dialog.
            wxMessageBox(wxString::FromUTF8("Senha Inválida !"), "Quelto", wxOK | wxICON_EXCLAMATION);
            break;
        }
    }
}

} // namespace

wxIMPLEMENT_DYNAMIC_CLASS(CQueltoDoc, wxDocument);

// Passes itself as the InteracaoDocumento through which the model asks and tells, together with
// the environment of the shared services.
CQueltoDoc::CQueltoDoc() : m_modelo(*this, ServicosGlobais().ambiente) {}

// The model is closed on destruction as well, whether or not OnCloseDocument ran.
CQueltoDoc::~CQueltoDoc() { m_modelo.Fecha(); }

// Replaces the services shared by every document as a whole; entries left empty fall back to the
// defaults at each use.
void CQueltoDoc::DefineServicos(ServicosDocumento servicos) { ServicosGlobais() = std::move(servicos); }

ServicosDocumento& CQueltoDoc::Servicos() { return ServicosGlobais(); }

// Converts with the file-name encoding; a null buffer becomes an empty path instead of
// constructing a string from null.
std::filesystem::path CQueltoDoc::Caminho(const wxString& arquivo) {
    const wxCharBuffer bytes = arquivo.fn_str();
    return std::filesystem::path(std::string(bytes.data() ? bytes.data() : ""));
}

namespace {

// The result-window slots, the data window first: its grid may hold a typed value.
std::array<wxWindow**, 14> Janelas(CQueltoDoc& d) {
    return {&d.m_pJanelaDados, &d.m_pJanelaNBR, &d.m_pJanelaEquacao,
            &d.m_pJanelaResiduosVariaveis, &d.m_pJanelaResiduos, &d.m_pJanelaExibirVariaveis,
            &d.m_pJanelaCorrelacoes, &d.m_pJanelaAderencia, &d.m_pJanelaGraficoVariaveis,
            &d.m_pJanelaValidacao, &d.m_pJanelaProjecao, &d.m_pJanelaMonteCarlo,
            &d.m_pJanelaDistFrequencia, &d.m_pJanelaPCA};
}

// Destroys every window in the slots; each is an MDI child, deleted at once by Destroy.
void DestroiJanelas(CQueltoDoc& d) {
    // Each slot is cleared before its window is destroyed, so no slot points at a window that is
    // going away.
    for (wxWindow** slot : Janelas(d))
        if (wxWindow* w = *slot) {
            *slot = nullptr;
            w->Destroy();
        }
}

} // namespace

// Forgets the windows without destroying them, so a new or opened model starts with every slot
// empty.
void CQueltoDoc::LimpaJanelas() {
    for (wxWindow** slot : Janelas(*this))
        *slot = nullptr;
}

bool CQueltoDoc::OnNewDocument() {
    if (!wxDocument::OnNewDocument())
        return false;
    LimpaJanelas();
    // A failed creation fails the whole command; with no wizard set in the services, creation is
    // cancelled.
    if (!m_modelo.Novo())
        return false;
    UpdateAllViews(); // the model window shows the new model's variables
    return true;
}

// The base OnOpenDocument is not called: the model reads the file itself, and the name, the mark
// and the saved state are then set here.
bool CQueltoDoc::OnOpenDocument(const wxString& arquivo) {
    LimpaJanelas();
    if (!m_modelo.Abre(Caminho(arquivo)))
        return false;
    SetFilename(arquivo, true);
    // The base Modify, not this class's Modify, so the model's own modified flag after Abre is
    // left as the model set it.
    wxDocument::Modify(false);
    SetDocumentSaved(true);
    UpdateAllViews();
    return true;
}

// An empty name or a failed write leaves the name, the marks and the save count as they were.
bool CQueltoDoc::OnSaveDocument(const wxString& arquivo) {
    if (arquivo.empty() || !m_modelo.Grava(Caminho(arquivo)))
        return false;
    // Counted before the mark is cleared, so a pending AnotaMarcas restore can tell that this save
    // happened.
    ++m_nGravacoes;
    // This class's Modify(false) clears the model's flag, the base flag and m_bOutrasAlteracoes
    // together.
    Modify(false);
    if (arquivo != GetFilename()) {
        // Saved under a new name (a new model's first save, "Salvar como"): the title and
        // every window's caption follow the file's name, as for an opened model.
        SetTitle(wxFileNameFromPath(arquivo));
        SetFilename(arquivo, true);
        if (wxDocManager* gerente = GetDocumentManager())
            gerente->AddFileToHistory(arquivo);
    }
    SetDocumentSaved(true);
    return true;
}

bool CQueltoDoc::Save() {
    // A read-only model goes to SaveAs, which asks for a name, instead of writing over the open
    // file.
    if (m_modelo.SomenteLeitura())
        return SaveAs();
    return wxDocument::Save();
}

bool CQueltoDoc::OnCloseDocument() {
    // Every window that shows the model's records reads the header until it is gone (a
    // focused grid still asks about the cell it leaves as it goes), so they all go
    // before the header and the records do.
    DestroiJanelas(*this);
    m_modelo.Fecha();
    return wxDocument::OnCloseDocument();
}

bool CQueltoDoc::Close() {
    if (m_pJanelaResiduos) m_pJanelaResiduos->Close(true);
    for (wxView* v : GetViewsVector()) {
        // A view that is not a VisaoComEdicoes gives null and is skipped; the first refusal
        // returns at once, and the model stays open.
        auto* edicoes = dynamic_cast<VisaoComEdicoes*>(v);
        if (edicoes && !edicoes->PerguntaAoFecharModelo())
            return false;
    }
    return wxDocument::Close();
}

wxString CQueltoDoc::NomeJanela() const {
    const wxString nome = GetUserReadableName();
    return m_modelo.SomenteLeitura() ? nome + " (somente leitura)" : nome;
}

// The model's flag decides, so a change marked only in the model still counts as unsaved.
bool CQueltoDoc::IsModified() const { return m_modelo.Modificado(); }

// Both true and false set m_bOutrasAlteracoes: false forgets every pending change, grid edits
// included.
void CQueltoDoc::Modify(bool bModificado) {
    m_bOutrasAlteracoes = bModificado;
    MarcaModificado(bModificado);
}

void CQueltoDoc::ModificaPelasGrades() {
    // A change the model already held (marked in the model alone) stays the model's own.
    if (IsModified() && !wxDocument::IsModified()) m_bOutrasAlteracoes = true;
    MarcaModificado(true);
}

// Example: with a header edit (m_bOutrasAlteracoes true) plus a grid edit, discarding leaves the
// mark on; with a grid edit alone, the mark goes off. The marks are noted first so that a quit
// round can restore them.
void CQueltoDoc::DescartaEdicoesGrades() {
    AnotaMarcas();
    MarcaModificado(m_bOutrasAlteracoes);
}

void CQueltoDoc::AnotaMarcas() {
    // Outside a quit round nothing is recorded.
    if (!RodadaSaida::EmCurso()) return;
    // The document may be deleted before the note is replayed; the weak reference then turns null
    // and the lambda does nothing.
    wxWeakRef<CQueltoDoc> eu(this);
    // Captured now, before the caller clears the marks.
    const bool bModificado = IsModified(), bOutras = m_bOutrasAlteracoes;
    const unsigned nGravacoes = m_nGravacoes;
    RodadaSaida::Anota([eu, bModificado, bOutras, nGravacoes] {
        if (!eu) return;
        // A save since then wrote the model's own changes: only the windows' edits are back.
        eu->m_bOutrasAlteracoes = bOutras && eu->m_nGravacoes == nGravacoes;
        eu->MarcaModificado(bModificado);
    });
}

void CQueltoDoc::MarcaModificado(bool bModificado) {
    // Computed before the base flag changes, so the other views are retitled only when the mark
    // actually flips.
    const bool bMudou = bModificado != wxDocument::IsModified();
    m_modelo.DefineModificado(bModificado);
    wxDocument::Modify(bModificado);
    // The toolkit retitles only the first view's window; the others (the data window)
    // show the mark of unsaved changes too.
    if (bMudou)
        for (wxView* v : GetViewsVector())
            if (v != GetFirstView()) v->OnChangeFilename();
}

bool CQueltoDoc::CarregaDados() { return m_modelo.CarregaDados(); }
bool CQueltoDoc::GravaDados() {
    if (m_modelo.GravaDados())
        return true;
    Modify(m_modelo.Modificado()); // the title shows what waits to be saved
    return false;
}
void CQueltoDoc::LiberaDados() { m_modelo.LiberaDados(); }

// Only a successful disable marks the model as changed.
bool CQueltoDoc::DesabilitaDado(int i) {
    if (!m_modelo.DesabilitaDado(i))
        return false;
    Modify(true);
    return true;
}

double CQueltoDoc::CalculaAnaliseVariancia(double& explicada, double& residual, double& total,
                                           int& nVariaveis) {
    return m_modelo.CalculaAnaliseVariancia(explicada, residual, total, nVariaveis);
}

bool CQueltoDoc::ImportaTramvo493(const wxString& arquivo, const MargensPagina& margens) {
    return m_modelo.ImportaTramvo493(Caminho(arquivo), margens);
}

bool CQueltoDoc::ImportaTramvo530(const wxString& arquivo, const MargensPagina& margens) {
    return m_modelo.ImportaTramvo530(Caminho(arquivo), margens);
}

bool CQueltoDoc::ExportaTramvo530(const wxString& arquivo) {
    return m_modelo.ExportaTramvo530(Caminho(arquivo));
}

int CQueltoDoc::ExportaPlanilha(const wxString& arquivo) {
    bool ok = false;
    int erro = -1; // the reason of a failed write; -1 when there was none to tell
    {
        // The inner block ends the busy cursor before errno is set for the caller, so restoring
        // the cursor cannot overwrite the saved reason.
        wxBusyCursor espera;
        // With no header, or records that fail to load, ok stays false and erro stays -1.
        if (Cabecalho() && CarregaDados()) {
            // Set to -1 first, so a failure that sets no errno reads as having no reason to tell.
            errno = -1;
            ok = ExportaModeloPlanilha(Caminho(arquivo), *Cabecalho(), Dados());
            erro = errno;
        }
    }
    errno = ok ? 0 : erro;
    return ok ? 1 : 0;
}

namespace {
std::string TextoPerguntaSalvar(const wxString& nome) {
    return "Deseja salvar as alterações em " + nome.utf8_string() + "?";
}
} // namespace

// The && runs Save only when the answer is "Sim", so the marks stay untouched on any other answer.
bool CQueltoDoc::PerguntaSalvarAberto() {
    if (!IsModified())
        return false;
    return Pergunta(TextoPerguntaSalvar(GetUserReadableName()), BotoesPergunta::SimNaoCancelar,
                    IconeMensagem::Exclamacao) == RespostaPergunta::Sim &&
           Save();
}

bool CQueltoDoc::OnSaveModified() {
    if (!IsModified())
        return true;
    switch (Pergunta(TextoPerguntaSalvar(GetUserReadableName()), BotoesPergunta::SimNaoCancelar,
                     IconeMensagem::Exclamacao)) {
    case RespostaPergunta::Sim:
        return Save();
    // Unlike PerguntaSalvarAberto, "Não" clears the marks; AnotaMarcas records them first so the
    // quit round can put them back.
    case RespostaPergunta::Nao:
        AnotaMarcas();
        Modify(false);
        return true;
    // "Cancelar", or any other answer, keeps the document open.
    default:
        return false;
    }
}

// The hint lives on the stack only for the duration of the UpdateAllViews call.
void CQueltoDoc::Atualiza(int nDica) {
    CDicaAtualizacao dica(nDica);
    UpdateAllViews(nullptr, &dica);
}

// A notifier in the services takes precedence; otherwise a wx notifier parented on the document's
// window is used.
void CQueltoDoc::Mensagem(std::string_view texto, IconeMensagem icone, std::string_view titulo) {
    if (Notificador* n = Servicos().notificador) {
        n->Mensagem(texto, icone, titulo);
        return;
    }
    NotificadorWx(GetDocumentWindow()).Mensagem(texto, icone, titulo);
}

RespostaPergunta CQueltoDoc::Pergunta(std::string_view texto, BotoesPergunta botoes,
                                      IconeMensagem icone) {
    if (Notificador* n = Servicos().notificador)
        return n->Pergunta(texto, botoes, icone);
    return NotificadorWx(GetDocumentWindow()).Pergunta(texto, botoes, icone);
}

bool CQueltoDoc::ExecutaAssistente(CabecalhoModelo& cab, const ListaDefinicoes& biblioteca,
                                   SenhaSessao& senha) {
    // With no wizard set this returns false, which cancels creation.
    const auto& f = Servicos().assistente;
    return f && f(cab, biblioteca, senha);
}

bool CQueltoDoc::PedeSenha(const CabecalhoModelo& cab, SenhaSessao& senha) {
    const auto& f = Servicos().pedeSenha;
    return f ? f(cab, senha) : PromptSenha(cab, senha);
}

// A chooser set in the services replaces the file dialog; either way, an empty choice returns
// false and nothing is written.
bool CQueltoDoc::GravaNovoModelo() {
    std::optional<std::filesystem::path> caminho;
    if (const auto& f = Servicos().escolheArquivoNovo) {
        caminho = f();
    } else {
        // The suggested name is the document's title plus ".qlt", and wxFD_OVERWRITE_PROMPT asks
        // before an existing file is replaced.
        const wxString arquivo = wxFileSelector(
            "Salvar como", PastaInicialDialogo(), GetTitle() + ".qlt", "qlt",
            "Modelos do Quelto (*.qlt)|*.qlt", wxFD_SAVE | wxFD_OVERWRITE_PROMPT,
            GetDocumentWindow());
        if (!arquivo.empty()) {
            LembraPastaDialogo(arquivo);
            caminho = Caminho(arquivo);
        }
    }
    if (!caminho)
        return false;
    // The path goes back to a wxString through the file-name converter, the reverse of Caminho;
    // OnSaveDocument then also renames the document and adds it to the history.
    return OnSaveDocument(wxString(caminho->c_str(), *wxConvFileName));
}

void CQueltoDoc::AtualizaVisoes(int dica) { Atualiza(dica); }

// The event is queued rather than handled at once, so the command runs after the current handler
// returns; with no top window the command is dropped.
void CQueltoDoc::PostaComando(int id) {
    if (wxWindow* principal = wxTheApp ? wxTheApp->GetTopWindow() : nullptr) {
        auto* e = new wxCommandEvent(wxEVT_MENU, id);
        e->SetEventObject(principal); // a clipboard read under way holds it back by its window
        wxQueueEvent(principal, e);
    }
}
