#include "report_editor/ui/wordpad_view.h"

#include "report_editor/ui/barra_formato.h"

#include "model/ui/quelto_doc.h"
#include "platform/area_transferencia_gtk.h"
#include "platform/foco_gtk.h"
#include "platform/simbolo_gtk.h"
#include "report_editor/medidas.h"
#include "report_editor/procura_texto.h"
#include "report_editor/ui/conversao_rica.h"
#include "report_editor/ui/data_hora_dlg.h"
#include "report_editor/ui/dialogos_paragrafo.h"
#include "report_editor/ui/opcoes_editor_dlg.h"
#include "report_editor/ui/envio_relatorio.h"
#include "report_editor/ui/doc_child_frame.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/ids_relatorio.h"
#include "report_editor/ui/impressao_relatorio.h"
#include "report_editor/ui/wordpad_doc.h"
#include "resources/textos.h"
#include "shell/controles/ids_comando.h"
#include "shell/impressao/configurar_pagina.h"
#include "shell/impressao/margens_dlg.h"
#include "shell/impressao/servicos_impressao.h"
#include "shell/impressao/nucleo/area_impressao.h"
#include "shell/nucleo/opcoes_programa.h"

#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/fdrepdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/fontdlg.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/richtext/richtextxml.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <memory>
#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(CWordPadView, wxView);

namespace {

int TwipsParaPixels(int twips) {
    static const int ppi = wxGetDisplayPPI().x > 0 ? wxGetDisplayPPI().x : 96;
    return static_cast<int>(static_cast<long long>(twips) * ppi / 1440);
}

// Our RTF on the clipboard beside wx's own rich text and the plain text.
const wxDataFormat& FormatoRtf() {
    static const wxDataFormat f("text/rtf");
    return f;
}

// A letter or a digit of any script, and a character's lower case, from GLib's Unicode
// tables. The C library's classes follow the process's character locale, which the program
// leaves as "C": there only ASCII letters are letters.
bool LetraOuDigitoUnicode(char32_t c) {
    static int (*unicode)(std::uint32_t) = [] {
        int (*f)(std::uint32_t) = nullptr;
        Resolve(f, "g_unichar_isalnum");
        return f;
    }();
    if (c < 0x80 || !unicode)
        return c < 0x80 && std::isalnum(static_cast<int>(c));
    return unicode(c) != 0;
}

char32_t MinusculaUnicode(char32_t c) {
    static std::uint32_t (*unicode)(std::uint32_t) = [] {
        std::uint32_t (*f)(std::uint32_t) = nullptr;
        Resolve(f, "g_unichar_tolower");
        return f;
    }();
    if (c < 0x80 || !unicode)
        return c < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c;
    return unicode(c);
}

constexpr ClassesCaracteres CLASSES_UNICODE{LetraOuDigitoUnicode, MinusculaUnicode};

bool LetraOuDigito(wxUniChar c) {
    return LetraOuDigitoUnicode(c.GetValue());
}

std::u32string Texto32(const wxString& s) {
    std::u32string r;
    r.reserve(s.length());
    for (wxUniChar c : s)
        r.push_back(c.GetValue());
    return r;
}

OpcoesProcura OpcoesDe(int flags) {
    return {(flags & wxFR_MATCHCASE) != 0, (flags & wxFR_WHOLEWORD) != 0};
}

// The alignment of a format-bar alignment button.
Alinhamento AlinhamentoDoBotao(int comando) {
    return comando == cmdfmt::CENTRALIZAR      ? Alinhamento::Centro
           : comando == cmdfmt::ALINHAR_DIREITA ? Alinhamento::Direita
                                                : Alinhamento::Esquerda;
}

} // namespace

CControleRico::CControleRico(wxWindow* pai, int id)
    : wxRichTextCtrl(pai, id, wxString(), wxDefaultPosition, wxDefaultSize,
                     wxRE_MULTILINE | wxVSCROLL | wxHSCROLL | wxWANTS_CHARS) {
    // The 15-pixel strip at the left is the selection bar; 5 pixels above the text.
    SetMargins(15, 5);
    // A double click selects the word of the character under the pointer; wx takes the
    // character after the caret, which a click on the right half of a word's last letter puts
    // past the word.
    Bind(wxEVT_LEFT_DCLICK, [this](wxMouseEvent& e) {
        m_ptDuploClique = e.GetPosition();
        e.Skip();
    });
    Bind(wxEVT_RICHTEXT_LEFT_DCLICK, [this](wxRichTextEvent& e) {
        long pos = -1;
        if (HitTest(m_ptDuploClique, &pos) != wxTE_HT_ON_TEXT || pos < 0) {
            e.Skip();
            return;
        }
        SelectWord(pos);
    });
}

void CControleRico::DoLayoutBuffer(wxRichTextBuffer& buffer, wxDC& dc,
                                   wxRichTextDrawingContext& context, const wxRect& rect,
                                   const wxRect& parentRect, int flags) {
    wxRect r = rect;
    if (m_nQuebra == 0)
        r.width = TwipsParaPixels(32767);
    else if (m_nQuebra == 2)
        r.width = std::max(TwipsParaPixels(m_nLarguraPagina) + 15, 50);
    wxRect p = parentRect;
    if (m_nQuebra != 1)
        p.width = r.width;
    wxRichTextCtrl::DoLayoutBuffer(buffer, dc, context, r, p, flags);
}

