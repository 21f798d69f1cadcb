// libqltCalcular.so as the program uses it: loaded by absolute path for one call of an
// export and unloaded again. Only the two exports are visible.
#include "libs/calcular/textos_calculo.h"
#include "tests/libs/calcular/modelo_teste.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <filesystem>

namespace {

using Exportacao = unsigned char (*)(const char*);
const std::filesystem::path BIBLIOTECA = std::filesystem::path(QLT_BIN_DIR) / "libqltCalcular.so";

int Threads() {
    int n = 0;
    for ([[maybe_unused]] const auto& t : std::filesystem::directory_iterator("/proc/self/task"))
        ++n;
    return n;
}

unsigned char Chama(const char* nome, const std::filesystem::path& arquivo,
                    const std::filesystem::path& biblioteca = BIBLIOTECA) {
    void* h = ::dlopen(biblioteca.c_str(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(h, nullptr) << ::dlerror();
    if (!h) return 0;
    auto f = reinterpret_cast<Exportacao>(::dlsym(h, nome));
    EXPECT_NE(f, nullptr) << nome;
    const unsigned char r = f ? f(arquivo.c_str()) : 0;
    EXPECT_EQ(::dlclose(h), 0);
    return r;
}

std::filesystem::path ModeloTrees(const PastaTemporaria& pasta) {
    ModeloColunas m(LeColunasCsv(QLT_FIXTURES_DIR "/trees.csv"));
    m.Codigos({TRANSF_LN, TRANSF_LN, TRANSF_LN});
    m.cab->nEquacoes = 5;
    const auto arquivo = pasta / "trees.qlt";
    EXPECT_TRUE(m.Grava(arquivo));
    return arquivo;
}

} // namespace

TEST(Biblioteca, ExportsOnlyDirigidoAndCalcula) {
    void* h = ::dlopen(BIBLIOTECA.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(h, nullptr) << ::dlerror();
    EXPECT_NE(::dlsym(h, "Dirigido"), nullptr);
    EXPECT_NE(::dlsym(h, "Calcula"), nullptr);
    for (const char* interno :
         {"CalculaModelo", "CalculaDirigido", "ResolveSistema",
          "_Z14ResolveSistemaRSt5arrayIS_IdLm40EELm40EEiPd",
          "_Z13CalculaModeloRKNSt10filesystem7__cxx114pathER16InterfaceCalculoS4_"})
        EXPECT_EQ(::dlsym(h, interno), nullptr) << interno;
    ::dlclose(h);
}

TEST(Biblioteca, DirigidoComputesTheStoredCombinationAsTheOnlyEquation) {
    PastaTemporaria pasta;
    const auto arquivo = ModeloTrees(pasta);
    ASSERT_EQ(Chama("Dirigido", arquivo), 1);
    auto cab = std::make_unique<CabecalhoModelo>();
    ASSERT_TRUE(LeCabecalhoModelo(arquivo, cab.get()));
    EXPECT_EQ(cab->nEquacoes, 1);
    EXPECT_EQ(cab->nCalculado, METODO_DIRIGIDO);
    EXPECT_NEAR(cab->dCoeficiente[0][0], 1.9826499102842861, 1e-12);
    EXPECT_EQ(Chama("Dirigido", pasta / "nao_existe.qlt"), 0);
    EXPECT_EQ(Chama("Calcula", pasta / "nao_existe.qlt"), 0); // no window: fails at the header
}

TEST(Biblioteca, FiftyLoadsAndCallsLeaveNoThreadBehind) {
    PastaTemporaria pasta;
    const auto arquivo = ModeloTrees(pasta);
    Chama("Dirigido", arquivo); // the first load brings in the toolkit's libraries
    const int antes = Threads();
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(Chama("Dirigido", arquivo), 1) << i;
    EXPECT_EQ(Threads(), antes);
}

// The library reads "sndc.dat" in the folder of the program that loaded it (this test
// program's folder holds a copy of the program's tables), never beside itself: a copy of
// the library in another folder, beside a table that no F reaches, still gives the level
// of the program's table. The trees model's F (2 and 28 degrees of freedom) is about 600,
// far above the 1 % critical value 5.45.
TEST(Biblioteca, ACopyLoadedFromAnotherFolderReadsTheProgramsTables) {
    PastaTemporaria pasta;
    const auto arquivo = ModeloTrees(pasta);
    const auto copia = pasta / "libqltCalcular.so";
    std::filesystem::copy_file(BIBLIOTECA, copia);
    const double inalcancaveis[5] = {1e9, 2e9, 3e9, 4e9, 5e9};
    GravaTabelaF(pasta.Caminho(), inalcancaveis);
    const auto programa = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    ASSERT_TRUE(std::filesystem::exists(programa / "sndc.dat")) << programa;
    ASSERT_EQ(Chama("Dirigido", arquivo, copia), 1);
    auto cab = std::make_unique<CabecalhoModelo>();
    ASSERT_TRUE(LeCabecalhoModelo(arquivo, cab.get()));
    EXPECT_EQ(cab->dSignificanciaModelo[0], double(0.99f));
}
