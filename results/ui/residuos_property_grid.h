// CResiduosPropertyGrid: the observation pane of the residual windows. It shows one
// observation of the model ("Dado": its number and the check item that keeps or
// disables it; "Variáveis": its value of each independent variable; "Endereço"), with a
// tool bar whose sort buttons order the items by category or by name and whose scale
// button (32917) is passed to the window that owns the pane.
#pragma once

#include "model/arquivo_modelo.h"

#include <wx/propgrid/manager.h>

class CItemMarcacao;

// The scale button of the pane's tool bar.
inline constexpr int TROCA_ESCALA = 32917;

class CResiduosPropertyGrid : public wxPropertyGridManager {
public:
    // bEscala: the tool bar's button 32917 (the scale, unless another caption is given).
    CResiduosPropertyGrid(wxWindow* pai, wxWindowID id, bool bEscala = true,
                          const char* legenda = "Escala",
                          const char* dica = "Escala da regressão / da estimativa");

    // The items of a model: one per variable 0..K-2; bMarcacao: the check item.
    void Monta(const CabecalhoModelo& cab, bool bMarcacao = true);
    // Shows observation d (0-based record) of the loaded records.
    void MostraDadoSelecionado(const CabecalhoModelo& cab, const ListaDados& dados, int d);
    // Observation d (from 0) given alone.
    void MostraDado(const CabecalhoModelo& cab, const RegistroDado& r, int d);
    // Nothing shown (no observation).
    void Limpa();

    CItemMarcacao* Marcacao() const { return m_pMarcacao; }
    // The grid row the check item stands for; -1 for none.
    int LinhaMarcacao() const { return m_nLinha; }
    void DefineLinhaMarcacao(int linha) { m_nLinha = linha; }
    wxString TextoItem(const wxString& nome) const;

private:
    CItemMarcacao* m_pMarcacao = nullptr;
    int m_nLinha = -1;
    int m_nVariaveis = 0;
};
