// Dialog "Personalizar Gráficos": edits the program-wide chart-style table, one chart
// kind at a time, with a sample chart that follows every edit. Edits are written into
// the table at once; "Aplicar" and "Cancelar" both only close the dialog.
#pragma once

#include "platform/grafico/estilos_grafico.h"

#include <wx/dialog.h>
#include <wx/treebase.h>

#include <array>
#include <string>

class CTChart;
class wxCheckBox;
class wxColourPickerCtrl;
class wxColourPickerEvent;
class wxTreeCtrl;

class CColorGrafico : public wxDialog {
public:
    // Control ids of the dialog's controls.
    enum {
        ID_COR_INICIAL = 1019,
        ID_COR_FINAL = 1020,
        ID_PONTOS = 1021,
        ID_LINHAS = 1022,
        ID_COR_MEIO = 1024,
        ID_TITULO = 1025,
        ID_LEGENDA_EXEMPLO = 1027,
        ID_CINZA = 1033,
        ID_GRADIENTE = 1034,
        ID_3D = 1035,
        ID_GRAFICO = 1143,
        ID_ARVORE = 1153,
    };

    explicit CColorGrafico(wxWindow* parent, EstilosGraficos& tabela = TabelaEstilosGraficos());

    // Makes a chart kind current and shows its record.
    void CarregaEstilo(int tipo);
    int Tipo() const { return m_nTipo; }
    CTChart* Grafico() const { return m_pGrafico; }

private:
    EstilosGraficos& m_tabela;
    std::string m_szTitulo;
    CTChart* m_pGrafico = nullptr;
    wxTreeCtrl* m_pArvore = nullptr;
    std::array<wxTreeItemId, NUMERO_TIPOS_GRAFICO> m_itens;
    wxColourPickerCtrl *m_pCorInicial, *m_pCorMeio, *m_pCorFinal, *m_pCorTitulo, *m_pPontos, *m_pLinhas;
    wxCheckBox *m_pCinza, *m_pGradiente, *m_p3D;
    int m_nTipo = 0;

    EstiloGrafico& Estilo() { return m_tabela[static_cast<std::size_t>(m_nTipo)]; }
    void MontaTitulo();
    void OnSelecao(wxTreeEvent& e);
    void OnCor(wxColourPickerEvent& e);
    void OnMarca(wxCommandEvent& e);
};

// Command 32874 of the model window: runs the dialog modally, result ignored.
void PersonalizaGraficos(wxWindow* parent = nullptr);
