// Training of the header's network by on-line back-propagation with momentum: one weight
// update per pattern, the patterns of each epoch in random order without repetition,
// until the epoch's error falls below the tolerance, the epoch limit is reached or the
// caller stops it.
#pragma once

#include "model/arquivo_modelo.h"
#include "model/registros.h"

// What a training run tells its watcher after every pattern. The header carries the
// epoch counter (nEpocas), dErroTreinamento and dErroValidacao; FinalizaTreinamento on it
// ends the run after the current pattern.
class ProgressoTreinamento {
public:
    virtual ~ProgressoTreinamento() = default;
    virtual void AtualizaTreinamento(CabecalhoModelo& cab, bool bFimEpoca) = 0;
};

// The "Finalizar" action: the loop stops at the end of the current pattern.
inline void FinalizaTreinamento(CabecalhoModelo& cab) {
    cab.bTreinando = 0;
}

// Brings the network's counts into the header's tables: hidden neurons 1..160, outputs
// 1..20, outputs to initialise 0..20, an activation outside 1..3 taken as 1.
void AjustaLimitesRede(CabecalhoModelo& cab);

// Computes the scale bounds of each enabled position over the rows, stores them in
// dMinimoEscala/dMaximoEscala (entries K..39 untouched) and scales the rows in place.
// False without rows, with a missing row or with fewer than two enabled variables.
bool EscalaDadosRNA(CabecalhoModelo& cab, ListaTrabalho& linhas);

// Random starting weights (r - 5) * 0.1, r drawn from 0..11: every hidden row h < H over
// entries 0..K-1, then output rows o < nSaidasIniciar over entries 0..H.
void IniciaPesosRNA(CabecalhoModelo& cab);

// The training loop on rows already scaled. Returns false without header or rows, with a
// network shape the header cannot hold, or when the run ends with a weight or an error
// that is not finite (the network is then left untrained).
bool ExecutaTreinamentoRNA(ProgressoTreinamento* progresso, CabecalhoModelo* cab,
                           ListaTrabalho* linhas, const ListaTrabalho* validacao);

// The whole run: scales the rows (they come back scaled), starts from random weights when
// bIniciarPesos is 1, and trains. The validation rows stay unscaled.
bool TreinaRNA(ProgressoTreinamento* progresso, CabecalhoModelo* cab, ListaTrabalho* linhas,
               const ListaTrabalho* validacao);
