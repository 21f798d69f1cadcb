/*
 * Shows the core's messages and questions as modal wx message boxes over the window given at
 * construction. Mensagem and Pergunta turn the icon and button enums into wx style flags through
 * Estilo and open the box through Caixa, which puts Portuguese labels on the buttons. Pergunta
 * then maps the wxID_ of the pressed button back to a RespostaPergunta. Texts arrive as UTF-8
 * string_views and are converted with their size, so they need no terminator.
 */
#include "shell/controles/notificador_wx.h"

#include <wx/msgdlg.h>
#include <wx/string.h>

namespace {
long Estilo(IconeMensagem icone) {
    switch (icone) {
    case IconeMensagem::Informacao:
        return wxICON_INFORMATION;
    case IconeMensagem::Exclamacao:
        return wxICON_EXCLAMATION;
    case IconeMensagem::Pare:
        return wxICON_ERROR;
    case IconeMensagem::Pergunta:
        return wxICON_QUESTION;
    default:
        // An icon value not listed adds no icon flag, and the box shows none.
        return 0;
    }
}
wxString Wx(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }

// A message box with its buttons in Portuguese; the wxID_ of the button pressed.
int Caixa(wxWindow* pai, std::string_view texto, const wxString& titulo, long estilo) {
    wxMessageDialog dlg(pai, Wx(texto), titulo, estilo);
    dlg.SetYesNoCancelLabels("&Sim", wxString::FromUTF8("&Não"), "Cancelar");
    // Both label sets are given; only the set that matches the buttons in the style shows.
    dlg.SetOKCancelLabels("OK", "Cancelar");
    return dlg.ShowModal();
}
} // namespace

void NotificadorWx::Mensagem(std::string_view texto, IconeMensagem icone,
                             std::string_view titulo) {
    // An empty title falls back to "Quelto".
    Caixa(m_pai, texto, titulo.empty() ? wxString("Quelto") : Wx(titulo), wxOK | Estilo(icone));
}

RespostaPergunta NotificadorWx::Pergunta(std::string_view texto, BotoesPergunta botoes,
                                         IconeMensagem icone) {
    long estilo = Estilo(icone);
    switch (botoes) {
    case BotoesPergunta::SimNao:
        estilo |= wxYES_NO;
        break;
    case BotoesPergunta::OkCancelar:
        estilo |= wxOK | wxCANCEL;
        break;
    case BotoesPergunta::SimNaoCancelar:
        estilo |= wxYES_NO | wxCANCEL;
        break;
    case BotoesPergunta::SimNaoCancelarPadraoNao:
        estilo |= wxYES_NO | wxCANCEL | wxNO_DEFAULT;
        break;
    }
    switch (Caixa(m_pai, texto, "Quelto", estilo)) {
    case wxID_YES:
        return RespostaPergunta::Sim;
    case wxID_NO:
        return RespostaPergunta::Nao;
    case wxID_OK:
        return RespostaPergunta::Ok;
    // Any other id, wxID_CANCEL included, counts as Cancelar.
    default:
        return RespostaPergunta::Cancelar;
    }
}
