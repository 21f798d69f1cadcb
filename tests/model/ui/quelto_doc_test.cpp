// The framework document over the model core: open and save through wxDocument, the
// update hints the views receive, creation with a scripted wizard and path, and the
// dialogs of the common-variable library.
#include "model/ui/dica_atualizacao.h"
#include "model/ui/nome_variavel_dlg.h"
#include "model/ui/quelto_doc.h"
#include "model/ui/tipologias_dlg.h"
#include "resources/textos.h"
#include "tests/comum/interacao_roteirizada.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/ambiente_wx.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <wx/docview.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// A view that records the hints it receives and what the header said at that moment.
class VisaoRegistro : public wxView {
public:
    // Holds each hint converted by CDicaAtualizacao::DeObjeto, in the order the views got them. A
    // plain framework update shows up here as -1.
    std::vector<int> dicas;
    void OnDraw(wxDC*) override {}
    void OnUpdate(wxView*, wxObject* hint) override {
        dicas.push_back(CDicaAtualizacao::DeObjeto(hint));
    }
};

// Converts with the file-name converter so that paths with accents compare equal to what
// GetFilename returns.
wxString Wx(const fs::path& p) { return wxString(p.c_str(), *wxConvFileName); }

// Installs the document services in its constructor and clears them in its destructor, so each
// test starts with its own scripted ui and temporary folder.
class CQueltoDocTest : public ::testing::Test {
protected:
    PastaTemporaria pasta;
    InteracaoRoteirizada ui;
    wxDocManager gerente;

    CQueltoDocTest() {
        ServicosDocumento s;
        s.notificador = &ui;
        // These lambdas capture this. The destructor therefore clears the services before ui goes
        // away, so that no later document can call into a dead fixture.
        s.assistente = [this](CabecalhoModelo& c, const ListaDefinicoes& b, SenhaSessao& senha) {
            return ui.ExecutaAssistente(c, b, senha);
        };
        s.pedeSenha = [this](const CabecalhoModelo& c, SenhaSessao& senha) {
            return ui.PedeSenha(c, senha);
        };
        // The library dialog test reads and writes under these two folders, for example
        // usuario/variaveis.cfg.
        s.ambiente.pastaPrograma = pasta / "programa";
        s.ambiente.pastaUsuario = pasta / "usuario";
        CQueltoDoc::DefineServicos(std::move(s));
    }
    ~CQueltoDocTest() override { CQueltoDoc::DefineServicos({}); }

    // Each call overwrites the same m.qlt. GravaModelo returns 1 on success.
    fs::path GravaProprio(const ModeloSintetico& m) {
        const auto arq = pasta / "m.qlt";
        EXPECT_EQ(GravaModelo(arq, *m.cab, &m.dados, &m.avaliandos), 1);
        return arq;
    }
};

TEST_F(CQueltoDocTest, OpenAndSaveSendTheHintsToTheViews) {
    const auto arq = GravaProprio(ModeloSintetico(3, 4));
    CQueltoDoc doc;
    VisaoRegistro visao;
    visao.SetDocument(&doc);
    // The view lets go of the document without the framework deleting it.
    struct Solta {
        wxView& v;
        ~Solta() { v.SetDocument(nullptr); }
    } solta{visao};
    ASSERT_TRUE(doc.OnOpenDocument(Wx(arq)));
    EXPECT_EQ(doc.GetFilename(), Wx(arq));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.Cabecalho()->nDados, 4);
    EXPECT_EQ(visao.dicas, std::vector<int>{-1}); // the framework's plain update

    // Disabling a record marks the document modified. Saving clears that flag, sends DICA_GRAVACAO
    // and leaves the records unloaded.
    ASSERT_TRUE(doc.DesabilitaDado(1));
    EXPECT_TRUE(doc.IsModified());
    ASSERT_TRUE(doc.OnSaveDocument(Wx(arq)));
    EXPECT_EQ(visao.dicas, (std::vector<int>{-1, DICA_GRAVACAO}));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_FALSE(doc.DadosCarregados());

    // Atualiza forwards the given hint to every attached view.
    doc.Atualiza(DICA_RECALCULO);
    EXPECT_EQ(visao.dicas.back(), DICA_RECALCULO);
    // The workbook export loads the records and writes the file.
    EXPECT_EQ(doc.ExportaPlanilha(Wx(pasta / "m.xls")), 1);
    EXPECT_TRUE(fs::exists(pasta / "m.xls"));
    // The export into a folder that does not exist fails with 0 and leaves errno at ENOENT.
    EXPECT_EQ(doc.ExportaPlanilha(Wx(pasta / "nao_existe" / "m.xls")), 0);
    EXPECT_EQ(errno, ENOENT); // why, for the message
}

TEST_F(CQueltoDocTest, ReadOnlyFileIsRefusedWithString234) {
    const auto arq = GravaProprio(ModeloSintetico(3, 1));
    // With mode 0444 the open is refused, and the only message sent through the notifier is
    // Texto(234).
    ASSERT_EQ(::chmod(arq.c_str(), 0444), 0);
    CQueltoDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(Wx(arq)));
    EXPECT_EQ(ui.mensagens, std::vector<std::string>{Texto(234)});
}

