#include "tools/ui/exporta_pca.h"

#include "model/arquivo_seguro.h"
#include "model/ui/pasta_dialogo.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "shell/data/notificador_janela.h"
#include "tools/planilha_pca.h"
#include "tools/tabela_pca.h"

#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/utils.h>

namespace {
std::optional<std::filesystem::path> DialogoSalvar(wxWindow* pai, const std::string& nome,
                                                  const wxString& modelo) {
    wxFileDialog dlg(pai, wxString::FromUTF8("Exportar PCA - Salvar Como"),
                     PastaInicialDialogo(modelo), wxString::FromUTF8(nome),
                     wxString::FromUTF8("Planilha do Excel (*.xls)|*.xls"),
                     wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dlg.ShowModal() != wxID_OK) return std::nullopt;
    LembraPastaDialogo(dlg.GetPath());
    return CQueltoDoc::Caminho(dlg.GetPath());
}

void AbreNoPrograma(const std::filesystem::path& arquivo) {
    wxLogNull semMensagens; // a desktop without a program for it is not an error here
    wxLaunchDefaultApplication(wxString(arquivo.c_str(), *wxConvFileName));
}

// The document's title without its extension (cut at the first dot that is not its first
// character), followed by "_PCA".
std::string NomeProposto(CQueltoDoc& doc) {
    std::string titulo = doc.GetUserReadableName().utf8_string();
    if (const size_t ponto = titulo.find('.'); ponto != std::string::npos && ponto > 0)
        titulo.erase(ponto);
    return titulo + "_PCA";
}
} // namespace

ServicosExportaPCA& ServicosPCA() {
    static ServicosExportaPCA servicos;
    return servicos;
}

void ExportaPCA(CQueltoDoc& doc, wxWindow* pai) {
    const CabecalhoModelo* cab = doc.Cabecalho();
    if (!cab) return;
    if (doc.IsModified()) {
        doc.PerguntaSalvarAberto();
        if (doc.IsModified()) return;
    }
    NotificadorJanela avisos(pai);
    const ServicosExportaPCA& servicos = ServicosPCA();
    const std::filesystem::path modelo = CQueltoDoc::Caminho(doc.GetFilename());
    const std::string nome = NomeProposto(doc);
    std::filesystem::path arquivo;
    for (;;) {
        std::optional<std::filesystem::path> escolhido =
            servicos.escolheArquivo ? servicos.escolheArquivo(pai, nome) : DialogoSalvar(pai, nome, doc.GetFilename());
        if (!escolhido || escolhido->empty()) return;
        // The desktop's dialog adds no extension of its own.
        if (!escolhido->has_extension()) *escolhido += ".xls";
        if (escolhido->native() != modelo.native()) {
            arquivo = *escolhido;
            break;
        }
        avisos.Mensagem(Texto(301), IconeMensagem::Exclamacao, {});
    }
    if (arquivo.extension() != ".xls") return;
    if (!PodeSubstituirArquivo(arquivo)) {
        avisos.Mensagem(Texto(270), IconeMensagem::Exclamacao, {});
        return;
    }
    bool ok;
    {
        wxBusyCursor espera;
        ok = doc.CarregaDados();
        if (ok) {
            const TabelaPCA tabela = MontaTabelaPCA(*doc.Cabecalho(), doc.Dados());
            ok = ExportaPlanilhaPCA(arquivo, *doc.Cabecalho(), doc.Dados(), tabela);
        }
    }
    if (!ok) {
        avisos.Mensagem("Não foi possível exportar o modelo", IconeMensagem::Exclamacao, {});
        return;
    }
    if (servicos.abreArquivo) servicos.abreArquivo(arquivo);
    else AbreNoPrograma(arquivo);
}
