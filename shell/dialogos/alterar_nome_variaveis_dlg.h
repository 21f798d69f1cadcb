// "Alterar Nome das Variáveis": names are edited in the list first and reach the model's
// header only when the dialog is closed with "Fechar"; Escape drops them.
#pragma once

#include "model/notificador.h"
#include "shell/nucleo/acesso_modelo.h"

#include <wx/dialog.h>

class wxButton;
class wxListBox;
class wxTextCtrl;

class CAlterarNomeVariaveis : public wxDialog {
public:
    CAlterarNomeVariaveis(wxWindow* parent, AcessoModelo& doc, Notificador& notificador);

    wxListBox* Lista() const { return m_pLista; }
    wxTextCtrl* Edicao() const { return m_pNome; }
    wxButton* BotaoAplicar() const { return m_pAplicar; }
    bool Alterado() const { return m_bAlterado; }

    static constexpr int ID_LISTA = 1087;
    static constexpr int ID_NOME = 1068;
    static constexpr int ID_APLICAR = 1019;
    static constexpr const char* NOME_INVALIDO =
        "O nome contém caracteres que não podem ser gravados no modelo.";
    static constexpr const char* NOME_VAZIO = "O nome da variável não pode ficar em branco.";

private:
    void OnSelecao(wxCommandEvent& evento);
    void OnAplicar(wxCommandEvent& evento);
    void OnFechar(wxCommandEvent& evento);

    AcessoModelo& m_doc;
    Notificador& m_notificador;
    wxListBox* m_pLista = nullptr;
    wxTextCtrl* m_pNome = nullptr;
    wxButton* m_pAplicar = nullptr;
    bool m_bAlterado = false;
};
