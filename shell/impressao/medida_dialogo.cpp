/*
 * Moves page lengths between a dialog's text fields and twips, and shows the dialogs' messages.
 * Loading writes the length with two decimals in the program's unit. Saving reads the field back.
 * A bad entry is reported through AvisaDialogo, and the function returns false so the caller can
 * stop the transfer. ValidateMeasure checks a saved value against a range in the same way, and
 * FocoInicial queues the first field's focus for after the dialog's own initialisation.
 */
#include "shell/impressao/medida_dialogo.h"

#include "model/ui/quelto_doc.h"
#include "report_editor/formato_paragrafo.h"
#include "report_editor/medidas.h"
#include "resources/textos.h"
#include "shell/controles/notificador_wx.h"

#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/weakref.h>
#include <wx/window.h>

void AvisaDialogo(wxWindow* pai, const std::string& texto, IconeMensagem icone) {
    // When the program-wide notifier is set, it takes the message; otherwise a wx notifier
    // parented to the dialog shows it.
    if (Notificador* n = CQueltoDoc::Servicos().notificador)
        n->Mensagem(texto, icone);
    else
        NotificadorWx(pai).Mensagem(texto, icone);
}

bool ExchangeMeasure(wxWindow* dlg, bool bSalvando, int id, int& twips, int nUnidade) {
    auto* campo = dynamic_cast<wxTextCtrl*>(dlg->FindWindow(id));
    if (!campo)
        return false;
    if (!bSalvando) {
        if (twips != MEDIDA_AUSENTE)
            campo->ChangeValue(wxString::FromUTF8(FormatMeasure(twips, 2, nUnidade)));
        return true;
    }
    const std::string texto = campo->GetValue().Strip(wxString::both).utf8_string();
    if (texto.empty()) {
        twips = MEDIDA_AUSENTE;
        return true;
    }
    int lido = 0;
    if (!ParseMeasure(texto, nUnidade, lido)) {
        AvisaDialogo(dlg, Texto(290), IconeMensagem::Informacao);
        campo->SetFocus();
        campo->SelectAll();
        return false;
    }
    // What is kept is what the field shows.
    const std::string mostrado = FormatMeasure(lido, 2, nUnidade);
    campo->ChangeValue(wxString::FromUTF8(mostrado));
    // Parsing the two-decimal text again makes the stored twips exactly the value the field now
    // shows, so loading it later formats the same text.
    ParseMeasure(mostrado, nUnidade, lido);
    twips = lido;
    return true;
}

bool ValidateMeasure(wxWindow* dlg, bool bSalvando, int valor, int menor, int maior, int nUnidade) {
    if (!bSalvando || (valor >= menor && valor <= maior))
        return true;
    AvisaDialogo(dlg,
                 TextoFormatado(297, FormatMeasure(menor, 2, nUnidade), FormatMeasure(maior, 2, nUnidade)),
                 IconeMensagem::Exclamacao);
    return false;
}

void FocoInicial(wxDialog* dlg, wxTextCtrl* campo) {
    dlg->Bind(wxEVT_INIT_DIALOG, [dlg, campo](wxInitDialogEvent& e) {
        // Skip lets wx's default init handler fill the fields. CallAfter then sets the focus after
        // that handler. The weak reference turns the queued call into nothing if the field was
        // destroyed first.
        e.Skip();
        dlg->CallAfter([campo = wxWeakRef<wxTextCtrl>(campo)] {
            if (campo) {
                campo->SetFocus();
                campo->SelectAll();
            }
        });
    });
}
