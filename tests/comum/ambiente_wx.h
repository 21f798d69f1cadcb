// A wx application for GUI test programs: started once before the tests, with wx asserts
// turned into test failures and log messages sent to stderr, so that no message box ever
// waits for an answer nobody gives.
#pragma once

#include "model/notificador.h"

#include <deque>
#include <string>
#include <vector>

// Records what core code says and answers its questions from a script (No when the
// script runs out).
class NotificadorRoteiro : public Notificador {
public:
    std::vector<std::string> mensagens;
    std::vector<std::string> perguntas;
    std::vector<BotoesPergunta> botoes; // of each question
    std::deque<RespostaPergunta> respostas;

    void Mensagem(std::string_view texto, IconeMensagem = IconeMensagem::Exclamacao,
                  std::string_view = {}) override {
        mensagens.emplace_back(texto);
    }
    RespostaPergunta Pergunta(std::string_view texto, BotoesPergunta b = BotoesPergunta::SimNao,
                              IconeMensagem = IconeMensagem::Pergunta) override {
        perguntas.emplace_back(texto);
        botoes.push_back(b);
        if (respostas.empty())
            return RespostaPergunta::Nao;
        const auto r = respostas.front();
        respostas.pop_front();
        return r;
    }
};

// Runs pending events (and idle handlers) for a moment.
void ProcessaEventosPendentes();

// A message box runs idle time while it waits for the user; this scripted one does too.
class NotificadorComOcioso : public NotificadorRoteiro {
public:
    void Mensagem(std::string_view texto, IconeMensagem icone = IconeMensagem::Exclamacao,
                  std::string_view titulo = {}) override;
};
