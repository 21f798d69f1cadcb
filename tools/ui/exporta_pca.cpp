#include "tools/ui/exporta_pca.h"

// The workbook export is not built yet: the button does nothing.
void ExportaPCA(CQueltoDoc&, wxWindow*) {}
