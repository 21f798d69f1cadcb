/*
 * Dialog that edits a model's page header and margins. The four switches are written into the
 * model's header as soon as they are clicked. The two header lines are stored only by the close
 * button, and only if something changed. The margins go through CMarginsDlg in the shared unit.
 * Two replaceable static hooks let the host take the confirmed margins as defaults and let tests
 * run the margins dialog.
 */
#include "shell/impressao/configurar_pagina.h"

#include "model/cp1252.h"
#include "model/ui/quelto_doc.h"
#include "shell/controles/limite_texto.h"
#include "shell/dialogos/escape_cancela.h"
#include "shell/impressao/margens_dlg.h"
#include "shell/impressao/nucleo/area_impressao.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
constexpr int ID_MARGENS = 1881; // the command 32881 lies beyond window ids
// Shared by every page-setup dialog and handed to each margins dialog it opens; DefineUnidade and
// Unidade are its only writer and reader.
int g_nUnidade = 1; // centimetres

wxString Utf8(const std::string& s) {
    return wxString::FromUTF8(s.data(), s.size());
}
} // namespace

void CConfigurarPagina::DefineUnidade(int nUnidade) {
    g_nUnidade = nUnidade;
}
int CConfigurarPagina::Unidade() {
    return g_nUnidade;
}

// A function-local static, empty until the host assigns it; ConfiguraMargens calls it only when it
// is set.
std::function<void(const MargensPagina&)>& CConfigurarPagina::AoDefinirMargens() {
    static std::function<void(const MargensPagina&)> f;
    return f;
}

// Empty by default, in which case ConfiguraMargens shows the dialog modally itself.
std::function<int(CMarginsDlg&)>& CConfigurarPagina::ExecutaMargens() {
    static std::function<int(CMarginsDlg&)> f;
    return f;
}

CConfigurarPagina::CConfigurarPagina(CQueltoDoc* doc, wxWindow* pai)
    : wxDialog(pai, wxID_ANY, wxString::FromUTF8("Configurar Página")), m_pDocumento(doc) {
    // doc must not be null: the constructor reads the header right away to fill the controls.
    const CabecalhoModelo& cab = *doc->Cabecalho();
    auto* caixa = new wxStaticBoxSizer(wxVERTICAL, this, wxString::FromUTF8("Cabeçalho"));
    auto* linhas = new wxFlexGridSizer(2, wxSize(8, 8));
    linhas->AddGrowableCol(1);
    // The fixed-size header fields are read as text and converted from UTF-8 for display.
    m_pLinha1 = new wxTextCtrl(caixa->GetStaticBox(), 1068, Utf8(LeTextoFixo(cab.szCabecalho1)),
                               wxDefaultPosition, wxSize(320, -1));
    m_pLinha2 = new wxTextCtrl(caixa->GetStaticBox(), 1069, Utf8(LeTextoFixo(cab.szCabecalho2)),
                               wxDefaultPosition, wxSize(320, -1));
    // Each header line accepts at most 50 characters.
    LimitaTexto(*m_pLinha1, 50);
    LimitaTexto(*m_pLinha2, 50);
    linhas->Add(new wxStaticText(caixa->GetStaticBox(), wxID_ANY, "1o. Linha"), 0,
                wxALIGN_CENTER_VERTICAL);
    linhas->Add(m_pLinha1, 1, wxEXPAND);
    linhas->Add(new wxStaticText(caixa->GetStaticBox(), wxID_ANY, "2o. Linha"), 0,
                wxALIGN_CENTER_VERTICAL);
    linhas->Add(m_pLinha2, 1, wxEXPAND);
    caixa->Add(linhas, 0, wxEXPAND | wxALL, 8);

    m_pData = new wxCheckBox(this, 1035, "Imprimir Data do Sistema");
    m_pNumerar = new wxCheckBox(this, 1034, wxString::FromUTF8("Numerar Página"));
    m_pSemCabecalho = new wxCheckBox(this, 1033, wxString::FromUTF8("Não utilizar cabeçalho"));
    m_pSemRodape = new wxCheckBox(this, 1036, wxString::FromUTF8("Não utilizar rodapé"));
    m_pNumerar->SetValue(cab.bNumerarPaginas != 0);
    m_pData->SetValue(cab.bImprimirData != 0);
    // The two "Não utilizar" boxes show the inverse of the stored flag, so a header that is in use
    // shows an unchecked box.
    m_pSemCabecalho->SetValue(cab.bCabecalho == 0);
    m_pSemRodape->SetValue(cab.bRodape == 0);
    auto* marcas = new wxGridSizer(2, wxSize(16, 8));
    // All four boxes share AoMarcar, which tells them apart by their ids.
    for (wxCheckBox* c : {m_pData, m_pNumerar, m_pSemCabecalho, m_pSemRodape}) {
        marcas->Add(c);
        c->Bind(wxEVT_CHECKBOX, &CConfigurarPagina::AoMarcar, this);
    }

    auto* margens = new wxButton(this, ID_MARGENS, "&Margens");
    auto* fechar = new wxButton(this, wxID_OK, "&Fechar");
    // Margens is the default button, so Enter opens the margins dialog rather than closing.
    margens->SetDefault();
    margens->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ConfiguraMargens(); });
    fechar->Bind(wxEVT_BUTTON, &CConfigurarPagina::AoFechar, this);
    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->AddStretchSpacer();
    botoes->Add(margens, 0, wxRIGHT, 8);
    botoes->Add(fechar);

    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(caixa, 0, wxEXPAND | wxALL, 12);
    raiz->Add(marcas, 0, wxLEFT | wxRIGHT, 16);
    raiz->Add(botoes, 0, wxEXPAND | wxALL, 12);
    SetSizerAndFit(raiz);
    CentreOnParent();

    // In a protected header that is not unlocked, the lines and three switches are disabled; the
    // footer switch and the margins stay editable.
    if (cab.bProtegido && !cab.bDesbloqueado)
        for (wxWindow* w : std::initializer_list<wxWindow*>{m_pSemCabecalho, m_pNumerar, m_pData,
                                                            m_pLinha1, m_pLinha2})
            w->Disable();
    // These handlers are bound after the initial values are set, so later edits to either line
    // mark the dialog changed.
    m_pLinha1->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_bAlterado = true; });
    m_pLinha2->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_bAlterado = true; });
    EscapeCancela(this);
}

