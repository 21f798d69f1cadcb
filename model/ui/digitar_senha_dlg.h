// Dialog 220 "Digite a senha": asks a protected model's password. Two wrong answers are
// allowed; the third press of OK closes the dialog as cancelled.
#pragma once

#include "model/notificador.h"
#include "model/senha.h"

#include <wx/dialog.h>

class wxTextCtrl;

class CDigitarSenha : public wxDialog {
public:
    enum { ID_SENHA = 1068 };
    CDigitarSenha(wxWindow* pai, const CabecalhoModelo& cab, SenhaSessao& senha,
                  Notificador& notificador);

    wxTextCtrl* Campo() const { return m_pSenha; }
    void Confirma();

    static constexpr const char* SENHA_INVALIDA = "Senha Inválida !";

private:
    const CabecalhoModelo& m_cab;
    SenhaSessao& m_senha;
    Notificador& m_notificador;
    TentativasSenha m_tentativas;
    wxTextCtrl* m_pSenha;
};

// The program's prompt: the dialog over the top window with message boxes.
bool PedeSenhaModelo(const CabecalhoModelo& cab, SenhaSessao& senha);
