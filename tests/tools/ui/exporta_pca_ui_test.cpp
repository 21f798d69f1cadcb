// The principal-component window's export in the running program: the file asked for, the
// checks before writing, the workbook written and handed to the desktop.
#include "model/ambiente.h"
#include "model/ui/quelto_doc.h"
#include "resources/textos.h"
#include "results/ui/registro_resultados.h"
#include "tests/results/ui/menu_teste.h"
#include "tests/shell/programa_teste.h"
#include "tests/spreadsheet/formatos_xls.h"
#include "tools/ui/exporta_pca.h"
#include "tools/ui/janela_pca.h"
#include "tools/ui/janela_projecao.h"

#include <sys/resource.h>

#include <csignal>
#include <deque>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace {

std::string LeBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ExportaPCATeste : public ProgramaBase {
protected:
    std::deque<std::optional<fs::path>> respostas; // what the file dialog answers, in turn
    std::vector<std::string> propostos;
    std::vector<fs::path> abertos;
    fs::path modelo;

    void SetUp() override {
        DefineSeparadores({',', '.'});
        RegistraJanelasFerramentas();
        RegistraJanelasResultados();
        ServicosPCA().escolheArquivo = [this](wxWindow*, const std::string& nome) {
            propostos.push_back(nome);
            std::optional<fs::path> r;
            if (!respostas.empty()) {
                r = respostas.front();
                respostas.pop_front();
            }
            return r;
        };
        ServicosPCA().abreArquivo = [this](const fs::path& p) { abertos.push_back(p); };
        modelo = pasta / "apartamentos.qlt";
        fs::copy_file(QLT_FIXTURES_DIR "/../../examples/apartamentos.qlt", modelo);
        Inicia(modelo);
        ASSERT_TRUE(Habilitado(JanelaModelo(), cmd::PCA));
        EnviaMenu(JanelaModelo(), cmd::PCA);
        ProcessaPendentes();
        ASSERT_NE(Janela(), nullptr);
    }
    void TearDown() override {
        ServicosPCA() = {};
        ProgramaBase::TearDown();
    }
    wxWindow* Janela() { return Doc()->m_pJanelaPCA; }
    void Exporta() {
        ASSERT_TRUE(Habilitado(Janela(), EXPORTAR_PCA));
        EnviaMenu(Janela(), EXPORTAR_PCA);
        ProcessaPendentes();
    }
};

TEST_F(ExportaPCATeste, TheModelsOwnNameIsRefusedThenTheWorkbookIsWrittenAndOpened) {
    const std::string antes = LeBytes(modelo);
    respostas = {modelo, pasta / "saida"}; // typed without extension
    Exporta();
    EXPECT_EQ(propostos, (std::vector<std::string>{"apartamentos_PCA", "apartamentos_PCA"}));
    EXPECT_EQ(avisos.mensagens, (std::vector<std::string>{Texto(301)}));
    const fs::path xls = pasta / "saida.xls";
    EXPECT_EQ(abertos, (std::vector<fs::path>{xls}));
    ASSERT_TRUE(fs::exists(xls));
    EXPECT_EQ(LeBytes(modelo), antes);
    PastaXls p;
    const int r = LeFormatosXls(xls.string(), p);
    if (r == 77) GTEST_SKIP() << "python3-xlrd is not installed";
    ASSERT_EQ(r, 0);
    EXPECT_EQ(p.ordem, (std::vector<std::string>{"Modelo", "Resultados", "Dados", "PCA"}));
    EXPECT_EQ(p.folhas["PCA"].Em(2, 11)->valor, "PCA (7)");
    EXPECT_EQ(p.folhas["Dados"].Em(46, 1)->Numero(), 42);
}

TEST_F(ExportaPCATeste, NothingIsWrittenWhenCancelledUnsavedOrUnwritable) {
    // Cancelled, or an empty path.
    respostas = {std::nullopt};
    Exporta();
    respostas = {fs::path()};
    Exporta();
    // A modified model the user does not save: no dialog.
    Doc()->Modify(true);
    avisos.respostas = {RespostaPergunta::Nao};
    Exporta();
    EXPECT_EQ(avisos.perguntas.size(), 1u);
    EXPECT_EQ(propostos.size(), 2u);
    Doc()->Modify(false);
    EXPECT_TRUE(avisos.mensagens.empty());
    // A folder that cannot take the file, and a write that fails (a folder at the path):
    // nothing is left behind, not even the temporary file, and the failure says why.
    fs::create_directory(pasta / "pasta.xls");
    auto conta = [&] { return std::distance(fs::directory_iterator(pasta.Caminho()), {}); };
    const auto entradas = conta();
    respostas = {pasta / "nao_existe" / "a.xls", pasta / "pasta.xls"};
    Exporta();
    Exporta();
    EXPECT_EQ(avisos.mensagens,
              (std::vector<std::string>{Texto(270), "Não foi possível exportar a planilha do PCA\n" +
                                                        (pasta / "pasta.xls").string() +
                                                        "\n\nMotivo: já existe uma pasta com esse nome."}));
    EXPECT_TRUE(abertos.empty());
    EXPECT_TRUE(fs::is_directory(pasta / "pasta.xls"));
    EXPECT_EQ(conta(), entradas);
}

// The name rule of the export's dialog: ".xls" in any letter case is a workbook; another
// extension is refused with a message naming the one written, and the dialog comes back.
TEST_F(ExportaPCATeste, AnOfferedExtensionInAnyCaseIsWrittenAnotherIsRefusedAndAskedAgain) {
    respostas = {pasta / "outra.txt", pasta / "PCA.XLS"};
    Exporta();
    EXPECT_EQ(propostos.size(), 2u);
    EXPECT_EQ(avisos.mensagens, (std::vector<std::string>{
                                    "Não é possível exportar para outra.txt.\nEste diálogo grava "
                                    "somente arquivos .xls."}));
    EXPECT_FALSE(fs::exists(pasta / "outra.txt"));
    EXPECT_TRUE(fs::exists(pasta / "PCA.XLS"));
    EXPECT_EQ(abertos, (std::vector<fs::path>{pasta / "PCA.XLS"}));
}

// A disk that takes no more than a few bytes (the file-size limit, as a full disk would):
// the export says it could not write the PCA workbook, where, and why; nothing is left.
TEST_F(ExportaPCATeste, AFailedWriteSaysWhy) {
    struct rlimit antes {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &antes), 0);
    const auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limite = antes;
    limite.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    respostas = {pasta / "cheio.xls"};
    Exporta();
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);
    EXPECT_EQ(avisos.mensagens,
              (std::vector<std::string>{"Não foi possível exportar a planilha do PCA\n" +
                                        (pasta / "cheio.xls").string() +
                                        "\n\nMotivo: o arquivo é grande demais para este disco."}));
    EXPECT_FALSE(fs::exists(pasta / "cheio.xls"));
    EXPECT_TRUE(abertos.empty());
}

} // namespace
