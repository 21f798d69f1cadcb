#include "shell/dialogos/abre_endereco.h"

#include <wx/utils.h>

bool AbreEndereco(const wxString& endereco) {
    if (endereco.empty()) return false;
    // wxExecute takes a NULL-terminated argument vector; nothing passes through a shell.
    wxWCharBuffer programa = wxString("xdg-open").wc_str();
    wxWCharBuffer argumento = endereco.wc_str();
    wchar_t* argv[] = {programa.data(), argumento.data(), nullptr};
    return wxExecute(argv, wxEXEC_ASYNC) > 0;
}
