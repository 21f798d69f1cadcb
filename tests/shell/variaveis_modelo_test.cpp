// The model dialogs' changes to the variables, checked on model files: what the file
// holds after choosing the dependent variable, and what the header holds after renaming
// and enabling or disabling variables.
#include "shell/nucleo/variaveis_modelo.h"
#include "model/cp1252.h"
#include "tests/comum/modelo_sintetico.h"
#include "tests/shell/documento_arquivo.h"
#include "tests/comum/bytes_arquivo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// A calculated model with a trained network: K = 4 (X1..X4, X4 dependent), N = 3.
struct ModeloEmArquivo : ::testing::Test {
    // Each test gets a new fixture, and with it its own temporary folder and model file, so no
    // test sees another's changes.
    PastaTemporaria pasta;
    fs::path arquivo = pasta / "m.qlt";

    // Writes four variables with descriptions "Descrição 1" to "Descrição 4", marks the model
    // calculated and trained, and colours one cell, giving the later checks something to see move
    // or be cleared.
    void SetUp() override {
        ModeloSintetico mod(4, 3);
        for (int v = 0; v < 4; ++v)
            GravaTextoFixo(mod.cab->szDescricoes[v], "Descrição " + std::to_string(v + 1));
        mod.cab->nCalculado = 1;
        mod.cab->bRedeTreinada = 1;
        // Row 1 of X2 gets a background colour, so the swap test can find that format again at
        // position 3.
        mod.dados[1]->crFundo[1] = 0x00FF00;
        ASSERT_EQ(GravaModelo(arquivo, *mod.cab, &mod.dados, &mod.avaliandos), 1);
    }
};

// The dependent variable is X4 at index 3; choosing index 1 swaps X2 and X4, so names,
// descriptions, enabled flags, values and cell formats of slots 1 and 3 all trade places.
TEST_F(ModeloEmArquivo, DependentChosenBelowTheLastSwapsItWithTheLastInTheSavedFile) {
    DocumentoArquivo doc(arquivo);
    EXPECT_EQ(AplicaTermoDependente(doc, 1), ResultadoTermoDependente::Gravado);

    auto dono = std::make_unique<CabecalhoModelo>();
    CabecalhoModelo& cab = *dono;
    ListaDados dados;
    ListaAvaliandos avaliandos;
    ASSERT_EQ(LeCabecalhoModelo(arquivo, &cab), 1);
    ASSERT_EQ(LeRegistrosModelo(arquivo, cab, dados, avaliandos), 1);
    // The dependent index stays 3: the chosen variable moves to the last slot, and the index does
    // not follow it.
    EXPECT_EQ(cab.nDependente, 3);
    EXPECT_EQ(NomesVariaveis(cab), (std::vector<std::string>{"X1", "X4", "X3", "X2"}));
    EXPECT_EQ(DescricaoVariavel(cab, 3), "Descrição 2");
    EXPECT_EQ(cab.bHabilitada[1], 0); // the former dependent variable, now at 1
    EXPECT_EQ(cab.bHabilitada[3], 1);
    EXPECT_EQ(cab.nCalculado, 0);
    EXPECT_EQ(cab.bRedeTreinada, 0);
    for (int r = 0; r < 3; ++r) {
        // In every row, column 1 now holds the value first written to column 3, and the reverse.
        EXPECT_EQ(dados[r]->dValores[1], ModeloSintetico::Valor(r, 3));
        EXPECT_EQ(dados[r]->dValores[3], ModeloSintetico::Valor(r, 1));
    }
    EXPECT_EQ(dados[1]->crFundo[3], 0x00FF00); // the cell format moves with its value
}

TEST_F(ModeloEmArquivo, ChoosingTheCurrentDependentOrNoVariableChangesNothing) {
    const std::string antes = LeBytes(arquivo);
    // 3 is already the dependent, -1 is no selection, and 4 and 40 lie past K = 4; each must leave
    // the document unsaved and the header untouched.
    for (int s : {3, -1, 4, 40}) {
        DocumentoArquivo doc(arquivo);
        EXPECT_EQ(AplicaTermoDependente(doc, s), ResultadoTermoDependente::Inalterado) << s;
        EXPECT_EQ(doc.nSalvamentos, 0);
        EXPECT_EQ(doc.Cabecalho().nDependente, 3);
        EXPECT_EQ(doc.Cabecalho().nCalculado, 1);
    }
    EXPECT_EQ(LeBytes(arquivo), antes);
}

TEST_F(ModeloEmArquivo, RecordsThatCannotBeLoadedLeaveHeaderAndFileAsTheyWere) {
    const std::string antes = LeBytes(arquivo);
    DocumentoArquivo doc(arquivo);
    // This makes record loading fail, so the swap must give up before it changes the in-memory
    // header.
    doc.bFalhaCarga = true;
    EXPECT_EQ(AplicaTermoDependente(doc, 0), ResultadoTermoDependente::SemDados);
    EXPECT_EQ(doc.Cabecalho().nDependente, 3);
    EXPECT_EQ(NomesVariaveis(doc.Cabecalho())[0], "X1");
    EXPECT_EQ(doc.nSalvamentos, 0);
    EXPECT_EQ(LeBytes(arquivo), antes);
}

