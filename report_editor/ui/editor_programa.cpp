/*
 * Holds the report editor's program-wide state and the services around it: registering the report
 * template, creating new reports, broadcasting printer changes, the open and save file dialog, a
 * message box with caller-chosen buttons, and the routing of warnings and questions. Every
 * function reads or writes the single EstadoEditor returned by Editor(). Tests can set that
 * state's dialogoArquivo and mensagemBotoes, and the program's notifier, to replace the real
 * dialogs.
 */
#include "report_editor/ui/editor_programa.h"

#include "report_editor/documento_relatorio.h"
#include "report_editor/tipos_documento.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "model/ui/pasta_dialogo.h"
#include "model/ui/quelto_doc.h"
#include "platform/foco_gtk.h"
#include "resources/textos.h"
#include "shell/controles/notificador_wx.h"
#include "shell/impressao/medida_dialogo.h"
#include "shell/impressao/servicos_impressao.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>
#include <wx/weakref.h>

wxDEFINE_EVENT(EVT_QUELTO_IMPRESSORA, wxCommandEvent);

// The explicit length keeps any embedded null bytes in the conversion.
wxString U8(const std::string& s) { return wxString::FromUTF8(s.data(), s.size()); }

// Created on first use; every caller shares this one instance for the life of the process.
EstadoEditor& Editor() {
    static EstadoEditor e;
    return e;
}

wxDocTemplate* RegistraModeloRelatorio(wxDocManager* gerente, OpcoesPrograma& opcoes) {
    // Only the pointer is kept, so the options must outlive every report made from this template.
    Editor().opcoes = &opcoes;
    Editor().modelo = new wxDocTemplate(gerente, "Relatorio", "*.doc;*.rtf;*.txt;*.wri", wxString(),
                                        "doc", "Relatorio", "Vista Relatorio",
                                        CLASSINFO(CWordPadDoc), CLASSINFO(CWordPadView),
                                        wxTEMPLATE_INVISIBLE);
    return Editor().modelo;
}

CWordPadDoc* NovoRelatorio() {
    if (!Editor().modelo)
        return nullptr;
    // The cast yields null when the template makes a document of another class, which is treated
    // the same as a failed creation.
    auto* doc = dynamic_cast<CWordPadDoc*>(Editor().modelo->CreateDocument(wxString(), wxDOC_NEW));
    if (!doc)
        return nullptr;
    // A document that exists but failed to initialise is removed along with its views, so no empty
    // window is left behind.
    if (!doc->OnNewDocument()) {
        doc->DeleteAllViews();
        return nullptr;
    }
    if (doc->GetDocumentManager())
        doc->GetDocumentManager()->ActivateView(doc->GetFirstView());
    if (CWordPadView* v = doc->GetView()) {
        // A weak reference: if the control is destroyed before the deferred call runs, get()
        // returns null instead of a dangling pointer.
        wxWeakRef<wxWindow> ctrl = v->Controle();
        v->Controle()->CallAfter([ctrl] {
            FocaQuandoRealizado(ctrl.get());
        });
    }
    return doc;
}

void AvisaMudancaImpressora(bool bReselecionar) {
    if (bReselecionar)
        ImpressoraPrograma() = wxPrintData();
    // The list is copied first, so a handler that adds or removes windows from
    // Editor().avisoImpressora cannot disturb this loop.
    const std::vector<wxWindow*> lista = Editor().avisoImpressora;
    for (wxWindow* w : lista) {
        wxCommandEvent e(EVT_QUELTO_IMPRESSORA);
        w->GetEventHandler()->ProcessEvent(e);
    }
}

void AbreArquivo(wxDocManager* gerente, wxWindow* pai) {
    wxString nome;
    int tipo = -1;
    if (!gerente || !PedeNomeArquivo(nome, 61440, true, &tipo, pai))
        return;
    // The flag is raised only for the duration of CreateDocument, so that open alone reads the
    // file as MS-DOS text. It is cleared straight after, so later opens are unaffected.
    Editor().bTextoOEM = tipo == TIPO_TEXTO_OEM;
    gerente->CreateDocument(nome, wxDOC_SILENT);
    Editor().bTextoOEM = false;
}

