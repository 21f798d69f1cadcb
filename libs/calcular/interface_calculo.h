// What the calculation asks of its surroundings: the two dialogs, the progress window,
// the wait cursor and message boxes. The library answers with its windows; tests answer
// with scripts.
#pragma once

#include "model/arquivo_modelo.h"
#include "model/notificador.h"

#include <string_view>

class InterfaceCalculo : public Notificador {
public:
    // The options dialog on the working header; true when it ends with "&Calcular".
    virtual bool EscolheOpcoes(CabecalhoModelo& trabalho) = 0;
    // The variable analysis dialog on the records read for it; true when it ends with OK.
    virtual bool AnalisaVariaveis(const CabecalhoModelo& cab, const ListaDados& dados) = 0;

    // The progress window: label (empty keeps the window's own), bar range 0..nMaximo.
    virtual void AbreProgresso(std::string_view rotulo, int nMaximo) = 0;
    virtual void ProgressoTexto(std::string_view texto) = 0;
    virtual void ProgressoPosicao(int nPosicao) = 0;
    virtual void FechaProgresso() = 0;

    virtual void CursorEspera(bool bLigado) {}

    // True once the user asked the progress window to stop the calculation ("Cancelar" or
    // Escape). Called on the caller's thread a few times a second while the search or the
    // candidates' statistics run; the window handles its input here.
    virtual bool Cancelado() { return false; }

    // The calculation asks no questions.
    RespostaPergunta Pergunta(std::string_view, BotoesPergunta b, IconeMensagem) override {
        return b == BotoesPergunta::OkCancelar ? RespostaPergunta::Cancelar : RespostaPergunta::Nao;
    }
};
