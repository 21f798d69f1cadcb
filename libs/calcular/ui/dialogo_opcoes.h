// COpcoesCalculo: dialog 142 "Opções de cálculo". It edits the working header: method,
// allowed transformations, the choice per variable, the Durbin-Watson ordering variable,
// the selection criterion and the divisor of the standard deviations.
#pragma once

#include "libs/calcular/opcoes_calculo.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxListBox;
class wxRadioButton;

class COpcoesCalculo : public wxDialog {
public:
    COpcoesCalculo(wxWindow* pai, CabecalhoModelo& trabalho);

    // Controls by their template ids, for the tests that drive the dialog.
    enum {
        ID_GERAL = 1030,
        ID_SIMPLIFICADO = 1031,
        ID_DIRIGIDO = 1032,
        ID_VARIAVEIS = 1008,
        ID_ESCOLHAS = 1036,
        ID_TRANSFORMACOES = 1007,
        ID_ANALISAR = 1026,
        ID_RECONSIDERAR = 1072,
        ID_DURBIN = 1027,
        ID_VARIAVEL_DW = 1001,
        ID_REGRESSAO = 1033,
        ID_ESTIMATIVA = 1034,
        ID_MINIMOS = 1035,
        ID_VEROSSIMILHANCA = 1038,
    };
    // Push buttons of the eight codes, in code order (0 "Auto" .. 7).
    static const int ID_BOTOES[NUM_TRANSFORMACOES];
    // Check boxes of the allowed codes 2..7.
    static const int ID_PERMITIDAS[6];

private:
    void AoMetodo(int metodo);
    void AoBotaoCodigo(int codigo);
    void AoSelecionarLinha(wxListBox* origem);
    void AoSelecionarCodigo();
    void AoOk();
    void MostraEscolha(int linha);

    CabecalhoModelo& m_cab;
    EstadoOpcoes m_estado;
    wxListBox* m_variaveis;
    wxListBox* m_escolhas;
    wxListBox* m_codigos;
    wxCheckBox* m_analisar;
    wxCheckBox* m_reconsiderar;
    wxCheckBox* m_durbin;
    wxChoice* m_variavelDW;
    wxRadioButton* m_regressao;
    wxRadioButton* m_estimativa;
};
