// Dialog 231 "Tipo de Variáveis": edits the common-variable library. The editing itself
// is EditorDefinicoes; the dialog shows the selected entry and applies each change at once.
#pragma once

#include "model/editor_definicoes.h"

#include <wx/dialog.h>

#include <optional>
#include <string>

class wxListBox;
class wxRadioButton;
class wxTextCtrl;
class wxChoice;
class wxCommandEvent;
class wxFocusEvent;

class CTipologiasDlg : public wxDialog {
public:
    enum {
        ID_LISTA = 1087,
        ID_DICOTOMICA = 1113,
        ID_DATA = 1114,
        ID_QUALITATIVA = 1115,
        ID_QUANTITATIVA = 1116,
        ID_CASAS = 1069,
        ID_TIPOLOGIA = 1046,
        ID_DESCRICAO = 1068,
        ID_ADICIONAR = 1020,
        ID_REMOVER = 1019,
    };
    CTipologiasDlg(wxWindow* pai, std::filesystem::path pastaUsuario,
                   std::filesystem::path pastaPrograma);

    EditorDefinicoes& Editor() { return m_editor; }
    void Adiciona();
    void Remove();
    // "&Fechar": writes the whole library and closes.
    void Fecha();

protected:
    // The name of a new entry (dialog 205); nothing when cancelled.
    virtual std::optional<std::string> PedeNome();
    // "Deseja excluir a variável selecionada ?"
    virtual bool ConfirmaExclusao();

private:
    void PreencheLista();
    void MostraSelecionada();
    void GuardaCasas();
    void GuardaDescricao();

    EditorDefinicoes m_editor;
    wxListBox* m_pLista;
    wxRadioButton* m_pTipos[4];
    wxTextCtrl* m_pCasas;
    wxChoice* m_pTipologia;
    wxTextCtrl* m_pDescricao;
};
