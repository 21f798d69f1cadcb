// The model document without windows: creation through a scripted wizard, the steps of
// opening own and sibling files, the password at open, the upgrade, the save strategies,
// records on demand and the analysis of variance.
#include "model/documento_modelo.h"
#include "resources/textos.h"
#include "tests/comum/interacao_roteirizada.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/comum/tramvo_sintetico.h"
#include "tests/comum/bytes_arquivo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// Folder of the libraries whose Calcular entries answer the directed recalculations below.
const fs::path kCompleta = fs::path(QLT_FALSAS_DIR) / "completa";
// Folder whose Calcular library has no Dirigido entry.
const fs::path kSemEntrada = fs::path(QLT_FALSAS_DIR) / "sem_entrada";

// Replaces the file with exactly these bytes, for damaged or foreign contents that the model
// writer would not produce.
void GravaBytes(const fs::path& p, const std::string& s) {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(s.data(), static_cast<std::streamsize>(s.size()));
}

// Reads a model header straight from the file, to check what a save or conversion put on disk
// rather than the document's in-memory copy. A failed read is recorded, but the test goes on.
CabecalhoModelo CabecalhoDoArquivo(const fs::path& p) {
    CabecalhoModelo c;
    EXPECT_TRUE(LeCabecalhoModelo(p, &c));
    return c;
}

// Each test gets its own temporary folder and a scripted interaction that records messages,
// questions, commands and hints. Its environment has a program folder that exists but holds no
// library, and a user folder that is not created.
class DocumentoTest : public ::testing::Test {
protected:
    PastaTemporaria pasta;
    InteracaoRoteirizada ui;
    AmbienteDocumento ambiente;

    DocumentoTest() {
        fs::create_directories(pasta / "programa");
        ambiente.pastaPrograma = pasta / "programa";
        ambiente.pastaUsuario = pasta / "usuario";
        // The first margin, 1701, shows up as the left margin in the header of a new model.
        ambiente.margens = {1701, 1134, 1417, 1418};
    }

    // Writes a model with its records and its avaliandos into the test folder; GravaModelo returns
    // 1 on success.
    fs::path GravaProprio(const ModeloSintetico& m, const std::string& nome = "m.qlt") {
        const auto arq = pasta / nome;
        EXPECT_EQ(GravaModelo(arq, *m.cab, &m.dados, &m.avaliandos), 1);
        return arq;
    }
};

// --- New model ---------------------------------------------------------------------

TEST_F(DocumentoTest, CancelledWizardLeavesNoDocumentAndNoFile) {
    DocumentoModelo doc(ui, ambiente);
    // A null wizard scripts a cancelled one.
    ui.assistente = nullptr;
    EXPECT_FALSE(doc.Novo());
    EXPECT_TRUE(fs::is_empty(pasta.Caminho() / "programa"));
    EXPECT_TRUE(ui.comandos.empty());
}

TEST_F(DocumentoTest, CancelledSavePromptAfterTheWizardLeavesNoFile) {
    DocumentoModelo doc(ui, ambiente);
    ui.assistente = [](CabecalhoModelo& cab, const ListaDefinicoes&, SenhaSessao&) {
        cab.nVariaveis = 2;
        cab.nDependente = 1;
        return true;
    };
    // A null save prompt cancels the save, so the completed header is never written.
    ui.gravaNovo = nullptr;
    EXPECT_FALSE(doc.Novo());
    EXPECT_TRUE(ui.comandos.empty());
    EXPECT_FALSE(fs::exists(pasta / "novo.qlt"));
}

TEST_F(DocumentoTest, FinishedWizardSavesAHeaderOnlyModelAndOpensTheDataWindow) {
    // The library offered to the wizard: the user's copy, sorted.
    ListaDefinicoes lib;
    // The user's library is written unsorted, Zona before Area, so that the wizard is seen to
    // receive it sorted.
    lib.push_back(NovaDefinicao("Zona"));
    lib.push_back(NovaDefinicao("Area"));
    ASSERT_TRUE(GravaBibliotecaVariaveis(ambiente.pastaUsuario, lib));

    DocumentoModelo doc(ui, ambiente);
    std::vector<std::string> oferecidas;
    ui.assistente = [&](CabecalhoModelo& cab, const ListaDefinicoes& b, SenhaSessao&) {
        for (const auto& d : b)
            oferecidas.emplace_back(d->szNome);
        EXPECT_STREQ(cab.szVersao, "Quelto 1.90");
        cab.nVariaveis = 3;
        cab.nDependente = 2;
        return true;
    };
    const auto arq = pasta / "novo.qlt";
    // The save prompt calls back into the document, and that call is how the file created by Novo
    // gets its name.
    ui.gravaNovo = [&] { return doc.Grava(arq); };
    ASSERT_TRUE(doc.Novo());
    EXPECT_EQ(oferecidas, (std::vector<std::string>{"Area", "Zona"}));
    EXPECT_EQ(ui.comandos, std::vector<int>{ID_EDITAR_DADOS});
    EXPECT_EQ(ui.dicas, std::vector<int>{DICA_GRAVACAO});
    // A new model is exactly one header long: it has no records yet.
    EXPECT_EQ(fs::file_size(arq), TAMANHO_CABECALHO);
    EXPECT_FALSE(doc.Modificado());
    const CabecalhoModelo c = CabecalhoDoArquivo(arq);
    EXPECT_STREQ(c.szVersao, "Quelto 1.90");
    EXPECT_STREQ(c.szCabecalho1, "Quelto Windows 1.92");
    EXPECT_EQ(c.nMargemEsquerda, 1701);
    EXPECT_EQ(c.nLarguraDados[2], 1134);
    EXPECT_EQ(c.nLarguraAvaliandos[4], 1134);
    EXPECT_EQ(c.nLarguraAvaliandos[5], 0);
    EXPECT_EQ(c.nFuncaoAtivacao, 2);
    EXPECT_EQ(c.opcoes.nMetodo, 1);
}

