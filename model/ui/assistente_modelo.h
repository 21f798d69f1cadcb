// CWizard: the new-model wizard ("Novo Modelo": pages 206, 204, 226, 221) and the model
// properties sheet ("Propriedades do Modelo": pages 206, 226, 221, starting on 226),
// both over a header that the pages edit as the user goes.
#pragma once

#include "model/definicoes_variaveis.h"
#include "model/notificador.h"
#include "model/senha.h"

#include <wx/wizard.h>

#include <functional>

class CNovoModelo;
class CNomeVariaveis;
class CTipoVariaveis;
class CSenhaModelo;

class CWizard : public wxWizard {
public:
    // biblioteca: the sorted common-variable library (new-model wizard); nullptr builds
    // the three-page properties sheet.
    CWizard(wxWindow* pai, const wxString& titulo, CabecalhoModelo& cab, SenhaSessao& senha,
            const ListaDefinicoes* biblioteca, Notificador& notificador);

    // Runs the wizard from its first page, the sheet from the variable-types page; true
    // when it was finished.
    bool Executa();

    int NumeroPaginas() const { return m_pNomes ? 4 : 3; }
    Notificador& Avisos() { return m_notificador; }
    CNovoModelo* PaginaModelo() const { return m_pModelo; }
    CNomeVariaveis* PaginaNomes() const { return m_pNomes; }
    CTipoVariaveis* PaginaTipos() const { return m_pTipos; }
    CSenhaModelo* PaginaSenha() const { return m_pSenha; }

private:
    // The buttons in Portuguese; the last page's forward button finishes.
    void RotulaBotoes(wxWizardPage* pagina);

    Notificador& m_notificador;
    CNovoModelo* m_pModelo = nullptr;
    CNomeVariaveis* m_pNomes = nullptr;
    CTipoVariaveis* m_pTipos = nullptr;
    CSenhaModelo* m_pSenha = nullptr;
};

// The left picture of the wizard's pages.
wxBitmap BitmapAssistente();

// The program's hooks: the new-model wizard and the properties sheet with message boxes.
bool ExecutaAssistenteNovoModelo(wxWindow* pai, CabecalhoModelo& cab,
                                 const ListaDefinicoes& biblioteca, SenhaSessao& senha);
// avisos: where the pages' messages go; nullptr: message boxes over the sheet.
bool ExecutaPropriedadesModelo(wxWindow* pai, CabecalhoModelo& copia, SenhaSessao& senha,
                               bool bComTitulo, Notificador* avisos = nullptr);

// Set by tests: runs on each wizard once its loop is running (instead of a user).
void DefineRoteiroAssistente(std::function<void(CWizard&)> roteiro);
