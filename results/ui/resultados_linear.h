// "Linearizar variáveis": replaces the transformation of one variable of the chosen
// equation by the power x^p that fits best. Every search works on a copy of the header;
// "&Aplicar" makes the copy the document's header and writes the model file. Closing in
// any way reloads the document's records from the file.
#pragma once

#include "model/arquivo_modelo.h"
#include "results/escolha_equacao.h"

#include <wx/dialog.h>

#include <array>
#include <memory>

class CQueltoDoc;
class wxGauge;
class wxListCtrl;
class wxListEvent;
class wxPGProperty;
class wxPropertyGrid;
class wxTextCtrl;

class CResultadosLinear : public wxDialog {
public:
    // Copies the header (its chosen equation is the one searched) and loads the
    // document's records when they are not loaded.
    CResultadosLinear(CQueltoDoc& doc, wxWindow* pai = nullptr);
    ~CResultadosLinear() override;

    void MostraResultados(int e);
    // "Ajustar".
    void BuscaPotencias();
    void EndModal(int retorno) override;

    const CabecalhoModelo& Copia() const { return *m_pCopia; }
    // The text of item i of the results grid, in the order of MostraResultados (results/).
    wxString Item(int i) const;

    enum {
        ID_VARIAVEIS = 1089,
        ID_RESULTADOS = 1096,
        ID_INCREMENTO = 1068,
        ID_PASSO = 1069,
        ID_AJUSTAR = 1019,
        ID_PROGRESSO = 1109,
        ID_INTERACOES = 1070,
    };

private:
    void MarcaVariavel(wxListEvent& evento, bool bMarcada);
    void Aplica();

    CQueltoDoc& m_doc;
    std::unique_ptr<CabecalhoModelo> m_pCopia;
    int m_nEquacao;
    int m_nMarcada = -1; // the checked row
    wxListCtrl* m_pVariaveis;
    wxPropertyGrid* m_pResultados;
    std::array<wxPGProperty*, 12> m_itens{};
    wxTextCtrl* m_pIncremento;
    wxTextCtrl* m_pPasso;
    wxGauge* m_pProgresso;
    wxTextCtrl* m_pInteracoes;
};

// The columns of a variable list of the equation dialogs ("Variáveis", "Transf.",
// "Relac.", "t Calculado", "Significância"), "Relac." larguraRelacao pixels wide.
void CriaColunasVariaveis(wxListCtrl* lista, int larguraRelacao);
// Columns 1..4 of the rows from the equation's figures.
void PreencheListaVariaveis(wxListCtrl* lista, const FigurasEquacao& figuras);
