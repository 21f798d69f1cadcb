// The tips of the day: which tip a reader shows, where the next one starts, and what it
// leaves in the profile section "Tip".
#include "shell/nucleo/leitor_dicas.h"
#include "shell/nucleo/perfil_memoria.h"
#include "resources/textos.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/shell/notificador_teste.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace fs = std::filesystem;

// Lines starting with ';', empty lines and lines starting with a space or tab are skipped, which
// leaves three tips. The "\r\n" ending must not show up in "Segunda dica.".
const char* const DICAS = "; comentário\n"
                          "Primeira dica.\n"
                          "\n"
                          " linha com espaço: ignorada\n"
                          "\tcom tabulação: ignorada\n"
                          "Segunda dica.\r\n"
                          "Terceira dica.\n";

// Each test gets a temporary folder, an in-memory profile and a notifier that collects messages in
// mensagens.
struct CenarioDicas : ::testing::Test {
    PastaTemporaria pasta;
    fs::path arquivo = pasta / "tips.txt";
    PerfilMemoria perfil;
    NotificadorTeste notificador;

    // Binary mode keeps "\r\n" as written, so stored byte positions match the text given.
    void Grava(const std::string& texto) { std::ofstream(arquivo, std::ios::binary) << texto; }
    // The stamp of the file as stored, so that the stored position counts.
    void PerfilAtual(int nPosicao) {
        perfil.GravaTexto("Tip", "TimeStamp", LeitorDicas::CarimboArquivo(arquivo));
        perfil.GravaInteiro("Tip", "FilePos", nPosicao);
    }
    // Each call builds a new reader. Construction reads one tip and stores the next position, so
    // successive calls page through the file.
    std::string DicaLida() { return LeitorDicas(arquivo, perfil, notificador).Dica(); }
};

// After the third tip the reader wraps to the first.
TEST_F(CenarioDicas, EachConstructionShowsTheNextTipAndWrapsAtTheEnd) {
    Grava(DICAS);
    PerfilAtual(0);
    const char* esperadas[] = {"Primeira dica.", "Segunda dica.", "Terceira dica.",
                               "Primeira dica.", "Segunda dica."};
    for (const char* e : esperadas)
        EXPECT_EQ(DicaLida(), e);
    EXPECT_TRUE(notificador.mensagens.empty());
}

TEST_F(CenarioDicas, NextTipPagesThroughWithinOneReader) {
    Grava(DICAS);
    PerfilAtual(0);
    {
        LeitorDicas leitor(arquivo, perfil, notificador);
        EXPECT_TRUE(leitor.PodeAvancar());
        leitor.LeProximaDica();
        EXPECT_EQ(leitor.Dica(), "Segunda dica.");
    }
    // The stored position is just past the tip on show.
    EXPECT_EQ(DicaLida(), "Terceira dica.");
}

// A stamp that differs from the file's makes the reader ignore FilePos. It starts at the first tip
// and stores the file's current stamp.
TEST_F(CenarioDicas, NewTimeStampStartsAgainAtTheFirstTip) {
    Grava(DICAS);
    perfil.GravaTexto("Tip", "TimeStamp", "Mon Jan  1 00:00:00 1990");
    perfil.GravaInteiro("Tip", "FilePos", 40); // a position inside the old file
    EXPECT_EQ(DicaLida(), "Primeira dica.");
    EXPECT_EQ(perfil.Valor("Tip", "TimeStamp"), LeitorDicas::CarimboArquivo(arquivo));
    // The same stamp is kept from then on.
    EXPECT_EQ(DicaLida(), "Segunda dica.");
}

// StartUp 1 hides the tip at startup, yet the stored position still moves. It moves past the
// comment line and the first tip, newlines included, counted in bytes by size().
TEST_F(CenarioDicas, ConstructionAdvancesThePositionEvenWhenTheTipIsNotShown) {
    Grava(DICAS);
    PerfilAtual(0);
    perfil.GravaInteiro("Tip", "StartUp", 1);
    {
        LeitorDicas leitor(arquivo, perfil, notificador);
        EXPECT_FALSE(leitor.ExibirNaAbertura());
    }
    const std::string ateSegunda = "; comentário\nPrimeira dica.\n";
    EXPECT_EQ(perfil.Valor("Tip", "FilePos"), std::to_string(ateSegunda.size()));
}

