#include "tools/ui/exporta_pca.h"

#include "model/arquivo_seguro.h"
#include "model/nome_tipo_arquivo.h"
#include "model/ui/pasta_dialogo.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "shell/data/notificador_janela.h"
#include "tools/planilha_pca.h"
#include "tools/tabela_pca.h"

#include <wx/filedlg.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <cerrno>

namespace {
constexpr const char* FILTRO_PCA = "Planilha do Excel (*.xls)|*.xls";

// The save dialog: a name with an extension other than ".xls" (any letter case) is refused
// and the dialog shows again; a bare name gets ".xls", and the question about replacing a
// file covers that final name.
std::optional<std::filesystem::path> DialogoSalvar(wxWindow* pai, const std::string& nome,
                                                  const wxString& modelo) {
    wxFileDialog dlg(pai, wxString::FromUTF8("Exportar PCA - Salvar Como"),
                     PastaInicialDialogo(modelo), wxString::FromUTF8(nome),
                     wxString::FromUTF8(FILTRO_PCA), wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    const wxString caminho = MostraDialogoSalvar(dlg, nullptr, true);
    if (caminho.empty()) return std::nullopt;
    LembraPastaDialogo(caminho);
    return CQueltoDoc::Caminho(caminho);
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
    const auto tipos = ExtensoesFiltro(FILTRO_PCA);
    std::filesystem::path arquivo;
    for (;;) {
        std::optional<std::filesystem::path> escolhido =
            servicos.escolheArquivo ? servicos.escolheArquivo(pai, nome) : DialogoSalvar(pai, nome, doc.GetFilename());
        if (!escolhido || escolhido->empty()) return;
        if (escolhido->native() == modelo.native()) {
            avisos.Mensagem(Texto(301), IconeMensagem::Exclamacao, {});
            continue;
        }
        // The dialog's rule for the name, also for a name given by the desktop's services.
        if (const std::string recusa = RecusaExtensao(escolhido->string(), tipos); !recusa.empty()) {
            avisos.Mensagem(recusa, IconeMensagem::Exclamacao, {});
            continue;
        }
        arquivo = ArquivoDoDialogo(escolhido->string(), tipos, 0).nome;
        break;
    }
    if (!PodeSubstituirArquivo(arquivo)) {
        avisos.Mensagem(Texto(270), IconeMensagem::Exclamacao, {});
        return;
    }
    bool ok;
    int erro = -1; // why the write failed; -1 when no write failed
    {
        wxBusyCursor espera;
        ok = doc.CarregaDados();
        if (ok) {
            const TabelaPCA tabela = MontaTabelaPCA(*doc.Cabecalho(), doc.Dados());
            errno = -1;
            ok = ExportaPlanilhaPCA(arquivo, *doc.Cabecalho(), doc.Dados(), tabela);
            erro = errno;
        }
    }
    if (!ok) {
        avisos.Mensagem(MensagemFalhaGravacao("Não foi possível exportar a planilha do PCA", arquivo, erro),
                        IconeMensagem::Exclamacao, {});
        return;
    }
    if (servicos.abreArquivo) servicos.abreArquivo(arquivo);
    else AbreNoPrograma(arquivo);
}
