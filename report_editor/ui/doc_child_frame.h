// CDocChildFrame: the report window, the ruler above the rich-text control, with the
// report's menus (Arquivo, Editar, Exibir, Inserir, Formatar).
#pragma once

#include "shell/janelas/menus.h"

#include <wx/docmdi.h>

class CControleRico;
class CTextRuler;
class CWordPadView;

class CDocChildFrame : public wxDocMDIChildFrame {
public:
    CDocChildFrame(wxDocument* doc, CWordPadView* view, wxMDIParentFrame* pai);

    CControleRico* Controle() const { return m_pCtrl; }
    CTextRuler* Regua() const { return m_pRegua; }
    void MostraRegua(bool bMostrar);
    bool ReguaVisivel() const { return m_bReguaVisivel; }
    // The document's requests when its type becomes inactive (store) or active (load):
    // the type's layout, and for the text types 7 and 8 no format bar and no ruler; the
    // window shows the type's icon.
    void GuardaTipo(int tipo);
    void CarregaTipo(int tipo);
    int Icone() const { return m_nIcone; }
    // The main window's status bar (the report window has none of its own).
    void SetStatusText(const wxString& texto, int campo = 0) override;

protected:
    bool TryBefore(wxEvent& e) override;

private:
    CControleRico* m_pCtrl;
    CTextRuler* m_pRegua;
    bool m_bReguaVisivel = true;
    int m_nIcone = 0;
    HistoricoNoMenu m_historico;
};
