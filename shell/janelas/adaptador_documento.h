// The model document as the model dialogs see it (AcessoModelo).
#pragma once

#include "model/ui/quelto_doc.h"
#include "shell/nucleo/acesso_modelo.h"

// Gives the model dialogs the AcessoModelo calls over one CQueltoDoc. It holds only a reference,
// so the adapter must not outlive that document.
class AdaptadorDocumento : public AcessoModelo {
public:
    explicit AdaptadorDocumento(CQueltoDoc& doc) : m_doc(doc) {}
    CabecalhoModelo& Cabecalho() override { return *m_doc.Cabecalho(); }
    // Hands out the document's list only when loading succeeded, so a null tells the dialog the
    // data could not be loaded.
    ListaDados* CarregaDados() override { return m_doc.CarregaDados() ? &m_doc.Dados() : nullptr; }
    void LiberaDados() override { m_doc.LiberaDados(); }
    bool Salva() override { return m_doc.OnSaveDocument(m_doc.GetFilename()); }
    bool ReleCabecalho() override { return m_doc.Modelo().RecarregaCabecalho(); }
    void MarcaModificado() override { m_doc.Modify(true); }
    void AtualizaVistas(int nDica) override { m_doc.Atualiza(nDica); }

private:
    CQueltoDoc& m_doc;
};
