// CDadosFrame: the data window of a model, an MDI child with the data-entry bar on top and
// the two tabs "Dados" and "Projeções" below. Its view (CDadosViewTab) receives the
// document's update hints; closing asks one question for the edits of both tabs.
#pragma once

#include "model/ui/quelto_doc.h"

#include <wx/docmdi.h>
#include <wx/docview.h>

class CDadosBar;
class CDadosEditarView;
class wxNotebook;

// The data window's link with its document: update hints in, the close question out.
class CDadosViewTab : public wxView, public VisaoComEdicoes {
public:
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView* remetente, wxObject* dica) override;
    bool OnClose(bool bApagaJanela) override;
    // The model closes (or the program quits) with the window open: its question, and no
    // calculation after it.
    bool PerguntaAoFecharModelo() override;
    // Saved under a new name: the caption keeps its own form with the new name.
    void OnChangeFilename() override;
    ~CDadosViewTab() override;
};

class CDadosFrame : public wxDocMDIChildFrame {
public:
    CDadosFrame(CQueltoDoc* doc, CDadosViewTab* view, wxMDIParentFrame* pai);
    ~CDadosFrame() override;

    // Fills both grids (the opening of the window).
    void Abre();
    CDadosBar* Barra() const { return m_pBarra; }
    wxNotebook* Abas() const { return m_pAbas; }
    CDadosEditarView* Dados() const { return m_pDados; }
    CDadosEditarView* Avaliandos() const { return m_pAvaliandos; }
    CDadosEditarView* Ativa() const;
    CQueltoDoc* Documento() const { return m_pDocumento; }

    // The closing question, whichever tab is shown: edits held in either grid are asked
    // about once (Sim saves both, Não drops both); false keeps the window open. Changed
    // observation values post "Calcular" when bRecalcula.
    bool PerguntaFechamento(bool bRecalcula = true);
    // Closes without asking (the model window closes its windows before a command).
    void FechaSemPergunta();
    bool SemPergunta() const { return m_bSemPergunta; }
    void AoAtualizar(int nDica);

protected:
    bool TryBefore(wxEvent& e) override;

private:
    void MontaMenu();
    void AoMudarAba();
    void AoComando(wxCommandEvent& e);
    // Posts a model command to the model window; false for a command it does not pass on.
    bool Repassa(int id);
    void AoAtualizarMenu(wxUpdateUIEvent& e);

    CQueltoDoc* m_pDocumento;
    CDadosBar* m_pBarra;
    wxNotebook* m_pAbas;
    CDadosEditarView* m_pDados;
    CDadosEditarView* m_pAvaliandos;
    bool m_bSemPergunta = false;
};
