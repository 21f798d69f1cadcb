/*
 * Asks a converter plug-in, loaded from the given path, whether it recognises a file, giving it
 * the top window's native handle when the application has one.
 */
#include "report_editor/ui/reconhece_conversor.h"

#include "platform/conversor_plugin.h"
#include "report_editor/conversor_formato.h"

#include <wx/app.h>
#include <wx/window.h>

bool ReconheceComConversor(const std::filesystem::path& conversor, const std::filesystem::path& arquivo) {
    wxWindow* principal = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    CFormatConverter c(CarregaBibliotecaConversor(conversor), {},
                       principal ? static_cast<void*>(principal->GetHandle()) : nullptr);
    return c.IsFormatCorrect(arquivo);
}
