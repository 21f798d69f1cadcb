// "Reconsiderar Variáveis": enables or disables the model's variables one by one, at
// once in the header. However it is closed, a change leaves the model modified, not
// calculated and its network not trained.
#pragma once

#include "shell/nucleo/acesso_modelo.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxListBox;

class CReconsiderarVariaveis : public wxDialog {
public:
    CReconsiderarVariaveis(wxWindow* parent, AcessoModelo& doc);

    wxListBox* Lista() const { return m_pLista; }
    wxCheckBox* Caixa() const { return m_pCaixa; }
    bool Alterado() const { return m_bAlterado; }
    void EndModal(int retCode) override;

    static constexpr int ID_LISTA = 1087;
    static constexpr int ID_CAIXA = 1033;

private:
    void OnSelecao(wxCommandEvent& evento);
    void OnCaixa(wxCommandEvent& evento);
    void MostraHabilitada();

    AcessoModelo& m_doc;
    wxListBox* m_pLista = nullptr;
    wxCheckBox* m_pCaixa = nullptr;
    bool m_bAlterado = false;
    bool m_bConcluido = false;
};
