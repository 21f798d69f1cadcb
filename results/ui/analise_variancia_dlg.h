// Dialog 199 "Análise da Variância": the analysis of variance of the chosen equation as a
// three-row table, with controls that only style the table. Writes nothing to the model.
#pragma once

#include "results/analise_variancia.h"

#include <wx/dialog.h>

class CQueltoDoc;
class wxCheckBox;
class wxColourPickerCtrl;
class wxComboBox;
class wxGrid;
class wxGridEvent;
class wxSpinCtrl;

class CAnaliseVariancia : public wxDialog {
public:
    CAnaliseVariancia(CQueltoDoc* doc, wxWindow* pai);

    wxGrid* Tabela() const { return m_pTabela; }
    int ColunaClassificada() const { return m_nColunaClassificada; }
    bool Crescente() const { return m_bCrescente; }
    // A click on heading col with the left (or the right) mouse button.
    void ClicaCabecalho(int col, bool bEsquerdo);
    // "Ajustar colunas" for the combo's text ("1".."5", "Todas").
    void AjustaColunas();
    void AlargaAosTextos();

private:
    void Classifica();
    void MostraTabela();
    void AplicaNegrito();
    void AplicaSeta();
    void AplicaLarguraMinima();
    void AplicaCores();

    CQueltoDoc* m_pDoc;
    // What the grid shows, in its present row order.
    TabelaAnaliseVariancia m_tabela;
    wxGrid* m_pTabela;
    wxCheckBox* m_pNegrito;
    wxCheckBox* m_pSeta;
    wxCheckBox* m_pLarguraMinima;
    wxSpinCtrl* m_pLargura;
    wxComboBox* m_pColuna;
    wxColourPickerCtrl* m_pTexto;
    wxColourPickerCtrl* m_pFundo;
    int m_nColunaClassificada = -1;
    bool m_bCrescente = true;
};
