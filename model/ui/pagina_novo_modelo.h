// Page 206 "Criar novo Modelo do Quelto": reference name, author, date, typology and
// complementary information of the model.
#pragma once

#include "model/ui/pagina_assistente.h"

class CControleData;
class wxListBox;
class wxTextCtrl;

class CNovoModelo : public CPaginaAssistente {
public:
    enum { ID_REFERENCIA = 1069, ID_AUTOR = 1068, ID_DATA = 1054, ID_TIPOLOGIA = 1087,
           ID_INFORMACOES = 1070 };
    CNovoModelo(wxWizard* pai, CabecalhoModelo& cab, const wxString& titulo);

    // Becoming active and leaving forward.
    void Carrega();
    void Armazena();

    wxTextCtrl* Referencia() const { return m_pReferencia; }
    wxTextCtrl* Autor() const { return m_pAutor; }
    CControleData* Data() const { return m_pData; }
    wxListBox* Tipologia() const { return m_pTipologia; }

    static const char* const TIPOLOGIAS[7];

private:
    wxTextCtrl* m_pReferencia;
    wxTextCtrl* m_pAutor;
    CControleData* m_pData;
    wxListBox* m_pTipologia;
    wxTextCtrl* m_pInformacoes;
};
