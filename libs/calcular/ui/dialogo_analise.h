// CAnalisarVariaveis: dialog 132 "Analisar variáveis". "&Analisar" checks every enabled
// variable for constant values; with a constant one and "Não calcular em caso de
// inconsistência" checked only "&Cancelar" remains, otherwise the button reads "C&oncluir".
#pragma once

#include "model/arquivo_modelo.h"

#include <wx/dialog.h>

class wxCheckBox;
class wxTextCtrl;
class CBotaoPlano;

class CAnalisarVariaveis : public wxDialog {
public:
    CAnalisarVariaveis(wxWindow* pai, const CabecalhoModelo& cab, const ListaDados& dados);

    enum { ID_TEXTO = 1000, ID_NAO_CALCULAR = 1026 };

private:
    void AoAnalisar();

    const CabecalhoModelo& m_cab;
    const ListaDados& m_dados;
    bool m_bAnalisado = false;
    wxTextCtrl* m_texto;
    wxCheckBox* m_naoCalcular;
    CBotaoPlano* m_analisar;
};
