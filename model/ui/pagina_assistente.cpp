/*
 * Base for the wizard pages: it lays out a bold title, an optional subtitle band and separator,
 * and an empty body sizer the derived pages fill. It also holds helpers that move text between the
 * model's fixed-width fields and wx strings, and that cap multi-line boxes.
 */
#include "model/ui/pagina_assistente.h"

#include "model/cp1252.h"
#include "model/ui/assistente_modelo.h"

#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

CPaginaAssistente::CPaginaAssistente(wxWizard* pai, CabecalhoModelo& cab, const wxString& titulo,
                                     bool bFaixa)
    : wxWizardPageSimple(pai), m_cab(cab) {
    auto* raiz = new wxBoxSizer(wxVERTICAL);
    auto* rotulo = new wxStaticText(this, wxID_ANY, wxString());
    rotulo->SetFont(rotulo->GetFont().Bold().Scaled(1.3f));
    rotulo->SetLabel(titulo);
    const wxSize texto = rotulo->GetTextExtent(titulo);
    // The extent is measured with the enlarged bold font, plus 8 and 4 pixels of slack, so the
    // title is not clipped.
    rotulo->SetMinSize(wxSize(texto.x + 8, texto.y + 4));
    // A 2-pixel gap when the band follows, otherwise the full margin of 10.
    raiz->Add(rotulo, 0, wxBOTTOM, bFaixa ? 2 : MARGEM);
    if (bFaixa) {
        auto* sub = new wxStaticText(this, wxID_ANY, "Orvel");
        sub->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_GRAYTEXT));
        raiz->Add(sub, 0, wxBOTTOM, 4);
        raiz->Add(new wxStaticLine(this), 0, wxEXPAND | wxBOTTOM, MARGEM);
    }
    m_pCorpo = new wxBoxSizer(wxVERTICAL);
    raiz->Add(m_pCorpo, 1, wxEXPAND);
    SetSizer(raiz);
}

int CPaginaAssistente::NumeroPaginas() const {
    const auto* w = dynamic_cast<const CWizard*>(GetParent());
    // Outside a CWizard the page assumes the four-page count.
    return w ? w->NumeroPaginas() : 4;
}

wxString TextoCampo(const char* campo, std::size_t largura) {
    const std::string s = LeTextoFixo(campo, largura);
    return wxString::FromUTF8(s.data(), s.size());
}

void GravaCampo(char* campo, std::size_t largura, const wxString& texto) {
    // When the whole text cannot be written, each character the code page accepts is kept in order
    // and the rest are dropped. For example "a☃b" is written as "ab". The second write's result is
    // not checked.
    if (GravaTextoFixo(campo, largura, texto.utf8_string()) == ResultadoTexto::Invalido) {
        // A character the model's code page lacks: keep what it can hold.
        std::string s;
        for (wxUniChar c : texto)
            if (Utf8ParaCp1252(wxString(c).utf8_string()))
                s += wxString(c).utf8_string();
        GravaTextoFixo(campo, largura, s);
    }
}

void LimitaMultilinha(wxTextCtrl* caixa, unsigned nMaximo) {
    // On a paste that leaves 14 characters with nMaximo 10 and the cursor at 14, the text is cut
    // to 10 and the cursor is put at 10. ChangeValue sends no further text event, so this does not
    // recurse.
    caixa->Bind(wxEVT_TEXT, [caixa, nMaximo](wxCommandEvent& e) {
        const wxString texto = caixa->GetValue();
        if (texto.length() > nMaximo) {
            const long ponto = caixa->GetInsertionPoint();
            caixa->ChangeValue(texto.Left(nMaximo));
            caixa->SetInsertionPoint(std::min<long>(ponto, nMaximo));
            // ChangeValue leaves the control marked unmodified, so it is marked dirty again to
            // keep the user's edit counted.
            caixa->MarkDirty();
        }
        // Skipped so that other handlers of the text event still run.
        e.Skip();
    });
}
