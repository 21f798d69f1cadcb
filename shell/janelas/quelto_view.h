// CQueltoView: the model view, the left pane of the model window. A list of the model's
// variables with the chosen equation's transformation, effect, t and significance per
// variable, whose check boxes enable or disable a variable; its display switches and
// column layout live in the profile.
#pragma once

#include "shell/nucleo/linhas_variaveis.h"

#include <wx/docview.h>
#include <wx/weakref.h>

class CQueltoDoc;
class PerfilUsuario;
class CReportCtrlModelo;
class wxListBox;

class CQueltoView : public wxView {
public:
    CQueltoView();
    ~CQueltoView() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView* sender, wxObject* hint) override;
    bool OnClose(bool deleteWindow) override;
    // The model window's title and tab: the model's name, whether it is read-only and
    // whether it has unsaved changes.
    void OnChangeFilename() override;

    // Builds the list in the model window's left pane; campos is the list box of the
    // header-fields bar, which lists the hidden columns.
    void CriaLista(wxWindow* pai, wxListBox* campos);
    CReportCtrlModelo* Lista() const { return m_pLista; }
    CQueltoDoc* Documento() const;

    // Enables or disables variable v from its check box; a locked model refuses.
    void AlternaVariavel(long linha, bool bHabilitada);
    void Reconstroi();
    void Renova();
    void MostraColuna(int coluna, bool bMostra);
    int LarguraColuna(int coluna) const;
    // The display switch of a command (32940, 32943, 32926, 32942).
    bool Estilo(int id) const;
    void AlternaEstilo(int id);
    void SalvaConfiguracoes();
    // The selected (or focused) rows as tab-separated text.
    wxString TextoSelecionado() const;

    static PerfilUsuario* ms_pPerfil; // the profile the views use (the program's by default)

private:
    void PreencheLinha(long linha, int v);
    void AtualizaCampos();
    void AplicaEstilos();
    void OnCabecalho();
    void AoEscolherCampo(wxCommandEvent& e);

    CReportCtrlModelo* m_pLista = nullptr;
    wxListBox* m_pCampos = nullptr;
    wxWeakRef<wxWindow> m_vigiaLista, m_vigiaCampos; // whether the two still exist
    bool m_bIgnorarAtualizacoes = true;
    bool m_bGradeH = false, m_bGradeV = false, m_bCores = false, m_bSelecao = false;
    int m_larguras[NUMERO_COLUNAS_VISTA] = {};

    wxDECLARE_DYNAMIC_CLASS(CQueltoView);
};
