/*
 * Keeps a text field and a spin button showing the same whole number: typing moves the spin when
 * the text reads as an integer, clamped to the spin's range; spinning rewrites the text; Up and
 * Down in the field step the number by one within the range.
 */
#include "shell/controles/campo_giro.h"

#include "model/numeros.h"

#include <wx/spinbutt.h>
#include <wx/textctrl.h>

#include <algorithm>

namespace {

// The edit's number when it holds a whole number, brought into the spin's range; otherwise
// the spin's own position.
int NumeroDoCampo(const wxTextCtrl* campo, const wxSpinButton* giro) {
    int n = 0;
    // Text that is not an integer leaves the spin's position as the base, so stepping goes on from
    // the last good value.
    if (!LeInteiroDigitado(campo->GetValue().utf8_string(), n)) return giro->GetValue();
    return std::clamp(n, giro->GetMin(), giro->GetMax());
}

void Escreve(wxTextCtrl* campo, int n) {
    // ChangeValue sends no wxEVT_TEXT, so writing the number does not loop back into the text
    // handler.
    campo->ChangeValue(wxString::Format("%d", n));
    campo->SetInsertionPointEnd();
}

} // namespace

void LigaCampoGiro(wxTextCtrl* campo, wxSpinButton* giro) {
    campo->Bind(wxEVT_TEXT, [campo, giro](wxCommandEvent& e) {
        int n = 0;
        if (LeInteiroDigitado(campo->GetValue().utf8_string(), n))
            giro->SetValue(std::clamp(n, giro->GetMin(), giro->GetMax()));
        e.Skip();
    });
    giro->Bind(wxEVT_SPIN, [campo](wxSpinEvent& e) {
        Escreve(campo, e.GetPosition());
        e.Skip();
    });
    campo->Bind(wxEVT_KEY_DOWN, [campo, giro](wxKeyEvent& e) {
        const int tecla = e.GetKeyCode();
        const bool bSobe = tecla == WXK_UP || tecla == WXK_NUMPAD_UP;
        const bool bDesce = tecla == WXK_DOWN || tecla == WXK_NUMPAD_DOWN;
        if ((!bSobe && !bDesce) || e.HasAnyModifiers() || !giro->IsEnabled()) {
            e.Skip();
            return;
        }
        const int n =
            std::clamp(NumeroDoCampo(campo, giro) + (bSobe ? 1 : -1), giro->GetMin(), giro->GetMax());
        giro->SetValue(n);
        Escreve(campo, n);
    });
}