// --- Open: refusals -------------------------------------------------------------------

TEST_F(DocumentoTest, ReadOnlyFileShowsString234AndNothingElse) {
    const auto arq = GravaProprio(ModeloSintetico(3, 2));
    // With write permission removed, the open stops at Texto(234) and no question is asked.
    ASSERT_EQ(::chmod(arq.c_str(), 0444), 0);
    DocumentoModelo doc(ui, ambiente);
    EXPECT_FALSE(doc.Abre(arq));
    EXPECT_EQ(ui.mensagens, std::vector<std::string>{Texto(234)});
    EXPECT_TRUE(ui.perguntas.empty());
}

TEST_F(DocumentoTest, IdentificationRefusesDamagedForeignShortAndEmptyFiles) {
    struct Caso {
        const char* nome;
        std::string bytes;
        std::vector<std::string> mensagens;
    };
    // Eighteen bytes: an identification text, a NUL and two filler bytes. In its case it is
    // followed by 400 more bytes.
    std::string danificado("HEADERTS-Tramvo\0xx", 18);
    const Caso casos[] = {
        {"damaged by another program", danificado + std::string(400, 'x'), {Texto(343)}},
        {"foreign", std::string(400, 'z'), {Texto(279)}},
        {"own format, major digit 2", std::string("Quelto 2.90\0\x30\x39\x36\x36\x34\0", 18) +
                                          std::string(400, '\0'),
         {Texto(279)}},
        {"shorter than 18 bytes", "Quelto", {Texto(279)}},
        {"empty", "", {Texto(279)}},
    };
    // Each case gets a fresh interaction, so its messages are compared on their own.
    for (const auto& c : casos) {
        InteracaoRoteirizada u;
        GravaBytes(pasta / "x.qlt", c.bytes);
        DocumentoModelo doc(u, ambiente);
        EXPECT_FALSE(doc.Abre(pasta / "x.qlt")) << c.nome;
        EXPECT_EQ(u.mensagens, c.mensagens) << c.nome;
    }
}

TEST_F(DocumentoTest, OwnModelWithCountsBeyondItsLengthIsRefused) {
    ModeloSintetico m(3, 4);
    const auto arq = GravaProprio(m);
    // The header counts four records of 2056 bytes, but the file is cut to the header plus one
    // record. The counts exceed the length, so the open is refused and no header is kept.
    fs::resize_file(arq, TAMANHO_CABECALHO + 2056);
    DocumentoModelo doc(ui, ambiente);
    EXPECT_FALSE(doc.Abre(arq));
    EXPECT_EQ(ui.mensagens, std::vector<std::string>{Texto(279)});
    EXPECT_EQ(doc.Cabecalho(), nullptr);
}

// --- Open: sibling files ------------------------------------------------------------

TEST_F(DocumentoTest, Tramvo493AnsweredNoIsLeftUntouched) {
    const auto arq = pasta / "a.tzw";
    GravaTramvo(arq, Tramvo493Sintetico(3, 2, false));
    const std::string antes = LeBytes(arq);
    // Answering No to the conversion question Texto(246) leaves the file byte for byte as it was.
    ui.resposta = RespostaPergunta::Nao;
    DocumentoModelo doc(ui, ambiente);
    EXPECT_FALSE(doc.Abre(arq));
    EXPECT_EQ(ui.perguntas, std::vector<std::string>{Texto(246)});
    EXPECT_TRUE(LeBytes(arq) == antes);
}

