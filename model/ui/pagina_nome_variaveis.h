// Page 204 "Variáveis do Modelo" of the new-model wizard: names typed or taken from the
// common-variable library of the shown typology make the model's variables.
#pragma once

#include "model/definicoes_variaveis.h"
#include "model/ui/pagina_assistente.h"

class wxButton;
class wxListBox;
class wxSpinButton;
class wxStaticText;
class wxTextCtrl;

class CNomeVariaveis : public CPaginaAssistente {
public:
    enum { ID_NOME = 1068, ID_COMUNS = 1088, ID_GIRO = 1134, ID_TIPOLOGIA = 1149,
           ID_MODELO = 1087, ID_ADICIONAR = 1019, ID_REMOVER = 1020, ID_CONTADOR = 1161 };
    CNomeVariaveis(wxWizard* pai, CabecalhoModelo& cab, const ListaDefinicoes& biblioteca);

    void Ativa();
    // Adds from the control that last lost the focus.
    void Adiciona();
    void Remove();
    // Leaving forward: false (and the page stays) with fewer than two names.
    bool Avanca();
    void MostraTipologia(int t);
    void ListaVariaveisComuns();
    // Which control the next addition takes from.
    void UltimoFoco(int id) { m_nUltimoFoco = id; }

    wxTextCtrl* Nome() const { return m_pNome; }
    wxListBox* Comuns() const { return m_pComuns; }
    wxListBox* Modelo() const { return m_pModelo; }
    wxButton* Remover() const { return m_pRemover; }
    wxStaticText* Contador() const { return m_pContador; }
    int TipologiaMostrada() const { return m_nTipologia; }

private:
    void AtualizaContador();

    const ListaDefinicoes& m_biblioteca;
    int m_nTipologia = 0;
    bool m_bAberta = false;
    int m_nUltimoFoco = ID_NOME;
    wxTextCtrl* m_pNome;
    wxListBox* m_pComuns;
    wxSpinButton* m_pGiro;
    wxStaticText* m_pNomeTipologia;
    wxListBox* m_pModelo;
    wxButton* m_pRemover;
    wxStaticText* m_pContador;
};
