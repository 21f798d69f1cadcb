// CWordPadDoc: the report document. It keeps the current and the next type, saves in the
// types the table lists (asking when the type cannot hold the text), and opens no file of
// its own types.
#pragma once

#include "report_editor/texto_rico.h"

#include <wx/docview.h>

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
    bool OnOpenDocument(const wxString& arquivo) override;
    bool OnCloseDocument() override;
    bool Save() override;
    bool SaveAs() override;
    bool OnSaveModified() override;

protected:
    bool DoSaveDocument(const wxString& arquivo) override;

private:
    void DefineTipo(int tipo) { m_nTipoAtual = tipo; m_bRico = tipo != 7 && tipo != 8; }

    int m_nTipoAtual = -1;
    int m_nTipoNovo = -1;
    bool m_bRico = true;
    int m_nErroGravacao = 0;

    wxDECLARE_DYNAMIC_CLASS(CWordPadDoc);
};