bool CControleRico::SelectWord(long position) {
    wxRichTextParagraphLayoutBox* caixa = GetFocusObject();
    if (!caixa || position < 0 || position > caixa->GetOwnRange().GetEnd())
        return false;
    wxRichTextParagraph* par = caixa->GetParagraphAtPosition(position);
    if (!par)
        return false;
    // A paragraph's range ends on its break: a click past the last character is on it.
    const wxRichTextRange r = par->GetRange();
    if (position == r.GetEnd())
        --position;
    // An object other than text (no character) does not end a word.
    const auto separa = [caixa](long p) {
        const wxString t = caixa->GetTextForRange(wxRichTextRange(p, p));
        return !t.empty() && !LetraOuDigito(t[0]);
    };
    if (position < r.GetStart() || separa(position))
        return false;
    long inicio = position, fim = position + 1; // fim: one past the word
    while (inicio > r.GetStart() && !separa(inicio - 1))
        --inicio;
    while (fim < r.GetEnd() && !separa(fim))
        ++fim;
    SetSelection(inicio, fim);
    MoveCaret(inicio - 1, true);
    SetDefaultStyleToCursorStyle();
    return true;
}

CWordPadView::~CWordPadView() {
    // The framework deletes the view before its window when the user closes the window:
    // nothing the window (or the preview and find windows) still holds may call the view.
    if (CControleRico* c = m_pControleVivo.get()) {
        c->Unbind(wxEVT_KEY_DOWN, &CWordPadView::AoTecla, this);
        c->Unbind(wxEVT_CHAR_HOOK, &CWordPadView::AoTeclaAntes, this);
        c->Unbind(wxEVT_CONTEXT_MENU, &CWordPadView::AoMenuContexto, this);
        c->Unbind(wxEVT_TEXT, &CWordPadView::AoTexto, this);
        c->Unbind(wxEVT_RICHTEXT_STYLE_CHANGED, &CWordPadView::AoEstilo, this);
    }
    if (wxWindow* v = m_pVisualizacao.get()) v->Destroy();
    if (wxWindow* d = m_pProcuraViva.get()) {
        for (auto t : {wxEVT_FIND, wxEVT_FIND_NEXT, wxEVT_FIND_REPLACE, wxEVT_FIND_REPLACE_ALL,
                       wxEVT_FIND_CLOSE})
            d->Unbind(t, &CWordPadView::AoProcurar, this);
        d->Destroy();
    }
    delete m_pDadosProcura;
}

CWordPadDoc* CWordPadView::Documento_() const { return dynamic_cast<CWordPadDoc*>(GetDocument()); }

bool CWordPadView::OnCreate(wxDocument* doc, long flags) {
    if (!wxView::OnCreate(doc, flags))
        return false;
    // The report's own copy offers its text as a rich-text buffer, which wx writes and reads
    // as XML: without the XML handler a paste of it back into a report fails.
    if (!wxRichTextBuffer::FindHandler(wxRICHTEXT_TYPE_XML))
        wxRichTextBuffer::AddHandler(new wxRichTextXMLHandler);
    auto* pai = dynamic_cast<wxMDIParentFrame*>(wxTheApp->GetTopWindow());
    m_pJanela = new CDocChildFrame(doc, this, pai);
    m_pCtrl = m_pJanela->Controle();
    SetFrame(m_pJanela);
    if (Editor().opcoes) {
        const RetanguloPerfil& r = Editor().opcoes->rectMargens;
        m_margens = {r.esquerda, r.topo, r.direita, r.base};
    }
    m_pCtrl->m_nLarguraPagina = m_nLarguraPapel - m_margens.esquerda - m_margens.direita;
    Editor().avisoImpressora.push_back(m_pCtrl);
    m_pCtrl->Bind(EVT_QUELTO_IMPRESSORA, [](wxCommandEvent&) {}); // wx reads the printer per job
    m_pControleVivo = m_pCtrl;
    m_pCtrl->Bind(wxEVT_KEY_DOWN, &CWordPadView::AoTecla, this);
    // The rich-text control takes Ctrl+H as delete-word before the menu sees it: the menu's
    // "Substituir..." gets it first, and "Colar" its keys. Every other key goes on to the
    // control.
    m_pCtrl->Bind(wxEVT_CHAR_HOOK, &CWordPadView::AoTeclaAntes, this);
    m_pCtrl->Bind(wxEVT_CONTEXT_MENU, &CWordPadView::AoMenuContexto, this);
    m_pCtrl->Bind(wxEVT_TEXT, &CWordPadView::AoTexto, this);
    // A format changed on the text (by the format bar, a menu or a key, or undone and redone)
    // changes the report as typing does; one chosen without a selection changes it only when
    // text is typed.
    m_pCtrl->Bind(wxEVT_RICHTEXT_STYLE_CHANGED, &CWordPadView::AoEstilo, this);
    for (int id : {cmdrel::CONFIGURAR_PAGINA, cmdrel::IMPRIMIR, cmdrel::IMPRIMIR_DIRETO,
                   cmdrel::VISUALIZAR, cmdrel::COPIAR, cmdrel::RECORTAR, cmdrel::COLAR,
                   cmdrel::LIMPAR, cmdrel::SELECIONAR_TUDO, cmdrel::DESFAZER, cmdrel::REFAZER,
                   cmdrel::LOCALIZAR, cmdrel::REPETIR, cmdrel::SUBSTITUIR, cmdrel::FONTE,
                   cmdrel::MARCADOR, cmdrel::PARAGRAFO, cmdrel::TABULACOES, cmdrel::DATA_HORA,
                   cmdrel::OPCOES, cmdrel::ENVIAR, cmdfmt::NEGRITO, cmdfmt::ITALICO,
                   cmdfmt::SUBLINHADO, cmdfmt::COR, cmdfmt::ALINHAR_ESQUERDA, cmdfmt::CENTRALIZAR,
                   cmdfmt::ALINHAR_DIREITA, cmdfmt::MARCADORES}) {
        Bind(wxEVT_MENU, &CWordPadView::AoComando, this, id);
        Bind(wxEVT_UPDATE_UI, &CWordPadView::AoAtualizar, this, id);
    }
    // A colour picked on the format bar: only the text colour reaches a report's text.
    Bind(EVT_COR_FORMATO, [this](wxCommandEvent& e) {
        if (e.GetInt() != cmdfmt::COR || m_bPreview)
            return;
        wxRichTextAttr a;
        a.SetTextColour(wxColour(static_cast<unsigned long>(e.GetExtraLong())));
        AplicaFormatoCaractere(m_pCtrl, a);
    });
    m_pJanela->Show();
    FocaQuandoRealizado(m_pCtrl);
    return true;
}

