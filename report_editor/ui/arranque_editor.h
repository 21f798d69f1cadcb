// The report editor's part of the program's start-up: the document types from the
// program folder, the unit names and the report template.
#pragma once

class wxDocManager;
struct OpcoesPrograma;

void IniciaEditorRelatorios(wxDocManager* gerente, OpcoesPrograma& opcoes, bool bForcarTexto);

