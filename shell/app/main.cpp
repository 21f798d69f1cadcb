// The program's entry point.
#include "shell/app/quelto_app.h"

wxIMPLEMENT_APP(CQueltoApp);