void CWordPadView::AoTeclaAntes(wxKeyEvent& e) {
    if (e.GetKeyCode() == 'H' && e.GetModifiers() == wxMOD_CONTROL && !m_bPreview) {
        AbreProcura(true);
        return;
    }
    // The control would paste by itself, without another program's RTF: the keys of
    // "Colar" paste as the menu does.
    if (((e.GetKeyCode() == 'V' && e.GetModifiers() == wxMOD_CONTROL) ||
         (e.GetKeyCode() == WXK_INSERT && e.GetModifiers() == wxMOD_SHIFT)) && !m_bPreview) {
        Cola();
        return;
    }
    e.Skip();
}

void CWordPadView::AoMenuContexto(wxContextMenuEvent& e) {
    wxPoint p = e.GetPosition();
    MenuContexto(p == wxDefaultPosition ? m_pCtrl->GetCaret()->GetPosition()
                                        : m_pCtrl->ScreenToClient(p));
}

void CWordPadView::AoTexto(wxCommandEvent& e) {
    if (GetDocument())
        GetDocument()->Modify(true);
    e.Skip();
}

void CWordPadView::AoEstilo(wxRichTextEvent& e) {
    if (GetDocument())
        GetDocument()->Modify(true);
    e.Skip();
}

bool CWordPadView::OnClose(bool deleteWindow) {
    if (!wxView::OnClose(deleteWindow))
        return false;
    std::erase(Editor().avisoImpressora, static_cast<wxWindow*>(m_pCtrl));
    if (m_pProcura)
        m_pProcura->Destroy();
    m_pProcura = nullptr;
    if (deleteWindow && m_pJanela) {
        m_pJanela->Destroy();
        m_pJanela = nullptr;
        SetFrame(nullptr);
    }
    return true;
}

DocumentoRico CWordPadView::Documento() const {
    DocumentoRico d = DocumentoDoBuffer(m_pCtrl->GetBuffer());
    d.nLarguraPapel = m_nLarguraPapel;
    d.nAlturaPapel = m_nAlturaPapel;
    d.margens = m_margens;
    return d;
}

void CWordPadView::CarregaDocumento(const DocumentoRico& doc) {
    PreencheBuffer(m_pCtrl->GetBuffer(), doc);
    m_nLarguraPapel = doc.nLarguraPapel;
    m_nAlturaPapel = doc.nAlturaPapel;
    DefineMargens(doc.margens);
    m_pCtrl->SetInsertionPoint(0);
}

void CWordPadView::SetDefaultFormats(bool bTextoSimples) {
    FormatoCaractere c = bTextoSimples ? FormatoPadraoTexto() : FormatoPadraoRico();
    wxRichTextAttr a = AtributosCaractere(c);
    wxRichTextAttr p = AtributosParagrafo(FormatoParagrafo{});
    wxRichTextApplyStyle(a, p);
    m_pCtrl->SetBasicStyle(a);
    m_pCtrl->SetDefaultStyle(a);
    m_pCtrl->SetMargins(15, 5); // the basic style carries the margins
    if (m_pCtrl->GetLastPosition() > 0)
        m_pCtrl->SetStyleEx(wxRichTextRange(0, m_pCtrl->GetLastPosition()), a,
                            wxRICHTEXT_SETSTYLE_NONE);
    m_pCtrl->SetInsertionPoint(0);
    m_pCtrl->GetCommandProcessor()->ClearCommands();
    m_pCtrl->DiscardEdits();
}

bool CWordPadView::IsPlainText() const { return EhTextoSimples(Documento()); }

void CWordPadView::WrapChanged(int nQuebra) {
    wxBusyCursor espera;
    if (m_pJanela)
        m_pJanela->SetStatusText(U8(Texto(280)));
    m_pCtrl->m_nQuebra = nQuebra;
    m_pCtrl->LayoutContent();
    m_pCtrl->SetupScrollbars(true);
    m_pCtrl->Refresh();
    if (m_pJanela)
        m_pJanela->SetStatusText(U8(Texto(57345)));
}

void CWordPadView::DefineMargens(const MargensRelatorio& m) {
    m_margens = m;
    if (m_pCtrl) {
        m_pCtrl->m_nLarguraPagina = m_nLarguraPapel - m.esquerda - m.direita;
        if (m_pCtrl->m_nQuebra == 2) {
            m_pCtrl->LayoutContent();
            m_pCtrl->Refresh();
        }
    }
}

