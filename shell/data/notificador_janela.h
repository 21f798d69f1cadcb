// Messages of the data window: through the notifier the program (or a test) set for the
// model documents, else in message boxes over the window.
#pragma once

#include "model/notificador.h"

class wxWindow;

class NotificadorJanela : public Notificador {
public:
    explicit NotificadorJanela(wxWindow* janela) : m_pJanela(janela) {}
    void Mensagem(std::string_view texto, IconeMensagem icone, std::string_view titulo) override;
    RespostaPergunta Pergunta(std::string_view texto, BotoesPergunta botoes,
                              IconeMensagem icone) override;

private:
    wxWindow* m_pJanela;
};
