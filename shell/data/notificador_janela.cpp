#include "shell/data/notificador_janela.h"

#include "model/ui/quelto_doc.h"

#include <wx/msgdlg.h>

namespace {
long Icone(IconeMensagem i) {
    switch (i) {
    case IconeMensagem::Informacao:
        return wxICON_INFORMATION;
    case IconeMensagem::Pare:
        return wxICON_ERROR;
    case IconeMensagem::Pergunta:
        return wxICON_QUESTION;
    default:
        return wxICON_EXCLAMATION;
    }
}
} // namespace

void NotificadorJanela::Mensagem(std::string_view texto, IconeMensagem icone,
                                 std::string_view titulo) {
    if (Notificador* n = CQueltoDoc::Servicos().notificador)
        return n->Mensagem(texto, icone, titulo);
    wxMessageBox(wxString::FromUTF8(texto.data(), texto.size()),
                 titulo.empty() ? wxString("Quelto")
                                : wxString::FromUTF8(titulo.data(), titulo.size()),
                 wxOK | Icone(icone), m_pJanela);
}

RespostaPergunta NotificadorJanela::Pergunta(std::string_view texto, BotoesPergunta botoes,
                                             IconeMensagem icone) {
    if (Notificador* n = CQueltoDoc::Servicos().notificador)
        return n->Pergunta(texto, botoes, icone);
    long estilo = Icone(icone);
    estilo |= botoes == BotoesPergunta::SimNao       ? wxYES_NO
              : botoes == BotoesPergunta::OkCancelar ? (wxOK | wxCANCEL)
                                                     : (wxYES_NO | wxCANCEL);
    switch (
        wxMessageBox(wxString::FromUTF8(texto.data(), texto.size()), "Quelto", estilo, m_pJanela)) {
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
