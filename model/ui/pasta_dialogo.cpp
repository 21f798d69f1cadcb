#include "model/ui/pasta_dialogo.h"

#include <wx/docview.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace {
// Without a document manager (a window on its own) the folder is kept here.
wxString& UltimaPasta() {
    static wxString pasta;
    return pasta;
}
} // namespace

wxString PastaInicialDialogo(const wxString& arquivo) {
    if (!arquivo.empty()) {
        const wxString pasta = wxFileName(arquivo).GetPath();
        if (!pasta.empty() && wxDirExists(pasta)) return pasta;
    }
    wxString pasta = UltimaPasta();
    if (const wxDocManager* gerente = wxDocManager::GetDocumentManager())
        if (const wxString ultima = gerente->GetLastDirectory(); !ultima.empty()) pasta = ultima;
    return !pasta.empty() && wxDirExists(pasta) ? pasta : wxString();
}

void LembraPastaDialogo(const wxString& arquivo) {
    const wxString pasta = wxFileName(arquivo).GetPath();
    if (pasta.empty()) return;
    UltimaPasta() = pasta;
    if (wxDocManager* gerente = wxDocManager::GetDocumentManager())
        gerente->SetLastDirectory(pasta);
}
