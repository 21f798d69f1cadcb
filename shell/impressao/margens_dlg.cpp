#include "shell/impressao/margens_dlg.h"

#include "model/ambiente.h"
#include "model/numeros.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "shell/impressao/nucleo/area_impressao.h"

#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <cmath>

namespace {
constexpr int kIds[4] = {1067, 1066, 1063, 1060}; // top, right, left, bottom
constexpr const char* kRotulos[4] = {"&Superior:", "&Direita:", "&Esquerda:", "&Inferior:"};
constexpr int kLimite = 31680;

const char* Abreviatura(int fator) {
    return fator == FATOR_CENTIMETROS ? "cm" : "pol";
}

void Avisa(wxWindow* pai, const std::string& texto) {
    if (Notificador* n = CQueltoDoc::Servicos().notificador) {
        n->Mensagem(texto, IconeMensagem::Exclamacao);
        return;
    }
    wxMessageBox(wxString::FromUTF8(texto.data(), texto.size()), "Quelto",
                 wxOK | wxICON_EXCLAMATION, pai);
}
} // namespace

CMarginsDlg::CMarginsDlg(wxWindow* pai, int fator, int larguraPapel, int alturaPapel)
    : wxDialog(pai, wxID_ANY, wxString::FromUTF8("Configurar Página")), m_nFator(fator),
      m_nLargura(larguraPapel), m_nAltura(alturaPapel) {
    auto* grade = new wxFlexGridSizer(3, wxSize(8, 8));
    const wxString unidade = Abreviatura(fator);
    for (int i = 0; i < 4; ++i) {
        grade->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(kRotulos[i])), 0,
                   wxALIGN_CENTER_VERTICAL);
        grade->Add(new wxTextCtrl(this, kIds[i], wxString(), wxDefaultPosition, wxSize(90, -1),
                                  wxTE_RIGHT));
        grade->Add(new wxStaticText(this, wxID_ANY, unidade), 0, wxALIGN_CENTER_VERTICAL);
    }
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    raiz->Add(grade, 0, wxALL, 12);
    raiz->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 12);
    SetSizerAndFit(raiz);
    CentreOnParent();
}

wxTextCtrl* CMarginsDlg::Campo(int id) const {
    return static_cast<wxTextCtrl*>(FindWindow(id));
}

bool CMarginsDlg::TransferDataToWindow() {
    const Retangulo r =
        MargensParaDialogo({m_nEsquerda, m_nSuperior, m_nDireita, m_nInferior}, m_nFator);
    const int valores[4] = {r.superior, r.direita, r.esquerda, r.inferior};
    for (int i = 0; i < 4; ++i) {
        const std::string s = FormataNumero(valores[i] / 1000.0, 2);
        Campo(kIds[i])->ChangeValue(wxString::FromUTF8(s.data(), s.size()));
    }
    return true;
}

bool CMarginsDlg::TransferDataFromWindow() {
    int unidades[4];
    for (int i = 0; i < 4; ++i) {
        double v = 0;
        if (!LeMedidaDialogo(Campo(kIds[i])->GetValue().utf8_string(), Separadores().decimal,
                             Abreviatura(m_nFator), v) ||
            std::abs(v) > 1e6) {
            Avisa(this, Texto(290));
            Campo(kIds[i])->SetFocus();
            Campo(kIds[i])->SelectAll();
            return false;
        }
        unidades[i] = static_cast<int>(std::lround(v * 1000.0));
    }
    const Retangulo t =
        MargensDoDialogo({unidades[2], unidades[0], unidades[1], unidades[3]}, m_nFator);
    for (const int m : {t.esquerda, t.superior, t.direita, t.inferior}) {
        if (m < -kLimite || m > kLimite) {
            Avisa(this, Texto(290));
            return false;
        }
    }
    if (!MargensValidas(t, m_nLargura, m_nAltura)) {
        Avisa(this, "As margens não deixam área para impressão na página.");
        return false;
    }
    m_nEsquerda = t.esquerda;
    m_nSuperior = t.superior;
    m_nDireita = t.direita;
    m_nInferior = t.inferior;
    return true;
}
