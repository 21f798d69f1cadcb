/*
 * Starts the report editor: the type table from the program folder, which also resets converter
 * checking, the converter test, unit names, the forced-text flag, then the template.
 */
#include "report_editor/ui/arranque_editor.h"

#include "model/ambiente.h"
#include "report_editor/medidas.h"
#include "report_editor/tipos_documento.h"
#include "report_editor/ui/editor_programa.h"
#include "report_editor/ui/reconhece_conversor.h"


void IniciaEditorRelatorios(wxDocManager* gerente, OpcoesPrograma& opcoes, bool bForcarTexto) {
    DefineTabelaTipos(DiretorioPrograma());
    DefineTesteConversor(ReconheceComConversor);
    LoadUnitNames();
    Editor().bForcarTexto = bForcarTexto;
    RegistraModeloRelatorio(gerente, opcoes);
}
