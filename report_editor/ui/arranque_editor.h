// The report editor's part of the program's start-up: the document types from the
// program folder, the unit names, the report template, and the main window's command
// that opens a new report.
#pragma once

class wxDocManager;
class wxFrame;
struct OpcoesPrograma;

void IniciaEditorRelatorios(wxDocManager* gerente, OpcoesPrograma& opcoes, bool bForcarTexto);
void LigaEditorRelatorios(wxFrame* principal);