// A missing StartUp or 0 shows the tip; any nonzero value hides it. GravaExibirNaAbertura stores
// the inverse: false writes "1" and true writes "0".
TEST_F(CenarioDicas, ShowFlagFollowsStartUpAndClosingWritesIt) {
    Grava(DICAS);
    struct Caso {
        std::optional<int> inicial;
        bool exibe;
    } casos[] = {{std::nullopt, true}, {0, true}, {1, false}, {7, false}};
    for (const auto& c : casos) {
        PerfilMemoria p;
        if (c.inicial) p.GravaInteiro("Tip", "StartUp", *c.inicial);
        LeitorDicas leitor(arquivo, p, notificador);
        EXPECT_EQ(leitor.ExibirNaAbertura(), c.exibe);
    }
    LeitorDicas leitor(arquivo, perfil, notificador);
    leitor.GravaExibirNaAbertura(false);
    EXPECT_EQ(perfil.Valor("Tip", "StartUp"), "1");
    leitor.GravaExibirNaAbertura(true);
    EXPECT_EQ(perfil.Valor("Tip", "StartUp"), "0");
}

// Without a file the reader shows Texto(370), cannot advance and sends no message. The profile
// keeps FilePos at 12 and gets no TimeStamp.
TEST_F(CenarioDicas, MissingFileShowsItsMessageAndStoresNoPosition) {
    perfil.GravaInteiro("Tip", "FilePos", 12);
    {
        LeitorDicas leitor(arquivo, perfil, notificador);
        EXPECT_FALSE(leitor.ArquivoAberto());
        EXPECT_FALSE(leitor.PodeAvancar());
        EXPECT_EQ(leitor.Dica(), Texto(370));
        leitor.LeProximaDica();
        EXPECT_EQ(leitor.Dica(), Texto(370));
    }
    EXPECT_EQ(perfil.Valor("Tip", "FilePos"), "12");
    EXPECT_FALSE(perfil.Valor("Tip", "TimeStamp"));
    EXPECT_TRUE(notificador.mensagens.empty());
}

// The file opens, but with no tip line PodeAvancar is false, so the reader does not search around
// the file forever.
TEST_F(CenarioDicas, FileWithoutTipLinesShowsTheMissingFileTextInsteadOfLooping) {
    for (const char* conteudo : {"", "; só comentários\n\n   \n\t\n", "\n\n\n"}) {
        Grava(conteudo);
        PerfilMemoria p;
        LeitorDicas leitor(arquivo, p, notificador);
        EXPECT_TRUE(leitor.ArquivoAberto());
        EXPECT_FALSE(leitor.PodeAvancar());
        EXPECT_EQ(leitor.Dica(), Texto(370)) << "conteúdo: " << conteudo;
    }
    EXPECT_TRUE(notificador.mensagens.empty());
}

// A negative position gives an empty tip and exactly one message. Afterwards a sane position is
// stored, so the next reader starts at the first tip.
TEST_F(CenarioDicas, UnreachablePositionShowsMessage363AndNoTip) {
    Grava(DICAS);
    PerfilAtual(-5);
    {
        LeitorDicas leitor(arquivo, perfil, notificador);
        EXPECT_EQ(leitor.Dica(), "");
        ASSERT_EQ(notificador.mensagens.size(), 1u);
        EXPECT_EQ(notificador.mensagens[0], Texto(363));
    }
    // The reader is back at a sane position afterwards.
    EXPECT_EQ(DicaLida(), "Primeira dica.");
}

// A position past the end wraps to the first tip without any message.
TEST_F(CenarioDicas, PositionPastTheEndWrapsToTheFirstTip) {
    Grava(DICAS);
    PerfilAtual(100000);
    EXPECT_EQ(DicaLida(), "Primeira dica.");
    EXPECT_TRUE(notificador.mensagens.empty());
}

// A 1500-character line comes out as two tips, 999 then 501 characters, before "Curta.".
TEST_F(CenarioDicas, LongLineIsReadIn999CharacterPieces) {
    Grava(std::string(1500, 'a') + "\nCurta.\n");
    PerfilAtual(0);
    EXPECT_EQ(DicaLida(), std::string(999, 'a'));
    EXPECT_EQ(DicaLida(), std::string(501, 'a'));
    EXPECT_EQ(DicaLida(), "Curta.");
}

TEST(CarimboArquivo, HasTheCtimeForm) {
    PastaTemporaria pasta;
    std::ofstream(pasta / "a.txt") << "x\n";
    const std::string c = LeitorDicas::CarimboArquivo(pasta / "a.txt");
    // "Wed Jun 30 21:49:08 1993"
    ASSERT_EQ(c.size(), 24u) << c;
    EXPECT_EQ(c[3], ' ');
    EXPECT_EQ(c[13], ':');
    EXPECT_EQ(c[16], ':');
    // A file that does not exist gives an empty stamp.
    EXPECT_EQ(LeitorDicas::CarimboArquivo(pasta / "nada.txt"), "");
}

} // namespace