void CWordPadView::VinculaModelo(CQueltoDoc* doc, wxWindow* janelaModelo) {
    m_pModelDoc = doc;
    m_pModelFrame = janelaModelo;
}

CQueltoDoc* CWordPadView::ModeloVinculado() const {
    wxWindow* w = m_pModelFrame.get();
    return m_pModelDoc && w && !w->IsBeingDeleted() ? m_pModelDoc : nullptr;
}

void CWordPadView::ApplyModelMargins() {
    if (CQueltoDoc* d = ModeloVinculado()) {
        const CabecalhoModelo& c = *d->Cabecalho();
        DefineMargens({c.nMargemEsquerda, c.nMargemSuperior, c.nMargemDireita, c.nMargemInferior});
    }
    WrapChanged(Quebra());
}

void CWordPadView::ConfiguraPagina() {
    wxWindow* pai = m_pJanela;
    if (CQueltoDoc* d = ModeloVinculado()) {
        CConfigurarPagina dlg(d, pai);
        dlg.ShowModal();
        const CabecalhoModelo& c = *d->Cabecalho();
        m_margens = {c.nMargemEsquerda, c.nMargemSuperior, c.nMargemDireita, c.nMargemInferior};
        DefineMargens(m_margens);
        return;
    }
    // GTK's page setup edits no margins: the margins dialog takes its place.
    const int unidade = Editor().opcoes ? Editor().opcoes->nUnidade : UNIDADE_CENTIMETRO;
    CMarginsDlg dlg(pai, unidade, m_nLarguraPapel, m_nAlturaPapel);
    dlg.m_nSuperior = m_margens.topo;
    dlg.m_nDireita = m_margens.direita;
    dlg.m_nEsquerda = m_margens.esquerda;
    dlg.m_nInferior = m_margens.base;
    auto& executa = CConfigurarPagina::ExecutaMargens();
    if ((executa ? executa(dlg) : dlg.ShowModal()) != wxID_OK)
        return;
    DefineMargens({dlg.m_nEsquerda, dlg.m_nSuperior, dlg.m_nDireita, dlg.m_nInferior});
    if (Editor().opcoes)
        Editor().opcoes->rectMargens = {dlg.m_nEsquerda, dlg.m_nSuperior, dlg.m_nDireita, dlg.m_nInferior};
    AvisaMudancaImpressora();
}

bool CWordPadView::MargensImprimiveis() {
    const MargensRelatorio& m = Margens();
    return ::MargensImprimiveis(m_pJanela, {m.esquerda, m.topo, m.direita, m.base}, m_nLarguraPapel,
                                m_nAlturaPapel);
}

void CWordPadView::Imprime(bool bDialogo) {
    if (!MargensImprimiveis())
        return;
    CImpressaoRelatorio impressao(this);
    ImprimeNaImpressora(m_pJanela, impressao, bDialogo);
    AvisaMudancaImpressora();
}

void CWordPadView::VisualizaImpressao() {
    if (!MargensImprimiveis())
        return;
    wxPrintDialogData dados(ImpressoraPrograma());
    auto* previa = new wxPrintPreview(new CImpressaoRelatorio(this), new CImpressaoRelatorio(this), &dados);
    if (!previa->IsOk()) {
        delete previa;
        return;
    }
    m_bPreview = true;
    m_pJanela->MostraRegua(false);
    auto* quadro = new wxPreviewFrame(previa, wxTheApp->GetTopWindow(),
                                      wxString::FromUTF8("Visualizar impressão - ") +
                                          GetDocument()->GetUserReadableName(),
                                      wxDefaultPosition, wxSize(900, 800));
    quadro->SetName("visualizacao_relatorio");
    m_pVisualizacao = quadro;
    wxWeakRef<CDocChildFrame> janela = m_pJanela;
    quadro->Bind(wxEVT_CLOSE_WINDOW, [this, janela](wxCloseEvent& e) {
        if (janela) {
            m_bPreview = false;
            janela->MostraRegua(true);
        }
        e.Skip();
    });
    quadro->Initialize();
    quadro->Show();
}

void CWordPadView::Copia() {
    if (!m_pCtrl->HasSelection())
        return;
    // The buffer's own range of the selection (GetSelectionRange ends one past it).
    const wxRichTextRange faixa = m_pCtrl->GetInternalSelectionRange();
    wxRichTextBuffer trecho;
    m_pCtrl->GetFocusObject()->CopyFragment(faixa, trecho);
    DocumentoRico d = DocumentoDoBuffer(trecho);
    auto* composto = new wxDataObjectComposite;
    composto->Add(new wxRichTextBufferDataObject(new wxRichTextBuffer(trecho)), true);
    auto* rtf = new wxCustomDataObject(FormatoRtf());
    const std::string bytes = EscreveRtf(d);
    rtf->SetData(bytes.size(), bytes.data());
    composto->Add(rtf);
    composto->Add(new wxTextDataObject(m_pCtrl->GetStringSelection()));
    wxClipboardLocker trava;
    if (!!trava)
        wxTheClipboard->SetData(composto);
    else
        delete composto;
}

std::function<bool(wxWindow*, wxFontData&)>& CWordPadView::DialogoFonte() {
    static std::function<bool(wxWindow*, wxFontData&)> dialogo;
    return dialogo;
}

