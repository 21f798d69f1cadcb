#include "report_editor/ui/arranque_editor.h"

#include "model/ambiente.h"
#include "report_editor/medidas.h"
#include "report_editor/tipos_documento.h"
#include "report_editor/ui/editor_programa.h"


void IniciaEditorRelatorios(wxDocManager* gerente, OpcoesPrograma& opcoes, bool bForcarTexto) {
    DefineTabelaTipos(DiretorioPrograma());
    LoadUnitNames();
    Editor().bForcarTexto = bForcarTexto;
    RegistraModeloRelatorio(gerente, opcoes);
}
