// A notifier that records what the code under test said to the user.
#pragma once

#include "model/notificador.h"

#include <string>
#include <vector>

class NotificadorTeste : public Notificador {
public:
    void Mensagem(std::string_view texto, IconeMensagem, std::string_view) override {
        mensagens.emplace_back(texto);
    }
    RespostaPergunta Pergunta(std::string_view texto, BotoesPergunta, IconeMensagem) override {
        mensagens.emplace_back(texto);
        return resposta;
    }
    std::vector<std::string> mensagens;
    RespostaPergunta resposta = RespostaPergunta::Nao;
};
