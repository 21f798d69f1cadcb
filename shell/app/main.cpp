// The program's entry point: Portuguese for GTK's own texts is asked before GTK starts.
#include "network/ui/registro_rede.h"
#include "platform/idioma.h"
#include "results/ui/registro_resultados.h"
#include "shell/app/quelto_app.h"
#include "tools/ui/janela_projecao.h"

wxIMPLEMENT_APP_NO_MAIN(CQueltoApp);

int main(int argc, char** argv) {
    PreparaIdiomaAmbiente();
    RegistraJanelasResultados();
    RegistraJanelasRede();
    RegistraJanelasFerramentas();
    return wxEntry(argc, argv);
}
