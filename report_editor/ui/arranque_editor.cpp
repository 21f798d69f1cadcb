#include "report_editor/ui/arranque_editor.h"

#include "model/ambiente.h"
#include "report_editor/medidas.h"
#include "report_editor/tipos_documento.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/ids_relatorio.h"
#include "report_editor/ui/wordpad_doc.h"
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
    principal->Bind(wxEVT_MENU, [principal](wxCommandEvent&) {
        if (!NovoRelatorio())
            AvisaEditor(principal, Texto(315), IconeMensagem::Exclamacao);
    }, cmdrel::NOVO_RELATORIO);
}