// Writes the switch into the model at once, whether or not the dialog is later closed with Fechar.
void CConfigurarPagina::AoMarcar(wxCommandEvent& e) {
    CabecalhoModelo& cab = *m_pDocumento->Cabecalho();
    const bool b = e.IsChecked();
    switch (e.GetId()) {
    case 1034:
        cab.bNumerarPaginas = b;
        break;
    case 1035:
        cab.bImprimirData = b;
        break;
    case 1033:
        // Checking "Não utilizar cabeçalho" stores bCabecalho as false; unchecking it stores true.
        cab.bCabecalho = !b;
        break;
    case 1036:
        cab.bRodape = !b;
        break;
    }
    m_bAlterado = true;
}

void CConfigurarPagina::AoFechar(wxCommandEvent&) {
    // m_bAlterado is set by a switch, a line edit or confirmed margins; if none happened, Fechar
    // writes nothing and only ends the dialog.
    if (m_bAlterado) {
        CabecalhoModelo& cab = *m_pDocumento->Cabecalho();
        m_pDocumento->Modify(true);
        // The header lines are copied into the model only here, so any other way of leaving the
        // dialog drops line edits.
        GravaTextoFixo(cab.szCabecalho1, m_pLinha1->GetValue().utf8_string());
        GravaTextoFixo(cab.szCabecalho2, m_pLinha2->GetValue().utf8_string());
        // The model stays open: a "Não" must not mark its other changes as saved.
        m_pDocumento->PerguntaSalvarAberto();
    }
    EndModal(wxID_OK);
}

// GTK's page setup edits no margins, so the margins dialog is always what the user gets;
// the printer stays the one chosen for printing.
void CConfigurarPagina::ConfiguraMargens() {
    // Copies the model's four margins into the dialog, runs it, and writes them back only on OK.
    CabecalhoModelo& cab = *m_pDocumento->Cabecalho();
    CMarginsDlg dlg(this, g_nUnidade);
    dlg.m_nEsquerda = cab.nMargemEsquerda;
    dlg.m_nSuperior = cab.nMargemSuperior;
    dlg.m_nDireita = cab.nMargemDireita;
    dlg.m_nInferior = cab.nMargemInferior;
    // A test hook, when set, replaces ShowModal and supplies the result.
    const int r = ExecutaMargens() ? ExecutaMargens()(dlg) : dlg.ShowModal();
    // Any result other than OK leaves the model and the program defaults untouched.
    if (r != wxID_OK) return;
    cab.nMargemEsquerda = dlg.m_nEsquerda;
    cab.nMargemSuperior = dlg.m_nSuperior;
    cab.nMargemDireita = dlg.m_nDireita;
    cab.nMargemInferior = dlg.m_nInferior;
    if (AoDefinirMargens())
        AoDefinirMargens()({dlg.m_nEsquerda, dlg.m_nDireita, dlg.m_nSuperior, dlg.m_nInferior});
    m_bAlterado = true;
}
