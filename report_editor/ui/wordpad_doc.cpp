/*
 * Keeps a report document's current type and moves each type's wrap setting between the program
 * options and the view. ChangeDocType either just switches the type or stores the old type's
 * settings and loads the new one's, keyed by the normalised type. Opening detects the type in
 * OnCreate, before the window is built, and hands it to OnOpenDocument through m_tipoVerificado.
 * DoSave settles the name and the type, asking where the type cannot be saved or cannot hold
 * formatted text, writes through DoSaveDocument and puts the type back when it fails or saves a
 * copy.
 */
#include "report_editor/ui/wordpad_doc.h"

#include "model/arquivo_seguro.h"
#include "model/rodada_saida.h"
#include "platform/conversor_plugin.h"
#include "report_editor/arquivo_progresso.h"
#include "report_editor/conversor_formato.h"
#include "report_editor/documento_relatorio.h"
#include "report_editor/medidas.h"
#include "report_editor/tipos_documento.h"
#include "report_editor/ui/doc_child_frame.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/wordpad_view.h"
#include "resources/textos.h"
#include "shell/nucleo/opcoes_programa.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <wx/weakref.h>

#include <algorithm>
#include <cerrno>

wxIMPLEMENT_DYNAMIC_CLASS(CWordPadDoc, wxDocument);

CWordPadView* CWordPadDoc::GetView() const {
    return dynamic_cast<CWordPadView*>(GetFirstView());
}

// Options and window settings are kept per normalised type, so OEM text shares the text entry and
// an embedding the RTF one.
int CWordPadDoc::NormalizeType(int tipo) {
    if (tipo == TIPO_TEXTO_OEM)
        return TIPO_TEXTO;
    if (tipo == TIPO_EMBUTIDO)
        return TIPO_RTF; // never an embedding here
    return tipo;
}

// bManterOpcoes switches the type alone; otherwise the old type's wrap goes to the options and the
// new type's is loaded into the view.
void CWordPadDoc::ChangeDocType(int tipo, bool bManterOpcoes) {
    if (tipo == m_nTipoAtual)
        return;
    if (bManterOpcoes) {
        DefineTipo(tipo);
        return;
    }
    StoreTypeSettings(m_nTipoAtual);
    DefineTipo(tipo);
    LoadTypeSettings(m_nTipoAtual);
}

void CWordPadDoc::StoreTypeSettings(int tipo) {
    // Nothing is stored before the first type is set (-1) or without program options.
    if (tipo < 0 || !Editor().opcoes)
        return;
    CWordPadView* v = GetView();
    if (!v)
        return;
    LookupTypeOptions(*Editor().opcoes, NormalizeType(tipo)).nQuebra = v->Quebra();
    if (auto* janela = dynamic_cast<CDocChildFrame*>(v->GetFrame()))
        janela->GuardaTipo(NormalizeType(tipo));
}

void CWordPadDoc::LoadTypeSettings(int tipo) {
    if (tipo < 0 || !Editor().opcoes)
        return;
    CWordPadView* v = GetView();
    if (!v)
        return;
    const int q = LookupTypeOptions(*Editor().opcoes, NormalizeType(tipo)).nQuebra;
    // The text is rewrapped only when the stored mode differs from the view's.
    if (q != v->Quebra())
        v->WrapChanged(q);
    if (auto* janela = dynamic_cast<CDocChildFrame*>(v->GetFrame()))
        janela->CarregaTipo(NormalizeType(tipo));
}

bool CWordPadDoc::OnNewDocument() {
    if (!wxDocument::OnNewDocument())
        return false;
    // The counter is shared by all documents of the run: Relatorio1, Relatorio2 and on.
    static int s_nContador = 0;
    const wxString titulo = wxString::Format("Relatorio%d", ++s_nContador);
    SetTitle(titulo);
    SetFilename(titulo, true);
    const int tipo = Editor().nTipoNovo;
    m_nTipoNovo = tipo;
    if (CWordPadView* v = GetView())
        v->SetDefaultFormats(tipo == 7 || tipo == 8);
    // For a first document the current type is -1, so nothing is stored and the new type's
    // settings load.
    if (tipo != m_nTipoAtual) {
        StoreTypeSettings(m_nTipoAtual);
        DefineTipo(tipo);
        LoadTypeSettings(tipo);
    }
    Modify(false);
    return true;
}

