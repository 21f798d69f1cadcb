/*
 * Fills the model window's hooks: the equation window's RNA page factory, a modal options dialog
 * that edits the header copy and reports whether "Iniciar" closed it, and a progress factory that
 * shows a modeless CRNAMsg and wraps it in a ProgressoJanela, whose release ends the dialog.
 */
#include "network/ui/registro_rede.h"

#include "model/ui/quelto_doc.h"
#include "network/ui/equacao_rna.h"
#include "network/ui/rna_msg.h"
#include "network/ui/treinamento_rna_dlg.h"
#include "results/ui/pagina_equacao.h"
#include "shell/janelas/janelas_resultado.h"

namespace {

// The progress dialog for one run: shown at once, destroyed when released.
class ProgressoJanela : public ProgressoTreinamento {
public:
    explicit ProgressoJanela(CRNAMsg* dlg) : m_pDlg(dlg) {}
    ~ProgressoJanela() override {
        // The other windows are re-enabled before Destroy, since destruction of the dialog waits
        // for idle time.
        m_pDlg->EncerraAtendimento();
        m_pDlg->Destroy();
    }
    void AtualizaTreinamento(CabecalhoModelo& cab, bool bFimEpoca) override {
        m_pDlg->AtualizaTreinamento(cab, bFimEpoca);
    }

private:
    CRNAMsg* m_pDlg;
};

} // namespace

void RegistraJanelasRede() {
    PaginaEquacaoRNA() = CriaPaginaEquacaoRNA;
    DialogosRNA().opcoes = [](CQueltoDoc&, CabecalhoModelo& copia, wxWindow* pai) {
        CTreinamentoRNADlg dlg(pai, copia);
        return dlg.ShowModal() == wxID_OK;
    };
    DialogosRNA().progresso = [](CQueltoDoc& doc,
                                 wxWindow* principal) -> std::unique_ptr<ProgressoTreinamento> {
        // The dialog is shown and repainted at once so it is visible before the training loop
        // first calls back.
        auto* dlg = new CRNAMsg(principal, *doc.Cabecalho());
        dlg->Show();
        dlg->Update();
        return std::make_unique<ProgressoJanela>(dlg);
    };
}