TEST_F(CQueltoDocTest, NewModelIsSavedAtOnceOrDiscarded) {
    // The scripted wizard fills in two variables with the first as dependent, and accepts.
    ui.assistente = [](CabecalhoModelo& c, const ListaDefinicoes&, SenhaSessao&) {
        c.nVariaveis = 2;
        c.nDependente = 1;
        return true;
    };
    {
        // The user cancels the choice of a file: no document, no file.
        CQueltoDoc::Servicos().escolheArquivoNovo = [] { return std::nullopt; };
        CQueltoDoc doc;
        EXPECT_FALSE(doc.OnNewDocument());
        EXPECT_TRUE(fs::is_empty(pasta.Caminho()));
    }
    const auto arq = pasta / "novo.qlt";
    CQueltoDoc::Servicos().escolheArquivoNovo = [arq] { return arq; };
    CQueltoDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    // A new model is written at once as a header alone, with no records after it.
    EXPECT_EQ(fs::file_size(arq), TAMANHO_CABECALHO);
    EXPECT_EQ(doc.GetFilename(), Wx(arq));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(doc.GetDocumentSaved());
}

TEST_F(CQueltoDocTest, PasswordPromptAnswersComeFromTheServices) {
    ModeloSintetico m(3, 1);
    // A read-only protected model with a stored password. ui.senhasDigitadas supplies the typed
    // answer, and a correct answer sets bDesbloqueado.
    m.cab->bProtegido = 1;
    m.cab->nProtecao = PROTECAO_SOMENTE_LEITURA;
    ASSERT_TRUE(GuardaSenha(*m.cab, "segredo"));
    const auto arq = GravaProprio(m);
    ui.senhasDigitadas = {"segredo"};
    CQueltoDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(Wx(arq)));
    EXPECT_EQ(doc.Cabecalho()->bDesbloqueado, 1);
    EXPECT_TRUE(doc.OnCloseDocument());
    EXPECT_TRUE(doc.Modelo().Senha().Vazia()); // wiped on close
}

// The library dialog with scripted answers for the name and the removal question.
class TipologiasRoteirizado : public CTipologiasDlg {
public:
    using CTipologiasDlg::CTipologiasDlg;
    // std::nullopt stands for the user cancelling the name prompt.
    std::optional<std::string> nome;
    bool confirma = true;

protected:
    // These overrides replace the two prompts, so the dialog runs without user input.
    std::optional<std::string> PedeNome() override { return nome; }
    bool ConfirmaExclusao() override { return confirma; }
};

TEST_F(CQueltoDocTest, LibraryDialogAddsEditsAndWritesOnClose) {
    // The dialog loads the user library from usuario and the program one from programa.
    TipologiasRoteirizado dlg(nullptr, pasta / "usuario", pasta / "programa");
    dlg.nome = std::nullopt; // cancelled: nothing added
    dlg.Adiciona();
    EXPECT_TRUE(dlg.Editor().Lista().empty());

    dlg.nome = "Vagas de garagem";
    dlg.Adiciona();
    ASSERT_EQ(dlg.Editor().Lista().size(), 1u);
    // SetValue on a radio button sends no event, so the click is delivered by hand to reach the
    // dialog's handler.
    auto* quantitativa =
        static_cast<wxRadioButton*>(dlg.FindWindow(CTipologiasDlg::ID_QUANTITATIVA));
    ASSERT_NE(quantitativa, nullptr);
    quantitativa->SetValue(true);
    wxCommandEvent clique(wxEVT_RADIOBUTTON, CTipologiasDlg::ID_QUANTITATIVA);
    clique.SetEventObject(quantitativa);
    quantitativa->HandleWindowEvent(clique);
    auto* descricao = static_cast<wxTextCtrl*>(dlg.FindWindow(CTipologiasDlg::ID_DESCRICAO));
    descricao->SetValue(wxString::FromUTF8("Número de vagas"));
    // SetValue leaves the text control unmodified, and MarkDirty makes it count as typed.
    descricao->MarkDirty();
    dlg.Fecha();

    ListaDefinicoes lista;
    ASSERT_TRUE(LeDefinicoesVariaveis(pasta / "usuario" / "variaveis.cfg", lista));
    ASSERT_EQ(lista.size(), 1u);
    EXPECT_STREQ(lista[0]->szNome, "Vagas de garagem");
    // The quantitative choice is stored as type 5 with two decimal places.
    EXPECT_EQ(lista[0]->nTipo, 5);
    EXPECT_EQ(lista[0]->nCasasDecimais, 2);
    // The file keeps the description in a single-byte encoding, not the UTF-8 that was typed.
    EXPECT_STREQ(lista[0]->szDescricao, "N\xFAmero de vagas");

    // Removing the only entry and closing writes an empty library.
    TipologiasRoteirizado outro(nullptr, pasta / "usuario", pasta / "programa");
    // A fresh dialog reads back the single entry the first one wrote on close.
    ASSERT_EQ(outro.Editor().Lista().size(), 1u);
    outro.Remove();
    EXPECT_TRUE(outro.Editor().Lista().empty());
    outro.Fecha();
    EXPECT_EQ(fs::file_size(pasta / "usuario" / "variaveis.cfg"), 0u);
}

TEST_F(CQueltoDocTest, NameDialogGivesTheTypedTextAsUtf8) {
    CNomeVariavelDlg dlg(nullptr);
    EXPECT_EQ(dlg.GetTitle(), wxString::FromUTF8("Nome da variável"));
    dlg.CampoNome()->SetValue(wxString::FromUTF8("Área útil"));
    // Nome returns the field's text as a UTF-8 std::string.
    EXPECT_EQ(dlg.Nome(), "Área útil");
}

} // namespace
