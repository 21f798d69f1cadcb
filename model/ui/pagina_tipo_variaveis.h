// Page 226 "Análise preliminar das variáveis": type, expected relation, distribution,
// decimals and description of each variable, and the choice of the dependent variable
// (not in the properties sheet). Changes go into the header at once.
#pragma once

#include "model/ui/pagina_assistente.h"

class wxCheckBox;
class wxChoice;
class CControleData;
class wxListBox;
class wxRadioButton;
class wxSpinButton;
class wxTextCtrl;

class CTipoVariaveis : public CPaginaAssistente {
public:
    enum {
        ID_LISTA = 1087, ID_DICOTOMICA = 1113, ID_DATA_EVENTO = 1114, ID_DATA = 1053,
        ID_QUALITATIVA = 1115, ID_PROXY = 1121, ID_QUANTITATIVA = 1116, ID_POSITIVO = 1117,
        ID_NEGATIVO = 1118, ID_CONTINUA = 1122, ID_DISCRETA = 1123, ID_CASAS = 1069,
        ID_GIRO = 1134, ID_DEPENDENTE = 1033, ID_UNITARIO = 1119, ID_TOTAL = 1120, ID_AREA = 1046,
        ID_DESCRICAO = 1068,
    };
    CTipoVariaveis(wxWizard* pai, CabecalhoModelo& cab);

    void Ativa();
    void Mostra(int a);
    // Leaving forward: false (and the page stays) without a dependent variable.
    bool Avanca();
    // Going back in the wizard: the question, and the variables wiped on OK.
    bool Volta();
    void DefineDependente(bool bMarcado);
    // Stores the edits pending in the decimals and description boxes.
    void GuardaEdicoes();

    wxListBox* Lista() const { return m_pLista; }
    wxCheckBox* Dependente() const { return m_pDependente; }
    wxRadioButton* Tipo(int t) const { return m_pTipos[t - 1]; }
    CControleData* DataEvento() const { return m_pData; }
    wxTextCtrl* Casas() const { return m_pCasas; }
    wxTextCtrl* Descricao() const { return m_pDescricao; }
    int Selecionada() const { return m_nAtual; }

private:
    void AoTipo(int t);
    void HabilitaTipos(bool bHabilita);

    int m_nAtual = -1;
    wxListBox* m_pLista;
    wxRadioButton* m_pTipos[5];
    CControleData* m_pData;
    wxRadioButton *m_pPositivo, *m_pNegativo, *m_pContinua, *m_pDiscreta;
    wxTextCtrl* m_pCasas;
    wxSpinButton* m_pGiro;
    wxCheckBox* m_pDependente;
    wxRadioButton *m_pUnitario, *m_pTotal;
    wxChoice* m_pArea;
    wxTextCtrl* m_pDescricao;
};