int CWordPadDoc::TipoParaAbrir(const wxString& arquivo) {
    int erro = 0;
    int tipo = TIPO_TEXTO;
    // With bForcarTexto set the file opens as text without detection; a detected text file becomes
    // OEM text when bTextoOEM is set.
    if (!Editor().bForcarTexto) {
        tipo = DetectDocType(std::filesystem::path(arquivo.fn_str().data()), erro);
        if (tipo < 0) {
            ReportSaveLoadException(arquivo, erro, false, 61697, wxTheApp->GetTopWindow());
            return -1;
        }
        if (tipo == TIPO_TEXTO && Editor().bTextoOEM)
            tipo = TIPO_TEXTO_OEM;
    }
    CheckConverterFiles();
    // A type the table does not open is refused with a message naming it.
    if (!DocTypeTable()[static_cast<std::size_t>(tipo)].bAbrir) {
        AvisaEditor(wxTheApp->GetTopWindow(),
                    TextoFormatado(237, DocTypeTable()[static_cast<std::size_t>(tipo)].GetString(0)),
                    IconeMensagem::Informacao);
        return -1;
    }
    return tipo;
}

// A file that cannot be opened is refused before the document's window is built, so no
// empty report window comes up behind the message.
bool CWordPadDoc::OnCreate(const wxString& arquivo, long flags) {
    // Only existing named files are checked here; the result waits in m_tipoVerificado.
    if (!(flags & wxDOC_NEW) && !arquivo.empty()) {
        const int tipo = TipoParaAbrir(arquivo);
        if (tipo < 0)
            return false;
        m_tipoVerificado = {arquivo, tipo};
    }
    return wxDocument::OnCreate(arquivo, flags);
}

bool CWordPadDoc::OnOpenDocument(const wxString& arquivo) {
    int tipo = m_tipoVerificado.second;
    // The cached type is used only for the same file name and a valid type; it is cleared either
    // way, so a later open detects again.
    if (m_tipoVerificado.first != arquivo || tipo < 0)
        tipo = TipoParaAbrir(arquivo);
    m_tipoVerificado = {wxString(), -1};
    if (tipo < 0)
        return false;
    m_nTipoNovo = tipo;
    // With false, the previous type's wrap is stored and this type's loaded.
    ChangeDocType(tipo, false);
    return wxDocument::OnOpenDocument(arquivo);
}

bool CWordPadDoc::OnCloseDocument() {
    // The wrap chosen in this window goes back to the options before the document closes.
    StoreTypeSettings(m_nTipoAtual);
    return wxDocument::OnCloseDocument();
}

bool CWordPadDoc::OnSaveModified() {
    if (!IsModified())
        return true;
    const std::string texto =
        "Deseja salvar as alterações em " + GetUserReadableName().utf8_string() + "?";
    switch (PerguntaEditor(wxTheApp->GetTopWindow(), texto, BotoesPergunta::SimNaoCancelar)) {
    case RespostaPergunta::Sim: return Save();
    case RespostaPergunta::Nao: {
        // The program's quit may still be cancelled by a later answer: the mark comes back.
        wxWeakRef<CWordPadDoc> eu(this);
        RodadaSaida::Anota([eu] {
            if (eu) eu->Modify(true);
        });
        Modify(false);
        return true;
    }
    default: return false;
    }
}

bool CWordPadDoc::Save() {
    if (!IsModified() && GetDocumentSaved())
        return true;
    // A document never saved passes an empty path, so DoSave asks for a name.
    return DoSave(GetDocumentSaved() ? GetFilename() : wxString(), true);
}

bool CWordPadDoc::SaveAs() { return DoSave(wxString(), true); }

