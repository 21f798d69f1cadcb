#include "libs/calcular/ui/progresso_calculo.h"

#include "platform/atende_interface.h"

#include <wx/app.h>
#include <algorithm>
#include <wx/button.h>
#include <wx/evtloop.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

CProgressoCalculo::CProgressoCalculo()
    : wxDialog(nullptr, wxID_ANY, wxString::FromUTF8("Gerando resultados estatísticos"),
               wxDefaultPosition, wxDefaultSize, wxCAPTION) {
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    auto* linha = new wxBoxSizer(wxHORIZONTAL);
    m_rotulo =
        new wxStaticText(this, ID_ROTULO, wxString::FromUTF8("Coeficiente de correlação máximo"));
    m_valor = new wxStaticText(this, ID_VALOR, wxEmptyString, wxDefaultPosition, wxSize(110, -1));
    linha->Add(m_rotulo, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    linha->Add(m_valor, 0, wxALIGN_CENTER_VERTICAL);
    raiz->Add(linha, 0, wxEXPAND | wxALL, 10);
    m_barra = new wxGauge(this, ID_BARRA, 40, wxDefaultPosition, wxSize(320, 18));
    raiz->Add(m_barra, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    m_cancelar = new wxButton(this, wxID_CANCEL, "Cancelar");
    raiz->Add(m_cancelar, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
    SetEscapeId(wxID_CANCEL);
    // The button and Escape (which wxDialog turns into the button's click) only mark the
    // request: the calculation sees it at its next question and closes the window itself.
    m_cancelar->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        m_cancelado = true;
        m_cancelar->Disable();
    });
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent& ev) {
        if (ev.CanVeto()) ev.Veto();
        m_cancelado = true;
    });
    SetSizerAndFit(raiz);
    CentreOnScreen();
}

CProgressoCalculo::~CProgressoCalculo() {
    // The other windows come back before this one goes.
    m_desabilitador.reset();
}

void CProgressoCalculo::Abre() {
    Show();
    Raise();
    m_cancelar->SetFocus();
    if (!m_desabilitador) m_desabilitador = std::make_unique<wxWindowDisabler>(this);
}

void CProgressoCalculo::DefineRotulo(const wxString& texto) {
    m_rotulo->SetLabel(texto);
    Layout();
    Repinta();
}

void CProgressoCalculo::DefineTexto(const wxString& texto) {
    m_valor->SetLabel(texto);
    Repinta();
}

void CProgressoCalculo::DefineFaixa(int nMaximo) {
    m_barra->SetRange(std::max(nMaximo, 1));
}

void CProgressoCalculo::DefinePosicao(int nPosicao) {
    m_barra->SetValue(std::clamp(nPosicao, 0, m_barra->GetRange()));
    Repinta();
}

bool CProgressoCalculo::Cancelado() {
    if (!m_cancelado) Atende();
    return m_cancelado;
}

int CProgressoCalculo::Posicao() const {
    return m_barra->GetValue();
}
wxString CProgressoCalculo::Texto() const {
    return m_valor->GetLabel();
}

void CProgressoCalculo::Repinta() {
    // A new best score can come thousands of times a second: repaint at most 30 times.
    const auto agora = std::chrono::steady_clock::now();
    if (agora - m_ultimaPintura < std::chrono::milliseconds(33)) return;
    m_ultimaPintura = agora;
    Refresh();
    Update();
    Atende();
}

void CProgressoCalculo::Atende() {
    // GTK draws only from its loop; this window is the one enabled.
    AtendeSoInterface();
}
