/*
 * Opens the residuals window: tabs, the chart items on the Editar menu, and closing once the
 * model's nCalculado is 0.
 */
#include "model/ui/quelto_doc.h"
#include "results/ui/janela_residuos.h"
#include "results/ui/pagina_cook.h"
#include "results/ui/pagina_residuos.h"

wxWindow* AbreJanelaResiduos(CQueltoDoc& doc, wxWindow* principal) {
    auto* janela = new CJanelaResultado(
        doc, dynamic_cast<wxMDIParentFrame*>(principal), SlotJanela::Residuos,
        [](const CabecalhoModelo& cab) { return cab.nCalculado == 0; }, true, true);
    wxWindow* pai = janela->PaiPaginas();
    janela->AdicionaPagina(new CResiduosView(pai, doc), wxString::FromUTF8("Resíduos Regressão"));
    janela->AdicionaPagina(new CDCookView(pai, doc), wxString::FromUTF8("Distância de Cook"));
    // The network page exists only for a model whose network was trained when the window opens.
    if (doc.Cabecalho()->bRedeTreinada != 0)
        janela->AdicionaPagina(new CResiduosViewRNA(pai, doc), wxString::FromUTF8("Resíduos RNA"));
    // Must come before Inicia, which reads this switch to leave hidden pages pending until they
    // are first shown.
    janela->PreencheAoMostrar();
    janela->Inicia();
    return janela;
}
