#include "shell/janelas/primeira_exibicao.h"

#include <wx/toplevel.h>

#include <dlfcn.h>

void PreparaPrimeiraExibicao(wxTopLevelWindow* janela) {
#ifdef __WXGTK__
    // GTK is already loaded by wx; its headers are not installed here, so look the one
    // function up instead of linking it.
    using Realiza = void (*)(GtkWidget*);
    static const auto realiza = reinterpret_cast<Realiza>(dlsym(RTLD_DEFAULT, "gtk_widget_realize"));
    if (realiza && janela && !janela->IsShown())
        realiza(janela->GetHandle());
#else
    (void)janela;
#endif
}
