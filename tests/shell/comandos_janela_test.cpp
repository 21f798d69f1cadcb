// The model window's command table without a display: guards in their order with their
// exact messages, the save gate, the steps of each command and their follow-ups, and
// commands dropped by their enabling rule.
#include "shell/nucleo/comandos_janela.h"
#include "shell/nucleo/comandos_modelo.h"
#include "tests/shell/janela_falsa.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

using Passos = std::vector<std::string>;
// Each guarded command on a locked model must show exactly this text as its only message, trailing
// " !" included, so any change to the wording fails every case of the locked-model test.
const std::string PROTEGIDO = "Modelo protegido por senha !";

// Puts a header into the read-only lock the tests need: protected, protection level
// PROTECAO_SOMENTE_LEITURA, and not unlocked. All three fields are set, so the header ends up
// locked whatever state it started in.
void Bloqueia(CabecalhoModelo& cab) {
    cab.bProtegido = 1;
    cab.nProtecao = PROTECAO_SOMENTE_LEITURA;
    cab.bDesbloqueado = 0;
}

} // namespace

// Each listed command runs on a model that is locked, modified and calculated. The protection
// guard must stop it: the only recorded step is "mensagem" and no save question is asked. Executa
// still returns true, so the command counts as handled rather than dropped by its enabling rule.
TEST(GuardasComandos, LockedModelShowsOnlyTheProtectionMessageEvenWhenModified) {
    for (int id : {cmd::CALCULAR, cmd::OPERAR_DADOS, cmd::EXCLUIR_VARIAVEL, cmd::INCLUIR_VARIAVEL,
                   cmd::OPERAR_VARIAVEL, cmd::RECONSIDERAR_DADOS, cmd::TERMO_DEPENDENTE,
                   cmd::HABILITAR_VARIAVEIS, cmd::PROPRIEDADES, cmd::ALTERAR_NOME, cmd::MODELOS,
                   cmd::TREINAMENTO_RNA}) {
        JanelaFalsa j;
        Bloqueia(j.Cab());
        // These counts make every listed command's enabling rule pass, so the guard is what stops
        // it. Without them, some ids would make Executa return false and the ASSERT would fail
        // before the message is checked.
        j.Cab().nDadosHabilitados = 9; // so that 32835 is enabled
        j.Cab().nCalculado = 1;        // and 32853
        j.Cab().nEquacoes = 2;
        // Modified on purpose: a modified model would otherwise get the save question, so an empty
        // perguntas shows that the protection guard runs before the save gate.
        j.bModificado = true;
        ComandosJanela c(j);
        ASSERT_TRUE(c.Executa(id)) << id;
        EXPECT_EQ(j.mensagens, std::vector<std::string>{PROTEGIDO}) << id;
        EXPECT_TRUE(j.perguntas.empty()) << id;
        EXPECT_EQ(j.passos, Passos{"mensagem"}) << id;
    }
}

TEST(GuardasComandos, VariableGuardChecksTheDependentFirstThenTheCount) {
    struct Caso {
        std::vector<int> habilitadas;
        int dependente;
        const char* mensagem;
    };
    // Case 1 has only variable 0 enabled, so the count check would also fail, yet the dependent's
    // message wins. Case 2 enables the dependent (index 2) but only one variable, and gets the
    // count message, trailing blank included. Case 3 shows that a dependent of -1 counts as not
    // enabled.
    const Caso casos[] = {
        {{1, 0, 0}, 2, "A variável dependente não está habilitada !"}, // also < 2 enabled
        {{0, 0, 1}, 2, "Número de variáveis insuficiente ! "},
        {{1, 1, 1}, -1, "A variável dependente não está habilitada !"},
    };
    for (const Caso& caso : casos) {
        JanelaFalsa j;
        for (int v = 0; v < 3; ++v)
            j.Cab().bHabilitada[v] = caso.habilitadas[static_cast<std::size_t>(v)];
        j.Cab().nDependente = caso.dependente;
        ComandosJanela c(j);
        // The return value is ignored; only the single message and the lone "mensagem" step matter
        // here.
        c.Executa(cmd::CALCULAR);
        EXPECT_EQ(j.mensagens, std::vector<std::string>{caso.mensagem});
        EXPECT_EQ(j.passos, Passos{"mensagem"});
    }
}