TEST_F(DocumentoTest, Tramvo493WithoutRegressionConvertsWithoutTheLibrary) {
    const auto arq = pasta / "a.tzw";
    GravaTramvo(arq, Tramvo493Sintetico(3, 2, false));
    DocumentoModelo doc(ui, ambiente); // the program folder holds no library
    ASSERT_TRUE(doc.Abre(arq));
    EXPECT_TRUE(ui.mensagens.empty());
    EXPECT_EQ(ui.comandos, std::vector<int>{ID_PROPRIEDADES_MODELO});
    // Converted in place: the same file now holds a model header plus two 2056-byte records.
    EXPECT_EQ(fs::file_size(arq), TAMANHO_CABECALHO + 2 * 2056);
    EXPECT_EQ(doc.Cabecalho()->nCalculado, 0);
    EXPECT_STREQ(doc.Cabecalho()->szVersao, "Quelto 1.92");
    ASSERT_TRUE(doc.CarregaDados());
    EXPECT_DOUBLE_EQ(doc.Dados()[1]->dValores[2], 13.0);
}

TEST_F(DocumentoTest, Tramvo493WithRegressionIsRecomputedByDirigido) {
    const auto arq = pasta / "a.tzw";
    GravaTramvo(arq, Tramvo493Sintetico(3, 2, true));
    // The regression results of this 4.93 file are recomputed through the Dirigido entry, so this
    // case needs the library folder.
    ambiente.pastaPrograma = kCompleta;
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    EXPECT_TRUE(ui.mensagens.empty());
    EXPECT_EQ(ui.comandos, std::vector<int>{ID_PROPRIEDADES_MODELO});
    EXPECT_EQ(doc.Cabecalho()->nCalculado, 3);
    EXPECT_DOUBLE_EQ(doc.Cabecalho()->dCorrelacao[0], 0.75);
}

TEST_F(DocumentoTest, FailedDirectedRecalculationFailsTheOpenAndLeavesTheModelUncalculated) {
    struct Caso {
        const char* nome;
        fs::path programa;
        const char* referencia;
        std::vector<std::string> mensagens;
    };
    const Caso casos[] = {
        {"library missing", "", "Ref",
         {"Não foi possível carregar a biblioteca libqltCalcular.so !"}},
        {"entry missing", kSemEntrada, "Ref", {"Não foi possível executar a rotina de cálculo !"}},
        {"false result", kCompleta, "FALHA", {}},
    };
    for (const auto& c : casos) {
        InteracaoRoteirizada u;
        const auto arq = pasta / "a.tzw";
        ArquivoTramvo t = Tramvo493Sintetico(3, 2, true);
        t.cabecalho.GravaTexto(Tramvo493::REFERENCIA, 51, c.referencia);
        GravaTramvo(arq, t);
        AmbienteDocumento amb = ambiente;
        // An empty program path keeps the fixture's folder, which holds no library.
        amb.pastaPrograma = c.programa.empty() ? ambiente.pastaPrograma : c.programa;
        DocumentoModelo doc(u, amb);
        EXPECT_FALSE(doc.Abre(arq)) << c.nome;
        EXPECT_EQ(u.mensagens, c.mensagens) << c.nome;
        // The file is converted, but its empty results are not marked calculated.
        const CabecalhoModelo cab = CabecalhoDoArquivo(arq);
        EXPECT_EQ(cab.nCalculado, 0) << c.nome;
        // A transformation of 1 read from the file shows that the conversion itself was written,
        // even though the recalculation failed.
        EXPECT_EQ(cab.nTransformacao[1][0], 1) << c.nome;
    }
}

TEST_F(DocumentoTest, FailedConversionKeepsTheOriginalFile) {
    const auto arq = pasta / "a.tzw";
    ArquivoTramvo t = Tramvo493Sintetico(3, 2, false);
    // A variable count of 31 makes the conversion fail.
    t.cabecalho.Grava<int32_t>(Tramvo493::VARIAVEIS, 31);
    GravaTramvo(arq, t);
    const std::string antes = LeBytes(arq);
    DocumentoModelo doc(ui, ambiente);
    EXPECT_FALSE(doc.Abre(arq));
    EXPECT_EQ(ui.mensagens, std::vector<std::string>{Texto(279)});
    // The refusal is shown with the information icon.
    EXPECT_EQ(ui.icones, std::vector<IconeMensagem>{IconeMensagem::Informacao});
    EXPECT_TRUE(LeBytes(arq) == antes);
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Caminho()), fs::directory_iterator()),
              2); // a.tzw and the program folder: no temporary left behind
}

// A 5.30 file is converted with no question and no properties window, and it keeps its calculated
// state and its two equations.
TEST_F(DocumentoTest, Tramvo530IsConvertedWithoutAQuestion) {
    const auto arq = pasta / "b.tzw";
    GravaTramvo(arq, Tramvo530Sintetico(4, 3, 2));
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    EXPECT_TRUE(ui.perguntas.empty());
    EXPECT_TRUE(ui.comandos.empty());
    EXPECT_EQ(doc.Cabecalho()->nCalculado, 1);
    EXPECT_EQ(doc.Cabecalho()->nEquacoes, 2);
}