void CWordPadView::Cola() {
    // A paste asked for while another one waits for the clipboard's owner does nothing.
    if (LeituraAreaTransferenciaEmCurso()) return;
    // Every read waits for the owner as the program goes on; what it brings goes where the
    // caret was, and only while the report stays open and nothing moved it. A read that
    // brings nothing changes nothing.
    const long posicao = m_pCtrl->GetInsertionPoint();
    const wxRichTextRange selecao = m_pCtrl->GetSelectionRange();
    const auto vale = [ctrl = wxWeakRef<wxRichTextCtrl>(m_pCtrl), posicao, selecao] {
        return ctrl && ctrl->GetInsertionPoint() == posicao &&
               ctrl->GetSelectionRange() == selecao;
    };
    // The owner's formats now (what the program knows may be older than the paste).
    FormatosAreaTransferencia formatos;
    if (LeFormatosAreaTransferencia(formatos, vale) != LeituraArea::Lida) return;
    const auto insere = [this](const wxRichTextBuffer& buffer) {
        m_pCtrl->DeleteSelection();
        m_pCtrl->GetFocusObject()->InsertParagraphsWithUndo(&m_pCtrl->GetBuffer(),
            m_pCtrl->GetInsertionPoint(), buffer, m_pCtrl, 0);
    };
    // A report's own copy (wx's rich text), else another program's RTF, else the text.
    const std::string formatoBuffer =
        wxDataFormat(wxRichTextBufferDataObject::GetRichTextBufferFormatId()).GetId().utf8_string();
    std::string bytes;
    if (formatos.Tem(formatoBuffer)) {
        switch (LeAreaTransferencia(formatoBuffer.c_str(), bytes, vale)) {
        case LeituraArea::Abandonada:
            return;
        case LeituraArea::Lida: {
            bytes.push_back('\0'); // wx reads the XML up to its end mark
            wxRichTextBufferDataObject dados;
            if (dados.SetData(bytes.size(), bytes.data())) {
                const std::unique_ptr<wxRichTextBuffer> buffer(dados.GetRichTextBuffer());
                if (buffer) {
                    insere(*buffer);
                    return;
                }
            }
            break;
        }
        case LeituraArea::Vazia:
            break;
        }
    } else if (formatos.Tem(FormatoRtf().GetId().utf8_string())) {
        DocumentoRico d;
        switch (LeAreaTransferencia("text/rtf", bytes, vale)) {
        case LeituraArea::Abandonada:
            return;
        case LeituraArea::Lida:
            if (LeRtf(bytes, d)) {
                wxRichTextBuffer buffer;
                PreencheBuffer(buffer, d);
                insere(buffer);
                return;
            }
            break;
        case LeituraArea::Vazia:
            break;
        }
    }
    if (!formatos.bTexto) return;
    std::string texto;
    if (LeTextoAreaTransferencia(texto, vale).value_or(LeituraArea::Vazia) != LeituraArea::Lida ||
        texto.empty())
        return;
    m_pCtrl->DeleteSelection();
    m_pCtrl->WriteText(wxString::FromUTF8(texto));
}

bool CWordPadView::Localiza(const wxString& texto, int flags, bool bAvisar) {
    long inicio = m_pCtrl->GetInsertionPoint();
    if (m_pCtrl->HasSelection())
        inicio = m_pCtrl->GetSelectionRange().GetEnd(); // one past the selection
    const std::size_t pos = ProcuraTexto(Texto32(m_pCtrl->GetValue()), Texto32(texto),
                                         static_cast<std::size_t>(std::max(inicio, 0L)),
                                         OpcoesDe(flags), CLASSES_UNICODE);
    if (pos == std::u32string_view::npos) {
        if (bAvisar) {
            wxBell();
            AvisaEditor(m_pJanela, Texto(277), IconeMensagem::Informacao);
        }
        return false;
    }
    // Scrolled to first: the control refreshes a new selection by the rows it takes on the
    // screen, and a selection below the shown rows made it refresh a rectangle of negative
    // height (cairo and pixman complain on stderr).
    m_pCtrl->ShowPosition(static_cast<long>(pos));
    m_pCtrl->SetSelection(static_cast<long>(pos), static_cast<long>(pos + texto.length()));
    return true;
}

void CWordPadView::AbreProcura(bool bSubstituir) {
    if (m_pProcura)
        m_pProcura->Destroy();
    if (!m_pDadosProcura)
        m_pDadosProcura = new wxFindReplaceData(wxFR_DOWN);
    m_pProcura = new wxFindReplaceDialog(m_pJanela, m_pDadosProcura,
                                         bSubstituir ? "Substituir" : "Localizar",
                                         bSubstituir ? wxFR_REPLACEDIALOG | wxFR_NOUPDOWN : wxFR_NOUPDOWN);
    m_pProcuraViva = m_pProcura;
    for (auto t : {wxEVT_FIND, wxEVT_FIND_NEXT, wxEVT_FIND_REPLACE, wxEVT_FIND_REPLACE_ALL, wxEVT_FIND_CLOSE})
        m_pProcura->Bind(t, &CWordPadView::AoProcurar, this);
    // wx gives the field labels a fixed width made for the English texts: "Substituir por:"
    // would be cut.
    for (wxWindow* filho : m_pProcura->GetChildren())
        if (auto* rotulo = dynamic_cast<wxStaticText*>(filho))
            rotulo->SetMinSize(rotulo->GetBestSize());
    if (m_pProcura->GetSizer())
        m_pProcura->GetSizer()->SetSizeHints(m_pProcura);
    m_pProcura->Show();
}