TEST_F(ModeloEmArquivo, FailedSaveReleasesRecordsAndRereadsTheHeader) {
    const std::string antes = LeBytes(arquivo);
    DocumentoArquivo doc(arquivo);
    // This makes the save fail after the swap was made in memory; the document must drop its
    // records and reread the header from the file.
    doc.bFalhaGravacao = true;
    EXPECT_EQ(AplicaTermoDependente(doc, 0), ResultadoTermoDependente::FalhaGravacao);
    // Memory agrees with the untouched file again.
    EXPECT_FALSE(doc.Carregados());
    EXPECT_EQ(doc.Cabecalho().nDependente, 3);
    EXPECT_EQ(doc.Cabecalho().nCalculado, 1);
    EXPECT_EQ(NomesVariaveis(doc.Cabecalho()), (std::vector<std::string>{"X1", "X2", "X3", "X4"}));
    EXPECT_EQ(LeBytes(arquivo), antes);
}

// The call is all or nothing: a rejected list leaves every name as it was.
TEST(GravaNomesVariaveis, WritesEveryNameOrNone) {
    ModeloSintetico mod(3, 0);
    CabecalhoModelo& cab = *mod.cab;
    EXPECT_TRUE(GravaNomesVariaveis(cab, {"Área", "", "Preço unitário"}));
    EXPECT_EQ(NomesVariaveis(cab), (std::vector<std::string>{"Área", "", "Preço unitário"}));
    EXPECT_EQ(static_cast<unsigned char>(cab.szNomes[0][0]), 0xC1); // Windows-1252 "Á"

    const std::vector<std::vector<std::string>> recusadas = {
        {"A", "B"}, // not K names
        {"A", "B", "C", "D"},
        {"A", "Ω", "C"},                        // no Windows-1252 byte
        {"A", std::string(26, 'b'), "C"},       // 26 characters
        {"A", "B", std::string("\xff\xfe", 2)}, // not UTF-8
    };
    // Name 0 is still "Área" after each refusal, which shows that no earlier name in the list was
    // written.
    for (const auto& nomes : recusadas) {
        EXPECT_FALSE(GravaNomesVariaveis(cab, nomes));
        EXPECT_EQ(NomesVariaveis(cab)[0], "Área");
    }
    // 25 accented characters are 25 bytes in the file: they fit the 31-byte field.
    std::string vinteCinco;
    // Each "ç" is two bytes in UTF-8, so this 50-byte string has 25 characters and still passes
    // the 25-character limit.
    for (int i = 0; i < 25; ++i)
        vinteCinco += "ç";
    EXPECT_TRUE(GravaNomesVariaveis(cab, {vinteCinco, "B", "C"}));
    EXPECT_EQ(NomesVariaveis(cab)[0], vinteCinco);
}

TEST(NomeVariavelValido, CountsCharactersNotBytes) {
    EXPECT_TRUE(NomeVariavelValido(""));
    EXPECT_TRUE(NomeVariavelValido(std::string(25, 'x')));
    EXPECT_FALSE(NomeVariavelValido(std::string(26, 'x')));
    EXPECT_TRUE(NomeVariavelValido("Distância ao pólo (km)"));
    // Two characters, but neither has a Windows-1252 byte, so the name is refused.
    EXPECT_FALSE(NomeVariavelValido("日本"));
}

// Enabling and disabling work on the header only; ConcluiReconsiderarVariaveis then clears the
// calculated and trained flags, marks the document modified and records hint 1.
TEST_F(ModeloEmArquivo, ReconsiderMarksAndClearsAtOnceAndEndsNotCalculatedNorTrained) {
    DocumentoArquivo doc(arquivo);
    CabecalhoModelo& cab = doc.Cabecalho();
    // Disabling and enabling again the same variable still counts as a change.
    EXPECT_TRUE(DefineVariavelHabilitada(cab, 3, false));
    EXPECT_EQ(cab.bHabilitada[3], 0);
    EXPECT_TRUE(DefineVariavelHabilitada(cab, 3, true));
    EXPECT_EQ(cab.bHabilitada[3], 1);
    ConcluiReconsiderarVariaveis(doc);
    EXPECT_EQ(cab.nCalculado, 0);
    EXPECT_EQ(cab.bRedeTreinada, 0);
    EXPECT_TRUE(doc.bModificado);
    EXPECT_EQ(doc.dicas, std::vector<int>{1});
    // Index 4 and index -1 lie outside X1..X4, so the call returns false.
    EXPECT_FALSE(DefineVariavelHabilitada(cab, 4, true));
    EXPECT_FALSE(DefineVariavelHabilitada(cab, -1, true));
}

} // namespace