// --- Open: password, upgrade, results -------------------------------------------------

TEST_F(DocumentoTest, LegacyPasswordAcceptsExactTextAndIsClearedAtTheNextSave) {
    ModeloSintetico m(3, 2);
    m.cab->bProtegido = 1;
    m.cab->nProtecao = PROTECAO_ACESSO_COMPLETO;
    std::strcpy(m.cab->szSenha, "abcdef");
    const auto arq = GravaProprio(m);

    {
        InteracaoRoteirizada u;
        // The prompt takes the scripted texts in order. The upper-case text is refused, so
        // matching is case-sensitive, and the second text opens the model.
        u.senhasDigitadas = {"ABCDEF", "abcdef"};
        DocumentoModelo doc(u, ambiente);
        ASSERT_TRUE(doc.Abre(arq));
        EXPECT_EQ(u.mensagens, std::vector<std::string>{"Senha Inválida !"});
        EXPECT_EQ(doc.Cabecalho()->bDesbloqueado, 1);
        EXPECT_EQ(doc.Senha().Texto(), "abcdef");
        // Until the header is written the file keeps its plain field.
        EXPECT_EQ(LeBytes(arq).substr(1096, 6), "abcdef");
        ASSERT_TRUE(doc.Grava(arq));
    }
    const std::string bytes = LeBytes(arq);
    // The save zeroes the 13-byte plain field at offset 1096 and stores the password in form 1,
    // which ConfereSenha accepts.
    EXPECT_EQ(bytes.substr(1096, 13), std::string(13, '\0'));
    const CabecalhoModelo c = CabecalhoDoArquivo(arq);
    EXPECT_EQ(c.senha.nFormaSenha, 1);
    EXPECT_TRUE(ConfereSenha(c, "abcdef"));

    InteracaoRoteirizada u;
    u.senhasDigitadas = {"abcdef"};
    DocumentoModelo doc(u, ambiente);
    EXPECT_TRUE(doc.Abre(arq));
}

TEST_F(DocumentoTest, CancelledPromptDependsOnTheProtectionMode) {
    struct Caso {
        int nProtecao;
        bool abre;
    };
    // With full-access protection, a cancelled prompt refuses the open; with read-only protection,
    // it opens the model locked.
    for (const Caso c : {Caso{PROTECAO_ACESSO_COMPLETO, false}, Caso{PROTECAO_SOMENTE_LEITURA, true}}) {
        ModeloSintetico m(3, 1);
        m.cab->bProtegido = 1;
        m.cab->nProtecao = c.nProtecao;
        std::strcpy(m.cab->szSenha, "qwerty"); // an older writer's plain field
        m.cab->bDesbloqueado = 1;              // never taken from the file
        const auto arq = GravaProprio(m);
        InteracaoRoteirizada u;
        u.senhasDigitadas = {"errada", "errada", "qwerty"}; // the third press cancels
        DocumentoModelo doc(u, ambiente);
        EXPECT_EQ(doc.Abre(arq), c.abre) << c.nProtecao;
        if (c.abre) {
            EXPECT_EQ(doc.Cabecalho()->bDesbloqueado, 0);
            // The converted password is not kept for a session that did not give it.
            EXPECT_TRUE(doc.Senha().Vazia());
        }
    }
}

TEST_F(DocumentoTest, ProtectionThatCannotBeCheckedNeverOpensUnprotected) {
    struct Caso {
        const char* nome;
        int forma, iteracoes, nProtecao;
    };
    // An iteration count that is too low or too high, an unknown form or no stored key each refuse
    // the open before any prompt, under either protection mode.
    const Caso casos[] = {
        {"too few iterations", 1, 1000, PROTECAO_SOMENTE_LEITURA},
        {"too many iterations", 1, 20000000, PROTECAO_SOMENTE_LEITURA},
        {"unknown form", 5, 200000, PROTECAO_ACESSO_COMPLETO},
        {"no stored key", 0, 0, PROTECAO_SOMENTE_LEITURA},
    };
    for (const auto& c : casos) {
        ModeloSintetico m(3, 1);
        m.cab->bProtegido = 1;
        m.cab->nProtecao = c.nProtecao;
        m.cab->senha.nFormaSenha = c.forma;
        m.cab->senha.nIteracoesSenha = c.iteracoes;
        const auto arq = GravaProprio(m);
        InteracaoRoteirizada u;
        u.senhasDigitadas = {"qualquer"};
        DocumentoModelo doc(u, ambiente);
        EXPECT_FALSE(doc.Abre(arq)) << c.nome;
        EXPECT_EQ(u.nPromptsSenha, 0) << c.nome;
    }
}

