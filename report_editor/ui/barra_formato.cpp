#include "report_editor/ui/barra_formato.h"

#include "report_editor/medidas.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/wordpad_view.h"
#include "resources/textos.h"

#include <wx/combobox.h>
#include <wx/docview.h>
#include <wx/fontenum.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/toolbar.h>

#include <algorithm>

namespace {

// wx keeps whole points: half points round up, as the report's conversions do.
int PontosInteiros(int twips) { return (twips / 10 + 1) / 2; }

// Applies the attributes to the selection, else to what is typed next.
void AplicaAtributos(const wxRichTextAttr& a) {
    CWordPadView* v = VistaRelatorioAtiva();
    if (!v || !v->Controle())
        return;
    wxRichTextCtrl* c = v->Controle();
    if (c->HasSelection()) {
        c->SetStyleEx(c->GetSelectionRange(), a,
                      wxRICHTEXT_SETSTYLE_WITH_UNDO | wxRICHTEXT_SETSTYLE_CHARACTERS_ONLY);
    } else {
        wxRichTextAttr d = c->GetDefaultStyleEx();
        d.Apply(a);
        c->SetDefaultStyle(d);
    }
    c->SetFocus();
}

// The character format at the insertion point (or the selection's start).
bool FormatoAtual(wxRichTextAttr& a) {
    CWordPadView* v = VistaRelatorioAtiva();
    if (!v || !v->Controle())
        return false;
    wxRichTextCtrl* c = v->Controle();
    const long pos = c->HasSelection() ? c->GetSelectionRange().GetStart()
                                       : std::max(0L, c->GetInsertionPoint() - 1);
    if (!c->GetStyle(pos, a))
        return false;
    if (!c->HasSelection() && !c->GetDefaultStyleEx().IsDefault())
        a.Apply(c->GetDefaultStyleEx());
    return true;
}

void Sincroniza(wxComboBox* fonte, wxComboBox* tamanho) {
    wxWindow* foco = wxWindow::FindFocus();
    if (foco == fonte || foco == tamanho)
        return;
    wxRichTextAttr a;
    if (!FormatoAtual(a))
        return;
    const wxString face = a.HasFontFaceName() ? a.GetFontFaceName() : wxString();
    if (fonte->GetValue() != face)
        fonte->SetValue(face);
    if (!a.HasFontPointSize()) {
        tamanho->SetValue(wxString());
        return;
    }
    // The text keeps whole points: a half-point size typed here stays shown while it is the
    // size the text took.
    const int mostrado = LeTamanhoFonte(tamanho->GetValue().utf8_string());
    if (mostrado <= 0 || PontosInteiros(mostrado) != a.GetFontSize())
        tamanho->SetValue(wxString::FromUTF8(TextoTamanhoFonte(a.GetFontSize() * 20)));
}

} // namespace

CWordPadView* VistaRelatorioAtiva() {
    wxDocManager* g = wxDocManager::GetDocumentManager();
    return g ? dynamic_cast<CWordPadView*>(g->GetCurrentView()) : nullptr;
}

bool AplicaCaixaFonte(wxComboBox* caixa) {
    wxString texto = caixa->GetValue().Strip(wxString::both);
    if (texto.empty())
        return true;
    // The first face that begins with what was typed, else the text as typed.
    for (const wxString& f : caixa->GetStrings())
        if (f.Lower().StartsWith(texto.Lower())) {
            texto = f;
            break;
        }
    caixa->SetValue(texto.Left(31));
    wxRichTextAttr a;
    a.SetFontFaceName(texto.Left(31));
    AplicaAtributos(a);
    return true;
}

bool AplicaCaixaTamanho(wxComboBox* caixa) {
    const int twips = LeTamanhoFonte(caixa->GetValue().utf8_string());
    if (const int erro = ErroTamanhoFonte(twips)) {
        AvisaEditor(caixa, Texto(erro), IconeMensagem::Informacao);
        return false;
    }
    if (twips > 0) {
        wxRichTextAttr a;
        a.SetFontPointSize(PontosInteiros(twips));
        AplicaAtributos(a);
        caixa->SetValue(wxString::FromUTF8(TextoTamanhoFonte(twips)));
    }
    return true;
}

void AcrescentaBarraFormato(wxToolBar* barra) {
    barra->AddSeparator();
    wxArrayString faces = wxFontEnumerator::GetFacenames();
    faces.Sort();
    auto* fonte = new wxComboBox(barra, ID_CAIXA_FONTE, wxString(), wxDefaultPosition,
                                 wxSize(barra->GetCharWidth() * 24, -1), faces,
                                 wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    fonte->SetName("fonte");
    wxArrayString tamanhos;
    for (int t : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        tamanhos.Add(wxString::Format("%d", t));
    auto* tamanho = new wxComboBox(barra, ID_CAIXA_TAMANHO, wxString(), wxDefaultPosition,
                                   wxSize(barra->GetCharWidth() * 13, -1), tamanhos,
                                   wxCB_DROPDOWN | wxTE_PROCESS_ENTER);
    tamanho->SetName("tamanho");
    barra->AddControl(fonte, "Fonte");
    barra->AddControl(tamanho, "Tamanho");

    fonte->Bind(wxEVT_TEXT_ENTER, [fonte](wxCommandEvent&) { AplicaCaixaFonte(fonte); });
    fonte->Bind(wxEVT_COMBOBOX, [fonte](wxCommandEvent&) { AplicaCaixaFonte(fonte); });
    fonte->Bind(wxEVT_KILL_FOCUS, [fonte](wxFocusEvent& e) {
        e.Skip();
        if (VistaRelatorioAtiva())
            fonte->CallAfter([fonte] { AplicaCaixaFonte(fonte); });
    });
    tamanho->Bind(wxEVT_TEXT_ENTER, [tamanho](wxCommandEvent&) { AplicaCaixaTamanho(tamanho); });
    tamanho->Bind(wxEVT_COMBOBOX, [tamanho](wxCommandEvent&) { AplicaCaixaTamanho(tamanho); });
    for (wxComboBox* c : {fonte, tamanho}) {
        c->Bind(wxEVT_UPDATE_UI, [fonte, tamanho](wxUpdateUIEvent& e) {
            const bool ativa = VistaRelatorioAtiva() != nullptr;
            e.Enable(ativa);
            if (ativa && e.GetId() == ID_CAIXA_FONTE)
                Sincroniza(fonte, tamanho);
        });
        c->Bind(wxEVT_CHAR_HOOK, [fonte, tamanho](wxKeyEvent& e) {
            if (e.GetKeyCode() == WXK_ESCAPE) {
                if (CWordPadView* v = VistaRelatorioAtiva())
                    v->Controle()->SetFocus();
                Sincroniza(fonte, tamanho);
                return;
            }
            e.Skip();
        });
    }
}
