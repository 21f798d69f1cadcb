// Command 32909 of the principal-component window: the analysis exported as a formatted
// workbook.
#pragma once

class CQueltoDoc;
class wxWindow;

void ExportaPCA(CQueltoDoc& doc, wxWindow* pai);
