/*
 * A modal dialog that asks one name, cut to 25 characters, which the caller reads with Nome once
 * the dialog is closed.
 */
#include "model/ui/nome_variavel_dlg.h"
#include "shell/controles/limite_texto.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CNomeVariavelDlg::CNomeVariavelDlg(wxWindow* pai)
    : wxDialog(pai, wxID_ANY, wxString::FromUTF8("Nome da variável")) {
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    linha->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8("Nome da Variável : ")), 0,
               wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    m_pNome = new wxTextCtrl(this, ID_NOME, wxString(), wxDefaultPosition, wxSize(220, -1));
    LimitaTexto(*m_pNome, 25);
    linha->Add(m_pNome, 1, wxEXPAND);
    raiz->Add(linha, 0, wxEXPAND | wxALL, 10);
    // OK and Cancel keep wxDialog's default handling, which ends the modal run with their ids.
    raiz->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
    SetSizerAndFit(raiz);
    m_pNome->SetFocus();
}

// Read after ShowModal; it is empty when nothing was typed.
std::string CNomeVariavelDlg::Nome() const { return m_pNome->GetValue().utf8_string(); }
