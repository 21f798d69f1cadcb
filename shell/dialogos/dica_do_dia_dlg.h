// "Dica do Dia": one tip of "tips.txt" at a time, with the choice of showing the dialog
// at start-up. Constructing the dialog reads a tip and destroying it stores where the
// next one is, whether or not it was shown.
#pragma once

#include "shell/nucleo/leitor_dicas.h"

#include <wx/dialog.h>

#include <filesystem>

class CBotaoPlano;
class wxCheckBox;
class wxStaticText;

class CDicaDoDiaDlg : public wxDialog {
public:
    CDicaDoDiaDlg(wxWindow* parent, const std::filesystem::path& arquivo, PerfilUsuario& perfil,
                  Notificador& notificador);

    // The show-at-start-up flag as read from the profile (what start-up asks).
    bool ExibirNaAbertura() const { return m_leitor.ExibirNaAbertura(); }
    const std::string& Dica() const { return m_leitor.Dica(); }

    CBotaoPlano* BotaoProxima() const { return m_pProxima; }
    CBotaoPlano* BotaoFechar() const { return m_pFechar; }
    wxCheckBox* CaixaExibir() const { return m_pExibir; }

    static constexpr int ID_PROXIMA = 1099;
    static constexpr int ID_EXIBIR = 1138;

private:
    void OnProxima(wxCommandEvent& evento);
    void OnFechar(wxCommandEvent& evento);
    void MostraDica();

    LeitorDicas m_leitor;
    wxStaticText* m_pTexto = nullptr;
    wxCheckBox* m_pExibir = nullptr;
    CBotaoPlano* m_pProxima = nullptr;
    CBotaoPlano* m_pFechar = nullptr;
};
