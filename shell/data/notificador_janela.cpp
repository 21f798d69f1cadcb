/*
 * Sends the data window's messages and questions to the notifier set in the model documents'
 * services when one is set, and otherwise shows them in wx message boxes over m_pJanela.
 */
#include "shell/data/notificador_janela.h"

#include "model/ui/quelto_doc.h"
#include "shell/controles/notificador_wx.h"

void NotificadorJanela::Mensagem(std::string_view texto, IconeMensagem icone,
                                 std::string_view titulo) {
    if (Notificador* n = CQueltoDoc::Servicos().notificador)
        return n->Mensagem(texto, icone, titulo);
    NotificadorWx(m_pJanela).Mensagem(texto, icone, titulo);
}

RespostaPergunta NotificadorJanela::Pergunta(std::string_view texto, BotoesPergunta botoes,
                                             IconeMensagem icone) {
    if (Notificador* n = CQueltoDoc::Servicos().notificador)
        return n->Pergunta(texto, botoes, icone);
    return NotificadorWx(m_pJanela).Pergunta(texto, botoes, icone);
}