TEST_F(DocumentoTest, OlderWriterIsUpgradedAndRewritten) {
    struct Caso {
        char menor;
        bool atualiza;
    };
    // Index 9 of the version text holds the digit after the point. Files with 7 or 0 there are
    // upgraded, and files with 8 or 9 are left as written.
    for (const Caso c : {Caso{'7', true}, Caso{'0', true}, Caso{'8', false}, Caso{'9', false}}) {
        ModeloSintetico m(3, 2, 1);
        m.cab->szVersao[9] = c.menor;
        std::strcpy(m.dados[1]->szBairro, "Centro");
        std::strcpy(m.dados[1]->szInformante, "Corretor");
        std::strcpy(m.dados[1]->szTelefone, "5555");
        std::strcpy(m.dados[1]->szReservado, "lixo");
        const auto arq = GravaProprio(m);
        const std::string antes = LeBytes(arq);
        DocumentoModelo doc(ui, ambiente);
        ASSERT_TRUE(doc.Abre(arq)) << c.menor;
        // The open rewrites the file without loading its records.
        EXPECT_FALSE(doc.DadosCarregados());
        const std::string depois = LeBytes(arq);
        // The upgrade rewrites the file in place and keeps its length.
        ASSERT_EQ(depois.size(), antes.size());
        if (!c.atualiza) {
            EXPECT_TRUE(depois == antes) << c.menor;
            continue;
        }
        EXPECT_EQ(depois.substr(0, 12), std::string("Quelto 1.92\0", 12));
        const std::size_t r1 = TAMANHO_CABECALHO + 2056;
        // The byte at each of these offsets in the second record is zeroed, while offset 1223
        // still holds the second letter of "Centro".
        for (std::size_t off : {1222u, 1253u, 1304u, 1335u})
            EXPECT_EQ(depois[r1 + off], '\0') << off;
        EXPECT_EQ(depois[r1 + 1223], 'e'); // only the first byte is cleared
    }
}

TEST_F(DocumentoTest, NotANumberChosenCorrelationMarksTheModelNotCalculated) {
    ModeloSintetico m(3, 2);
    m.cab->nCalculado = 1;
    m.cab->nEquacoes = 2;
    m.cab->nEquacaoEscolhida = 1;
    // The chosen equation is index 1, so that correlation is the one checked; NaN there marks the
    // model not calculated when it is opened.
    m.cab->dCorrelacao[1] = std::nan("");
    const auto arq = GravaProprio(m);
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    EXPECT_EQ(doc.Cabecalho()->nCalculado, 0);

    m.cab->dCorrelacao[1] = 0.9;
    GravaProprio(m);
    // Reopening with the same document, after the file is rewritten with a finite correlation,
    // keeps the model calculated.
    ASSERT_TRUE(doc.Abre(arq));
    EXPECT_EQ(doc.Cabecalho()->nCalculado, 1);
}

// --- Save strategies --------------------------------------------------------------------

TEST_F(DocumentoTest, HeaderOnlySaveLeavesEveryByteAfterTheHeaderUnchanged) {
    ModeloSintetico m(4, 3, 2);
    const auto arq = GravaProprio(m);
    std::string bytes = LeBytes(arq);
    for (std::size_t i = TAMANHO_CABECALHO; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 31 + 7); // whatever another writer left there
    GravaBytes(arq, bytes);

    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    std::strcpy(doc.Cabecalho()->szAutor, "Novo autor");
    // Only the header changed and no records were loaded, so the save rewrites just the header.
    doc.DefineModificado(true);
    ASSERT_TRUE(doc.Grava(arq));
    EXPECT_FALSE(doc.Modificado());
    const std::string depois = LeBytes(arq);
    ASSERT_EQ(depois.size(), bytes.size());
    EXPECT_TRUE(depois.substr(TAMANHO_CABECALHO) == bytes.substr(TAMANHO_CABECALHO));
    EXPECT_STREQ(CabecalhoDoArquivo(arq).szAutor, "Novo autor");
    EXPECT_EQ(ui.dicas, std::vector<int>{DICA_GRAVACAO});
}

TEST_F(DocumentoTest, SaveWithLoadedRecordsWritesThemAndReleasesThem) {
    const auto arq = GravaProprio(ModeloSintetico(3, 2));
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    ASSERT_TRUE(doc.CarregaDados());
    doc.Dados()[1]->dValores[0] = 42.0;
    ASSERT_TRUE(doc.Grava(arq));
    // A save that writes loaded records also releases them; the next CarregaDados reads the stored
    // 42 back.
    EXPECT_FALSE(doc.DadosCarregados());
    ASSERT_TRUE(doc.CarregaDados());
    EXPECT_DOUBLE_EQ(doc.Dados()[1]->dValores[0], 42.0);
}

