// What the model dialogs need of a model document: its header, its observation records
// loaded on demand, saving to its own path and re-reading the header from it, and the
// modified mark and view refresh. The model document implements it; tests use a file.
#pragma once

#include "model/arquivo_modelo.h"

// Named apart from the model core's DocumentoModelo, which the program links as well.
class AcessoModelo {
public:
    virtual ~AcessoModelo() = default;
    virtual CabecalhoModelo& Cabecalho() = 0;
    // Loads the observation records when they are not loaded; nullptr on failure.
    virtual ListaDados* CarregaDados() = 0;
    // Drops the records held in memory (unsaved record edits are lost).
    virtual void LiberaDados() = 0;
    // Saves header and records to the document's own path; false when that failed (the
    // document has told the user).
    virtual bool Salva() = 0;
    // Reads the header again from the document's file.
    virtual bool ReleCabecalho() = 0;
    virtual void MarcaModificado() = 0;
    // Sends update hint nDica to every view of the document.
    virtual void AtualizaVistas(int nDica) = 0;
};