// GuardaDados returns the message to show, or nothing when the data suffice. With all 3 variables
// enabled, 3 enabled observations are refused and 4 pass. With variable 0 disabled, 3 observations
// pass. The observations must outnumber the enabled variables.
TEST(GuardasComandos, DataGuardNeedsOneObservationMoreThanTheEnabledVariables) {
    ModeloSintetico m(3, 4);
    m.cab->nDadosHabilitados = 3;
    EXPECT_EQ(GuardaDados(*m.cab).value_or(""), "Número de dados insuficiente !");
    m.cab->nDadosHabilitados = 4;
    EXPECT_FALSE(GuardaDados(*m.cab));
    m.cab->bHabilitada[0] = 0;
    m.cab->nDadosHabilitados = 3;
    EXPECT_FALSE(GuardaDados(*m.cab));
}

// The save gate for a modified model, case by case: No and Cancel stop the command, and so does
// Yes when the save fails. Only Yes followed by a save that succeeds lets CALCULAR reach its
// library call.
TEST(PortaoGravacao, OnlyASaveThatHappenedLetsTheCommandGoOn) {
    struct Caso {
        RespostaPergunta resposta;
        bool bFalha;
        bool bSegue;
    };
    for (const Caso caso : {Caso{RespostaPergunta::Nao, false, false},
                            Caso{RespostaPergunta::Cancelar, false, false},
                            Caso{RespostaPergunta::Sim, true, false},
                            Caso{RespostaPergunta::Sim, false, true}}) {
        JanelaFalsa j;
        j.bModificado = true;
        j.bFalhaSalvar = caso.bFalha;
        j.respostas = {caso.resposta};
        ComandosJanela c(j);
        c.Executa(cmd::CALCULAR);
        EXPECT_EQ(j.perguntas, std::vector<std::string>{"Deseja salvar as alterações em modelo.qlt?"});
        // The "biblioteca 2" step is the test's sign that CALCULAR got past the gate to its
        // library call.
        const bool chamou =
            std::find(j.passos.begin(), j.passos.end(), "biblioteca 2") != j.passos.end();
        EXPECT_EQ(chamou, caso.bSegue);
        // "No" never clears the modified mark: the model stays modified.
        if (caso.resposta == RespostaPergunta::Nao) {
            EXPECT_TRUE(j.bModificado);
        }
    }
}

// A successful calculation records close, release, library call and header re-read in that order.
// It adds hint 3, posts MODELOS so the equation choice follows, and leaves no window open.
TEST(Calcular, SuccessReReadsTheHeaderRefreshesAndPostsTheEquationChoice) {
    JanelaFalsa j;
    j.abertas = {SlotJanela::Dados};
    ComandosJanela c(j);
    ASSERT_TRUE(c.Executa(cmd::CALCULAR));
    EXPECT_EQ(j.passos, (Passos{"fecha", "libera", "biblioteca 2", "rele"}));
    EXPECT_EQ(j.dicas, std::vector<int>{3});
    EXPECT_EQ(j.postados, std::vector<int>{cmd::MODELOS});
    EXPECT_TRUE(j.abertas.empty());
}

// None of these failures re-reads the header, adds a hint or posts anything. A missing library and
// a missing entry point each show their own message; a call that ran but returned false shows
// none.
TEST(Calcular, LibraryFailuresShowTheirMessagesAndAFalseResultNothing) {
    struct Caso {
        SituacaoChamada situacao;
        bool bResultado;
        std::vector<std::string> mensagens;
    };
    const Caso casos[] = {
        {SituacaoChamada::BibliotecaAusente, false,
         {"Não foi possível carregar a biblioteca libqltCalcular.so!"}},
        {SituacaoChamada::EntradaAusente, false, {"Não foi possível executar a rotina de cálculo !"}},
        {SituacaoChamada::Executada, false, {}},
    };
    for (const Caso& caso : casos) {
        JanelaFalsa j;
        j.chamada = {caso.situacao, caso.bResultado, {}};
        ComandosJanela c(j);
        c.Executa(cmd::CALCULAR);
        EXPECT_EQ(j.mensagens, caso.mensagens);
        EXPECT_TRUE(j.dicas.empty());
        EXPECT_TRUE(j.postados.empty());
        EXPECT_EQ(std::count(j.passos.begin(), j.passos.end(), "rele"), 0);
    }
}

