// The program's options in the profile: defaults, round trip, raw values of the wrong
// size, and the stored window rectangle against the screen.
#include "shell/nucleo/opcoes_programa.h"
#include "shell/nucleo/perfil_memoria.h"

#include <gtest/gtest.h>

// The final argument to LeOpcoes decides the default unit. With true, nUnidade comes out 1; the
// second read at the end of this test passes false and gets 0 from the same empty profile.
TEST(OpcoesPrograma, EmptyProfileGivesTheDefaults) {
    PerfilMemoria perfil;
    OpcoesPrograma o;
    EstilosGraficos estilos{};
    LeOpcoes(perfil, o, estilos, 1920, 1080, true);
    EXPECT_EQ(o.bPrimeiraVez, 1);
    EXPECT_EQ(o.bSelecaoPalavra, 1);
    EXPECT_EQ(o.nUnidade, 1); // centimetres on a metric locale
    EXPECT_EQ(o.bMaximizada, 0);
    EXPECT_TRUE(o.rectJanela.Vazio());
    EXPECT_EQ(o.rectMargens, (RetanguloPerfil{1700, 1440, 1700, 1440}));
    // The expected styles are built by running DefinePadroes on a fresh EstilosGraficos. Both
    // sides are compared through SerializaEstilos.
    EXPECT_EQ(SerializaEstilos(estilos), SerializaEstilos([] {
                  EstilosGraficos p;
                  DefinePadroes(p);
                  return p;
              }()));
    EXPECT_EQ(o.editor[0].nQuebra, 0);
    EXPECT_EQ(o.editor[1].nQuebra, 1);
    EXPECT_EQ(o.editor[2].nQuebra, 2); // Word 6 and Write wrap to the ruler
    EXPECT_EQ(o.editor[3].nQuebra, 2);
    LeOpcoes(perfil, o, estilos, 1920, 1080, false);
    EXPECT_EQ(o.nUnidade, 0); // inches elsewhere
}

// Everything is written with GravaOpcoes and then read back into a fresh OpcoesPrograma and a
// zeroed EstilosGraficos. Each value that comes back must come from the profile, not from the
// written objects.
TEST(OpcoesPrograma, ValuesRoundTripThroughTheProfile) {
    PerfilMemoria perfil;
    OpcoesPrograma o;
    EstilosGraficos estilos;
    DefinePadroes(estilos);
    estilos[3].crPontos = 0x123456;
    o.bSelecaoPalavra = 0;
    o.nUnidade = 3;
    o.bMaximizada = 1;
    o.rectJanela = {10, 20, 810, 620};
    o.rectMargens = {1000, 900, 800, 700};
    o.editor[2].layout = {1, 2, 3};
    o.editor[2].nQuebra = 2;
    GravaOpcoes(perfil, o, estilos);
    // The unit is stored as decimal text under the Options section.
    EXPECT_EQ(perfil.Valor("Options", "Units").value_or(""), "3");

    OpcoesPrograma lido;
    EstilosGraficos estilosLidos{};
    LeOpcoes(perfil, lido, estilosLidos, 1920, 1080, true);
    EXPECT_EQ(lido.bSelecaoPalavra, 0);
    EXPECT_EQ(lido.nUnidade, 3);
    EXPECT_EQ(lido.bMaximizada, 1);
    EXPECT_EQ(lido.rectJanela, o.rectJanela);
    EXPECT_EQ(lido.rectMargens, o.rectMargens);
    EXPECT_EQ(lido.editor[2].layout, (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(lido.editor[2].nQuebra, 2);
    EXPECT_EQ(estilosLidos[3].crPontos, 0x123456);
    EXPECT_TRUE(lido.bLidas);
}

// 15 and 17 bytes sit one either side of the 16 bytes a rectangle takes (see BytesRetangulo
// below). Zero and 1343 are also tried. Every one of these sizes must be rejected for all three
// keys, leaving the defaults.
TEST(OpcoesPrograma, RawValuesOfTheWrongSizeGiveTheDefaults) {
    for (std::size_t tamanho : {std::size_t{0}, std::size_t{15}, std::size_t{17}, std::size_t{1343}}) {
        PerfilMemoria perfil;
        const std::vector<std::uint8_t> lixo(tamanho, 0x7F);
        perfil.GravaBinario("Options", "FrameRect", lixo);
        perfil.GravaBinario("Options", "PageMargin", lixo);
        perfil.GravaBinario("Options", "Graficos", lixo);
        OpcoesPrograma o;
        EstilosGraficos estilos{};
        LeOpcoes(perfil, o, estilos, 1920, 1080, true);
        EXPECT_TRUE(o.rectJanela.Vazio()) << tamanho;
        EXPECT_EQ(o.rectMargens, (RetanguloPerfil{1700, 1440, 1700, 1440})) << tamanho;
        EstilosGraficos padrao;
        DefinePadroes(padrao);
        EXPECT_EQ(SerializaEstilos(estilos), SerializaEstilos(padrao)) << tamanho;
    }
}

// Each of the four ints becomes 4 bytes, lowest byte first. So -2 becomes FE FF FF FF in two's
// complement, and 0x01020304 becomes 04 03 02 01.
TEST(OpcoesPrograma, RectangleBytesAreLittleEndianLeftTopRightBottom) {
    const auto b = BytesRetangulo({1, -2, 0x01020304, 4});
    EXPECT_EQ(b, (std::vector<std::uint8_t>{1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 4, 3, 2, 1, 4, 0,
                                             0, 0}));
}

TEST(OpcoesPrograma, StoredRectangleOffTheScreenIsIgnored) {
    struct Caso {
        RetanguloPerfil guardado;
        RetanguloPerfil esperado;
    };
    // The screen is 1920 wide. Starting at 1915 leaves 5 pixels visible and the rectangle is
    // dropped. Starting at 1900 leaves 20 pixels, so it is kept with its right edge cut to 1920. A
    // rectangle wholly at negative coordinates is dropped.
    const Caso casos[] = {
        {{100, 100, 900, 700}, {100, 100, 900, 700}},
        {{1915, 100, 2500, 700}, {}},          // 5 pixels left on the screen
        {{1900, 100, 2500, 700}, {1900, 100, 1920, 700}},
        {{-500, -500, -10, -10}, {}},
    };
    for (const Caso& caso : casos) {
        PerfilMemoria perfil;
        perfil.GravaBinario("Options", "FrameRect", BytesRetangulo(caso.guardado));
        OpcoesPrograma o;
        EstilosGraficos estilos;
        LeOpcoes(perfil, o, estilos, 1920, 1080, true);
        EXPECT_EQ(o.rectJanela, caso.esperado);
    }
    // PosicaoValida takes 1920 as outside a 1920-wide screen, and an empty rectangle is never
    // valid.
    EXPECT_TRUE(PosicaoValida({100, 100, 900, 700}, 1920, 1080));
    EXPECT_FALSE(PosicaoValida({100, 100, 1920, 700}, 1920, 1080)); // right edge is outside
    EXPECT_FALSE(PosicaoValida({}, 1920, 1080));
}
