/*
 * A password dialog for a protected model. OK and Enter both go to Confirma, which asks a
 * TentativasSenha to judge the typed text against the header. Only an accepted text is stored in
 * the session. PedeSenhaModelo shows it modally over the top window and returns true only on OK.
 */
#include "model/ui/digitar_senha_dlg.h"

#include "shell/controles/limite_texto.h"
#include "shell/controles/notificador_wx.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CDigitarSenha::CDigitarSenha(wxWindow* pai, const CabecalhoModelo& cab, SenhaSessao& senha,
                             Notificador& notificador)
    : wxDialog(pai, wxID_ANY, "Digite a senha"), m_cab(cab), m_senha(senha),
      m_notificador(notificador) {
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Este modelo está protegido por senha.")),
              0, wxALL, 12);
    m_pSenha = new wxTextCtrl(this, ID_SENHA, wxString(), wxDefaultPosition, wxSize(240, -1),
                              wxTE_PASSWORD | wxTE_PROCESS_ENTER);
    // Input is capped at SENHA_MAXIMO characters.
    LimitaTexto(*m_pSenha, SENHA_MAXIMO);
    raiz->Add(m_pSenha, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
    raiz->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 12);
    if (wxWindow* b = FindWindow(wxID_CANCEL))
        b->SetLabel("Cancelar");
    SetSizerAndFit(raiz);
    CentreOnParent();
    // On a model named on the command line the prompt opens while the main window is
    // still being mapped, which the window manager then stacks over it.
    Bind(wxEVT_SHOW, [this](wxShowEvent& e) {
        // Raise is deferred with CallAfter until the show event has been handled.
        if (e.IsShown())
            CallAfter([this] { Raise(); });
        e.Skip();
    });
    // This handler does not skip the event, so wxDialog's own OK handling never closes the dialog;
    // only Confirma ends it.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Confirma(); }, wxID_OK);
    m_pSenha->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { Confirma(); });
    m_pSenha->SetFocus();
}

void CDigitarSenha::Confirma() {
    const std::string texto = m_pSenha->GetValue().utf8_string();
    switch (m_tentativas.Confirma(m_cab, texto)) {
    case TentativasSenha::Resultado::Aceita:
        // The session gets the password only on acceptance, before the dialog closes.
        m_senha.Define(texto);
        EndModal(wxID_OK);
        break;
    case TentativasSenha::Resultado::Cancelada:
        EndModal(wxID_CANCEL);
        break;
    case TentativasSenha::Resultado::Recusada:
        m_notificador.Mensagem(SENHA_INVALIDA);
        // Focusing and selecting the field means the next attempt replaces the wrong text instead
        // of adding to it.
        m_pSenha->SetFocus();
        m_pSenha->SelectAll();
        break;
    }
}

bool PedeSenhaModelo(const CabecalhoModelo& cab, SenhaSessao& senha) {
    // With no application object or no top window, the dialog and its messages have no parent.
    wxWindow* pai = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    NotificadorWx avisos(pai);
    CDigitarSenha dlg(pai, cab, senha, avisos);
    return dlg.ShowModal() == wxID_OK;
}