bool CWordPadDoc::DoSave(const wxString& caminho, bool bSubstituir) {
    // The starting type and modified flag are kept so a cancel or failure can put them back.
    const int inicial = m_nTipoAtual;
    const bool modificado = IsModified();
    CheckConverterFiles();
    bool pedir = caminho.empty();
    wxString nome = caminho;
    wxWindow* pai = wxTheApp->GetTopWindow();
    auto listado = [](int t) {
        return t >= 0 && t < NUM_TIPOS && DocTypeTable()[static_cast<std::size_t>(t)].bSalvar;
    };
    // A named file in a type the table cannot save: for Word6_Word, answer 0 saves as Word 6 under
    // the same name, 1 asks for a name, anything else cancels; other types ask yes or no, and yes
    // asks for a name.
    if (!pedir && !listado(m_nTipoAtual)) {
        if (m_nTipoAtual == TIPO_WORD6_WORD) {
            const int r = ShowButtonMessage(U8(Texto(355)), U8(Texto(57344)), U8(Texto(356)),
                                            wxICON_QUESTION, 1, 2, pai);
            if (r == 0)
                ChangeDocType(TIPO_WORD6, true);
            else if (r == 1)
                pedir = true;
            else
                return false;
        } else {
            if (PerguntaEditor(pai, Texto(323), BotoesPergunta::SimNao) != RespostaPergunta::Sim)
                return false;
            pedir = true;
        }
    }
    CWordPadView* v = GetView();
    // Text with formatting: answer 0 switches to Word 6 and 1 to RTF, both asking for a name; 3 or
    // a negative answer cancels; any other answer saves as text.
    if ((m_nTipoAtual == TIPO_TEXTO || m_nTipoAtual == TIPO_TEXTO_OEM) && v && !v->IsPlainText()) {
        const int r = ShowButtonMessage(U8(TextoFormatado(322, GetUserReadableName().utf8_string())),
                                        U8(Texto(57344)), U8(Texto(334)), wxICON_QUESTION, 0, 3, pai);
        if (r == 3 || r < 0)
            return false;
        if (r == 0 || r == 1) {
            ChangeDocType(r == 0 ? TIPO_WORD6 : TIPO_RTF, true);
            pedir = true;
        }
    }
    if (pedir) {
        if (bSubstituir && nome.empty())
            nome = U8(NomeProposto(GetUserReadableName().utf8_string(), m_nTipoAtual));
        int tipo = m_nTipoAtual;
        // The dialog is offered the current type when it can be saved, else Word 6 when listed,
        // else RTF; it may return another.
        if (!listado(tipo))
            tipo = listado(TIPO_WORD6) ? TIPO_WORD6 : TIPO_RTF;
        if (!PedeNomeArquivo(nome, bSubstituir ? 61441 : 61444, false, &tipo, pai, GetFilename())) {
            // A cancelled dialog restores the starting type without touching the options.
            ChangeDocType(inicial, true);
            return false;
        }
        ChangeDocType(tipo, true);
    }
    wxBusyCursor espera;
    if (!DoSaveDocument(nome)) {
        // The old file stays as it was: the text went to a temporary file first.
        ReportSaveLoadException(nome, m_nErroGravacao, true, 61734, pai);
        ChangeDocType(inicial, true);
        return false;
    }
    // The document takes the new name and type: going back to the starting type without storing,
    // then to the saved one with storing, moves the wrap setting from the old type's entry to the
    // new one's.
    if (bSubstituir) {
        const int salvo = m_nTipoAtual;
        ChangeDocType(inicial, true);
        ChangeDocType(salvo, false);
        // The title first: the views retitle their windows from it when the name changes.
        SetTitle(wxFileName(nome).GetFullName());
        SetFilename(nome, true);
        if (GetDocumentManager())
            GetDocumentManager()->AddFileToHistory(nome);
        Modify(false);
        SetDocumentSaved(true);
    } else {
        // A copy leaves the document as it was: its type and modified flag are restored.
        ChangeDocType(inicial, true);
        Modify(modificado);
    }
    return true;
}

bool CWordPadDoc::DoSaveDocument(const wxString& arquivo) {
    CWordPadView* v = GetView();
    if (!v)
        return false;
    // The text is produced for the current type; the status callback exists only when the frame is
    // a CDocChildFrame.
    const std::string texto = TextoDoTipo(v->Documento(), m_nTipoAtual);
    auto* janela = dynamic_cast<CDocChildFrame*>(v->GetFrame());
    CProgressFile::Status status;
    if (janela)
        status = [janela](const std::string& t) { janela->SetStatusText(U8(t)); };
    // errno is cleared so a failure's code comes from this save; with none set, EIO is reported.
    errno = 0;
    const std::filesystem::path destino(arquivo.fn_str().data());
    CheckConverterFiles();
    const DocTypeEntry& entrada =
        DocTypeTable()[static_cast<std::size_t>(std::clamp(m_nTipoAtual, 0, NUM_TIPOS - 1))];
    const std::filesystem::path& conversor = entrada.conversor;
    // A type with a converter path that the table saves is written by the plug-in.
    if (!conversor.empty() && entrada.bSalvar) {
        // Word 6 with its converter in the program folder: the plug-in writes the temporary
        // file from our RTF. Without it the text stays RTF.
        wxWindow* principal = wxTheApp->GetTopWindow();
        const bool ok = GravaConvertido(destino, CarregaBibliotecaConversor(conversor), texto, status,
                                        principal ? principal->GetHandle() : nullptr);
        m_nErroGravacao = ok ? 0 : errno ? errno : EIO;
        return ok;
    }
    const bool ok = GravaArquivoSeguro(destino, [&](int fd) {
        auto arquivo = GetFile(m_nTipoAtual, fd, status);
        const bool escrito = arquivo->Write(texto);
        // errno is kept across the file object's destruction, which may write its last status
        // texts and change errno.
        const int erro = errno;
        arquivo.reset(); // its last status texts
        errno = erro;
        return escrito;
    });
    m_nErroGravacao = ok ? 0 : errno ? errno : EIO;
    return ok;
}