TEST(Calcular, PostedEquationChoiceIsDroppedWhenOnlyOneEquationWasKept) {
    JanelaFalsa j;
    j.Cab().nCalculado = 1;
    j.Cab().nEquacoes = 1;
    ComandosJanela c(j);
    // With one kept equation the rule disables MODELOS, so Executa drops it (false) and records no
    // step. Raising the count to 2 on the same header enables it.
    EXPECT_FALSE(c.Habilitado(cmd::MODELOS));
    EXPECT_FALSE(c.Executa(cmd::MODELOS));
    EXPECT_TRUE(j.passos.empty());
    j.Cab().nEquacoes = 2;
    EXPECT_TRUE(c.Executa(cmd::MODELOS));
    EXPECT_EQ(j.passos, (Passos{"fecha", "219"})); // the dialog's opener saves when it changed
    EXPECT_TRUE(j.dicas.empty());
}

// Header of 3 variables and 10 observations, not calculated. EQUACAO is off until calculated;
// DESPROTEGER is off until the header is locked; RECONSIDERAR_DADOS turns on only once fewer
// observations are enabled.
TEST(Habilitacao, RulesOfTheTable) {
    ModeloSintetico m(3, 10);
    CabecalhoModelo& c = *m.cab;
    EXPECT_FALSE(RegraHabilitacao(cmd::EQUACAO, c));
    EXPECT_TRUE(RegraHabilitacao(cmd::DIST_FREQUENCIA, c));
    EXPECT_TRUE(RegraHabilitacao(cmd::CALCULAR, c));
    EXPECT_FALSE(RegraHabilitacao(cmd::RECONSIDERAR_DADOS, c));
    EXPECT_FALSE(RegraHabilitacao(cmd::DESPROTEGER, c));
    EXPECT_FALSE(RegraHabilitacao(cmd::K_MEDIAS, c));
    c.nCalculado = 1;
    c.nEquacoes = 3;
    // Index 2 of 3 equations is chosen, and OUTLIERS reads nOutliers at that same index, so
    // setting nOutliers[2] below is what enables it.
    c.nEquacaoEscolhida = 2;
    EXPECT_TRUE(RegraHabilitacao(cmd::EQUACAO, c));
    EXPECT_FALSE(RegraHabilitacao(cmd::OUTLIERS, c));
    c.nOutliers[2] = 1;
    EXPECT_TRUE(RegraHabilitacao(cmd::OUTLIERS, c));
    EXPECT_FALSE(RegraHabilitacao(cmd::VALIDACAO, c));
    c.nDadosValidacao = 2;
    EXPECT_TRUE(RegraHabilitacao(cmd::VALIDACAO, c));
    // Only 9 observations enabled: RECONSIDERAR_DADOS now has something to bring back.
    c.nDadosHabilitados = 9;
    EXPECT_TRUE(RegraHabilitacao(cmd::RECONSIDERAR_DADOS, c));
    c.nDados = 1;
    EXPECT_FALSE(RegraHabilitacao(cmd::EXIBIR_VARIAVEIS, c));
    Bloqueia(c);
    EXPECT_TRUE(RegraHabilitacao(cmd::DESPROTEGER, c));
}

// The rule enables EQUACAO once the model is calculated, but the fake window offers no equation
// window, so Habilitado and Executa both refuse it. indisponiveis drops TREINAMENTO_RNA the same
// way. Neither records a step.
TEST(Habilitacao, ACommandWhoseWindowTheProgramLacksIsDisabledAndDropped) {
    JanelaFalsa j;
    j.Cab().nCalculado = 1;
    ComandosJanela c(j);
    EXPECT_FALSE(c.Habilitado(cmd::EQUACAO)); // no equation window in this program
    EXPECT_FALSE(c.Executa(cmd::EQUACAO));
    j.indisponiveis = {cmd::TREINAMENTO_RNA};
    EXPECT_FALSE(c.Executa(cmd::TREINAMENTO_RNA));
    EXPECT_TRUE(j.passos.empty());
}

// The data window is already open, so EDITAR_DADOS only brings it forward ("traz"). The model is
// modified, yet no save question is asked.
TEST(JanelasResultado, AnOpenWindowComesForwardAndNothingElseHappens) {
    JanelaFalsa j;
    j.bModificado = true;
    j.abertas = {SlotJanela::Dados};
    ComandosJanela c(j);
    c.Executa(cmd::EDITAR_DADOS);
    EXPECT_EQ(j.passos, Passos{"traz"});
    EXPECT_TRUE(j.perguntas.empty());
}