TEST_F(DocumentoTest, SaveUnderANewNameCopiesTheRecordsFromTheOldFile) {
    const auto arq = GravaProprio(ModeloSintetico(3, 5, 2));
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    // Saving under a new name with no records loaded copies the records from the old file. The
    // copy is byte-identical and the document now points at it.
    ASSERT_TRUE(doc.Grava(pasta / "copia.qlt"));
    EXPECT_FALSE(doc.DadosCarregados());
    EXPECT_EQ(doc.Caminho(), pasta / "copia.qlt");
    EXPECT_TRUE(LeBytes(pasta / "copia.qlt") == LeBytes(arq));
}

TEST_F(DocumentoTest, FailedSaveKeepsTheRecordsAndTheModifiedFlag) {
    const auto arq = GravaProprio(ModeloSintetico(3, 2));
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    ASSERT_TRUE(doc.DesabilitaDado(0));
    // The destination folder does not exist, so the save fails.
    const auto destino = pasta / "nao_existe" / "m.qlt";
    EXPECT_FALSE(doc.Grava(destino));
    // The failure keeps the loaded records and the modified flag, so no change the user made is
    // lost.
    EXPECT_TRUE(doc.DadosCarregados());
    EXPECT_TRUE(doc.Modificado());
    EXPECT_EQ(doc.Dados()[0]->bDesabilitado, 1);
    // The failure is said, with the file and the reason.
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_NE(ui.mensagens[0].find(destino.string()), std::string::npos) << ui.mensagens[0];
    EXPECT_NE(ui.mensagens[0].find("a pasta ou o arquivo não existe mais"), std::string::npos)
        << ui.mensagens[0];
}

TEST_F(DocumentoTest, FailedRewriteOfTheRecordsIsSaidAndLeavesTheModelModified) {
    fs::create_directory(pasta / "sub");
    const auto arq = pasta / "sub" / "m.qlt";
    const ModeloSintetico m(3, 2);
    ASSERT_EQ(GravaModelo(arq, *m.cab, &m.dados, &m.avaliandos), 1);
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    ASSERT_TRUE(doc.CarregaDados());
    doc.Dados()[1]->dValores[0] = 42.0;
    // Moving the folder leaves the document holding a path that no longer exists, so rewriting the
    // records fails.
    fs::rename(pasta / "sub", pasta / "movida"); // the folder is gone from under the model
    EXPECT_FALSE(doc.GravaDados());
    EXPECT_TRUE(doc.Modificado());
    ASSERT_TRUE(doc.DadosCarregados());
    // The edit survives the failed write.
    EXPECT_EQ(doc.Dados()[1]->dValores[0], 42.0);
    ASSERT_EQ(ui.mensagens.size(), 1u);
    EXPECT_NE(ui.mensagens[0].find(arq.string()), std::string::npos) << ui.mensagens[0];
}

// --- Records ---------------------------------------------------------------------------

TEST_F(DocumentoTest, DesabilitaDadoChecksTheIndexAndCountsOnlyOnce) {
    ModeloSintetico m(3, 3);
    // Of the three records, index 2 is excluded, so two start enabled.
    m.Exclui(2);
    const auto arq = GravaProprio(m);
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    // -1 and 3 fall outside the three records, so both are refused and the model stays unmodified.
    EXPECT_FALSE(doc.DesabilitaDado(-1));
    EXPECT_FALSE(doc.DesabilitaDado(3));
    EXPECT_FALSE(doc.Modificado());
    // Disabling a record that is already excluded still succeeds and marks the model modified, but
    // the enabled count stays at 2. Disabling index 0 then brings it down to 1.
    EXPECT_TRUE(doc.DesabilitaDado(2)); // already excluded
    EXPECT_EQ(doc.Cabecalho()->nDadosHabilitados, 2);
    EXPECT_TRUE(doc.Modificado());
    EXPECT_TRUE(doc.DesabilitaDado(0));
    EXPECT_EQ(doc.Cabecalho()->nDadosHabilitados, 1);
    // GravaDados writes and releases the records, and reading them back shows that the flag was
    // stored.
    ASSERT_TRUE(doc.GravaDados());
    EXPECT_FALSE(doc.DadosCarregados());
    ASSERT_TRUE(doc.CarregaDados());
    EXPECT_EQ(doc.Dados()[0]->bDesabilitado, 1);
}

TEST_F(DocumentoTest, CarregaDadosOnAShortFileReleasesEverything) {
    const auto arq = GravaProprio(ModeloSintetico(3, 3));
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    // The file is cut after the open, so the header still counts three records while only one is
    // on disk.
    fs::resize_file(arq, TAMANHO_CABECALHO + 2056);
    EXPECT_FALSE(doc.CarregaDados());
    EXPECT_FALSE(doc.DadosCarregados());
    EXPECT_TRUE(doc.Dados().empty());
    EXPECT_TRUE(doc.GravaDados()); // nothing loaded, nothing written
}

