/*
 * Builds the equation window and registers every result window's opener with the shell. The
 * equation window holds two CPaginaEquacao pages, created with false and then true. It adds a
 * network page only when a factory is installed, the model's network is trained, and the factory
 * returns a page. It closes itself once the model's nCalculado is 0. RegistraJanelasResultados
 * installs the equation-choice dialog and maps each SlotJanela to the function that opens it.
 */
#include "results/ui/escolha_equacao.h"
#include "results/ui/janela_residuos.h"
#include "results/ui/pagina_aderencia.h"
#include "results/ui/pagina_residuos_variavel.h"
#include "results/ui/pagina_validacao.h"
#include "model/ui/quelto_doc.h"
#include "results/ui/pagina_equacao.h"
#include "results/ui/registro_resultados.h"
#include "shell/janelas/janelas_resultado.h"

// A function-local static, so the factory can be installed at any time before a window opens;
// while it tests false, no network page is added.
FabricaPaginaRNA& PaginaEquacaoRNA() {
    static FabricaPaginaRNA f;
    return f;
}

wxWindow* AbreJanelaEquacao(CQueltoDoc& doc, wxWindow* principal) {
    auto* janela = new CJanelaResultado(
        doc, dynamic_cast<wxMDIParentFrame*>(principal), SlotJanela::Equacao,
        [](const CabecalhoModelo& cab) { return cab.nCalculado == 0; }, true);
    wxWindow* pai = janela->PaiPaginas();
    janela->AdicionaPagina(new CPaginaEquacao(pai, doc, false),
                           wxString::FromUTF8("Função Estimativa"));
    janela->AdicionaPagina(new CPaginaEquacao(pai, doc, true),
                           wxString::FromUTF8("Equação Regressão"));
    // The network page exists only for a model whose network was trained when the window opens.
    if (doc.Cabecalho()->bRedeTreinada != 0 && PaginaEquacaoRNA())
        if (CPaginaResultado* rna = PaginaEquacaoRNA()(pai, doc))
            janela->AdicionaPagina(rna, wxString::FromUTF8("Equação RNA"));
    janela->Inicia();
    return janela;
}

void RegistraJanelasResultados() {
    DialogoEscolhaEquacao() = EscolheEquacaoModelo;
    RegistraJanelaResultado(SlotJanela::Equacao, [](CQueltoDoc& doc, wxWindow* principal) {
        return AbreJanelaEquacao(doc, principal);
    });
    // --- residuals window ---
    RegistraJanelaResultado(SlotJanela::Residuos, [](CQueltoDoc& doc, wxWindow* principal) {
        return AbreJanelaResiduos(doc, principal);
    });
    RegistraJanelasAnalise();
    RegistraJanelaResultado(SlotJanela::Aderencia, AbreJanelaAderencia);
    RegistraJanelaResultado(SlotJanela::ResiduosVariaveis, AbreJanelaResiduosVariaveis);
    RegistraJanelaResultado(SlotJanela::Validacao, AbreJanelaValidacao);
}
