// The base of the pages of the new-model wizard and of the properties sheet: the header
// the page edits, an optional title band, and the spacing every page shares.
#pragma once

#include "model/registros.h"

#include <wx/wizard.h>

#include <string>

class wxBoxSizer;

class CPaginaAssistente : public wxWizardPageSimple {
public:
    // bFaixa: the page shows the header band (title and subtitle).
    CPaginaAssistente(wxWizard* pai, CabecalhoModelo& cab, const wxString& titulo, bool bFaixa);

    CabecalhoModelo& Cabecalho() { return m_cab; }
    // The sizer the derived page puts its controls into.
    wxBoxSizer* Corpo() const { return m_pCorpo; }
    // The wizard's number of pages (3 in the properties sheet, 4 in the new-model wizard).
    int NumeroPaginas() const;

    static constexpr int MARGEM = 10;

protected:
    CabecalhoModelo& m_cab;

private:
    wxBoxSizer* m_pCorpo = nullptr;
};

// The UTF-8 text of a model field as a wxString and back (cut to the field).
wxString TextoCampo(const char* campo, std::size_t largura);
template <std::size_t N> wxString TextoCampo(const char (&campo)[N]) { return TextoCampo(campo, N); }
void GravaCampo(char* campo, std::size_t largura, const wxString& texto);
template <std::size_t N> void GravaCampo(char (&campo)[N], const wxString& texto) {
    GravaCampo(campo, N, texto);
}

class wxTextCtrl;
// A multi-line box keeps at most nMaximo characters (GTK has no limit for them).
void LimitaMultilinha(wxTextCtrl* caixa, unsigned nMaximo);