// --- Analysis of variance ----------------------------------------------------------------

// y = 1, 2, 3, 5 on x = 1, 2, 3, 4: the least-squares line is y = -0.5 + 1.3 x, with
// residuals 0.2, -0.1, -0.4, 0.3 (hand computation; R's anova(lm(y ~ x)) gives the same
// F = 56.33333).
ModeloSintetico ModeloAjustado() {
    // Four records on two variables, x and y, with the residuals of the fitted line stored for the
    // first equation.
    ModeloSintetico m(2, 4);
    const double x[] = {1, 2, 3, 4}, y[] = {1, 2, 3, 5}, r[] = {0.2, -0.1, -0.4, 0.3};
    for (int i = 0; i < 4; ++i) {
        m.dados[i]->dValores[0] = x[i];
        m.dados[i]->dValores[1] = y[i];
        m.dados[i]->dResiduos[0] = r[i];
    }
    m.cab->nCalculado = 1;
    m.cab->nEquacoes = 1;
    // TRANSF_X in both slots leaves x and y untransformed, which matches the hand computation.
    m.cab->nTransformacao[0][0] = TRANSF_X;
    m.cab->nTransformacao[1][0] = TRANSF_X;
    m.cab->dCorrelacao[0] = 0.98;
    return m;
}

TEST_F(DocumentoTest, AnalysisOfVarianceOfTheChosenEquation) {
    const auto arq = GravaProprio(ModeloAjustado());
    DocumentoModelo doc(ui, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    double expl, res, tot;
    int k;
    // The call loads the records itself.
    const double f = doc.CalculaAnaliseVariancia(expl, res, tot, k);
    EXPECT_TRUE(doc.DadosCarregados());
    // The mean of y is 2.75, so the total is 1.75² + 0.75² + 0.25² + 2.25² = 8.75. The residual
    // sum is 0.04 + 0.01 + 0.16 + 0.09 = 0.30, and the explained part is the difference, 8.45.
    EXPECT_NEAR(tot, 8.75, 1e-12);
    EXPECT_NEAR(res, 0.30, 1e-12);
    EXPECT_NEAR(expl, 8.45, 1e-12);
    EXPECT_NEAR(expl + res, tot, 1e-12);
    EXPECT_EQ(k, 2);
    // With k = 2 and n = 4, F = (8.45 / (2 − 1)) / (0.30 / (4 − 2)) = 8.45 / 0.15 = 56.333….
    EXPECT_NEAR(f, 56.333333333333, 1e-9);
}

TEST_F(DocumentoTest, AnalysisOfVarianceIsNotANumberWhereADivisorIsZero) {
    struct Caso {
        const char* nome;
        std::function<void(ModeloSintetico&)> altera;
    };
    // Each case zeroes one divisor. A perfect fit gives a residual sum of 0. Only the dependent
    // enabled gives k − 1 = 0. Two records left gives n − k = 0. No records gives n = 0.
    const Caso casos[] = {
        {"perfect fit",
         [](ModeloSintetico& m) {
             for (auto& d : m.dados)
                 d->dResiduos[0] = 0.0;
         }},
        {"only the dependent enabled", [](ModeloSintetico& m) { m.cab->bHabilitada[0] = 0; }},
        {"no residual degrees of freedom",
         [](ModeloSintetico& m) {
             m.Exclui(0);
             m.Exclui(1);
         }},
        {"no observations",
         [](ModeloSintetico& m) {
             for (int i = 0; i < 4; ++i)
                 m.Exclui(i);
         }},
    };
    for (const auto& c : casos) {
        ModeloSintetico m = ModeloAjustado();
        c.altera(m);
        const auto arq = GravaProprio(m);
        DocumentoModelo doc(ui, ambiente);
        ASSERT_TRUE(doc.Abre(arq)) << c.nome;
        double expl, res, tot;
        int k;
        const double f = doc.CalculaAnaliseVariancia(expl, res, tot, k);
        EXPECT_TRUE(std::isnan(f)) << c.nome << " F=" << f;
    }
}

// --- Export to 5.30 ------------------------------------------------------------------------

TEST_F(DocumentoTest, ExportOfAProtectedModelAsksThePasswordWhenNotGiven) {
    ModeloSintetico m(3, 2);
    m.cab->bProtegido = 1;
    m.cab->nProtecao = PROTECAO_SOMENTE_LEITURA;
    ASSERT_TRUE(GuardaSenha(*m.cab, "segredo"));
    const auto arq = GravaProprio(m);
    const auto destino = pasta / "saida.tzw";

    InteracaoRoteirizada u; // the open's prompt is cancelled: read only
    DocumentoModelo doc(u, ambiente);
    ASSERT_TRUE(doc.Abre(arq));
    EXPECT_FALSE(doc.ExportaTramvo530(destino)); // asked again, cancelled again
    EXPECT_EQ(u.nPromptsSenha, 2);
    EXPECT_FALSE(fs::exists(destino));

    u.senhasDigitadas = {"segredo"};
    // Given the right password, the export writes a 5.30 header with both records and keeps the
    // password as plain text at the SENHA offset.
    ASSERT_TRUE(doc.ExportaTramvo530(destino));
    EXPECT_TRUE(doc.DadosCarregados()); // the model's own records stay loaded
    EXPECT_EQ(fs::file_size(destino), Tramvo530::TAMANHO_CABECALHO + 2 * Tramvo530::TAMANHO_DADO);
    EXPECT_EQ(LeBytes(destino).substr(Tramvo530::SENHA, 8), std::string("segredo\0", 8));

    // The exported file opens here again, protected by the same password.
    InteracaoRoteirizada v;
    v.senhasDigitadas = {"segredo"};
    DocumentoModelo outro(v, ambiente);
    ASSERT_TRUE(outro.Abre(destino));
    EXPECT_EQ(outro.Cabecalho()->bDesbloqueado, 1);
    // Once converted back, the plain field is emptied, and the typed password unlocks the reopened
    // document.
    EXPECT_EQ(outro.Cabecalho()->szSenha[0], '\0');
}

// The default export name of a model is that of the converted copy opened earlier: the
// export must not replace the file of a model open in another window or instance.
TEST_F(DocumentoTest, ExportNeverReplacesAModelThatIsOpen) {
    const auto origem = GravaProprio(ModeloSintetico(3, 2), "origem.qlt");
    const auto aberto = pasta / "aberto.tzw";
    GravaTramvo(aberto, Tramvo530Sintetico(4, 3, 1));
    InteracaoRoteirizada u;
    DocumentoModelo docAberto(u, ambiente);
    // Opening the 5.30 file converts it in place and holds its lock for as long as docAberto
    // lives.
    ASSERT_TRUE(docAberto.Abre(aberto)); // converted in place, its lock held
    const std::string antes = LeBytes(aberto);

    InteracaoRoteirizada v;
    DocumentoModelo doc(v, ambiente);
    ASSERT_TRUE(doc.Abre(origem));
    // The export finds the destination locked and refuses with DESTINO_OCUPADO, so the open
    // model's bytes and records stay intact.
    EXPECT_FALSE(doc.ExportaTramvo530(aberto));
    EXPECT_EQ(v.mensagens, std::vector<std::string>{textos_trava::DESTINO_OCUPADO});
    EXPECT_TRUE(LeBytes(aberto) == antes);
    EXPECT_TRUE(docAberto.CarregaDados());

    // A free name is written, and its lock is not kept after the export.
    const auto livre = pasta / "livre.tzw";
    ASSERT_TRUE(doc.ExportaTramvo530(livre));
    // The export holds the destination's lock only while it writes, so no lock file remains
    // afterwards.
    EXPECT_FALSE(fs::exists(TravaModelo::ArquivoTrava(livre)));
    DocumentoModelo depois(u, ambiente);
    EXPECT_TRUE(depois.Abre(livre));
    EXPECT_TRUE(u.perguntas.empty()); // not offered read-only: nobody holds it
}

TEST_F(DocumentoTest, DamagedDependentOrCalculatedFlagIsNotExported) {
    struct Caso {
        const char* nome;
        int nDependente, nCalculado;
    };
    // Variables are numbered 0 to 2, with -1 for none. A dependent outside that range, an unknown
    // method, a negative flag and a calculated model with no dependent are each refused with
    // Texto(279), and no file is written.
    const Caso casos[] = {
        {"dependent beyond the variables", 3, 0},
        {"dependent below none", -2, 0},
        {"unknown calculation method", 2, 4},
        {"negative calculated flag", 2, -1},
        {"calculated without a dependent", -1, METODO_GERAL},
    };
    for (const auto& c : casos) {
        ModeloSintetico m(3, 2);
        m.cab->nEquacoes = 1;
        m.cab->dCorrelacao[0] = 0.9;
        m.cab->nDependente = c.nDependente;
        m.cab->nCalculado = c.nCalculado;
        const auto arq = GravaProprio(m);
        const auto destino = pasta / "saida.tzw";
        InteracaoRoteirizada u;
        DocumentoModelo doc(u, ambiente);
        ASSERT_TRUE(doc.Abre(arq)) << c.nome;
        EXPECT_FALSE(doc.ExportaTramvo530(destino)) << c.nome;
        EXPECT_EQ(u.mensagens, std::vector<std::string>{Texto(279)}) << c.nome;
        EXPECT_FALSE(fs::exists(destino)) << c.nome;
    }
}

} // namespace
