#include "report_editor/ui/envio_relatorio.h"

#include "report_editor/tipos_documento.h"
#include "model/arquivo_seguro.h"
#include "report_editor/ui/wordpad_doc.h"
#include "report_editor/ui/wordpad_view.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstdlib>
#include <vector>

wxString ProgramaEmail() {
    wxPathList caminhos;
    caminhos.AddEnvList("PATH");
    return caminhos.FindAbsoluteValidPath("xdg-email");
}

bool EnviaRelatorio(CWordPadDoc* doc) {
    const wxString programa = ProgramaEmail();
    if (!doc || programa.empty())
        return false;
    wxString nome = doc->GetUserReadableName();
    nome.Replace("/", "_");
    if (nome.empty() || nome == "." || nome == "..")
        nome = "Relatorio";
    // The copy is written in the report's own form: text as text, any rich type as RTF (the
    // Word 6 and Write converters are not shipped).
    const int tipo = doc->TipoAtual() == TIPO_TEXTO || doc->TipoAtual() == TIPO_TEXTO_OEM
                         ? doc->TipoAtual()
                         : TIPO_RTF;
    if (nome.Find('.') == wxNOT_FOUND)
        nome += wxString::FromUTF8(GetDocTypeExtension(tipo));
    CWordPadView* v = doc->GetView();
    if (!v)
        return false;
    const DocumentoRico texto = v->Documento();
    const std::string conteudo = tipo == TIPO_TEXTO       ? EscreveTextoUtf8(texto)
                                 : tipo == TIPO_TEXTO_OEM ? EscreveTextoOem(texto)
                                                          : EscreveRtf(texto);
    // A folder of our own in the temporary folder: nobody else can put a file in its place.
    std::string modelo = (wxFileName::GetTempDir() + "/quelto-envio-XXXXXX").utf8_string();
    std::vector<char> pasta(modelo.begin(), modelo.end());
    pasta.push_back('\0');
    if (!::mkdtemp(pasta.data()))
        return false;
    const wxString caminho = wxString::FromUTF8(pasta.data()) + "/" + nome;
    if (!GravaArquivoSeguro(std::filesystem::path(caminho.utf8_string()), conteudo))
        return false;
    const wxString anexar = "--attach";
    const wchar_t* args[] = {programa.wc_str(), anexar.wc_str(), caminho.wc_str(), nullptr};
    return wxExecute(args, wxEXEC_ASYNC) > 0;
}
