#include "report_editor/ui/arranque_editor.h"

#include "model/ambiente.h"
#include "report_editor/medidas.h"
#include "report_editor/tipos_documento.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/ids_relatorio.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "shell/controles/ids_comando.h"

#include <wx/frame.h>

void IniciaEditorRelatorios(wxDocManager* gerente, OpcoesPrograma& opcoes, bool bForcarTexto) {
    DefineTabelaTipos(DiretorioPrograma());
    LoadUnitNames();
    Editor().bForcarTexto = bForcarTexto;
    RegistraModeloRelatorio(gerente, opcoes);
}

void LigaEditorRelatorios(wxFrame* principal) {
    // A report made while a model window is active belongs to that model, as the model's
    // reports do: its margins and, when printed, its page header.
    principal->Bind(wxEVT_MENU, [principal](wxCommandEvent&) {
        wxDocManager* gerente = wxDocManager::GetDocumentManager();
        auto* modelo = gerente ? dynamic_cast<CQueltoDoc*>(gerente->GetCurrentDocument()) : nullptr;
        wxWindow* janela = modelo && modelo->GetFirstView() ? modelo->GetFirstView()->GetFrame() : nullptr;
        CWordPadDoc* doc = NovoRelatorio();
        if (!doc) {
            AvisaEditor(principal, Texto(315), IconeMensagem::Exclamacao);
            return;
        }
        if (janela) {
            doc->GetView()->VinculaModelo(modelo, janela);
            doc->GetView()->ApplyModelMargins();
        }
    }, cmdrel::NOVO_RELATORIO);
}
