// The document's surroundings with scripted answers: records every message, question,
// hint and posted command, answers questions as told, runs a scripted wizard and types
// the given passwords into the password prompt's rules.
#pragma once

#include "model/documento_modelo.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

class InteracaoRoteirizada : public InteracaoDocumento {
public:
    std::vector<std::string> mensagens;
    std::vector<IconeMensagem> icones;
    std::vector<std::string> perguntas;
    RespostaPergunta resposta = RespostaPergunta::Sim;
    // The wizard: nullptr cancels it.
    std::function<bool(CabecalhoModelo&, const ListaDefinicoes&, SenhaSessao&)> assistente;
    // The texts typed at the password prompt, one per press of OK; when they run out the
    // prompt is cancelled.
    std::deque<std::string> senhasDigitadas;
    int nPromptsSenha = 0;
    // The save prompt after the wizard: nullptr cancels it.
    std::function<bool()> gravaNovo;
    std::vector<int> dicas;
    std::vector<int> comandos;

    void Mensagem(std::string_view texto, IconeMensagem icone, std::string_view) override {
        mensagens.emplace_back(texto);
        icones.push_back(icone);
    }
    RespostaPergunta Pergunta(std::string_view texto, BotoesPergunta, IconeMensagem) override {
        perguntas.emplace_back(texto);
        return resposta;
    }
    bool ExecutaAssistente(CabecalhoModelo& cab, const ListaDefinicoes& biblioteca,
                           SenhaSessao& senha) override {
        return assistente && assistente(cab, biblioteca, senha);
    }
    bool PedeSenha(const CabecalhoModelo& cab, SenhaSessao& senha) override {
        ++nPromptsSenha;
        TentativasSenha tentativas;
        while (!senhasDigitadas.empty()) {
            const std::string texto = senhasDigitadas.front();
            senhasDigitadas.pop_front();
            switch (tentativas.Confirma(cab, texto)) {
            case TentativasSenha::Resultado::Aceita:
                senha.Define(texto);
                return true;
            case TentativasSenha::Resultado::Cancelada:
                return false;
            case TentativasSenha::Resultado::Recusada:
                mensagens.emplace_back("Senha Inválida !");
                icones.push_back(IconeMensagem::Exclamacao);
                break;
            }
        }
        return false;
    }
    bool GravaNovoModelo() override { return gravaNovo && gravaNovo(); }
    void AtualizaVisoes(int dica) override { dicas.push_back(dica); }
    void PostaComando(int id) override { comandos.push_back(id); }
};