void CWordPadView::AoProcurar(wxFindDialogEvent& e) {
    const wxEventType t = e.GetEventType();
    if (t == wxEVT_FIND_CLOSE) {
        m_pProcura->Destroy();
        m_pProcura = nullptr;
    } else if (t == wxEVT_FIND || t == wxEVT_FIND_NEXT) {
        Localiza(e.GetFindString(), e.GetFlags());
    } else if (t == wxEVT_FIND_REPLACE) {
        SubstituiSelecao(e.GetFindString(), e.GetReplaceString(), e.GetFlags());
        Localiza(e.GetFindString(), e.GetFlags());
    } else if (t == wxEVT_FIND_REPLACE_ALL) {
        SubstituiTudo(e.GetFindString(), e.GetReplaceString(), e.GetFlags());
    }
}

bool CWordPadView::SubstituiSelecao(const wxString& texto, const wxString& novo, int flags) {
    if (!m_pCtrl->HasSelection() || texto.empty())
        return false;
    if (!MesmoTextoProcura(Texto32(m_pCtrl->GetStringSelection()), Texto32(texto), OpcoesDe(flags),
                           CLASSES_UNICODE))
        return false;
    const wxRichTextRange r = m_pCtrl->GetSelectionRange();
    m_pCtrl->BeginBatchUndo(wxString::FromUTF8("Substituir"));
    const long fim = SubstituiTrecho(r.GetStart(), r.GetEnd(), novo);
    m_pCtrl->EndBatchUndo();
    m_pCtrl->SetInsertionPoint(fim);
    return true;
}

