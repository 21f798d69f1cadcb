// How core code speaks to the user: the program shows a message box, a companion
// library its own, and tests record what was said and script the answers.
#pragma once

#include <string>
#include <string_view>

enum class IconeMensagem { Nenhum, Informacao, Exclamacao, Pare, Pergunta };
enum class RespostaPergunta { Sim, Nao, Ok, Cancelar };
// SimNaoCancelarPadraoNao: as SimNaoCancelar, with "Não" the default button.
enum class BotoesPergunta { SimNao, OkCancelar, SimNaoCancelar, SimNaoCancelarPadraoNao };

class Notificador {
public:
    virtual ~Notificador() = default;
    // A message (UTF-8) with an optional title.
    virtual void Mensagem(std::string_view texto, IconeMensagem icone = IconeMensagem::Exclamacao,
                          std::string_view titulo = {}) = 0;
    // A question; the answer is one of the buttons offered.
    virtual RespostaPergunta Pergunta(std::string_view texto,
                                      BotoesPergunta botoes = BotoesPergunta::SimNao,
                                      IconeMensagem icone = IconeMensagem::Pergunta) = 0;
};

// Says nothing and answers No (or Cancel): for callers that have no user.
class NotificadorSilencioso : public Notificador {
public:
    void Mensagem(std::string_view, IconeMensagem, std::string_view) override {}
    RespostaPergunta Pergunta(std::string_view, BotoesPergunta b, IconeMensagem) override {
        return b == BotoesPergunta::OkCancelar ? RespostaPergunta::Cancelar : RespostaPergunta::Nao;
    }
};
