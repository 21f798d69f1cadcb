// Page 221 "Informe a Senha para o Modelo": sets or clears the model's password
// protection; its Finish also moves the dependent variable to the last place.
#pragma once

#include "model/senha.h"
#include "model/ui/pagina_assistente.h"

class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

class CSenhaModelo : public CPaginaAssistente {
public:
    enum { ID_PROTEGIDO = 1033, ID_SENHA = 1068, ID_REPETICAO = 1069, ID_LEITURA = 1113,
           ID_COMPLETO = 1114 };
    CSenhaModelo(wxWizard* pai, CabecalhoModelo& cab, SenhaSessao& senha);

    void Ativa();
    void Protege(bool bProtegido);
    // Finish: false (and the page stays) when the password is refused.
    bool Conclui();

    wxCheckBox* Protegido() const { return m_pProtegido; }
    wxTextCtrl* Senha() const { return m_pSenha; }
    wxTextCtrl* Repeticao() const { return m_pRepeticao; }
    wxRadioButton* Leitura() const { return m_pLeitura; }
    wxRadioButton* Completo() const { return m_pCompleto; }

    static constexpr const char* SENHA_INVALIDA = "Senha inválida !";
    static constexpr const char* NAO_CONFERE = "Senha redigitada não confere !";

private:
    void Habilita(bool b);

    SenhaSessao& m_senha;
    wxCheckBox* m_pProtegido;
    wxTextCtrl* m_pSenha;
    wxTextCtrl* m_pRepeticao;
    wxRadioButton* m_pLeitura;
    wxRadioButton* m_pCompleto;
};
