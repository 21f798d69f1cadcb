/*
 * A wizard page on which a new model's password protection is chosen and then, on Finish, checked
 * and stored. The checkbox drives Protege, which writes bProtegido and a default protection mode
 * into the header and enables the fields. The two radio buttons write nProtecao directly. Ativa
 * fills the controls from the header and the session password. Conclui checks the two entries,
 * stores the password in the header and in the session, and on acceptance moves the dependent
 * variable to the end.
 */
#include "model/ui/senha_modelo.h"

#include "model/arquivo_modelo.h"
#include "model/ui/assistente_modelo.h"
#include "shell/controles/limite_texto.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// Turns UTF-8 literals, accents included, into wxString.
wxString U(const char* s) { return wxString::FromUTF8(s); }
} // namespace

CSenhaModelo::CSenhaModelo(wxWizard* pai, CabecalhoModelo& cab, SenhaSessao& senha)
    : CPaginaAssistente(pai, cab, U("Informe a Senha para o Modelo"), true), m_senha(senha) {
    m_pProtegido = new wxCheckBox(this, ID_PROTEGIDO, U("Modelo protegido por Senha"));
    Corpo()->Add(m_pProtegido, 0, wxBOTTOM, MARGEM);
    auto* grade = new wxFlexGridSizer(2, MARGEM / 2, MARGEM);
    grade->Add(new wxStaticText(this, wxID_ANY, U("Senha:")), 0, wxALIGN_CENTER_VERTICAL);
    m_pSenha = new wxTextCtrl(this, ID_SENHA, wxString(), wxDefaultPosition, wxSize(180, -1),
                              wxTE_PASSWORD);
    // Both fields are capped at SENHA_MAXIMO characters; the minimum length is checked only in
    // Conclui.
    LimitaTexto(*m_pSenha, SENHA_MAXIMO);
    grade->Add(m_pSenha);
    grade->Add(new wxStaticText(this, wxID_ANY, U("Redigite a senha:")), 0, wxALIGN_CENTER_VERTICAL);
    m_pRepeticao = new wxTextCtrl(this, ID_REPETICAO, wxString(), wxDefaultPosition,
                                  wxSize(180, -1), wxTE_PASSWORD);
    LimitaTexto(*m_pRepeticao, SENHA_MAXIMO);
    grade->Add(m_pRepeticao);
    Corpo()->Add(grade, 0, wxLEFT | wxBOTTOM, MARGEM);
    m_pLeitura = new wxRadioButton(this, ID_LEITURA, U("Somente Leitura"), wxDefaultPosition,
                                   wxDefaultSize, wxRB_GROUP);
    m_pCompleto = new wxRadioButton(this, ID_COMPLETO, U("Acesso completo"));
    Corpo()->Add(m_pLeitura, 0, wxLEFT | wxBOTTOM, MARGEM);
    Corpo()->Add(m_pCompleto, 0, wxLEFT, MARGEM);
    auto* nota = new wxStaticText(
        this, wxID_ANY,
        U("A senha tem de 6 a 12 caracteres. \"Somente Leitura\": sem a senha o modelo abre, mas "
          "não aceita alterações. \"Acesso completo\": sem a senha o modelo não abre."));
    nota->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
    nota->Wrap(380);
    Corpo()->Add(nota, 0, wxTOP, 2 * MARGEM);
    // The fields start disabled to match the unchecked box, until Ativa or Protege changes that.
    Habilita(false);

    m_pProtegido->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& e) { Protege(e.IsChecked()); });
    m_pLeitura->Bind(wxEVT_RADIOBUTTON,
                     [this](wxCommandEvent&) { m_cab.nProtecao = PROTECAO_SOMENTE_LEITURA; });
    m_pCompleto->Bind(wxEVT_RADIOBUTTON,
                      [this](wxCommandEvent&) { m_cab.nProtecao = PROTECAO_ACESSO_COMPLETO; });
}

void CSenhaModelo::Habilita(bool b) {
    // The checkbox is not in this list, so protection can always be switched back on.
    for (wxWindow* w : {static_cast<wxWindow*>(m_pSenha), static_cast<wxWindow*>(m_pRepeticao),
                        static_cast<wxWindow*>(m_pLeitura), static_cast<wxWindow*>(m_pCompleto)})
        w->Enable(b);
}

void CSenhaModelo::Ativa() {
    const bool protegido = m_cab.bProtegido != 0;
    m_pProtegido->SetValue(protegido);
    Habilita(protegido);
    // Any nProtecao other than read-only selects the full-access button.
    if (protegido) {
        (m_cab.nProtecao == PROTECAO_SOMENTE_LEITURA ? m_pLeitura : m_pCompleto)->SetValue(true);
        // Both fields get the session password, so an unchanged pair passes the match check in
        // Conclui; ChangeValue sends no text event.
        const wxString s = wxString::FromUTF8(m_senha.Texto().data(), m_senha.Texto().size());
        m_pSenha->ChangeValue(s);
        m_pRepeticao->ChangeValue(s);
    } else {
        m_pSenha->Clear();
        m_pRepeticao->Clear();
    }
}

// Checking the box always resets the mode to read-only, even if full access was chosen before;
// unchecking keeps nProtecao and the typed text.
void CSenhaModelo::Protege(bool bProtegido) {
    m_pProtegido->SetValue(bProtegido);
    if (bProtegido) {
        m_cab.bProtegido = 1;
        m_cab.nProtecao = PROTECAO_SOMENTE_LEITURA;
        m_pLeitura->SetValue(true);
        m_pCompleto->SetValue(false);
        Habilita(true);
        m_pSenha->SetFocus();
    } else {
        m_cab.bProtegido = 0;
        Habilita(false);
    }
}

bool CSenhaModelo::Conclui() {
    if (m_cab.bProtegido) {
        auto* w = dynamic_cast<CWizard*>(GetParent());
        const std::string senha = m_pSenha->GetValue().utf8_string();
        const std::string repeticao = m_pRepeticao->GetValue().utf8_string();
        // The minimum is counted in characters of the wxString, not in UTF-8 bytes, so accented
        // letters count once each.
        if (m_pSenha->GetValue().length() < SENHA_MINIMO) {
            if (w)
                w->Avisos().Mensagem(SENHA_INVALIDA);
            return false;
        }
        if (senha != repeticao) {
            if (w)
                w->Avisos().Mensagem(NAO_CONFERE);
            return false;
        }
        // GuardaSenha can still refuse the text. Each refusal shows its message only when the
        // parent is a CWizard, and the page stays open.
        if (!GuardaSenha(m_cab, senha)) {
            if (w)
                w->Avisos().Mensagem(SENHA_INVALIDA);
            return false;
        }
        m_senha.Define(senha);
        // Set only after the session holds the accepted password.
        m_cab.bDesbloqueado = 1;
    }
    // Also reached when the model is not protected.
    MoveDependenteParaFim(m_cab, false, nullptr);
    return true;
}
