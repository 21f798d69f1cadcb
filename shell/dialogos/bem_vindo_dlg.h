// "Bem Vindo ao Quelto Windows": the dialog that ends start-up and offers the usual first
// actions. Each action posts its command(s) to the target window (the main frame) and
// closes the dialog; the commands run once the event loop is running.
#pragma once

#include "shell/dialogos/fundo_bitmap_dlg.h"

#include <vector>

class CBotaoPlano;

class CBemVindo : public CFundoBitmapDlg {
public:
    CBemVindo(wxWindow* parent, wxEvtHandler* alvo);

    // Command ids posted by the actions.
    static constexpr int CMD_NOVO = 57600;
    static constexpr int CMD_ABRIR = 57601;
    static constexpr int CMD_RECENTE_1 = 57616;
    static constexpr int CMD_AJUDA = 57667;
    static constexpr int CMD_BANCO_DADOS = 32888;
    static constexpr int CMD_PROJETAR = 32860;

    // Button ids of the actions.
    static constexpr int ID_NOVO = 1010;
    static constexpr int ID_ABRIR = 1011;
    static constexpr int ID_BANCO_DADOS = 1012;
    static constexpr int ID_ULTIMO = 1013;
    static constexpr int ID_PROJECAO = 1014;
    static constexpr int ID_AJUDA = 1008;

    // The commands a button posts, in order (none for an unknown id).
    static std::vector<int> ComandosDoBotao(int idBotao);

protected:
    // The action buttons keep the part of the painted background under themselves.
    void RecebeFundo(wxDC& dc) override;

private:
    void OnAcao(wxCommandEvent& evento);

    wxEvtHandler* m_pAlvo;
    std::vector<CBotaoPlano*> m_acoes;
};
