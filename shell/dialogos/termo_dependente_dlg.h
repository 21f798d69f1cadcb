// "Definir Termo Dependente": choose the model's dependent variable. Applying a new one
// moves it to the last place and saves the model; the dialog then ends with OK (the
// model window re-reads the header and recalculates), otherwise with Cancel.
#pragma once

#include "shell/nucleo/variaveis_modelo.h"

#include <wx/dialog.h>

#include <optional>

class wxListBox;
class wxStaticText;

class CTermoDependenteDlg : public wxDialog {
public:
    CTermoDependenteDlg(wxWindow* parent, AcessoModelo& doc);

    wxListBox* Lista() const { return m_pLista; }
    wxStaticText* Descricao() const { return m_pDescricao; }
    // What applying did; nothing when the dialog was closed without applying.
    std::optional<ResultadoTermoDependente> Resultado() const { return m_resultado; }

    static constexpr int ID_LISTA = 1087;

private:
    void OnSelecao(wxCommandEvent& evento);
    void OnAplicar(wxCommandEvent& evento);
    void MostraDescricao();

    AcessoModelo& m_doc;
    wxListBox* m_pLista = nullptr;
    wxStaticText* m_pDescricao = nullptr;
    std::optional<ResultadoTermoDependente> m_resultado;
};