// With the window closed and the model modified, the order is fixed: ask, save, close the windows,
// release, then open the data window.
TEST(JanelasResultado, DataWindowNeedsTheSaveThenClosesReleasesAndOpens) {
    JanelaFalsa j;
    j.bModificado = true;
    j.respostas = {RespostaPergunta::Sim};
    ComandosJanela c(j);
    c.Executa(cmd::EDITAR_DADOS);
    EXPECT_EQ(j.passos, (Passos{"pergunta", "salva", "fecha", "libera", "abre"}));
}

// Closing the windows may save the data window's edits. Changed observations leave the
// model not calculated: a command that needs the calculation opens nothing and posts the
// calculation instead; one whose rule fails for another reason opens nothing and posts
// nothing; an unchanged model opens as before. Modelos takes its save question first.
TEST(JanelasResultado, TheRuleIsCheckedAgainAfterTheDataWindowsSave) {
    // efeito runs when the fake closes its windows. It stands for what saving the data window's
    // edits does to the header, so the command must check its rule again after closing.
    struct Caso {
        int id;
        std::function<void(CabecalhoModelo&)> efeito;
        bool bAbre;
        bool bCalcula;
        const char* nome;
    };
    // A saved observation clears the calculation. The validation effect instead clears only the
    // validation rows, which fails VALIDACAO's own rule but needs no new calculation.
    const auto observacoes = [](CabecalhoModelo& c) { c.nCalculado = 0; };
    const auto validacao = [](CabecalhoModelo& c) { c.nDadosValidacao = 0; };
    const Caso casos[] = {
        {cmd::PROJETAR, nullptr, true, false, "Projetar, nothing saved"},
        {cmd::PROJETAR, observacoes, false, true, "Projetar, observations saved"},
        {cmd::MONTE_CARLO, observacoes, false, true, "Monte Carlo, observations saved"},
        {cmd::VALIDACAO, observacoes, false, true, "Validação, observations saved"},
        {cmd::VALIDACAO, validacao, false, false, "Validação, its marks saved away"},
        {cmd::MODELOS, nullptr, true, false, "Modelos, nothing saved"},
        {cmd::MODELOS, observacoes, false, true, "Modelos, observations saved"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        JanelaFalsa j;
        // Calculated, with 2 equations and 2 validation rows, so every case's rule passes before
        // the close.
        j.Cab().nCalculado = 1;
        j.Cab().nEquacoes = 2;
        j.Cab().nDadosValidacao = 2;
        j.disponiveis = {SlotJanela::Dados, SlotJanela::Projecao, SlotJanela::MonteCarlo,
                         SlotJanela::Validacao};
        j.abertas = {SlotJanela::Dados};
        j.efeitoFechamento = k.efeito;
        // MODELOS asks its save question before closing; answering Yes lets the case go on to the
        // close and its effect.
        if (k.id == cmd::MODELOS) {
            j.bModificado = true;
            j.respostas = {RespostaPergunta::Sim};
        }
        ComandosJanela c(j);
        EXPECT_TRUE(c.Executa(k.id));
        // MODELOS records its dialog step "219" instead of "abre". The count must be exactly 1
        // when the rule still holds and 0 otherwise.
        const std::string aberto = k.id == cmd::MODELOS ? "219" : "abre";
        EXPECT_EQ(std::count(j.passos.begin(), j.passos.end(), aberto), k.bAbre ? 1 : 0);
        EXPECT_EQ(j.postados, k.bCalcula ? std::vector<int>{cmd::CALCULAR} : std::vector<int>{});
    }
}

// At 40 variables the limit message comes before any save question, even though the model is
// modified.
TEST(IncluirVariavel, FortyVariablesAreRefusedBeforeTheSaveQuestion) {
    JanelaFalsa j;
    j.Cab().nVariaveis = 40;
    j.bModificado = true;
    ComandosJanela c(j);
    c.Executa(cmd::INCLUIR_VARIAVEL);
    EXPECT_EQ(j.mensagens, std::vector<std::string>{"Número máximo de variáveis = 40 !"});
    EXPECT_TRUE(j.perguntas.empty());
}

// A cancelled properties dialog still gets through close, release, library call, re-read and the
// properties step. szAutor stays empty because nothing from the dialog is stored. The command
// gives hint 1 and posts EDITAR_DADOS.
TEST(IncluirVariavel, CancelledPropertiesStillOpenTheDataWindowAndKeepTheHeaderReadBack) {
    JanelaFalsa j;
    j.bOkDialogo = false;
    ComandosJanela c(j);
    c.Executa(cmd::INCLUIR_VARIAVEL);
    EXPECT_EQ(j.passos, (Passos{"fecha", "libera", "biblioteca 2", "rele",
                                "propriedades sem titulo"}));
    EXPECT_EQ(j.Cab().szAutor[0], '\0');
    EXPECT_EQ(j.dicas, std::vector<int>{1});
    EXPECT_EQ(j.postados, std::vector<int>{cmd::EDITAR_DADOS});
}

// A finished properties dialog ends with "salva", and the author it set reaches the header. The
// hints come in the order 1 then 0, and nothing is posted.
TEST(OperarVariavel, FinishedPropertiesAreStoredSavedAndAnnounced) {
    JanelaFalsa j;
    ComandosJanela c(j);
    c.Executa(cmd::OPERAR_VARIAVEL);
    EXPECT_EQ(j.passos, (Passos{"fecha", "libera", "biblioteca 4", "rele",
                                "propriedades sem titulo", "salva"}));
    EXPECT_STREQ(j.Cab().szAutor, "Autora");
    EXPECT_EQ(j.dicas, (std::vector<int>{1, 0}));
    EXPECT_TRUE(j.postados.empty());
}

// A library call that ran but returned false: the windows it closed stay closed and no hint
// follows. The same fake is then reused with the library missing; only mensagens is cleared, so
// just the second message is compared.
TEST(BibliotecaDados, CancelledDialogLeavesWindowsClosedAndSendsNothing) {
    JanelaFalsa j;
    j.chamada = {SituacaoChamada::Executada, false, {}};
    j.abertas = {SlotJanela::Dados};
    ComandosJanela c(j);
    c.Executa(cmd::EXCLUIR_VARIAVEL);
    EXPECT_EQ(j.passos, (Passos{"fecha", "libera", "biblioteca 1"}));
    EXPECT_TRUE(j.abertas.empty());
    EXPECT_TRUE(j.dicas.empty());
    j.chamada = {SituacaoChamada::BibliotecaAusente, false, {}};
    j.mensagens.clear();
    c.Executa(cmd::OPERAR_DADOS);
    EXPECT_EQ(j.mensagens,
              std::vector<std::string>{"Não foi possível carregar a biblioteca libqltDados.so!"});
}

// Rows 2 and 3 carry an exclusion mark and a validation mark. No records only the question. Yes on
// the same fake re-enables all 10 observations, zeroes the validation count, clears the
// calculation and both marks, and gives hint 3.
TEST(Reconsiderar, NoChangesNothingAndYesClearsEveryMark) {
    JanelaFalsa j;
    j.Cab().nCalculado = 1;
    j.Cab().nDadosHabilitados = 8;
    j.modelo.dados[2]->bDesabilitado = 1;
    j.modelo.dados[3]->bValidacao = 1;
    j.Cab().nDadosValidacao = 1;
    j.respostas = {RespostaPergunta::Nao};
    ComandosJanela c(j);
    c.Executa(cmd::RECONSIDERAR_DADOS);
    EXPECT_EQ(j.perguntas, std::vector<std::string>{"Deseja reconsiderar todos os dados ?"});
    EXPECT_EQ(j.passos, Passos{"pergunta"});
    j.respostas = {RespostaPergunta::Sim};
    c.Executa(cmd::RECONSIDERAR_DADOS);
    EXPECT_EQ(j.Cab().nDadosHabilitados, 10);
    EXPECT_EQ(j.Cab().nDadosValidacao, 0);
    EXPECT_EQ(j.Cab().nCalculado, 0);
    EXPECT_EQ(j.modelo.dados[2]->bDesabilitado, 0);
    EXPECT_EQ(j.modelo.dados[3]->bValidacao, 0);
    EXPECT_EQ(j.dicas, std::vector<int>{3});
}

// Here release comes before the dialog step and the close after it, unlike the other commands,
// which close first. It ends by re-reading the header and posting CALCULAR.
TEST(TermoDependente, OkReReadsAndPostsTheCalculationToTheModelWindow) {
    JanelaFalsa j;
    ComandosJanela c(j);
    c.Executa(cmd::TERMO_DEPENDENTE);
    EXPECT_EQ(j.passos, (Passos{"libera", "223", "fecha", "rele"}));
    EXPECT_EQ(j.dicas, std::vector<int>{1});
    EXPECT_EQ(j.postados, std::vector<int>{cmd::CALCULAR});
}

// The open data window is closed through its question first; keeping it stops the rename,
// and a cancelled dialog still marks the model modified.
TEST(AlterarNome, ClosesTheDataWindowThroughItsQuestionThenMarksTheModelModified) {
    struct Caso {
        bool bMantemDados;
        Passos passos;
        std::vector<int> dicas;
    };
    // When the data window closes, the dialog runs and the model is marked modified despite
    // bOkDialogo false. When the window is kept, nothing follows the close and the window stays in
    // abertas.
    const Caso casos[] = {
        {false, {"fecha dados", "179", "modificado"}, {3}},
        {true, {"fecha dados"}, {}},
    };
    for (const Caso& caso : casos) {
        JanelaFalsa j;
        j.abertas = {SlotJanela::Dados};
        j.bMantemDados = caso.bMantemDados;
        j.bOkDialogo = false;
        ComandosJanela c(j);
        c.Executa(cmd::ALTERAR_NOME);
        EXPECT_EQ(j.passos, caso.passos);
        EXPECT_EQ(j.dicas, caso.dicas);
        EXPECT_EQ(j.abertas.count(SlotJanela::Dados), caso.bMantemDados ? 1u : 0u);
    }
}

// The unlock dialog sets bDesbloqueado. Its save question is answered No and the hint is 0. Once
// unlocked, DESPROTEGER's rule turns it off.
TEST(Desproteger, OkUnlocksAsksToSaveAndAnnounces) {
    JanelaFalsa j;
    Bloqueia(j.Cab());
    j.bModificado = true;
    j.respostas = {RespostaPergunta::Nao};
    ComandosJanela c(j);
    ASSERT_TRUE(c.Executa(cmd::DESPROTEGER));
    EXPECT_EQ(j.Cab().bDesbloqueado, 1);
    EXPECT_EQ(j.passos, (Passos{"220", "pergunta"}));
    EXPECT_EQ(j.dicas, std::vector<int>{0});
    EXPECT_FALSE(c.Habilitado(cmd::DESPROTEGER));
}

// The model file and "sub" are created, so "sub/../modelo.qlt" names the same existing file by
// another spelling. The first choice is refused with a message and the dialog comes back; the
// second writes .tzw and reports success.
TEST(Exportar, TheModelsOwnFileIsRefusedUnderAnySpellingAndTheDialogComesBack) {
    PastaTemporaria pasta;
    JanelaFalsa j;
    j.caminho = pasta / "modelo.qlt";
    std::ofstream(j.caminho) << "x";
    std::filesystem::create_directory(pasta / "sub");
    j.arquivosExportacao = {ArquivoExportacao{pasta.Caminho() / "sub" / ".." / "modelo.qlt"},
                            ArquivoExportacao{pasta / "saida.tzw"}};
    ComandosJanela c(j);
    c.Executa(cmd::EXPORTAR);
    EXPECT_EQ(j.mensagens,
              (std::vector<std::string>{
                  "Nome de arquivo inválido. \nVocê não pode salvar o arquivo com o mesmo nome !",
                  "Modelo exportado com sucesso"}));
    EXPECT_EQ(j.passos, (Passos{"fecha", "dialogo modelo", "mensagem", "dialogo modelo", "tzw",
                                "mensagem"}));
}

TEST(Exportar, TheDialogsAnswerDecidesTheFormatAndTheSiblingLimitsApply) {
    PastaTemporaria pasta;
    struct Caso {
        const char* nome;
        bool bPlanilha; // the format the dialog's answer asks for
        int nDados, nVariaveis;
        const char* passo; // the writer, or the refusal
    };
    // The worksheet takes 5000 observations and 40 variables, so the limits apply only to .tzw:
    // 1001 observations or 31 variables are refused, while 1000 and 30 pass. "a.2024" shows that
    // bPlanilha, not the extension, picks the writer.
    const Caso casos[] = {
        {"a.xls", true, 5000, 40, "xls"},      {"a.tzw", false, 1001, 3, "mensagem"},
        {"a.tzw", false, 10, 31, "mensagem"},  {"a.tzw", false, 1000, 30, "tzw"},
        {"a.2024", true, 10, 3, "xls"},        {"a.2024", false, 10, 3, "tzw"},
    };
    for (const Caso& caso : casos) {
        JanelaFalsa j;
        j.Cab().nDados = caso.nDados;
        j.Cab().nVariaveis = caso.nVariaveis;
        j.arquivosExportacao = {ArquivoExportacao{pasta / caso.nome, caso.bPlanilha}};
        ComandosJanela c(j);
        c.Executa(cmd::EXPORTAR);
        // Steps 0 and 1 are the close and the dialog, so step 2 is either the writer or the
        // refusal.
        EXPECT_EQ(j.passos[2], caso.passo) << caso.nome << " " << caso.bPlanilha;
        if (std::string(caso.passo) == "mensagem") {
            EXPECT_EQ(j.mensagens.front(),
                      "A quantidade de dados ou variáveis excede o limite do Tramvo Windows!");
        }
    }
}

// A failed write says why, as a failed save does; a failure whose reason was already told
// (or is unknown) says only that the model was not exported.
TEST(Exportar, FailedExportSaysWhy) {
    // ENOSPC and EROFS add the path and a reason to the message; -1 gives only the bare sentence.
    PastaTemporaria pasta;
    const struct {
        int erro;
        std::string mensagem;
    } casos[] = {
        {ENOSPC, "Não foi possível exportar o modelo\n" + (pasta / "a.xls").string() +
                     "\n\nMotivo: não há espaço livre no disco."},
        {EROFS, "Não foi possível exportar o modelo\n" + (pasta / "a.xls").string() +
                    "\n\nMotivo: o disco só permite leitura."},
        {-1, "Não foi possível exportar o modelo"},
    };
    for (const auto& caso : casos) {
        JanelaFalsa j;
        j.bExportaOk = false;
        j.nErroExportacao = caso.erro;
        j.arquivosExportacao = {ArquivoExportacao{pasta / "a.xls", true}};
        ComandosJanela c(j);
        c.Executa(cmd::EXPORTAR);
        EXPECT_EQ(j.mensagens, std::vector<std::string>{caso.mensagem});
    }
}

// GTK matches a file against the filter's pattern as written: " *.xls" (with a blank) lists
// no workbook in the export's dialog.
TEST(Exportar, TheDialogsFilterPatternsHaveNoBlanks) {
    const std::string filtro = textos_comandos::FILTRO_EXPORTAR;
    std::vector<std::string> partes;
    // Splits on '|' into description and pattern pairs. substr with npos takes the rest of the
    // string, so "A|*.tzw|B|*.xls" gives A, *.tzw, B, *.xls, and the patterns sit at indices 1 and
    // 3.
    for (std::size_t inicio = 0;;) {
        const std::size_t barra = filtro.find('|', inicio);
        partes.push_back(filtro.substr(inicio, barra == std::string::npos ? barra : barra - inicio));
        if (barra == std::string::npos) break;
        inicio = barra + 1;
    }
    ASSERT_EQ(partes.size(), 4u);
    EXPECT_EQ(partes[1], "*.tzw");
    EXPECT_EQ(partes[3], "*.xls");
}

// The data window asks its closing question before a command destroys it: Cancel keeps
// it open and the command stops before anything else happens.
TEST(JanelasResultado, KeepingTheDataWindowOpenStopsTheCommand) {
    // Each of these commands closes the data window first. When it is kept open, the close is the
    // only recorded step.
    for (int id : {cmd::CALCULAR, cmd::EXCLUIR_VARIAVEL, cmd::HABILITAR_VARIAVEIS,
                   cmd::PROPRIEDADES}) {
        JanelaFalsa j;
        j.bMantemDados = true;
        ComandosJanela c(j);
        c.Executa(id);
        EXPECT_EQ(j.passos, Passos{"fecha"}) << id;
    }
}

// Page setup skips the lock, the save question and the close; only its dialog step "212" is
// recorded.
TEST(ConfigurarPagina, OpensItsDialogWithoutGuardsEvenOnALockedModifiedModel) {
    JanelaFalsa j;
    Bloqueia(j.Cab());
    j.bModificado = true;
    j.abertas = {SlotJanela::Dados};
    ComandosJanela c(j);
    EXPECT_TRUE(c.Habilitado(cmd::CONFIGURAR_PAGINA));
    ASSERT_TRUE(c.Executa(cmd::CONFIGURAR_PAGINA));
    EXPECT_EQ(j.passos, Passos{"212"}); // no question, and the data window stays open
    EXPECT_TRUE(j.mensagens.empty());
}

// The analysis-of-variance dialog records "199" alone. OUTLIERS stays disabled until the chosen
// equation has outliers. Once nOutliers[0] is set, it runs "210" then closes the open equation
// window, with no save question despite the modified model.
TEST(AnaliseOutliers, DialogsRunWithoutGuardsAndOnlyTheOutliersCloseTheWindowsAfter) {
    JanelaFalsa j;
    j.Cab().nCalculado = 1;
    Bloqueia(j.Cab()); // neither dialog changes the model: a locked model shows them too
    j.bModificado = true;
    ComandosJanela c(j);
    EXPECT_TRUE(c.Executa(cmd::ANALISE_VARIANCIA));
    EXPECT_EQ(j.passos, Passos{"199"});
    EXPECT_FALSE(c.Habilitado(cmd::OUTLIERS)); // no outliers in the chosen equation
    j.passos.clear();
    j.Cab().nOutliers[0] = 2;
    j.abertas = {SlotJanela::Equacao};
    EXPECT_TRUE(c.Executa(cmd::OUTLIERS));
    EXPECT_EQ(j.passos, (Passos{"210", "fecha"}));
    EXPECT_TRUE(j.abertas.empty());
    EXPECT_TRUE(j.perguntas.empty());
    // Without the dialogs (the results subsystem absent) both stay disabled.
    j.indisponiveis = {cmd::ANALISE_VARIANCIA, cmd::OUTLIERS};
    EXPECT_FALSE(c.Habilitado(cmd::ANALISE_VARIANCIA));
    EXPECT_FALSE(c.Habilitado(cmd::OUTLIERS));
}

// With 3 enabled variables, 3 enabled observations are refused before any close, and 4 pass. The
// cancelled dialog then leaves only the close and "229".
TEST(TreinamentoRNA, DataGuardCountsTheEnabledVariables) {
    JanelaFalsa j; // 3 enabled variables
    j.Cab().nDadosHabilitados = 3;
    ComandosJanela c(j);
    c.Executa(cmd::TREINAMENTO_RNA);
    EXPECT_EQ(j.mensagens, std::vector<std::string>{"Número de dados insuficiente !"});
    EXPECT_EQ(j.passos, Passos{"mensagem"});
    j.mensagens.clear();
    j.passos.clear();
    j.Cab().nDadosHabilitados = 4;
    j.bOkDialogo = false;
    c.Executa(cmd::TREINAMENTO_RNA);
    EXPECT_EQ(j.passos, (Passos{"fecha", "229"}));
}

TEST(TreinamentoRNA, FecharWritesNothingAndLeavesTheModelUnmodified) {
    JanelaFalsa j;
    // Byte copy of the header, compared with memcmp after the cancelled dialog, so no field may
    // change.
    const CabecalhoModelo antes = j.Cab();
    j.bOkDialogo = false;
    ComandosJanela c(j);
    c.Executa(cmd::TREINAMENTO_RNA);
    EXPECT_FALSE(j.bModificado);
    EXPECT_EQ(std::memcmp(&antes, &j.Cab(), sizeof antes), 0);
}

TEST(TreinamentoRNA, AFailedTrainingSpeaksAfterTheProgressDialogIsGone) {
    JanelaFalsa j;
    // Nothing exists at this path, so the training rows cannot be read. The options effect sets 77
    // epochs on the copy the dialog edits.
    j.caminho = "/nao/existe/modelo.qlt"; // the training rows cannot be read
    j.efeitoOpcoes = [](CabecalhoModelo& copia) { copia.nEpocas = 77; };
    ComandosJanela c(j);
    c.Executa(cmd::TREINAMENTO_RNA);
    // The model is marked modified before training, and the failure message comes only after the
    // "230" progress dialog is destroyed. The accepted epochs stay in the header even though the
    // training failed.
    EXPECT_EQ(j.passos, (Passos{"fecha", "229", "modificado", "230", "230 destruido", "mensagem"}));
    EXPECT_EQ(j.mensagens, std::vector<std::string>{"Não foi possível concluir o treinamento!"});
    EXPECT_EQ(j.Cab().nEpocas, 77); // the accepted options reached the model
}
