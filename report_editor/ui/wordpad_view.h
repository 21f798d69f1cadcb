// CWordPadView: the report's rich-text view. It owns the text control, keeps the page
// margins and the word-wrap mode, links a report to the model that wrote it (margins and
// printed header), and handles page setup, printing, copy, find and replace.
#pragma once

#include "report_editor/formato_paragrafo.h"

#include <wx/docview.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/weakref.h>

#include <functional>

class CQueltoDoc;
class CWordPadDoc;
class CDocChildFrame;
class wxFindDialogEvent;
class wxFindReplaceDialog;
class wxFindReplaceData;
class wxFontData;

// The rich-text control with the three word-wrap modes: 0 none (32,767 twips), 1 to the
// window, 2 to the page less its margins.
class CControleRico : public wxRichTextCtrl {
public:
    CControleRico(wxWindow* pai, int id);
    int m_nQuebra = 1;
    int m_nLarguraPagina = 11906 - 2 * 1700; // twips, for mode 2

    // The word around the position, its letters those of any script ("terça", "Referência")
    // whatever the process's character locale.
    bool SelectWord(long position) override;

protected:
    void DoLayoutBuffer(wxRichTextBuffer& buffer, wxDC& dc, wxRichTextDrawingContext& context,
                        const wxRect& rect, const wxRect& parentRect, int flags) override;

private:
    // Where the last double click was, in client coordinates.
    wxPoint m_ptDuploClique;
};

class CWordPadView : public wxView {
public:
    CWordPadView() = default;
    ~CWordPadView() override;

    CControleRico* Controle() const { return m_pCtrl; }
    CWordPadDoc* Documento_() const;

    // The text with the page's paper and margins.
    DocumentoRico Documento() const;
    void CarregaDocumento(const DocumentoRico& doc);

    void SetDefaultFormats(bool bTextoSimples);
    bool IsPlainText() const;
    int Quebra() const { return m_pCtrl ? m_pCtrl->m_nQuebra : 1; }
    void WrapChanged(int nQuebra);

    const MargensRelatorio& Margens() const { return m_margens; }
    void DefineMargens(const MargensRelatorio& m);
    int LarguraPapel() const { return m_nLarguraPapel; }

    // The model that wrote the report; the link counts while its window exists.
    void VinculaModelo(CQueltoDoc* doc, wxWindow* janelaModelo);
    CQueltoDoc* ModeloVinculado() const;
    void ApplyModelMargins();

    // The paragraph format the selection's paragraphs share (the caret's paragraph without
    // a selection), and the given parts written over each of them (one undo step).
    ParagrafoParcial FormatoParagrafoSelecao() const;
    void AplicaFormatoParagrafo(const ParagrafoParcial& p);
    // The paragraph, tab-stop and options dialogs on the selection and the report's type.
    void Paragrafo();
    void Tabulacoes();
    void Opcoes();

    bool EmVisualizacao() const { return m_bPreview; }
    void ConfiguraPagina();
    void Imprime(bool bDialogo);
    // The margins leave a printable area on the report's sheet; else the user is told.
    bool MargensImprimiveis();
    void VisualizaImpressao();
    // Find: the next match from the caret; false (after the message) when none is left.
    bool Localiza(const wxString& texto, int flags, bool bAvisar = true);
    // Replaces the selection by novo when it is a match of texto (one undo step); false
    // when it is not.
    bool SubstituiSelecao(const wxString& texto, const wxString& novo, int flags);
    // Replaces every match from the start, each once, in one undo step, and leaves the caret
    // after the last; the number replaced.
    int SubstituiTudo(const wxString& texto, const wxString& novo, int flags);
    // Replaces the characters de .. ate by novo in their format; the position after novo.
    long SubstituiTrecho(long de, long ate, const wxString& novo);
    // The find dialog (or the replace dialog) of the report; null while none is open.
    wxFindReplaceDialog* DialogoProcura() const { return m_pProcura; }
    void Copia();
    void Cola();
    // Formatar › Fonte's dialog; tests put their choice in its place (true: chosen into the data).
    static std::function<bool(wxWindow*, wxFontData&)>& DialogoFonte();

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    bool OnClose(bool deleteWindow) override;

private:
    void AoComando(wxCommandEvent& e);
    void AoAtualizar(wxUpdateUIEvent& e);
    void AoTecla(wxKeyEvent& e);
    void AoTeclaAntes(wxKeyEvent& e);
    void AoMenuContexto(wxContextMenuEvent& e);
    void AoTexto(wxCommandEvent& e);
    void AoEstilo(wxRichTextEvent& e);
    void AoProcurar(wxFindDialogEvent& e);
    void MenuContexto(const wxPoint& onde);
    void AbreProcura(bool bSubstituir);
    std::vector<wxRichTextParagraph*> ParagrafosSelecao() const;
    void AlternaMarcadores();
    // Each paragraph of the selection (the caret's paragraph without one, an empty one
    // too) takes its own format as changed by muda; one undo step.
    void MudaParagrafos(const std::function<void(FormatoParagrafo&)>& muda);
    int UnidadeAtual() const;

    CControleRico* m_pCtrl = nullptr;
    CDocChildFrame* m_pJanela = nullptr;
    MargensRelatorio m_margens;
    int m_nLarguraPapel = 11906, m_nAlturaPapel = 16838;
    CQueltoDoc* m_pModelDoc = nullptr;
    wxWeakRef<wxWindow> m_pModelFrame;
    bool m_bPreview = false;
    wxFindReplaceData* m_pDadosProcura = nullptr;
    wxFindReplaceDialog* m_pProcura = nullptr;
    // The windows that call the view, watched so the view can let go of them when it goes
    // before them.
    wxWeakRef<CControleRico> m_pControleVivo;
    wxWeakRef<wxWindow> m_pVisualizacao;
    wxWeakRef<wxWindow> m_pProcuraViva;

    wxDECLARE_DYNAMIC_CLASS(CWordPadView);
};
