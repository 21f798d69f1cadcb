// The companion-library loader against stand-in libraries built with the tests: a
// missing library, a missing entry, both return widths, and the path passed as the file
// system's own bytes.
#include "model/biblioteca_companheira.h"
#include "tests/comum/modelo_sintetico.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Folder of the libraries that the successful calls below reach. Even here the Dados library has
// no entry for ORDINAL_INCLUI_VARIAVEL, so a missing entry is also checked in a library that did
// load.
const fs::path kCompleta = fs::path(QLT_FALSAS_DIR) / "completa";
// Folder whose Calcular library loads but has no entry for ORDINAL_DIRIGIDO.
const fs::path kSemEntrada = fs::path(QLT_FALSAS_DIR) / "sem_entrada";

// Ordinals count from 1 within each library: Calcular has two entries and Dados four. Any ordinal
// outside that range, zero included, maps to nullptr rather than to a name.
TEST(BibliotecaCompanheira, TableFromOrdinalToExportedName) {
    using B = BibliotecaQlt;
    EXPECT_STREQ(BibliotecaCompanheira::NomeEntrada(B::Calcular, 1), "Dirigido");
    EXPECT_STREQ(BibliotecaCompanheira::NomeEntrada(B::Calcular, 2), "Calcula");
    EXPECT_EQ(BibliotecaCompanheira::NomeEntrada(B::Calcular, 3), nullptr);
    EXPECT_STREQ(BibliotecaCompanheira::NomeEntrada(B::Dados, 1), "ExcluiVariavel");
    EXPECT_STREQ(BibliotecaCompanheira::NomeEntrada(B::Dados, 2), "IncluiVariavel");
    EXPECT_STREQ(BibliotecaCompanheira::NomeEntrada(B::Dados, 3), "OperaDado");
    EXPECT_STREQ(BibliotecaCompanheira::NomeEntrada(B::Dados, 4), "OperaVariavel");
    EXPECT_EQ(BibliotecaCompanheira::NomeEntrada(B::Dados, 0), nullptr);
}

TEST(BibliotecaCompanheira, MissingLibraryIsReportedWithItsRealFileName) {
    PastaTemporaria vazia;
    BibliotecaCompanheira b(vazia.Caminho());
    // An empty folder holds no library, so the call stops at loading and never looks up the entry.
    const auto r = b.Chama(BibliotecaQlt::Dados, ORDINAL_OPERA_DADO, vazia / "m.qlt");
    EXPECT_EQ(r.situacao, SituacaoChamada::BibliotecaAusente);
    EXPECT_EQ(BibliotecaCompanheira::MensagemBibliotecaAusente(BibliotecaQlt::Dados),
              "Não foi possível carregar a biblioteca libqltDados.so!");
    // The opening message and the per-library one differ by the space before the exclamation mark,
    // and both texts are compared exactly.
    EXPECT_EQ(BibliotecaCompanheira::MensagemBibliotecaAusenteAbertura(),
              "Não foi possível carregar a biblioteca libqltCalcular.so !");
}

TEST(BibliotecaCompanheira, NeverFallsBackToTheSystemSearchPath) {
    // A relative program folder still names one absolute file.
    BibliotecaCompanheira b("pasta/relativa");
    // The path is built absolute even from a relative folder, so the loader is handed a path and
    // not a bare name to look up in its own search directories.
    EXPECT_TRUE(b.Caminho(BibliotecaQlt::Calcular).is_absolute());
    EXPECT_EQ(b.Caminho(BibliotecaQlt::Calcular).filename(), "libqltCalcular.so");
}

TEST(BibliotecaCompanheira, MissingEntryIsReportedPerLibrary) {
    BibliotecaCompanheira b(kSemEntrada);
    EXPECT_EQ(b.Chama(BibliotecaQlt::Calcular, ORDINAL_DIRIGIDO, "x").situacao,
              SituacaoChamada::EntradaAusente);
    BibliotecaCompanheira c(kCompleta);
    EXPECT_EQ(c.Chama(BibliotecaQlt::Dados, ORDINAL_INCLUI_VARIAVEL, "x").situacao,
              SituacaoChamada::EntradaAusente);
    // An ordinal with no name in the table is reported the same way as an entry the library lacks.
    EXPECT_EQ(c.Chama(BibliotecaQlt::Calcular, 7, "x").situacao, SituacaoChamada::EntradaAusente);
    EXPECT_EQ(BibliotecaCompanheira::MensagemEntradaAusente(BibliotecaQlt::Calcular),
              "Não foi possível executar a rotina de cálculo !");
    EXPECT_EQ(BibliotecaCompanheira::MensagemEntradaAusente(BibliotecaQlt::Dados),
              "Não foi possível executar a rotina de dados !");
}

TEST(BibliotecaCompanheira, DataLibraryResultIsAFullWidthBoolean) {
    BibliotecaCompanheira b(kCompleta);
    auto r = b.Chama(BibliotecaQlt::Dados, ORDINAL_OPERA_DADO, "x");
    ASSERT_EQ(r.situacao, SituacaoChamada::Executada);
    EXPECT_TRUE(r.bResultado); // 256: nonzero only above the low byte
    // A zero result from a call that did run yields false, so the flag tells a false answer apart
    // from a failed call.
    r = b.Chama(BibliotecaQlt::Dados, ORDINAL_EXCLUI_VARIAVEL, "x");
    ASSERT_EQ(r.situacao, SituacaoChamada::Executada);
    EXPECT_FALSE(r.bResultado);
}

TEST(BibliotecaCompanheira, PathReachesTheLibraryAsTheFileSystemsBytes) {
    PastaTemporaria pasta;
    // A name that is not valid UTF-8 (Windows-1252 "ç").
    const fs::path modelo = pasta.Caminho() / fs::path(std::string("cal\xE7" "ada.qlt"));
    BibliotecaCompanheira b(kCompleta);
    const auto r = b.Chama(BibliotecaQlt::Calcular, ORDINAL_CALCULA, modelo);
    ASSERT_EQ(r.situacao, SituacaoChamada::Executada);
    EXPECT_TRUE(r.bResultado);
    // The library writes the path it received into a file named after that path with ".chamado"
    // added. Matching native() byte for byte shows the path is passed on with no conversion.
    std::ifstream f(modelo.native() + ".chamado", std::ios::binary);
    ASSERT_TRUE(f);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), modelo.native());
}

} // namespace
