// The entry points of libqltDados.so: each takes the model file's path, runs its dialog
// modally over the program's window and returns 1 when the file was rewritten.
#include "libs/dados/ui/dialogos_dados.h"
#include "shell/controles/notificador_wx.h"

#include "model/ambiente.h"

#include <wx/app.h>


#include <cstdint>

#define QLT_EXPORTA extern "C" __attribute__((visibility("default")))

namespace {

template <typename Dialogo, typename... Extra>
int32_t ExecutaDialogo(const char* caminho, Extra&&... extra) {
    if (!caminho || !wxTheApp)
        return 0;
    try {
        // The common-variable library lies in the folder of the program that loaded this one.
        DefineDiretorioPrograma(PastaDoExecutavel());
        DefineSeparadores(SeparadoresDoSistema());
        wxWindow* pai = wxTheApp->GetTopWindow();
        NotificadorWx notificador(pai);
        Dialogo dlg(pai, std::filesystem::path(caminho), notificador,
                    std::forward<Extra>(extra)()...);
        if (!dlg.CabecalhoLido()) {
            notificador.Mensagem(TextosDados::FalhaLeitura, IconeMensagem::Pare);
            return 0;
        }
        return dlg.ShowModal() == wxID_OK ? 1 : 0;
    } catch (...) {
        // Nothing may escape into the program (memory exhaustion, a window that fails).
        return 0;
    }
}

} // namespace

QLT_EXPORTA int32_t ExcluiVariavel(const char* caminho) {
    return ExecutaDialogo<CExcluirVariaveis>(caminho);
}
QLT_EXPORTA int32_t IncluiVariavel(const char* caminho) {
    return ExecutaDialogo<CIncluirVariaveis>(caminho, [] { return BibliotecaVariaveisDados(); });
}
QLT_EXPORTA int32_t OperaDado(const char* caminho) { return ExecutaDialogo<COperarDado>(caminho); }
QLT_EXPORTA int32_t OperaVariavel(const char* caminho) {
    return ExecutaDialogo<COperarVariaveis>(caminho);
}
