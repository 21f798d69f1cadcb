/*
 * Reads the model file's training and validation rows and trains on them. Both lists are freed
 * whatever the outcome, and a failure is reported through the notifier when one is given.
 */
#include "network/treinamento_arquivo.h"

#include "model/arquivo_modelo.h"
#include "model/notificador.h"
#include "network/textos_rede.h"
#include "network/treinamento_rna.h"

bool TreinaRNAArquivo(const std::filesystem::path& arquivo, CabecalhoModelo& cab,
                      ProgressoTreinamento* progresso, Notificador* notificador) {
    ListaTrabalho treino;
    ListaTrabalho validacao;
    // An empty validation list is passed as null.
    bool bOk = LeDadosTreinamento(arquivo, cab, &treino, &validacao) != 0 &&
               TreinaRNA(progresso, &cab, &treino, validacao.empty() ? nullptr : &validacao);
    LiberaRegistros(treino);
    LiberaRegistros(validacao);
    if (!bOk && notificador)
        notificador->Mensagem(TXT_TREINAMENTO_FALHOU, IconeMensagem::Exclamacao);
    return bOk;
}