long CWordPadView::SubstituiTrecho(long de, long ate, const wxString& novo) {
    // The new text takes the characters' format of the text it replaces.
    wxRichTextAttr estilo;
    m_pCtrl->GetStyle(de, estilo);
    estilo.SetFlags(estilo.GetFlags() & wxTEXT_ATTR_CHARACTER);
    const long fim = de + static_cast<long>(novo.length());
    m_pCtrl->Replace(de, ate, novo);
    if (fim > de)
        m_pCtrl->SetStyleEx(wxRichTextRange(de, fim), estilo,
                            wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    return fim;
}

int CWordPadView::SubstituiTudo(const wxString& texto, const wxString& novo, int flags) {
    if (texto.empty())
        return 0;
    m_pCtrl->SelectNone();
    const std::u32string alvo = Texto32(texto);
    const OpcoesProcura opcoes = OpcoesDe(flags);
    // The search goes on after the new text, so a new text holding the old one is not
    // replaced again.
    int n = 0;
    long inicio = 0, fim = 0;
    for (;;) {
        const std::size_t pos = ProcuraTexto(Texto32(m_pCtrl->GetValue()), alvo,
                                             static_cast<std::size_t>(inicio), opcoes, CLASSES_UNICODE);
        if (pos == std::u32string_view::npos)
            break;
        // One undo step for all of them.
        if (n++ == 0)
            m_pCtrl->BeginBatchUndo(wxString::FromUTF8("Substituir tudo"));
        const long de = static_cast<long>(pos);
        // Scrolled to first: the control refreshes what a replacement changes by the rows it
        // takes on the screen, a rectangle of negative height for rows below the shown ones.
        m_pCtrl->ShowPosition(de);
        fim = SubstituiTrecho(de, de + static_cast<long>(texto.length()), novo);
        inicio = fim;
    }
    if (n == 0)
        return 0;
    m_pCtrl->EndBatchUndo();
    m_pCtrl->SetInsertionPoint(fim);
    m_pCtrl->ShowPosition(fim);
    return n;
}

void CWordPadView::MenuContexto(const wxPoint& onde) {
    wxMenu menu;
    menu.Append(IdWx(cmdrel::RECORTAR), "Cu&t");
    menu.Append(IdWx(cmdrel::COPIAR), "&Copy");
    menu.Append(IdWx(cmdrel::COLAR), "&Paste");
    menu.AppendSeparator();
    menu.Append(IdWx(cmdrel::FONTE), "&Font...");
    menu.Append(IdWx(cmdrel::MARCADOR), "&Bullet Style");
    menu.Append(IdWx(cmdrel::PARAGRAFO), "P&aragraph...");
    m_pCtrl->PopupMenu(&menu, onde);
}

void CWordPadView::AoTecla(wxKeyEvent& e) {
    if (e.GetKeyCode() == WXK_F10 && e.GetModifiers() == wxMOD_SHIFT) {
        MenuContexto(m_pCtrl->GetCaret() ? m_pCtrl->GetCaret()->GetPosition() : wxPoint(0, 0));
        return;
    }
    e.Skip();
}

void CWordPadView::AoComando(wxCommandEvent& e) {
    switch (e.GetId()) {
    case cmdrel::CONFIGURAR_PAGINA: ConfiguraPagina(); break;
    case cmdrel::ENVIAR:
        EnviaRelatorio(Documento_());
        break;
    case cmdrel::DATA_HORA: {
        CDateTimeDlg dlg(m_pJanela);
        if (dlg.Mostra() == wxID_OK && !dlg.Escolhido().empty())
            m_pCtrl->WriteText(dlg.Escolhido());
        break;
    }
    case cmdrel::IMPRIMIR: Imprime(true); break;
    case cmdrel::IMPRIMIR_DIRETO: Imprime(false); break;
    case cmdrel::VISUALIZAR: VisualizaImpressao(); break;
    case cmdrel::COPIAR: Copia(); break;
    case cmdrel::RECORTAR: Copia(); m_pCtrl->DeleteSelection(); break;
    case cmdrel::COLAR: Cola(); break;
    case cmdrel::LIMPAR: m_pCtrl->DeleteSelection(); break;
    case cmdrel::SELECIONAR_TUDO: m_pCtrl->SelectAll(); break;
    case cmdrel::DESFAZER: m_pCtrl->Undo(); break;
    case cmdrel::REFAZER: m_pCtrl->Redo(); break;
    case cmdrel::LOCALIZAR: AbreProcura(false); break;
    case cmdrel::SUBSTITUIR: AbreProcura(true); break;
    case cmdrel::REPETIR:
        if (m_pDadosProcura && !m_pDadosProcura->GetFindString().empty())
            Localiza(m_pDadosProcura->GetFindString(), m_pDadosProcura->GetFlags());
        else
            AbreProcura(false);
        break;
    case cmdrel::FONTE: {
        wxRichTextAttr a;
        m_pCtrl->GetStyle(m_pCtrl->GetInsertionPoint(), a);
        if (!m_pCtrl->HasSelection())
            a.Apply(m_pCtrl->GetDefaultStyleEx());
        wxFontData dados;
        if (a.HasFont())
            dados.SetInitialFont(a.GetFont());
        bool escolhida = false;
        if (DialogoFonte()) {
            escolhida = DialogoFonte()(m_pJanela, dados);
        } else {
            wxFontDialog dlg(m_pJanela, dados);
            escolhida = dlg.ShowModal() == wxID_OK;
            if (escolhida)
                dados = dlg.GetFontData();
        }
        if (escolhida && dados.GetChosenFont().IsOk()) {
            wxRichTextAttr novo;
            novo.SetFont(dados.GetChosenFont());
            if (dados.GetColour().IsOk())
                novo.SetTextColour(dados.GetColour());
            // Without a selection the font goes to what is typed next.
            AplicaFormatoCaractere(m_pCtrl, novo);
        }
        break;
    }
    case cmdfmt::NEGRITO: m_pCtrl->ApplyBoldToSelection(); break;
    case cmdfmt::ITALICO: m_pCtrl->ApplyItalicToSelection(); break;
    case cmdfmt::SUBLINHADO: m_pCtrl->ApplyUnderlineToSelection(); break;
    case cmdfmt::COR: {
        wxRichTextAttr a;
        a.SetTextColour(CorTextoEscolhida());
        AplicaFormatoCaractere(m_pCtrl, a);
        break;
    }
    case cmdrel::MARCADOR: case cmdfmt::MARCADORES: AlternaMarcadores(); break;
    case cmdfmt::ALINHAR_ESQUERDA: case cmdfmt::CENTRALIZAR: case cmdfmt::ALINHAR_DIREITA: {
        ParagrafoParcial p;
        p.bAlinhamento = true;
        p.f.alinhamento = AlinhamentoDoBotao(e.GetId());
        AplicaFormatoParagrafo(p);
        break;
    }
    case cmdrel::PARAGRAFO: Paragrafo(); break;
    case cmdrel::TABULACOES: Tabulacoes(); break;
    case cmdrel::OPCOES: Opcoes(); break;
    default: break;
    }
}

void CWordPadView::AoAtualizar(wxUpdateUIEvent& e) {
    switch (e.GetId()) {
    case cmdrel::DATA_HORA:
        e.Enable(!m_bPreview);
        break;
    case cmdrel::ENVIAR:
        e.Enable(!m_bPreview && !ProgramaEmail().empty());
        break;
    case cmdrel::PARAGRAFO: case cmdrel::TABULACOES: case cmdrel::OPCOES:
        e.Enable(!m_bPreview);
        break;
    case cmdfmt::ALINHAR_ESQUERDA: case cmdfmt::CENTRALIZAR: case cmdfmt::ALINHAR_DIREITA: {
        const ParagrafoParcial p = FormatoParagrafoSelecao();
        e.Enable(!m_bPreview);
        e.Check(p.bAlinhamento && p.f.alinhamento == AlinhamentoDoBotao(e.GetId()));
        break;
    }
    case cmdfmt::MARCADORES: {
        wxRichTextAttr a;
        m_pCtrl->GetStyle(m_pCtrl->HasSelection() ? m_pCtrl->GetSelectionRange().GetStart()
                                                  : m_pCtrl->GetInsertionPoint(), a);
        e.Enable(!m_bPreview);
        e.Check(ParagrafoDeAtributos(a).bMarcador);
        break;
    }
    case cmdrel::COPIAR: case cmdrel::RECORTAR: case cmdrel::LIMPAR:
        e.Enable(m_pCtrl->HasSelection());
        break;
    case cmdfmt::NEGRITO: e.Enable(!m_bPreview); e.Check(m_pCtrl->IsSelectionBold()); break;
    case cmdfmt::ITALICO: e.Enable(!m_bPreview); e.Check(m_pCtrl->IsSelectionItalics()); break;
    case cmdfmt::SUBLINHADO: e.Enable(!m_bPreview); e.Check(m_pCtrl->IsSelectionUnderlined()); break;
    case cmdrel::DESFAZER: e.Enable(m_pCtrl->CanUndo()); break;
    case cmdrel::REFAZER: e.Enable(m_pCtrl->CanRedo()); break;
    case cmdrel::COLAR: {
        // What the program knows of the clipboard: asking its owner here would hold the
        // whole program at every idle pass while the owner does not answer.
        const auto f = FormatosConhecidosAreaTransferencia();
        e.Enable(m_pCtrl->IsEditable() &&
                 (!f || f->bTexto || f->Tem(FormatoRtf().GetId().utf8_string())));
        break;
    }
    default: e.Enable(!m_bPreview || e.GetId() < cmdrel::CONFIGURAR_PAGINA || e.GetId() > cmdrel::VISUALIZAR);
    }
}

void CWordPadView::AlternaMarcadores() {
    const std::vector<wxRichTextParagraph*> lista = ParagrafosSelecao();
    if (lista.empty())
        return;
    // The first paragraph decides: bullets on unless it has them.
    const bool liga = !ParagrafoDeAtributos(lista.front()->GetCombinedAttributes()).bMarcador;
    MudaParagrafos([liga](FormatoParagrafo& f) {
        f.bMarcador = liga;
        if (liga && f.nDeslocamento == 0)
            f.nDeslocamento = 360;
    });
}

std::vector<wxRichTextParagraph*> CWordPadView::ParagrafosSelecao() const {
    std::vector<wxRichTextParagraph*> lista;
    wxRichTextParagraphLayoutBox* caixa = m_pCtrl->GetFocusObject();
    if (!caixa)
        return lista;
    long ini = m_pCtrl->GetInsertionPoint(), fim = ini;
    if (m_pCtrl->HasSelection()) {
        ini = m_pCtrl->GetSelectionRange().GetStart();
        fim = std::max(ini, m_pCtrl->GetSelectionRange().GetEnd() - 1);
    }
    for (wxRichTextObjectList::compatibility_iterator n = caixa->GetChildren().GetFirst(); n; n = n->GetNext()) {
        auto* par = dynamic_cast<wxRichTextParagraph*>(n->GetData());
        if (!par)
            continue;
        const wxRichTextRange r = par->GetRange();
        if (r.GetEnd() < ini)
            continue;
        if (r.GetStart() > fim)
            break;
        lista.push_back(par);
    }
    if (lista.empty())
        if (wxRichTextParagraph* par = caixa->GetParagraphAtPosition(ini, true))
            lista.push_back(par);
    return lista;
}

ParagrafoParcial CWordPadView::FormatoParagrafoSelecao() const {
    std::vector<FormatoParagrafo> formatos;
    for (wxRichTextParagraph* par : ParagrafosSelecao())
        formatos.push_back(ParagrafoDeAtributos(par->GetCombinedAttributes()));
    return CombinaParagrafos(formatos);
}

void CWordPadView::AplicaFormatoParagrafo(const ParagrafoParcial& p) {
    MudaParagrafos([&p](FormatoParagrafo& f) { AplicaParcial(f, p); });
}

void CWordPadView::MudaParagrafos(const std::function<void(FormatoParagrafo&)>& muda) {
    // Each paragraph's range and new format are taken before any is written: a style
    // change with undo replaces the paragraph objects it touches.
    std::vector<std::pair<wxRichTextRange, FormatoParagrafo>> novos;
    for (wxRichTextParagraph* par : ParagrafosSelecao()) {
        FormatoParagrafo f = ParagrafoDeAtributos(par->GetCombinedAttributes());
        muda(f);
        // SetStyleEx takes a range ending one past its last position, and a paragraph's
        // range ends on its last position: an empty paragraph's range is that position.
        const wxRichTextRange r = par->GetRange();
        novos.emplace_back(wxRichTextRange(r.GetStart(), r.GetEnd() + 1), f);
    }
    m_pCtrl->BeginBatchUndo(wxString::FromUTF8("Formatar parágrafo"));
    for (const auto& [faixa, f] : novos)
        m_pCtrl->SetStyleEx(faixa, AtributosParagrafo(f),
                            wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_PARAGRAPHS_ONLY);
    m_pCtrl->EndBatchUndo();
    GetDocument()->Modify(true);
}

int CWordPadView::UnidadeAtual() const {
    return Editor().opcoes ? Editor().opcoes->nUnidade : UNIDADE_CENTIMETRO;
}

void CWordPadView::Paragrafo() {
    CParagraphDlg dlg(m_pJanela, FormatoParagrafoSelecao(), Quebra(), UnidadeAtual());
    if (dlg.Mostra() == wxID_OK)
        AplicaFormatoParagrafo(dlg.Formato());
}

void CWordPadView::Tabulacoes() {
    CTabStopsDlg dlg(m_pJanela, FormatoParagrafoSelecao(), UnidadeAtual());
    if (dlg.Mostra() != wxID_OK)
        return;
    ParagrafoParcial p;
    p.bTabulacoes = true;
    p.f.tabulacoes = dlg.Tabulacoes();
    AplicaFormatoParagrafo(p);
}

void CWordPadView::Opcoes() {
    CWordPadDoc* doc = Documento_();
    if (!doc || !Editor().opcoes)
        return;
    const int tipo = doc->TipoAtual();
    doc->StoreTypeSettings(tipo);
    CEditorOptionsSheet folhas(m_pJanela, *Editor().opcoes, PaginaOpcoesDoTipo(CWordPadDoc::NormalizeType(tipo)));
    if (folhas.Mostra(*Editor().opcoes) != wxID_OK)
        return;
    // wx selects by characters or by words on a double click only: the word-selection
    // switch is kept for the profile.
    CConfigurarPagina::DefineUnidade(Editor().opcoes->nUnidade);
    doc->LoadTypeSettings(tipo);
    if (m_pJanela)
        m_pJanela->Refresh(); // the ruler takes the unit at its next idle moment
}
