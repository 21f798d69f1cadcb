// The program's entry point: Portuguese for GTK's own texts is asked before GTK starts.
#include "network/ui/registro_rede.h"
#include "platform/idioma.h"
#include "results/ui/registro_resultados.h"
#include "shell/app/quelto_app.h"
#include "tools/ui/janela_projecao.h"

#include <cstdio>

wxIMPLEMENT_APP_NO_MAIN(CQueltoApp);

namespace {

// A failed check inside the toolkit is written to the standard error and the program goes
// on: wx's own dialog is in English and its Stop button would end the program with every
// unsaved model.
void EscreveAssercao(const wxString& arquivo, int linha, const wxString& funcao,
                     const wxString& condicao, const wxString& mensagem) {
    std::fprintf(stderr, "%s(%d): assert \"%s\" failed in %s(): %s\n", arquivo.utf8_string().c_str(),
                 linha, condicao.utf8_string().c_str(), funcao.utf8_string().c_str(),
                 mensagem.utf8_string().c_str());
    std::fflush(stderr);
}

} // namespace

int main(int argc, char** argv) {
    PreparaIdiomaAmbiente();
    RegistraJanelasResultados();
    RegistraJanelasRede();
    RegistraJanelasFerramentas();
    wxSetAssertHandler(EscreveAssercao);
    return wxEntry(argc, argv);
}
