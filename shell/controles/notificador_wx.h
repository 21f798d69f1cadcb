// Message boxes for core code that reports through Notificador.
#pragma once

#include "model/notificador.h"

class wxWindow;

// Each call opens a modal box over m_pai and returns only after the box closes.
class NotificadorWx : public Notificador {
public:
    explicit NotificadorWx(wxWindow* pai = nullptr) : m_pai(pai) {}
    void Mensagem(std::string_view texto, IconeMensagem icone = IconeMensagem::Exclamacao,
                  std::string_view titulo = {}) override;
    RespostaPergunta Pergunta(std::string_view texto,
                              BotoesPergunta botoes = BotoesPergunta::SimNao,
                              IconeMensagem icone = IconeMensagem::Pergunta) override;

private:
    // The parent of every box; the default null leaves the boxes with no parent.
    wxWindow* m_pai;
};
