/*
 * Builds the data-entry bar: a horizontal row with the cell label, the Enter-direction button, the
 * cell text box, two check boxes, and the add, delete and close buttons. Their ids come from the
 * header, so the window that owns the bar can handle their events. Two flags track the text box.
 * m_bDigitando is set when Digita or IniciaEntradaVazia take the focus from another control; the
 * focus handler then leaves the typed character alone instead of selecting all, and clears the
 * flag. m_bEntradaVazia is set by IniciaEntradaVazia and cleared by any wxEVT_TEXT or by
 * MostraTexto.
 */
#include "shell/data/dados_bar.h"

#include "shell/controles/botao_plano.h"
#include "shell/data/nucleo/grade_registros.h"
#include "platform/grade/tabela_grade.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {
wxBitmap Icone(const wxArtID& id) {
    return wxArtProvider::GetBitmap(id, wxART_BUTTON, wxSize(16, 16));
}
} // namespace

CDadosBar::CDadosBar(wxWindow* pai) : wxPanel(pai, wxID_ANY) {
    SetBackgroundColour(wxColour(0xF4, 0xF6, 0xF9));
    m_pRotulo = new wxStaticText(this, ID_ROTULO_CELULA, "0001/Endereço", wxDefaultPosition,
                                 wxSize(190, -1),
                                 wxALIGN_CENTRE_HORIZONTAL | wxST_NO_AUTORESIZE | wxBORDER_SIMPLE);
    // The label is set again through FromUTF8 so that its accented character decodes from UTF-8.
    m_pRotulo->SetLabel(wxString::FromUTF8("0001/Endereço"));
    m_pRotulo->SetBackgroundColour(*wxWHITE);
    m_pEnter =
        new CBotaoPlano(this, ID_DIRECAO_ENTER, wxString(), wxDefaultPosition, wxSize(30, 26));
    m_pEnter->DefineDica(wxString::FromUTF8("Direção da tecla Enter"));
    m_pTexto = new wxTextCtrl(this, ID_TEXTO_CELULA, wxString(), wxDefaultPosition, wxSize(280, -1),
                              wxTE_PROCESS_ENTER);
    m_pHabilitado = new wxCheckBox(this, ID_HABILITADO, "Habilitado");
    m_pHabilitado->SetToolTip("Habilitar ou Desabilitar dados");
    m_pValidacao = new wxCheckBox(this, ID_VALIDACAO, wxString::FromUTF8("Validação"));
    m_pValidacao->SetBackgroundColour(CorDeWindows(COR_VALIDACAO));
    auto* adicionar = new CBotaoPlano(this, ID_ADICIONAR, "Adicionar");
    adicionar->DefineIcone(Icone(wxART_PLUS));
    adicionar->DefineDica("Adicionar dados");
    auto* excluir = new CBotaoPlano(this, ID_EXCLUIR, "Excluir");
    excluir->DefineIcone(Icone(wxART_DELETE));
    excluir->DefineDica("Excluir dados");
    auto* fechar = new wxButton(this, ID_FECHAR_DADOS, "Fechar");
    // The arrow starts pointing right.
    MostraDirecao(true);

    auto* s = new wxBoxSizer(wxHORIZONTAL);
    s->Add(m_pRotulo, 0, wxALIGN_CENTER_VERTICAL | wxALL, 6);
    s->Add(m_pEnter, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    s->Add(m_pTexto, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    s->Add(m_pHabilitado, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
    s->Add(m_pValidacao, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    s->Add(adicionar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    s->Add(excluir, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    s->Add(fechar, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
    SetSizer(s);
    m_pTexto->Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) {
        if (m_bDigitando)
            m_bDigitando = false; // the typed character stays where the user goes on typing
        else
            m_pTexto->CallAfter([t = m_pTexto] { t->SelectAll(); });
        e.Skip();
    });
    m_pTexto->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
        m_bEntradaVazia = false;
        e.Skip();
    });
}

void CDadosBar::Digita(const wxString& caractere) {
    // Read before SetFocus: if the focus was elsewhere, the focus handler that SetFocus triggers
    // sees true, skips its select-all, and resets the flag.
    m_bDigitando = !m_pTexto->HasFocus();
    m_pTexto->SetFocus();
    m_pTexto->SelectAll();
    // WriteText replaces the selection, so "123" followed by 'a' leaves just "a", with the caret
    // after it.
    m_pTexto->WriteText(caractere);
    m_pTexto->SetInsertionPointEnd();
}

void CDadosBar::IniciaEntradaVazia() {
    m_bDigitando = !m_pTexto->HasFocus();
    m_pTexto->SetFocus();
    // ChangeValue sends no wxEVT_TEXT, so the flag set next stays true until the user types.
    m_pTexto->ChangeValue(wxString());
    m_bEntradaVazia = true;
}

void CDadosBar::MostraTexto(const wxString& texto) {
    m_pTexto->ChangeValue(texto);
    // ChangeValue sends no text event, so the flag has to be cleared here.
    m_bEntradaVazia = false;
}

void CDadosBar::MostraDirecao(bool bParaDireita) {
    m_pEnter->DefineIcone(Icone(bParaDireita ? wxART_GO_FORWARD : wxART_GO_DOWN));
    // Refresh repaints the button so the new icon shows at once.
    m_pEnter->Refresh();
}
