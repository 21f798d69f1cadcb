// The analysis windows of a model: the analysis of variance (199) and outliers (210)
// dialogs, the correlations window and the frequency distribution window.
#include "model/ui/quelto_doc.h"
#include "results/ui/analise_variancia_dlg.h"
#include "results/ui/outliers_dlg.h"
#include "results/ui/pagina_correlacoes.h"
#include "results/ui/pagina_dist_frequencia.h"
#include "results/ui/registro_resultados.h"
#include "shell/janelas/janelas_resultado.h"

void RegistraJanelasAnalise() {
    DialogoAnaliseVariancia() = [](CQueltoDoc& doc, wxWindow* pai) {
        CAnaliseVariancia dlg(&doc, pai);
        dlg.ShowModal();
    };
    DialogoOutliers() = [](CQueltoDoc& doc, wxWindow* pai) {
        COutliersModelo dlg(&doc, pai);
        dlg.ShowModal();
    };
    RegistraJanelaResultado(SlotJanela::Correlacoes, AbreJanelaCorrelacoes);
    RegistraJanelaResultado(SlotJanela::DistFrequencia, AbreJanelaDistFrequencia);
}
