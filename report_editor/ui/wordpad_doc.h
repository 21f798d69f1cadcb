// CWordPadDoc: the report document. It keeps the current and the next type, saves in the
// types the table lists (asking when the type cannot hold the text), and opens no file of
// its own types.
#pragma once

#include "report_editor/texto_rico.h"

#include <wx/docview.h>

#include <utility>

class CWordPadView;

class CWordPadDoc : public wxDocument {
public:
    CWordPadDoc() = default;

    CWordPadView* GetView() const;
    int TipoAtual() const { return m_nTipoAtual; }
    int TipoNovo() const { return m_nTipoNovo; }
    bool TextoRico() const { return m_bRico; }

    static int NormalizeType(int tipo);
    void ChangeDocType(int tipo, bool bManterOpcoes);
    void StoreTypeSettings(int tipo);
    void LoadTypeSettings(int tipo);

    // Saves to caminho (empty: ask for a name); bSubstituir: the document takes the new name.
    bool DoSave(const wxString& caminho, bool bSubstituir);

    bool OnNewDocument() override;
    bool OnCreate(const wxString& arquivo, long flags) override;
    bool OnOpenDocument(const wxString& arquivo) override;
    bool OnCloseDocument() override;
    bool Save() override;
    bool SaveAs() override;
    bool OnSaveModified() override;

protected:
    bool DoSaveDocument(const wxString& arquivo) override;

private:
    // The type a file opens as, or -1 after the message saying why it cannot be opened.
    int TipoParaAbrir(const wxString& arquivo);
    void DefineTipo(int tipo) { m_nTipoAtual = tipo; m_bRico = tipo != 7 && tipo != 8; }

    int m_nTipoAtual = -1;
    int m_nTipoNovo = -1;
    bool m_bRico = true;
    int m_nErroGravacao = 0;
    // The file checked before the window was built, and its type.
    std::pair<wxString, int> m_tipoVerificado{wxString(), -1};

    wxDECLARE_DYNAMIC_CLASS(CWordPadDoc);
};