bool PedeNomeArquivo(wxString& nome, int idTitulo, bool bAbrir, int* tipo, wxWindow* pai,
                     const wxString& arquivoAtual) {
    CheckConverterFiles();
    // Filter indices are kept 1-based here and in nIndiceFiltro. The wx dialog counts from 0,
    // hence the "- 1" further down.
    int indice = 1;
    if (bAbrir) {
        // Opening starts on the filter chosen in the last successful open.
        indice = Editor().nIndiceFiltro;
    } else {
        // Saving starts on the given type's filter, or on type 4 when no type is given. If the
        // type is missing from the save filter, type 4 is tried, then type 6. For example, if type
        // 4 sits at position 2, indice becomes 3 and the dialog shows filter 2.
        int pos = DocTypeToFilterIndex(tipo && *tipo >= 0 ? *tipo : 4, false);
        if (pos < 0)
            pos = DocTypeToFilterIndex(4, false);
        if (pos < 0)
            pos = DocTypeToFilterIndex(6, false);
        indice = pos + 1;
    }
    const wxString titulo = U8(Texto(idTitulo));
    bool ok;
    if (Editor().dialogoArquivo) {
        ok = Editor().dialogoArquivo(nome, indice, bAbrir, titulo);
    } else {
        wxFileDialog dlg(pai, titulo, PastaInicialDialogo(arquivoAtual), nome.Left(260),
                         U8(BuildFileFilter(bAbrir)),
                         bAbrir ? wxFD_OPEN | wxFD_FILE_MUST_EXIST
                                : wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
        // max keeps the index at 0 or above when indice is 0 or less.
        dlg.SetFilterIndex(std::max(0, indice - 1));
        int nTipoFiltro = 0; // the type opened, or the one the saved name asks for
        if (bAbrir) {
            ok = dlg.ShowModal() == wxID_OK;
            if (ok) {
                nome = dlg.GetPath();
                nTipoFiltro = dlg.GetFilterIndex();
            }
        } else {
            nome = MostraDialogoSalvar(dlg, &nTipoFiltro);
            ok = !nome.empty();
        }
        if (ok) {
            LembraPastaDialogo(nome);
            // Converts the dialog's 0-based choice back to the 1-based form used below.
            indice = nTipoFiltro + 1;
            // The default extension of the chosen type when the name has none (a type the
            // filter lists without one).
            const int t = FilterIndexToDocType(indice, bAbrir);
            if (!bAbrir && t >= 0 && !wxFileName(nome).HasExt())
                nome += U8(GetDocTypeExtension(t));
        }
    }
    if (!ok)
        return false;
    // Only a successful open is remembered; a save never changes the filter that the next open
    // starts on.
    if (bAbrir)
        Editor().nIndiceFiltro = indice;
    // On open, an index of 0 yields type 1; every other index is mapped through the filter table.
    if (tipo)
        *tipo = bAbrir && indice == 0 ? 1 : FilterIndexToDocType(indice, bAbrir);
    return true;
}

namespace {

// Modal box with one button per label that returns the pressed button's position. Escape and
// closing the window both return the cancel value.
class CButtonMessageDlg : public wxDialog {
public:
    CButtonMessageDlg(wxWindow* pai, const wxString& texto, const wxString& titulo,
                      const std::vector<wxString>& botoes, int icone, int padrao, int cancelar)
        : wxDialog(pai, wxID_ANY, titulo), m_nCancelar(cancelar) {
        auto* linha = new wxBoxSizer(wxHORIZONTAL);
        const wxArtID arte = icone == wxICON_ERROR         ? wxART_ERROR
                             : icone == wxICON_QUESTION    ? wxART_QUESTION
                             : icone == wxICON_EXCLAMATION ? wxART_WARNING
                                                           : wxART_INFORMATION;
        linha->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(arte, wxART_MESSAGE_BOX)),
                   0, wxALL, 12);
        auto* rotulo = new wxStaticText(this, wxID_ANY, texto);
        // Text wraps at five eighths of the screen width minus 100 px, for example 1920 × 5 / 8 −
        // 100 = 1100 px.
        rotulo->Wrap(wxGetDisplaySize().x * 5 / 8 - 100);
        linha->Add(rotulo, 1, wxALL | wxALIGN_CENTER_VERTICAL, 12);
        auto* barra = new wxBoxSizer(wxHORIZONTAL);
        for (std::size_t i = 0; i < botoes.size(); ++i) {
            // Window ids start at 10, but EndModal returns the position i, so callers get the
            // index and not the id.
            auto* b = new wxButton(this, 10 + static_cast<int>(i), botoes[i]);
            b->Bind(wxEVT_BUTTON, [this, i](wxCommandEvent&) { EndModal(static_cast<int>(i)); });
            barra->Add(b, 0, wxALL, 6);
            if (static_cast<int>(i) == padrao) {
                b->SetDefault();
                b->SetFocus();
            }
        }
        // With no escape id, wx does not map Escape to any button; the char hook below returns
        // m_nCancelar instead.
        SetEscapeId(wxID_NONE);
        Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& e) {
            if (e.GetKeyCode() == WXK_ESCAPE)
                EndModal(m_nCancelar);
            else
                e.Skip();
        });
        Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(m_nCancelar); });
        auto* raiz = new wxBoxSizer(wxVERTICAL);
        raiz->Add(linha, 1, wxEXPAND);
        raiz->Add(barra, 0, wxALIGN_CENTER | wxBOTTOM, 8);
        SetSizerAndFit(raiz);
        Centre(wxBOTH);
    }

private:
    int m_nCancelar;
};

} // namespace

int ShowButtonMessage(const wxString& texto, const wxString& titulo, const wxString& botoes,
                      int icone, int padrao, int cancelar, wxWindow* pai) {
    std::vector<wxString> rotulos;
    // Empty tokens are kept, so two newlines in a row produce a button with an empty label rather
    // than shifting the later indices.
    for (wxStringTokenizer t(botoes, "\n", wxTOKEN_RET_EMPTY_ALL); t.HasMoreTokens();)
        rotulos.push_back(t.GetNextToken());
    if (Editor().mensagemBotoes)
        return Editor().mensagemBotoes(texto, rotulos);
    CButtonMessageDlg dlg(pai, texto, titulo, rotulos, icone, padrao, cancelar);
    return dlg.ShowModal();
}

void AvisaEditor(wxWindow* pai, const std::string& texto, IconeMensagem icone) {
    AvisaDialogo(pai, texto, icone);
}

RespostaPergunta PerguntaEditor(wxWindow* pai, const std::string& texto, BotoesPergunta botoes) {
    // A notifier set in the model's services takes the question; otherwise it is shown in a wx box
    // over pai.
    if (Notificador* n = CQueltoDoc::Servicos().notificador)
        return n->Pergunta(texto, botoes);
    return NotificadorWx(pai).Pergunta(texto, botoes);
}

void ReportSaveLoadException(const wxString& caminho, int erro, bool bSalvando, int idPadrao,
                             wxWindow* pai) {
    // The message id is chosen from the errno value and the direction of the operation, with
    // idPadrao as the id passed for an unrecognised error.
    const int id = MensagemFalhaArquivo(erro, bSalvando, idPadrao);
    AvisaEditor(pai, TextoFormatado(id, caminho.utf8_string()), IconeMensagem::Exclamacao);
}
