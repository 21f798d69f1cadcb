/*
 * Dialog that edits four page margins in a given unit. When the dialog is shown,
 * TransferDataToWindow fills the fields; OK calls TransferDataFromWindow to read them back. Both
 * go through Troca, which walks the fields in kIds order, converting each measure and checking its
 * range. On accept, the margins must also leave printable area on the paper; otherwise a warning
 * appears and the dialog stays open.
 */
#include "shell/impressao/margens_dlg.h"

#include "report_editor/formato_paragrafo.h"
#include "shell/impressao/medida_dialogo.h"
#include "shell/impressao/nucleo/area_impressao.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
// The value arrays passed to Troca follow this same order: top, bottom, left, right.
constexpr int kIds[4] = {1067, 1060, 1063, 1066}; // top, bottom, left, right
constexpr const char* kRotulos[4] = {"&Superior:", "&Inferior:", "&Esquerda:", "&Direita:"};
} // namespace

CMarginsDlg::CMarginsDlg(wxWindow* pai, int nUnidade, int larguraPapel, int alturaPapel)
    : wxDialog(pai, wxID_ANY, wxString::FromUTF8("Configurar Página")), m_nUnidade(nUnidade),
      m_nLargura(larguraPapel), m_nAltura(alturaPapel) {
    auto* caixa = new wxStaticBoxSizer(wxVERTICAL, this, "Margens");
    auto* grade = new wxFlexGridSizer(2, wxSize(8, 8));
    for (int i = 0; i < 4; ++i) {
        grade->Add(new wxStaticText(caixa->GetStaticBox(), wxID_ANY, wxString::FromUTF8(kRotulos[i])), 0,
                   wxALIGN_CENTER_VERTICAL);
        grade->Add(new wxTextCtrl(caixa->GetStaticBox(), kIds[i], wxString(), wxDefaultPosition,
                                  wxSize(110, -1)));
    }
    caixa->Add(grade, 0, wxALL, 8);
    auto* botoes = new wxBoxSizer(wxVERTICAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    botoes->Add(ok, 0, wxBOTTOM, 6);
    botoes->Add(new wxButton(this, wxID_CANCEL, "Cancelar"));
    auto* raiz = new wxBoxSizer(wxHORIZONTAL);
    raiz->Add(caixa, 0, wxALL, 12);
    raiz->Add(botoes, 0, wxTOP | wxRIGHT, 18);
    SetSizerAndFit(raiz);
    CentreOnParent();
    ok->SetDefault();
    FocoInicial(this, Campo(kIds[0]));
}

wxTextCtrl* CMarginsDlg::Campo(int id) const {
    return static_cast<wxTextCtrl*>(FindWindow(id));
}

// Stops at the first field that fails to convert or falls outside plus or minus LIMITE_MEDIDA.
// When saving, that field gets the focus with its text selected, so the user can retype it.
bool CMarginsDlg::Troca(bool bSalvando, int (&valores)[4]) {
    for (int i = 0; i < 4; ++i)
        if (!ExchangeMeasure(this, bSalvando, kIds[i], valores[i], m_nUnidade) ||
            !ValidateMeasure(this, bSalvando, valores[i], -LIMITE_MEDIDA, LIMITE_MEDIDA, m_nUnidade)) {
            if (bSalvando) {
                Campo(kIds[i])->SetFocus();
                Campo(kIds[i])->SelectAll();
            }
            return false;
        }
    return true;
}

bool CMarginsDlg::TransferDataToWindow() {
    int v[4] = {m_nSuperior, m_nInferior, m_nEsquerda, m_nDireita};
    return Troca(false, v);
}

bool CMarginsDlg::TransferDataFromWindow() {
    int v[4] = {};
    if (!Troca(true, v))
        return false;
    // Reorders the top, bottom, left, right array into left, top, right, bottom for
    // MargensValidas. Members are stored only after both checks pass, so a refused OK leaves them
    // as they were.
    if (!MargensValidas({v[2], v[0], v[3], v[1]}, m_nLargura, m_nAltura)) {
        AvisaDialogo(this, MENSAGEM_MARGENS_SEM_AREA, IconeMensagem::Exclamacao);
        return false;
    }
    m_nSuperior = v[0];
    m_nInferior = v[1];
    m_nEsquerda = v[2];
    m_nDireita = v[3];
    return true;
}
