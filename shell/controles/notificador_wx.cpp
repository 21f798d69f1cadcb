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
        return 0;
    }
}
wxString Wx(std::string_view s) { return wxString::FromUTF8(s.data(), s.size()); }
} // namespace

void NotificadorWx::Mensagem(std::string_view texto, IconeMensagem icone,
                             std::string_view titulo) {
    wxMessageBox(Wx(texto), titulo.empty() ? wxString("Quelto") : Wx(titulo), wxOK | Estilo(icone),
                 m_pai);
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
    }
    switch (wxMessageBox(Wx(texto), "Quelto", estilo, m_pai)) {
    case wxYES:
        return RespostaPergunta::Sim;
    case wxNO:
        return RespostaPergunta::Nao;
    case wxOK:
        return RespostaPergunta::Ok;
    default:
        return RespostaPergunta::Cancelar;
    }
}
